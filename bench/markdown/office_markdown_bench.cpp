// Office packages to Markdown on the GUI thread: conversion alone, and
// conversion plus showing the page with the copy's pictures embedded, for a
// 300-page DOCX (2 MB of text, 50 pictures), a 50-slide PPTX and a 5-sheet
// workbook. With GLIMRA_BENCH_OUTPUT_DIR set the packages are written there
// and kept, so bench/office_markdown_vs_pandoc.sh can hand the DOCX to pandoc.

#include "bench/bench_files.h"
#include "markdown/office_markdown.h"
#include "markdown/office_markdown_renderer.h"
#include "tests/support/zip_fixture.h"
#include "tests/support/dispatch_request.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextBrowser>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// Builds a DOCX, a PPTX and an XLSX from generated text and pictures, then times their conversion
// to Markdown and their display in a text view. Each builder writes its package on the first call
// and keeps the path in a static, so a benchmark can ask for it again without a rebuild. The timed
// loops sit in convertOnly and convertAndShow, which both end by reporting memory and sizes. main
// sets the Qt platform, the application object and the data folder first, because the renderer and
// its view depend on them.
constexpr int kDocxPages = 300;
// Divided by 400 characters a paragraph this gives 5000 paragraphs. kDocxPages and kDocxPictures
// must not exceed that number, since docxFile uses 5000 / pages and 5000 / pictures as modulo
// divisors, which must not become 0.
constexpr qint64 kDocxTextChars = 2 * 1000 * 1000;
constexpr int kDocxPictures = 50;
constexpr int kSlides = 50;
constexpr int kSheets = 5;
constexpr int kSheetRows = 2000;
// At most 26, because xlsxFile makes the column name from the single letter 'A' + c.
constexpr int kSheetColumns = 10;

// Deterministic words, so every run converts the same text.
class Words {
public:
    // A linear congruential step that relies on unsigned wraparound at 32 bits. The index comes
    // from the upper half of the state, as the low bits of such a generator repeat after short
    // periods. From the start value 7 the state becomes 3429651764, its upper half is 52332, and
    // 52332 % 20 = 12 picks "in".
    QByteArray next()
    {
        static const char* const kWords[] = {"preview", "quarterly", "figures", "the", "of", "report", "and",
                                             "market", "growth", "a", "customer", "service", "in", "review",
                                             "budget", "team", "results", "to", "project", "delivery"};
        state_ = state_ * 1103515245u + 12345u;
        return kWords[(state_ >> 16) % (sizeof(kWords) / sizeof(kWords[0]))];
    }
    // Adds whole words, each with a space after it, until the length is reached, so the result
    // ends in a space and can run past chars by part of a word. Zero or less gives an empty text.
    QByteArray sentence(int chars)
    {
        QByteArray text;
        while (text.size() < chars)
            text += next() + ' ';
        return text;
    }

private:
    // Each package builder makes its own Words and so starts from this value. The text of one
    // package therefore doesn't depend on which others were built before it.
    quint32 state_ = 7;
};

// Fills an 800 x 600 image with a pattern shifted by the seed and returns it as JPEG bytes. At the
// top left pixel, seed 3 gives red 39, green 3 and blue 21, so the pictures in a package differ
// from one another.
QByteArray picture(int seed)
{
    QImage image(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // Format_RGB32 stores one 32-bit value per pixel, which is what makes the cast to QRgb
        // valid. Another format would need another way of writing the line.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x + seed * 13) & 0xff, (y * 2 + seed) & 0xff, ((x ^ y) + seed * 7) & 0xff);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

// Makes one picture entry for a .rels part. Both arguments go into the XML unescaped, so they must
// not hold quotes, ampersands or angle brackets. The target is relative to the folder of the part
// that owns the relationships, hence "media/..." for the document and "../media/..." for slides
// and drawings.
QByteArray relationship(const QByteArray& id, const QByteArray& target)
{
    return "<Relationship Id=\"" + id
        + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" Target=\"" + target
        + "\"/>";
}

QString outputFolder()
{
    const QString folder = qEnvironmentVariable("GLIMRA_BENCH_OUTPUT_DIR");
    if (folder.isEmpty())
        return bench_files::benchDir().path();
    QDir().mkpath(folder);
    return folder;
}

// Replaces a file of the same name left by an earlier run. The QFile closes when the function
// returns, so the bytes are written out before a caller opens the path.
QString writePackage(const QString& name, const QVector<zip_fixture::Entry>& entries)
{
    const QString path = outputFolder() + QLatin1Char('/') + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(zip_fixture::build(entries));
    return path;
}

QString docxFile()
{
    // The lambda runs on the first call only. The benchmark library may call a benchmark function
    // several times while it settles the iteration count, and those calls just get the stored
    // path.
    static const QString path = [] {
        Words words;
        QByteArray body;
        QByteArray rels;
        QVector<zip_fixture::Entry> media;
        const int paragraphs = int(kDocxTextChars / 400);
        // Integer division: 5000 / 300 = 16 paragraphs a page, so breaks come before paragraphs
        // 16, 32 and so on up to 4992. The i > 0 test below keeps the document from opening with
        // an empty page.
        const int perPage = paragraphs / kDocxPages;
        for (int i = 0; i < paragraphs; ++i) {
            if (i % perPage == 0 && i > 0)
                body += "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>";
            QByteArray properties;
            // Headings win over list items where both would apply. Paragraphs 0, 25, 50 and 75
            // become Heading1, Heading2, Heading1 and Heading2, while 10, 20, 30 and 40 are list
            // items and 50 stays a heading. The style ids and numId 1 must match styles.xml and
            // numbering.xml below.
            if (i % 25 == 0)
                properties = "<w:pPr><w:pStyle w:val=\"Heading" + QByteArray::number(1 + (i / 25) % 2) + "\"/></w:pPr>";
            else if (i % 10 == 0)
                properties = "<w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr>";
            body += "<w:p>" + properties;
            const int length = i % 25 == 0 ? 40 : 400;
            // Splits the paragraph into four runs with the second in bold, so the converter has to
            // join runs of differing format. Each run asks for a quarter of the length, 100
            // characters for body text or 10 for a heading. The words end in spaces, which
            // xml:space="preserve" keeps between runs.
            for (int run = 0; run < 4; ++run) {
                body += run == 1 ? "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">"
                                 : "<w:r><w:rPr><w:rFonts w:ascii=\"Calibri\"/><w:sz w:val=\"22\"/></w:rPr>"
                                   "<w:t xml:space=\"preserve\">";
                body += words.sentence(length / 4) + "</w:t></w:r>";
            }
            body += "</w:p>";
            // With 5000 paragraphs and 50 pictures one follows every 100th paragraph, from 0 to
            // 4900. The size test holds the count at kDocxPictures when the division leaves a
            // remainder and the step would yield more.
            if (i % (paragraphs / kDocxPictures) == 0 && media.size() < kDocxPictures) {
                // The number ties three places together: the r:embed id in the body, the same id
                // in the relationships, and the name of the media entry. For the first picture
                // these are rIdImg1, media/image1.jpg and word/media/image1.jpg. If one differs,
                // the picture can't be found.
                const QByteArray n = QByteArray::number(media.size() + 1);
                body += "<w:p><w:r><w:drawing><wp:inline><a:graphic><a:graphicData><pic:pic><pic:blipFill>"
                        "<a:blip r:embed=\"rIdImg" + n + "\"/></pic:blipFill></pic:pic></a:graphicData></a:graphic>"
                        "</wp:inline></w:drawing></w:r></w:p>";
                rels += relationship("rIdImg" + n, "media/image" + n + ".jpg");
                media.append({"word/media/image" + n + ".jpg", picture(media.size()), false});
            }
            // Puts a table of 5 rows and 4 columns after paragraphs 80, 240, 400 and so on up to
            // 4880, 31 tables in all.
            if (i % 160 == 80) {
                body += "<w:tbl>";
                for (int r = 0; r < 5; ++r) {
                    body += "<w:tr>";
                    for (int c = 0; c < 4; ++c)
                        body += "<w:tc><w:p><w:r><w:t>" + words.sentence(12) + "</w:t></w:r></w:p></w:tc>";
                    body += "</w:tr>";
                }
                body += "</w:tbl>";
            }
        }
        // A complete package, so that other readers take it too.
        QVector<zip_fixture::Entry> entries {
            {"[Content_Types].xml",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
             "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Default Extension=\"jpg\" ContentType=\"image/jpeg\"/>"
             "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
             "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
             "<Override PartName=\"/word/styles.xml\" ContentType=\"application/"
             "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
             "<Override PartName=\"/word/numbering.xml\" ContentType=\"application/"
             "vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml\"/></Types>"},
            {"_rels/.rels",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
             "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
             "officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
            {"word/numbering.xml",
             "<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
             "<w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"bullet\"/>"
             "<w:lvlText w:val=\"*\"/></w:lvl></w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/>"
             "</w:num></w:numbering>"},
            {"word/document.xml",
             "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
             "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
             " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
             " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
             " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
             " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>"
                 + body + "<w:sectPr/></w:body></w:document>"},
            {"word/_rels/document.xml.rels",
             "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" + rels
                 + "<Relationship Id=\"rIdStyles\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                   "relationships/styles\" Target=\"styles.xml\"/><Relationship Id=\"rIdNumbering\" Type=\"http://"
                   "schemas.openxmlformats.org/officeDocument/2006/relationships/numbering\" Target=\"numbering.xml\"/>"
                   "</Relationships>"},
            {"word/styles.xml",
             "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
             "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/></w:style>"
             "<w:style w:type=\"paragraph\" w:styleId=\"Heading2\"><w:name w:val=\"heading 2\"/></w:style>"
             "</w:styles>"},
        };
        // The pictures come last, after the content types and the XML parts that refer to them.
        return writePackage(QStringLiteral("bench.docx"), entries + media);
    }();
    return path;
}

QString pptxFile()
{
    static const QString path = [] {
        Words words;
        // The presentation part lists no slides, so only the part names slide1.xml to slide50.xml
        // tell a reader which slides there are and in what order.
        QVector<zip_fixture::Entry> entries {
            {"[Content_Types].xml", "<Types/>"}, {"ppt/presentation.xml", "<p:presentation xmlns:p=\"urn:p\"/>"}};
        for (int s = 1; s <= kSlides; ++s) {
            const QByteArray n = QByteArray::number(s);
            // One short text as a first shape, then a second shape with six paragraphs at level 1.
            // The second shape's text body stays open here and is closed after the loop, before
            // the picture.
            QByteArray shapes = "<p:sp><p:txBody><a:p><a:r><a:t>" + words.sentence(30) + "</a:t></a:r></a:p></p:txBody></p:sp>"
                                "<p:sp><p:txBody>";
            for (int p = 0; p < 6; ++p)
                shapes += "<a:p><a:pPr lvl=\"1\"/><a:r><a:rPr lang=\"en-US\"/><a:t>" + words.sentence(80) + "</a:t></a:r></a:p>";
            // Every slide can use the same id rId2, because ids are looked up in the slide's own
            // .rels part, where each points to a different image.
            shapes += "</p:txBody></p:sp><p:pic><p:blipFill><a:blip r:embed=\"rId2\"/></p:blipFill></p:pic>";
            entries.append({"ppt/slides/slide" + n + ".xml",
                            "<p:sld xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\""
                            " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
                            " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                            "<p:cSld><p:spTree>" + shapes + "</p:spTree></p:cSld></p:sld>"});
            entries.append({"ppt/slides/_rels/slide" + n + ".xml.rels",
                            "<Relationships>" + relationship("rId2", "../media/image" + n + ".jpg") + "</Relationships>"});
            entries.append({"ppt/media/image" + n + ".jpg", picture(s), false});
        }
        return writePackage(QStringLiteral("bench.pptx"), entries);
    }();
    return path;
}

QString xlsxFile()
{
    static const QString path = [] {
        Words words;
        QByteArray shared = "<sst>";
        // The string cells below refer to these 500 entries by index, so this count and the % 500
        // in the cell loop must change together.
        for (int i = 0; i < 500; ++i)
            shared += "<si><t>" + words.sentence(16) + "</t></si>";
        shared += "</sst>";
        QByteArray workbook = "<workbook xmlns:r=\"urn:r\"><sheets>";
        QByteArray workbookRels = "<Relationships>";
        QVector<zip_fixture::Entry> entries {{"[Content_Types].xml", "<Types/>"}, {"xl/sharedStrings.xml", shared}};
        for (int s = 1; s <= kSheets; ++s) {
            const QByteArray n = QByteArray::number(s);
            // The r:id here and the Id in the workbook's relationships must be equal, as they lead
            // from the sheet's name to its part. Both texts grow with the loop and are added to
            // the package after it.
            workbook += "<sheet name=\"Sheet" + n + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
            workbookRels += "<Relationship Id=\"rId" + n + "\" Type=\"worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
            QByteArray rows;
            for (int r = 1; r <= kSheetRows; ++r) {
                rows += "<row r=\"" + QByteArray::number(r) + "\">";
                for (int c = 0; c < kSheetColumns; ++c) {
                    const QByteArray ref = QByteArray(1, char('A' + c)) + QByteArray::number(r);
                    // Columns B, D, F, H and J hold indexes into the shared strings, the others
                    // plain numbers. B1 gets (7 + 1) % 500 = 8, and C1 gets 1.25 + 2 = 3.25.
                    // QByteArray::number writes six significant digits, enough for the largest
                    // values here, such as 2506.75 in I1999.
                    rows += c % 2 ? "<c r=\"" + ref + "\" t=\"s\"><v>" + QByteArray::number((r * 7 + c) % 500) + "</v></c>"
                                  : "<c r=\"" + ref + "\"><v>" + QByteArray::number(r * 1.25 + c) + "</v></c>";
                }
                rows += "</row>";
            }
            // A sheet reaches its picture in two steps: rIdD leads to the drawing part, and rId1
            // in the drawing's own relationships leads to the image.
            entries.append({"xl/worksheets/sheet" + n + ".xml",
                            "<worksheet xmlns:r=\"urn:r\"><sheetData>" + rows + "</sheetData><drawing r:id=\"rIdD\"/></worksheet>"});
            entries.append({"xl/worksheets/_rels/sheet" + n + ".xml.rels",
                            "<Relationships><Relationship Id=\"rIdD\" Type=\"drawing\" Target=\"../drawings/drawing" + n
                                + ".xml\"/></Relationships>"});
            entries.append({"xl/drawings/drawing" + n + ".xml",
                            "<xdr:wsDr xmlns:xdr=\"urn:xdr\" xmlns:a=\"urn:a\" xmlns:r=\"urn:r\"><xdr:pic><xdr:blipFill>"
                            "<a:blip r:embed=\"rId1\"/></xdr:blipFill></xdr:pic></xdr:wsDr>"});
            entries.append({"xl/drawings/_rels/drawing" + n + ".xml.rels",
                            "<Relationships>" + relationship("rId1", "../media/image" + n + ".jpg") + "</Relationships>"});
            entries.append({"xl/media/image" + n + ".jpg", picture(s), false});
        }
        entries.append({"xl/workbook.xml", workbook + "</sheets></workbook>"});
        entries.append({"xl/_rels/workbook.xml.rels", workbookRels + "</Relationships>"});
        return writePackage(QStringLiteral("bench.xlsx"), entries);
    }();
    return path;
}

// Call it after the timed loop, so that the file query and the counters stay out of the measured
// time.
void reportPeak(benchmark::State& state, const QString& path, int markdownChars)
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, so one division yields MiB. The value is the peak of the whole
    // process and never falls: it includes building the packages and any benchmark run earlier. To
    // see one benchmark's own peak, run it alone with a filter.
    state.counters["peakRssMiB"] = double(usage.ru_maxrss) / 1024.0;
    state.counters["fileMiB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    state.counters["markdownChars"] = markdownChars;
}

void convertOnly(benchmark::State& state, const QString& path)
{
    // Detected once, as the dispatch does before the converter runs.
    const DocumentFormat format = glimra_test::dispatchRequest(path).format;
    // Lives outside the loop so that the size from the last iteration can be reported afterwards.
    office_markdown::ConversionResult result;
    for (auto _ : state) {
        QString error;
        if (!office_markdown::convert(path, format, &result, &error))
            state.SkipWithError(error.toUtf8().constData());
        // Uses the result, so the compiler can't drop the work as having no effect.
        benchmark::DoNotOptimize(result.markdown.size());
    }
    reportPeak(state, path, result.markdown.size());
}

// What the preview does on the GUI thread: convert, show, keep the copy.
void convertAndShow(benchmark::State& state, const QString& path)
{
    // One view and one renderer serve all iterations, so from the second one on the time includes
    // replacing the page already there. The view gets a size but is never shown.
    QTextBrowser view;
    view.resize(900, 700);
    OfficeMarkdownRenderer renderer;
    QString markdown;
    for (auto _ : state) {
        QString error;
        // The dispatch request is built inside the loop, so its format detection counts here,
        // while convertOnly leaves it out. The difference between the two DOCX results is
        // therefore a little more than the cost of showing the page.
        if (!renderer.renderFile(glimra_test::dispatchRequest(path), view, &markdown, &error))
            state.SkipWithError(error.toUtf8().constData());
        benchmark::DoNotOptimize(markdown.size());
    }
    reportPeak(state, path, markdown.size());
}

void BM_OfficeMarkdownDocxConvert(benchmark::State& state) { convertOnly(state, docxFile()); }
void BM_OfficeMarkdownDocxShow(benchmark::State& state) { convertAndShow(state, docxFile()); }
void BM_OfficeMarkdownPptxShow(benchmark::State& state) { convertAndShow(state, pptxFile()); }
void BM_OfficeMarkdownXlsxShow(benchmark::State& state) { convertAndShow(state, xlsxFile()); }

// No iteration count is set, so the library repeats each benchmark until the timing is steady
// enough. The names are what a command line filter matches.
BENCHMARK(BM_OfficeMarkdownDocxConvert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OfficeMarkdownDocxShow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OfficeMarkdownPptxShow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OfficeMarkdownXlsxShow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform plugin when constructed. A
    // platform already set in the environment is kept, so the run can also use a real display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Pictures are cached below the run's own folder, never the user's data.
    qputenv("XDG_DATA_HOME", QFile::encodeName(bench_files::benchDir().filePath(QStringLiteral("data"))));
    // The packages are written before any timing starts.
    docxFile();
    // The returned paths are dropped; the calls only fill the statics, so that no image encoding
    // or packing falls into a benchmark.
    pptxFile();
    xlsxFile();
    // Runs after the packages are built, so they are written even when a filter selects few
    // benchmarks or none. It takes the library's own flags out of argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
