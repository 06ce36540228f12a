/*
 * Renders small DOCX packages into a text view with `renderDocxTextDocument` and checks the text,
 * the pictures and the log. The second argument picks the route: true tries the document model
 * first and falls back to the builder's HTML, false goes straight to the HTML. Both routes can
 * show the same text, so the tests tell them apart by the lines written to the process log. That
 * log keeps growing, so a test takes `hostLogSize` before rendering and reads only what
 * `hostLogSince` returns after it.
 */
#include "office/docx_text_document.h"
#include "tests/office/office_test_support.h"
#include "tests/office/recording_text_edit.h"
#include "tests/support/image_bytes.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_environment.h"
#include "tests/support/zip_fixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QTextEdit>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

QString writeDocx(const QByteArray& package)
{
    return glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/d.docx"), package);
}

QString docxFile(const QByteArray& text)
{
    return writeDocx(office_test::docxPackage(office_test::docxParagraph(text)));
}

// "From the builder" beside a floating picture, in a package the document
// model refuses when `htmlOnly`.
QString pictureDocx(bool htmlOnly)
{
    // The picture's size agrees with the extent in the XML: at 9525 EMU per pixel, 381000 by
    // 190500 EMU is 40 by 20 px.
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QByteArray png = glimra_test::imageBytes(image);
    const QByteArray body = office_test::docxParagraph("From the builder")
        + "<w:p><w:r><w:drawing><wp:anchor><wp:positionH relativeFrom=\"column\"><wp:posOffset>0</wp:posOffset>"
          "</wp:positionH><wp:positionV><wp:posOffset>0</wp:posOffset></wp:positionV><wp:extent cx=\"381000\" "
          "cy=\"190500\"/><wp:wrapSquare wrapText=\"bothSides\"/><a:blip r:embed=\"rId1\"/></wp:anchor></w:drawing>"
          "</w:r></w:p>";
    // The drawing names its picture only by the id rId1; this relationship leads from there to the
    // media entry, so id and target must match the other two.
    const QByteArray rels = "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                            "relationships/image\" Target=\"media/image1.png\"/>";
    const QVector<zip_fixture::Entry> media {{"word/media/image1.png", png}};
    return writeDocx(htmlOnly ? office_test::docxPackageForHtmlOnly(body, rels, media)
                              : office_test::docxPackage(body, rels, media));
}

// `from` is an earlier result of `hostLogSize`; lines before it belong to earlier renders in the
// same process and would upset the counts.
QStringList hostLogSince(int from)
{
    return glimra_test::hostLogLines(QCoreApplication::applicationPid()).mid(from);
}

int hostLogSize()
{
    return glimra_test::hostLogLines(QCoreApplication::applicationPid()).size();
}

// The HTML path asks the builder to keep floating pictures in the text: the
// picture is registered (before the HTML is set) and shown.
TEST(DocxTextDocument, HtmlPathWithPicturesRegisteredFirst)
{
    // On show, as in the preview: the view lays the document out as it is set.
    RecordingTextEdit edit;
    edit.resize(400, 300);
    edit.show();
    QString error;
    // Taken before rendering, so that the lines of this render fall after it.
    const int from = hostLogSize();
    const bool ok = renderDocxTextDocument(pictureDocx(false), false, &edit, &error);
    ASSERT_TRUE(ok) << error.toStdString();
    EXPECT_TRUE(edit.toPlainText().contains(QStringLiteral("From the builder")));
    EXPECT_TRUE(edit.toHtml().contains(QStringLiteral("docx-image:")));
    // A text document asks its view for a picture that it does not hold itself. An empty list
    // shows that the picture was registered before the layout needed it.
    EXPECT_TRUE(edit.asked.filter(QStringLiteral("docx-image")).isEmpty()) << edit.asked.join(' ').toStdString();
    EXPECT_EQ(edit.document()->defaultFont().family(), QStringLiteral("Times New Roman"));
    // The space after `images=1` keeps a count such as 10 from matching.
    EXPECT_EQ(hostLogSince(from).filter(QStringLiteral("renderDocxTextDocument ready images=1 ")).size(), 1);
}

TEST(DocxTextDocument, ModelPathAndItsFallback)
{
    QTextEdit edit;
    int from = hostLogSize();
    ASSERT_TRUE(renderDocxTextDocument(docxFile("Hello"), true, &edit, nullptr));
    EXPECT_EQ(edit.toPlainText().trimmed(), QStringLiteral("Hello"));
    const QStringList model = hostLogSince(from).filter(QStringLiteral("renderDocxTextDocument "));
    EXPECT_EQ(model.filter(QStringLiteral("renderDocxTextDocument via DocModel")).size(), 1);
    // The "ready" line belongs to the HTML route, so its absence shows that the model's result was
    // used without a fallback.
    EXPECT_TRUE(model.filter(QStringLiteral("renderDocxTextDocument ready")).isEmpty());

    // A package the model importer rejects still shows the builder's HTML.
    from = hostLogSize();
    // The same view is used again, so the fallback also has to replace the text that the model
    // route left there.
    ASSERT_TRUE(renderDocxTextDocument(pictureDocx(true), true, &edit, nullptr));
    EXPECT_TRUE(edit.toPlainText().contains(QStringLiteral("From the builder")));
    const QStringList lines = hostLogSince(from).filter(QStringLiteral("renderDocxTextDocument "));
    // Stops the test before the two lines are read by index.
    ASSERT_GE(lines.size(), 2);
    // The order matters: the failed model attempt is logged first, then the HTML render that takes
    // over.
    EXPECT_TRUE(lines[0].contains(QStringLiteral("model failed, fallback to legacy html")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("ready images=1")));
}

TEST(DocxTextDocument, FailuresLeaveTheViewAlone)
{
    QTextEdit edit;
    // This text stands for what the view showed before. A failed render must report its error
    // without clearing or replacing it.
    edit.setPlainText(QStringLiteral("kept"));
    // The package without a main document part is tried on both routes, which have to give the
    // same message.
    const struct {
        QByteArray bytes;
        bool viaModel;
        QString error;
    } cases[] = {
        {"text", true, QStringLiteral("File is not a valid OpenXML ZIP package")},
        {zip_fixture::build({{"word/other.xml", "<x/>"}}), false, QStringLiteral("DOCX is missing word/document.xml")},
        {zip_fixture::build({{"word/other.xml", "<x/>"}}), true, QStringLiteral("DOCX is missing word/document.xml")},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(renderDocxTextDocument(writeDocx(c.bytes), c.viaModel, &edit, &error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(edit.toPlainText(), QStringLiteral("kept"));
    }
}

} // namespace
