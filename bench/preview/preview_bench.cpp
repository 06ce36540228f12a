// Time from PreviewWidget::setFile to previewRequestFinished, with no debounce
// delay, through the real renderers, for a small and a large code file, a
// large delimited table and a large Markdown file, rendered and as source.
// The text view's figures depend on the platform plugin: run also with
// QT_QPA_PLATFORM=xcb on a display, where users see them.
#include "core/renderer_registry.h"
#include "light_renderers/code_renderer.h"
#include "light_renderers/csv_renderer.h"
#include "markdown/markdown_renderer.h"
#include "preview/preview_widget.h"

#include "bench/bench_files.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using bench_files::benchDir;
using bench_files::repeatedLineFile;

void requestToFinished(benchmark::State& state, const QString& path, int markdownMode = 0)
{
    PreviewWidget widget;
    widget.resize(1200, 800);
    widget.show();
    widget.setRequestDelay(0);
    widget.setMarkdownMode(markdownMode);
    bool ok = false;
    QEventLoop loop;
    QObject::connect(&widget, &PreviewWidget::previewRequestFinished, &loop, [&](int, bool result) {
        ok = result;
        loop.quit();
    });
    for (auto _ : state) {
        widget.setFile(path);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        if (!ok)
            state.SkipWithError("preview failed");
    }
}

void BM_SetFileSmallCode(benchmark::State& state)
{
    requestToFinished(state, repeatedLineFile(QStringLiteral("small.cpp"), 2 * 1024,
                                       "int add(int a, int b) { return a + b; } // helper\n"));
}
BENCHMARK(BM_SetFileSmallCode)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SetFileCode10MB(benchmark::State& state)
{
    requestToFinished(state, repeatedLineFile(QStringLiteral("large.cpp"), 10 * 1024 * 1024,
                                       "    for (int i = 0; i < count; ++i) { total += values[i] * 2.5; } // sum\n"));
}
BENCHMARK(BM_SetFileCode10MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_SetFileCsv50MB(benchmark::State& state)
{
    requestToFinished(state, repeatedLineFile(QStringLiteral("orders.csv"), 50 * 1024 * 1024,
                                       "10482,2024-03-18,\"Smith, Jane\",Widget XL,4,19.99,\"a \"\"quoted\"\" note\",shipped\r\n"));
}
BENCHMARK(BM_SetFileCsv50MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// A README-like section: headings, inline markup, a task list, a table,
// fenced code and a quote, about 560 bytes.
const QByteArray& markdownSection()
{
    static const QByteArray text =
        "## Section\n\nThis paragraph has *emphasis*, **strong text**, `inline code` and a "
        "[link](https://example.org/page). Visit www.example.org or write to team@example.org; "
        "~~old~~ new. See [[Page]].\n\n"
        "- [x] first item with some words\n- [ ] second item with more words\n- third item\n\n"
        "| name | value | note |\n|------|------:|------|\n| alpha | 1 | ok |\n| beta | 2 | fine |\n\n"
        "```cpp\nint value = compute(1, \"text\");\nreturn value < 10;\n```\n\n"
        "> A quoted remark that runs over a line or so of text.\n\n";
    return text;
}

// The text view shows the head of the file only (markdown_limits.h).
void BM_SetFileMarkdown10MB(benchmark::State& state)
{
    requestToFinished(state, repeatedLineFile(QStringLiteral("large.md"), 10 * 1024 * 1024, markdownSection()));
}
BENCHMARK(BM_SetFileMarkdown10MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The head alone, just within the allowance: what the cap was chosen by.
void BM_SetFileMarkdown768KB(benchmark::State& state)
{
    requestToFinished(state, repeatedLineFile(QStringLiteral("head.md"), 768 * 1024 - 1024, markdownSection()));
}
BENCHMARK(BM_SetFileMarkdown768KB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Source mode shows the whole file in the Markdown editor.
void BM_SetFileMarkdownSource10MB(benchmark::State& state)
{
    requestToFinished(state, repeatedLineFile(QStringLiteral("large.md"), 10 * 1024 * 1024, markdownSection()), 1);
}
BENCHMARK(BM_SetFileMarkdownSource10MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Log lines and settings go to a folder of the run's own, not the user's.
    const QString home = benchDir().filePath(QStringLiteral("home"));
    for (const char* variable : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, QFile::encodeName(home + QLatin1Char('/') + QLatin1String(variable)));
    QApplication app(argc, argv);
    installRendererFactory(RendererStep::Csv, [] { return std::make_unique<CsvRenderer>(); });
    installRendererFactory(RendererStep::Code, [] { return std::make_unique<CodeRenderer>(); });
    installRendererFactory(RendererStep::Markdown, [] { return std::make_unique<MarkdownRenderer>(); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
