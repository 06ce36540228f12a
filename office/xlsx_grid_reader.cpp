#include "office/xlsx_grid_reader.h"

#include "core/color_value.h"
#include "core/ooxml.h"
#include "spreadsheet/number_format.h"
#include "spreadsheet/xlsx_shared_strings.h"
#include "spreadsheet/xlsx_xml.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

using namespace xlsx_grid_limits;

// Column widths in characters become pixels; rows in points become pixels.
constexpr double kDefaultColumnChars = 8.43;
constexpr double kMaxColumnPixels = 260;
constexpr double kMinRowPixels = 18;
constexpr double kMaxRowPixels = 160;

bool parsePart(const ZipArchive& package, const QString& name, pugi::xml_document* document)
{
    const QByteArray bytes = package.readPart(name);
    return !bytes.isEmpty() && ooxml::parseXml(bytes, *document);
}

// The attribute spelt exactly so, prefix included.
QString exactAttribute(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

int columnOfReference(const QString& reference)
{
    int value = 0;
    for (const QChar c : reference) {
        if (!isAsciiLetter(c))
            break;
        const int digit = c.toUpper().unicode() - 'A' + 1;
        // Saturates: a longer run of letters names a column past the window anyway.
        value = value > (kMaxColumnLetterValue - digit) / 26 ? kMaxColumnLetterValue : value * 26 + digit;
    }
    const int index = value >= 2 ? value - 1 : 0;
    return std::clamp(index, 0, kMaxColumns - 1);
}

int rowOfReference(const QString& reference)
{
    QString digits;
    for (const QChar c : reference) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    bool ok = false;
    const int number = digits.toInt(&ok, 10);
    const int index = ok && number > 0 ? number - 1 : 0;
    return std::clamp(index, 0, kMaxRows - 1);
}

void widenUsedRange(XlsxGridSheet* sheet, int row, int column)
{
    sheet->firstRow = std::min(sheet->firstRow, row);
    sheet->lastRow = std::max(sheet->lastRow, row);
    sheet->firstColumn = std::min(sheet->firstColumn, column);
    sheet->lastColumn = std::max(sheet->lastColumn, column);
}

double columnPixels(const pugi::xml_node& col)
{
    if (ooxml::attribute(col, QStringLiteral("hidden")) == QLatin1String("1"))
        return 0;
    double width = ooxml::attribute(col, QStringLiteral("width")).toDouble();
    if (!(width > 0))
        width = kDefaultColumnChars;
    return std::min(std::floor(width * 7 + 5), kMaxColumnPixels);
}

void readColumns(const pugi::xml_node& root, XlsxGridSheet* sheet)
{
    const pugi::xml_node cols = ooxml::descendant(root, "cols");
    for (pugi::xml_node col = cols.first_child(); col; col = col.next_sibling()) {
        if (ooxml::localName(col.name()) != QLatin1String("col"))
            continue;
        bool ok = false;
        const int min = ooxml::attribute(col, QStringLiteral("min")).toInt(&ok);
        const int first = ok && min > 1 ? min : 1;
        const int max = ooxml::attribute(col, QStringLiteral("max")).toInt(&ok);
        const int last = ok && max > first ? max : first;
        const double pixels = columnPixels(col);
        for (int c = first - 1; c <= last - 1 && c < kMaxColumns; ++c)
            sheet->columnWidths[c] = pixels;
    }
}

void readRows(const pugi::xml_node& root, const std::vector<QString>& sharedStrings, XlsxGridSheet* sheet)
{
    const pugi::xml_node data = ooxml::descendant(root, "sheetData");
    for (pugi::xml_node row = data.first_child(); row; row = row.next_sibling()) {
        if (ooxml::localName(row.name()) != QLatin1String("row"))
            continue;
        bool ok = false;
        const int number = ooxml::attribute(row, QStringLiteral("r")).toInt(&ok);
        const int index = std::clamp((ok ? number : 1) - 1, 0, kMaxRows - 1);
        if (ooxml::attribute(row, QStringLiteral("hidden")) == QLatin1String("1")) {
            sheet->rowHeights[index] = 0;
        } else {
            const double height = ooxml::attribute(row, QStringLiteral("ht")).toDouble(&ok);
            if (ok && height > 0)
                sheet->rowHeights[index] = std::clamp(height * 96.0 / 72.0, kMinRowPixels, kMaxRowPixels);
        }
        for (pugi::xml_node cell = row.first_child(); cell; cell = cell.next_sibling()) {
            if (ooxml::localName(cell.name()) != QLatin1String("c"))
                continue;
            const auto [r, c] = parseXlsxCellReference(exactAttribute(cell, "r"));
            XlsxGridCell stored;
            stored.text = xlsxCellText(cell, sharedStrings);
            stored.styleIndex = ooxml::attribute(cell, QStringLiteral("s")).toInt();
            const QString type = exactAttribute(cell, "t");
            if (type.isEmpty() || type == QLatin1String("n"))
                stored.number = stored.text.toDouble(&stored.isNumber);
            if (stored.text.isEmpty() && stored.styleIndex <= 0)
                continue;
            sheet->cells[{r, c}] = std::move(stored);
            widenUsedRange(sheet, r, c);
        }
    }
}

void readMerges(const pugi::xml_node& root, XlsxGridSheet* sheet)
{
    const pugi::xml_node merges = ooxml::descendant(root, "mergeCells");
    for (pugi::xml_node merge = merges.first_child(); merge; merge = merge.next_sibling()) {
        if (int(sheet->merges.size()) >= kMaxMergeRanges)
            break;
        if (ooxml::localName(merge.name()) != QLatin1String("mergeCell"))
            continue;
        const XlsxMergeRange range = parseXlsxRange(ooxml::attribute(merge, QStringLiteral("ref")));
        sheet->merges.push_back(range);
        widenUsedRange(sheet, range.firstRow, range.firstColumn);
        widenUsedRange(sheet, range.lastRow, range.lastColumn);
    }
}

} // namespace

std::pair<int, int> parseXlsxCellReference(const QString& reference)
{
    return {rowOfReference(reference), columnOfReference(reference)};
}

XlsxMergeRange parseXlsxRange(const QString& reference)
{
    const QStringList parts = reference.split(QLatin1Char(':'));
    const QString first = parts.value(0);
    const QString second = parts.size() >= 2 ? parts.at(1) : first;
    XlsxMergeRange range;
    std::tie(range.firstRow, range.firstColumn) = parseXlsxCellReference(first);
    const auto [lastRow, lastColumn] = parseXlsxCellReference(second);
    range.lastRow = std::max(range.firstRow, lastRow);
    range.lastColumn = std::max(range.firstColumn, lastColumn);
    return range;
}

std::map<QString, QString> readXlsxWorkbookRelationships(const ZipArchive& package)
{
    return ooxml::workbookSheetTargets(package.readPart(QStringLiteral("xl/_rels/workbook.xml.rels")));
}

std::vector<XlsxSheetEntry> readXlsxSheetList(const ZipArchive& package)
{
    std::vector<XlsxSheetEntry> sheets;
    pugi::xml_document document;
    if (!parsePart(package, QStringLiteral("xl/workbook.xml"), &document))
        return sheets;
    const std::map<QString, QString> relationships = readXlsxWorkbookRelationships(package);
    const pugi::xml_node list = ooxml::descendant(document, "sheets");
    for (pugi::xml_node sheet = list.first_child(); sheet && int(sheets.size()) < kMaxSheets;
         sheet = sheet.next_sibling()) {
        if (ooxml::localName(sheet.name()) != QLatin1String("sheet"))
            continue;
        const int number = int(sheets.size()) + 1;
        XlsxSheetEntry entry;
        const auto target = relationships.find(ooxml::attribute(sheet, QStringLiteral("id")));
        entry.partPath = target != relationships.end() ? target->second
                                                       : QStringLiteral("xl/worksheets/sheet%1.xml").arg(number);
        entry.name = exactAttribute(sheet, "name");
        if (entry.name.isEmpty())
            entry.name = QStringLiteral("Sheet%1").arg(number);
        sheets.push_back(entry);
    }
    return sheets;
}

std::vector<QString> readXlsxSharedStrings(const ZipArchive& package)
{
    std::vector<QString> strings;
    const QByteArray bytes = package.readPart(QStringLiteral("xl/sharedStrings.xml"));
    const auto parsePiece = [](const QByteArray& piece, pugi::xml_document* document) {
        return ooxml::parseXml(piece, *document);
    };
    if (bytes.isEmpty() || xlsx_parse::readSharedStringSlices(bytes, kMaxSharedStrings, parsePiece, &strings))
        return strings;
    pugi::xml_document document;
    if (!ooxml::parseXml(bytes, document))
        return strings;
    const pugi::xml_node table = ooxml::descendant(document, "sst");
    for (pugi::xml_node item = table.first_child(); item && int(strings.size()) < kMaxSharedStrings;
         item = item.next_sibling()) {
        if (ooxml::localName(item.name()) == QLatin1String("si"))
            strings.push_back(xlsx_parse::stringItemText(item));
    }
    return strings;
}

QColor xlsxRgbColor(const pugi::xml_node& colour)
{
    return color_value::fromArgb(ooxml::attribute(colour, QStringLiteral("rgb")));
}

std::vector<XlsxCellStyle> readXlsxCellStyles(const ZipArchive& package)
{
    std::vector<XlsxCellStyle> styles(1);
    pugi::xml_document document;
    if (!parsePart(package, QStringLiteral("xl/styles.xml"), &document))
        return styles;
    const QColor white(Qt::white);

    std::vector<QColor> fills;
    const pugi::xml_node fillList = ooxml::descendant(document, "fills");
    for (pugi::xml_node fill = fillList.first_child(); fill; fill = fill.next_sibling()) {
        if (ooxml::localName(fill.name()) != QLatin1String("fill"))
            continue;
        const pugi::xml_node foreground = ooxml::child(ooxml::child(fill, "patternFill"), "fgColor");
        const QColor colour = foreground ? xlsxRgbColor(foreground) : QColor();
        fills.push_back(colour.isValid() ? colour : white);
    }
    if (fills.empty())
        fills.push_back(white);

    std::map<int, QString> customCodes;
    const pugi::xml_node codeList = ooxml::descendant(document, "numFmts");
    for (pugi::xml_node code = codeList.first_child(); code; code = code.next_sibling()) {
        bool ok = false;
        const int id = ooxml::attribute(code, QStringLiteral("numFmtId")).toInt(&ok);
        if (ok && ooxml::localName(code.name()) == QLatin1String("numFmt"))
            customCodes[id] = ooxml::attribute(code, QStringLiteral("formatCode"));
    }

    std::vector<bool> bold;
    const pugi::xml_node fontList = ooxml::descendant(document, "fonts");
    for (pugi::xml_node font = fontList.first_child(); font; font = font.next_sibling()) {
        if (ooxml::localName(font.name()) == QLatin1String("font"))
            bold.push_back(bool(ooxml::child(font, "b")));
    }

    styles.clear();
    const pugi::xml_node formats = ooxml::descendant(document, "cellXfs");
    for (pugi::xml_node xf = formats.first_child(); xf; xf = xf.next_sibling()) {
        if (ooxml::localName(xf.name()) != QLatin1String("xf"))
            continue;
        XlsxCellStyle style;
        bool ok = false;
        const int fillId = ooxml::attribute(xf, QStringLiteral("fillId")).toInt(&ok);
        if (ok && fillId >= 0 && fillId < int(fills.size()) && fills[fillId] != white) {
            style.fill = fills[fillId];
            style.hasFill = true;
        }
        const int fontId = ooxml::attribute(xf, QStringLiteral("fontId")).toInt(&ok);
        if (ok && fontId >= 0 && fontId < int(bold.size()))
            style.bold = bold[fontId];
        const pugi::xml_node alignment = ooxml::child(xf, "alignment");
        const QString horizontal = ooxml::attribute(alignment, QStringLiteral("horizontal"));
        if (horizontal == QLatin1String("center"))
            style.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
        else if (horizontal == QLatin1String("right"))
            style.alignment = Qt::AlignRight | Qt::AlignVCenter;
        const QString wrap = ooxml::attribute(alignment, QStringLiteral("wrapText"));
        style.wrap = wrap == QLatin1String("1") || wrap == QLatin1String("true");
        const int codeId = ooxml::attribute(xf, QStringLiteral("numFmtId")).toInt(&ok);
        if (ok) {
            const auto custom = customCodes.find(codeId);
            style.numberFormat = custom != customCodes.end() ? custom->second : builtinNumberFormatCode(codeId);
        }
        styles.push_back(style);
    }
    if (styles.empty())
        styles.resize(1);
    return styles;
}

QString xlsxCellText(const pugi::xml_node& cell, const std::vector<QString>& sharedStrings)
{
    const QString type = exactAttribute(cell, "t");
    if (type == QLatin1String("inlineStr"))
        return xlsx_parse::stringItemText(cell);
    const QString value = QString::fromUtf8(ooxml::child(cell, "v").text().get());
    if (value.isEmpty())
        return value;
    if (type == QLatin1String("s")) {
        bool ok = false;
        const int index = value.toInt(&ok, 10);
        return ok && index >= 0 && index < int(sharedStrings.size()) ? sharedStrings[index] : value;
    }
    if (type == QLatin1String("b"))
        return value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return value;
}

bool readXlsxDate1904(const ZipArchive& package)
{
    pugi::xml_document document;
    if (!parsePart(package, QStringLiteral("xl/workbook.xml"), &document))
        return false;
    const QString flag = ooxml::attribute(ooxml::descendant(document, "workbookPr"), QStringLiteral("date1904"));
    return flag == QLatin1String("1") || flag == QLatin1String("true");
}

void formatXlsxGridNumbers(XlsxGridSheet* sheet, const std::vector<XlsxCellStyle>& styles, bool date1904)
{
    for (auto& [position, cell] : sheet->cells) {
        if (!cell.isNumber)
            continue;
        const bool known = cell.styleIndex >= 0 && cell.styleIndex < int(styles.size());
        const QString text =
            formatSpreadsheetNumber(cell.number, known ? styles[std::size_t(cell.styleIndex)].numberFormat : QString(),
                                    date1904);
        if (!text.isEmpty())
            cell.text = text;
    }
}

XlsxGridSheet readXlsxGridSheet(const ZipArchive& package, const XlsxSheetEntry& entry,
                                const std::vector<QString>& sharedStrings)
{
    XlsxGridSheet sheet;
    sheet.name = entry.name;
    pugi::xml_document document;
    if (!parsePart(package, entry.partPath, &document))
        return sheet;
    const pugi::xml_node root = document;
    readColumns(root, &sheet);
    readRows(root, sharedStrings, &sheet);
    readMerges(root, &sheet);
    return sheet;
}
