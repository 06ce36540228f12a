/*
 * Builds documents with floating objects, paginates them and checks where the objects and the text
 * around them land. An object lives in the document's list, and a span over a placeholder
 * character refers to it by index, so objects must be added in the order that the spans count on.
 * The tests cover anchor positions, text wrapping, floats that move to the next page with their
 * paragraph, floats in headers and footers, and a page crowded with them. Inputs are in twips and
 * results in points, 20 twips to the point.
 */
#include "layout/layout_limits.h"
#include "layout/paginator.h"
#include "tests/layout/layout_fixtures.h"

#include <gtest/gtest.h>

using namespace docmodel;
using namespace layout_test;

namespace {

// Takes the size in points and stores it in twips, so 100 by 50 becomes 2000 by 1000. Alignment
// and offsets keep their defaults unless the test sets them.
DrawingObject floating(double width, double height, int wrap = DrawingObject::kWrapNone)
{
    DrawingObject object;
    object.placement = DrawingObject::kFloating;
    object.widthTwips = int(width * 20);
    object.heightTwips = int(height * 20);
    object.wrap = wrap;
    return object;
}

// A paragraph anchoring the object at its first character, then text.
Paragraph anchoring(Document& doc, int object, const QString& text)
{
    Paragraph p = paragraph(doc, QStringLiteral("\uFFFC") + text);
    const int c = doc.internCharProps(font());
    // The first span covers just the placeholder and carries the object's index; the second covers
    // the text after it. Together they must span the whole paragraph, so a test that adds text
    // later has to lengthen the last span as well.
    p.spans = {Span(0, 1, c, object), Span(1, int(text.size()), c)};
    return p;
}

// 120 words of 8 characters each, spaces included: enough lines to stand beside an object and
// carry on below it.
QString longText()
{
    QString text;
    for (int i = 0; i < 120; ++i)
        text += QStringLiteral("flowing ");
    return text;
}

} // namespace

TEST(Floats, AnchorPositions)
{
    // A known alignment decides the position, otherwise the offset from the reference area does.
    // Centring 100 in the 468 between the margins gives 72 + 184 = 256. "inside" is not handled as
    // an alignment, so 400 twips put the object 20 points from the column's left edge.
    const struct {
        const char* name;
        QString fromH, alignH, fromV, alignV;
        int offsetX, offsetY;
        double x, y; // page coordinates
    } cases[] = {
        {"page right", "page", "right", "page", "top", 0, 0, 612.0 - 100.0, 0.0},
        {"margin center", "margin", "center", "margin", "bottom", 0, 0, 72.0 + (468.0 - 100.0) / 2,
         72.0 + 648.0 - 50.0},
        {"unknown alignment uses the offsets", "column", "inside", "paragraph", "", 400, 200, 72.0 + 20.0,
         72.0 + 10.0},
        {"page offsets", "page", "", "page", "", 1440, 2880, 72.0, 144.0},
    };
    for (const auto& c : cases) {
        Document doc;
        DrawingObject object = floating(100, 50);
        object.relativeFromH = c.fromH;
        object.alignH = c.alignH;
        object.relativeFromV = c.fromV;
        object.alignV = c.alignV;
        object.offsetXTwips = c.offsetX;
        object.offsetYTwips = c.offsetY;
        doc.objects.push_back(object);
        doc.mainStory = {block(anchoring(doc, 0, QStringLiteral("text")))};
        const LaidPage page = paginate(doc).pages[0];
        ASSERT_EQ(page.objects.size(), 1u) << c.name;
        EXPECT_DOUBLE_EQ(page.objects[0].x, c.x) << c.name;
        EXPECT_DOUBLE_EQ(page.objects[0].y, c.y) << c.name;
        EXPECT_DOUBLE_EQ(page.objects[0].width, 100.0);
        EXPECT_DOUBLE_EQ(page.objects[0].height, 50.0);
    }
}

TEST(Floats, WrappingObjectsKeepTextAway)
{
    // Square wrap at the column's left: the first lines stand beside it.
    Document square;
    DrawingObject left = floating(150, 60, DrawingObject::kWrapSquare);
    // 180 twips keep 9 points free to the right of the object. Lines beside it therefore start at
    // 72 + 150 + 9 = 231 and are 468 - 159 = 309 wide.
    left.distRightTwips = 180;
    left.alignH = QStringLiteral("left");
    square.objects.push_back(left);
    square.mainStory = {block(anchoring(square, 0, longText()))};
    const LaidPage page = paginate(square).pages[0];
    ASSERT_GT(page.bodyLines.size(), 6u);
    const LaidLine& beside = page.bodyLines[0];
    EXPECT_DOUBLE_EQ(beside.x, 72.0 + 150.0 + 9.0);
    EXPECT_DOUBLE_EQ(beside.boxWidth, 468.0 - 159.0);
    // The last line is clear of the object and must get the full column back, both its left edge
    // and its width.
    const LaidLine& below = page.bodyLines.back();
    EXPECT_GE(below.y, kBodyTop + 60.0);
    EXPECT_DOUBLE_EQ(below.x, 72.0);
    EXPECT_DOUBLE_EQ(below.boxWidth, 468.0);

    // Top and bottom: no text beside the object at all.
    Document topBottom;
    topBottom.objects.push_back(floating(150, 60, DrawingObject::kWrapTopAndBottom));
    topBottom.mainStory = {block(anchoring(topBottom, 0, longText()))};
    const LaidPage pushed = paginate(topBottom).pages[0];
    for (const LaidLine& line : pushed.bodyLines) {
        // Only lines that hold text have to stay below the object; an empty one is not checked.
        if (line.textLength > 0) {
            EXPECT_GE(line.y, kBodyTop + 60.0 - 1e-9);
        }
    }
    // The object stays at the top of the body: it pushes its own paragraph's text down but does
    // not move with it.
    EXPECT_DOUBLE_EQ(pushed.objects[0].y, kBodyTop);
}

TEST(Floats, ParagraphMovingOnTakesItsFloats)
{
    Document doc;
    doc.objects.push_back(floating(100, 40, DrawingObject::kWrapSquare));
    Paragraph moving = anchoring(doc, 0, QStringLiteral("tail"));
    // Keeping the lines together makes the paragraph move as a whole, since its three lines do not
    // fit below the 53 before it. The float was anchored at its start and must leave the first
    // page with it.
    moving.paraProps.keepLines = true;
    moving.text += QStringLiteral("\nmore\nlines");
    // The added text has 11 characters, line breaks included, and the span has to cover them.
    moving.spans.back().length += 11;
    doc.mainStory = {block(exactLines(doc, 53)), block(moving)};
    const PageLayout layout = paginate(doc);
    ASSERT_EQ(layout.pages.size(), 2u);
    EXPECT_TRUE(layout.pages[0].objects.empty());
    ASSERT_EQ(layout.pages[1].objects.size(), 1u);
    EXPECT_DOUBLE_EQ(layout.pages[1].objects[0].y, kBodyTop);
    // The text on the new page flows around the object again.
    EXPECT_DOUBLE_EQ(layout.pages[1].bodyLines[0].x, 72.0 + 100.0);
}

TEST(Floats, HeaderAndFooterObjects)
{
    Document doc;
    DrawingObject logo = floating(30, 20);
    // The story key ties the object to the header, which is why the body's reference to the same
    // index places nothing. The order in the list below matters too: the header anchors index 0
    // and the footer index 1.
    logo.anchorStoryKey = QStringLiteral("H");
    logo.relativeFromV = QStringLiteral("line");
    DrawingObject mark = floating(30, 20);
    mark.anchorStoryKey = QStringLiteral("F");
    mark.offsetYTwips = 40;
    doc.objects = {logo, mark};
    doc.sections.emplace_back();
    doc.sections[0].headerMarginTwips = 720;
    doc.sections[0].headerRefs[QStringLiteral("default")] = QStringLiteral("H");
    doc.sections[0].footerRefs[QStringLiteral("default")] = QStringLiteral("F");
    doc.headers[QStringLiteral("H")] = {block(anchoring(doc, 0, QStringLiteral("head")))};
    doc.footers[QStringLiteral("F")] = {block(anchoring(doc, 1, QStringLiteral("foot")))};
    // The body anchors the header's object too: it is not placed twice.
    doc.mainStory = {block(anchoring(doc, 0, QStringLiteral("body"))), pageBreak(), block(exactLines(doc, 1))};
    const PageLayout layout = paginate(doc);
    ASSERT_EQ(layout.pages.size(), 2u);
    // Header and footer repeat on both pages, and so do their objects, the header's first. The
    // footer's object sits 40 twips, or 2 points, below the first footer line.
    for (const LaidPage& page : layout.pages) {
        ASSERT_EQ(page.objects.size(), 2u);
        EXPECT_EQ(page.objects[0].objectIndex, 0);
        EXPECT_DOUBLE_EQ(page.objects[0].y, page.headerLines[0].y);
        EXPECT_EQ(page.objects[1].objectIndex, 1);
        EXPECT_DOUBLE_EQ(page.objects[1].y, page.footerLines[0].y + 2.0); // after the footer moved down
    }
}

TEST(Floats, ManyFloatsOnOnePageStayBounded)
{
    Document doc;
    Paragraph p;
    const int c = doc.internCharProps(font());
    p.paraMarkChp = font();
    for (int i = 0; i < 2000; ++i) {
        // The offsets step by 10 points, through 40 columns and 60 rows. Both repeat together
        // after 120 objects, so the 2000 objects share 120 places and many lie exactly on top of
        // each other.
        DrawingObject object = floating(10, 10, DrawingObject::kWrapSquare);
        object.offsetXTwips = (i % 40) * 200;
        object.offsetYTwips = (i % 60) * 200;
        doc.objects.push_back(object);
        // The span is added before its character, while the text's length is still the position
        // that character will take.
        p.spans.push_back(Span(int(p.text.size()), 1, c, i));
        p.text += QChar(0xFFFC);
    }
    p.text += longText();
    p.spans.push_back(Span(2000, int(p.text.size()) - 2000, c));
    doc.mainStory = {block(p)};
    const PageLayout layout = paginate(doc);
    ASSERT_FALSE(layout.pages.empty());
    // Counted over all pages, because the test does not fix which page an object lands on.
    std::size_t placed = 0;
    for (const LaidPage& page : layout.pages)
        placed += page.objects.size();
    EXPECT_EQ(placed, 2000u); // every object is placed; only the areas they keep free are capped
}
