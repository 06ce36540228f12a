// A Markdown file reaches the text view whole: converted, shown and laid out.
// Whatever it holds, the page must be laid out in bounded time; an input that
// takes longer than kMaxLayoutSeconds aborts, so a layout that grows faster
// than the text (a long run without a break, deep markup) is found here and
// not by a user whose window froze.
#include "markdown/markdown_renderer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Fontconfig keeps pattern caches for every family substituted on first use;
// they are its own, released at exit only.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace {

// Inputs are repeated up to this size: the layout costs that matter show on
// texts far longer than a fuzzer's own inputs.
constexpr int kMaxAmplifiedChars = 256 * 1024;
// Under the sanitizers a quarter of a MiB of ordinary Markdown takes well
// under a second; a quadratic layout takes minutes.
constexpr double kMaxLayoutSeconds = 8.0;

QTextBrowser* view()
{
    static QTextBrowser* browser = [] {
        auto* b = new QTextBrowser;
        b->resize(700, 500);
        b->show();
        return b;
    }();
    return browser;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept alive to the end, as the view.
    static QApplication* app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const QString piece = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), int(size - 1));
    if (piece.isEmpty())
        return 0;
    // The first byte asks for up to 255 copies of the rest, within the bound.
    const int copies = std::max(1, std::min(int(data[0]), kMaxAmplifiedChars / std::max(1, int(piece.size()))));
    const QString text = piece.repeated(copies);

    QElapsedTimer clock;
    clock.start();
    QString error;
    MarkdownRenderer::setHtml(text, QUrl(), *view(), &error);
    QTextDocument* document = view()->document();
    document->documentLayout()->blockBoundingRect(document->lastBlock());
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (seconds > kMaxLayoutSeconds) {
        std::fprintf(stderr, "layout of %d characters took %.1f s\n", int(text.size()), seconds);
        std::abort();
    }
    return 0;
}
