/*
 * Builds Word files in memory with the fixture writers and measures how fast they are turned into
 * a LegacyOfficeDocument. Every read goes through readOnce(), which opens the bytes as a compound
 * file and passes it to the Word reader. The inputs are ordinary pages, a document cut into very
 * many pieces and runs, and extreme shapes, each built before its timed loop starts. The command
 * line can instead write documents or fuzz seeds, or read one file and print its time and peak
 * memory.
 */
#include "legacy_office/compound_file.h"
#include "legacy_office/legacy_office_parser.h"
#include "tests/support/word_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <map>

namespace {

using namespace word_fixture;

// About one printed page: a heading, eight paragraphs of body text with a
// few formatted runs, and a page break before the next page.
Document pagesDocument(int pages, bool piecePerParagraph = false)
{
    Document doc;
    doc.piecePerParagraph = piecePerParagraph;
    const QString body = QStringLiteral(
        "The committee reviewed the quarterly figures for every region and found that sales had risen steadily, "
        "while costs stayed within the budget agreed at the start of the year. Several members asked for a closer "
        "look at the logistics contracts, which will be discussed at the next meeting. ");
    for (int page = 0; page < pages; ++page) {
        Paragraph heading;
        heading.text = QStringLiteral("Section %1: regional results").arg(page + 1);
        // The first heading gets 0, so the document does not begin with a page break.
        heading.grpprl = sprm8(0x2407, page > 0 ? 1 : 0);
        // The run is as long as the heading, so its formatting covers the whole text.
        heading.runs = {{heading.text.size(), sprm8(0x0835, 1) + sprm16(0x4A43, 32)}};
        doc.paragraphs.push_back(heading);
        for (int i = 0; i < 8; ++i) {
            Paragraph p;
            p.text = body + QString::number(i);
            p.grpprl = sprm8(0x2461, 3) + sprm16(0xA414, 120);
            // Each run is a length and its formatting: 4 characters for "The ", then 9 for
            // "committee", and so on. They cover the first 65 characters, and the rest of the
            // paragraph has no run of its own.
            p.runs = {{4, QByteArray()}, {9, sprm8(0x0836, 1)}, {40, QByteArray()}, {12, sprm8(0x0835, 1)}};
            doc.paragraphs.push_back(p);
        }
    }
    return doc;
}

const QByteArray& documentBytes(int pages)
{
    // The library may call a benchmark several times with the same argument, and this builds each
    // size only once. References into a std::map stay valid when other sizes are added, so callers
    // may hold the result.
    static std::map<int, QByteArray> cache;
    QByteArray& bytes = cache[pages];
    if (bytes.isEmpty())
        bytes = buildFile(pagesDocument(pages));
    return bytes;
}

bool readOnce(const QByteArray& bytes, LegacyOfficeDocument* doc)
{
    // A new compound file for every call puts the opening of the container into the measured time.
    // The error text is dropped because callers need only success or failure.
    CompoundFile file;
    QString error;
    if (!file.open(bytes, &error))
        return false;
    return LegacyOfficeParser::readWordDocument(file, QStringLiteral("bench.doc"), doc, &error);
}

void BM_ReadWordDocument(benchmark::State& state)
{
    const int pages = int(state.range(0));
    const QByteArray& bytes = documentBytes(pages);
    for (auto _ : state) {
        LegacyOfficeDocument doc;
        if (!readOnce(bytes, &doc))
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(doc.blocks.data());
    }
    state.counters["pages"] = pages;
    // The rate is pages per second over all iterations, and inverting it gives seconds per page,
    // printed with a unit prefix. A pass of 6 ms over 300 pages is 50,000 pages per second, shown
    // as 20u.
    state.counters["us_per_page"] =
        benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
    // The cast comes before the multiplication so that the total is computed in 64 bits.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_ReadWordDocument)->Arg(30)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

// 10^5 pieces with 10^5 character runs: the sorted offset map and the run
// index keep this linear-logarithmic.
void BM_ManyPiecesAndRuns(benchmark::State& state)
{
    Document doc;
    doc.piecePerParagraph = true;
    for (int i = 0; i < 100000; ++i) {
        Paragraph p;
        p.text = QStringLiteral("p%1").arg(i % 10);
        // The text is two characters long, "p0" to "p9", and the run covers both. The formatting
        // alternates between 0 and 1, so neighbouring runs always differ.
        p.runs = {{2, sprm8(0x0835, i % 2)}};
        doc.paragraphs.push_back(p);
    }
    const QByteArray bytes = buildFile(doc);
    for (auto _ : state) {
        LegacyOfficeDocument out;
        if (!readOnce(bytes, &out))
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(out.blocks.data());
    }
}
BENCHMARK(BM_ManyPiecesAndRuns)->Unit(benchmark::kMillisecond)->Iterations(3);

// Shapes of hostile files, each of which took seconds to minutes or
// gigabytes: 300,000 nested fields, 20,000 one-letter rows that declare 63
// cells, and a Word 6.0/95 file of one paragraph of 20 MB. Each reads in a
// fraction of a second now.
QByteArray hostileWordFile(int shape)
{
    if (shape == 2)
        return word6File(QByteArray(20 * 1024 * 1024, 'a'), false);
    Document doc;
    if (shape == 0) {
        Paragraph p;
        // Each turn opens a field and its result part without closing it, so the depth reaches
        // 300,000. The letters stand in the innermost result and the end marks follow together,
        // 1.2 million characters in one paragraph.
        for (int i = 0; i < 300000; ++i)
            p.text += QChar(0x13) + QString(QChar(0x14));
        p.text += QString(300000, QLatin1Char('x')) + QString(300000, QChar(0x15));
        doc.paragraphs.push_back(p);
        return buildFile(doc);
    }
    // 64 edges from 0 to 6300 bound 63 cells. Each row below has one cell paragraph and one row
    // end, so filling up every declared cell would make 1.26 million cells from 20,000 letters.
    std::vector<int> edges;
    for (int k = 0; k <= 63; ++k)
        edges.push_back(100 * k);
    for (int row = 0; row < 20000; ++row) {
        Paragraph cell;
        cell.text = QStringLiteral("x");
        cell.grpprl = sprm8(0x2416, 1);
        cell.mark = QChar(7);
        Paragraph end;
        end.grpprl = sprm8(0x2416, 1) + sprm8(0x2417, 1) + tableDefinition(edges);
        end.mark = QChar(7);
        doc.paragraphs.push_back(cell);
        doc.paragraphs.push_back(end);
    }
    return buildFile(doc);
}

void BM_HostileWordShapes(benchmark::State& state)
{
    const QByteArray bytes = hostileWordFile(int(state.range(0)));
    for (auto _ : state) {
        LegacyOfficeDocument out;
        if (!readOnce(bytes, &out))
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(out.blocks.data());
    }
}
// The arguments are the shapes in order: nested fields, wide table rows, one huge paragraph.
BENCHMARK(BM_HostileWordShapes)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

long peakRssKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

// --write-docs DIR: writes doc-30.doc, doc-300.doc and doc-1000.doc.
// --read FILE: reads it once; prints milliseconds, blocks and peak RSS.
// --write-seeds DIR: writes small inputs for the legacy fuzz targets.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The core GUI application is enough, since no widgets are created here.
    QGuiApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--write-docs") == 0) {
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        for (int pages : {30, 300, 1000}) {
            QFile file(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/doc-%1.doc").arg(pages));
            if (!file.open(QIODevice::WriteOnly) || file.write(buildFile(pagesDocument(pages))) < 0)
                return 1;
        }
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--write-seeds") == 0) {
        // Small starting inputs for the legacy fuzz targets.
        const QString root = QString::fromLocal8Bit(argv[2]);
        const QByteArray doc = buildFile(pagesDocument(1));
        const QByteArray picture = picf(68 + 600) + blip(0xF01F, 0x7A8, dib8(8, 8).left(600));
        // The word and picture seeds start with an extra zero byte, while the compound file seed
        // is the plain document.
        const std::pair<const char*, QByteArray> seeds[] = {
            {"fuzz_legacy_compound_file/one-page.doc", doc},
            {"fuzz_legacy_word/one-page.doc", QByteArray(1, '\0') + doc},
            {"fuzz_legacy_office_art/dib-picture", QByteArray(1, '\0') + picture},
        };
        for (const auto& seed : seeds) {
            QFile file(root + QLatin1Char('/') + QLatin1String(seed.first));
            // Opening a file for writing does not create missing directories, so each target's
            // directory is made first.
            QDir().mkpath(QFileInfo(file).absolutePath());
            if (!file.open(QIODevice::WriteOnly) || file.write(seed.second) < 0)
                return 1;
        }
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--read") == 0) {
        QFile file(QString::fromLocal8Bit(argv[2]));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        // Started after the file is open, so the time covers loading the bytes and reading the
        // document.
        QElapsedTimer timer;
        timer.start();
        const QByteArray bytes = file.readAll();
        LegacyOfficeDocument doc;
        const bool ok = readOnce(bytes, &doc);
        // The figures are printed even when the read fails; the exit code alone tells the two
        // cases apart.
        std::printf("ms=%.2f blocks=%zu peak_rss_kb=%ld\n", timer.nsecsElapsed() / 1e6, doc.blocks.size(), peakRssKb());
        return ok ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
