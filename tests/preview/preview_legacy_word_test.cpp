// A legacy Word document through the preview widget: the real renderer, its
// page slot filled by a stub, and the widget's own link handling.

#include "tests/preview/preview_test_support.h"

#include "core/renderer_registry.h"
#include "legacy_office/legacy_renderers.h"
#include "tests/support/word_fixture.h"

#include <QDesktopServices>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

using namespace preview_test;
using P = PreviewWidgetProbe;

namespace {

class PreviewLegacyWord : public PreviewTest {
protected:
    void SetUp() override
    {
        PreviewTest::SetUp();
        installRendererFactory(RendererStep::LegacyWord, [] { return std::make_unique<LegacyWordRenderer>(); });
        legacy_office_services::wordPageHtml().install([](const LegacyOfficeDocument& doc) {
            return QStringLiteral("<html><body><p>%1</p><p><a href=\"https://example.org/doc\">web</a></p>"
                                  "<p><a href=\"file:///etc/passwd\">local</a></p>"
                                  "<p><a href=\"glimra-test:run\">custom</a></p></body></html>")
                .arg(doc.blocks.front().text);
        });
    }
    void TearDown() override
    {
        legacy_office_services::wordPageHtml().install(nullptr);
        PreviewTest::TearDown();
    }
};

TEST_F(PreviewLegacyWord, DocumentFillsTheTextViewAndItsLinksReachTheWidget)
{
    preview_test::UrlSink sink;
    for (const char* scheme : {"http", "https", "file", "glimra-test"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &sink, "open");

    word_fixture::Document source;
    word_fixture::Paragraph minutes;
    minutes.text = QStringLiteral("Minutes of the meeting");
    source.paragraphs.push_back(minutes);
    const QString path = fixture(QStringLiteral("minutes.doc"), word_fixture::buildFile(source));
    // The page path of .doc files needs the Office renderer, which these tests stub.
    setEnv("GLIMRA_DOC_VIA_MODEL", "0");

    PreviewWidget w;
    w.resize(700, 500);
    w.show();
    w.setRequestDelay(0);
    bool ok = false;
    ASSERT_TRUE(showFile(w, path, &ok));
    ASSERT_TRUE(ok);
    QTextBrowser* browser = P::textBrowser(w);
    ASSERT_EQ(P::currentView(w), browser);
    EXPECT_TRUE(browser->toPlainText().startsWith(QStringLiteral("Minutes of the meeting")));

    auto click = [&](const QString& text) {
        const int position = browser->document()->find(text).selectionStart();
        QTextCursor cursor(browser->document());
        cursor.setPosition(position + 1);
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, browser->cursorRect(cursor).center());
    };
    click(QStringLiteral("web"));
    click(QStringLiteral("local"));
    click(QStringLiteral("custom"));
    // Opened once, by the widget; the browser itself opened nothing.
    ASSERT_EQ(sink.opened.size(), 1);
    EXPECT_EQ(sink.opened.at(0), QUrl(QStringLiteral("https://example.org/doc")));
    for (const char* scheme : {"http", "https", "file", "glimra-test"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

} // namespace
