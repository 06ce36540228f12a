// buildDocxHtml on generated documents of 30, 300 and 1000 pages.
//   bench_docx_html [benchmark options]     time the conversion per size
//   bench_docx_html --write DIR             write the documents (for the comparison script)
//   bench_docx_html --peak PAGES            one conversion; prints the peak resident size
#include "core/zip_archive.h"
#include "docx_html/docx_html.h"

#include "bench/bench_files.h"
#include "tests/support/zip_fixture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

namespace {

// Counts only the prose paragraphs. The heading, three list items and twelve table cells of a page
// come on top.
constexpr int kParagraphsPerPage = 9;

// A page: a heading now and then, prose with mixed formatting, a list, a
// table, and a picture every fifth page.
QByteArray pageXml(int page)
{
    QByteArray xml;
    const QByteArray n = QByteArray::number(page);
    // Each page opens with a heading. lastRenderedPageBreak records where a page began in an
    // earlier layout, and it is the only page mark written here, as no explicit break follows.
    xml += "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:lastRenderedPageBreak/><w:t>Chapter " + n
        + "</w:t></w:r></w:p>";
    // Each paragraph has three runs, the middle one bold, italic, coloured and 12 pt (24 half
    // points), so the converter meets a change of formatting twice per paragraph.
    for (int i = 0; i < kParagraphsPerPage; ++i) {
        xml += "<w:p><w:pPr><w:spacing w:after=\"120\" w:line=\"276\"/><w:jc w:val=\"both\"/></w:pPr>"
               "<w:r><w:t xml:space=\"preserve\">Page " + n + ", paragraph " + QByteArray::number(i)
            + ": the quick brown fox jumps over the lazy dog while the committee reviews its </w:t></w:r>"
              "<w:r><w:rPr><w:b/><w:i/><w:color w:val=\"1F3864\"/><w:sz w:val=\"24\"/></w:rPr><w:t>annual report</w:t></w:r>"
              "<w:r><w:t xml:space=\"preserve\"> and every figure in it, line by line, until the evening ends and "
              "the lights go out in the hall where the meeting was held.</w:t></w:r></w:p>";
    }
    // All pages share numId 1, so the numbering runs on: 1 to 3 on the first page, 4 to 6 on the
    // second.
    for (int i = 0; i < 3; ++i)
        xml += "<w:p><w:pPr><w:pStyle w:val=\"ListParagraph\"/><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr>"
               "</w:pPr><w:r><w:t>List item " + QByteArray::number(i) + "</w:t></w:r></w:p>";
    // A pct width is in fiftieths of a percent, so 5000 is the full 100 percent.
    xml += "<w:tbl><w:tblPr><w:tblW w:w=\"5000\" w:type=\"pct\"/><w:tblBorders><w:top w:val=\"single\" w:sz=\"4\"/>"
           "<w:bottom w:val=\"single\" w:sz=\"4\"/><w:insideH w:val=\"single\" w:sz=\"4\"/></w:tblBorders></w:tblPr>"
           "<w:tblGrid><w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3000\"/></w:tblGrid>";
    for (int row = 0; row < 4; ++row) {
        xml += "<w:tr>";
        // Only the first row is shaded. The conditional yields a plain C string, and wrapping it
        // in QByteArray is what allows it to be joined to the literal before it.
        for (int col = 0; col < 3; ++col)
            xml += "<w:tc><w:tcPr><w:tcW w:w=\"3000\" w:type=\"dxa\"/>" + QByteArray(row == 0 ? "<w:shd w:fill=\"D9E2F3\"/>" : "")
                + "</w:tcPr><w:p><w:r><w:t>Cell " + QByteArray::number(row) + "." + QByteArray::number(col) + "</w:t></w:r></w:p></w:tc>";
        xml += "</w:tr>";
    }
    xml += "</w:tbl>";
    // The extent in EMU matches the 320 by 200 pixel image at 96 dpi: 320 / 96 * 914400 = 3048000
    // and 200 / 96 * 914400 = 1905000. The id rId10 has to exist in documentRels.
    if (page % 5 == 0)
        xml += "<w:p><w:r><w:drawing><wp:inline><wp:extent cx=\"3048000\" cy=\"1905000\"/><wp:docPr id=\"" + n
            + "\" name=\"Picture\"/><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
              "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"0\" name=\"a.png\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill>"
              "<a:blip r:embed=\"rId10\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" "
              "y=\"0\"/><a:ext cx=\"3048000\" cy=\"1905000\"/></a:xfrm><a:prstGeom prst=\"rect\"/></pic:spPr></pic:pic>"
              "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
    return xml;
}

QByteArray docx(int pages)
{
    // Starts with a space because it is appended directly to the element name. The variable w
    // further down has none, so the text before it ends in a space instead.
    const QByteArray ns = " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
                          " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
                          " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
                          " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
                          " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"";
    QByteArray document = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document" + ns + "><w:body>";
    for (int page = 1; page <= pages; ++page)
        document += pageXml(page);
    document += "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\" "
                "w:left=\"1440\" w:header=\"720\" w:footer=\"720\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>";
    const QByteArray w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
    const QByteArray styles = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:styles " + w
        + "><w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/><w:rPr><w:rFonts "
          "w:ascii=\"Calibri\" w:hAnsi=\"Calibri\"/><w:sz w:val=\"22\"/></w:rPr></w:style><w:style w:type=\"paragraph\" "
          "w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/><w:basedOn w:val=\"Normal\"/><w:pPr><w:spacing w:before=\"240\"/>"
          "<w:outlineLvl w:val=\"0\"/></w:pPr><w:rPr><w:sz w:val=\"32\"/></w:rPr></w:style><w:style w:type=\"paragraph\" "
          "w:styleId=\"ListParagraph\"><w:name w:val=\"List Paragraph\"/><w:basedOn w:val=\"Normal\"/><w:pPr><w:ind "
          "w:left=\"720\"/></w:pPr></w:style></w:styles>";
    // One level is enough, since pageXml uses only ilvl 0.
    const QByteArray numbering = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:numbering " + w
        + "><w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/>"
          "<w:lvlText w:val=\"%1.\"/><w:pPr><w:ind w:left=\"720\" w:hanging=\"360\"/></w:pPr></w:lvl></w:abstractNum>"
          "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num></w:numbering>";
    const QByteArray types =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/><Default Extension=\"png\" ContentType=\"image/png\"/>"
        "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument."
        "wordprocessingml.document.main+xml\"/><Override PartName=\"/word/styles.xml\" ContentType=\"application/"
        "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/><Override PartName=\"/word/numbering.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml\"/></Types>";
    const QByteArray rootRels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas."
                                "openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" Type=\"http://"
                                "schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                                "Target=\"word/document.xml\"/></Relationships>";
    // Ends in a slash, so a relationship type is completed by adding its last segment, such as
    // "styles".
    const QByteArray rt = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    const QByteArray documentRels = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas."
                                    "openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" Type=\""
        + rt + "styles\" Target=\"styles.xml\"/><Relationship Id=\"rId2\" Type=\"" + rt
        + "numbering\" Target=\"numbering.xml\"/><Relationship Id=\"rId10\" Type=\"" + rt
        + "image\" Target=\"media/image1.png\"/></Relationships>";
    // The targets in documentRels are relative to word/, so media/image1.png there is the entry
    // word/media/image1.png here. Both names have to change together.
    return zip_fixture::build({{"[Content_Types].xml", types},
                               {"_rels/.rels", rootRels},
                               {"word/document.xml", document},
                               {"word/_rels/document.xml.rels", documentRels},
                               {"word/styles.xml", styles},
                               {"word/numbering.xml", numbering},
                               {"word/media/image1.png", bench_files::gradientPng(320, 200), false}});
}

// Builds each size once per process. The lookup inserts an empty array for a new size, and empty
// means not built yet. Returning a reference is fine because a std::map does not move its elements
// when others are added.
const QByteArray& cachedDocx(int pages)
{
    static std::map<int, QByteArray> files;
    QByteArray& bytes = files[pages];
    if (bytes.isEmpty())
        bytes = docx(pages);
    return bytes;
}

// Rewrites the file on every call, so it always comes from the current generator, while cachedDocx
// spares the cost of building the bytes again. The file is closed when the function returns,
// before a caller opens the path.
QString writeDocx(const QString& folder, int pages)
{
    const QString path = QDir(folder).filePath(QStringLiteral("generated-%1.docx").arg(pages));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(cachedDocx(pages));
    return path;
}

// The conversion runs only if the package opened. The error text stays local, so callers learn
// just whether both steps succeeded.
bool convertFile(const QString& path, DocxHtmlResult* result)
{
    ZipArchive package;
    QString error;
    return package.openPackage(path, &error) && docx_html::buildDocxHtml(package, result, &error);
}

void BM_BuildDocxHtml(benchmark::State& state)
{
    const int pages = int(state.range(0));
    // Generated and written before the loop. Each iteration then covers opening the package as
    // well as converting it.
    const QString path = writeDocx(bench_files::benchDir().path(), pages);
    for (auto _ : state) {
        DocxHtmlResult result;
        if (!convertFile(path, &result))
            state.SkipWithError("conversion failed");
        benchmark::DoNotOptimize(result.html.size());
    }
    // The second counter is pages times iterations divided by the measured time, then inverted to
    // seconds per page. With 300 pages, 10 iterations and 6 seconds, that is 500 pages per second,
    // or 0.002 seconds per page. A value that stays level across the sizes means linear cost.
    state.counters["pages"] = pages;
    // Time per page, so growth with the document's length shows.
    state.counters["per_page"] =
        benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildDocxHtml)->Arg(30)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QGuiApplication, which picks its platform plugin in the constructor.
    // The offscreen plugin lets the program run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
        // Prints each path on its own line for a script to read. The folder must already exist,
        // since writeDocx does not create it.
        for (const int pages : {30, 300, 1000})
            std::printf("%s\n", qPrintable(writeDocx(QString::fromLocal8Bit(argv[2]), pages)));
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--peak") == 0) {
        // Text that is not a number gives 0, which produces a document with section properties but
        // no pages.
        const int pages = std::atoi(argv[2]);
        const QString path = writeDocx(bench_files::benchDir().path(), pages);
        DocxHtmlResult result;
        const bool ok = convertFile(path, &result);
        rusage usage {};
        // ru_maxrss is the peak since the process started, so it also covers generating and
        // writing the document. Linux reports it in kilobytes, so 204800 prints as 200.0.
        getrusage(RUSAGE_SELF, &usage);
        std::printf("pages=%d ok=%d blocks=%d html_chars=%d peak_rss_mb=%.1f\n", pages, int(ok), int(result.blocks.size()),
                    int(result.html.size()), usage.ru_maxrss / 1024.0);
        // The figures are printed even when the conversion fails, and the exit code carries the
        // outcome.
        return ok ? 0 : 1;
    }
    // Reached when neither command matched with exactly one argument after it.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
