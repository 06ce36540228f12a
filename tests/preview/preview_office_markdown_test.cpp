// The Office Markdown mode with the real converter: the page, Copy Markdown
// and the upload all get the document's Markdown with its pictures.

#include "tests/preview/preview_test_support.h"

#include "core/renderer_registry.h"
#include "core/settings_store.h"
#include "markdown/office_markdown_renderer.h"
#include "tests/preview/support/fake_mcp_server.h"
#include "tests/support/test_environment.h"
#include "tests/support/word_fixture.h"
#include "tests/support/zip_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <memory>

using namespace preview_test;
using glimra_test::FakeDocumentService;
using glimra_test::FakeHttpRequest;
using P = PreviewWidgetProbe;

namespace {

// Called once for the document and once for the expected link, so both calls must give the same
// bytes.
QByteArray png()
{
    return word_fixture::pngPicture(4, 3);
}

// Builds a small Word file as a zip of its parts. The picture is found in two steps: the drawing
// names rId1, and the relationships part maps that to media/chart.png, relative to the word
// folder. The blank in "Revenue rose" sits in a run of its own, marked to be preserved, so a
// reader that trims runs would join the two words.
QByteArray pictureDocx()
{
    const QByteArray document =
        "<w:document xmlns:w=\"urn:w\" xmlns:r=\"urn:r\" xmlns:a=\"urn:a\"><w:body>"
        "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:t>Quarterly figures</w:t></w:r></w:p>"
        "<w:p><w:r><w:t>Revenue</w:t></w:r><w:r><w:t xml:space=\"preserve\"> </w:t></w:r><w:r><w:t>rose</w:t></w:r></w:p>"
        "<w:p><w:r><w:drawing><a:blip r:embed=\"rId1\"/></w:drawing></w:r></w:p>"
        "</w:body></w:document>";
    const QByteArray rels =
        "<Relationships><Relationship Id=\"rId1\" Type=\"image\" Target=\"media/chart.png\"/></Relationships>";
    return zip_fixture::build({{"[Content_Types].xml", "<Types/>"},
                               {"word/document.xml", document},
                               {"word/_rels/document.xml.rels", rels},
                               {"word/media/chart.png", png()}});
}

class PreviewOfficeMarkdown : public PreviewTest {
protected:
    // The real renderer is installed before the registry is rebuilt, so that the new registry
    // picks it up. The mode and the registry are both in place before the widget exists.
    void SetUp() override
    {
        PreviewTest::SetUp();
        installRendererFactory(RendererStep::OfficeMarkdown, [] { return std::make_unique<OfficeMarkdownRenderer>(); });
        RendererRegistry::rebuildInstanceForTesting();
        setEnv("GLIMRA_OFFICE_PREVIEW_MODE", "markdown");
        w = std::make_unique<PreviewWidget>();
        w->resize(800, 600);
        w->show();
        w->setRequestDelay(0);
    }
    void TearDown() override
    {
        w.reset();
        PreviewTest::TearDown();
    }

    // The picture as it must appear in the Markdown: carried inside the link as base64, so the
    // text needs no file beside it.
    const QString uri = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png().toBase64());
    std::unique_ptr<PreviewWidget> w;
};

} // namespace

TEST_F(PreviewOfficeMarkdown, CopyMarkdownCarriesTheDocumentWithItsPictures)
{
    bool ok = false;
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("report.docx"), pictureDocx()), &ok));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(P::textBrowser(*w)->toPlainText().contains(QStringLiteral("Revenue rose")));

    // The file name becomes a heading of its own above the document's first one. The comparison is
    // exact, so blank lines and the final line break count too.
    const QString expected =
        QStringLiteral("# report.docx\n\n# Quarterly figures\n\nRevenue rose\n\n![Image](%1)\n").arg(uri);
    EXPECT_EQ(P::currentMarkdown(*w), expected);
    // A known text goes in first, so a copy that did nothing would leave "before" and fail.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    P::copyMarkdown(*w);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);

    // A file the converter refuses shows its error; nothing stale is left to copy.
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("empty.docx"), QByteArray()), &ok));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(P::currentMarkdown(*w).isEmpty());
}

TEST_F(PreviewOfficeMarkdown, UploadSendsTheSameMarkdown)
{
    // Only a Chinese interface shows the upload button, which the test then clicks.
    openSettings().setValue(QStringLiteral("languageMode"), QStringLiteral("zh_CN"));
    FakeDocumentService service;
    setEnv("GLIMRA_DOCS_HOST", service.address().toUtf8());
    setEnv("KDOC_TOKEN", "widget-token");
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("report.docx"), pictureDocx())));
    auto* upload = w->findChild<QToolButton*>(QStringLiteral("uploadOtlButton"));
    ASSERT_TRUE(upload && upload->isVisible());
    upload->click();
    // This also passes at once if no upload ever started. The checks on the content catch that
    // case, because it would then be empty.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !P::uploadInProgress(*w); }, 20000));

    QString content;
    // Looks through the recorded calls for the one that inserts text; should there be several, the
    // last one's content is kept.
    for (const FakeHttpRequest& request : service.server().requests()) {
        if (request.toolName() == QLatin1String("otl.insert_content"))
            content = request.toolArguments().value(QLatin1String("content")).toString();
    }
    EXPECT_TRUE(content.contains(QStringLiteral("Revenue rose"))) << content.toStdString();
    EXPECT_TRUE(content.contains(QStringLiteral("![Image](%1)").arg(uri))) << content.left(200).toStdString();
}
