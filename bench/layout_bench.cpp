// Pagination of generated word-processing documents of about 30, 300 and
// 1,000 pages: headings, numbered lists, tabbed lines with leaders, body text
// with footnotes, a two-column section, one long table with a header row and
// one single long paragraph. Reports the median of 5 runs and the time per
// page. With --write-docx DIR it writes the same documents as DOCX files
// instead, for bench/layout_vs_soffice.sh.
#include "layout/paginator.h"
#include "tests/support/zip_fixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>

namespace {

using namespace docmodel;

// Holds 14 words. The modulus in words() repeats that number and must change with the list.
const char* const kWords[] = {"layout", "page",   "preview", "column", "margin",   "paragraph", "table",
                              "footnote", "section", "render", "quick",  "document", "reader",    "line"};

// Gives the same text for the same arguments, so repeated builds are identical. The step of 3
// shares no factor with 14, so the text goes through all the words before it repeats. The seed
// moves the start by 0 or 7 places: an even seed starts "layout column table", an odd one
// "footnote quick line". The seed must not be negative, as the remainder would be too.
QString words(int count, int seed)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        if (i)
            text += QLatin1Char(' ');
        text += QLatin1String(kWords[(seed * 7 + i * 3) % 14]);
    }
    return text;
}

QString xmlEscaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// Fills a document model and, alongside, the XML of an equivalent DOCX.
class Builder {
public:
    Builder()
    {
        // Body text is 11 pt and headings are 14 pt, both given in half points. Of body_, just
        // these mark properties are used, as the template for the other methods.
        body_.paraMarkChp.fontAscii = QStringLiteral("Calibri");
        body_.paraMarkChp.sizeHalfPoints = 22;
        heading_ = body_.paraMarkChp;
        heading_.sizeHalfPoints = 28;
        heading_.bold = true;
        // All three sections are created up front, and section_ then moves through them. Only two
        // calls of endSection fit, since a third would give blocks an index past the end of this
        // list.
        doc.sections.emplace_back(); // one column
        Section twoColumns;
        twoColumns.columnCount = 2;
        twoColumns.columnSpacingTwips = 720;
        doc.sections.push_back(twoColumns);
        doc.sections.emplace_back(); // one column again
    }

    // Like the other methods that add content, it states each property twice, in the model and as
    // DOCX XML. A change to one side has to be made on the other, or the two programs no longer
    // lay out the same document.
    void heading(const QString& text)
    {
        Paragraph p = make(text, heading_);
        p.paraProps.keepNext = true;
        p.paraProps.spacingBeforeTwips = 240;
        p.paraProps.spacingAfterTwips = 120;
        add(std::move(p), QStringLiteral("<w:keepNext/><w:spacing w:before=\"240\" w:after=\"120\"/>"),
            QStringLiteral("<w:b/><w:sz w:val=\"28\"/>"));
    }

    // The model holds the number as a label beside the text. The DOCX has no numbering part, so
    // there the number is typed in front of the text as an ordinary prefix.
    void listItem(int number, const QString& text)
    {
        Paragraph p = make(text, body_.paraMarkChp);
        p.paraProps.labelText = QStringLiteral("%1.").arg(number);
        p.paraProps.indentLeftTwips = 720;
        p.paraProps.indentFirstLineTwips = -360;
        add(std::move(p), QStringLiteral("<w:ind w:left=\"720\" w:hanging=\"360\"/>"), QString(),
            QStringLiteral("%1. ").arg(number));
    }

    void tabLine(const QString& name, const QString& amount, const QString& note)
    {
        Paragraph p = make(name + QLatin1Char('\t') + amount + QLatin1Char('\t') + note, body_.paraMarkChp);
        // Positions are in twips. The last stop, 9360, is the right edge of the text: 12240 of
        // paper less two margins of 1440.
        p.paraProps.tabs = {{2880, TabStop::kLeft, TabStop::kNoLeader},
                            {5760, TabStop::kDecimal, TabStop::kDot},
                            {9360, TabStop::kRight, TabStop::kDot}};
        add(std::move(p),
            QStringLiteral("<w:tabs><w:tab w:val=\"left\" w:pos=\"2880\"/><w:tab w:val=\"decimal\" "
                           "w:leader=\"dot\" w:pos=\"5760\"/><w:tab w:val=\"right\" w:leader=\"dot\" "
                           "w:pos=\"9360\"/></w:tabs>"));
    }

    void bodyText(const QString& text, bool withFootnote)
    {
        Paragraph p = make(text, body_.paraMarkChp);
        p.paraProps.spacingAfterTwips = 160;
        // 259 is in 240ths of a line, so lines are about 1.08 times their single height. The DOCX
        // gives the same value with the rule "auto".
        p.paraProps.lineValue = 259;
        QString extra;
        if (withFootnote) {
            const int number = ++notes_;
            CharProps super = body_.paraMarkChp;
            super.vertAlign = CharProps::kSuperscript;
            const QString mark = QString::number(number);
            // The mark gets a span of its own that starts at the present end of the text, so the
            // span must be made before the mark is appended. It also carries the note number,
            // which ties the mark to its note.
            p.spans.push_back(Span(int(p.text.size()), int(mark.size()), doc.internCharProps(super), -1, QString(),
                                   Span::kNoField, number));
            p.text += mark;
            noteTexts_[number] = words(18, number);
            // DOCX ids are one higher than the note numbers, because id 0 belongs to the
            // separator. Note 1 becomes id 2, here and in docx().
            extra = QStringLiteral("<w:r><w:rPr><w:vertAlign w:val=\"superscript\"/></w:rPr>"
                                   "<w:footnoteReference w:id=\"%1\"/></w:r>")
                        .arg(number + 1);
        }
        add(std::move(p), QStringLiteral("<w:spacing w:after=\"160\" w:line=\"259\" w:lineRule=\"auto\"/>"),
            QString(), QString(), extra);
    }

    // Builds the table in the model and its XML side by side. `rows` counts the rows below the
    // header, so rows + 1 are made.
    void table(int rows)
    {
        Table t;
        // The widths add up to 9360 twips, the full text width.
        t.grid = {3000, 3000, 3360};
        Border line;
        line.style = Border::kSingle;
        // In eighths of a point, so 4 is a line of half a point, the same unit as the sz values in
        // the XML.
        line.widthEighths = 4;
        t.borders.top = t.borders.left = t.borders.bottom = t.borders.right = line;
        t.insideHorizontal = t.insideVertical = line;
        QString xml = QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"9360\" w:type=\"dxa\"/><w:tblBorders>"
                                     "<w:top w:val=\"single\" w:sz=\"4\"/><w:left w:val=\"single\" w:sz=\"4\"/>"
                                     "<w:bottom w:val=\"single\" w:sz=\"4\"/><w:right w:val=\"single\" w:sz=\"4\"/>"
                                     "<w:insideH w:val=\"single\" w:sz=\"4\"/><w:insideV w:val=\"single\" "
                                     "w:sz=\"4\"/></w:tblBorders></w:tblPr><w:tblGrid><w:gridCol w:w=\"3000\"/>"
                                     "<w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3360\"/></w:tblGrid>");
        for (int r = 0; r <= rows; ++r) {
            TableRow row;
            row.header = r == 0;
            xml += QStringLiteral("<w:tr>");
            if (row.header)
                xml += QStringLiteral("<w:trPr><w:tblHeader/></w:trPr>");
            for (int c = 0; c < 3; ++c) {
                // The three columns get 3, 5 and 7 words, so the cells of a row can need different
                // numbers of lines and the tallest one decides its height.
                const QString text = row.header ? QStringLiteral("Column %1").arg(c + 1) : words(3 + c * 2, r + c);
                TableCell cell;
                cell.blocks.push_back(makeParagraphBlock(make(text, row.header ? heading_ : body_.paraMarkChp)));
                row.cells.push_back(std::move(cell));
                xml += QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/></w:tcPr><w:p><w:r>%2<w:t>%3"
                                      "</w:t></w:r></w:p></w:tc>")
                           .arg(t.grid[std::size_t(c)])
                           .arg(row.header ? QStringLiteral("<w:rPr><w:b/></w:rPr>") : QString())
                           .arg(xmlEscaped(text));
            }
            xml += QStringLiteral("</w:tr>");
            t.rows.push_back(std::move(row));
        }
        xml += QStringLiteral("</w:tbl>");
        // The table is moved away here, so everything that reads t, such as the grid widths for
        // the cell XML, has to come before.
        Block block = makeTableBlock(std::move(t));
        block.sectionIndex = section_;
        doc.mainStory.push_back(std::move(block));
        bodyXml_ += xml;
    }

    // Ends the current section; the next one has the given index.
    void endSection(int columns)
    {
        Paragraph p = make(QString(), body_.paraMarkChp);
        // DOCX keeps the settings of a section in its last paragraph, so `columns` describes the
        // section that ends here. The value reaches only the XML. The model has its column counts
        // from the constructor, and callers must pass the same ones: 1, then 2.
        add(std::move(p),
            QStringLiteral("<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"1440\" "
                           "w:right=\"1440\" w:bottom=\"1440\" w:left=\"1440\" w:header=\"720\" w:footer=\"720\"/>"
                           "<w:cols w:num=\"%1\" w:space=\"720\"/></w:sectPr>")
                .arg(columns));
        // Raised after the paragraph is added, because that paragraph still belongs to the section
        // it closes.
        ++section_;
    }

    // Adds the notes to the model as a heading and one labelled paragraph each, in number order.
    // The DOCX doesn't get them here, since docx() writes them into a part of their own. Call it
    // once, after all other content: later notes would be missing, and a second call would add
    // them all again.
    void finish()
    {
        if (notes_ == 0)
            return;
        Paragraph heading = make(QStringLiteral("Notes"), heading_);
        heading.paraProps.styleName = QStringLiteral("NotesHeading");
        Block block = makeParagraphBlock(std::move(heading));
        block.sectionIndex = section_;
        doc.mainStory.push_back(std::move(block));
        for (const auto& note : noteTexts_) {
            Paragraph p = make(note.second, body_.paraMarkChp);
            p.paraProps.labelText = QStringLiteral("[%1]").arg(note.first);
            Block noteBlock = makeParagraphBlock(std::move(p));
            noteBlock.sectionIndex = section_;
            doc.mainStory.push_back(std::move(noteBlock));
        }
    }

    // Packs the collected XML into a DOCX. It reads bodyXml_ and noteTexts_ but not the model, so
    // pagination can't change what is written. The settings of the last section stand at the end
    // of the body instead of in a paragraph, and without a column element they mean one column.
    QByteArray docx() const
    {
        const QByteArray w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
        QByteArray document = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document " + w
            + "><w:body>" + bodyXml_.toUtf8()
            + "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" "
              "w:bottom=\"1440\" w:left=\"1440\" w:header=\"720\" w:footer=\"720\"/></w:sectPr></w:body></w:document>";
        QByteArray footnotes = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:footnotes " + w
            + "><w:footnote w:type=\"separator\" w:id=\"0\"><w:p><w:r><w:separator/></w:r></w:p></w:footnote>";
        for (const auto& note : noteTexts_)
            footnotes += QStringLiteral("<w:footnote w:id=\"%1\"><w:p><w:r><w:rPr><w:vertAlign "
                                        "w:val=\"superscript\"/></w:rPr><w:footnoteRef/></w:r><w:r><w:t "
                                        "xml:space=\"preserve\"> %2</w:t></w:r></w:p></w:footnote>")
                             .arg(note.first + 1)
                             .arg(xmlEscaped(note.second))
                             .toUtf8();
        footnotes += "</w:footnotes>";
        const QByteArray types =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
            "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
            "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
            "ContentType=\"application/xml\"/><Override PartName=\"/word/document.xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
            "<Override PartName=\"/word/footnotes.xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml\"/></Types>";
        const QByteArray rels =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
            "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
            "Target=\"word/document.xml\"/></Relationships>";
        // The document part finds its footnotes through this relationship. Without it the
        // references in the text would lead nowhere.
        const QByteArray documentRels =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
            "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes\" "
            "Target=\"footnotes.xml\"/></Relationships>";
        return zip_fixture::build({{"[Content_Types].xml", types},
                                   {"_rels/.rels", rels},
                                   {"word/document.xml", document},
                                   {"word/_rels/document.xml.rels", documentRels},
                                   {"word/footnotes.xml", footnotes}});
    }

    Document doc;

private:
    // The character properties are stored in doc and the span keeps just their index, so the
    // paragraph is valid only within this builder's document. An empty text gets no span, which
    // add() relies on.
    Paragraph make(const QString& text, const CharProps& chp)
    {
        Paragraph p;
        p.text = text;
        p.paraMarkChp = chp;
        if (!text.isEmpty())
            p.spans.push_back(Span(0, int(text.size()), doc.internCharProps(chp)));
        return p;
    }

    // Writes the paragraph's XML first and then moves the paragraph into the model. `prefix` and
    // `tail` go only into the XML, for things the model holds in another form: the list number and
    // the footnote reference.
    void add(Paragraph&& p, const QString& pPr, const QString& rPr = QString(), const QString& prefix = QString(),
             const QString& tail = QString())
    {
        QString runs;
        // Takes the text of the first span only. A footnote mark is in the second span and must
        // stay out, as `tail` brings the DOCX reference for it. The split leaves the pieces
        // between tabs, and each tab becomes a run of its own. Empty text gives one empty piece
        // and so no run at all.
        const QStringList parts = (prefix + p.text.left(p.spans.empty() ? 0 : p.spans.front().length))
                                      .split(QLatin1Char('\t'));
        for (int i = 0; i < parts.size(); ++i) {
            if (i)
                runs += QStringLiteral("<w:r><w:tab/></w:r>");
            if (!parts[i].isEmpty())
                runs += QStringLiteral("<w:r>%1<w:t xml:space=\"preserve\">%2</w:t></w:r>")
                            .arg(rPr.isEmpty() ? QString() : QStringLiteral("<w:rPr>%1</w:rPr>").arg(rPr))
                            .arg(xmlEscaped(parts[i]));
        }
        // The three values go in with one arg call, which fills all places at once. A percent sign
        // followed by a digit in the text is therefore not taken for a placeholder.
        bodyXml_ += QStringLiteral("<w:p><w:pPr>%1</w:pPr>%2%3</w:p>").arg(pPr, runs, tail);
        Block block = makeParagraphBlock(std::move(p));
        block.sectionIndex = section_;
        doc.mainStory.push_back(std::move(block));
    }

    Paragraph body_;
    CharProps heading_;
    // Index into doc.sections, put on every block as it is added.
    int section_ = 0;
    int notes_ = 0;
    // Keyed by note number, so finish() and docx() both go through the notes in the order of their
    // marks.
    std::map<int, QString> noteTexts_;
    QString bodyXml_;
};

// A document of about `units` pages.
Builder build(int units)
{
    Builder b;
    int item = 0;
    // The shares use whole-number division. With 30 units there are 18 chapters, 4 groups of six
    // two-column paragraphs, a table of 4 * 26 = 104 rows below its header and a last paragraph of
    // 3 * 560 = 1680 words.
    for (int u = 0; u < units * 6 / 10; ++u) {
        b.heading(QStringLiteral("Chapter %1 ").arg(u + 1) + words(3, u));
        // Items have 14, 19 or 24 words, so they fill different numbers of lines. The numbering
        // runs on from chapter to chapter.
        for (int i = 0; i < 6; ++i)
            b.listItem(++item, words(14 + i % 3 * 5, u + i));
        // The amounts have two decimals, padded with a zero: u = 2 and i = 1 give 21.07. Their
        // whole parts grow in length with the chapters, which gives the decimal tab something to
        // align.
        for (int i = 0; i < 4; ++i)
            b.tabLine(words(2, u + i), QStringLiteral("%1.%2").arg(u * 10 + i).arg(i * 7 % 100, 2, 10, QLatin1Char('0')),
                      words(1, i));
        b.bodyText(words(70, u), true);
        b.bodyText(words(45, u + 1), false);
    }
    b.endSection(1);
    for (int u = 0; u < units * 15 / 100; ++u)
        for (int i = 0; i < 6; ++i)
            b.bodyText(words(60, u * 6 + i), i == 0);
    b.endSection(2);
    // The lower limit keeps a table in very small documents, where the share comes out as 0. The
    // long paragraph has the same guard.
    b.table(std::max(1, units * 15 / 100 * 26));
    b.bodyText(words(std::max(1, units * 10 / 100) * 560, 3), false); // one long paragraph
    b.finish();
    return b;
}

// The unit count that gives about `pages` pages, found once.
int unitsFor(int pages)
{
    static std::map<int, int> found;
    auto it = found.find(pages);
    if (it != found.end())
        return it->second;
    // Starts with one unit per page and corrects three times by the ratio of wanted to real pages.
    // If 300 units fill 400 pages, the next try is 300 * 300 / 400 = 225. Adding 0.5 rounds to the
    // nearest number, and the limits of 1 prevent a division by zero and an empty document. The
    // result is kept, because each round is a full build and pagination.
    int units = pages;
    for (int round = 0; round < 3; ++round) {
        const int laid = int(paginate(build(units).doc).pages.size());
        units = std::max(1, int(double(units) * pages / std::max(laid, 1) + 0.5));
    }
    found[pages] = units;
    return units;
}

void BM_Paginate(benchmark::State& state)
{
    // Built before the loop, together with the search for the unit count, so the time covers the
    // pagination and the release of its layout.
    const Builder built = build(unitsFor(int(state.range(0))));
    std::size_t pages = 0;
    for (auto _ : state) {
        const PageLayout layout = paginate(built.doc);
        pages = layout.pages.size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = double(pages);
    state.counters["per_page"] =
        benchmark::Counter(double(pages), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// Only the summary of the five repetitions is reported. The added minimum is the run that other
// load on the machine disturbed least.
BENCHMARK(BM_Paginate)
    ->Arg(30)
    ->Arg(300)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

// What the cancel checks cost: the same pagination without a token (0, as
// before table cells, notes and floats looked at it) and with a render's
// live token (1), at 30 and 300 pages.
void BM_PaginateCancelChecks(benchmark::State& state)
{
    const Builder built = build(unitsFor(int(state.range(0))));
    PaginateOptions options;
    // The token stays false for the whole run, so both variants lay out all pages and differ just
    // in the checks.
    if (state.range(1))
        options.cancel = std::make_shared<std::atomic<bool>>(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(paginate(built.doc, options).pages.size());
}
BENCHMARK(BM_PaginateCancelChecks)
    ->Args({30, 0})
    ->Args({30, 1})
    ->Args({300, 0})
    ->Args({300, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

// One paragraph of small inline pictures, as a hostile RTF file makes it:
// laid out in one pass, 10,000 of them take about a second with the pages
// painted (they took 6 s, and 100,000 more than ten minutes). The second
// argument is their size in twips: at 1 pt hundreds share a line, whose
// carets are measured in one pass (50,000 took 28 s when each caret measured
// the pictures before it again).
void BM_InlinePicturesInOneParagraph(benchmark::State& state)
{
    Document doc;
    Paragraph p;
    const int count = int(state.range(0));
    const int twips = int(state.range(1));
    // One index serves all spans, as every picture has the same character properties.
    const int chp = doc.internCharProps(CharProps());
    for (int i = 0; i < count; ++i) {
        DrawingObject picture;
        picture.widthTwips = picture.heightTwips = twips;
        doc.objects.push_back(picture);
        // Picture i is object i and covers the single character i. The text set below must
        // therefore have exactly `count` characters. U+FFFC is the Unicode character that stands
        // in for an embedded object.
        p.spans.push_back(Span(i, 1, chp, i));
    }
    p.text = QString(count, QChar(0xFFFC));
    doc.mainStory.push_back(makeParagraphBlock(std::move(p)));
    std::size_t pages = 0;
    for (auto _ : state) {
        pages = paginate(doc).pages.size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = double(pages);
}
// 144 twips are 7.2 pt and 20 twips are 1 pt. One iteration is enough for runs this long.
BENCHMARK(BM_InlinePicturesInOneParagraph)
    ->Args({10000, 144})
    ->Args({30000, 144})
    ->Args({10000, 20})
    ->Args({50000, 20})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Writes the same three sizes that BM_Paginate measures and prints each path with the page count
// of this paginator, so that a caller can set it against another program's. It returns 1 at the
// first file that fails.
int writeDocx(const QString& folder)
{
    QDir().mkpath(folder);
    for (int pages : {30, 300, 1000}) {
        const Builder built = build(unitsFor(pages));
        const QString path = QDir(folder).filePath(QStringLiteral("layout-%1.docx").arg(pages));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(built.docx()) < 0)
            return 1;
        std::printf("%s %d\n", qPrintable(path), int(paginate(built.doc).pages.size()));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // An existing choice of platform is kept. The default has to be set before the application
    // object, which loads the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--write-docx") == 0)
        return writeDocx(QString::fromLocal8Bit(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
