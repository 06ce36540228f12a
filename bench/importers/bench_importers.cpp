// The RTF, ODT and EPUB imports on generated books of 30, 300 and 1000
// pages (headings, prose with mixed formatting, lists, tables, a picture
// every fifth page), and the model's HTML page of each.
//   bench_importers [benchmark options]   every import and the page per size
//   bench_importers --write DIR           write generated-N.{rtf,odt,epub} (for bench/importers_vs_soffice.sh)
//   bench_importers --peak FILE           one import; the resident size before, at peak and added
//   bench_importers --time FILE           one import in this process; its milliseconds
#include "docmodel/document.h"
#include "importers/document_html.h"
#include "importers/epub_import.h"
#include "importers/odt_import.h"
#include "importers/rtf_import.h"

#include "bench/bench_files.h"
#include "tests/support/zip_fixture.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

// The sizes for --write. The benchmark registrations below repeat the same numbers, so change both
// together.
constexpr int kSizes[] = {30, 300, 1000};
constexpr int kPagesPerChapter = 10; // EPUB: one content document per ten pages

// The same picture goes into all three formats. The RTF states its 240 by 160 pixels directly, and
// the ODT frame gives the size at 96 dpi: 240 / 96 * 2.54 = 6.35 cm wide and 4.23 cm high.
QByteArray picturePng()
{
    return bench_files::gradientPng(240, 160);
}

// Ends in the middle of a sentence, after a space. Each generator adds a bold italic "annual
// report" and then kTail, so every paragraph has three runs. The page and paragraph numbers keep
// the paragraphs distinct.
QByteArray prose(int page, int i)
{
    return "Page " + QByteArray::number(page) + ", paragraph " + QByteArray::number(i)
        + ": the quick brown fox jumps over the lazy dog while the committee reviews its ";
}

const QByteArray kTail = " and every figure in it, line by line, until the evening ends.";

// Builds the RTF as one string. Lengths are in twips, 1440 to the inch, so the page is 8.5 by 11
// inches with one-inch margins, and font sizes are in half points, so fs32 is 16 pt and fs22 is 11
// pt. The colour table starts with an empty entry for the automatic colour, which makes cf1 the
// blue 31, 56, 100.
QByteArray generatedRtf(int pages)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Liberation Serif;}"
                     "{\\f1\\fswiss\\fcharset0 Liberation Sans;}}{\\colortbl;\\red31\\green56\\blue100;}"
                     "{\\*\\generator bench;}\\paperw12240\\paperh15840\\margl1440\\margr1440\\margt1440\\margb1440\n";
    // Encoded once before the loop. Hex doubles the size of the PNG, and the space after pich160
    // ends that control word so that the digits are read as data.
    const QByteArray picture = "{\\pict\\pngblip\\picw240\\pich160 " + picturePng().toHex() + "}";
    for (int page = 1; page <= pages; ++page) {
        rtf += "\\pard\\sb240\\sa120\\f1\\fs32\\b Chapter " + QByteArray::number(page) + "\\b0\\par\n";
        for (int i = 0; i < 5; ++i)
            rtf += "\\pard\\qj\\sa120\\sl276\\slmult1\\f0\\fs22 " + prose(page, i)
                + "{\\b\\i\\cf1 annual report}" + kTail + "\\par\n";
        // The left indent alternates between 720 and 1080 twips, while the negative first-line
        // indent hangs the bullet 360 twips to the left of the text.
        for (int i = 0; i < 4; ++i)
            rtf += "\\pard\\li" + QByteArray::number(720 + 360 * (i % 2)) + "\\fi-360 \\bullet\\tab List item "
                + QByteArray::number(i) + "\\par\n";
        for (int row = 0; row < 4; ++row) {
            // Each cellx gives the right edge of a cell from the left margin, so the three columns
            // are 3000 twips wide each. The row definition is repeated for every row, as RTF has
            // no table object that holds it.
            rtf += "\\trowd\\cellx3000\\cellx6000\\cellx9000\\pard\\intbl ";
            for (int col = 0; col < 3; ++col)
                rtf += "Cell " + QByteArray::number(row) + "." + QByteArray::number(col) + "\\cell ";
            rtf += "\\row\n";
        }
        // A book of 30 pages gets 6 pictures. Each one is a full copy of the hex data, so the RTF
        // grows with them, while the ODT and EPUB store the picture once and refer to it.
        if (page % 5 == 0)
            rtf += "\\pard " + picture + "\\par\n";
        rtf += "\\pard\\page\\par\n";
    }
    return rtf + "}";
}

// Deflate is turned off for the mimetype entries, which both package formats want stored plain,
// and for the ODT and EPUB pictures, since PNG data is already compressed.
zip_fixture::Entry entry(const QByteArray& name, const QByteArray& data, bool deflate = true)
{
    zip_fixture::Entry item;
    item.name = name;
    item.data = data;
    item.deflate = deflate;
    return item;
}

// Collects the text of all pages first, then wraps it into content.xml and packs it with the
// styles, the manifest and the one picture. The style names used in the body must match those
// defined in the two XML parts: T1 and Break in content.xml, Body and Heading in styles.xml.
QByteArray generatedOdt(int pages)
{
    QByteArray body;
    for (int page = 1; page <= pages; ++page) {
        body += "<text:h text:style-name=\"Heading\" text:outline-level=\"1\">Chapter " + QByteArray::number(page)
            + "</text:h>";
        for (int i = 0; i < 5; ++i)
            body += "<text:p text:style-name=\"Body\">" + prose(page, i)
                + "<text:span text:style-name=\"T1\">annual report</text:span>" + kTail + "</text:p>";
        body += "<text:list>";
        for (int i = 0; i < 4; ++i)
            body += "<text:list-item><text:p>List item " + QByteArray::number(i) + "</text:p></text:list-item>";
        // A single column element with a repeat count of 3 declares the columns that the three
        // cells of each row fill.
        body += "</text:list><table:table><table:table-column table:number-columns-repeated=\"3\"/>";
        for (int row = 0; row < 4; ++row) {
            body += "<table:table-row>";
            for (int col = 0; col < 3; ++col)
                body += "<table:table-cell><text:p>Cell " + QByteArray::number(row) + "." + QByteArray::number(col)
                    + "</text:p></table:table-cell>";
            body += "</table:table-row>";
        }
        body += "</table:table>";
        if (page % 5 == 0)
            body += "<text:p><draw:frame svg:width=\"6.35cm\" svg:height=\"4.23cm\"><draw:image "
                    "xlink:href=\"Pictures/image1.png\"/></draw:frame></text:p>";
        // An empty paragraph whose style asks for a page break after it. This is the counterpart
        // of the RTF's page command.
        body += "<text:p text:style-name=\"Break\"/>";
    }
    // Shared by content.xml and styles.xml. Each is parsed as a document of its own and has to
    // declare every prefix it uses.
    const QByteArray ns = " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
                          " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
                          " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
                          " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
                          " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
                          " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
                          " xmlns:xlink=\"http://www.w3.org/1999/xlink\""
                          " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\"";
    // T1 gives the middle run the same look as in the RTF: bold, italic and #1f3864, which is 31,
    // 56, 100 in decimal.
    const QByteArray content =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content" + ns + " office:version=\"1.2\">"
        "<office:automatic-styles><style:style style:name=\"T1\" style:family=\"text\"><style:text-properties "
        "fo:font-weight=\"bold\" fo:font-style=\"italic\" fo:color=\"#1f3864\"/></style:style>"
        "<style:style style:name=\"Break\" style:family=\"paragraph\"><style:paragraph-properties "
        "fo:break-after=\"page\"/></style:style></office:automatic-styles><office:body><office:text>"
        + body + "</office:text></office:body></office:document-content>";
    // The Body values follow the RTF in other units. 11pt is fs22, a line height of 115% is sl276
    // over the 240 of a single line, and 0.21 cm is about 120 twips. The page of 21.59 by 27.94 cm
    // is again 8.5 by 11 inches. The master page refers to the page layout by the name pm1, so the
    // two must be renamed together.
    const QByteArray styles =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-styles" + ns + " office:version=\"1.2\">"
        "<office:styles><style:style style:name=\"Standard\" style:family=\"paragraph\"><style:text-properties "
        "style:font-name=\"Liberation Serif\" fo:font-size=\"11pt\"/></style:style>"
        "<style:style style:name=\"Body\" style:family=\"paragraph\" style:parent-style-name=\"Standard\">"
        "<style:paragraph-properties fo:text-align=\"justify\" fo:margin-bottom=\"0.21cm\" fo:line-height=\"115%\"/>"
        "</style:style><style:style style:name=\"Heading\" style:family=\"paragraph\" "
        "style:parent-style-name=\"Standard\"><style:paragraph-properties fo:margin-top=\"0.42cm\"/>"
        "<style:text-properties style:font-name=\"Liberation Sans\" fo:font-size=\"16pt\" fo:font-weight=\"bold\"/>"
        "</style:style></office:styles><office:automatic-styles><style:page-layout style:name=\"pm1\">"
        "<style:page-layout-properties fo:page-width=\"21.59cm\" fo:page-height=\"27.94cm\" fo:margin-top=\"2.54cm\" "
        "fo:margin-bottom=\"2.54cm\" fo:margin-left=\"2.54cm\" fo:margin-right=\"2.54cm\"/></style:page-layout>"
        "</office:automatic-styles><office:master-styles><style:master-page style:name=\"Standard\" "
        "style:page-layout-name=\"pm1\"/></office:master-styles></office:document-styles>";
    // Lists the parts of the package by their paths in the zip. A part added to the build call
    // below needs an entry here as well.
    const QByteArray manifest =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:"
        "opendocument:xmlns:manifest:1.0\" manifest:version=\"1.2\"><manifest:file-entry manifest:full-path=\"/\" "
        "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/><manifest:file-entry "
        "manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/><manifest:file-entry "
        "manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/><manifest:file-entry "
        "manifest:full-path=\"Pictures/image1.png\" manifest:media-type=\"image/png\"/></manifest:manifest>";
    // The mimetype entry must come first and uncompressed, so that a reader finds the type at a
    // fixed place near the start of the file.
    return zip_fixture::build({entry("mimetype", "application/vnd.oasis.opendocument.text", false),
                               entry("content.xml", content), entry("styles.xml", styles),
                               entry("META-INF/manifest.xml", manifest),
                               entry("Pictures/image1.png", picturePng(), false)});
}

QByteArray generatedEpub(int pages)
{
    QVector<zip_fixture::Entry> entries = {
        entry("mimetype", "application/epub+zip", false),
        entry("META-INF/container.xml",
              "<?xml version=\"1.0\"?><container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:"
              "container\"><rootfiles><rootfile full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package"
              "+xml\"/></rootfiles></container>"),
        entry("OEBPS/Images/image1.png", picturePng(), false),
    };
    QByteArray manifest = "<item id=\"img\" href=\"Images/image1.png\" media-type=\"image/png\"/>";
    QByteArray spine;
    // Chapters are named after their first page: 30 pages give ch1, ch11 and ch21. The second test
    // of the inner loop cuts the last chapter short when the count isn't a multiple of ten, so 25
    // pages would end with a chapter of pages 21 to 25.
    for (int first = 1; first <= pages; first += kPagesPerChapter) {
        const QByteArray id = "ch" + QByteArray::number(first);
        QByteArray body;
        for (int page = first; page < first + kPagesPerChapter && page <= pages; ++page) {
            body += "<h1>Chapter " + QByteArray::number(page) + "</h1>";
            for (int i = 0; i < 5; ++i)
                body += "<p>" + prose(page, i) + "<strong><em>annual report</em></strong>" + kTail + "</p>\n";
            body += "<ul>";
            for (int i = 0; i < 4; ++i)
                body += "<li>List item " + QByteArray::number(i) + "</li>";
            body += "</ul><table>";
            for (int row = 0; row < 4; ++row) {
                body += "<tr>";
                for (int col = 0; col < 3; ++col)
                    body += "<td>Cell " + QByteArray::number(row) + "." + QByteArray::number(col) + "</td>";
                body += "</tr>";
            }
            body += "</table>";
            // The path is relative to the chapter in OEBPS/Text, so it goes up one folder. The
            // manifest's own paths are relative to content.opf and start at OEBPS.
            if (page % 5 == 0)
                body += "<p><img src=\"../Images/image1.png\" alt=\"\"/></p>";
        }
        entries.append(entry("OEBPS/Text/" + id + ".xhtml",
                             "<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE html><html xmlns=\"http://www.w3.org/"
                             "1999/xhtml\"><head><title>" + id + "</title><link rel=\"stylesheet\" href=\"../style.css\"/>"
                             "</head><body>" + body + "</body></html>"));
        manifest += "<item id=\"" + id + "\" href=\"Text/" + id + ".xhtml\" media-type=\"application/xhtml+xml\"/>";
        // The spine sets the reading order, so its entries must be added in page order. Each idref
        // has to equal the id of a manifest item.
        spine += "<itemref idref=\"" + id + "\"/>";
    }
    entries.append(entry("OEBPS/content.opf",
                         "<?xml version=\"1.0\" encoding=\"utf-8\"?><package xmlns=\"http://www.idpf.org/2007/opf\" "
                         "version=\"3.0\" unique-identifier=\"id\"><metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
                         "<dc:identifier id=\"id\">bench</dc:identifier><dc:title>Bench</dc:title></metadata><manifest>"
                         + manifest + "</manifest><spine>" + spine + "</spine></package>"));
    return zip_fixture::build(entries);
}

// A kind other than rtf or odt gives an EPUB.
QByteArray generated(const QString& kind, int pages)
{
    return kind == QLatin1String("rtf") ? generatedRtf(pages)
        : kind == QLatin1String("odt")  ? generatedOdt(pages)
                                        : generatedEpub(pages);
}

// Chooses the importer by the file's suffix in any letter case. A suffix other than rtf or odt
// goes to the EPUB importer, whose result then decides. The error pointer is handed on as it is.
bool importFile(const QString& path, docmodel::Document* document, QString* error)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("rtf"))
        return docmodel::buildRtfPreviewModel(path, document, error);
    if (suffix == QLatin1String("odt"))
        return docmodel::buildOdtPreviewModel(path, document, error);
    return docmodel::buildEpubPreviewModel(path, document, error);
}

QString generatedFile(const QString& kind, int pages)
{
    const QString path = bench_files::benchDir().filePath(QStringLiteral("generated-%1.%2").arg(pages).arg(kind));
    // A file that is already there is used again without a look at its content. After a change to
    // a generator, the old file must go before the benchmarks can see the new one.
    if (!QFile::exists(path)) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(generated(kind, pages));
    }
    return path;
}

void importBenchmark(benchmark::State& state, const QString& kind)
{
    const int pages = int(state.range(0));
    const QString path = generatedFile(kind, pages);
    for (auto _ : state) {
        docmodel::Document document;
        QString error;
        if (!importFile(path, &document, &error))
            state.SkipWithError(qPrintable(error));
        benchmark::DoNotOptimize(document.mainStory.data());
    }
    // Seconds per page: it must not grow with the book.
    state.counters["per_page"] = benchmark::Counter(
        double(pages), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RtfImport(benchmark::State& state) { importBenchmark(state, QStringLiteral("rtf")); }
void BM_OdtImport(benchmark::State& state) { importBenchmark(state, QStringLiteral("odt")); }
void BM_EpubImport(benchmark::State& state) { importBenchmark(state, QStringLiteral("epub")); }

// Imports the ODT book once outside the loop, so the time covers only the conversion of the
// finished model to HTML and the release of the string.
void BM_DocumentHtml(benchmark::State& state)
{
    docmodel::Document document;
    importFile(generatedFile(QStringLiteral("odt"), int(state.range(0))), &document, nullptr);
    for (auto _ : state) {
        const QString html = docmodel::documentToHtml(document);
        benchmark::DoNotOptimize(html.constData());
    }
}

BENCHMARK(BM_RtfImport)->Arg(30)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OdtImport)->Arg(30)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EpubImport)->Arg(30)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentHtml)->Arg(30)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

// Runs one of the command-line tools and returns its exit code, 0 or 1. The result is -1 when the
// arguments fit none of them, including a known command with the wrong number of arguments, and
// main then goes on to the benchmarks.
int runTool(int argc, char** argv)
{
    const QString command = QString::fromLocal8Bit(argv[1]);
    if (command == QLatin1String("--write") && argc == 3) {
        const QString dir = QString::fromLocal8Bit(argv[2]);
        QDir().mkpath(dir);
        for (const char* kind : {"rtf", "odt", "epub"}) {
            for (int pages : kSizes) {
                QFile file(dir + QStringLiteral("/generated-%1.%2").arg(pages).arg(QLatin1String(kind)));
                // The first file that can't be opened or written ends the run with 1. Files
                // written before it stay in the folder.
                if (!file.open(QIODevice::WriteOnly) || file.write(generated(QLatin1String(kind), pages)) < 0)
                    return 1;
            }
        }
        return 0;
    }
    if ((command == QLatin1String("--peak") || command == QLatin1String("--time")) && argc == 3) {
        const QString path = QString::fromLocal8Bit(argv[2]);
        // Read before the document exists, so that the difference to the peak is what the import
        // added to a process with Qt already loaded.
        const long before = bench_files::statusKb("VmRSS:");
        QElapsedTimer timer;
        timer.start();
        docmodel::Document document;
        QString error;
        if (!importFile(path, &document, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        // Taken before the memory figures are read and printed, so that this work isn't counted.
        // With --time the number stands alone on its line, which is easy for a script to read.
        const qint64 ms = timer.elapsed();
        if (command == QLatin1String("--time"))
            std::printf("%lld\n", static_cast<long long>(ms));
        else
            std::printf("%-22s rss_before_kb=%ld peak_kb=%ld added_mb=%.1f blocks=%zu\n",
                        qPrintable(QFileInfo(path).fileName()), before, bench_files::statusKb("VmHWM:"),
                        (bench_files::statusKb("VmHWM:") - before) / 1024.0, document.mainStory.size());
        return 0;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application object is constructed, so the variable has
    // to be set before that. No display is needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The comparison covers the 11 characters of "--benchmark", so options such as a filter go
    // straight to the library.
    if (argc >= 2 && std::strncmp(argv[1], "--benchmark", 11) != 0) {
        const int code = runTool(argc, argv);
        if (code >= 0)
            return code;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
