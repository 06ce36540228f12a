/*
 * Builds small laid-out pages, paints them into a QImage and compares single pixels or dark areas
 * with positions worked out by hand. A place in the image is a layout position in points times the
 * scale, so at scale 1 a pixel coordinate reads directly as points. In most tests Fixture supplies
 * the document and page: the test changes lines from line(), copies them into page.bodyLines or
 * adds objects and cell frames, then calls render(). Where real text measurement matters,
 * paginate() makes the layout instead and renderLaidPage() is called on its first page. Other
 * tests call font, border, raster size or picture decoding functions directly, without a page.
 */
#include "layout/page_painter.h"

#include "layout_fixtures.h"

#include "core/bounded_image.h"
#include "core/page_raster_limits.h"

#include <QBuffer>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace docmodel;

QByteArray encode(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer has to be open for writing before save(), which writes the encoded picture
    // through it into bytes.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage solid(int w, int h, const QColor& color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The threshold works on weighted grey, so colours fall on either side of it: pure red gives 87
// and counts as dark, while yellow shading gives 215 and a fill of 192, 192, 192 gives 192, both
// light. Tests rely on this to find black text over coloured fills.
bool dark(QRgb pixel)
{
    return qGray(pixel) < 128;
}

int darkPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    // Clipping keeps pixel() inside the image. An area wholly outside becomes an empty rectangle
    // whose right edge lies left of its left edge, so the loops do not run and the count is 0, the
    // same answer as for a blank area.
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += dark(image.pixel(x, y));
    return count;
}

// Leftmost column holding a dark pixel within the rows of `area`, or -1.
int firstDarkColumn(const QImage& image, const QRect& area)
{
    const QRect r = area.intersected(image.rect());
    // Columns form the outer loop so that the first hit is the leftmost one in any row; with rows
    // outside, the topmost dark pixel would win instead.
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (dark(image.pixel(x, y)))
                return x;
    return -1;
}

// A document with one character format and a US Letter page.
struct Fixture {
    Fixture()
    {
        CharProps chp;
        chp.fontAscii = QStringLiteral("DejaVu Sans");
        chp.sizeHalfPoints = 24;
        // line() uses format 0 by default and the text box tests write 0 into their spans, so this
        // format has to be the first one interned. Its 24 half-points are the 12 pt that line()
        // puts into fontSize.
        laid.document.internCharProps(chp);
        page.widthPt = 612;
        page.heightPt = 792;
    }

    // Produces a line that is a whole paragraph by itself, with one run over all its text. The
    // width is a nominal 8 pt a character, not a font measurement, so "MMMM" counts as 32 pt;
    // tests that depend on the width set naturalWidth and the run's width themselves. The baseline
    // is measured down from the line's top, and the run's x from the same origin as the line's x,
    // not from the line's start.
    LaidLine line(const QString& text, double x, double y, double boxWidth, int chp = 0) const
    {
        LaidLine l;
        l.blockIndex = 0;
        l.text = text;
        l.textLength = int(text.size());
        l.x = x;
        l.y = y;
        l.boxWidth = boxWidth;
        l.naturalWidth = 8.0 * text.size();
        l.height = 16;
        l.baseline = 12;
        l.fontSize = 12;
        l.firstLine = l.lastLine = true;
        LaidRun run;
        run.length = int(text.size());
        run.chp = chp;
        run.x = x;
        run.width = l.naturalWidth;
        l.runs.push_back(run);
        return l;
    }

    // Stores a copy and returns its index, which is what runs and page objects refer to. A test
    // can therefore change its object after the call and add it again as a second, different one.
    int addObject(const DrawingObject& object)
    {
        laid.document.objects.push_back(object);
        return int(laid.document.objects.size()) - 1;
    }

    QImage render(double scale = 1.0, int pageNumber = 1, int pageCount = 1) const
    {
        return renderLaidPage(laid, page, scale, pageNumber, pageCount);
    }

    LaidDocument laid;
    LaidPage page;
};

TEST(PagePainter, RasterSizeAndResolution)
{
    struct Case {
        double widthPt;
        double heightPt;
        double scale;
        QSize size;
        int dotsPerMeter;
    };
    // The resolution follows the scale: 72 dots per inch are 72 / 0.0254 = 2834.6, rounded to 2835
    // per metre, and scale 2 gives 5669. An empty page still yields one pixel, and a scale that is
    // negative or not a number falls back to 1.
    const std::vector<Case> cases = {
        {612, 792, 1.0, {612, 792}, 2835},
        {612, 792, 2.0, {1224, 1584}, 5669},
        {0, 0, 1.0, {1, 1}, 2835},
        {612, 792, std::numeric_limits<double>::quiet_NaN(), {612, 792}, 2835},
        {612, 792, -3, {612, 792}, 2835},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.page.widthPt = c.widthPt;
        f.page.heightPt = c.heightPt;
        const QImage image = f.render(c.scale);
        EXPECT_EQ(image.size(), c.size) << c.widthPt << " x " << c.scale;
        EXPECT_EQ(image.dotsPerMeterX(), c.dotsPerMeter);
        EXPECT_EQ(image.dotsPerMeterY(), c.dotsPerMeter);
        EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
        // The format has an alpha channel, so white here also shows that the paper was painted
        // opaque rather than left transparent.
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    }
    LaidPage letter;
    letter.widthPt = 612;
    letter.heightPt = 792;
    // Asking for a width fixes the scale first: 873 / 612 = 1.4265, and 792 pt times that is
    // 1129.8, rounded to 1130 rows. The scale keeps its exact value and is not recomputed from the
    // rounded height.
    const PageRaster atWidth = laidPageRaster(letter, 873);
    EXPECT_EQ(atWidth.size, QSize(873, 1130));
    EXPECT_DOUBLE_EQ(atWidth.scale, 873.0 / 612);
}

// A thin, tall page (the smallest and largest sides the layout keeps) at a
// wide zoom asked for gigabytes, and its height overflowed qRound.
TEST(PagePainter, ThinTallPagesStayWithinTheRasterLimit)
{
    struct Case {
        double widthPt;
        double heightPt;
        int widthPx;
    };
    // At 1200 pixels wide, a 7.2 pt page needs a scale of 166.7, which makes 14400 pt into
    // 2,400,000 rows and 2.88 billion pixels. A width of 0 cannot be divided by to get a scale,
    // and the letter page is the ordinary case that must keep its requested width.
    for (const Case& c : std::vector<Case> {{7.2, 14400, 1200}, {14400, 7.2, 1200}, {0, 14400, 1200},
                                            {7.2, 14400, 2000000000}, {612, 792, 1200}}) {
        LaidPage page;
        page.widthPt = c.widthPt;
        page.heightPt = c.heightPt;
        const PageRaster raster = laidPageRaster(page, c.widthPx);
        // The product is formed in double because two large sides multiplied as int could overflow
        // and pass the comparison below by accident.
        const double pixels = double(raster.size.width()) * raster.size.height();
        // One percent of slack allows for rounding each side to whole pixels after the scale has
        // been lowered.
        EXPECT_LE(pixels, page_raster::kMaxPagePixels * 1.01) << c.widthPt << " x " << c.heightPt;
        EXPECT_GT(raster.scale, 0);
        if (c.widthPx == 1200 && c.widthPt == 612) {
            EXPECT_EQ(raster.size.width(), 1200);
        }
        // The painter lowers the scale the same way.
        if (c.widthPx == 1200 && c.widthPt == 7.2) {
            // Only the 1200 pixel request is rendered. The scale passed is the one that width asks
            // for, so equal sizes mean renderLaidPage() and laidPageRaster() reduce it alike; if
            // they differed, a caller reserving space from one would not match the picture from
            // the other.
            Fixture f;
            f.page = page;
            EXPECT_EQ(f.render(1200 / 7.2).size(), raster.size);
        }
    }
}

TEST(PagePainter, BorderLineWidthsAndStyles)
{
    struct Case {
        int style;
        int widthEighths;
        double scale;
        int darkRuns;   // separate dark stretches across the line
        int darkRows;   // dark rows in all
    };
    // Widths are in eighths of a point. Four eighths at scale 1 are half a pixel and are raised to
    // one; a thick line of 8 eighths takes two rows, not one; a double line of 1 pt at scale 4 has
    // four dark rows split into two strokes with a light gap between them.
    const std::vector<Case> cases = {
        {Border::kSingle, 4, 1.0, 1, 1}, // half a point still draws one pixel
        {Border::kThick, 8, 1.0, 1, 2},
        {Border::kDouble, 8, 4.0, 2, 4},
        {Border::kNone, 8, 1.0, 0, 0},
        {Border::kSingle, 0, 1.0, 0, 0}, // width 0 is no border at all
    };
    for (const Case& c : cases) {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner scope ends the painter before the image is read.
            QPainter painter(&image);
            Border border;
            border.style = c.style;
            border.widthEighths = c.widthEighths;
            // The end points are already in pixels: at scale 4 they would otherwise land at row
            // 202, outside this 100 pixel image. The scale acts on the border's thickness only.
            drawBorderLine(&painter, c.scale, QPointF(10, 50.5), QPointF(90, 50.5), true, border);
        }
        int runs = 0;
        int rows = 0;
        bool previous = false;
        for (int y = 0; y < 100; ++y) {
            const bool isDark = dark(image.pixel(50, y));
            rows += isDark;
            // A stretch is counted at its first dark row, when the row above was light. Dark,
            // dark, light, dark, dark gives two runs and four rows, which tells a double line from
            // a single one of the same ink.
            runs += isDark && !previous;
            previous = isDark;
        }
        EXPECT_EQ(runs, c.darkRuns) << c.style;
        EXPECT_EQ(rows, c.darkRows) << c.style;
    }
}

TEST(PagePainter, BorderedParagraphsJoinWithOneSeparator)
{
    Border side;
    side.style = Border::kSingle;
    side.widthEighths = 8;
    // The second round changes just the colour of one side, which is enough to stop two paragraphs
    // from being joined.
    for (const bool sameSides : {true, false}) {
        Fixture f;
        LaidLine first = f.line(QString(), 100, 100, 200);
        LaidLine second = f.line(QString(), 100, 140, 200);
        // line() puts each line in block 0, so without another index the two would be one
        // paragraph and there would be no boundary to test.
        second.blockIndex = 1;
        for (LaidLine* l : {&first, &second}) {
            l->borders.top = l->borders.bottom = l->borders.left = l->borders.right = l->borders.between = side;
            // With no text and no runs, the dark pixels found below can come only from borders.
            l->runs.clear();
        }
        if (!sameSides)
            second.borders.left.color = Qt::red;
        f.page.bodyLines = {first, second};
        const QImage image = f.render();
        // Gap between 116 and 140: a joined pair has one separator at 128 and no own edges there.
        const int columnX = 200;
        std::vector<int> rows;
        for (int y = 90; y < 170; ++y) {
            // A line that covers two rows is recorded once: when row 129 follows a recorded 128,
            // it is taken as part of the same line.
            if (dark(image.pixel(columnX, y)) && (rows.empty() || rows.back() != y - 1))
                rows.push_back(y);
        }
        if (sameSides) {
            // The three lines are the top near 100, the separator halfway between 116 and 140, and
            // the bottom near 156. Separate bottom and top edges at 116 and 140 would make it
            // four.
            ASSERT_EQ(rows.size(), 3u);
            EXPECT_NEAR(rows[1], 128, 1);
            for (int y = 100; y < 156; ++y)
                EXPECT_TRUE(dark(image.pixel(100, y))) << y; // one continuous left side
        } else {
            EXPECT_EQ(rows.size(), 4u); // each paragraph keeps its top and bottom
            // Paragraphs that are not joined leave the gap open, so the left side must be
            // interrupted at its middle.
            EXPECT_FALSE(dark(image.pixel(100, 128)));
        }
    }
}

TEST(PagePainter, ParagraphsWithTheSameBordersFormOneBox)
{
    Border side;
    side.style = Border::kSingle;
    side.widthEighths = 8;
    // The border stands this many points outside the text box, which gives the expected positions
    // below: 100 - 4 on the left and 300 + 4 on the right. No between border is set, so joined
    // paragraphs show no line where they meet.
    side.spacePoints = 4;
    Fixture f;
    // A quotation of two paragraphs (the first of two lines), then a
    // paragraph with the same borders in another box.
    LaidLine a1 = f.line(QString(), 100, 100, 200);
    LaidLine a2 = f.line(QString(), 100, 116, 200);
    LaidLine b = f.line(QString(), 100, 140, 200);
    // Its right edge, 140 + 160 = 300, is the same as that of the others; only the left edge
    // differs. Equal borders are thus not enough for joining, the boxes have to match as well.
    LaidLine c = f.line(QString(), 140, 180, 160);
    // Clearing these two flags turns a1 and a2, both in block 0, into the first and last line of
    // one paragraph. Left set, each line would claim its own top and bottom border.
    a1.lastLine = false;
    a2.firstLine = false;
    b.blockIndex = 1;
    c.blockIndex = 2;
    for (LaidLine* l : {&a1, &a2, &b, &c}) {
        l->borders.top = l->borders.bottom = l->borders.left = l->borders.right = side;
        l->runs.clear();
    }
    f.page.bodyLines = {a1, a2, b, c};
    const QImage image = f.render();
    // The column and range have to leave out the other box. Column 120 lies left of the third
    // paragraph's side at 136, and rows 80 to 174 stop short of its top at 176; the later call
    // starts at 170, below the quotation's bottom at 160.
    auto darkRows = [&](int x, int from, int to) {
        std::vector<int> rows;
        for (int y = from; y < to; ++y) {
            if (dark(image.pixel(x, y)) && (rows.empty() || rows.back() != y - 1))
                rows.push_back(y);
        }
        return rows;
    };
    // One top (100 - 4) and one bottom (156 + 4) for the quotation, none where its paragraphs meet.
    const std::vector<int> quote = darkRows(120, 80, 175);
    ASSERT_EQ(quote.size(), 2u);
    EXPECT_NEAR(quote[0], 96, 1);
    EXPECT_NEAR(quote[1], 160, 1);
    // Its sides stand 4 pt outside the text, unbroken from top to bottom.
    for (int y = 97; y < 160; ++y) {
        EXPECT_TRUE(dark(image.pixel(96, y))) << y;
        EXPECT_TRUE(dark(image.pixel(304, y))) << y;
        EXPECT_FALSE(dark(image.pixel(100, y))) << y;
    }
    // The paragraph in the other box keeps its own.
    const std::vector<int> own = darkRows(200, 170, 210);
    // The single 16 pt line runs from 180 to 196, so 4 pt of space puts the edges at 176 and 200.
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NEAR(own[0], 176, 1);
    EXPECT_NEAR(own[1], 200, 1);
}

TEST(PagePainter, CellFillsLeaveTheirNeighboursBordersShowing)
{
    // A heading row's rule under it, then a banded row filled below the same edge.
    Fixture f;
    CellFrame heading;
    // The bottom edge at 120 pt is also the band's top edge. A rule 2 pt wide centred on it
    // reaches 1 pt into the band, where a fill painted after the rule would cover it.
    heading.rect = QRectF(100, 100, 200, 20);
    heading.borders.bottom.style = Border::kSingle;
    heading.borders.bottom.widthEighths = 16;
    CellFrame band;
    band.rect = QRectF(100, 120, 200, 20);
    band.fill = QColor(192, 192, 192);
    // The band comes second on purpose: painting fill and borders frame by frame in this order
    // would hide half of the heading's rule. Fills must all be down before the borders are drawn.
    f.page.cellFrames = {heading, band};
    const QImage image = f.render(2.0);
    // At scale 2 the shared edge is at row 240, and this pixel is the first one below it, already
    // inside the band. The next check reads row 260, the middle of the band, to show that the fill
    // itself was painted.
    EXPECT_TRUE(dark(image.pixel(400, 240)));
    EXPECT_EQ(image.pixel(400, 260), qRgb(192, 192, 192));
}

TEST(PagePainter, CentredLineShiftsTextButNotShading)
{
    Fixture f;
    LaidLine l = f.line(QStringLiteral("MMMM"), 100, 100, 400);
    l.alignment = ParaProps::kCenter;
    // Centring works from the natural width: 400 - 40 leaves 360 pt, half of which moves the text
    // by 180. The run's width is set to match, since line() would have given 32 pt to both.
    l.naturalWidth = 40;
    l.runs[0].width = 40;
    l.shading = QColor(255, 255, 0);
    f.page.bodyLines = {l};
    const QImage image = f.render(2.0);
    // The box covers columns 200 to 1000 at scale 2. Samples just inside both ends show that
    // shading fills the box and does not move with the text.
    EXPECT_EQ(image.pixel(202, 210), qRgb(255, 255, 0));  // the shading's left end
    EXPECT_EQ(image.pixel(996, 210), qRgb(255, 255, 0)); // and its right end
    const int textStart = firstDarkColumn(image, QRect(200, 200, 800, 32));
    // The text should start at (100 + 180) * 2 = 560. One pixel is allowed to the left for soft
    // edges, and six to the right for the blank margin that a glyph has before its ink.
    EXPECT_GE(textStart, (100 + 180) * 2 - 1);
    EXPECT_LE(textStart, (100 + 180) * 2 + 6);
}

TEST(PagePainter, FieldsShowThePageNumberAndCount)
{
    for (const int field : {Span::kPageField, Span::kNumPagesField}) {
        Fixture withField;
        LaidLine l = withField.line(QStringLiteral("9"), 72, 72, 200);
        // The run's own text "9" is only a placeholder; with a field set, the painter must put the
        // page number or count in its place.
        l.runs[0].field = field;
        withField.page.bodyLines = {l};
        Fixture plain;
        plain.page.bodyLines = {plain.line(field == Span::kPageField ? QStringLiteral("12") : QStringLiteral("345"),
                                           72, 72, 200)};
        // Comparing whole images avoids reading digits back. The runs claim different widths, 8 pt
        // for the placeholder against 16 or 24 pt for the plain number, so the match also shows
        // that the recorded width does not affect where the text is drawn.
        EXPECT_EQ(withField.render(1.0, 12, 345), plain.render()) << field;
    }
}

TEST(PagePainter, SuperscriptAndSubscriptShrinkAndShift)
{
    CharProps chp;
    chp.sizeHalfPoints = 22;
    struct Case {
        int vertAlign;
        double pointSize;
        double rise;
    };
    // From 11 pt, both scripts shrink to 65 %, which is 7.15 pt. A superscript rises by 35 %, 3.85
    // pt, and a subscript sinks by 15 %, 1.65 pt, shown as a negative rise.
    for (const Case& c : std::vector<Case> {{CharProps::kSuperscript, 7.15, 3.85 * 2},
                                            {CharProps::kSubscript, 7.15, -1.65 * 2},
                                            {CharProps::kBaseline, 11, 0}}) {
        chp.vertAlign = c.vertAlign;
        // Scale 2 doubles the rise but not the point size: the rise is in pixels, while the font
        // stays in points and grows through the image's resolution. Scaling the font here too
        // would enlarge it twice.
        const RunPaintFont font = runPaintFont(chp, QStringLiteral("x"), 12, 2.0);
        EXPECT_NEAR(font.font.pointSizeF(), c.pointSize, 1e-9) << c.vertAlign;
        EXPECT_NEAR(font.baselineRise, c.rise, 1e-9) << c.vertAlign;
    }
    chp.underline = CharProps::kUnderlineDouble;
    chp.strike = true;
    const QFont decorated = runPaintFont(chp, QStringLiteral("x"), 12, 1.0).font;
    EXPECT_TRUE(decorated.underline());
    EXPECT_TRUE(decorated.strikeOut());
}

// A PNG that declares `width` x `height` and holds almost nothing.
QByteArray declaredPng(quint32 width, quint32 height)
{
    // Computes the CRC-32 that PNG chunks carry, bit by bit from the low end. Subtracting the low
    // bit from 0 gives a mask of all ones or all zeros, so the polynomial is mixed in only when
    // that bit was set. The cast to quint8 prevents a signed char from spreading its sign into the
    // upper bits.
    const auto crc32 = [](const QByteArray& data) {
        quint32 crc = 0xffffffffu;
        for (const char ch : data) {
            crc ^= quint8(ch);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    };
    const auto be32 = [](quint32 v) {
        QByteArray out(4, '\0');
        // The highest byte goes first, as PNG requires: 40000 becomes 00 00 9c 40.
        for (int i = 0; i < 4; ++i)
            out[i] = char((v >> (24 - 8 * i)) & 0xff);
        return out;
    };
    const auto chunk = [&](const QByteArray& type, const QByteArray& data) {
        // The length counts the data alone, but the checksum covers the type and the data. Mixing
        // these up would make the reader reject the chunk before it looks at the declared size.
        return be32(quint32(data.size())) + type + data + be32(crc32(type + data));
    };
    QByteArray ihdr = be32(width) + be32(height);
    ihdr += QByteArray::fromHex("0806000000"); // 8-bit RGBA, no interlace
    return QByteArray::fromHex("89504e470d0a1a0a") + chunk("IHDR", ihdr)
        + chunk("IDAT", QByteArray::fromHex("789c030000000001")) + chunk("IEND", QByteArray());
}

// The layout measures a superscript at its full size; drawn smaller at the
// full size's carets its characters stood apart ("[2 ]").
TEST(PagePainter, ScriptRunsKeepTheirOwnSpacing)
{
    LaidDocument laid;
    const CharProps chp = layout_test::font(22, QStringLiteral("Liberation Serif"));
    CharProps raised = chp;
    raised.vertAlign = CharProps::kSuperscript;
    Paragraph p = layout_test::paragraph(laid.document, QStringLiteral("Note[12345]"), chp);
    // The spans cover the text without a gap: four characters of "Note", then the seven of
    // "[12345]". They become the two runs expected below, with the raised one at index 1.
    p.spans = {Span(0, 4, laid.document.internCharProps(chp)), Span(4, 7, laid.document.internCharProps(raised))};
    laid.document.mainStory.push_back(layout_test::block(std::move(p)));
    // The layout is computed last because it depends on the finished story and the interned
    // formats.
    laid.layout = paginate(laid.document);
    const LaidLine& line = laid.layout.pages.front().bodyLines.front();
    ASSERT_EQ(line.runs.size(), 2u);
    const LaidRun& run = line.runs[1];
    const double scale = 2.0;
    const QImage image = renderLaidPage(laid, laid.layout.pages.front(), scale, 1, 1);
    const QRect area(int(run.x * scale), int(line.y * scale), int(run.width * scale) + 4, int(line.height * scale));
    int right = -1;
    // Scanning from the right finds where the ink of the raised run ends. If nothing was drawn,
    // right stays at -1 and the assertion below stops the test.
    for (int x = area.right(); x >= area.left() && right < 0; --x)
        if (darkPixels(image, QRect(x, area.top(), 1, area.height())) > 0)
            right = x;
    ASSERT_GT(right, area.left());
    // The run's width was measured at full size, so glyphs shrunk to 65 % with their own advances
    // end at about two thirds of it. Placed at the full-size carets they would end close to 100 %;
    // 0.8 lies between the two.
    EXPECT_LT(right - run.x * scale, 0.8 * run.width * scale);
}

TEST(PagePainter, PicturesDecodeAtTheDrawnSizeWithinTheLimit)
{
    const QByteArray jpeg = encode(solid(4000, 3000, Qt::darkGreen), "JPG");
    // The JPEG is reduced during decoding to an eighth, 4000 / 8 by 3000 / 8, which still covers
    // the 400 x 300 to be drawn. The painter does the remaining reduction.
    EXPECT_EQ(decodeImageBytes(jpeg, QSize(400, 300)).size(), QSize(500, 375));
    // An invalid QSize means that no drawn size is known, so the picture keeps its full size.
    EXPECT_EQ(decodeImageBytes(jpeg, QSize()).size(), QSize(4000, 3000));
    // Under twice the drawn size a JPEG is decoded whole.
    EXPECT_EQ(decodeImageBytes(encode(solid(900, 600, Qt::red), "JPG"), QSize(400, 300)).size(), QSize(900, 600));
    EXPECT_EQ(decodeImageBytes(encode(solid(800, 600, Qt::red), "PNG"), QSize(400, 300)).size(), QSize(800, 600));
    EXPECT_TRUE(decodeImageBytes(QByteArray("not a picture"), QSize(10, 10)).isNull());

    // A few bytes declaring 40,000 x 40,000 pixels (6.4 GB as ARGB32) are refused before any pixel.
    const QByteArray bomb = declaredPng(40000, 40000);
    // Shows that the header is readable and declares what was intended, so the null images below
    // are not owed to a malformed header.
    EXPECT_EQ(bounded_image::declaredSize(bomb), QSize(40000, 40000));
    EXPECT_TRUE(decodeImageBytes(bomb, QSize(400, 300)).isNull());
    EXPECT_TRUE(decodeImageBytes(bomb, QSize()).isNull());
    // A format that scales while decoding is decoded at the drawn size instead.
    const QByteArray svg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40000\" height=\"40000\">"
                         "<rect width=\"40000\" height=\"40000\" fill=\"blue\"/></svg>");
    const QImage vector = decodeImageBytes(svg, QSize(400, 300));
    ASSERT_FALSE(vector.isNull());
    // The drawing is square and the target is not, so the test bounds the number of pixels instead
    // of expecting an exact size.
    EXPECT_LE(bounded_image::pixelCount(vector.size()), 400 * 300);
}

TEST(PagePainter, PicturesInlineFloatingAndLazy)
{
    Fixture f;
    DrawingObject picture;
    picture.kind = DrawingObject::kImage;
    picture.partName = QStringLiteral("word/media/image1.png");
    // Twips are twentieths of a point, so the picture is 40 x 30 pt.
    picture.widthTwips = 40 * 20;
    picture.heightTwips = 30 * 20;
    QStringList asked;
    const QByteArray red = encode(solid(8, 6, Qt::red), "PNG");
    // Records each request, so the test can tell which parts were loaded and how often.
    f.laid.document.loadPart = [&asked, red](const QString& part) {
        asked << part;
        return red;
    };
    const int lazy = f.addObject(picture);
    // The same variable serves for a second object that carries its own bytes and has no part
    // name, so the loader has no reason to be called for it.
    picture.partName.clear();
    picture.imageBytes = encode(solid(8, 6, Qt::blue), "PNG");
    const int eager = f.addObject(picture);

    // U+FFFC is the character that stands for an embedded object in the text; the run's object
    // index says which one.
    LaidLine l = f.line(QString(QChar(0xFFFC)), 100, 100, 300);
    l.height = 40;
    l.baseline = 36;
    l.runs[0].object = lazy;
    l.runs[0].width = 40;
    f.page.bodyLines = {l};
    f.page.objects.push_back({eager, 300, 300, 40, 30});
    // The document has only two objects, so index 99 must be skipped without reading past the
    // list. It claims the whole page, so anything painted for it could show up in the samples.
    f.page.objects.push_back({99, 0, 0, 612, 792}); // no such object
    const QImage image = f.render();
    // One request in all: the inline picture was fetched once and the one with its own bytes not
    // at all.
    EXPECT_EQ(asked, QStringList {QStringLiteral("word/media/image1.png")});
    EXPECT_EQ(image.pixel(120, 120), qRgb(255, 0, 0)); // stands on the baseline: 106 .. 136
    // Row 103 lies inside the line, which starts at 100, but above the 30 pt picture, so it shows
    // that the picture is not stretched to the line's height.
    EXPECT_EQ(image.pixel(120, 103), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(320, 315), qRgb(0, 0, 255));
}

// A large picture drawn small was sampled, not averaged: the thin lines of a
// chart or a scan came out as broken dots or vanished.
TEST(PagePainter, PicturesShrinkByAveraging)
{
    QImage grid(1000, 1000, QImage::Format_RGB32);
    grid.fill(Qt::white);
    // Draws a black line one pixel wide on each tenth row and column. In a 10 x 10 block that is
    // 10 + 10 - 1 = 19 black pixels, as the crossing is shared, and each block becomes one pixel
    // of the drawn picture.
    for (int i = 0; i < 1000; i += 10)
        for (int j = 0; j < 1000; ++j) {
            grid.setPixel(i, j, qRgb(0, 0, 0));
            grid.setPixel(j, i, qRgb(0, 0, 0));
        }
    Fixture f;
    DrawingObject picture;
    picture.kind = DrawingObject::kImage;
    picture.imageBytes = encode(grid, "PNG");
    picture.widthTwips = picture.heightTwips = 100 * 20;
    f.page.objects.push_back({f.addObject(picture), 100, 100, 100, 100});
    const QImage image = f.render();
    // Every 10 x 10 block holds 19 dark pixels: about 81 % white everywhere.
    int off = 0;
    // Five pixels are left out along the picture's edges, giving 90 x 90 = 8100 samples. The
    // average is 0.81 * 255 = 207, and the tolerance of 40 is tight enough to reject plain white,
    // which is off by 48, as well as black. Point sampling would give mostly those two.
    for (int y = 105; y < 195; ++y)
        for (int x = 105; x < 195; ++x)
            off += std::abs(qGray(image.pixel(x, y)) - 207) > 40;
    EXPECT_LT(off, 90) << "of 8100 pixels";
}

TEST(PagePainter, ChartsShapesAndRules)
{
    Fixture f;
    f.laid.document.charts.emplace_back();
    // One series with two values makes chart 0 a real chart; the list has no other entry.
    f.laid.document.charts.back().series.push_back({QStringLiteral("S"), {1, 2}, {}, QColor(), false});
    DrawingObject object;
    object.kind = DrawingObject::kChart;
    object.chartIndex = 5; // past the end of the list
    object.widthTwips = 100 * 20;
    object.heightTwips = 80 * 20;
    const int badChart = f.addObject(object);
    // The object is changed step by step and copied at each addObject() call, so the order counts.
    // The good chart keeps the fill settings, but with drawShape off again they are not used.
    object.drawShape = true;
    object.shape.fillColor = QColor(0, 200, 0);
    object.shape.hasFill = true;
    const int badChartWithShape = f.addObject(object);
    object.chartIndex = 0;
    object.drawShape = false;
    const int goodChart = f.addObject(object);
    DrawingObject rule;
    rule.kind = DrawingObject::kHorizontalRule;
    rule.heightTwips = 2 * 20;
    rule.ruleColor = QColor(200, 0, 0);
    const int ruleIndex = f.addObject(rule);

    // Object lines are 90 pt high with the baseline at 85, so an object 80 pt high covers y + 5 to
    // y + 85. The rule gets a run width of 0 because its length has to come from the line's box:
    // from 72 to 72 + 300 = 372, which is why 370 is red and 374 white.
    const auto objectLine = [&](int index, double y) {
        LaidLine l = f.line(QString(QChar(0xFFFC)), 72, y, 300);
        l.height = 90;
        l.baseline = 85;
        l.runs[0].object = index;
        l.runs[0].width = index == ruleIndex ? 0 : 100;
        return l;
    };
    f.page.bodyLines = {objectLine(badChart, 0), objectLine(badChartWithShape, 100), objectLine(goodChart, 200),
                        objectLine(ruleIndex, 300)};
    f.page.objects.push_back({ruleIndex, 0, 500, 612, 20}); // a floating rule draws nothing
    const QImage image = f.render();
    EXPECT_EQ(image.pixel(120, 45), qRgb(255, 255, 255));       // invalid chart, no shape: nothing
    EXPECT_EQ(image.pixel(120, 145), qRgb(0, 200, 0));          // invalid chart with its shape
    EXPECT_NE(darkPixels(image, QRect(72, 205, 100, 80)), 0);    // the chart's axes and labels
    EXPECT_EQ(image.pixel(80, 345), qRgb(200, 0, 0));           // the inline rule ...
    EXPECT_EQ(image.pixel(370, 345), qRgb(200, 0, 0));          // ... up to the box's right edge
    EXPECT_EQ(image.pixel(374, 345), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(300, 510), qRgb(255, 255, 255));
}

TEST(PagePainter, FloatingTextBoxDrawsFrameAndLines)
{
    Fixture f;
    DrawingObject box;
    box.kind = DrawingObject::kTextBox;
    box.placement = DrawingObject::kFloating;
    box.widthTwips = 200 * 20;
    box.heightTwips = 100 * 20;
    box.drawShape = true;
    box.shape.fillColor = QColor(255, 255, 200);
    box.shape.hasFill = true;
    // Without an outline, and with a fill that counts as light, the dark pixels in the box can
    // come only from its text.
    box.shape.noLine = true;
    Paragraph p;
    p.text = QStringLiteral("MMMMMMMM");
    p.paraMarkChp.sizeHalfPoints = 40;
    // The span refers to format 0, the one the fixture interned. It has to be added before the
    // paragraph is moved away on the next line, since it reads the text's length.
    p.spans.push_back(Span(0, int(p.text.size()), 0));
    box.textStory.push_back(makeParagraphBlock(std::move(p)));
    f.page.objects.push_back({f.addObject(box), 300, 400, 200, 100});
    const QImage image = f.render();
    EXPECT_EQ(image.pixel(490, 490), qRgb(255, 255, 200));
    EXPECT_GT(darkPixels(image, QRect(300, 400, 200, 100)), 50); // its text, moved into the box
    // The area above and to the left of the box must stay blank. A story drawn at its own origin,
    // without being moved by 300 and 400 pt, would leave its text here.
    EXPECT_EQ(darkPixels(image, QRect(0, 0, 300, 400)), 0);
}

// An inline text box sits on its line's baseline and draws its story there, not only its frame.
TEST(PagePainter, InlineTextBoxDrawsItsStoryInItsLine)
{
    Fixture f;
    DrawingObject box;
    box.kind = DrawingObject::kTextBox;
    box.widthTwips = 200 * 20;
    box.heightTwips = 60 * 20;
    box.drawShape = true;
    box.shape.fillColor = QColor(255, 255, 200);
    box.shape.hasFill = true;
    box.shape.noLine = true;
    Paragraph p;
    p.text = QStringLiteral("MMMMMMMM");
    p.paraMarkChp.sizeHalfPoints = 40;
    p.spans.push_back(Span(0, int(p.text.size()), 0));
    box.textStory.push_back(makeParagraphBlock(std::move(p)));
    const int index = f.addObject(box);
    LaidLine l = f.line(QString(QChar(0xFFFC)), 72, 300, 468);
    l.height = 70;
    // The baseline is at 300 + 65 = 365 and the box is 60 pt high, so its top is at 305. The 5 pt
    // above it belong to the line but not to the box.
    l.baseline = 65;
    l.runs[0].object = index;
    l.runs[0].width = 200;
    f.page.bodyLines = {l};
    const QImage image = f.render();
    EXPECT_EQ(image.pixel(265, 360), qRgb(255, 255, 200));         // the frame, from 305 to 365 ...
    EXPECT_GT(darkPixels(image, QRect(72, 305, 200, 60)), 50);      // ... holds its text
    EXPECT_EQ(darkPixels(image, QRect(0, 0, 612, 300)), 0);
}

// Records the text a painter hands its device, to see what a leader costs.
class TextRecorder : public QPaintDevice {
public:
    // Accepts what QPainter sends and keeps only the length of the longest text item. Pixmaps and
    // state changes are dropped, and no pixels are produced, so the test sees the text sent to the
    // device rather than its visible part.
    class Engine : public QPaintEngine {
    public:
        // Must return true; otherwise QPainter does not become active and no text reaches
        // drawTextItem().
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { longest = std::max(longest, int(item.text().size())); }
        Type type() const override { return User; }
        int longest = 0;
    };
    QPaintEngine* paintEngine() const override { return &engine; }
    // Describes the fixture's letter page at 72 dots per inch, so one device unit is one point, as
    // in a render at scale 1. The clipping under test needs a plausible width and height here.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return 612;
        case PdmHeight: return 792;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 72;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return 1 * int(QPaintDevice::devicePixelRatioFScale());
        default: return 1;
        }
    }
    // paintEngine() is const in QPaintDevice but returns a pointer that the painter modifies,
    // hence mutable.
    mutable Engine engine;
};

// Tab positions of up to 10^8 pt made one leader tens of millions of dots long.
TEST(PagePainter, TabLeadersAreClippedToTheImage)
{
    Fixture f;
    LaidLine l = f.line(QStringLiteral("a\tb"), 72, 100, 468);
    // One leader runs far past the right edge and the other comes from far left of the page, so
    // both ends have to be clipped.
    l.leaders.push_back({20, 1.0e8, TabStop::kDot});
    l.leaders.push_back({-1.0e8, 10, TabStop::kDash});
    TextRecorder device;
    {
        QPainter painter(&device);
        drawLineRuns(&painter, 1.0, f.laid, {l}, 1, 1);
    }
    // The lower limit shows that a leader was drawn at all. The upper one is the page width in
    // points: clipped dots or dashes need fewer characters than that, while an unclipped leader
    // would need millions.
    EXPECT_GT(device.engine.longest, 10);
    EXPECT_LT(device.engine.longest, 612);

    f.page.bodyLines = {l};
    const QImage image = f.render();
    // The line's box ends at 72 + 468 = 540. Dots between 560 and 612 show that leaders are cut at
    // the image's edge and not already at the box.
    EXPECT_GT(darkPixels(image, QRect(560, 100, 52, 16)), 0); // dots run to the image's edge
}

// The painter drew each run as one string at the run's x: a justified line
// kept the extra space of its runs' inner spaces for the next run's start
// (gaps before bold words), and glyph advances at the page's resolution
// drifted from the layout's until words ran into each other.
TEST(PagePainter, TextStandsWhereTheLayoutPutIt)
{
    const QString words = QStringLiteral(
        "Several words of ordinary running text fill these lines so that the layout has to break them and "
        "stretch the spaces of every full line to the width of the column, as justified paragraphs do, with "
        "a few more words after that to make the last line.");
    for (const int alignment : {ParaProps::kJustify, ParaProps::kLeft}) {
        // One run, and a bold run every third word.
        for (const bool mixed : {false, true}) {
            LaidDocument laid;
            const CharProps chp = layout_test::font(22, QStringLiteral("Liberation Serif"));
            Paragraph p = layout_test::paragraph(laid.document, words, chp);
            p.paraProps.alignment = alignment;
            if (mixed) {
                p.spans.clear();
                CharProps bold = chp;
                bold.bold = true;
                // Both formats are interned once and then chosen by index: words 2, 5, 8 and so on
                // are bold.
                const int formats[] = {laid.document.internCharProps(chp), laid.document.internCharProps(bold)};
                for (int start = 0, word = 0; start < int(words.size()); ++word) {
                    int end = int(words.indexOf(QLatin1Char(' '), start));
                    // Each span includes the space after its word, so the spans join without gaps:
                    // "Several " covers 0 to 8 and the next starts at 8. The last word has no
                    // space after it and runs to the end of the text.
                    end = end < 0 ? int(words.size()) : end + 1;
                    p.spans.push_back(Span(start, end - start, formats[word % 3 == 2 ? 1 : 0]));
                    start = end;
                }
            }
            laid.document.mainStory.push_back(layout_test::block(std::move(p)));
            laid.layout = paginate(laid.document);
            ASSERT_FALSE(laid.layout.pages.empty());
            const LaidPage& page = laid.layout.pages.front();
            // Three lines guarantee full lines, which justification stretches, besides the last
            // one, which it leaves alone.
            ASSERT_GE(page.bodyLines.size(), 3u);
            // The fractional scale puts carets between pixels, where rounded glyph advances would
            // drift from the layout.
            for (const double scale : {1.0, 1.7}) {
                const QImage image = renderLaidPage(laid, page, scale, 1, 1);
                for (const LaidLine& line : page.bodyLines) {
                    // Rounding the top up and giving up one row keeps the strip inside the line,
                    // so ink from a neighbouring line is not counted.
                    const int top = int(std::ceil(line.y * scale));
                    const int rows = int(line.height * scale) - 1;
                    // No ink in the middle of any space the layout left.
                    for (int i = 0; i < line.text.size(); ++i) {
                        if (line.text.at(i) != QLatin1Char(' ') || i + 1 >= int(line.caretX.size()))
                            continue;
                        // One extra pixel is left out on both sides, since soft glyph edges may
                        // reach slightly into a space. A space from 100.3 to 104.1 is checked in
                        // column 102 only; one too narrow to leave a column is skipped.
                        const int from = int(std::ceil((line.x + line.caretX[i]) * scale)) + 1;
                        const int to = int((line.x + line.caretX[i + 1]) * scale) - 1;
                        if (to > from) {
                            EXPECT_EQ(darkPixels(image, QRect(from, top, to - from, rows)), 0)
                                << "space " << i << " of '" << line.text.toStdString() << "' at scale " << scale
                                << (mixed ? " (mixed runs)" : "");
                        }
                    }
                    // A full justified line reaches the right edge of its box.
                    if (alignment == ParaProps::kJustify && !line.lastLine) {
                        // Looks for the last inked column. Last lines are excluded above because
                        // justification does not stretch them.
                        int right = -1;
                        for (int x = image.width() - 1; x >= 0 && right < 0; --x)
                            if (darkPixels(image, QRect(x, top, 1, rows)) > 0)
                                right = x;
                        // The tolerance is 3 pt, scaled to pixels, as the ink of a final glyph can
                        // end a little before its advance does.
                        EXPECT_NEAR(right, (line.x + line.boxWidth) * scale, 3.0 * scale)
                            << line.text.toStdString();
                    }
                }
            }
        }
    }
}

} // namespace
