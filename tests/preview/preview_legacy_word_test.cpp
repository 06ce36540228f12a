// A legacy Word document through the preview widget: the real renderer and
// the widget's own link handling.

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
        RendererRegistry::rebuildInstanceForTesting();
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
    // Links as HYPERLINK fields; only the web one passes the reader's scheme
    // filter into the page.
    word_fixture::Paragraph links;
    const std::pair<const char*, const char*> fields[] = {
        {"https://example.org/doc", "web"}, {"file:///etc/passwd", "local"}, {"glimra-test:run", "custom"}};
    for (const auto& [target, text] : fields)
        links.text += QChar(0x13) + QStringLiteral("HYPERLINK \"%1\"").arg(QLatin1String(target)) + QChar(0x14)
            + QLatin1String(text) + QChar(0x15) + QLatin1Char(' ');
    source.paragraphs.push_back(links);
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
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Minutes of the meeting")));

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
