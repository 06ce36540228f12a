/*
 * Turns a worksheet's conditional formatting into ready colours, bold flags and bar lengths on its
 * stored cells. The rules are read and sorted by priority, then data bars and colour scales get
 * the smallest and largest number of their ranges, and after that a RuleWalk takes over the rules
 * and goes through the cells. Cell values and rule formulas come from one shared CellValues, so
 * work done for one rule serves the next. On a cell the rules run in priority order, and the first
 * one to set a fill, font colour, bold or bar keeps it.
 */
#include "spreadsheet/xlsx_conditional_formats.h"

#include "core/convert_error.h"
#include "spreadsheet/calc_limits.h"
#include "spreadsheet/xlsx_cell_values.h"
#include "spreadsheet/xlsx_limits.h"
#include "spreadsheet/xlsx_xml.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace xlsx_parse {
namespace {

using formula::Value;

// Empty text fails, where std::all_of alone would accept it; so "A:" is not taken for a pair of
// whole columns.
bool allOf(const QString& text, bool (*test)(QChar))
{
    if (text.isEmpty())
        return false;
    return std::all_of(text.begin(), text.end(), test);
}

bool isLetter(QChar ch)
{
    return (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) || (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'));
}

bool isDigit(QChar ch)
{
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

// A lone "B2" is its own last corner and so covers one cell. Dollar signs are dropped first, so
// "$A:$C" passes the letter test and covers those columns from row 0 to the last grid row. The
// corners are not put in order here; whoever uses a range must take the smaller and larger.
CellRange rangeOf(const QString& part)
{
    const QStringList pieces = part.split(QLatin1Char(':'));
    QString first = pieces.first();
    QString last = pieces.size() >= 2 ? pieces.last() : first;
    first.remove(QLatin1Char('$'));
    last.remove(QLatin1Char('$'));
    CellRange range;
    if (pieces.size() >= 2 && allOf(first, isLetter) && allOf(last, isLetter)) {
        range.firstColumn = columnIndexFromReference(first);
        range.lastColumn = columnIndexFromReference(last);
        range.lastRow = calc_limits::kLastGridRow;
        return range;
    }
    if (pieces.size() >= 2 && allOf(first, isDigit) && allOf(last, isDigit)) {
        range.firstRow = rowIndexFromReference(first);
        range.lastRow = rowIndexFromReference(last);
        range.lastColumn = calc_limits::kLastGridColumn;
        return range;
    }
    range.firstRow = rowIndexFromReference(first);
    range.firstColumn = columnIndexFromReference(first);
    range.lastRow = rowIndexFromReference(last);
    range.lastColumn = columnIndexFromReference(last);
    return range;
}

int intOr(const QString& text, int fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

ConditionalRule ruleOf(const pugi::xml_node& cfRule, const std::vector<CellRange>& ranges)
{
    ConditionalRule rule;
    rule.ranges = ranges;
    rule.type = attributeValue(cfRule, "type");
    rule.operatorText = attributeValue(cfRule, "operator");
    // Without a usable priority a rule sorts behind those that have one; without a usable dxfId it
    // gets -1, which apply treats as no format.
    rule.priority = intOr(attributeValue(cfRule, "priority"), INT_MAX);
    rule.stopIfTrue = attributeValue(cfRule, "stopIfTrue") == QLatin1String("1");
    rule.dxfId = intOr(attributeValue(cfRule, "dxfId"), -1);
    pugi::xml_node scale;
    for (const pugi::xml_node& item : cfRule.children()) {
        if (item.type() != pugi::node_element)
            continue;
        if (hasLocalName(item, "formula"))
            rule.formulas.push_back(elementText(item));
    }
    scale = ooxml::child(cfRule, "dataBar");
    const bool dataBar = bool(scale);
    if (!scale)
        scale = ooxml::child(cfRule, "colorScale");
    for (const pugi::xml_node& item : scale.children()) {
        if (item.type() != pugi::node_element)
            continue;
        if (hasLocalName(item, "cfvo"))
            rule.thresholds.push_back({attributeValue(item, "type"), attributeValue(item, "val").toDouble()});
        else if (hasLocalName(item, "color"))
            rule.colors.push_back(parseRgbColor(item));
    }
    if (dataBar && !rule.colors.empty())
        rule.barColor = rule.colors.front();
    return rule;
}

// The smallest and largest number among the cells the rule covers. Only cells
// holding a value or a formula can give one, so a range larger than that set
// is scanned through the set rather than position by position.
void measureValueRange(ConditionalRule& rule, CellValues& values, const std::vector<SpreadsheetCellKey>& holding)
{
    std::optional<double> low;
    std::optional<double> high;
    const auto take = [&](SpreadsheetCellKey key) {
        const Value value = values.resolveCell(key);
        if (value.type != Value::Number)
            return;
        low = low ? std::min(*low, value.number) : value.number;
        high = high ? std::max(*high, value.number) : value.number;
    };
    for (const CellRange& range : rule.ranges) {
        // The corners are put in order and cut to the model's grid. A range wholly beyond it ends
        // up with bottom less than top, or right less than left, and is skipped.
        const int top = std::max(0, std::min(range.firstRow, range.lastRow));
        const int bottom = std::min(kSpreadsheetMaxRows - 1, std::max(range.firstRow, range.lastRow));
        const int left = std::max(0, std::min(range.firstColumn, range.lastColumn));
        const int right = std::min(kSpreadsheetMaxColumns - 1, std::max(range.firstColumn, range.lastColumn));
        if (bottom < top || right < left)
            continue;
        // Taken in 64 bits so that the product of rows and columns cannot overflow int. Ten rows
        // by three columns is 30 lookups, fewer than testing 200 held cells; a range of 1000
        // positions would go through the held cells instead.
        const std::int64_t area = std::int64_t(bottom - top + 1) * (right - left + 1);
        if (area <= std::int64_t(holding.size())) {
            for (int row = top; row <= bottom; ++row) {
                for (int column = left; column <= right; ++column)
                    take(cellKey(row, column));
            }
            continue;
        }
        for (const SpreadsheetCellKey key : holding) {
            if (range.contains(cellKeyRow(key), cellKeyColumn(key)))
                take(key);
        }
    }
    // Without any number both ends are 0, so a bar from min to max has no span and apply skips it.
    rule.minValue = low.value_or(0);
    rule.maxValue = high.value_or(0);
}

bool numberRuleHolds(const QString& op, double x, double lo, double hi)
{
    if (op == QLatin1String("greaterThan"))
        return x > lo;
    if (op == QLatin1String("lessThan"))
        return x < lo;
    if (op == QLatin1String("equal"))
        return x == lo;
    if (op == QLatin1String("notEqual"))
        return !(x == lo);
    if (op == QLatin1String("greaterThanOrEqual"))
        return x >= lo;
    if (op == QLatin1String("lessThanOrEqual"))
        return x <= lo;
    if (op == QLatin1String("between"))
        return lo <= x && x <= hi;
    if (op == QLatin1String("notBetween"))
        return x < lo || x > hi;
    return false;
}

int roundHalfUp(double value)
{
    return int(std::floor(value + 0.5));
}

// Needs a threshold list that is not empty and at least as many colours, which apply checks before
// calling. Values at or outside the end stops take an end colour unblended.
QColor scaleColour(const ConditionalRule& rule, double x)
{
    std::vector<double> stops;
    for (const ConditionalThreshold& threshold : rule.thresholds)
        stops.push_back(conditionalThresholdValue(threshold, rule.minValue, rule.maxValue));
    if (stops.front() >= x)
        return rule.colors.front();
    if (x >= stops.back())
        return rule.colors.back();
    for (std::size_t i = 1; i < stops.size(); ++i) {
        // The first stop at or above x closes the segment. The stops before it failed this test,
        // so x lies above stops[i - 1] and w falls between 0 and 1.
        if (!(x <= stops[i]))
            continue;
        const double span = stops[i] - stops[i - 1];
        const double w = span > 0 ? (x - stops[i - 1]) / span : 0;
        const QColor& a = rule.colors[i - 1];
        const QColor& b = rule.colors[i];
        // With stops 0, 50 and 100 and x = 75, w is 0.5 in the second segment; a red going from
        // 255 to 99 gives 177, and a green from 235 to 190 gives 212.5, rounded to 213.
        return QColor(roundHalfUp(a.red() + (b.red() - a.red()) * w),
                      roundHalfUp(a.green() + (b.green() - a.green()) * w),
                      roundHalfUp(a.blue() + (b.blue() - a.blue()) * w), 255);
    }
    // Reached when a NaN makes the comparisons above fail. The invalid colour tells apply to leave
    // the fill alone.
    return QColor();
}

// A rule's formulas read the same cells for every cell it covers (their
// references are not shifted per cell), so each is evaluated once, when a
// cell first needs it.
struct RuleFormulas {
    bool evaluated = false;
    Value first;
    Value second;
};

// Runs the rules over one cell at a time. It owns the sorted rules but only refers to the formats
// and cell values, which must outlive it.
class RuleWalk {
public:
    RuleWalk(std::vector<ConditionalRule> rules, const std::vector<DifferentialFormat>& formats, CellValues& values)
        : rules_(std::move(rules))
        , formulas_(rules_.size())
        , formats_(formats)
        , values_(values)
    {
    }

    void apply(SpreadsheetCell& cell, SpreadsheetCellKey key);

private:
    const RuleFormulas& formulasOf(std::size_t index);

    std::vector<ConditionalRule> rules_;
    // One entry per rule, by the same index. Declared after rules_ because the constructor sizes
    // it from rules_, and members are initialised in declaration order.
    std::vector<RuleFormulas> formulas_;
    const std::vector<DifferentialFormat>& formats_;
    CellValues& values_;
};

// The rule must have at least one formula; apply checks that first. The returned reference stays
// valid because formulas_ never changes size. With a single formula, second keeps its default.
const RuleFormulas& RuleWalk::formulasOf(std::size_t index)
{
    RuleFormulas& entry = formulas_[index];
    if (!entry.evaluated) {
        entry.evaluated = true;
        const ConditionalRule& rule = rules_[index];
        entry.first = values_.evaluate(rule.formulas[0]);
        if (rule.formulas.size() > 1)
            entry.second = values_.evaluate(rule.formulas[1]);
    }
    return entry;
}

void RuleWalk::apply(SpreadsheetCell& cell, SpreadsheetCellKey key)
{
    const int row = cellKeyRow(key);
    const int column = cellKeyColumn(key);
    // Resolved when the first rule covering the cell turns up and then reused, so cells outside
    // the ranges cost no evaluation.
    std::optional<Value> value;
    // These record what this pass has set, so a later rule cannot replace the work of one that
    // came before it. A cellIs fill and a colour scale share fillSet.
    bool fillSet = false;
    bool fontSet = false;
    bool boldSet = false;
    bool barSet = false;
    for (std::size_t i = 0; i < rules_.size(); ++i) {
        const ConditionalRule& rule = rules_[i];
        if (!std::any_of(rule.ranges.begin(), rule.ranges.end(),
                         [&](const CellRange& range) { return range.contains(row, column); }))
            continue;
        if (!value)
            value = values_.resolveCell(key);
        const bool isNumber = value->type == Value::Number;

        if (rule.type == QLatin1String("cellIs")) {
            if (rule.formulas.empty())
                continue;
            const RuleFormulas& f = formulasOf(i);
            bool holds = false;
            if (isNumber)
                holds = f.first.type == Value::Number
                    && numberRuleHolds(rule.operatorText, value->number, f.first.number, f.second.number);
            else if (value->type == Value::Text && f.first.type == Value::Text) {
                const bool same = value->text.compare(f.first.text, Qt::CaseInsensitive) == 0;
                holds = (rule.operatorText == QLatin1String("equal") && same)
                    || (rule.operatorText == QLatin1String("notEqual") && !same);
            }
            if (!holds)
                continue;
            // A rule that holds without a valid dxfId changes nothing on the cell, yet still ends
            // the walk when stopIfTrue is set.
            if (rule.dxfId >= 0 && rule.dxfId < int(formats_.size())) {
                const DifferentialFormat& format = formats_[std::size_t(rule.dxfId)];
                if (format.hasFill && !fillSet) {
                    cell.conditionalFill = format.fill;
                    cell.hasConditionalFill = true;
                    fillSet = true;
                }
                if (format.hasFontColor && !fontSet) {
                    cell.conditionalFontColor = format.fontColor;
                    cell.hasConditionalFontColor = true;
                    fontSet = true;
                }
                if (format.bold && !boldSet) {
                    cell.conditionalBold = true;
                    boldSet = true;
                }
            }
            if (rule.stopIfTrue)
                return;
        } else if (rule.type == QLatin1String("dataBar")) {
            if (barSet || !isNumber || rule.thresholds.size() < 2 || !rule.barColor.isValid())
                continue;
            const double lo = conditionalThresholdValue(rule.thresholds[0], rule.minValue, rule.maxValue);
            const double hi = conditionalThresholdValue(rule.thresholds[1], rule.minValue, rule.maxValue);
            // Rejects NaN too, and keeps the divisor below from being zero or negative.
            if (!(lo < hi))
                continue;
            const double f = (value->number - lo) / (hi - lo);
            // From 10 to 30, a value of 25 fills 0.75 of the bar; 5 gives 0 and 40 gives 1. The
            // tests are ordered so that NaN ends at 0.
            cell.dataBarFraction = f > 1 ? 1.0 : (f > 0 ? f : 0.0);
            cell.dataBarColor = rule.barColor;
            barSet = true;
            if (rule.stopIfTrue)
                return;
        } else if (rule.type == QLatin1String("colorScale")) {
            if (fillSet || !isNumber || rule.thresholds.size() < 2 || rule.colors.size() < rule.thresholds.size())
                continue;
            const QColor colour = scaleColour(rule, value->number);
            if (colour.isValid()) {
                cell.conditionalFill = colour;
                cell.hasConditionalFill = true;
                fillSet = true;
            }
            if (rule.stopIfTrue)
                return;
        }
    }
}

} // namespace

bool CellRange::contains(int row, int column) const
{
    return std::min(firstRow, lastRow) <= row && row <= std::max(firstRow, lastRow)
        && std::min(firstColumn, lastColumn) <= column && column <= std::max(firstColumn, lastColumn);
}

std::vector<CellRange> parseSqref(const QString& sqref)
{
    std::vector<CellRange> ranges;
    for (const QString& part : sqref.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        ranges.push_back(rangeOf(part));
    return ranges;
}

std::vector<ConditionalRule> readConditionalRules(const pugi::xml_document& sheetXml, bool* cut)
{
    std::vector<pugi::xml_node> blocks;
    walkOutsideCells(sheetXml, [&](const pugi::xml_node& node) {
        if (!hasLocalName(node, "conditionalFormatting"))
            return WalkStep::Descend;
        blocks.push_back(node);
        return WalkStep::SkipChildren;
    });

    std::vector<ConditionalRule> rules;
    int rangesLeft = xlsx_limits::kMaxConditionalRanges;
    for (const pugi::xml_node& block : blocks) {
        std::vector<CellRange> ranges = parseSqref(attributeValue(block, "sqref"));
        // Ranges past the cap are dropped from the end: with 3 left, a block of 5 keeps its first
        // 3, and the rules of later blocks cover no cell.
        if (int(ranges.size()) > rangesLeft)
            ranges.resize(std::size_t(rangesLeft));
        rangesLeft -= int(ranges.size());
        for (const pugi::xml_node& item : block.children()) {
            if (item.type() != pugi::node_element || !hasLocalName(item, "cfRule"))
                continue;
            if (int(rules.size()) >= xlsx_limits::kMaxConditionalRules) {
                if (cut)
                    *cut = true;
                // Leaves this block only. Later blocks stop at their first cfRule through the same
                // test, as rules no longer grows.
                break;
            }
            rules.push_back(ruleOf(item, ranges));
        }
    }
    // Equal priorities keep document order, and apply relies on this order to let the first rule
    // win.
    std::stable_sort(rules.begin(), rules.end(),
                     [](const ConditionalRule& a, const ConditionalRule& b) { return a.priority < b.priority; });
    return rules;
}

// With a minimum of 20 and a maximum of 80, a percent of 25 gives 20 + 60 * 25 / 100 = 35. Types
// not named here give the stored number unchanged.
double conditionalThresholdValue(const ConditionalThreshold& threshold, double minValue, double maxValue)
{
    if (threshold.type == QLatin1String("min"))
        return minValue;
    if (threshold.type == QLatin1String("max"))
        return maxValue;
    if (threshold.type == QLatin1String("percent") || threshold.type == QLatin1String("percentile"))
        return minValue + (maxValue - minValue) * threshold.value / 100;
    return threshold.value;
}

void applyConditionalFormatting(const pugi::xml_document& sheetXml, const std::vector<DifferentialFormat>& formats,
                                CellValues& values, CellMap& cells, CellMap* laterCells, QStringList* warnings)
{
    bool cut = false;
    std::vector<ConditionalRule> rules = readConditionalRules(sheetXml, &cut);
    if (cut && warnings && !warnings->contains(ConvertError::contentLimitWarning()))
        warnings->append(ConvertError::contentLimitWarning());
    if (rules.empty())
        return;
    // A cell with both a literal and a formula appears twice, which does not change a minimum or
    // maximum.
    std::vector<SpreadsheetCellKey> holding;
    for (const auto& entry : values.currentValues().literals)
        holding.push_back(entry.first);
    for (const auto& entry : values.currentValues().formulas)
        holding.push_back(entry.first);
    // Must come before the rules are moved into the walk, which reads minValue and maxValue to
    // place its thresholds.
    for (ConditionalRule& rule : rules) {
        if (rule.type == QLatin1String("dataBar") || rule.type == QLatin1String("colorScale"))
            measureValueRange(rule, values, holding);
    }
    RuleWalk walk(std::move(rules), formats, values);
    for (auto& entry : cells)
        walk.apply(entry.second, entry.first);
    // The same walk serves both maps, so rule formulas evaluated for the first are not evaluated
    // again.
    if (laterCells) {
        for (auto& entry : *laterCells)
            walk.apply(entry.second, entry.first);
    }
}

} // namespace xlsx_parse
