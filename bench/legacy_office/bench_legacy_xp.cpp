// Legacy Excel and PowerPoint: reading, the first screen of a workbook, the
// first slide of a deck, a zoom refresh of slides and the memory of a long deck.
// bench/legacy_xp_vs_soffice.sh runs this beside a document converter.

#include "core/background_work.h"
#include "core/open_document.h"
#include "legacy_office/legacy_backend.h"
#include "legacy_office/legacy_office_parser.h"
#include "legacy_office/legacy_renderers.h"
#include "legacy_office/legacy_slide_painter.h"
#include "tests/support/legacy_fixture.h"
#include "tests/support/word_fixture.h"
#include "views/pdf_preview_widget.h"
#include "views/spreadsheet_preview_widget.h"
#include "tests/support/dispatch_request.h"
#include "tests/support/legacy_parse.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>

namespace {

// 2000 rows by 50 columns give the 100,000 cells that the workbook benchmark carries in its name,
// and the deck benchmark names its 300 slides in the same way, so a change here leaves those names
// wrong.
constexpr int kRows = 2000;
constexpr int kColumns = 50;
constexpr int kSlides = 300;

const QStringList& words()
{
    // Eight words, built on the first call. Cell texts and the shared string table both index this
    // list, so they stay in step when it changes.
    static const QStringList list {QStringLiteral("north"), QStringLiteral("south"), QStringLiteral("east"),
                                   QStringLiteral("west"), QStringLiteral("central"), QStringLiteral("harbour"),
                                   QStringLiteral("valley"), QStringLiteral("summit")};
    return list;
}

// The value of a cell of the generated workbook: numbers, decimals, words.
QString cellValue(int row, int column)
{
    // The column alone picks the kind of value, and workbookFixture() picks the record type by the
    // same remainder, so the two must change together. Row 3, column 2 gives word 5 with the
    // suffix 3, "harbour3"; row 3, column 1 gives (39 + 1) / 8, "5.000".
    switch (column % 5) {
    case 0: return QString::number(row * 7 + column);
    case 1: return QString::number((row * 13 + column) / 8.0, 'f', 3);
    case 2: return words().at((row + column) % words().size()) + QString::number(row % 50);
    case 3: return QString::number(-row * 3);
    default: return QString::number(row * 0.25, 'f', 2);
    }
}

// 100,000 cells on one sheet: shared strings, NUMBER and RK records.
QByteArray workbookFixture()
{
    using namespace biff_fixture;
    // Holds every word with every suffix from 0 to 49, 400 strings in all. cellValue() adds row %
    // 50 to a word, so each text cell finds its string here and indexOf() does not return -1.
    // "harbour3" sits at 5 * 50 + 3 = 253.
    QStringList strings;
    for (int w = 0; w < words().size(); ++w)
        for (int n = 0; n < 50; ++n)
            strings << words().at(w) + QString::number(n);
    QByteArray cells;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const QString value = cellValue(row, column);
            if (column % 5 == 2)
                cells += labelSst(row, column, std::uint32_t(strings.indexOf(value)));
            else if (column % 5 == 0 || column % 5 == 3)
                cells += rk(row, column, std::uint32_t(value.toInt()) << 2 | 2);
            else
                cells += number(row, column, value.toDouble());
        }
    return xlsFile(workbookStream(sst(strings), {{QStringLiteral("Data"), cells}}));
}

QByteArray deckFixture(int slides)
{
    using namespace ppt_fixture;
    QByteArray stream = documentContainer(QByteArray());
    // The loop counts from 0 and the titles from 1, as in deckFodp(), so both decks show the same
    // text on the same slide.
    for (int s = 0; s < slides; ++s)
        stream += slide(textChars(QStringLiteral("Quarterly review %1").arg(s + 1))
                        + textChars(QStringLiteral("Revenue grew in every region this quarter"))
                        + textChars(QStringLiteral("Costs stayed within the agreed budget"))
                        + textChars(QStringLiteral("Next steps: logistics contracts and hiring"))
                        + pictureShape(3600, 2600, 5400, 3900, 1));
    // One picture is stored and each slide's shape refers to it by the number 1. A longer deck
    // therefore adds slide records but no picture data.
    return pptFile(stream, pngBlip(word_fixture::pngPicture(320, 240)));
}

long peakRssKb()
{
    // The kernel keeps the highest resident size the process ever had, in kilobytes on Linux. It
    // does not fall when memory is freed, so a figure also covers whatever ran earlier in the same
    // process.
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // A failure to make the directory is not tested here because opening the file then fails and
    // gives false. A short write counts as a failure too.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString temporaryFile(const QString& name, const QByteArray& bytes)
{
    // The process id keeps two runs at the same time apart. main() builds this same path again to
    // delete the directory, so both places must change together.
    static const QString dir = QDir::tempPath() + QStringLiteral("/glimra-bench-legacy-%1").arg(getpid());
    const QString path = dir + QLatin1Char('/') + name;
    // The name alone decides whether a file is written: a second call with the same name gets the
    // first file back, whatever its bytes are. Benchmarks may share a name only if they share the
    // content, as the two workbook benchmarks do with book.xls.
    if (!QFileInfo::exists(path))
        writeFile(path, bytes);
    return path;
}

void BM_ParseWorkbook100kCells(benchmark::State& state)
{
    // The library may call this function several times while it looks for an iteration count.
    // Building the fixture stays outside the timed loop, and the file is written on the first call
    // only.
    const QString path = temporaryFile(QStringLiteral("book.xls"), workbookFixture());
    for (auto _ : state) {
        LegacyOfficeDocument doc;
        if (!glimra_test::parseLegacyFile(path, &doc, nullptr))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(doc.sheets.data());
    }
}
BENCHMARK(BM_ParseWorkbook100kCells)->Unit(benchmark::kMillisecond);

void BM_WorkbookFirstScreen(benchmark::State& state)
{
    const QString path = temporaryFile(QStringLiteral("book.xls"), workbookFixture());
    for (auto _ : state) {
        // A new widget for each pass makes every pass start with an empty view. Its construction
        // and destruction are part of the measured time.
        SpreadsheetPreviewWidget view;
        view.resize(1280, 800);
        QString error;
        if (!LegacySpreadsheetRenderer().renderFile(glimra_test::dispatchRequest(path), view, &error))
            state.SkipWithError("render failed");
        view.show();
        // show() only schedules a paint. grab() paints the viewport at once, so the time includes
        // drawing the visible cells without a turn of the event loop.
        benchmark::DoNotOptimize(view.viewport()->grab());
    }
}
BENCHMARK(BM_WorkbookFirstScreen)->Unit(benchmark::kMillisecond);

void BM_ParseDeck300Slides(benchmark::State& state)
{
    // The whole path from disk is timed, reading included, while BM_ParseSharedRecordsDeck parses
    // from memory.
    const QString path = temporaryFile(QStringLiteral("deck.ppt"), deckFixture(kSlides));
    for (auto _ : state) {
        LegacyOfficeDocument doc;
        if (!glimra_test::parseLegacyFile(path, &doc, nullptr))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(doc.blocks.data());
    }
}
BENCHMARK(BM_ParseDeck300Slides)->Unit(benchmark::kMillisecond);

// Decks whose records are shared many times over, as hostile files share
// them: 4,000 edits naming one persist directory of 100,000 entries, and 500
// slides naming one container of 20,000 text atoms. Each took from seconds to
// minutes when every edit and slide read them again.
QByteArray sharedRecordsDeck(int shape)
{
    using namespace ppt_fixture;
    using word_fixture::le16;
    using word_fixture::le32;
    QByteArray stream;
    std::uint32_t edit = 0;
    if (shape == 0) {
        // An ordinary save comes first, with the document as object 1 and its slide as object 2.
        // The offset of its edit becomes the far end of the chain built below.
        edit = appendSave(&stream,
                          {{1, documentContainer(slideList({{2, {QStringLiteral("Title")}}}))},
                           {2, slide(textChars(QStringLiteral("Body")))}},
                          1);
        QByteArray entries;
        for (std::uint32_t group = 0; group < 25; ++group) {
            // The low 20 bits hold the first object number of a group and the upper 12 bits its
            // count, so 4000 fits under the limit of 4095. The numbers run from 100 to 100,099 and
            // stay clear of objects 1 and 2. The unsigned suffix matters, since 4000 shifted by 20
            // does not fit a signed int.
            entries += le32((100 + 4000 * group) | 4000u << 20);
            // Four bytes of offset for each of the 4000 objects in the group, all zero.
            entries += QByteArray(4 * 4000, '\0');
        }
        // The offset has to be taken before the atom is appended, because every edit below refers
        // to the place where the directory starts.
        const std::uint32_t directory = std::uint32_t(stream.size());
        stream += atom(6002, entries);
        for (int k = 0; k < 4000; ++k) {
            // Each edit stores the offset of the one before it and the same directory offset.
            // Reading the directory anew for each of the 4000 edits would mean 400 million
            // entries.
            const std::uint32_t next = std::uint32_t(stream.size());
            stream += atom(4085, le32(256) + le16(0) + QByteArray(1, '\0') + QByteArray(1, '\3') + le32(edit)
                                     + le32(directory) + le32(1) + le32(64) + le16(1) + le16(0));
            edit = next;
        }
    } else {
        QByteArray atoms;
        for (int k = 0; k < 20000; ++k)
            atoms += textChars(QStringLiteral("Line %1").arg(k % 150));
        // The list names object 2 in all 500 entries while the stream holds that slide once.
        // Reading it for each entry would mean 10 million text atoms from a file that stores
        // 20,000.
        edit = appendSave(&stream, {{1, documentContainer(slideList(std::vector<ListedSlide>(500, ListedSlide {2, {}})))},
                                    {2, slide(atoms)}},
                          1);
    }
    // The current user record points at the newest edit, from which the older ones are reached. In
    // shape 0 that is the last link of the chain, so the whole chain lies on the way to the first
    // save.
    return pptFile(stream, QByteArray(), currentUser(edit));
}

void BM_ParseSharedRecordsDeck(benchmark::State& state)
{
    // The argument picks the shape: 0 for the chain of edits, 1 for the repeated slide. The bytes
    // stay in memory, so no disk access is timed.
    const QByteArray bytes = sharedRecordsDeck(int(state.range(0)));
    for (auto _ : state) {
        LegacyOfficeDocument doc;
        if (!glimra_test::parseLegacyBytes(bytes, QStringLiteral("deck.ppt"), &doc, nullptr))
            state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(doc.blocks.data());
    }
}
// The count is fixed at three passes, so the library does not repeat the run to find one.
BENCHMARK(BM_ParseSharedRecordsDeck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PaintOneSlide(benchmark::State& state)
{
    // The deck is parsed once before the loop, which leaves only the painting of its single slide
    // in the measured time.
    LegacyOfficeDocument doc;
    glimra_test::parseLegacyBytes(deckFixture(1), QStringLiteral("deck.ppt"), &doc, nullptr);
    for (auto _ : state)
        benchmark::DoNotOptimize(paintLegacySlides(doc, int(state.range(0)), 0, 0, nullptr));
}
// The argument is the width in pixels. 4096 is 3.2 times 1280, so about ten times as many pixels
// are painted if the slide keeps its proportions.
BENCHMARK(BM_PaintOneSlide)->Arg(1280)->Arg(4096)->Unit(benchmark::kMillisecond);

// A zoom refresh of three slides of a 300-slide deck on show, until the
// three sharper slides are in the view: arg 0 through the open document of
// the render (the deck it parsed), arg 1 with a request of no open document
// (the file read again, as every refresh did before open documents).
void BM_PptZoomRefresh(benchmark::State& state)
{
    const QString path = temporaryFile(QStringLiteral("zoom.ppt"), deckFixture(kSlides));
    PdfPreviewWidget view;
    view.resize(1280, 800);
    // The open document is given a plain pointer to this renderer. Declared first, the renderer is
    // destroyed after the local pointer to the document.
    LegacyPowerPointRenderer renderer;
    const std::shared_ptr<OpenDocument> document = OpenDocument::open(glimra_test::dispatchRequest(path), &renderer);
    const auto settle = [] {
        // Results reach the view through the event loop, so waiting without processing events
        // would leave them undelivered. The two calls after the loop pick up what was posted
        // between the last pass and the end of the work.
        while (runningBackgroundWorkCount() > 0)
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    };
    // The first render and its wait happen before timing starts, so each pass measures a refresh
    // of a deck already on show.
    if (!document->renderPages(view, nullptr))
        state.SkipWithError("render failed");
    settle();
    const RenderRequest bare = glimra_test::dispatchRequest(path);
    int width = 1400;
    for (auto _ : state) {
        // Each pass asks for a width not used before, 1402, then 1404 and so on. With a constant
        // width the check at the end of the pass would accept the image left by the pass before.
        width += 2;
        const bool started = state.range(0) == 0 ? document->refreshPages(view, 10, 12, width, nullptr)
                                                 : renderer.refreshShownPages(bare, view, 10, 12, width, nullptr);
        if (!started)
            state.SkipWithError("refresh failed");
        settle();
        // Page 12 is the last of the requested range, 10 to 12. Its new width shows that the
        // refresh really arrived and was not merely started.
        if (view.pageImageSize(12).width() != width)
            state.SkipWithError("refresh not delivered");
    }
}
// The painting runs as background work, so the processor time of the main thread would miss most
// of it. Wall time covers the wait until delivery.
BENCHMARK(BM_PptZoomRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A CSV of the same 100,000 cells, for a converter to make a real .xls from.
QByteArray workbookCsv()
{
    QByteArray csv;
    for (int row = 0; row < kRows; ++row) {
        QStringList fields;
        for (int column = 0; column < kColumns; ++column)
            fields << cellValue(row, column);
        // Fields need no quoting: cellValue() yields only letters, digits, a dot or a minus sign,
        // never a comma, a quote or a line break.
        csv += fields.join(QLatin1Char(',')).toUtf8() + '\n';
    }
    return csv;
}

// A flat OpenDocument presentation of the same slides, for a converter to
// make a real .ppt from.
QByteArray deckFodp(int slides)
{
    // The picture is encoded once, but its text is repeated on every page, unlike in
    // deckFixture(), where the slides share one stored picture.
    const QByteArray picture = word_fixture::pngPicture(320, 240).toBase64();
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:presentation=\"urn:oasis:names:tc:opendocument:xmlns:presentation:1.0\" "
        "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
        "office:version=\"1.2\" office:mimetype=\"application/vnd.oasis.opendocument.presentation\">"
        "<office:body><office:presentation>";
    for (int s = 0; s < slides; ++s) {
        // Both places marked %1 take the same number, so page 1 is named "page1" and titled
        // "Quarterly review 1". The picture text is appended afterwards and does not pass through
        // arg().
        xml += QStringLiteral("<draw:page draw:name=\"page%1\">"
                              "<draw:frame presentation:class=\"title\" svg:x=\"1cm\" svg:y=\"1cm\" svg:width=\"24cm\" "
                              "svg:height=\"3cm\"><draw:text-box><text:p>Quarterly review %1</text:p></draw:text-box>"
                              "</draw:frame>"
                              "<draw:frame presentation:class=\"outline\" svg:x=\"1cm\" svg:y=\"5cm\" svg:width=\"14cm\" "
                              "svg:height=\"10cm\"><draw:text-box>"
                              "<text:p>Revenue grew in every region this quarter</text:p>"
                              "<text:p>Costs stayed within the agreed budget</text:p>"
                              "<text:p>Next steps: logistics contracts and hiring</text:p></draw:text-box></draw:frame>"
                              "<draw:frame svg:x=\"16cm\" svg:y=\"9cm\" svg:width=\"8cm\" svg:height=\"6cm\">"
                              "<draw:image><office:binary-data>")
                   .arg(s + 1)
                   .toUtf8();
        xml += picture + "</office:binary-data></draw:image></draw:frame></draw:page>";
    }
    return xml + "</office:presentation></office:body></office:document>\n";
}

int measureWorkbook(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    LegacyOfficeDocument doc;
    QString error;
    if (!glimra_test::parseLegacyFile(path, &doc, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const double parseMs = timer.nsecsElapsed() / 1e6;
    std::size_t cells = 0;
    for (const LegacyOfficeSheet& sheet : doc.sheets)
        cells += sheet.cells.size();

    // The renderer gets the path and not the document parsed above, so the second time is for a
    // start from the file. That document stays alive until the end, and the peak memory includes
    // it.
    timer.restart();
    SpreadsheetPreviewWidget view;
    view.resize(1280, 800);
    if (!LegacySpreadsheetRenderer().renderFile(glimra_test::dispatchRequest(path), view, &error))
        return 1;
    view.show();
    view.viewport()->grab();
    const double firstScreenMs = timer.nsecsElapsed() / 1e6;
    std::printf("parse_ms=%.1f first_screen_ms=%.1f cells=%zu peak_rss_kb=%ld\n", parseMs, firstScreenMs, cells,
                peakRssKb());
    return 0;
}

// The deck through the renderer into a shown page view: when the first page
// arrives, how many had arrived by then, when the last one did.
int measureDeck(const QString& path)
{
    PdfPreviewWidget view;
    view.resize(1280, 800);
    // The view is shown before the timer starts, so the cost of opening the window is left out of
    // the slide times.
    view.show();
    QElapsedTimer timer;
    timer.start();
    QString error;
    if (!LegacyPowerPointRenderer().renderFile(glimra_test::dispatchRequest(path), view, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Pages are delivered by the event loop, which is pumped here in short turns. After 60 seconds
    // without a page the wait ends and the figures are printed with what has arrived.
    while (view.renderedPageCount() == 0 && timer.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 1);
    const double firstMs = timer.nsecsElapsed() / 1e6;
    // One turn of the event loop can deliver several pages, so this may be more than 1.
    const int pagesAtFirst = view.renderedPageCount();
    // The limit of 600 seconds counts from the same start as the first wait. Once the work has
    // ended, the calls below deliver results still in the queue, so that the last slides are
    // counted.
    while (runningBackgroundWorkCount() > 0 && timer.elapsed() < 600000)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    const double allMs = timer.nsecsElapsed() / 1e6;
    std::printf("first_slide_ms=%.1f pages_at_first=%d all_slides_ms=%.1f slides=%d width=%d peak_rss_kb=%ld\n", firstMs,
                pagesAtFirst, allMs, view.renderedPageCount(), view.pageImageSize(0).width(), peakRssKb());
    return 0;
}

// The worker's own pipeline without a view: parse and paint every slide,
// handing each on at once.
int measureDeckPipeline(const QString& path, int width)
{
    QElapsedTimer timer;
    timer.start();
    LegacyOfficeDocument doc;
    QString error;
    if (!glimra_test::parseLegacyFile(path, &doc, &error))
        return 1;
    // A negative time means that no slide has come yet, and it is printed as -1.0 if none does.
    double firstMs = -1;
    // The range 0 to -1 covers the whole deck. The callback only looks at the pixels and keeps no
    // slide, so this measurement itself does not gather the images in memory.
    const int painted = paintLegacySlides(doc, width, 0, -1, nullptr, [&](LegacyRenderedSlide&& slide) {
        if (firstMs < 0)
            firstMs = timer.nsecsElapsed() / 1e6;
        benchmark::DoNotOptimize(slide.image.constBits());
        return true;
    });
    std::printf("pipeline first_slide_ms=%.1f all_slides_ms=%.1f slides=%d width=%d peak_rss_kb=%ld\n", firstMs,
                timer.nsecsElapsed() / 1e6, painted, width, peakRssKb());
    return 0;
}

int writeSeeds(const QString& root)
{
    using namespace biff_fixture;
    // A small workbook with one cell of each kind, so that a fuzzer starts with many record types
    // in reach. The RK value 6 is 1 << 2 | 2, the integer 1. The string record must directly
    // follow the formula, because it carries that formula's text result.
    const QByteArray workbook =
        workbookStream(format(164, QStringLiteral("0.00")) + xf(0) + xf(164) + sst({QStringLiteral("shared")}),
                       {{QStringLiteral("Sheet"), labelSst(0, 0, 0) + number(1, 1, 2.5, 1) + rk(2, 2, 6)
                                                       + formulaSpecial(3, 0, 0) + string(QStringLiteral("text"))
                                                       + mergedCells({{0, 1, 0, 1}})}});
    const QByteArray deck = ppt_fixture::documentContainer(QByteArray())
        + ppt_fixture::slide(ppt_fixture::textChars(QStringLiteral("Title")) + ppt_fixture::textChars(QStringLiteral("Point"))
                             + ppt_fixture::pictureShape(0, 0, 576, 576, 1));
    const QByteArray pictures = ppt_fixture::pngBlip(word_fixture::pngPicture(4, 4));
    // The size of the picture bytes is stored in two bytes before the deck in the streams seed.
    // The cast needs that size to stay below 65,536, which a picture of 4 by 4 pixels does.
    const QByteArray share = word_fixture::le16(std::uint16_t(pictures.size()));
    // The leading byte differs by kind of input within one target: 1 and 2 for the parser's
    // workbook and deck, 0 and 1 for the streams. The painter seed has none. The directory part of
    // each name is the target it belongs to.
    const std::pair<const char*, QByteArray> seeds[] = {
        {"fuzz_legacy_parser/book.xls", QByteArray(1, '\1') + xlsFile(workbook)},
        {"fuzz_legacy_parser/deck.ppt", QByteArray(1, '\2') + ppt_fixture::pptFile(deck, pictures)},
        {"fuzz_legacy_streams/workbook", QByteArray(1, '\0') + workbook},
        {"fuzz_legacy_streams/deck", QByteArray(1, '\1') + share + deck + pictures},
        {"fuzz_legacy_slide_painter/deck", deck + pictures},
    };
    for (const auto& seed : seeds)
        if (!writeFile(root + QLatin1Char('/') + QLatin1String(seed.first), seed.second))
            return 1;
    return 0;
}

} // namespace

// --write-sources DIR: book.csv and deck.fodp for a converter to turn into .xls and .ppt.
// --write-files DIR: book.xls and deck.ppt made by the fixture writers.
// --xls FILE: parse and first screen; --ppt FILE: first and last slide in a
// page view; --ppt-pipeline FILE [WIDTH]: parse and paint without a view.
// --write-seeds DIR: small inputs for the fuzz targets.
int main(int argc, char** argv)
{
    // The platform is chosen while QApplication is constructed, so this must come first. The
    // offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Open documents keep their parsed deck in the legacy backend, as the program's.
    installLegacyBackend();
    // Each mode below requires its argument. A mode named without one matches nothing and falls
    // through to the benchmarks.
    const QString arg = argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (argc >= 3 && std::strcmp(argv[1], "--write-sources") == 0)
        return writeFile(arg + QStringLiteral("/book.csv"), workbookCsv())
                && writeFile(arg + QStringLiteral("/deck.fodp"), deckFodp(kSlides))
            ? 0
            : 1;
    if (argc >= 3 && std::strcmp(argv[1], "--write-files") == 0)
        return writeFile(arg + QStringLiteral("/book.xls"), workbookFixture())
                && writeFile(arg + QStringLiteral("/deck.ppt"), deckFixture(kSlides))
            ? 0
            : 1;
    if (argc >= 3 && std::strcmp(argv[1], "--xls") == 0)
        return measureWorkbook(arg);
    if (argc >= 3 && std::strcmp(argv[1], "--ppt") == 0)
        return measureDeck(arg);
    // The width is optional and defaults to 1280, the width of the views in the other
    // measurements.
    if (argc >= 3 && std::strcmp(argv[1], "--ppt-pipeline") == 0)
        return measureDeckPipeline(arg, argc >= 4 ? std::atoi(argv[3]) : 1280);
    if (argc >= 3 && std::strcmp(argv[1], "--write-seeds") == 0)
        return writeSeeds(arg);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Only the benchmarks write to this directory, since the modes above return earlier and use
    // the paths they were given.
    QDir(QDir::tempPath() + QStringLiteral("/glimra-bench-legacy-%1").arg(getpid())).removeRecursively();
    return 0;
}
