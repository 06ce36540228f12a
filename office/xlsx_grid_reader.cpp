/*
 * Turns the parts of an XLSX package into plain grid data: the sheet list, shared strings, cell
 * styles, and per sheet the cells, column widths, row heights, merges and used range. Shared
 * strings must be read before a sheet, because cell texts are resolved while its rows are read.
 * Styles are needed only afterwards, when formatXlsxGridNumbers replaces the raw text of numeric
 * cells. A sheet is first read in slices through SheetItems, and if that is declined the same
 * SheetItems reads it again from one whole tree. Positions are zero-based and clamped to the
 * window limits throughout.
 */
#include "office/xlsx_grid_reader.h"

#include "core/color_value.h"
#include "core/ooxml.h"
#include "core/xml_tag_scanner.h"
#include "spreadsheet/number_format.h"
#include "spreadsheet/xlsx_shared_strings.h"
#include "spreadsheet/xlsx_xml.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstring>
#include <tuple>

namespace {

using namespace xlsx_grid_limits;

// Column widths in characters become pixels; rows in points become pixels.
constexpr double kDefaultColumnChars = 8.43;
// Pixel bounds for explicit sizes. A hidden column or row is stored as 0 and bypasses them, so 0
// is a valid size to find in the sheet.
constexpr double kMaxColumnPixels = 260;
constexpr double kMinRowPixels = 18;
constexpr double kMaxRowPixels = 160;

// A part that is missing, empty or malformed gives the same false, and callers then fall back to
// their defaults.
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

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Reads a reference's bytes; a QString reference is read through its UTF-8,
// where no other character counts as a letter or digit either.
int columnOfReference(const char* reference)
{
    // Letters are digits of a base-26 number without a zero, counted from 1: "AB12" gives A = 1,
    // then 1 * 26 + 2 = 28, so index 27. Reading stops at the first byte that is no letter.
    int value = 0;
    for (const char* c = reference; isAsciiLetter(*c); ++c) {
        // Clearing bit 0x20 turns a lower-case ASCII letter into its capital, so "b" and "B" both
        // give 2.
        const int digit = (*c & ~0x20) - 'A' + 1;
        // Saturates: a longer run of letters names a column past the window anyway.
        value = value > (kMaxColumnLetterValue - digit) / 26 ? kMaxColumnLetterValue : value * 26 + digit;
    }
    // Both A (1) and a reference without leading letters (0) land on column 0.
    const int index = value >= 2 ? value - 1 : 0;
    return std::clamp(index, 0, kMaxColumns - 1);
}

// Every decimal digit of the text read as one number; none, or one past the
// int range, counts as row 1.
int rowOfReference(const char* reference)
{
    long long number = 0;
    bool any = false;
    for (const char* c = reference; *c; ++c) {
        if (*c < '0' || *c > '9')
            continue;
        any = true;
        // Once the number has passed INT_MAX it stops growing, so it stays far inside long long
        // however many digits follow, and the test below can still see that it was too large.
        if (number <= INT_MAX)
            number = number * 10 + (*c - '0');
    }
    // "B12" gives 12 and so index 11. Rows beyond the window are not dropped but clamped onto its
    // last row.
    const int index = any && number <= INT_MAX && number > 0 ? int(number) - 1 : 0;
    return std::clamp(index, 0, kMaxRows - 1);
}

// Row first, then column, the same order as the keys of the sheet's cells.
std::pair<int, int> cellPosition(const char* reference)
{
    return {rowOfReference(reference), columnOfReference(reference)};
}

// "B2:D5" becomes rows 1 to 4 and columns 1 to 3. A reference without a colon, such as "C3",
// becomes a range of that one cell.
XlsxMergeRange rangeOf(const char* reference)
{
    // Like splitting at ':': the text before the first one and that between it and the next.
    const char* colon = std::strchr(reference, ':');
    const QByteArray first = colon ? QByteArray(reference, int(colon - reference)) : QByteArray(reference);
    // Starts as a copy of the first corner, which is what makes a single reference its own end.
    QByteArray second = first;
    if (colon) {
        const char* next = std::strchr(colon + 1, ':');
        second = next ? QByteArray(colon + 1, int(next - colon - 1)) : QByteArray(colon + 1);
    }
    XlsxMergeRange range;
    std::tie(range.firstRow, range.firstColumn) = cellPosition(first.constData());
    const auto [lastRow, lastColumn] = cellPosition(second.constData());
    // The end is raised to at least the start on each axis, so users of a range can rely on last
    // >= first.
    range.lastRow = std::max(range.firstRow, lastRow);
    range.lastColumn = std::max(range.firstColumn, lastColumn);
    return range;
}

// The value of the first attribute with this local name, as ooxml::attribute
// finds it, without making texts; "" when there is none.
const char* localAttribute(const pugi::xml_node& node, const char* name)
{
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        if (std::strcmp(ooxml::localPart(attribute.name()), name) == 0)
            return attribute.value();
    }
    return "";
}

// QString::toInt of the value; short runs of plain digits are read directly.
int attributeInt(const char* value, bool* ok = nullptr)
{
    // At most nine digits are taken here, and 999999999 fits an int, so the sum cannot overflow. A
    // longer run, a sign, a space or an empty value leaves the loop without reaching the
    // terminator and goes to toInt, which also decides whether it is a number.
    int number = 0;
    int length = 0;
    for (; value[length] >= '0' && value[length] <= '9' && length < 9; ++length)
        number = number * 10 + (value[length] - '0');
    if (length > 0 && value[length] == '\0') {
        if (ok)
            *ok = true;
        return number;
    }
    return QString::fromUtf8(value).toInt(ok);
}

bool isLocalName(const pugi::xml_node& node, const char* name)
{
    return std::strcmp(ooxml::localPart(node.name()), name) == 0;
}

// Called for stored cells and for both corners of a merge, so the used range also covers merged
// areas that have no cells of their own.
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
    // A missing or unreadable width converts to 0, and the negated test catches NaN as well, so
    // all of these take the default width.
    double width = ooxml::attribute(col, QStringLiteral("width")).toDouble();
    if (!(width > 0))
        width = kDefaultColumnChars;
    // Seven pixels per character plus five of padding: the default 8.43 gives 59.01 + 5, floored
    // to 64. From about 36.43 characters on, the cap of 260 applies.
    return std::min(std::floor(width * 7 + 5), kMaxColumnPixels);
}

// What one section element of the worksheet gives the sheet, read the same
// whether the part is one tree or parsed a slice at a time.
struct SheetItems {
    // Both members refer to objects of the caller, which must outlive this struct. The reading
    // methods are const because they change only the sheet pointed to.
    const std::vector<QString>& sharedStrings;
    XlsxGridSheet* sheet;

    void readColumns(const pugi::xml_node& cols) const
    {
        for (pugi::xml_node col = cols.first_child(); col; col = col.next_sibling()) {
            if (!isLocalName(col, "col"))
                continue;
            bool ok = false;
            const int min = attributeInt(localAttribute(col, "min"), &ok);
            // min and max count from 1 and include both ends: min 3 and max 5 set indices 2 to 4.
            // A bad min becomes column 1, and a bad or smaller max narrows the run to its first
            // column.
            const int first = ok && min > 1 ? min : 1;
            const int max = attributeInt(localAttribute(col, "max"), &ok);
            const int last = ok && max > first ? max : first;
            const double pixels = columnPixels(col);
            // The kMaxColumns bound keeps a run that reaches to the end of the sheet from filling
            // the map with columns outside the window. Where runs overlap, the later one wins.
            for (int c = first - 1; c <= last - 1 && c < kMaxColumns; ++c)
                sheet->columnWidths[c] = pixels;
        }
    }

    void readRow(const pugi::xml_node& row) const
    {
        bool ok = false;
        const int number = attributeInt(localAttribute(row, "r"), &ok);
        // This index serves the row's height alone; each cell below is placed by its own
        // reference.
        const int index = std::clamp((ok ? number : 1) - 1, 0, kMaxRows - 1);
        // Hidden is tested before the height, so a hidden row that also carries a height still
        // gets 0.
        if (std::strcmp(localAttribute(row, "hidden"), "1") == 0) {
            sheet->rowHeights[index] = 0;
        } else if (const char* ht = localAttribute(row, "ht"); *ht) {
            const double height = QString::fromUtf8(ht).toDouble(&ok);
            // Points to pixels at 96 per inch: 15 points become 20 pixels, while 12 points would
            // be 16 and are raised to 18. A row without a usable height gets no entry.
            if (ok && height > 0)
                sheet->rowHeights[index] = std::clamp(height * 96.0 / 72.0, kMinRowPixels, kMaxRowPixels);
        }
        for (pugi::xml_node cell = row.first_child(); cell; cell = cell.next_sibling()) {
            if (!isLocalName(cell, "c"))
                continue;
            const auto [r, c] = cellPosition(cell.attribute("r").value());
            XlsxGridCell stored;
            stored.text = xlsxCellText(cell, sharedStrings);
            stored.styleIndex = attributeInt(localAttribute(cell, "s"));
            const char* type = cell.attribute("t").value();
            // Only untyped cells and those of type "n" can be numbers. Digits that came from a
            // shared or inline string stay text and are never passed to the number formatter. An
            // empty text fails the conversion and leaves isNumber false.
            if (!*type || std::strcmp(type, "n") == 0)
                stored.number = stored.text.toDouble(&stored.isNumber);
            // An empty cell with style 0 would paint nothing, so it is dropped and does not widen
            // the used range. An empty cell with another style is kept, since that style may carry
            // a fill.
            if (stored.text.isEmpty() && stored.styleIndex <= 0)
                continue;
            // A second cell at the same position replaces the first.
            sheet->cells[{r, c}] = std::move(stored);
            widenUsedRange(sheet, r, c);
        }
    }

    // False once the sheet holds as many ranges as it keeps.
    bool readMergeItem(const pugi::xml_node& merge) const
    {
        // The limit is checked before the element's name, so a full sheet stops the caller's loop
        // at whatever element comes next.
        if (int(sheet->merges.size()) >= kMaxMergeRanges)
            return false;
        if (!isLocalName(merge, "mergeCell"))
            return true;
        const XlsxMergeRange range = rangeOf(localAttribute(merge, "ref"));
        sheet->merges.push_back(range);
        widenUsedRange(sheet, range.firstRow, range.firstColumn);
        widenUsedRange(sheet, range.lastRow, range.lastColumn);
        return true;
    }

    void readRows(const pugi::xml_node& data) const
    {
        for (pugi::xml_node row = data.first_child(); row; row = row.next_sibling()) {
            if (isLocalName(row, "row"))
                readRow(row);
        }
    }

    void readMerges(const pugi::xml_node& merges) const
    {
        for (pugi::xml_node merge = merges.first_child(); merge && readMergeItem(merge); merge = merge.next_sibling()) {
        }
    }

    // The whole part as one tree: each section is the first element of its name anywhere.
    void readTree(const pugi::xml_node& root) const
    {
        readColumns(ooxml::descendant(root, "cols"));
        readRows(ooxml::descendant(root, "sheetData"));
        readMerges(ooxml::descendant(root, "mergeCells"));
    }
};

// Elements parsed together in one slice: a slice of rows takes well under a megabyte.
constexpr int kItemsPerSlice = 2048;

// The name of an element tag as written, prefix included.
QByteArray tagName(const QByteArray& bytes, const XmlTagScanner::Tag& tag)
{
    // Skips "<" or "</", so that an opening and a closing tag of one element give equal names, for
    // example "x:row" for both.
    const int from = tag.begin + (tag.closing ? 2 : 1);
    return bytes.mid(from, tag.localEnd - from);
}

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A closing tag that closes the element of this name, as the parser reads it.
bool closes(const QByteArray& bytes, const XmlTagScanner::Tag& tag, const QByteArray& name)
{
    if (!tag.closing || tagName(bytes, tag) != name)
        return false;
    // Only white space may stand between the name and the final ">": "</row >" closes a row,
    // "</row x>" does not.
    for (int i = tag.localEnd; i < tag.end - 1; ++i) {
        if (!isXmlSpace(bytes.at(i)))
            return false;
    }
    return true;
}

// The first three values index the seen array in readSheetSlices, so None has to stay last and a
// new section needs a larger array.
enum class Section { Columns, Rows, Merges, None };

Section sectionOf(const QByteArray& name)
{
    const char* local = ooxml::localPart(name.constData());
    if (std::strcmp(local, "cols") == 0)
        return Section::Columns;
    if (std::strcmp(local, "sheetData") == 0)
        return Section::Rows;
    if (std::strcmp(local, "mergeCells") == 0)
        return Section::Merges;
    return Section::None;
}

// Reads the worksheet a slice at a time instead of as one tree: the root's
// children, and the rows and merges inside the sections that hold them, are
// parsed in runs, each wrapped in the prolog and the open tags around it.
// Every byte of the part is parsed once, so a part the whole-tree read would
// refuse is refused here too. False (the sheet half read) where slices
// cannot stand for the tree: UTF-16 text, a document type, a section that
// first appears deeper than the root's children, anything after the root.
bool readSheetSlices(const QByteArray& bytes, const SheetItems& items)
{
    // A byte order mark, or a zero byte among the first four, tells UTF-16 apart; the byte-wise
    // tag scan cannot work on that.
    const QByteArray head = bytes.left(4);
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF") || head.contains('\0'))
        return false;
    XmlTagScanner scanner(bytes);
    XmlTagScanner::Tag tag;
    if (!scanner.next(&tag) || tag.closing)
        return false;
    const QByteArray prolog = bytes.left(tag.begin);
    const QByteArray rootName = tagName(bytes, tag);
    // The test for "<!" also matches a comment ahead of the root, so such a part goes to the
    // whole-tree read as well. A root that is itself a section has no level above it for the
    // wrapping used here.
    if (prolog.contains("<!") || sectionOf(rootName) != Section::None)
        return false;
    const auto onlySpaceFrom = [&](int from) {
        for (int i = from; i < bytes.size(); ++i) {
            if (!isXmlSpace(bytes.at(i)))
                return false;
        }
        return true;
    };
    // A self-closing root holds nothing to read, so the sheet stays empty and the read counts as
    // done.
    if (tag.selfClosing)
        return onlySpaceFrom(tag.end);
    const QByteArray rootOpen = bytes.mid(tag.begin, tag.end - tag.begin);
    const QByteArray rootClose = "</" + rootName + ">";

    bool columnsRead = false;
    Section open = Section::None; // the section whose children the slices hold
    QByteArray sectionName;
    QByteArray sectionOpen;
    QByteArray sectionClose;
    bool mergesFull = false;
    // Parses bytes [from, to) as a small document of its own and hands its items to the sheet. How
    // they are read depends on the section open at the time of the call, so callers must run it
    // before they change that state.
    const auto readSlice = [&](int from, int to) {
        // An empty run is a success, as happens when two sections stand directly next to each
        // other.
        if (to <= from)
            return true;
        const bool inSection = open != Section::None;
        QByteArray text;
        text.reserve(prolog.size() + rootOpen.size() + sectionOpen.size() + (to - from) + sectionClose.size()
                     + rootClose.size());
        // Inside the rows section this yields the prolog, the root's tag, the sheetData tag, up to
        // 2048 rows and then both closing tags, so the tree has the same shape as the full part.
        text.append(prolog).append(rootOpen);
        if (inSection)
            text.append(sectionOpen);
        text.append(bytes.constData() + from, to - from);
        if (inSection)
            text.append(sectionClose);
        text.append(rootClose);
        pugi::xml_document document;
        if (!ooxml::parseXml(text, document))
            return false;
        const pugi::xml_node root = document.document_element();
        // The wrapped section is the root's first child, hence one step down for rows and two for
        // the single merges.
        if (open == Section::Rows) {
            items.readRows(root.first_child());
        } else if (open == Section::Merges) {
            // The flag outlives the slice: when the sheet is full, later slices are still parsed
            // to check them, but their merges are no longer taken.
            for (pugi::xml_node merge = root.first_child().first_child(); merge && !mergesFull;
                 merge = merge.next_sibling())
                mergesFull = !items.readMergeItem(merge);
        } else if (!columnsRead) {
            // Columns are read from the run of root children that contains them. Only the first
            // such element counts, as in the tree read.
            for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
                if (child.type() == pugi::node_element && sectionOf(child.name()) == Section::Columns) {
                    items.readColumns(child);
                    columnsRead = true;
                    break;
                }
            }
        }
        return true;
    };

    bool seen[3] = {};
    // Number of elements open at the scan position, with the root as 1.
    int depth = 1;
    int sliceBegin = tag.end;
    int count = 0;
    while (scanner.next(&tag)) {
        // Depth at which an item of the current run has just ended: 1 for children of the root, 2
        // for rows or merges inside their section.
        const int itemDepth = open == Section::None ? 1 : 2;
        if (tag.closing) {
            // Leaves tag on the root's closing tag, which the final checks after the loop rely on.
            if (--depth == 0)
                break;
            if (open != Section::None && depth == 1) {
                // The section's last, partly filled slice is read while the section is still
                // marked open; only then does the state return to the root's children.
                if (!closes(bytes, tag, sectionName) || !readSlice(sliceBegin, tag.begin))
                    return false;
                open = Section::None;
                sliceBegin = tag.end;
                count = 0;
                continue;
            }
        } else {
            const Section section = sectionOf(tagName(bytes, tag));
            // Only the first element of each section name matters. A repeated one is passed over
            // as an ordinary child, which is parsed but not read.
            if (section != Section::None && !seen[int(section)]) {
                seen[int(section)] = true;
                // The tree read takes the first of each name wherever it stands.
                if (depth != 1)
                    return false;
                // A columns element, or an empty self-closing section, needs no slices of its own
                // and stays in the current run.
                if (section != Section::Columns && !tag.selfClosing) {
                    // Reads the root children gathered so far, up to but not including this
                    // section's tag, before the state switches to the section.
                    if (!readSlice(sliceBegin, tag.begin))
                        return false;
                    open = section;
                    sectionOpen = bytes.mid(tag.begin, tag.end - tag.begin);
                    sectionName = tagName(bytes, tag);
                    sectionClose = "</" + sectionName + ">";
                    ++depth;
                    sliceBegin = tag.end;
                    count = 0;
                    continue;
                }
            }
            if (!tag.selfClosing)
                ++depth;
        }
        // An opening tag has already raised depth past itemDepth, so this counts only items that
        // are complete. With rows open, "<row>" raises depth to 3, a self-closing cell leaves it
        // there, and "</row>" brings it back to 2 and counts one. Slices are therefore never cut
        // inside an item.
        if (depth == itemDepth && ++count >= kItemsPerSlice) {
            if (!readSlice(sliceBegin, tag.end))
                return false;
            sliceBegin = tag.end;
            count = 0;
        }
    }
    // The root must close where its children do, and nothing but space follow it.
    return depth == 0 && open == Section::None && closes(bytes, tag, rootName) && readSlice(sliceBegin, tag.begin)
        && onlySpaceFrom(tag.end);
}

} // namespace

// The temporary UTF-8 bytes live until the end of the full expression, long enough for the call,
// and the result keeps no pointer into them.
std::pair<int, int> parseXlsxCellReference(const QString& reference)
{
    return cellPosition(reference.toUtf8().constData());
}

XlsxMergeRange parseXlsxRange(const QString& reference)
{
    return rangeOf(reference.toUtf8().constData());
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
    // The relationship file maps ids to part paths; the list below supplies the order and the
    // names of the sheets.
    const pugi::xml_node list = ooxml::descendant(document, "sheets");
    for (pugi::xml_node sheet = list.first_child(); sheet && int(sheets.size()) < kMaxSheets;
         sheet = sheet.next_sibling()) {
        if (ooxml::localName(sheet.name()) != QLatin1String("sheet"))
            continue;
        // Position among the sheets taken so far, counted from 1. It supplies both fallbacks: a
        // third sheet with no known target is looked up as sheet3.xml, and without a name it is
        // called Sheet3.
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
    // Reading in slices is tried first, and the full tree is built only if that returns false. An
    // empty part means a workbook without shared strings.
    if (bytes.isEmpty() || xlsx_parse::readSharedStringSlices(bytes, kMaxSharedStrings, parsePiece, &strings))
        return strings;
    pugi::xml_document document;
    if (!ooxml::parseXml(bytes, document))
        return strings;
    const pugi::xml_node table = ooxml::descendant(document, "sst");
    for (pugi::xml_node item = table.first_child(); item && int(strings.size()) < kMaxSharedStrings;
         item = item.next_sibling()) {
        // Each item adds exactly one entry, even when its text is empty, because cells refer to
        // strings by position.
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
    // The result holds at least one default style on every path, including a missing or malformed
    // styles part.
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
        // A fill without a readable colour still takes a place as white, so that fillId keeps
        // pointing at the right entry.
        fills.push_back(colour.isValid() ? colour : white);
    }
    if (fills.empty())
        fills.push_back(white);

    // Codes the workbook defines itself, by id. They are looked up before the built-in ones, so a
    // workbook can redefine an id.
    std::map<int, QString> customCodes;
    const pugi::xml_node codeList = ooxml::descendant(document, "numFmts");
    for (pugi::xml_node code = codeList.first_child(); code; code = code.next_sibling()) {
        bool ok = false;
        const int id = ooxml::attribute(code, QStringLiteral("numFmtId")).toInt(&ok);
        if (ok && ooxml::localName(code.name()) == QLatin1String("numFmt"))
            customCodes[id] = ooxml::attribute(code, QStringLiteral("formatCode"));
    }

    // One entry per font in file order, since fontId is an index into this list.
    std::vector<bool> bold;
    const pugi::xml_node fontList = ooxml::descendant(document, "fonts");
    for (pugi::xml_node font = fontList.first_child(); font; font = font.next_sibling()) {
        if (ooxml::localName(font.name()) == QLatin1String("font"))
            bold.push_back(bool(ooxml::child(font, "b")));
    }

    // The placeholder has to go first: a cell's style index counts the xf entries from 0, and a
    // leftover default would shift them all by one.
    styles.clear();
    const pugi::xml_node formats = ooxml::descendant(document, "cellXfs");
    for (pugi::xml_node xf = formats.first_child(); xf; xf = xf.next_sibling()) {
        if (ooxml::localName(xf.name()) != QLatin1String("xf"))
            continue;
        XlsxCellStyle style;
        bool ok = false;
        const int fillId = ooxml::attribute(xf, QStringLiteral("fillId")).toInt(&ok);
        // White counts as no fill, so hasFill is set only for a colour that differs from the page.
        // An id outside the list leaves the style without one.
        if (ok && fillId >= 0 && fillId < int(fills.size()) && fills[fillId] != white) {
            style.fill = fills[fillId];
            style.hasFill = true;
        }
        const int fontId = ooxml::attribute(xf, QStringLiteral("fontId")).toInt(&ok);
        if (ok && fontId >= 0 && fontId < int(bold.size()))
            style.bold = bold[fontId];
        // Without an alignment element both attributes read as empty, which keeps the default
        // alignment and turns wrapping off.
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

// Gives the raw text, before any number format. Booleans become TRUE or FALSE, and types not named
// here, such as formula strings and errors, show their stored value as it is.
QString xlsxCellText(const pugi::xml_node& cell, const std::vector<QString>& sharedStrings)
{
    const char* type = cell.attribute("t").value();
    if (std::strcmp(type, "inlineStr") == 0)
        return xlsx_parse::stringItemText(cell);
    const char* value = ooxml::child(cell, "v").text().get();
    if (!*value)
        return QString();
    if (std::strcmp(type, "s") == 0) {
        bool ok = false;
        const int index = attributeInt(value, &ok);
        // With type "s" the value is an index: "5" takes the sixth string. If it is no number or
        // lies outside the table, the value itself is shown instead of an empty cell.
        return ok && index >= 0 && index < int(sharedStrings.size()) ? sharedStrings[index] : QString::fromUtf8(value);
    }
    if (std::strcmp(type, "b") == 0)
        return std::strcmp(value, "1") == 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return QString::fromUtf8(value);
}

// Tells whether the workbook counts its dates from 1904 instead of 1900; formatXlsxGridNumbers
// needs this to turn serial numbers into the right days.
bool readXlsxDate1904(const ZipArchive& package)
{
    pugi::xml_document document;
    if (!parsePart(package, QStringLiteral("xl/workbook.xml"), &document))
        return false;
    const QString flag = ooxml::attribute(ooxml::descendant(document, "workbookPr"), QStringLiteral("date1904"));
    return flag == QLatin1String("1") || flag == QLatin1String("true");
}

// The styles must come from the same workbook as the sheet, since cells hold only indices into
// them. The text is built from the stored number and not from the earlier text, so a second run
// gives the same result.
void formatXlsxGridNumbers(XlsxGridSheet* sheet, const std::vector<XlsxCellStyle>& styles, bool date1904)
{
    for (auto& [position, cell] : sheet->cells) {
        if (!cell.isNumber)
            continue;
        // A style index outside the list passes an empty format code instead of reading past the
        // end.
        const bool known = cell.styleIndex >= 0 && cell.styleIndex < int(styles.size());
        const QString text =
            formatSpreadsheetNumber(cell.number, known ? styles[std::size_t(cell.styleIndex)].numberFormat : QString(),
                                    date1904);
        // When the formatter returns nothing, the cell keeps the text it had in the file.
        if (!text.isEmpty())
            cell.text = text;
    }
}

XlsxGridSheet readXlsxGridSheet(const ZipArchive& package, const XlsxSheetEntry& entry,
                                const std::vector<QString>& sharedStrings)
{
    XlsxGridSheet sheet;
    sheet.name = entry.name;
    const QByteArray bytes = package.readPart(entry.partPath);
    // A missing part still gives a sheet, empty but named, so the workbook keeps its sheet order.
    if (bytes.isEmpty())
        return sheet;
    const SheetItems items {sharedStrings, &sheet};
    if (readSheetSlices(bytes, items))
        return sheet;
    // The slice read may have stored cells and merges before giving up, so everything is reset, or
    // merges would be added twice. Assigning in place keeps the address that items points to. If
    // the whole-tree parse fails too, only the name is left.
    sheet = XlsxGridSheet();
    sheet.name = entry.name;
    pugi::xml_document document;
    if (ooxml::parseXml(bytes, document))
        items.readTree(document);
    return sheet;
}
