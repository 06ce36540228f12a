// Markdown to HTML: our whole step against a bare md4c call on the same file
// bytes, and the whole preview (read, convert, show in a text view).
#include "markdown/markdown_renderer.h"
#include "tests/support/dispatch_request.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <benchmark/benchmark.h>
#include <md4c-html.h>

#include <string>

namespace {

constexpr unsigned kParserFlags = 0x3F0C;
constexpr unsigned kHtmlFlags = MD_HTML_FLAG_SKIP_UTF8_BOM;

// A README-like section: headings, emphasis, links, lists, a table, code.
QString section(int n)
{
    return QStringLiteral(
               "## Section %1\n\nThis paragraph has *emphasis*, **strong text**, `inline code` and a "
               "[link](https://example.org/page%1). Visit www.example.org or write to team@example.org; "
               "~~old~~ new. See [[Page %1]].\n\n"
               "- [x] first item with some words\n- [ ] second item with more words\n- third item\n\n"
               "| name | value | note |\n|------|------:|------|\n| alpha | %1 | ok |\n| beta | 2 | fine |\n\n"
               "```cpp\nint value%1 = compute(%1, \"text\");\nreturn value%1 < 10;\n```\n\n"
               "> A quoted remark about section %1 that runs over a line or so of text.\n\n")
        .arg(n);
}

QString plainDocument(int bytes)
{
    QString text = QStringLiteral("# Benchmark document\n\n");
    for (int n = 0; text.size() < bytes; ++n)
        text += section(n);
    return text;
}

// About 1 MB with 200 equations and 20 flowcharts spread through it.
QString mathDocument()
{
    QString text = QStringLiteral("# Math document\n\n");
    for (int n = 0; n < 200; ++n) {
        text += section(n).repeated(10);
        if (n % 2 == 0)
            text += QStringLiteral("Inline $a_%1^2 + b^2 = \\sqrt{c_{%1}}$ in running text.\n\n").arg(n);
        else
            text += QStringLiteral("$$\\sum_{i=1}^{%1} \\frac{\\alpha_i}{1+x^2} \\leq \\int_0^\\infty e^{-t} dt$$\n\n")
                        .arg(n);
        if (n % 10 == 0) {
            text += QStringLiteral("```mermaid\ngraph TD\nA[Start %1] --> B{Check}\nB -->|yes| C(Work)\n"
                                   "B -- no --> D([Stop])\nC --> E((Done))\nE -.-> A\n```\n\n")
                        .arg(n);
        }
    }
    return text;
}

struct Fixture {
    Fixture()
    {
        plainPath = write(QStringLiteral("plain.md"), plainDocument(10 * 1024 * 1024));
        mathPath = write(QStringLiteral("math.md"), mathDocument());
        plain = read(plainPath);
        math = read(mathPath);
    }
    QString write(const QString& name, const QString& text)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
        return path;
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    QTemporaryDir folder;
    QString plainPath;
    QString mathPath;
    // The files' bytes, where every side of a comparison starts.
    QByteArray plain;
    QByteArray math;
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

const QByteArray& fileBytes(int which)
{
    return which == 0 ? fixture().plain : fixture().math;
}

void appendChunk(const MD_CHAR* text, MD_SIZE size, void* userdata)
{
    static_cast<std::string*>(userdata)->append(text, size);
}

// The baseline: md_html alone on the file's bytes, appending to a growing
// buffer, as a bare call would.
void BM_BareMdHtml(benchmark::State& state)
{
    const QByteArray& utf8 = fileBytes(int(state.range(0)));
    for (auto _ : state) {
        std::string html;
        md_html(utf8.constData(), MD_SIZE(utf8.size()), &appendChunk, &html, kParserFlags, kHtmlFlags);
        benchmark::DoNotOptimize(html.data());
    }
    state.SetBytesProcessed(state.iterations() * utf8.size());
}

// The same with the buffer reserved up front at three times the input, so
// the output never moves: the fastest bare call.
void BM_BareMdHtmlReserved(benchmark::State& state)
{
    const QByteArray& utf8 = fileBytes(int(state.range(0)));
    for (auto _ : state) {
        std::string html;
        html.reserve(std::size_t(utf8.size()) * 3);
        md_html(utf8.constData(), MD_SIZE(utf8.size()), &appendChunk, &html, kParserFlags, kHtmlFlags);
        benchmark::DoNotOptimize(html.data());
    }
    state.SetBytesProcessed(state.iterations() * utf8.size());
}

QString pageStyleSheet()
{
    return markdown::markdownStyleSheet(QPalette(), QFont(QStringLiteral("DejaVu Sans"), 10));
}

// Our whole Markdown-to-HTML step from the same bytes to the finished page
// that setHtml gives the view (UTF-16, post-processed, wrapped): the bytes
// decoded as the renderer's file reader does, then converted.
void BM_MarkdownToHtml(benchmark::State& state)
{
    const QByteArray& utf8 = fileBytes(int(state.range(0)));
    const QString css = pageStyleSheet();
    const QUrl base = QUrl::fromLocalFile(fixture().folder.path() + QLatin1Char('/'));
    for (auto _ : state) {
        const QString html = MarkdownRenderer::markdownToHtml(QString::fromUtf8(utf8), css, base, 852, nullptr);
        benchmark::DoNotOptimize(html.constData());
    }
    state.SetBytesProcessed(state.iterations() * utf8.size());
}

// The step for callers that hold decoded text (Office Markdown, PDF as
// Markdown): the same without the file's decoding.
void BM_MarkdownToHtmlFromText(benchmark::State& state)
{
    const QByteArray& utf8 = fileBytes(int(state.range(0)));
    const QString text = QString::fromUtf8(utf8);
    const QString css = pageStyleSheet();
    const QUrl base = QUrl::fromLocalFile(fixture().folder.path() + QLatin1Char('/'));
    for (auto _ : state) {
        const QString html = MarkdownRenderer::markdownToHtml(text, css, base, 852, nullptr);
        benchmark::DoNotOptimize(html.constData());
    }
    state.SetBytesProcessed(state.iterations() * utf8.size());
}

// The whole preview: read the file, convert it, show it in a text view.
void BM_WholePreview(benchmark::State& state)
{
    const QString& path = state.range(0) == 0 ? fixture().plainPath : fixture().mathPath;
    QTextBrowser view;
    view.resize(900, 700);
    MarkdownRenderer renderer;
    for (auto _ : state) {
        QString error;
        if (!renderer.renderFile(glimra_test::dispatchRequest(path), view, &error))
            state.SkipWithError("render failed");
    }
}

// Inputs whose layout used to block the window: one paragraph of 400 K and
// of 800 K letters without a break, and 768 KiB of backtick runs ("e`e``e```").
QString pathologicalText(int which)
{
    if (which == 0)
        return QString(400 * 1000, QLatin1Char('x'));
    if (which == 1)
        return QString(800 * 1000, QLatin1Char('x'));
    QString text;
    for (int i = 1; text.size() < 768 * 1024; ++i)
        text += QLatin1Char('e') + QString(i, QLatin1Char('`'));
    text.truncate(768 * 1024);
    return text;
}

// From the text to the whole page laid out in a text view: what the user
// waits for before the window answers again.
void timeWholePage(benchmark::State& state, const QString& text)
{
    QTextBrowser view;
    view.resize(900, 700);
    view.show();
    for (auto _ : state) {
        QString error;
        if (!MarkdownRenderer::setHtml(text, QUrl(), view, &error))
            state.SkipWithError("setHtml failed");
        QTextDocument* document = view.document();
        document->documentLayout()->blockBoundingRect(document->lastBlock());
        QCoreApplication::processEvents();
    }
}

void BM_PathologicalPage(benchmark::State& state)
{
    timeWholePage(state, pathologicalText(int(state.range(0))));
}

// A pipe table of `columns` x `rows` short cells, as hostile files hold them.
QString tableText(int columns, int rows)
{
    QString text;
    for (int r = -1; r <= rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            text += QLatin1Char('|');
            text += r < 0 ? QStringLiteral("h%1").arg(c) : r == 0 ? QStringLiteral("---") : QStringLiteral("c%1").arg(c);
        }
        text += QStringLiteral("|\n");
    }
    return text;
}

// Whole pages (the first three) and tables of 8,000 cells in three shapes.
const int kTableShapes[][2] = {{800, 100}, {200, 1500}, {4, 100000}, {800, 10}, {100, 80}, {4, 2000}};

// Where a wide table's time goes, without the renderer's limits: md4c and
// the post-processing, then the text view's HTML import with the layout it
// starts (Qt lays each table out whole, at about 0.3 ms a cell offscreen).
void BM_TableSteps(benchmark::State& state)
{
    const int* shape = kTableShapes[state.range(0)];
    const QString text = tableText(shape[0], shape[1]);
    QTextBrowser view;
    view.resize(900, 700);
    view.show();
    const QString css = pageStyleSheet();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QString html = MarkdownRenderer::markdownToHtml(text, css, QUrl(), 852, nullptr);
        state.counters["convert_ms"] = double(timer.restart());
        view.setHtml(html);
        state.counters["import_ms"] = double(timer.restart());
        QTextDocument* document = view.document();
        document->documentLayout()->blockBoundingRect(document->lastBlock());
        QCoreApplication::processEvents();
        state.counters["layout_ms"] = double(timer.restart());
    }
}

// The same tables through the renderer, its table-cell limit included: what
// the window waits for.
void BM_TablePage(benchmark::State& state)
{
    const int* shape = kTableShapes[state.range(0)];
    timeWholePage(state, tableText(shape[0], shape[1]));
}

} // namespace

// 0 = 800 x 100, 1 = 200 x 1500, 2 = 4 x 100000 cells; 3 to 5: 8,000 cells.
BENCHMARK(BM_TablePage)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TableSteps)->DenseRange(3, 5)->Unit(benchmark::kMillisecond)->Iterations(1);

// 0 = 400 K letters, 1 = 800 K letters, 2 = 768 KiB of backtick runs.
BENCHMARK(BM_PathologicalPage)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

// 0 = 10 MB without math or diagrams, 1 = 1 MB with 200 equations and 20 flowcharts.
BENCHMARK(BM_BareMdHtml)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareMdHtmlReserved)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkdownToHtml)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkdownToHtmlFromText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholePreview)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
