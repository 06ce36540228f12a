/*
 * Assembles DOCX packages from XML strings and runs the import on them. Body content is wrapped
 * into a document part, relationship lists become .rels parts, and package() zips them together in
 * memory. The bytes then go to build(), which imports them and checks the model, or to
 * writePackage() for entries that take a path. Strings are pasted into the XML as given, so
 * callers must pass text that is already escaped.
 */
#include "tests/docmodel/docx_fixture.h"

#include "docmodel/docx_import.h"
#include "docmodel/docx_xml.h"
#include "tests/support/docmodel_checker.h"
#include "tests/support/test_environment.h"
#include "tests/support/zip_fixture.h"

#include <gtest/gtest.h>

namespace docx_fixture {
namespace {

// Starts with a space because partXml() puts it straight after the root element's name.
const char* kNamespaces =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\""
    " xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\""
    " xmlns:wpg=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\""
    " xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\""
    " xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:o=\"urn:schemas-microsoft-com:office:office\""
    " xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\""
    " xmlns:dgm=\"http://schemas.openxmlformats.org/drawingml/2006/diagram\"";

zip_fixture::Entry entry(const QByteArray& name, const QByteArray& data)
{
    zip_fixture::Entry item;
    item.name = name;
    item.data = data;
    return item;
}

} // namespace

QByteArray relationships(const QVector<Rel>& rels)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (const Rel& rel : rels) {
        // The caller gives just the end of the type: "image" becomes a URI ending in
        // /relationships/image.
        xml += "<Relationship Id=\"" + rel.id + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
            "relationships/" + rel.type + "\" Target=\"" + rel.target + "\"";
        // TargetMode is left out for parts inside the package, since Internal is the default in
        // the packaging standard.
        if (rel.external)
            xml += " TargetMode=\"External\"";
        xml += "/>";
    }
    return xml + "</Relationships>";
}

QByteArray partXml(const QByteArray& rootName, const QByteArray& content)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><" + rootName + kNamespaces + ">" + content
        + "</" + rootName + ">";
}

QByteArray documentXml(const QByteArray& bodyContent)
{
    return partXml("w:document", "<w:body>" + bodyContent + "</w:body>");
}

QByteArray package(const QByteArray& bodyContent, const QVector<Rel>& documentRels, const QVector<Part>& extra)
{
    QVector<zip_fixture::Entry> entries;
    entries.push_back(entry("[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"));
    entries.push_back(entry("_rels/.rels", relationships({{"rId1", "officeDocument", "word/document.xml"}})));
    entries.push_back(entry("word/document.xml", documentXml(bodyContent)));
    // Without relationships the .rels part is absent altogether, not present and empty.
    if (!documentRels.isEmpty())
        entries.push_back(entry("word/_rels/document.xml.rels", relationships(documentRels)));
    // Extra parts are appended without a check for names already used, so one called
    // word/document.xml would become a second entry beside the generated one.
    for (const Part& part : extra)
        entries.push_back(entry(part.name, part.data));
    return zip_fixture::build(entries);
}

docmodel::Document build(const QByteArray& packageBytes)
{
    docmodel::Document document;
    QString error;
    // A function that returns a value cannot use ASSERT, so a failed build is recorded and the
    // caller still receives the document. Tests must check sizes before they index into it.
    EXPECT_TRUE(docmodel::buildDocxPreviewModelFromBytes(packageBytes, &document, &error)) << qPrintable(error);
    const QStringList problems = docmodel_checker::check(document);
    EXPECT_TRUE(problems.isEmpty()) << qPrintable(problems.join(QLatin1Char('\n')));
    return document;
}

QString writePackage(const QString& name, const QByteArray& packageBytes)
{
    return glimra_test::writeFile(glimra_test::makeTempDir(QStringLiteral("docx")) + QLatin1Char('/') + name,
                                  packageBytes);
}

// Gives one entry per block, so positions in the list match positions in the story. Tables are not
// entered, and their cell texts do not appear.
QStringList storyTexts(const std::vector<docmodel::Block>& blocks)
{
    QStringList texts;
    for (const docmodel::Block& block : blocks) {
        if (block.type == docmodel::Block::kTable)
            texts << QStringLiteral("<table>");
        else if (block.type == docmodel::Block::kPageBreak)
            texts << QStringLiteral("<break>");
        else
            texts << block.paragraph.text;
    }
    return texts;
}

// Nodes from root() point into this object's document, so it must outlive them. A temporary works
// as long as the node is used within the same full expression. If the parse fails, the failure is
// recorded and root() may be a null node, which pugixml reads as empty.
Xml::Xml(const QByteArray& text)
{
    EXPECT_TRUE(docmodel::parseXmlBytes(text, &document)) << text.constData();
}

} // namespace docx_fixture
