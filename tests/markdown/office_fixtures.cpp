/*
 * Builds small Office packages by joining XML strings into lists of zip entries, then writes them
 * to disk or opens them from memory for the converter. The paragraph, picture and slide helpers
 * return fragments that a caller nests inside the document or slide builders, which declare most
 * of the namespace prefixes those fragments use. Text and attribute values go in unescaped, so
 * callers must pass them already escaped for XML.
 */
#include "tests/markdown/office_fixtures.h"

#include "tests/support/test_environment.h"
#include "tests/support/dispatch_request.h"

namespace office_fixture {

namespace {

// Shared by the Word and Excel packages; the list declares no part types.
const QByteArray kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";

} // namespace

// TargetMode is written only when a mode is set. A Rel given just an id and target becomes an
// image relationship through the defaults of the struct.
QByteArray relationships(const QVector<Rel>& rels)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (const Rel& rel : rels) {
        xml += "<Relationship Id=\"" + rel.id + "\" Type=\"" + rel.type + "\" Target=\"" + rel.target + "\"";
        if (!rel.mode.isEmpty())
            xml += " TargetMode=\"" + rel.mode + "\"";
        xml += "/>";
    }
    return xml + "</Relationships>";
}

QVector<Entry> docxEntries(const QByteArray& body, const QVector<Rel>& rels, const QByteArray& styles)
{
    QVector<Entry> entries {
        {"[Content_Types].xml", kContentTypes},
        {"word/document.xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
         "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
         " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
         " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
         " xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\">"
         "<w:body>"
             + body + "<w:sectPr/></w:body></w:document>"},
    };
    // The optional parts are left out when empty, so a test can also cover a package that lacks
    // them.
    if (!rels.isEmpty())
        entries.append({"word/_rels/document.xml.rels", relationships(rels)});
    if (!styles.isEmpty())
        entries.append({"word/styles.xml", "<w:styles xmlns:w=\"urn:w\">" + styles + "</w:styles>"});
    return entries;
}

QByteArray para(const QByteArray& text, const QByteArray& pPr)
{
    const QByteArray properties = pPr.isEmpty() ? QByteArray() : "<w:pPr>" + pPr + "</w:pPr>";
    // Empty text gives a paragraph with no run at all. The preserve attribute keeps leading and
    // trailing spaces significant.
    const QByteArray run = text.isEmpty() ? QByteArray() : "<w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r>";
    return "<w:p>" + properties + run + "</w:p>";
}

// The w, a and r prefixes are declared on the root written by docxEntries, so this fragment is
// well formed only inside such a body. The rid should match the id of a Rel passed there.
QByteArray pictureRun(const QByteArray& rid)
{
    return "<w:r><w:drawing><wp:inline xmlns:wp=\"urn:wp\"><a:graphic><a:graphicData><pic:pic xmlns:pic=\"urn:pic\">"
           "<pic:blipFill><a:blip r:embed=\""
        + rid + "\"/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>";
}

// Declares the p, a and r prefixes that slideText and slidePicture rely on. It returns only the
// slide's XML; the caller adds it to the package under a part name.
QByteArray slide(const QByteArray& shapes)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<p:sld xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\""
           " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
           " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
           "<p:cSld><p:spTree>"
        + shapes + "</p:spTree></p:cSld></p:sld>";
}

QByteArray slideText(const QByteArray& text)
{
    return "<p:sp><p:txBody><a:p><a:r><a:t>" + text + "</a:t></a:r></a:p></p:txBody></p:sp>";
}

// The rid is looked up in the slide's own relationships part, which the caller supplies as a
// separate entry.
QByteArray slidePicture(const QByteArray& rid)
{
    return "<p:pic><p:blipFill><a:blip r:embed=\"" + rid + "\"/></p:blipFill></p:pic>";
}

QVector<Entry> xlsxEntries(const QVector<QPair<QByteArray, QByteArray>>& sheets, const QVector<Entry>& parts)
{
    QByteArray workbook = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\""
                          " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>";
    QVector<Rel> rels;
    int n = 0;
    for (const auto& [name, target] : sheets) {
        // Counts every sheet, even one without a target, so ids follow position. Three sheets with
        // the middle target empty give relationships rId1 and rId3, while the second sheet still
        // names rId2, which leads nowhere.
        ++n;
        const QByteArray id = "rId" + QByteArray::number(n);
        workbook += "<sheet name=\"" + name + "\" sheetId=\"" + QByteArray::number(n) + "\" r:id=\"" + id + "\"/>";
        // The type is spelled out because a Rel defaults to an image; the empty braces leave the
        // mode unset.
        if (!target.isEmpty())
            rels.append({id, target, {}, "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet"});
    }
    workbook += "</sheets></workbook>";
    QVector<Entry> entries {{"[Content_Types].xml", kContentTypes}, {"xl/workbook.xml", workbook}};
    if (!rels.isEmpty())
        entries.append({"xl/_rels/workbook.xml.rels", relationships(rels)});
    // Worksheets are added as given, so their names must agree with the targets, which are
    // relative to xl/: "worksheets/sheet1.xml" means the entry "xl/worksheets/sheet1.xml".
    entries += parts;
    return entries;
}

// The second argument is for elements that follow the cell data, such as merged cells.
QByteArray worksheet(const QByteArray& sheetData, const QByteArray& after)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\""
           " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheetData>"
        + sheetData + "</sheetData>" + after + "</worksheet>";
}

QString writePackage(const QString& fileName, const QVector<Entry>& entries)
{
    return glimra_test::writeFile(glimra_test::makeTempDir(QStringLiteral("office")) + QLatin1Char('/') + fileName,
                                  zip_fixture::build(entries));
}

// The package is read straight from the built bytes and never written as a file. The caller owns
// the returned pair.
std::unique_ptr<Opened> open(const QVector<Entry>& entries)
{
    auto opened = std::make_unique<Opened>();
    opened->package.openBuffer(zip_fixture::build(entries));
    opened->context.assetDirectory = glimra_test::makeTempDir(QStringLiteral("cache"));
    return opened;
}

QString convertText(const QString& path, office_markdown::ConversionResult* result)
{
    office_markdown::ConversionResult local;
    QString error;
    // A local result stands in when the caller passes none, so convert gets a valid pointer either
    // way. The format comes from the dispatch request for the same path.
    if (!office_markdown::convert(path, glimra_test::dispatchRequest(path).format, result ? result : &local, &error))
        return QStringLiteral("ERROR: ") + error;
    return (result ? result : &local)->markdown;
}

} // namespace office_fixture
