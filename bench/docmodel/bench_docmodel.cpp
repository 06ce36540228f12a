// The DOCX import on generated documents of 30, 300 and 1000 pages (text,
// headings, lists, tables, footnotes, headers and footers, pictures).
//   bench_docmodel [benchmark options]      bytes and lazy entries per size
//   bench_docmodel --write DIR              write generated-N.docx (for bench/docmodel_vs_soffice.sh)
//   bench_docmodel --peak FILE bytes|lazy   one build; prints the resident size before and at peak
//   bench_docmodel --text FILE              the body's paragraphs (label and text), one per line, tables cell by cell
#include "docmodel/document.h"
#include "docmodel/docx_import.h"

#include "bench/bench_files.h"
#include "tests/support/zip_fixture.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

// The sizes that --write produces. The BENCHMARK registrations below repeat these numbers by hand,
// so a new size has to be added in both places.
constexpr int kSizes[] = {30, 300, 1000};

// The value goes into the XML unescaped, so it must not contain markup characters such as & or <.
// The preserve attribute keeps spaces at the ends of a run, which callers need where one sentence
// is split over several runs.
QByteArray text(const QByteArray& value)
{
    return "<w:r><w:t xml:space=\"preserve\">" + value + "</w:t></w:r>";
}

// One page: a heading, prose with mixed formatting and a footnote, a
// two-level list, a table, a picture every fifth page, then a page break.
QByteArray pageXml(int page)
{
    const QByteArray n = QByteArray::number(page);
    QByteArray xml = "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr>" + text("Chapter " + n) + "</w:p>";
    for (int i = 0; i < 5; ++i) {
        // Three runs per paragraph: plain, bold italic in colour, plain. The first ends in a space
        // and the last begins with one, so the words stay apart when the runs are joined.
        xml += "<w:p><w:pPr><w:spacing w:after=\"120\" w:line=\"276\" w:lineRule=\"auto\"/><w:jc w:val=\"both\"/></w:pPr>"
            + text("Page " + n + ", paragraph " + QByteArray::number(i)
                   + ": the quick brown fox jumps over the lazy dog while the committee reviews its ")
            + "<w:r><w:rPr><w:b/><w:i/><w:color w:val=\"1F3864\"/></w:rPr><w:t>annual report</w:t></w:r>"
            + text(" and every figure in it, line by line, until the evening ends.");
        // The third paragraph carries the page's footnote reference. Its id is the page number,
        // and generatedDocx writes a note with the same id, so page 7 refers to note 7.
        if (i == 2)
            xml += "<w:r><w:rPr><w:rStyle w:val=\"FootnoteReference\"/></w:rPr><w:footnoteReference w:id=\"" + n
                + "\"/></w:r>";
        xml += "</w:p>";
    }
    // i % 2 alternates the levels 0, 1, 0, 1. Every page uses numId 1, so this is one list running
    // through the whole document: the top-level items are 1 and 2 on the first page and 3 and 4 on
    // the second.
    for (int i = 0; i < 4; ++i)
        xml += "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"" + QByteArray::number(i % 2) + "\"/><w:numId w:val=\"1\"/>"
               "</w:numPr></w:pPr>" + text("List item " + QByteArray::number(i)) + "</w:p>";
    xml += "<w:tbl><w:tblPr><w:tblStyle w:val=\"TableGrid\"/><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr>"
           "<w:tblGrid><w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3000\"/></w:tblGrid>";
    // Four rows of three cells, matching the three gridCol entries above. Each cell holds a
    // paragraph, which WordprocessingML requires even of an empty cell.
    for (int row = 0; row < 4; ++row) {
        xml += "<w:tr>";
        for (int col = 0; col < 3; ++col)
            xml += "<w:tc><w:tcPr><w:tcW w:w=\"3000\" w:type=\"dxa\"/></w:tcPr><w:p>"
                + text("Cell " + QByteArray::number(row) + "." + QByteArray::number(col)) + "</w:p></w:tc>";
        xml += "</w:tr>";
    }
    xml += "</w:tbl>";
    // Pages 5, 10, 15 and so on get a picture, so 30 pages have 6. They all refer to rIdImage, so
    // the package stores the image once. The extent is in EMU, 914400 to the inch: 2286000 by
    // 1524000 is 2.5 by 1.67 inches, which is the 240 by 160 pixel image at 96 dpi.
    if (page % 5 == 0)
        xml += "<w:p><w:r><w:drawing><wp:inline><wp:extent cx=\"2286000\" cy=\"1524000\"/><wp:docPr id=\"" + n
            + "\" name=\"Picture " + n + "\"/><a:graphic><a:graphicData "
              "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic><pic:nvPicPr><pic:cNvPr id=\"0\" "
              "name=\"a.png\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed=\"rIdImage\"/><a:stretch>"
              "<a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"2286000\" "
              "cy=\"1524000\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
              "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
    // An explicit break ends each page, the last one included, so the page count does not rest on
    // the text filling the sheet.
    xml += "<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>";
    return xml;
}

// Declares the prefixes used by the markup in this file. The string starts with a space because
// part() appends it directly to the root element's name.
const char* kNamespaces =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"";

// Wraps content in an XML declaration and a root element that declares all the prefixes, whether
// or not the part uses them. The root is a bare qualified name such as w:hdr, since it is also
// written into the closing tag.
QByteArray part(const QByteArray& root, const QByteArray& content)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<" + root + kNamespaces + ">" + content + "</"
        + root + ">";
}

// The type is just the last segment of the relationship URI: "styles" becomes
// .../2006/relationships/styles. The first literal is wrapped in QByteArray because two plain C
// strings cannot be added.
QByteArray relationship(const char* id, const char* type, const char* target)
{
    return QByteArray("<Relationship Id=\"") + id + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/" + type + "\" Target=\"" + target + "\"/>";
}

// Sets the name and the data and leaves anything else in the Entry at its default.
zip_fixture::Entry entry(const QByteArray& name, const QByteArray& data)
{
    zip_fixture::Entry item;
    item.name = name;
    item.data = data;
    return item;
}

// Builds the whole package in memory. Body and footnotes grow in the same loop so that their ids
// agree. The other parts are fixed text, tied together by the style ids, the numbering id and the
// relationship ids that pageXml and the section properties use.
QByteArray generatedDocx(int pages)
{
    QByteArray body;
    // The two separator notes take the ids -1 and 0, which leaves 1 and upwards for the notes of
    // the pages.
    QByteArray notes = "<w:footnote w:type=\"separator\" w:id=\"-1\"><w:p><w:r><w:separator/></w:r></w:p></w:footnote>"
                       "<w:footnote w:type=\"continuationSeparator\" w:id=\"0\"><w:p><w:r><w:continuationSeparator/>"
                       "</w:r></w:p></w:footnote>";
    // Counting starts at 1 because the page number is also the footnote id, and 0 is already taken
    // by a separator.
    for (int page = 1; page <= pages; ++page) {
        body += pageXml(page);
        notes += "<w:footnote w:id=\"" + QByteArray::number(page) + "\"><w:p><w:pPr><w:pStyle w:val=\"FootnoteText\"/>"
                 "</w:pPr><w:r><w:rPr><w:rStyle w:val=\"FootnoteReference\"/></w:rPr><w:footnoteRef/></w:r>"
            + text(" Note on page " + QByteArray::number(page) + ".") + "</w:p></w:footnote>";
    }
    // The section properties have to be the last child of the body. Sizes are in twentieths of a
    // point, so 12240 by 15840 is 8.5 by 11 inches and a margin of 1440 is one inch. The header
    // and footer ids must match those in document.xml.rels.
    body += "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdHeader\"/><w:footerReference w:type=\"default\" "
            "r:id=\"rIdFooter\"/><w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" "
            "w:bottom=\"1440\" w:left=\"1440\" w:header=\"720\" w:footer=\"720\" w:gutter=\"0\"/></w:sectPr>";
    // Defines the named styles that the pages and notes refer to, so renaming a styleId means
    // changing the markup that uses it. Font sizes are in half points: 22 is 11 pt, 32 is 16 pt
    // and 20 is 10 pt.
    const QByteArray styles = part(
        "w:styles",
        "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Liberation Serif\" w:hAnsi=\"Liberation Serif\"/>"
        "<w:sz w:val=\"22\"/></w:rPr></w:rPrDefault></w:docDefaults>"
        "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/><w:basedOn w:val=\"Normal\"/>"
        "<w:pPr><w:keepNext/><w:spacing w:before=\"240\"/><w:outlineLvl w:val=\"0\"/></w:pPr><w:rPr><w:b/>"
        "<w:sz w:val=\"32\"/></w:rPr></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"FootnoteText\"><w:name w:val=\"footnote text\"/><w:rPr>"
        "<w:sz w:val=\"20\"/></w:rPr></w:style>"
        "<w:style w:type=\"character\" w:styleId=\"FootnoteReference\"><w:name w:val=\"footnote reference\"/><w:rPr>"
        "<w:vertAlign w:val=\"superscript\"/></w:rPr></w:style>"
        "<w:style w:type=\"table\" w:styleId=\"TableGrid\"><w:name w:val=\"Table Grid\"/><w:tblPr><w:tblBorders>"
        "<w:top w:val=\"single\" w:sz=\"4\"/><w:left w:val=\"single\" w:sz=\"4\"/><w:bottom w:val=\"single\" w:sz=\"4\"/>"
        "<w:right w:val=\"single\" w:sz=\"4\"/><w:insideH w:val=\"single\" w:sz=\"4\"/><w:insideV w:val=\"single\" "
        "w:sz=\"4\"/></w:tblBorders></w:tblPr></w:style>");
    // Level 0 counts 1., 2. and level 1 counts a), b). The num element with id 1 is what the list
    // items name, and it leads to the abstract definition with id 0.
    const QByteArray numbering = part(
        "w:numbering",
        "<w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/>"
        "<w:lvlText w:val=\"%1.\"/><w:pPr><w:ind w:left=\"720\" w:hanging=\"360\"/></w:pPr></w:lvl>"
        "<w:lvl w:ilvl=\"1\"><w:start w:val=\"1\"/><w:numFmt w:val=\"lowerLetter\"/><w:lvlText w:val=\"%2)\"/>"
        "<w:pPr><w:ind w:left=\"1440\" w:hanging=\"360\"/></w:pPr></w:lvl></w:abstractNum>"
        "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>");
    // A complex field spread over several runs: begin, instruction, separate, stored result, end.
    // The order matters, because the text between separate and end is the result shown until the
    // field is recalculated.
    const QByteArray pageField = "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\">"
                                 " PAGE </w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>"
                                 "<w:r><w:t>1</w:t></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
    // Relationship targets are relative to the folder of the part that owns them, so "styles.xml"
    // in document.xml.rels means word/styles.xml. A renamed part has to change in its entry, in
    // the relationship and, where it has an Override, in the content types.
    const QVector<zip_fixture::Entry> entries = {
        entry("[Content_Types].xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
              "content-types\"><Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package."
              "relationships+xml\"/><Default Extension=\"xml\" ContentType=\"application/xml\"/><Default Extension=\"png\" "
              "ContentType=\"image/png\"/><Override PartName=\"/word/document.xml\" ContentType=\"application/"
              "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/><Override PartName=\"/word/"
              "styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
              "<Override PartName=\"/word/numbering.xml\" ContentType=\"application/vnd.openxmlformats-officedocument."
              "wordprocessingml.numbering+xml\"/><Override PartName=\"/word/footnotes.xml\" ContentType=\"application/"
              "vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml\"/><Override PartName=\"/word/"
              "header1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"
              "<Override PartName=\"/word/footer1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument."
              "wordprocessingml.footer+xml\"/></Types>"),
        entry("_rels/.rels", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas."
                             "openxmlformats.org/package/2006/relationships\">"
                                 + relationship("rId1", "officeDocument", "word/document.xml") + "</Relationships>"),
        entry("word/_rels/document.xml.rels",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/"
              "package/2006/relationships\">"
                  + relationship("rIdStyles", "styles", "styles.xml") + relationship("rIdNumbering", "numbering", "numbering.xml")
                  + relationship("rIdNotes", "footnotes", "footnotes.xml") + relationship("rIdHeader", "header", "header1.xml")
                  + relationship("rIdFooter", "footer", "footer1.xml") + relationship("rIdImage", "image", "media/image1.png")
                  + "</Relationships>"),
        entry("word/document.xml", part("w:document", "<w:body>" + body + "</w:body>")),
        entry("word/styles.xml", styles),
        entry("word/numbering.xml", numbering),
        entry("word/footnotes.xml", part("w:footnotes", notes)),
        entry("word/header1.xml", part("w:hdr", "<w:p>" + text("Generated report") + "</w:p>")),
        entry("word/footer1.xml", part("w:ftr", "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>" + text("Page ") + pageField
                                                    + "</w:p>")),
        entry("word/media/image1.png", bench_files::gradientPng(240, 160)),
    };
    return zip_fixture::build(entries);
}

QString generatedFile(int pages)
{
    const QString path = bench_files::benchDir().filePath(QStringLiteral("generated-%1.docx").arg(pages));
    // An existing file is reused without a look at its content. When a new one is written, the
    // inner scope closes and flushes it before the path is returned.
    if (!QFile::exists(path)) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(generatedDocx(pages));
    }
    return path;
}

// Times the build from bytes already in memory: the file is generated and read before the loop, so
// disk access stays out of the result.
void BM_DocxFromBytes(benchmark::State& state)
{
    const int pages = int(state.range(0));
    QFile file(generatedFile(pages));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    for (auto _ : state) {
        // A new document per iteration means no build starts from a filled model. Its destruction
        // falls inside the timed loop too.
        docmodel::Document document;
        if (!docmodel::buildDocxPreviewModelFromBytes(bytes, &document, nullptr))
            state.SkipWithError("build failed");
        benchmark::DoNotOptimize(document.mainStory.data());
    }
}

// Times the build from a path. Unlike BM_DocxFromBytes, any file access the import makes counts,
// while generating the file does not.
void BM_DocxLazy(benchmark::State& state)
{
    const int pages = int(state.range(0));
    const QString path = generatedFile(pages);
    for (auto _ : state) {
        docmodel::Document document;
        if (!docmodel::buildDocxPreviewModel(path, &document, nullptr))
            state.SkipWithError("build failed");
        benchmark::DoNotOptimize(document.mainStory.data());
    }
}

BENCHMARK(BM_DocxFromBytes)->Arg(30)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocxLazy)->Arg(30)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

// Walks the blocks in order and calls itself for table cells, so a table comes out row by row with
// its nested tables in place. Blocks that are neither table nor paragraph are skipped. The return
// at a notes heading ends only the current list of blocks, which for the main story means
// everything after the heading.
void appendTexts(const std::vector<docmodel::Block>& blocks, QTextStream& out)
{
    for (const docmodel::Block& block : blocks) {
        if (block.type == docmodel::Block::kTable) {
            for (const docmodel::TableRow& row : block.table.rows)
                for (const docmodel::TableCell& cell : row.cells)
                    appendTexts(cell.blocks, out);
        } else if (block.type == docmodel::Block::kParagraph) {
            const docmodel::ParaProps& props = block.paragraph.paraProps;
            // The notes the import appends after the body are not part of soffice's text.
            if (props.styleName == QLatin1String("NotesHeading") || props.styleName == QLatin1String("EndnotesHeading"))
                return;
            // A copy, so removing characters leaves the model alone. U+FFFC is Unicode's
            // placeholder for an object embedded in text and has no readable form.
            QString line = block.paragraph.text;
            line.remove(QChar(0xFFFC));
            out << (props.labelText.isEmpty() ? QString() : props.labelText + QLatin1Char(' ')) << line << '\n';
        }
    }
}

// Runs one command and returns its exit code, 0 or 1. It returns -1 when the command is unknown or
// has the wrong number of arguments, which main takes as a sign to go on to the benchmarks. The
// caller must ensure argc is at least 2, as argv[1] is read at once.
int runTool(int argc, char** argv)
{
    const QString command = QString::fromLocal8Bit(argv[1]);
    if (command == QLatin1String("--write") && argc == 3) {
        // Creates missing parent folders as well, and an existing folder is fine.
        QDir().mkpath(QString::fromLocal8Bit(argv[2]));
        for (int pages : kSizes) {
            QFile file(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/generated-%1.docx").arg(pages));
            if (!file.open(QIODevice::WriteOnly) || file.write(generatedDocx(pages)) < 0)
                return 1;
        }
        return 0;
    }
    if (command == QLatin1String("--peak") && argc == 4) {
        const QString path = QString::fromLocal8Bit(argv[2]);
        // Only the exact word "lazy" selects the lazy build. Any other value takes the from-file
        // build and is printed as "bytes".
        const bool lazy = std::strcmp(argv[3], "lazy") == 0;
        // The baseline has to be read before the document is built. VmHWM, read afterwards, is the
        // highest resident size of the whole process and does not drop when memory is freed, so
        // one process measures one build.
        const long before = bench_files::statusKb("VmRSS:");
        docmodel::Document document;
        QString error;
        const bool built = lazy ? docmodel::buildDocxPreviewModel(path, &document, &error)
                                : docmodel::buildDocxPreviewModelFromFile(path, &document, &error);
        if (!built) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        // The values are in kB, so a baseline of 40000 and a peak of 91200 give added_mb=50.0.
        // model_rss_kb is the resident size of the whole process while the document is still
        // alive, with the baseline included.
        std::printf("%s %s rss_before_kb=%ld peak_kb=%ld added_mb=%.1f model_rss_kb=%ld blocks=%zu\n",
                    qPrintable(QFileInfo(path).fileName()), lazy ? "lazy" : "bytes", before,
                    bench_files::statusKb("VmHWM:"), (bench_files::statusKb("VmHWM:") - before) / 1024.0,
                    bench_files::statusKb("VmRSS:"), document.mainStory.size());
        return 0;
    }
    if (command == QLatin1String("--text") && argc == 3) {
        docmodel::Document document;
        QString error;
        if (!docmodel::buildDocxPreviewModelFromFile(QString::fromLocal8Bit(argv[2]), &document, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        QFile out;
        out.open(stdout, QIODevice::WriteOnly);
        // Declared after the file so that it is destroyed first: its destructor flushes the
        // buffered text while the file is still open.
        QTextStream stream(&out);
        // Set explicitly, because the default codec follows the locale and the output would then
        // differ between machines.
        stream.setCodec("UTF-8");
        appendTexts(document.mainStory, stream);
        return 0;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Compares just the 11 characters of "--benchmark", so options such as --benchmark_filter=...
    // go straight to the library and are not tried as commands.
    if (argc >= 2 && std::strncmp(argv[1], "--benchmark", 11) != 0) {
        const int code = runTool(argc, argv);
        if (code >= 0)
            return code;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
