// Builds a word-processing document from the fuzz bytes, as any importer
// might hand one over (sections, columns, tabs, tables with spans, header
// rows and nesting, floats, notes, headers and footers, extreme numbers), and
// paginates it. Every laid page and line must stay finite and in range.
#include "layout/line_layout.h"
#include "layout/paginator.h"

#include <QGuiApplication>

#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

// Fontconfig keeps pattern caches for every family substituted on first use;
// they are its own, released at exit only.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace {

using namespace docmodel;

// When the page with index 63 is finished, the cancel flag is set.
constexpr int kMaxCheckedPages = 64;

// Hands out the input front to back. Past the end byte() gives 0, so flags turn false, counts turn
// 0 and number() gives 0, which lets a half-built document be completed.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    int byte() { return at_ < size_ ? data_[at_++] : 0; }
    bool flag() { return byte() & 1; }
    // The limit must be above 0. The result runs from 0 to limit - 1 but comes from one byte, so
    // it never exceeds 255 however large the limit is.
    int small(int limit) { return byte() % limit; }
    // Mostly ordinary values, sometimes the extremes importers let through.
    int number()
    {
        static const int kValues[] = {0,      1,     -1,      20,     120,     240,     360,    720,
                                      1440,   5000,  12240,   15840,  -1440,   31680,   INT_MAX, INT_MIN,
                                      100000, 65535, -100000, 288000, 1000000, 2,       480,    9360};
        const int pick = byte();
        // Picks below 200 wrap around the 24 table entries: 14 and 38 both give INT_MAX. The other
        // 56 picks read four more bytes, highest first, so 0, 0, 1, 0 gives 256.
        if (pick < 200)
            return kValues[pick % (sizeof kValues / sizeof kValues[0])];
        int value = 0;
        // Shifting as unsigned avoids the undefined overflow of a signed shift once the top bit is
        // reached.
        for (int i = 0; i < 4; ++i)
            value = int(unsigned(value) << 8 | unsigned(byte()));
        return value;
    }

private:
    // Borrowed from the caller, so the buffer must outlive this reader.
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Narrow and wide letters, a tab, a line break, the object replacement character, a Chinese and an
// Arabic character and a combining accent bring different widths, break rules and directions into
// one line.
const char16_t kAlphabet[] = u"aeio tnrsWMiI1.5\t\n\uFFFC\u4e2d\u0627\u0301 -[]";

// Turns the bytes into a document. The methods share one reader, so adding, removing or moving a
// read changes what the following bytes of a saved input mean.
struct Builder {
    Bytes& in;
    // Grows while build() runs; spans and blocks draw their object and section indexes from its
    // size at that moment.
    Document doc;

    QString text()
    {
        QString value;
        const int length = in.small(40);
        // The - 1 leaves out the NUL that ends the literal.
        for (int i = 0; i < length; ++i)
            value += QChar(kAlphabet[in.small(int(sizeof kAlphabet / sizeof kAlphabet[0]) - 1)]);
        return value;
    }

    Paragraph paragraph()
    {
        Paragraph p;
        p.text = text();
        // Up to 39 characters repeated up to 30 times give at most 1170, enough to wrap over many
        // lines from few input bytes.
        if (in.flag())
            p.text = p.text.repeated(1 + in.small(30));
        const int spans = in.small(5);
        for (int i = 0; i < spans; ++i) {
            // The ranges go past the text on purpose: with 10 characters the first value runs from
            // -1 to 10 and the second from 0 to 11. The last runs from -1 to the number of
            // objects, one past the last valid index.
            Span span(in.small(int(p.text.size()) + 2) - 1, in.small(int(p.text.size()) + 2), in.small(6) - 1,
                      in.small(int(doc.objects.size()) + 2) - 1);
            if (in.small(4) == 0) {
                // Numbers 0 to 4, the same range as the "[0]" to "[4]" labels of the note texts in
                // build(), so some references find their note.
                span.note = in.small(5);
                span.endnote = in.flag();
            }
            span.field = in.small(3);
            p.spans.push_back(span);
        }
        ParaProps& props = p.paraProps;
        // Up to seven draws; a property drawn twice keeps the last value, while tabs add up.
        const int knobs = in.small(8);
        for (int i = 0; i < knobs; ++i) {
            switch (in.small(16)) {
            case 0: props.alignment = in.small(6); break;
            case 1: props.indentLeftTwips = in.number(); break;
            case 2: props.indentRightTwips = in.number(); break;
            case 3: props.indentFirstLineTwips = in.number(); break;
            case 4: props.spacingBeforeTwips = in.number(); break;
            case 5: props.spacingAfterTwips = in.number(); break;
            case 6: props.spacingBeforeLines = in.number(); break;
            case 7: props.lineRule = in.small(4); props.lineValue = in.number(); break;
            case 8: props.keepNext = true; break;
            case 9: props.keepLines = true; break;
            case 10: props.pageBreakBefore = true; break;
            case 11: props.widowControl = false; break;
            case 12: props.tabs.push_back({in.number(), in.small(6), in.small(6)}); break;
            case 13: props.labelText = text(); break;
            // Contextual spacing works between paragraphs of the same style, so the paragraphs
            // that get it here share one style name.
            case 14: props.contextualSpacing = true; props.styleName = QStringLiteral("S"); break;
            default: props.snapToGrid = in.flag(); break;
            }
        }
        p.paraMarkChp.sizeHalfPoints = in.flag() ? in.number() : 0;
        return p;
    }

    // Row, cell and block counts may be 0, so tables without rows and cells without blocks occur
    // too.
    Table table(int depth)
    {
        Table t;
        const int columns = in.small(5);
        for (int i = 0; i < columns; ++i)
            t.grid.push_back(in.number());
        const int rows = in.small(6);
        for (int r = 0; r < rows; ++r) {
            TableRow row;
            row.header = in.flag();
            row.heightTwips = in.flag() ? in.number() : 0;
            row.heightRule = in.small(3);
            const int cells = in.small(5);
            for (int c = 0; c < cells; ++c) {
                TableCell cell;
                // May be zero, negative or INT_MAX, so a span need not fit the grid.
                cell.gridSpan = in.flag() ? in.number() : 1;
                cell.vMerge = in.small(3);
                cell.verticalAlign = in.small(3);
                if (in.flag())
                    cell.marginTopTwips = in.number();
                const int blocks = in.small(3);
                for (int b = 0; b < blocks; ++b) {
                    // The depth limit bounds the recursion: a table at depth 80 holds only
                    // paragraphs. The end of the input stops it as well, since the row count then
                    // reads 0.
                    if (depth < 80 && in.small(4) == 0)
                        cell.blocks.push_back(makeTableBlock(table(depth + 1)));
                    else
                        cell.blocks.push_back(makeParagraphBlock(paragraph()));
                }
                row.cells.push_back(std::move(cell));
            }
            t.rows.push_back(std::move(row));
        }
        return t;
    }

    void object()
    {
        static const char* const kRelative[] = {"page", "margin", "column", "paragraph", "line"};
        static const char* const kAlign[] = {"", "left", "center", "right", "top", "bottom", "inside"};
        DrawingObject o;
        o.kind = in.small(5);
        o.placement = in.small(2);
        o.widthTwips = in.number();
        o.heightTwips = in.number();
        o.wrap = in.small(5);
        o.distTopTwips = in.number();
        o.distLeftTwips = in.number();
        o.offsetXTwips = in.number();
        o.offsetYTwips = in.number();
        o.relativeFromH = QString::fromLatin1(kRelative[in.small(5)]);
        o.relativeFromV = QString::fromLatin1(kRelative[in.small(5)]);
        o.alignH = QString::fromLatin1(kAlign[in.small(7)]);
        o.alignV = QString::fromLatin1(kAlign[in.small(7)]);
        // "H" is the key under which build() stores header paragraphs, so this ties the object to
        // the header instead of the body.
        if (in.flag())
            o.anchorStoryKey = QStringLiteral("H");
        // The object is not in doc.objects yet, so the highest object index a span can draw here
        // is the one this box is about to get: a text box can refer to itself.
        if (o.kind == DrawingObject::kTextBox)
            o.textStory.push_back(makeParagraphBlock(paragraph()));
        doc.objects.push_back(std::move(o));
    }

    void section()
    {
        Section s;
        s.breakType = in.small(6);
        const int knobs = in.small(8);
        for (int i = 0; i < knobs; ++i) {
            switch (in.small(10)) {
            case 0: s.pageWidthTwips = in.number(); break;
            case 1: s.pageHeightTwips = in.number(); break;
            case 2: s.marginTopTwips = in.number(); break;
            case 3: s.marginLeftTwips = in.number(); break;
            case 4: s.marginBottomTwips = in.number(); break;
            case 5: s.columnCount = in.number(); break;
            case 6: s.columnSpacingTwips = in.number(); break;
            case 7: s.lineGridPitchTwips = in.number(); break;
            case 8: s.titlePage = true; break;
            default: s.gutterTwips = in.number(); break;
            }
        }
        static const char* const kRefs[] = {"default", "first", "even"};
        // The key may name a header that has no content, since "H" is filled only when build()
        // draws case 4.
        if (in.flag())
            s.headerRefs[QString::fromLatin1(kRefs[in.small(3)])] = QStringLiteral("H");
        if (in.flag())
            s.footerRefs[QString::fromLatin1(kRefs[in.small(3)])] = QStringLiteral("F");
        doc.sections.push_back(std::move(s));
    }

    void build()
    {
        // The character property pool is filled first and has six entries whatever the input
        // holds, even when it is empty.
        for (int i = 0; i < 6; ++i) {
            CharProps chp;
            chp.sizeHalfPoints = in.flag() ? in.number() : 0;
            chp.vertAlign = in.small(3);
            chp.bold = in.flag();
            chp.fontAscii = in.flag() ? QStringLiteral("Liberation Serif") : QString();
            doc.chpPool.push_back(chp);
        }
        int sectionIndex = 0;
        // Each round reads at least the byte that picks its case, so the loop ends with the input.
        while (!in.empty()) {
            switch (in.small(9)) {
            // The index may equal the number of sections: after the first section it is 0 or 1,
            // and 1 refers to none yet. Later blocks carry it until the next section is drawn.
            case 0: section(); sectionIndex = in.small(int(doc.sections.size()) + 1); break;
            case 1: object(); break;
            case 2: {
                Block b = makePageBreakBlock();
                b.sectionIndex = sectionIndex;
                doc.mainStory.push_back(std::move(b));
                break;
            }
            case 3: {
                Block b = makeTableBlock(table(0));
                b.sectionIndex = sectionIndex;
                doc.mainStory.push_back(std::move(b));
                break;
            }
            case 4: doc.headers[QStringLiteral("H")].push_back(makeParagraphBlock(paragraph())); break;
            case 5: doc.footers[QStringLiteral("F")].push_back(makeParagraphBlock(paragraph())); break;
            // A notes heading followed by a labelled note text, as two paragraphs of the main
            // story. Neither takes the current sectionIndex.
            case 6: {
                Paragraph p = paragraph();
                p.paraProps.styleName = in.flag() ? QStringLiteral("NotesHeading") : QStringLiteral("EndnotesHeading");
                doc.mainStory.push_back(makeParagraphBlock(std::move(p)));
                Paragraph noteText = paragraph();
                noteText.paraProps.labelText = QStringLiteral("[%1]").arg(in.small(5));
                doc.mainStory.push_back(makeParagraphBlock(std::move(noteText)));
                break;
            }
            case 7: doc.noExtraLineSpacing = in.flag(); break;
            default: {
                Block b = makeParagraphBlock(paragraph());
                b.sectionIndex = sectionIndex;
                doc.mainStory.push_back(std::move(b));
                break;
            }
            }
        }
    }
};

// Unlike assert, this also stops builds that define NDEBUG.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Catches NaN and infinity, which extreme twips values could bring into the sums.
void checkLine(const LaidLine& line)
{
    check(std::isfinite(line.x) && std::isfinite(line.y) && std::isfinite(line.height) && std::isfinite(line.baseline));
    check(line.textStart >= 0 && line.textLength >= 0);
    for (const LaidRun& run : line.runs)
        check(std::isfinite(run.x) && std::isfinite(run.width));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept alive to the end: destroying it after the leak check would report
    // its screens.
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    Q_UNUSED(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes in(data, size);
    // The builder keeps a reference to the reader, which must therefore outlive it.
    Builder builder {in, {}};
    builder.build();
    const Document& doc = builder.doc;
    // A few hundred bytes can build a document of hundreds of ordinary pages;
    // the pages past the first ones add time, not paths.
    PaginateOptions options;
    options.cancel = std::make_shared<std::atomic<bool>>(false);
    // Stopping goes through the shared flag that paginate gets in the options. The lambda refers
    // to the local options, which live until after the call.
    options.pageFinished = [&options](int pageIndex, const LaidPage&) {
        if (pageIndex + 1 >= kMaxCheckedPages)
            options.cancel->store(true);
    };
    const PageLayout layout = paginate(doc, options);
    // An uncancelled run must give at least one page, even for a document without blocks; a
    // cancelled one may give none.
    check(isCancelled(options.cancel) || !layout.pages.empty());
    for (const LaidPage& page : layout.pages) {
        // Also fails on NaN, for which a comparison is false.
        check(page.widthPt > 0 && page.heightPt > 0);
        for (const auto* lines : {&page.bodyLines, &page.headerLines, &page.footerLines, &page.footnoteLines})
            for (const LaidLine& line : *lines)
                checkLine(line);
        for (const PlacedObject& placed : page.objects) {
            // Must come before the lookup below, which does no range check of its own.
            check(placed.objectIndex >= 0 && std::size_t(placed.objectIndex) < doc.objects.size());
            const DrawingObject& object = doc.objects[std::size_t(placed.objectIndex)];
            // Runs for every placed object, whatever its kind, so objects with an empty text story
            // are laid out too.
            for (const LaidLine& line : layoutTextBox(doc, object))
                checkLine(line);
        }
    }
    return 0;
}
