// Excel packages as Markdown: a title, then one section per worksheet with a
// pipe table of the stored cell texts and the pictures of its drawings. A
// light reader of its own: no styles, number formats or formulas.

#include "markdown/office_markdown_support.h"

#include <algorithm>

namespace office_markdown {

namespace {

const QString kWorkbookPart = QStringLiteral("xl/workbook.xml");
const QString kMediaFolder = QStringLiteral("xlsx/media");

// Matches the attribute by its exact name, prefix included; a missing one reads as an empty
// string.
QString attributeNamed(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

// Relationship Id to worksheet part, with the workbook's own simple rule.
std::map<QString, QString> workbookTargets(const ZipArchive& package)
{
    return ooxml::workbookSheetTargets(readXmlPart(package, QStringLiteral("xl/_rels/workbook.xml.rels")));
}

// Cells refer to these strings by position. A missing or unparsable part gives an empty list, and
// xlsxCellText then shows the index itself.
std::vector<QString> sharedStrings(const ZipArchive& package)
{
    std::vector<QString> strings;
    const QByteArray bytes = readXmlPart(package, QStringLiteral("xl/sharedStrings.xml"));
    pugi::xml_document document;
    if (bytes.isEmpty() || !parseXml(bytes, &document, nullptr))
        return strings;
    for (const pugi::xml_node& item : ooxml::descendant(document, "sst").children()) {
        // Blank entries are kept as well, because dropping one would shift the index of every
        // string after it.
        if (hasLocalName(item, "si"))
            strings.push_back(normalizeWhitespace(plainText(item)));
    }
    return strings;
}

// 0-based column of a cell reference's leading letters (A = 0, AA = 26), or
// -1 without letters. References too long for any sheet read as beyond it.
int referenceColumn(const QString& reference)
{
    int column = 0;
    int letters = 0;
    for (const QChar c : reference) {
        const ushort u = c.toUpper().unicode();
        if (u < 'A' || u > 'Z')
            break;
        // A fourth letter ends the reading early with the first column past the table, which the
        // caller skips; it also keeps the sum below from overflowing.
        if (++letters > kMaxColumnLetters)
            return kMaxSheetColumns;
        // Letters count as digits 1 to 26: for AB12, A gives 1, B gives 1 * 26 + 2 = 28, the digit
        // ends the loop and 27 is returned.
        column = column * 26 + (u - 'A' + 1);
    }
    return letters == 0 ? -1 : column - 1;
}

// Follows two hops: the sheet's drawing element names a relationship to a drawing part, and that
// part has relationships of its own that lead to the pictures. A drawing that is external, missing
// or unparsable is passed over and the walk goes on.
QString sheetImagesMarkdown(const ZipArchive& package, const pugi::xml_document& sheet, const QString& partPath,
                            ResourceContext* context)
{
    if (!context)
        return QString();
    const Relationships relationships = readRelationships(package, partPath);
    QString result;
    walkElements(sheet, [&](const pugi::xml_node& item) {
        if (!hasLocalName(item, "drawing"))
            return Walk::Descend;
        const auto relationship = relationships.constFind(ooxml::attribute(item, QStringLiteral("id")));
        if (relationship == relationships.constEnd() || relationship->external)
            return Walk::Skip;
        const QByteArray bytes = readXmlPart(package, relationship->target);
        pugi::xml_document drawing;
        if (bytes.isEmpty() || !parseXml(bytes, &drawing, nullptr))
            return Walk::Skip;
        // The ids inside the drawing belong to the drawing part, so its own relationships are
        // loaded here; the sheet's would resolve them wrongly.
        const QString pictures = imagesMarkdown(package, drawing, readRelationships(package, relationship->target),
                                                context, kMediaFolder, OfficeMarkdownConverter::tr("Worksheet image"));
        if (!pictures.isEmpty()) {
            // The heading waits for the first drawing that yields something, so a sheet without
            // pictures gets none.
            if (result.isEmpty())
                result += OfficeMarkdownConverter::tr("### Images\n\n");
            result += pictures;
        }
        return Walk::Skip;
    });
    return result;
}

// The body of one worksheet section: the table and the pictures, from one parse.
QString sheetMarkdown(const ZipArchive& package, const QString& partPath, const std::vector<QString>& shared,
                      ResourceContext* context)
{
    const QByteArray bytes = readXmlPart(package, partPath);
    // Failures become text in this section rather than an error, so the remaining worksheets are
    // still converted.
    if (bytes.isEmpty())
        return OfficeMarkdownConverter::tr("_Unable to read worksheet XML._\n\n");
    pugi::xml_document sheet;
    if (!parseXml(bytes, &sheet, nullptr))
        return OfficeMarkdownConverter::tr("_Unable to parse worksheet XML._\n\n");

    std::vector<QStringList> rows;
    int width = 0;
    bool capped = false;
    for (const pugi::xml_node& row : ooxml::descendant(sheet, "sheetData").children()) {
        if (!hasLocalName(row, "row"))
            continue;
        if (int(rows.size()) >= kMaxSheetRows) {
            capped = true;
            break;
        }
        QStringList cells;
        int previous = -1;
        for (const pugi::xml_node& cell : row.children()) {
            if (!hasLocalName(cell, "c"))
                continue;
            // A cell without a reference follows the one before it.
            int column = referenceColumn(attributeNamed(cell, "r"));
            if (column < 0)
                column = previous + 1;
            // Set before the width check, so a cell without a reference that follows one beyond
            // the table also lands beyond it.
            previous = column;
            if (column >= kMaxSheetColumns)
                continue; // beyond the table, not into its last column
            // Fills gaps with empty cells: when A and D are stored, B and C are added so that D
            // keeps index 3.
            while (cells.size() <= column)
                cells.append(QString());
            cells[column] = tableCell(xlsxCellText(cell, shared));
        }
        // Trailing blanks would only widen the table. A row left with nothing is dropped, so table
        // rows need not match worksheet row numbers.
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        if (cells.isEmpty())
            continue;
        width = std::max(width, std::min(int(cells.size()), kMaxSheetColumns));
        rows.push_back(cells);
    }
    if (rows.empty())
        return OfficeMarkdownConverter::tr("_No visible cells._\n\n");

    const int columns = std::clamp(width, 1, kMaxSheetColumns);
    QString out;
    auto writeRow = [&](QStringList cells) {
        while (cells.size() < columns)
            cells.append(QString());
        // One arg call inserts the joined cells without scanning them again, so a cell holding
        // "%1" stays as it is.
        out += QStringLiteral("| %1 |\n").arg(cells.mid(0, columns).join(QLatin1String(" | ")));
    };
    // A pipe table needs a header line, so the first kept row serves as one and the separator
    // follows it directly.
    writeRow(rows.front());
    out += QStringLiteral("| %1 |\n").arg(tableSeparator(columns));
    for (std::size_t i = 1; i < rows.size(); ++i)
        writeRow(rows[i]);
    if (capped)
        out += OfficeMarkdownConverter::tr("\n> Worksheet preview was truncated to %1 rows.\n").arg(kMaxSheetRows);
    out += QLatin1Char('\n');
    out += sheetImagesMarkdown(package, sheet, partPath, context);
    out += QLatin1Char('\n');
    return out;
}

} // namespace

std::vector<XlsxSheet> xlsxSheets(const ZipArchive& package, QString* tooLarge)
{
    std::vector<XlsxSheet> sheets;
    const QByteArray bytes = readXmlPart(package, kWorkbookPart, tooLarge);
    pugi::xml_document document;
    if (bytes.isEmpty() || !parseXml(bytes, &document, nullptr))
        return sheets;
    const std::map<QString, QString> targets = workbookTargets(package);
    int n = 0;
    for (const pugi::xml_node& item : ooxml::descendant(document, "sheets").children()) {
        if (!hasLocalName(item, "sheet"))
            continue;
        // Counts each sheet element, mapped or not: a third sheet without a relationship target
        // falls back to xl/worksheets/sheet3.xml, and without a name it is titled "Sheet 3".
        ++n;
        XlsxSheet sheet;
        const auto target = targets.find(ooxml::attribute(item, QStringLiteral("id")));
        sheet.partPath = target != targets.end() ? target->second : QStringLiteral("xl/worksheets/sheet%1.xml").arg(n);
        sheet.name = attributeNamed(item, "name");
        if (sheet.name.isEmpty())
            sheet.name = OfficeMarkdownConverter::tr("Sheet %1").arg(n);
        sheets.push_back(sheet);
    }
    return sheets;
}

QString xlsxCellText(const pugi::xml_node& cell, const std::vector<QString>& sharedStrings)
{
    const QString type = attributeNamed(cell, "t");
    // Inline text sits in elements below the cell, not in v, so it must be taken before the
    // empty-value return.
    if (type == QLatin1String("inlineStr"))
        return normalizeWhitespace(plainText(cell));
    const QString value = QString::fromUtf8(ooxml::child(cell, "v").text().get());
    if (value.isEmpty())
        return QString();
    if (type == QLatin1String("s")) {
        bool ok = false;
        const int index = value.toInt(&ok);
        // With three shared strings, "2" gives the last one, while "3", "-1" or "x" come back as
        // they are.
        return ok && index >= 0 && std::size_t(index) < sharedStrings.size() ? sharedStrings[std::size_t(index)]
                                                                              : value;
    }
    if (type == QLatin1String("b"))
        return value == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return value;
}

bool convertXlsx(const ZipArchive& package, const QString& fileName, QString* markdown, ResourceContext* context,
                 QString* error)
{
    QString tooLarge;
    // Sheets are looked up before anything is appended, so a failure leaves *markdown untouched.
    const std::vector<XlsxSheet> sheets = xlsxSheets(package, &tooLarge);
    if (sheets.empty()) {
        if (error)
            *error = tooLarge.isEmpty() ? OfficeMarkdownConverter::tr("XLSX has no worksheets") : tooLarge;
        return false;
    }
    const std::vector<QString> shared = sharedStrings(package);
    appendLimited(markdown, QStringLiteral("# %1\n\n").arg(escapeMarkdown(fileName)));

    // A part named by several sheets is read and parsed once.
    QHash<QString, QString> bodies;
    for (const XlsxSheet& sheet : sheets) {
        if (!markdown || markdown->size() >= kMaxMarkdownChars)
            break;
        appendLimited(markdown, OfficeMarkdownConverter::tr("## Worksheet: %1\n\n").arg(escapeMarkdown(sheet.name)));
        // The stored text includes the pictures, so context is not consulted again for a repeated
        // part; the heading above is still written for each sheet.
        auto body = bodies.constFind(sheet.partPath);
        if (body == bodies.constEnd())
            body = bodies.insert(sheet.partPath, sheetMarkdown(package, sheet.partPath, shared, context));
        appendLimited(markdown, body.value());
    }
    return true;
}

} // namespace office_markdown
