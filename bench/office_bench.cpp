// Time to the first page image through OfficeRenderer::renderFile, as the
// preview widget starts a render: generated DOCX documents of 2, 30 and 300
// pages, a workbook of 100,000 cells in three sheets, PowerPoint decks of 10
// and 80 slides and a Word 97-2003 document, into a page view of 900 x 700
// (the page dump's size). Each run also waits for the render to complete, so
// runs never overlap; the first page is what is timed.
//   bench_office                       Google Benchmark runs
//   bench_office --write DIR           writes the generated files for bench/office_peer.sh
//   bench_office --first-page FILE     one render: first page and completion times (ms) and the width
//   bench_office --refresh FILE        one render, then pages 1 to 3 refreshed at twice the width, as
//                                      after a zoom: the time until the three sharper pages are in (ms)
//   bench_office --compare OURS PATTERN REF PATTERN OUT
//                                      page-by-page comparison with reference images (bench/office_fidelity.sh)
#include "bench/office_compare.h"
#include "core/open_document.h"
#include "office/office_renderer.h"
#include "renderers/install_renderers.h"
#include "tests/support/log_lines.h"
#include "tests/support/pptx_package.h"
#include "tests/support/word_fixture.h"
#include "tests/support/xlsx_package.h"
#include "tests/support/zip_fixture.h"
#include "views/pdf_preview_widget.h"
#include "tests/support/dispatch_request.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

// Fourteen entries, a number that words() repeats as a literal in its modulo; a word added or
// removed here needs that literal changed as well.
const char* const kWords[] = {"preview", "page",  "office", "render", "margin", "paragraph", "table", "quick",
                              "layout",  "reader", "column", "letter", "window", "document"};

// The text depends only on the arguments, so every run generates the same documents. Word i is
// entry (seed * 5 + i * 3) % 14: seed 1 with three words picks entries 5, 8 and 11, "paragraph
// layout letter". As 3 and 14 share no factor, fourteen words in a row all differ before the cycle
// repeats. Seeds 14 apart give the same text, and a negative seed could index before the array.
QByteArray words(int count, int seed)
{
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        if (i)
            text += ' ';
        text += kWords[(seed * 5 + i * 3) % 14];
    }
    return text;
}

// The text goes into the XML unescaped, so callers must pass none of the markup characters.
// xml:space="preserve" keeps the spaces at the ends of a run, which docx() relies on to separate
// the words of neighbouring runs.
QByteArray run(const QByteArray& text, const QByteArray& properties = QByteArray())
{
    return "<w:r>" + (properties.isEmpty() ? QByteArray() : "<w:rPr>" + properties + "</w:rPr>")
        + "<w:t xml:space=\"preserve\">" + text + "</w:t></w:r>";
}

// One page each: a heading, body paragraphs with bold and italic runs, a
// link, every fifth page a small table; pages end with a page break, so the
// page count is exact wherever the document is laid out.
QByteArray docx(int pages)
{
    QByteArray body;
    for (int p = 0; p < pages; ++p) {
        // The break comes before each page but the first, so the document does not end on a break
        // that would add an empty page.
        if (p > 0)
            body += "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>";
        // w:sz counts half-points, so 32 is a 16-point heading over the 11-point body text (22)
        // set in styles.xml.
        body += "<w:p><w:pPr><w:spacing w:after=\"120\"/></w:pPr>" + run("Chapter " + QByteArray::number(p + 1), "<w:b/><w:sz w:val=\"32\"/>")
            + "</w:p>";
        for (int i = 0; i < 5; ++i) {
            // Five runs of 28, 4, 20, 3 and 12 words make 67 words a paragraph and 335 a page. The
            // separating spaces sit in the plain runs, never in the bold or italic ones. The page
            // must stay short enough to fit on one sheet, or the page count would no longer equal
            // `pages`.
            body += "<w:p><w:pPr><w:spacing w:after=\"160\"/><w:jc w:val=\"both\"/></w:pPr>" + run(words(28, p + i) + " ")
                + run(words(4, p * 3 + i), "<w:b/>") + run(" " + words(20, p + 2 * i) + " ")
                + run(words(3, i), "<w:i/>") + run(" " + words(12, p * 7 + i)) + "</w:p>";
        }
        // The visible address changes with the page, but every link uses the one relationship
        // rIdWeb, so a single entry in document.xml.rels serves all pages.
        body += "<w:p><w:hyperlink r:id=\"rIdWeb\">" + run("https://example.org/page/" + QByteArray::number(p + 1))
            + "</w:hyperlink></w:p>";
        // p counts from zero, so the tables fall on pages 5, 10, 15 and so on: none in the 2-page
        // document, 60 in the 300-page one.
        if (p % 5 == 4) {
            // Widths are in twentieths of a point. The columns add up to 3000 + 3000 + 3360 =
            // 9360, exactly the text width left by the section below: 12240 less two margins of
            // 1440.
            body += "<w:tbl><w:tblPr><w:tblBorders><w:top w:val=\"single\" w:sz=\"4\"/><w:bottom w:val=\"single\" "
                    "w:sz=\"4\"/><w:insideH w:val=\"single\" w:sz=\"4\"/></w:tblBorders></w:tblPr><w:tblGrid>"
                    "<w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3360\"/></w:tblGrid>";
            for (int r = 0; r < 4; ++r) {
                body += "<w:tr>";
                for (int c = 0; c < 3; ++c)
                    body += "<w:tc><w:p>" + run(words(2 + c, r + c + p)) + "</w:p></w:tc>";
                body += "</w:tr>";
            }
            body += "</w:tbl>";
        }
    }
    // relBase serves twice: as the prefix of the relationship types and as the namespace of the
    // r:id attribute in document.xml. relsNs is the separate namespace of the .rels parts
    // themselves.
    const QByteArray relBase = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const QByteArray relsNs = "http://schemas.openxmlformats.org/package/2006/relationships";
    return zip_fixture::build(
        {{"[Content_Types].xml",
          "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
          "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
          "<Default Extension=\"xml\" ContentType=\"application/xml\"/><Override PartName=\"/word/document.xml\" "
          "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
          "<Override PartName=\"/word/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument."
          "wordprocessingml.styles+xml\"/></Types>"},
         {"_rels/.rels", "<Relationships xmlns=\"" + relsNs + "\"><Relationship Id=\"rId1\" Type=\"" + relBase
                             + "/officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
         // The fonts and sizes named, as a word processor saves them, so every
         // program lays the text out in the same faces.
         {"word/styles.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:styles xmlns:w=\"http://schemas."
                             "openxmlformats.org/wordprocessingml/2006/main\"><w:docDefaults><w:rPrDefault><w:rPr>"
                             "<w:rFonts w:ascii=\"Calibri\" w:hAnsi=\"Calibri\" w:cs=\"Calibri\"/><w:sz w:val=\"22\"/>"
                             "</w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after=\"160\" w:line=\"259\" "
                             "w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults></w:styles>"},
         {"word/_rels/document.xml.rels", "<Relationships xmlns=\"" + relsNs + "\"><Relationship Id=\"rIdWeb\" Type=\""
                                              + relBase + "/hyperlink\" Target=\"https://example.org/\" "
                                                          "TargetMode=\"External\"/><Relationship Id=\"rIdStyles\" Type=\""
                                              + relBase + "/styles\" Target=\"styles.xml\"/></Relationships>"},
         {"word/document.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document xmlns:w=\"http://schemas."
                               "openxmlformats.org/wordprocessingml/2006/main\" xmlns:r=\"" + relBase + "\"><w:body>"
                               + body + "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"1440\" "
                                        "w:right=\"1440\" w:bottom=\"1440\" w:left=\"1440\"/></w:sectPr></w:body></w:document>"}});
}

// 100,000 cells: 40,000 (4,000 rows x 10), 40,000 and 20,000, half shared
// strings, half numbers, a styled header row.
QByteArray xlsx()
{
    xlsx_fixture::Book book;
    QByteArray strings;
    // Cells refer to these strings by position, 0 to 499. The texts repeat every 14 entries
    // because words() does, but each keeps its own index.
    for (int i = 0; i < 500; ++i)
        strings += "<si><t>" + words(2, i) + "</t></si>";
    book.sharedStrings = strings;
    // Cells select a cellXfs entry by position: 0 is the default, 1 the header (second font, third
    // fill, centred) and 2 right-aligned numbers. The two empty fills hold the positions that
    // Excel reserves, so the solid fill has to be the third.
    book.styles = "<fonts><font/><font><b/></font></fonts><fills><fill/><fill/><fill><patternFill patternType=\"solid\">"
                  "<fgColor rgb=\"FFDDEBF7\"/></patternFill></fill></fills><cellXfs><xf/><xf fontId=\"1\" fillId=\"2\">"
                  "<alignment horizontal=\"center\"/></xf><xf><alignment horizontal=\"right\"/></xf></cellXfs>";
    for (int sheet = 0; sheet < 3; ++sheet) {
        // 4,000 + 4,000 + 2,000 rows of ten columns give the 100,000 cells, header rows included.
        const int rows = sheet == 2 ? 2000 : 4000;
        QByteArray data = "<cols><col min=\"1\" max=\"1\" width=\"18\"/></cols><sheetData>";
        for (int r = 1; r <= rows; ++r) {
            data += "<row r=\"" + QByteArray::number(r) + "\">";
            for (int c = 0; c < 10; ++c) {
                // One letter is enough for columns A to J; more than 26 columns would run past 'Z'
                // and need two-letter references.
                const QByteArray ref = QByteArray(1, char('A' + c)) + QByteArray::number(r);
                // Row 1 shows strings 0 to 9 as headers. Below it, even columns hold string
                // indices, kept under 500 by the modulo, and odd columns numbers: D2 (r = 2, c =
                // 3) is 7.5. QByteArray::number writes six significant digits by default, so J3999
                // is stored as 44988.8 rather than 44988.75.
                if (r == 1)
                    data += "<c r=\"" + ref + "\" s=\"1\" t=\"s\"><v>" + QByteArray::number(c) + "</v></c>";
                else if (c % 2 == 0)
                    data += "<c r=\"" + ref + "\" t=\"s\"><v>" + QByteArray::number((r * 10 + c) % 500) + "</v></c>";
                else
                    data += "<c r=\"" + ref + "\" s=\"2\"><v>" + QByteArray::number(r * c * 1.25) + "</v></c>";
            }
            data += "</row>";
        }
        book.sheet(xlsx_fixture::worksheet(data + "</sheetData>"), "Sheet" + QByteArray::number(sheet + 1));
    }
    return book.package();
}

// A deck of title-and-content slides: a title, a bulleted body of three
// paragraphs, a filled shape with text, every third slide a table and every
// fourth a picture, over a layout with a logo.
QByteArray pptx(int slides)
{
    pptx_fixture::Deck deck;
    deck.themeScheme = "<a:dk1><a:srgbClr val=\"1F2328\"/></a:dk1><a:lt1><a:srgbClr val=\"FFFFFF\"/></a:lt1>"
                       "<a:accent1><a:srgbClr val=\"4472C4\"/></a:accent1>";
    // Positions and sizes are in EMU, 914,400 to the inch.
    deck.layoutShapes = pptx_fixture::picture("rIdLogo", pptx_fixture::xfrm(10800000, 6000000, 1000000, 600000));
    deck.layoutRelationships = pptx_fixture::relationship("rIdLogo", "image", "../media/logo.png");
    // Each image is stored once in the package; the slides that show the photo point at the same
    // part through a relationship of their own.
    deck.parts.append(zip_fixture::Entry {"ppt/media/logo.png", pptx_fixture::png(QSize(200, 120), QColor(0x44, 0x72, 0xc4))});
    deck.parts.append(zip_fixture::Entry {"ppt/media/photo.png", pptx_fixture::png(QSize(1600, 900), QColor(0xe0, 0x90, 0x30))});
    for (int i = 0; i < slides; ++i) {
        pptx_fixture::Slide slide;
        // Font sizes in a:rPr are in hundredths of a point: 4000 is a 40-point title, 2400 below a
        // 24-point body.
        slide.shapes = pptx_fixture::textShape(pptx_fixture::paragraph("Slide " + QByteArray::number(i + 1) + ": " + words(4, i),
                                                                       "<a:rPr sz=\"4000\" b=\"1\"/>"),
                                               pptx_fixture::xfrm(838200, 365125, 10515600, 1325563));
        QByteArray body;
        // Seeds run on from slide to slide, 0 to 2 on the first and 3 to 5 on the second, so
        // neighbouring slides do not show the same body.
        for (int p = 0; p < 3; ++p)
            body += pptx_fixture::paragraph(words(14, i * 3 + p), "<a:rPr sz=\"2400\"/>");
        slide.shapes += pptx_fixture::textShape(body, pptx_fixture::xfrm(838200, 1825625, 6000000, 4351338));
        slide.shapes += pptx_fixture::textShape(pptx_fixture::paragraph(words(3, i), {}, "<a:pPr algn=\"ctr\"/>"),
                                                pptx_fixture::xfrm(7200000, 1825625, 4000000, 1500000),
                                                "<a:prstGeom prst=\"roundRect\"/><a:solidFill><a:schemeClr val=\"accent1\"/>"
                                                "</a:solidFill><a:ln w=\"12700\"><a:solidFill><a:srgbClr val=\"1F2328\"/>"
                                                "</a:solidFill></a:ln>");
        // Slides 3, 6, 9 and so on, as i counts from zero; the 10-slide deck has three tables.
        if (i % 3 == 2) {
            QByteArray rows;
            for (int r = 0; r < 4; ++r) {
                rows += "<a:tr h=\"370840\">";
                for (int c = 0; c < 3; ++c)
                    rows += "<a:tc><a:txBody><a:bodyPr/><a:p><a:r><a:t>" + words(2, r + c) + "</a:t></a:r></a:p></a:txBody></a:tc>";
                rows += "</a:tr>";
            }
            // The frame matches its contents: four rows of 370840 make the height of 1483360, and
            // the three columns add up to the width of 4000000.
            slide.shapes += "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"4\" name=\"Table\"/><p:cNvGraphicFramePr/>"
                            "<p:nvPr/></p:nvGraphicFramePr><p:xfrm><a:off x=\"7200000\" y=\"3600000\"/><a:ext cx=\"4000000\" "
                            "cy=\"1483360\"/></p:xfrm><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/"
                            "drawingml/2006/table\"><a:tbl><a:tblGrid><a:gridCol w=\"1333333\"/>"
                            "<a:gridCol w=\"1333333\"/><a:gridCol w=\"1333334\"/></a:tblGrid>"
                + rows + "</a:tbl></a:graphicData></a:graphic></p:graphicFrame>";
        }
        // Slides 4, 8, 12 and so on. The picture keeps the 16:9 shape of the 1600 x 900 photo and
        // starts at the same corner as the table. On slide 12, and every twelfth after it, both
        // are present and the picture, added later, lies on top; the 10-slide deck has no such
        // slide.
        if (i % 4 == 3) {
            slide.shapes += pptx_fixture::picture("rIdPhoto", pptx_fixture::xfrm(7200000, 3600000, 4000000, 2250000));
            slide.relationships = pptx_fixture::relationship("rIdPhoto", "image", "../media/photo.png");
        }
        deck.slides.push_back(slide);
    }
    return pptx_fixture::build(deck);
}

// A Word 97-2003 document of about `pages` pages of plain paragraphs.
QByteArray legacyDoc(int pages)
{
    word_fixture::Document document;
    // Eight paragraphs of 40 words stand for a page, so 30 pages are 240 paragraphs. No page
    // breaks are written, so the real count depends on the layout.
    for (int i = 0; i < pages * 8; ++i) {
        word_fixture::Paragraph paragraph;
        paragraph.text = QString::fromLatin1(words(40, i));
        document.paragraphs.push_back(paragraph);
    }
    return word_fixture::buildFile(document);
}

// Created on first use and kept until the program ends, when QTemporaryDir removes it with its
// files; generated() uses it to share documents between runs.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Replaces the contents of an existing file. The file is closed when the function returns, so the
// bytes are flushed before a caller opens the returned path.
QString write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
    return path;
}

// Builds a document the first time its name is asked for and returns the existing file afterwards.
// The name alone decides the content: the extension picks the format and the number the size.
QString generated(const QString& name)
{
    const QString path = folder().filePath(name);
    if (QFile::exists(path))
        return path;
    if (name == QLatin1String("workbook.xlsx"))
        return write(path, xlsx());
    // Takes what stands between the first dash and the next dot: "generated-300.docx" gives
    // "300.docx", then 300. New benchmark names have to keep this pattern.
    const int count = name.section(QLatin1Char('-'), 1, 1).section(QLatin1Char('.'), 0, 0).toInt();
    if (name.endsWith(QLatin1String(".pptx")))
        return write(path, pptx(count));
    // A name ending in ".docx" does not end in ".doc", so it passes this test and reaches the
    // default below.
    if (name.endsWith(QLatin1String(".doc")))
        return write(path, legacyDoc(count));
    return write(path, docx(count));
}

// Completion is detected through the log, not through the view, so callers take the count before a
// render and wait for it to rise. If the logged event is renamed, those waits run into their time
// limit.
int completedRenders()
{
    return glimra_test::hostLogLines(QCoreApplication::applicationPid())
        .filter(QStringLiteral("OfficeRenderer.renderComplete"))
        .size();
}

// A time of -1 means that stage was not reached. The two are set separately, so a run can have a
// first page and still no completion.
struct Timing {
    qint64 firstPageMs = -1;
    qint64 completeMs = -1;
    int pages = 0;
    int width = 0;
};

// One render into a new page view, as the preview widget starts it.
Timing renderOnce(const QString& path)
{
    PdfPreviewWidget view;
    view.resize(900, 700);
    OfficeRenderer renderer;
    Timing timing;
    timing.width = view.preferredRenderWidth();
    // Taken before the render starts; taken later, the line of a quick render could already be
    // counted and the wait below would never see a rise.
    const int completedBefore = completedRenders();
    QElapsedTimer timer;
    // Started before renderFile, so the work done inside that call counts towards the first page.
    timer.start();
    QString error;
    if (!renderer.renderFile(glimra_test::dispatchRequest(path), view, &error)) {
        std::fprintf(stderr, "render failed: %s\n", qPrintable(error));
        return timing;
    }
    // The wait runs the event loop, which delivers the pages to the view. It tests for at least
    // one page because several may arrive in one pass. The limit is ten minutes for each wait.
    if (!QTest::qWaitFor([&] { return view.renderedPageCount() >= 1; }, 600000))
        return timing;
    timing.firstPageMs = timer.elapsed();
    // The worker logs its completion after posting its last page; one more
    // pass of the event loop hands the view everything posted before.
    if (!QTest::qWaitFor([&] { return completedRenders() > completedBefore; }, 600000))
        return timing;
    QCoreApplication::sendPostedEvents();
    timing.completeMs = timer.elapsed();
    timing.pages = view.pageCount();
    return timing;
}

// After a first render: pages 1 to 3 painted again at twice the width, as the
// widget asks after a zoom; the time until all three are in. -1 on failure.
qint64 refreshOnce(const QString& path, int* width)
{
    PdfPreviewWidget view;
    view.resize(900, 700);
    OfficeRenderer renderer;
    // As the preview widget does: the refresh repaints from what the render
    // left with the open document.
    const std::shared_ptr<OpenDocument> document = OpenDocument::open(glimra_test::dispatchRequest(path), &renderer);
    const int completedBefore = completedRenders();
    // The wait is only entered if the render started; either failure returns before *width is set,
    // leaving the caller's value.
    if (!document->renderPages(view, nullptr)
        || !QTest::qWaitFor([&] { return completedRenders() > completedBefore; }, 600000))
        return -1;
    QCoreApplication::sendPostedEvents();
    *width = view.pageImageSize(0).width() * 2;
    // Zero-based and inclusive: 2 for a document of three pages or more, 0 for a single page.
    const int last = std::min(2, view.pageCount() - 1);
    // Started only now, so the first render stays out of the measured time.
    QElapsedTimer timer;
    timer.start();
    const bool started = document->refreshPages(view, 0, last, *width, nullptr);
    if (!started || !QTest::qWaitFor(
            [&] {
                // The old images are half the target width, so a page passes only once its sharper
                // image has replaced them.
                for (int page = 0; page <= last; ++page) {
                    if (view.pageImageSize(page).width() < *width)
                        return false;
                }
                return true;
            },
            600000))
        return -1;
    return timer.elapsed();
}

// Reports the first-page time as the iteration's time, although each iteration also waits for the
// whole render. The file is generated before the loop and so is not timed. The counters come from
// the last iteration and are not averages.
void BM_FirstPage(benchmark::State& state, const char* name)
{
    const QString path = generated(QLatin1String(name));
    Timing last;
    for (auto _ : state) {
        last = renderOnce(path);
        // UseManualTime takes the time from here, in seconds, instead of from the library's own
        // clock.
        state.SetIterationTime(double(last.firstPageMs) / 1000.0);
    }
    state.counters["pages"] = last.pages;
    state.counters["allPagesMs"] = double(last.completeMs);
    state.counters["width"] = last.width;
}

// The iteration counts are fixed because the library would otherwise choose them from the short
// first-page time, while each iteration really lasts as long as the complete render. The 300-page
// document gets three for the same reason.
BENCHMARK_CAPTURE(BM_FirstPage, docx_2, "generated-2.docx")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_FirstPage, docx_30, "generated-30.docx")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_FirstPage, docx_300, "generated-300.docx")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_FirstPage, xlsx_100k, "workbook.xlsx")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_FirstPage, pptx_10, "generated-10.pptx")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_FirstPage, pptx_80, "generated-80.pptx")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_FirstPage, doc_30, "generated-30.doc")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication, which picks its platform plugin when constructed. A value
    // already in the environment wins, so the benchmark can also run on a real display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installGlimraRenderers();
    // Each mode needs its exact number of arguments; any other command line falls through to
    // Google Benchmark at the end.
    if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
        // Opening a file for writing does not create its folder, so the folder has to exist first.
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        const QString dir = QString::fromLocal8Bit(argv[2]);
        for (int pages : {2, 30, 300})
            write(QStringLiteral("%1/generated-%2.docx").arg(dir).arg(pages), docx(pages));
        write(dir + QStringLiteral("/workbook.xlsx"), xlsx());
        for (int slides : {10, 80})
            write(QStringLiteral("%1/generated-%2.pptx").arg(dir).arg(slides), pptx(slides));
        write(dir + QStringLiteral("/generated-30.doc"), legacyDoc(30));
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--first-page") == 0) {
        const Timing timing = renderOnce(QString::fromLocal8Bit(argv[2]));
        std::printf("firstPageMs=%lld allPagesMs=%lld pages=%d width=%d\n", timing.firstPageMs, timing.completeMs,
                    timing.pages, timing.width);
        // Only a missing first page makes the exit code 1; a render that never completed still
        // exits with 0 and shows allPagesMs=-1.
        return timing.firstPageMs < 0 ? 1 : 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--refresh") == 0) {
        int width = 0;
        const qint64 ms = refreshOnce(QString::fromLocal8Bit(argv[2]), &width);
        std::printf("refreshMs=%lld width=%d\n", static_cast<long long>(ms), width);
        return ms < 0 ? 1 : 0;
    }
    // Seven counts the program name, the flag and the five values, which are arguments 2 to 6.
    if (argc == 7 && std::strcmp(argv[1], "--compare") == 0) {
        const auto arg = [argv](int i) { return QString::fromLocal8Bit(argv[i]); };
        // The result is a count of pages, so comparing none is the failure case.
        return compareOfficePages(arg(2), arg(3), arg(4), arg(5), arg(6)) > 0 ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
