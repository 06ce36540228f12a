/*
 * Answers the values of workbook cells, evaluating formulas that have no cached value. Outside
 * calls and references met inside formulas both end in valueOf, which tries kept results, then
 * literals, then evaluation. The evaluator comes back in through lookup, so these methods are
 * re-entered while a cell is still open. The flags abandoned_, budgetSpent_ and reachedLeftOut_
 * carry between those levels what a returned value cannot: that a result is void, that the lookup
 * budget is gone, or that the formula must become an error.
 */
#include "spreadsheet/xlsx_cell_values.h"

#include "spreadsheet/xlsx_limits.h"

namespace xlsx_parse {
namespace {

formula::Value cycleError()
{
    return formula::Value::makeError(QStringLiteral("#VALUE!"));
}

// What a lookup answers inside an evaluation whose result will be thrown away.
formula::Value voidValue()
{
    return formula::Value::makeError(QStringLiteral("#VALUE!"));
}

} // namespace

// currentSheet must not be negative, since it indexes sheets_. The size is taken from names_
// because sheetNames has been moved from by then. The current sheet is marked loaded, so the
// loader is not asked for it.
CellValues::CellValues(int currentSheet, SheetValues current, std::vector<QString> sheetNames, SheetLoader loader)
    : current_(currentSheet)
    , names_(std::move(sheetNames))
    , loader_(std::move(loader))
    , lookupsLeft_(xlsx_limits::kMaxCellLookupsPerSheet)
{
    // Sized once: evaluations hold references into it.
    sheets_.resize(std::max<std::size_t>(names_.size(), std::size_t(currentSheet) + 1));
    Sheet& home = sheets_[std::size_t(currentSheet)];
    home.loaded = true;
    home.available = true;
    home.values = std::move(current);
}

const SheetValues& CellValues::currentValues() const
{
    return sheets_[std::size_t(current_)].values;
}

CellValues::Sheet* CellValues::sheet(int index)
{
    if (index < 0 || index >= int(sheets_.size()))
        return nullptr;
    Sheet& entry = sheets_[std::size_t(index)];
    if (!entry.loaded) {
        // Set before the loader runs, so a sheet that fails to load is not tried again; its cells
        // read as default values.
        entry.loaded = true;
        entry.available = loader_ && loader_(index, &entry.values);
    }
    return entry.available ? &entry : nullptr;
}

int CellValues::sheetIndex(const QString& name, int home) const
{
    if (name.isEmpty())
        return home;
    for (int i = 0; i < int(names_.size()); ++i) {
        if (names_[std::size_t(i)] == name)
            return i;
    }
    // Sheet names are unique regardless of case in a workbook.
    for (int i = 0; i < int(names_.size()); ++i) {
        if (names_[std::size_t(i)].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

formula::Value CellValues::resolveCell(SpreadsheetCellKey key)
{
    return valueOf({current_, key}, false);
}

formula::Value CellValues::resolveReference(const QString& sheetName, int row, int column)
{
    const int index = sheetIndex(sheetName, current_);
    if (index < 0 || row < 0 || column < 0)
        return formula::Value();
    return valueOf({index, cellKey(row, column)}, false);
}

formula::Value CellValues::evaluate(const QString& formulaText)
{
    const formula::Value result = evaluateText(formulaText, current_);
    abandoned_ = false;
    return result;
}

formula::Value CellValues::lookup(int home, const QString& sheetName, int row, int column)
{
    if (lookupsLeft_ <= 0) {
        // With a budget of 3 the fourth lookup lands here: it voids the formula that asked, and
        // valueOf starts no further cell formula.
        budgetSpent_ = true;
        abandoned_ = true;
    }
    --lookupsLeft_;
    // A void formula still runs to its end, but its later lookups stop here, so waiting_ keeps the
    // chain recorded at the first too-deep cell.
    if (abandoned_)
        return voidValue();
    const int index = sheetIndex(sheetName, home);
    if (index < 0 || row < 0 || column < 0)
        return formula::Value();
    return valueOf({index, cellKey(row, column)}, true);
}

formula::Value CellValues::valueOf(const CellId& id, bool fromFormula)
{
    Sheet* entry = sheet(id.sheet);
    if (!entry)
        return formula::Value();
    if (const auto it = entry->evaluated.find(id.key); it != entry->evaluated.end())
        return it->second;
    if (const auto it = entry->values.literals.find(id.key); it != entry->values.literals.end())
        return it->second;
    // Only a cell with neither a literal nor a formula is tested against the left-out rectangle,
    // so a stored cell inside it still gives its value.
    if (entry->values.formulas.find(id.key) == entry->values.formulas.end()) {
        if (!entry->values.leftOut.contains(cellKeyRow(id.key), cellKeyColumn(id.key)))
            return formula::Value();
        reachedLeftOut_ = true;
        return cycleError();
    }
    if (inProgress_.count(id))
        return cycleError();
    // Kept results and literals are still answered above once the budget is gone. A formula that
    // needs an unevaluated cell becomes void; an outside caller gets a default value.
    if (budgetSpent_) {
        if (fromFormula)
            abandoned_ = true;
        return fromFormula ? voidValue() : formula::Value();
    }
    if (inlineChain_.empty())
        return evaluateFromWorkList(id);
    if (int(inlineChain_.size()) >= xlsx_limits::kMaxInlineFormulaDepth) {
        // Too deep to go on here: this attempt is void, and the chain below
        // its outermost cell waits on the work list, the new cell on top.
        abandoned_ = true;
        // With a depth limit of 3 and A1 needing A2, A2 needing A3 and A3 needing A4, waiting_
        // becomes A2, A3, A4. A1 is left out because it is already on the work list.
        waiting_.assign(inlineChain_.begin() + 1, inlineChain_.end());
        waiting_.push_back(id);
        return voidValue();
    }
    return evaluateInline(id);
}

formula::Value CellValues::evaluateInline(const CellId& id)
{
    inProgress_.insert(id);
    inlineChain_.push_back(id);
    const formula::Value result = evaluateCell(id);
    inlineChain_.pop_back();
    inProgress_.erase(id);
    // A void result must not be kept: later lookups would be served it instead of having the cell
    // retried.
    if (!abandoned_)
        sheets_[std::size_t(id.sheet)].evaluated[id.key] = result;
    return result;
}

formula::Value CellValues::evaluateFromWorkList(const CellId& id)
{
    std::vector<CellId> work {id};
    inProgress_.insert(id);
    while (!work.empty() && !budgetSpent_) {
        const CellId top = work.back();
        abandoned_ = false;
        waiting_.clear();
        inlineChain_.assign(1, top);
        const formula::Value result = evaluateCell(top);
        inlineChain_.clear();
        if (budgetSpent_)
            break;
        if (!abandoned_) {
            sheets_[std::size_t(top.sheet)].evaluated[top.key] = result;
            inProgress_.erase(top);
            work.pop_back();
            continue;
        }
        // The chain's cells were unmarked while the attempt unwound. Marking them again makes a
        // reference from a deeper cell back to a waiting one count as a cycle.
        for (const CellId& cell : waiting_) {
            work.push_back(cell);
            inProgress_.insert(cell);
        }
    }
    abandoned_ = false;
    waiting_.clear();
    for (const CellId& cell : work) // left only when the budget ran out
        inProgress_.erase(cell);
    const Sheet& entry = sheets_[std::size_t(id.sheet)];
    const auto it = entry.evaluated.find(id.key);
    return it != entry.evaluated.end() ? it->second : formula::Value();
}

formula::Value CellValues::evaluateCell(const CellId& id)
{
    const QString text = sheets_[std::size_t(id.sheet)].values.formulas.at(id.key);
    return evaluateText(text, id.sheet);
}

formula::Value CellValues::evaluateText(const QString& text, int home)
{
    const formula::CellResolver resolver = [this, home](const QString& sheetName, int row, int column) {
        return lookup(home, sheetName, row, column);
    };
    const formula::ExtentResolver extent = [this, home](const QString& sheetName) {
        const Sheet* entry = sheet(sheetIndex(sheetName, home));
        return entry ? entry->values.extent : formula::SheetExtent();
    };
    // Nested evaluations share the flag, so the outer formula's state is put aside. An inner
    // formula that gave up hands back just an error value, which does not force the outer one to
    // give up too.
    const bool outerReachedLeftOut = reachedLeftOut_;
    reachedLeftOut_ = false;
    formula::Value result = formula::evaluate(text, resolver, QDateTime(), extent);
    if (reachedLeftOut_)
        result = cycleError();
    reachedLeftOut_ = outerReachedLeftOut;
    return result;
}

} // namespace xlsx_parse
