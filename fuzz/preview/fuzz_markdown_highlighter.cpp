// The source editor colours Markdown files from outside: every text must be
// coloured without a crash and in time near its length.
#include "preview/markdown_highlighter.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>

// Fontconfig keeps pattern caches for every family substituted on first use;
// they are its own, released at exit only.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    Q_UNUSED(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QTextDocument document;
    MarkdownHighlighter highlighter(&document);
    document.setPlainText(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)));
    highlighter.rehighlight();
    highlighter.setDarkTheme(true);
    return 0;
}
