/*
 * Checks what a renderer does when it overrides little or nothing of IRenderer. One stub leaves
 * every renderFile overload to the base class, and each call must refuse with a fixed text. The
 * other overrides the two short overloads, and the tests call the long ones, which also take a
 * Markdown holder, to see that they clear it and pass the call on. Requests come from
 * glimra_test::dispatchRequest, and views other than QTextBrowser are references to raw static
 * storage.
 */
#include "core/renderer.h"
#include "tests/support/dispatch_request.h"

#include <QTextBrowser>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

namespace {

// Supplies just a name and a target, so whatever a renderFile call returns or writes comes from
// the defaults in IRenderer.
class PlainRenderer : public IRenderer {
public:
    QString name() const override { return QStringLiteral("Plain"); }
    PreviewTarget target() const override { return PreviewTarget::TextBrowser; }
};

// Overrides only the short overloads: the long ones must forward to them,
// and the path ones make the request.
class ShortOnlyRenderer : public PlainRenderer {
public:
    using IRenderer::renderFile;
    // The using-declaration above keeps the base overloads visible. Overrides of the same name
    // would otherwise hide them, and the four-argument calls on a ShortOnlyRenderer would not
    // compile.
    bool renderFile(const RenderRequest& request, QTextBrowser& view, QString* error) override
    {
        // Showing the path lets the test see that both the request and the view arrived through
        // the forwarding call.
        view.setPlainText(request.path);
        if (error)
            *error = QStringLiteral("short text called");
        return true;
    }
    bool renderFile(const RenderRequest& request, PageReceiver&, QString* error) override
    {
        // Kept so that the format in the request can be checked after the call.
        lastFormat = request.format;
        if (error)
            *error = QStringLiteral("short page called");
        return true;
    }
    DocumentFormat lastFormat = DocumentFormat::Unknown;
};

// The default overloads never touch the view, so a stand-in reference serves
// for the view classes that live in higher folders.
template <typename View>
View& standIn()
{
    // The bytes hold no View object, so the reference may only be handed on. An override that used
    // a member of it could not be tested this way.
    alignas(std::max_align_t) static unsigned char storage[64];
    return *reinterpret_cast<View*>(storage);
}

} // namespace

TEST(Renderer, TargetNames)
{
    // The numbers pin the order of the enumerators. Values on either side of the range, 5 and -1,
    // must give "Unknown".
    const std::pair<int, const char*> names[] = {
        {0, "TextBrowser"}, {1, "ImagePreview"}, {2, "CodePreview"}, {3, "PdfPreview"},
        {4, "SpreadsheetPreview"}, {5, "Unknown"}, {-1, "Unknown"},
    };
    for (const auto& [value, name] : names)
        EXPECT_EQ(previewTargetName(static_cast<PreviewTarget>(value)), QLatin1String(name)) << value;
}

TEST(Renderer, DefaultOverloadsRefuseWithFixedTexts)
{
    PlainRenderer renderer;
    QTextBrowser browser;
    const QString path = QStringLiteral("/tmp/a.bin");
    // Starts non-empty, so that the check at the end proves the clearing.
    QString markdown = QStringLiteral("stale");

    struct Case {
        // Hides the differing view types behind one signature; the error holder stays open so that
        // each case can run with and without one.
        std::function<bool(QString*)> call;
        const char* text;
    };
    const Case cases[] = {
        {[&](QString* e) {
             return renderer.renderFile(glimra_test::dispatchRequest(path), standIn<SpreadsheetPreviewWidget>(), e);
         },
         "Renderer does not support spreadsheet preview target"},
        {[&](QString* e) {
             return renderer.renderFile(glimra_test::dispatchRequest(path), standIn<PageReceiver>(), e);
         },
         "Renderer does not support PDF preview target"},
        {[&](QString* e) {
             return renderer.renderFile(glimra_test::dispatchRequest(path), standIn<PageReceiver>(), &markdown, e);
         },
         "Renderer does not support PDF preview target"},
        {[&](QString* e) {
             return renderer.renderFile(glimra_test::dispatchRequest(path), standIn<CodePreviewWidget>(), e);
         },
         "Renderer does not support code preview target"},
        {[&](QString* e) {
             return renderer.renderFile(glimra_test::dispatchRequest(path), standIn<ImagePreviewWidget>(), e);
         },
         "Renderer does not support image preview target"},
        {[&](QString* e) { return renderer.renderFile(glimra_test::dispatchRequest(path), browser, e); },
         "Renderer does not support text preview target"},
        {[&](QString* e) { return renderer.renderFile(glimra_test::dispatchRequest(path), browser, &markdown, e); },
         "Renderer does not support text preview target"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(c.call(&error));
        EXPECT_EQ(error, QLatin1String(c.text));
        // Without an error holder nothing is written and the answer is the same.
        EXPECT_FALSE(c.call(nullptr));
    }
    // The long overloads cleared the Markdown before refusing.
    EXPECT_TRUE(markdown.isEmpty());
}

TEST(Renderer, LongOverloadsForwardToShortOnes)
{
    ShortOnlyRenderer renderer;
    QTextBrowser browser;
    QString markdown = QStringLiteral("stale");
    QString error;
    EXPECT_TRUE(
        renderer.renderFile(glimra_test::dispatchRequest(QStringLiteral("/x/notes.md")), browser, &markdown, &error));
    EXPECT_TRUE(markdown.isEmpty());
    EXPECT_EQ(error, QStringLiteral("short text called"));
    EXPECT_EQ(browser.toPlainText(), QStringLiteral("/x/notes.md"));

    // The first call emptied the holder, so it is filled again to make the next check meaningful.
    markdown = QStringLiteral("stale");
    EXPECT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(QStringLiteral("/x/a.docx")), standIn<PageReceiver>(),
                                    &markdown, &error));
    EXPECT_TRUE(markdown.isEmpty());
    EXPECT_EQ(error, QStringLiteral("short page called"));
    // An unreadable file's request carries its suffix's format.
    EXPECT_EQ(renderer.lastFormat, DocumentFormat::Docx);
    // A null Markdown holder is allowed.
    EXPECT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(QStringLiteral("/x/a.docx")), standIn<PageReceiver>(),
                                    nullptr, nullptr));
}
