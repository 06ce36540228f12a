/*
 * Turns a c element into a CellRecord holding its text, number, cached value, formula and picture
 * id. readCell fetches the type and the f and v texts once and passes them to textOf and numberOf;
 * cellText and numericCellValue use the same two helpers, so the short readers agree with the full
 * one. readDimension stands apart and takes the sheet's stated extent from outside the rows.
 */
#include "spreadsheet/xlsx_worksheet_cells.h"

#include "spreadsheet/xlsx_drawings.h"

#include <cstring>

namespace xlsx_parse {
namespace {

bool isType(const char* t, const char* name)
{
    return std::strcmp(t, name) == 0;
}

QString textOf(const pugi::xml_node& c, const char* t, const QString& valueText,
               const std::vector<QString>& sharedStrings)
{
    // An inline string has its text below c and not in v, so this case must come before the test
    // for an empty v.
    if (isType(t, "inlineStr"))
        return stringItemText(c);
    if (valueText.isEmpty())
        return QString();
    if (isType(t, "s")) {
        bool ok = false;
        const int index = valueText.toInt(&ok);
        // With three shared strings, "2" gives the third. "3" or a text that is no number falls
        // through and shows the raw v.
        if (ok && index >= 0 && index < int(sharedStrings.size()))
            return sharedStrings[std::size_t(index)];
        return valueText;
    }
    if (isType(t, "b"))
        return valueText == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return valueText;
}

bool numberOf(const char* t, const QString& valueText, double* value)
{
    // A missing t arrives as an empty string and means a number, as "n" does. On failure *value is
    // left alone, so a record keeps its 0.
    if (*t && !isType(t, "n"))
        return false;
    bool ok = false;
    const double number = valueText.toDouble(&ok);
    if (ok)
        *value = number;
    return ok;
}

} // namespace

QString cellText(const pugi::xml_node& c, const std::vector<QString>& sharedStrings)
{
    return textOf(c, c.attribute("t").value(), elementText(ooxml::child(c, "v")), sharedStrings);
}

bool numericCellValue(const pugi::xml_node& c, double* value)
{
    return numberOf(c.attribute("t").value(), elementText(ooxml::child(c, "v")), value);
}

CellRecord readCell(const pugi::xml_node& c, int row, int column, const std::vector<QString>& sharedStrings)
{
    CellRecord cell;
    cell.row = row;
    cell.column = column;
    const char* t = c.attribute("t").value();
    const pugi::xml_node f = ooxml::child(c, "f");
    const pugi::xml_node v = ooxml::child(c, "v");
    const QString valueText = elementText(v);
    const QString formulaText = elementText(f);
    cell.text = textOf(c, t, valueText, sharedStrings);
    // A missing s gives format 0 and a negative one is raised to 0. The upper end is not checked
    // against the formats here.
    cell.formatIndex = std::max(0, attributeInt(c, "s"));
    cell.isNumber = numberOf(t, valueText, &cell.number);
    // The picture id must be known before the literal and the formula are set: a picture cell
    // keeps neither its text as a cached value nor its formula.
    cell.imageId = cellImageId(formulaText, valueText);

    // A cached value needs a v: a t="b" or t="e" formula cell without one is
    // evaluated, not read as FALSE. An error literal stays an error for the
    // formulas that read it (IFERROR, ISERROR). An empty v of a t="str" cell
    // caches the empty text the formula gave. An empty numeric v caches
    // nothing: the formula is evaluated.
    if (cell.isNumber)
        cell.literal = formula::Value::makeNumber(cell.number);
    else if (isType(t, "b") && !valueText.isEmpty())
        cell.literal = formula::Value::makeBoolean(valueText == QLatin1String("1"));
    else if (isType(t, "e") && !valueText.isEmpty())
        cell.literal = formula::Value::makeError(valueText);
    else if (!cell.text.isEmpty() && cell.imageId.isEmpty())
        cell.literal = formula::Value::makeText(cell.text);
    else if (isType(t, "str") && v)
        cell.literal = formula::Value::makeText(QString());
    if (f && cell.imageId.isEmpty())
        cell.formula = formulaText;
    return cell;
}

bool readDimension(const pugi::xml_document& sheetXml, int* lastRow, int* lastColumn)
{
    const QString ref = attributeValue(findOutsideCells(sheetXml, "dimension"), "ref");
    if (ref.isEmpty())
        return false;
    // "A1:D10" gives "D10", so column 3 and row 9; a single "B2" has no colon and is its own last
    // piece. The outputs are untouched when false is returned.
    const QString last = ref.split(QLatin1Char(':')).last();
    if (last.isEmpty())
        return false;
    *lastColumn = std::min(columnIndexFromReference(last), kSpreadsheetMaxColumns - 1);
    *lastRow = std::min(rowIndexFromReference(last), kSpreadsheetMaxRows - 1);
    return true;
}

} // namespace xlsx_parse
