#include "spreadsheet/formula.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

namespace {

using formula::Value;

// A sheet whose cells hold values of every kind; the cells of rows 10 to 19
// hold the fuzzed formula itself, so references nest evaluations, with the
// cycle guard and cache the worksheet reader has.
class FuzzSheet {
public:
    FuzzSheet(QString text, bool wideExtent)
        : formula_(std::move(text))
    {
        // A small used block, or a wider one that makes whole-sheet ranges cost something.
        const formula::SheetExtent extent = wideExtent ? formula::SheetExtent {299, 59} : formula::SheetExtent {29, 9};
        extent_ = [extent](const QString& sheet) { return sheet.isEmpty() ? extent : formula::SheetExtent {9, 9}; };
    }

    Value run() { return formula::evaluate(formula_, resolver(), QDateTime(), extent_); }

private:
    formula::CellResolver resolver()
    {
        return [this](const QString& sheet, int row, int column) { return cell(sheet, row, column); };
    }

    Value cell(const QString& sheet, int row, int column)
    {
        if (row >= 10 && row < 20 && sheet.isEmpty()) {
            const std::pair<int, int> key {row, column};
            const auto cached = cache_.find(key);
            if (cached != cache_.end())
                return cached->second;
            if (!inProgress_.insert(key).second)
                return Value::makeError(QStringLiteral("#VALUE!"));
            const Value value = formula::evaluate(formula_, resolver(), QDateTime(), extent_);
            inProgress_.erase(key);
            cache_[key] = value;
            return value;
        }
        switch ((row * 7 + column * 3 + int(sheet.size())) % 7) {
        case 0:
            return Value();
        case 1:
            return Value::makeNumber(row - column * 2.5);
        case 2:
            return Value::makeText(QStringLiteral("t%1").arg(row));
        case 3:
            return Value::makeBoolean(row % 2);
        case 4:
            return Value::makeError(QStringLiteral("#N/A"));
        case 5:
            return Value::makeText(QString::number(column));
        default:
            return Value::makeNumber(45292 + row);
        }
    }

    QString formula_;
    formula::ExtentResolver extent_;
    std::map<std::pair<int, int>, Value> cache_;
    std::set<std::pair<int, int>> inProgress_;
};

} // namespace

// Input: one flag byte (wider extent), then the formula as UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    bool wide = false;
    if (size > 0) {
        wide = data[0] & 1;
        ++data;
        --size;
    }
    FuzzSheet sheet(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)), wide);
    sheet.run().toText();
    return 0;
}
