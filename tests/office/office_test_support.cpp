/*
 * Provides what the Office tests share: Word packages assembled from XML strings, large sparse
 * files, the texts shown in a view's scene, and environment variables set for one scope. Linking
 * it in also registers the Office backends before the first test runs. The body helpers nest:
 * docxPages joins paragraphs and page breaks, and docxPackage wraps the result as a zip.
 */
#include "tests/office/office_test_support.h"

#include "office/office_backends.h"
#include "tests/support/zip_fixture.h"
#include "views/pdf_preview_widget.h"

#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>

#include <gtest/gtest.h>

namespace office_test {

namespace {

// The open documents of these tests get the Office backends, as the program's.
class InstallOfficeBackends : public ::testing::Environment {
public:
    void SetUp() override { installOfficeBackends(); }
};

// Registration happens while this constant is initialised, ahead of the test run; GoogleTest owns
// and deletes the object.
const ::testing::Environment* const kOfficeBackends =
    ::testing::AddGlobalTestEnvironment(new InstallOfficeBackends);

} // namespace

// ReadWrite opens without truncating, so the given bytes stay at the front and resize adds the
// rest.
QString writeSparse(const QString& name, const QByteArray& bytes, std::int64_t size)
{
    const QString path = writeTemp(name, bytes);
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.resize(size);
    return path;
}

QStringList sceneTexts(const PdfPreviewWidget& view)
{
    QStringList texts;
    for (const QGraphicsItem* item : view.scene()->items()) {
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
            texts.append(text->toPlainText());
    }
    return texts;
}

namespace {

// The main part is always stored as word/document.xml, while mainTarget is what the package's root
// relationship points to. Passing word/elsewhere.xml therefore leaves that relationship without a
// part unless parts adds one.
QByteArray docxPackageWithMain(const QByteArray& body, const QByteArray& documentRels, const QByteArray& mainTarget,
                               const QVector<zip_fixture::Entry>& parts)
{
    const QByteArray relsNs = "http://schemas.openxmlformats.org/package/2006/relationships";
    const QByteArray relBase = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    QVector<zip_fixture::Entry> entries;
    entries.push_back({"[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"});
    entries.push_back({"_rels/.rels", "<Relationships xmlns=\"" + relsNs + "\"><Relationship Id=\"rId1\" Type=\""
                                          + relBase + "/officeDocument\" Target=\"" + mainTarget + "\"/></Relationships>"});
    entries.push_back({"word/document.xml",
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/"
                       "wordprocessingml/2006/main\" xmlns:r=\"" + relBase + "\"><w:body>" + body
                           + "</w:body></w:document>"});
    if (!documentRels.isEmpty())
        entries.push_back({"word/_rels/document.xml.rels", "<Relationships xmlns=\"" + relsNs + "\">" + documentRels
                                                               + "</Relationships>"});
    entries += parts;
    return zip_fixture::build(entries);
}

} // namespace

QByteArray docxPackage(const QByteArray& body, const QByteArray& documentRels, const QVector<zip_fixture::Entry>& parts)
{
    return docxPackageWithMain(body, documentRels, "word/document.xml", parts);
}

QByteArray docxPackageForHtmlOnly(const QByteArray& body, const QByteArray& documentRels,
                                  const QVector<zip_fixture::Entry>& parts)
{
    return docxPackageWithMain(body, documentRels, "word/elsewhere.xml", parts);
}

// The text is inserted unescaped, so it must already be valid XML content.
QByteArray docxParagraph(const QByteArray& text)
{
    return "<w:p><w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r></w:p>";
}

QByteArray docxPageBreak()
{
    return "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>";
}

// Breaks go between pages, so three pages give two breaks and nothing follows the last; a count of
// 0 gives firstPageExtra alone.
QByteArray docxPages(int count, const QByteArray& firstPageExtra)
{
    QByteArray body = firstPageExtra;
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            body += docxPageBreak();
        body += docxParagraph("page " + QByteArray::number(i));
    }
    return body;
}

// The old state is read in the initialisers, before the body overwrites it.
ScopedEnv::ScopedEnv(const char* name, const QByteArray& value)
    : name_(name), old_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name))
{
    qputenv(name, value);
}

ScopedEnv::~ScopedEnv()
{
    // A variable that was set but empty is restored as empty; one that was unset is removed.
    if (wasSet_)
        qputenv(name_.constData(), old_);
    else
        qunsetenv(name_.constData());
}

} // namespace office_test
