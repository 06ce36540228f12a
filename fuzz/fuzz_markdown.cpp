// Markdown files, the TeX formulas and the Mermaid flowcharts inside them come
// from outside: every input must end in a page or a kept source text, never a
// crash, a hang or an unbounded picture.
#include "markdown/markdown_head.h"
#include "markdown/markdown_renderer.h"
#include "markdown/mermaid_render.h"
#include "markdown/tex_render.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

// Fontconfig keeps pattern caches for every family substituted on first use
// ("Arial", "Times New Roman"); they are its own, released at exit only.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace {

QTemporaryDir& pictureFolder()
{
    static QTemporaryDir folder;
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept alive to the end: destroying it after the leak check would report
    // its screens.
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    Q_UNUSED(app);
    // One small picture for image references to find.
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    image.save(pictureFolder().filePath(QStringLiteral("a.png")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), int(size - 1));
    switch (data[0] % 4) {
    case 0: {
        const QImage image = renderTex(text, 12, Qt::black, data[0] & 4, 2.0);
        if (!image.isNull() && (image.width() > 16384 || image.height() > 16384))
            std::abort();
        break;
    }
    case 1: {
        const QImage image = renderMermaid(text, Qt::black, Qt::gray, Qt::white, 2.0);
        if (!image.isNull() && (image.width() > 16384 || image.height() > 16384))
            std::abort();
        break;
    }
    case 2: {
        MarkdownRenderer::markdownToHtml(text, QStringLiteral("body{font-size:10.5pt;color:#202020;}"),
                                         QUrl::fromLocalFile(pictureFolder().path() + QLatin1Char('/')), 600, nullptr);
        // A small allowance, so that inputs of any size are cut somewhere.
        const markdown::MarkdownHead head = markdown::markdownHead(text, 1 + (data[0] >> 2));
        if (head.length < 0 || head.length > text.size() || head.shownBytes > head.totalBytes
            || head.shownBytes > 1 + (data[0] >> 2))
            std::abort();
        break;
    }
    default:
        MarkdownRenderer::embedLocalImages(text, pictureFolder().path());
        break;
    }
    return 0;
}
