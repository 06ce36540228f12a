/*
 * Checks how pages that are already laid out become images, copyable characters and links. Most
 * tests build the layout by hand from the `line` and `run` helpers, so each expected box follows
 * from numbers in the test, while two tests call the paginator or the real view. `render` sends a
 * layout through `renderLaidPages` and records what the image and text callbacks receive. The
 * others call `laidPageTextChars` and `laidPageLinks` directly, with a scale that turns points
 * into pixels.
 */
#include "docmodel/chart_model.h"
#include "layout/page_painter.h"
#include "layout/paginator.h"
#include "office/laid_pages.h"
#include "tests/office/office_test_support.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using docmodel::LaidDocument;
using docmodel::LaidLine;
using docmodel::LaidPage;
using docmodel::LaidRun;

// Every page is a copy of one empty page, sized in points.
LaidDocument blankPages(int count, double widthPt = 100, double heightPt = 140)
{
    LaidDocument laid;
    LaidPage page;
    page.widthPt = widthPt;
    page.heightPt = heightPt;
    laid.layout.pages.assign(std::size_t(count), page);
    return laid;
}

// `textPages` holds the page indexes passed to the text callback, and `images` the rasters in
// delivery order.
struct Painted {
    std::vector<int> textPages;
    std::vector<QImage> images;
};

// Returns the number of pages painted. `last` = -1 means up to the end, a non-empty `label` makes
// the job a dump, and `cap` = 0 leaves the default limit.
int render(const LaidDocument& laid, Painted* out, int width = 50, const QString& label = QString(), int first = 0,
           int last = -1, bool refuse = false, int cap = 0)
{
    OfficePageOptions options;
    options.dumpLabel = label;
    options.dump.maxPages = cap;
    OfficePageJob job = office_test::pageJob(
        QString(), width,
        [out, refuse](QImage image) {
            // Stored before the answer is given, so a refused image still counts as delivered.
            out->images.push_back(image);
            return !refuse;
        },
        options);
    job.onText = [out](int page, std::vector<PageTextChar>, std::vector<PageLink>) { out->textPages.push_back(page); };
    job.firstPage = first;
    job.lastPage = last;
    return renderLaidPages(laid, laid.layout, job);
}

TEST(LaidPagesTest, LongDocumentsAreCutAtThePageCapWithALogLine)
{
    // 500 pages exceed both limits, 300 for a preview and 120 for a dump. A cap only lowers them:
    // 50 gives 50, but 1000 still gives 300, and 500 on a dump gives 120.
    const LaidDocument laid = blankPages(500);
    const struct {
        int cap;
        QString label;
        int pages;
    } cases[] = {{0, QString(), 300},
                 {50, QString(), 50},
                 {1000, QString(), 300},
                 {0, QStringLiteral("docx-native"), 120},
                 {500, QStringLiteral("docx-native"), 120}};
    for (const auto& c : cases) {
        const int logStart = office_test::logLines().size();
        Painted out;
        EXPECT_EQ(render(laid, &out, 20, c.label, 0, -1, false, c.cap), c.pages) << c.cap;
        EXPECT_EQ(int(out.images.size()), c.pages);
        // Comparing the whole list also checks that the cut is logged exactly once.
        EXPECT_EQ(office_test::logLinesSince(logStart, QStringLiteral("renderLaidPages truncated")),
                  QStringList(QStringLiteral("renderLaidPages truncated rendered=%1 total=500").arg(c.pages)));
    }
}

TEST(LaidPagesTest, ARangeRefreshPaintsItsPagesOnlyAndARefusalStops)
{
    const LaidDocument laid = blankPages(500);
    const int logStart = office_test::logLines().size();
    Painted range;
    // The range counts from 0 and includes both ends, so 4 to 6 is three pages.
    EXPECT_EQ(render(laid, &range, 20, QString(), 4, 6), 3);
    // The text callback gets indexes within the document, not within the range, so that a refresh
    // reaches the right pages.
    EXPECT_EQ(range.textPages, std::vector<int>({4, 5, 6}));
    Painted refused;
    EXPECT_EQ(render(laid, &refused, 20, QString(), 0, -1, true), 1);
    // Stopping at the end of a range or on a refusal is not a cut at the cap, so it must not be
    // logged as one.
    EXPECT_TRUE(office_test::logLinesSince(logStart, QStringLiteral("truncated")).isEmpty());
}

TEST(LaidPagesTest, ImagesCarryTheirPageWidthUnlessThePageHasNone)
{
    // 612 points drawn 306 px wide is a scale of 0.5, so 792 points become 396 px. The second page
    // has no width to derive a scale from; it is drawn at scale 1 and carries no page width.
    LaidDocument laid = blankPages(2, 612, 792);
    laid.layout.pages[1].widthPt = 0;
    Painted out;
    ASSERT_EQ(render(laid, &out, 306), 2);
    EXPECT_EQ(out.images[0].size(), QSize(306, 396));
    EXPECT_EQ(out.images[0].text(QStringLiteral("GlimraPageWidthPt")), QStringLiteral("612"));
    EXPECT_EQ(out.images[0].format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(out.images[1].height(), 792); // scale 1
    EXPECT_EQ(out.images[1].text(QStringLiteral("GlimraPageWidthPt")), QString());
}

// `caret` holds one position per character edge, so text of n characters needs n + 1 entries. The
// last entry doubles as the natural width, which alignment compares with the box width of 200.
LaidLine line(const QString& text, std::vector<double> caret, std::vector<LaidRun> runs, double x = 10, double y = 20)
{
    LaidLine l;
    l.text = text;
    l.caretX = std::move(caret);
    l.runs = std::move(runs);
    l.x = x;
    l.y = y;
    l.height = 12;
    l.boxWidth = 200;
    l.naturalWidth = l.caretX.empty() ? 0 : l.caretX.back();
    return l;
}

// `start` counts from the end of a line's label, and -1 marks the label itself. `object` = -1
// means that the run holds no drawing.
LaidRun run(int start, int length, int field = docmodel::Span::kNoField, int object = -1, const QString& href = QString(),
            double x = 0, double width = 0)
{
    LaidRun r;
    r.start = start;
    r.length = length;
    r.field = field;
    r.object = object;
    r.href = href;
    r.x = x;
    r.width = width;
    return r;
}

QString textOf(const std::vector<PageTextChar>& chars)
{
    QString text;
    for (const auto& c : chars)
        text += c.text;
    return text;
}

TEST(LaidPagesTest, FieldsShowTheirNumbersInTheLaidWidthAndHiddenRunsShowNothing)
{
    LaidPage page;
    // "Page " and a page-number field laid as one digit 6 points wide.
    page.bodyLines.push_back(line(QStringLiteral("Page 1"), {0, 6, 12, 18, 24, 27, 33},
                                  {run(0, 5), run(5, 1, docmodel::Span::kPageField)}));
    // A label, an inline picture and text after it; a line whose carets do not fit is skipped.
    page.bodyLines.push_back(line(QStringLiteral("1. \u00a0x\uFFFCy"), {0, 4, 6, 8, 10, 14, 18, 22},
                                  {run(-1, 3), run(0, 2), run(2, 1, 0, 0), run(3, 1)}, 10, 40));
    // Three characters need four carets and this line has two, so its characters could not be
    // placed.
    page.bodyLines.push_back(line(QStringLiteral("bad"), {0, 1}, {run(0, 3)}));
    // Footnote lines are part of the copied text, while the header and footer lines added below
    // are not.
    page.footnoteLines.push_back(line(QStringLiteral("n of N"), {0, 5, 8, 13, 16, 19, 24},
                                      {run(0, 5), run(5, 1, docmodel::Span::kNumPagesField)}, 0, 100));
    page.headerLines.push_back(line(QStringLiteral("head"), {0, 1, 2, 3, 4}, {run(0, 4)}));
    page.footerLines.push_back(line(QStringLiteral("foot"), {0, 1, 2, 3, 4}, {run(0, 4)}));
    LaidDocument laid;
    // The scale is 2, the page number 12 and the page count 345, so the fields show other digits
    // than the ones laid out.
    const auto chars = laidPageTextChars(laid, page, 2.0, 12, 345);
    // From the second line only the no-break space, "x" and "y" remain: the label "1. " and the
    // placeholder of the inline picture are left out.
    EXPECT_EQ(textOf(chars), QStringLiteral("Page 12\u00a0xyn of 345"));
    ASSERT_GE(chars.size(), 7u);
    // The two digits share the field's 6 points, at scale 2.
    EXPECT_EQ(chars[5].box, QRectF((10 + 27) * 2, 20 * 2, 3 * 2, 12 * 2));
    // The field spans 27 to 33, so its second digit begins halfway, at 30. With the line at x = 10
    // and scale 2, its left edge is at 80.
    EXPECT_EQ(chars[6].box, QRectF((10 + 30) * 2, 20 * 2, 3 * 2, 12 * 2));
    EXPECT_EQ(chars[0].box, QRectF(10 * 2, 20 * 2, 6 * 2, 12 * 2));
    for (const auto& c : chars) {
        EXPECT_EQ(c.angle, 0);
        EXPECT_FALSE(c.startsRun);
    }
}

TEST(LaidPagesTest, CentredAndRightAlignedLinesShiftTheirCharactersAndLinks)
{
    LaidPage page;
    for (int alignment : {docmodel::ParaProps::kLeft, docmodel::ParaProps::kCenter, docmodel::ParaProps::kRight}) {
        // The text is 40 wide in a box of 200, so it shifts by 0, 80 or 160 depending on the
        // alignment. The alignment value also sets y, which puts the three lines at 0, 20 and 40.
        LaidLine l = line(QStringLiteral("go"), {0, 20, 40},
                          {run(0, 2, docmodel::Span::kNoField, -1, QStringLiteral("https://example.org/"), 10, 40)}, 10,
                          20.0 * alignment);
        l.alignment = alignment;
        page.bodyLines.push_back(l);
    }
    page.headerLines.push_back(page.bodyLines.front()); // no link from a header
    const auto chars = laidPageTextChars(LaidDocument(), page, 1.0, 1, 1);
    // Three body lines of two characters each; the header copy adds none.
    ASSERT_EQ(chars.size(), 6u);
    EXPECT_EQ(chars[0].box.left(), 10);
    EXPECT_EQ(chars[2].box.left(), 10 + 80); // (200 - 40) / 2
    EXPECT_EQ(chars[4].box.left(), 10 + 160);
    const auto links = laidPageLinks(page, 0.5);
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].rect, QRectF(5, 0, 20, 6));
    // The run's x of 10 is already a position on the page, so only the alignment shift is added to
    // it: (80 + 10) * 0.5 = 45. Adding the line's x as well would count it twice.
    EXPECT_EQ(links[1].rect, QRectF((80 + 10) * 0.5, 10, 20, 6));
    EXPECT_EQ(links[2].rect, QRectF((160 + 10) * 0.5, 20, 20, 6));
    EXPECT_EQ(links[2].url, QStringLiteral("https://example.org/"));
    // A link to an address has no target page, which is written as -1.
    EXPECT_EQ(links[2].page, -1);
}

TEST(LaidPagesTest, TextBoxLinesGiveCharactersWhereTheBoxIsPlaced)
{
    // The page has no body lines, so the expected characters can come only from the text stored in
    // the box.
    LaidDocument laid;
    docmodel::CharProps chp;
    chp.fontAscii = QStringLiteral("Liberation Sans");
    chp.sizeHalfPoints = 22;
    docmodel::Paragraph paragraph;
    paragraph.text = QStringLiteral("boxed");
    paragraph.spans.push_back(docmodel::Span(0, 5, laid.document.internCharProps(chp)));
    docmodel::DrawingObject box;
    box.kind = docmodel::DrawingObject::kTextBox;
    box.placement = docmodel::DrawingObject::kFloating;
    // 2880 by 1440 twips is 144 by 72 points, the same size as the rectangle placed on the page
    // below.
    box.widthTwips = 2880;
    box.heightTwips = 1440;
    box.textStory.push_back(docmodel::makeParagraphBlock(std::move(paragraph)));
    laid.document.objects.push_back(box);
    LaidPage page;
    page.objects.push_back({0, 300, 400, 144, 72});
    page.objects.push_back({7, 0, 0, 10, 10}); // no such object
    const auto chars = laidPageTextChars(laid, page, 2.0, 1, 1);
    ASSERT_EQ(textOf(chars), QStringLiteral("boxed"));
    // The box is placed at 300, 400 points, so at scale 2 its text starts no further left than 600
    // and no higher than 800, and ends by 888.
    EXPECT_GE(chars.front().box.left(), 600);
    EXPECT_GE(chars.front().box.top(), 800);
    EXPECT_LE(chars.back().box.right(), (300 + 144) * 2);
}

// Right-to-left and mixed lines run their carets both ways: every letter,
// mark and surrogate pair still has a box and is copied.
TEST(LaidPagesTest, RightToLeftLettersKeepTheirBoxes)
{
    const QString texts[] = {QStringLiteral("\u05E9\u05DC\u05D5\u05DD abc 12"),
                             QStringLiteral("ONE\u0627\u0644\u0645\u062F\u064A\u0646\u0629 : 123"),
                             QStringLiteral("\u0628\u0650\u0633\u0652\u0645 \U0001F600 x")};
    // Each text is laid out with both paragraph directions, since that changes the order of the
    // pieces on the line.
    for (const bool bidi : {true, false}) {
        for (const QString& text : texts) {
            LaidDocument laid;
            laid.document.sections.emplace_back();
            docmodel::CharProps chp;
            chp.fontAscii = QStringLiteral("DejaVu Sans");
            chp.sizeHalfPoints = 24;
            docmodel::Paragraph paragraph;
            paragraph.text = text;
            paragraph.paraProps.bidi = bidi;
            // The length counts UTF-16 units, so the emoji takes two and the span still covers the
            // whole text.
            paragraph.spans.push_back(docmodel::Span(0, int(text.size()), laid.document.internCharProps(chp)));
            laid.document.mainStory.push_back(docmodel::makeParagraphBlock(std::move(paragraph)));
            laid.layout = docmodel::paginate(laid.document);
            const auto chars = laidPageTextChars(laid, laid.layout.pages.front(), 1.5, 1, 1);
            QString copied;
            for (const PageTextChar& c : chars) {
                // Where the carets run backwards, a box taken simply as right minus left would
                // have a negative width and count as empty.
                EXPECT_FALSE(c.box.isEmpty()) << c.text.toStdString();
                copied += c.text;
            }
            // The copy has to follow the order in which the text is stored, not the order in which
            // it appears from left to right.
            EXPECT_EQ(copied, text) << bidi;
        }
    }
}

// The labels a chart draws are page text too, inline or floating.
TEST(LaidPagesTest, ChartLabelsAreCopiedWhereTheyAreDrawn)
{
    LaidDocument laid;
    chart::Model model;
    model.title = QStringLiteral("Sales");
    model.categories = {QStringLiteral("North"), QStringLiteral("South")};
    // The series names are checked as well as the title and the categories, so all five labels
    // must be found.
    model.series.push_back({QStringLiteral("Plan"), {1, 2}, {}, QColor(), false});
    model.series.push_back({QStringLiteral("Done"), {2, 1}, {}, QColor(), false});
    laid.document.charts.push_back(model);
    docmodel::DrawingObject chart;
    chart.kind = docmodel::DrawingObject::kChart;
    chart.chartIndex = 0;
    chart.widthTwips = 7200;
    chart.heightTwips = 4320;
    // Both drawings show the same chart: object 0 is placed as a floating one, object 1 is held by
    // a run in a line.
    laid.document.objects = {chart, chart};
    LaidPage page;
    // 7200 by 4320 twips is 360 by 216 points, the size given here.
    page.objects.push_back({0, 100, 400, 360, 216});
    // An inline drawing takes up one placeholder character in the text, with carets as far apart
    // as the chart is wide; the run's `object` tells which drawing it is.
    LaidLine line;
    line.text = QString(QChar(0xFFFC));
    line.caretX = {0.0, 360.0};
    line.y = 50;
    line.baseline = 216;
    line.height = 216;
    LaidRun run;
    run.length = 1;
    run.object = 1;
    run.width = 360;
    run.x = 72;
    line.runs.push_back(run);
    page.bodyLines.push_back(line);
    const auto chars = laidPageTextChars(laid, page, 2.0, 1, 1);
    const QString text = textOf(chars);
    // Each label is expected twice, once from each copy of the chart.
    for (const char* label : {"Sales", "North", "South", "Plan", "Done"})
        EXPECT_EQ(text.count(QLatin1String(label)), 2) << label;
    // The floating chart's labels lie within its rectangle on the page.
    for (const auto& c : chars) {
        // The left bound is the inline chart's x of 72 and the lower bound is the bottom of the
        // floating one, 400 + 216 points, both at scale 2 with one pixel of slack.
        EXPECT_GE(c.box.left(), 72 * 2 - 1);
        EXPECT_LE(c.box.bottom(), (400 + 216) * 2 + 1);
    }
}

TEST(LaidPagesTest, AnnouncedSlotsAndDeliveredImagesComeFromOneSizeRule)
{
    // Fractional sizes and an odd width force rounding, and the landscape, very low and zero-width
    // pages add the unusual shapes. If slot and image were rounded by different rules, some page
    // here would differ by a pixel.
    LaidDocument laid = blankPages(4, 595.3, 841.9);
    laid.layout.pages[1].widthPt = 841.9; // landscape
    laid.layout.pages[1].heightPt = 595.3;
    laid.layout.pages[2].heightPt = 33.3;
    laid.layout.pages[3].widthPt = 0;
    PdfPreviewWidget view;
    view.resize(900, 700);
    OfficeRenderRequest request =
        office_test::beginRender(view, QStringLiteral("/x/sizes.docx"), QStringLiteral("docx"));
    const int width = 613;
    OfficePageJob job = officePageJob(request);
    job.widthPx = width;
    job.options = OfficePageOptions();
    EXPECT_EQ(renderLaidPages(laid, laid.layout, job), 4);
    // Pages reach the view through the event loop, so the test waits for all four before it reads
    // their sizes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.renderedPageCount() == 4; }, 10000));
    for (int i = 0; i < 4; ++i) {
        // The image and the slot reserved for it in the view are both compared with this one
        // result, including for the page without a width.
        const QSize expected = docmodel::laidPageRaster(laid.layout.pages[i], width).size;
        EXPECT_EQ(view.pageImageSize(i), expected) << i;
        EXPECT_EQ(view.pageRect(i).size().toSize(), expected) << i;
    }
}

} // namespace
