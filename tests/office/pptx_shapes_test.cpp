/*
 * Checks how shapes, tables, charts and text from slide XML end up as pixels and character boxes.
 * XML snippets put together by small string helpers are parsed, painted into a white image and
 * probed by colour coverage or by the recorded box of a character; some tests call the readers
 * directly and compare paths, fonts or colours. Sizes rest mostly on one scale, 10160 EMU to the
 * pixel, so an inch is 90 px and a point 1.25 px. Theme colours reach the code through a scope
 * object that no call takes, so it has to be alive while colours are resolved.
 */
#include "layout/preset_shapes.h"
#include "office/pptx_drawing.h"
#include "office/pptx_styles.h"
#include "office/pptx_table.h"
#include "office/pptx_text.h"
#include "office/pptx_theme.h"
#include "tests/office/pptx_fixture.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using pptx_fixture::coverage;

// A 16:9 slide 1200 px wide.
constexpr double kScale = 1200.0 / 12192000.0;

// The snippets use prefixes such as a: and p: without declaring them, which works because pugixml
// treats a prefix as part of the name. parse_ws_pcdata keeps text nodes that hold nothing but
// white space; without it a run of one blank would reach the readers as an empty one.
pugi::xml_document parse(const QByteArray& xml)
{
    pugi::xml_document document;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so can't be used in a
    // function that returns one. The snippet is printed on failure.
    EXPECT_TRUE(document.load_buffer(xml.constData(), std::size_t(xml.size()), pugi::parse_default | pugi::parse_ws_pcdata))
        << xml.constData();
    return document;
}

QImage whiteImage(int width = 400, int height = 300)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the fill is needed before coverage or runLength can
    // take white to mean untouched.
    image.fill(Qt::white);
    return image;
}

QString joined(const std::vector<PageTextChar>& chars)
{
    QString text;
    for (const auto& c : chars)
        text += c.text;
    return text;
}

// Non-white pixels of one row, from x0 on, until the first white one.
int runLength(const QImage& image, int y, int x0)
{
    // A pixel that is even slightly tinted counts, so an antialiased edge would lengthen the run.
    // Starting on a white pixel or past the right edge gives 0.
    int n = 0;
    for (int x = x0; x < image.width() && image.pixelColor(x, y) != QColor(Qt::white); ++x)
        ++n;
    return n;
}

TEST(PptxGeometry, FillsAndOutlines)
{
    ZipArchive package;
    const ooxml::Relationships none;
    // The shape covers x 100 to 300 and y 100 to 200. The probes below start 2 px inside its
    // corner and around its centre (200, 150), clear of the edges, so that the coverage can be
    // compared with exactly 0 or 1. For the ellipse the corner probe lies wholly outside: even its
    // innermost pixel, near (107, 107), gives 0.93² + 0.86², about 1.6, which is more than 1.
    const QRectF rect(100, 100, 200, 100);
    struct Case {
        const char* name;
        QByteArray spPr;
        double cornerBlue; // the rectangle's corner
        double centreBlue;
    } cases[] = {
        {"plain fill", "<a:solidFill><a:srgbClr val=\"0000FF\"/></a:solidFill>", 1, 1},
        {"rect preset with adjust values is the plain rectangle",
         "<a:prstGeom prst=\"rect\"><a:avLst><a:gd name=\"adj\" fmla=\"val 50000\"/></a:avLst></a:prstGeom>"
         "<a:solidFill><a:srgbClr val=\"0000FF\"/></a:solidFill>",
         1, 1},
        {"ellipse", "<a:prstGeom prst=\"ellipse\"/><a:solidFill><a:srgbClr val=\"0000FF\"/></a:solidFill>", 0, 1},
        {"noFill wins over a picture fill", "<a:noFill/><a:blipFill><a:blip r:embed=\"rId1\"/></a:blipFill>", 0, 0},
        {"fill only inside the line", "<a:ln><a:solidFill><a:srgbClr val=\"0000FF\"/></a:solidFill></a:ln>", 0, 0},
    };
    for (const Case& c : cases) {
        QImage image = whiteImage();
        QPainter painter(&image);
        const pugi::xml_document document = parse("<p:sp><p:spPr>" + c.spPr + "</p:spPr></p:sp>");
        paintPptxShapeGeometry(&painter, package, none, document.first_child(), rect);
        painter.end();
        EXPECT_EQ(coverage(image, QRect(102, 102, 6, 6), Qt::blue), c.cornerBlue) << c.name;
        EXPECT_EQ(coverage(image, QRect(190, 140, 20, 20), Qt::blue), c.centreBlue) << c.name;
    }
}

// Line widths are points as pixels, not scaled with the slide.
TEST(PptxGeometry, OutlineWidthInPixels)
{
    ZipArchive package;
    const ooxml::Relationships none;
    struct Case {
        // The a:ln width in EMU, 12700 to the point: 25400 is 2 pt and gives 2 px, where scaling
        // with the slide would give 2.5. Half a point is raised to 1 px, and an empty width also
        // gives 1 px.
        const char* width;
        int pixels;
    } cases[] = {{"25400", 2}, {"6350", 1}, {"", 1}};
    for (const Case& c : cases) {
        QImage image = whiteImage();
        QPainter painter(&image);
        const pugi::xml_document document =
            parse(QByteArray("<p:sp><p:spPr><a:noFill/><a:ln w=\"") + c.width
                  + "\"><a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill></a:ln></p:spPr></p:sp>");
        paintPptxShapeGeometry(&painter, package, none, document.first_child(), QRectF(100, 100, 200, 100));
        painter.end();
        // Looks for the left outline around x 100 on a row half way down the shape. If nothing was
        // drawn the search stops at 120, the run length is 0 and the comparison fails.
        int x = 90;
        while (x < 120 && image.pixelColor(x, 150) == QColor(Qt::white))
            ++x;
        EXPECT_EQ(runLength(image, 150, x), c.pixels) << c.width;
        EXPECT_EQ(coverage(image, QRect(150, 130, 100, 40), Qt::white, 0), 1.0) << "no fill";
    }
}

// Shapes without fill or outline of their own take those their style
// references pick from the theme, in the reference's colour.
TEST(PptxGeometry, StyleReferencesFillAndOutline)
{
    ZipArchive package;
    const ooxml::Relationships none;
    const pugi::xml_document themeDocument = parse(
        "<a:theme><a:themeElements><a:fmtScheme><a:fillStyleLst><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>"
        "<a:gradFill><a:gsLst><a:gs pos=\"0\"><a:srgbClr val=\"000000\"/></a:gs><a:gs pos=\"100000\">"
        "<a:schemeClr val=\"phClr\"/></a:gs></a:gsLst><a:lin ang=\"0\"/></a:gradFill></a:fillStyleLst>"
        "<a:lnStyleLst><a:ln w=\"12700\"><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill></a:ln>"
        "<a:ln w=\"76200\"><a:solidFill><a:schemeClr val=\"phClr\"><a:shade val=\"50000\"/></a:schemeClr></a:solidFill>"
        "</a:ln></a:lnStyleLst></a:fmtScheme></a:themeElements></a:theme>");
    const PptxThemeFormats formats = pptxThemeFormats(themeDocument);
    // Gives the accent names their colours for as long as the object lives. It must stay in scope
    // through the painting loop and the font colour check at the end, since neither is handed the
    // colours.
    const PptxThemeScope theme({{QStringLiteral("accent1"), QColor(Qt::blue)}, {QStringLiteral("accent2"), QColor(Qt::red)}});
    const QByteArray style = "<p:style><a:lnRef idx=\"2\"><a:schemeClr val=\"accent2\"/></a:lnRef><a:fillRef idx=\"1\">"
                             "<a:schemeClr val=\"accent1\"/></a:fillRef><a:fontRef idx=\"minor\"/></p:style>";
    struct Case {
        const char* name;
        QByteArray spPr;
        QByteArray style;
        QColor centre;
        // The colour on the left outline at x 100. Half of full red in linear light is 188 in
        // sRGB, not 128, hence QColor(188, 0, 0) for the theme's second line with its 50% shade. A
        // 6 px line centred on the edge reaches from 97 to 103, so it covers the probed column.
        QColor edge;
    } cases[] = {
        {"fill and a 6 px outline from the style, shaded in linear light", "", style, Qt::blue, QColor(188, 0, 0)},
        {"own fill and outline win", "<a:solidFill><a:srgbClr val=\"00FF00\"/></a:solidFill><a:ln><a:solidFill>"
         "<a:srgbClr val=\"000000\"/></a:solidFill></a:ln>", style, Qt::green, Qt::black},
        {"own noFill and line noFill", "<a:noFill/><a:ln><a:noFill/></a:ln>", style, Qt::white, Qt::white},
        {"a gradient style, half way", "", QByteArray(style).replace("fillRef idx=\"1\"", "fillRef idx=\"2\""),
         QColor(0, 0, 128), QColor(188, 0, 0)},
        {"index 0 is no style", "", QByteArray(style).replace("idx=\"1\"", "idx=\"0\"").replace("idx=\"2\"", "idx=\"0\""),
         Qt::white, Qt::white},
        {"no style", "", "", Qt::white, Qt::white},
    };
    for (const Case& c : cases) {
        QImage image = whiteImage();
        QPainter painter(&image);
        const pugi::xml_document document = parse("<p:sp><p:spPr>" + c.spPr + "</p:spPr>" + c.style + "</p:sp>");
        paintPptxShapeGeometry(&painter, package, none, document.first_child(), QRectF(100, 100, 200, 100), formats);
        painter.end();
        // The gradient runs left to right over 200 px, so the probe from x 195 to 204 sees blue
        // values of roughly 121 to 134. The tolerance of 40 around 128 takes in that spread.
        EXPECT_GT(coverage(image, QRect(195, 145, 10, 10), c.centre, 40), 0.9) << c.name;
        EXPECT_GT(coverage(image, QRect(100, 140, 1, 20), c.edge, 40), 0.9) << c.name;
    }
    // The font reference's colour.
    const pugi::xml_document styled = parse("<p:style><a:fontRef idx=\"minor\"><a:schemeClr val=\"accent2\"/></a:fontRef></p:style>");
    // accent2 is red in the scope above. A missing style node gives an invalid colour, which lets
    // a caller tell "no colour given" from a real one.
    EXPECT_EQ(pptxStyleFontColor(styled.first_child()), QColor(Qt::red));
    EXPECT_FALSE(pptxStyleFontColor(pugi::xml_node()).isValid());
}

// The guide names "a" and "b" match no adjust name of the shape, so values are taken by order and
// not by name. The first guide is a formula other than a plain "val" and supplies no value, which
// makes 25000 the first one: 25000 / 100000 = 0.25. A shape without geometry yields an empty path.
TEST(PptxGeometry, AdjustValuesArePositional)
{
    const QRectF rect(0, 0, 100, 50);
    const pugi::xml_document document = parse(
        "<p:spPr><a:prstGeom prst=\"roundRect\"><a:avLst><a:gd name=\"a\" fmla=\"pin 0 adj 100000\"/>"
        "<a:gd name=\"b\" fmla=\"val 25000\"/></a:avLst></a:prstGeom></p:spPr>");
    EXPECT_EQ(pptxPresetPath(document.first_child(), rect), docmodel::presetShapePath(QStringLiteral("roundRect"), rect, {0.25}));
    const pugi::xml_document plain = parse("<p:spPr/>");
    EXPECT_TRUE(pptxPresetPath(plain.first_child(), rect).isEmpty());
}

TEST(PptxGeometry, CustomGeometryIsDrawnAsItsPath)
{
    // A triangle, a quarter ellipse by arcTo and a curve, in a 1000 x 1000
    // path space over a 200 x 100 rectangle.
    const pugi::xml_document document = parse(
        "<p:spPr><a:custGeom><a:pathLst><a:path w=\"1000\" h=\"1000\">"
        "<a:moveTo><a:pt x=\"0\" y=\"1000\"/></a:moveTo><a:lnTo><a:pt x=\"500\" y=\"0\"/></a:lnTo>"
        "<a:lnTo><a:pt x=\"1000\" y=\"1000\"/></a:lnTo><a:close/></a:path>"
        "<a:path w=\"10\" h=\"10\"><a:moveTo><a:pt x=\"10\" y=\"5\"/></a:moveTo>"
        "<a:arcTo wR=\"5\" hR=\"5\" stAng=\"0\" swAng=\"5400000\"/>"
        "<a:cubicBezTo><a:pt x=\"4\" y=\"10\"/><a:pt x=\"3\" y=\"9\"/><a:pt x=\"2\" y=\"8\"/></a:cubicBezTo>"
        "</a:path><a:path w=\"0\" h=\"10\"><a:lnTo><a:pt x=\"1\" y=\"1\"/></a:lnTo></a:path>"
        "</a:pathLst></a:custGeom><a:solidFill><a:srgbClr val=\"0000FF\"/></a:solidFill></p:spPr>");
    // Each a:path has its own coordinate space, stretched over this rectangle. In the first, x is
    // multiplied by 0.2 and y by 0.1, so the triangle has its corners at (100, 200), (200, 100)
    // and (300, 200). In the second the factors are 20 and 10.
    const QRectF rect(100, 100, 200, 100);
    // At y 195 the triangle starts at x 105, so (120, 195) is inside it, while at y 110 it spans
    // just 190 to 210 and leaves out both upper probes.
    const QPainterPath path = pptxPresetPath(document.first_child(), rect);
    EXPECT_TRUE(path.contains(QPointF(120, 195)));
    EXPECT_FALSE(path.contains(QPointF(110, 110)));
    EXPECT_FALSE(path.contains(QPointF(290, 110)));
    // The arc ends at the bottom of its circle (clockwise from 3 o'clock).
    const QPointF arcEnd = path.elementAt(path.elementCount() - 4);
    // The arc starts at (300, 150) and turns 90 degrees about (200, 150), ending at (200, 200).
    // QPainterPath stores a cubic curve as three elements, so the fourth from the end is the point
    // where the arc stopped.
    EXPECT_NEAR(arcEnd.x(), 200, 0.5);
    EXPECT_NEAR(arcEnd.y(), 200, 0.5);
    // The curve's last point (2, 8) maps to (140, 180). The third path has zero width and so no
    // usable scale; that the position is still the curve's end shows it added nothing.
    EXPECT_EQ(path.currentPosition(), QPointF(140, 180));
}

TEST(PptxGeometry, ChartFrameInSlidePixels)
{
    const QByteArray chart =
        "<?xml version=\"1.0\"?><c:chartSpace xmlns:c=\"urn:c\" xmlns:a=\"urn:a\"><c:chart><c:title><c:tx><c:rich>"
        "<a:p><a:r><a:t>Sales</a:t></a:r></a:p></c:rich></c:tx></c:title><c:plotArea><c:barChart>"
        "<c:barDir val=\"col\"/><c:ser><c:cat><c:strRef><c:strCache><c:pt idx=\"0\"><c:v>Q1</c:v></c:pt>"
        "</c:strCache></c:strRef></c:cat><c:val><c:numRef><c:numCache><c:pt idx=\"0\"><c:v>5</c:v></c:pt>"
        "</c:numCache></c:numRef></c:val></c:ser></c:barChart></c:plotArea></c:chart></c:chartSpace>";
    ZipArchive package;
    ASSERT_TRUE(package.openBuffer(zip_fixture::build({zip_fixture::Entry {"ppt/charts/chart1.xml", chart}})));
    ooxml::Relationships relationships;
    // The key has to equal the r:id in the frame below, and the target has to equal the entry name
    // in the zip; the chart is found through both.
    relationships.insert(QStringLiteral("rIdC"), {QStringLiteral("ppt/charts/chart1.xml"), QString(), false});
    const pugi::xml_document frame = parse(
        "<p:graphicFrame><p:xfrm><a:off x=\"914400\" y=\"0\"/><a:ext cx=\"9144000\" cy=\"5143500\"/></p:xfrm>"
        "<a:graphic><a:graphicData><c:chart r:id=\"rIdC\"/></a:graphicData></a:graphic></p:graphicFrame>");
    QImage image = whiteImage(1200, 675);
    std::vector<PageTextChar> chars;
    QPainter painter(&image);
    drawBarChart(&painter, package, relationships, frame.first_child(), kScale, &chars);
    painter.end();
    // 10 in x 5.625 in: 900 x 506.25 slide pixels from x 90.
    const QRectF slideFrame(90, 0, 900, 506.25);
    // Also makes sure that there are characters at all, since the loop over their boxes would pass
    // on an empty list.
    EXPECT_TRUE(joined(chars).contains(QStringLiteral("Sales")));
    for (const auto& c : chars)
        EXPECT_TRUE(slideFrame.adjusted(-1, -1, 1, 1).contains(c.box)) << c.text.toStdString();
    // The frame starts at x 90, so the 89 columns to its left must be untouched. The next check is
    // the counterpart: at least one pixel inside the frame must have been painted.
    EXPECT_EQ(coverage(image, QRect(0, 0, 89, 675), Qt::white, 0), 1.0);
    EXPECT_LT(coverage(image, slideFrame.toRect(), Qt::white, 0), 1.0);
}

// Wraps grid columns and rows in a graphic frame at the slide's origin. The default width of
// 8128000 EMU is 800 px at kScale, and the default height is about 98 px.
QByteArray table(const QByteArray& grid, const QByteArray& rows, qint64 cx = 8128000, qint64 cy = 1000000)
{
    return "<p:graphicFrame><p:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"" + QByteArray::number(cx) + "\" cy=\""
        + QByteArray::number(cy) + "\"/></p:xfrm><a:graphic><a:graphicData><a:tbl><a:tblGrid>" + grid
        + "</a:tblGrid>" + rows + "</a:tbl></a:graphicData></a:graphic></p:graphicFrame>";
}

// The attributes are pasted directly after the tag name, so a non-empty value must begin with a
// space, as in " gridSpan=\"5\"".
QByteArray cell(const QByteArray& text, const QByteArray& attributes = {}, const QByteArray& tcPr = {})
{
    return "<a:tc" + attributes + "><a:txBody><a:bodyPr/><a:p><a:r><a:t>" + text + "</a:t></a:r></a:p></a:txBody>"
        + tcPr + "</a:tc>";
}

// The default height of 370840 EMU is 29.2 pt, or 36.5 px at kScale.
QByteArray row(const QByteArray& cells, const QByteArray& height = "370840")
{
    return "<a:tr h=\"" + height + "\">" + cells + "</a:tr>";
}

struct PaintedTable {
    QImage image;
    std::vector<PageTextChar> chars;
};

PaintedTable paintTable(const QByteArray& xml, double scale = kScale)
{
    PaintedTable out {whiteImage(1200, 400), {}};
    const pugi::xml_document document = parse(xml);
    QPainter painter(&out.image);
    paintPptxTable(&painter, document.first_child(), scale, &out.chars);
    return out;
}

// Compares with the text of single characters, so a longer string is not found, and with repeated
// characters the first one counts. The -1 for "not found" lies far from the positions the tests
// expect, so a missing character fails the comparison.
double centreX(const std::vector<PageTextChar>& chars, const QString& text)
{
    for (const auto& c : chars) {
        if (c.text == text)
            return c.box.center().x();
    }
    return -1;
}

TEST(PptxTable, ColumnsStretchToTheFrame)
{
    // 1,000,000 and 3,000,000 EMU on a frame 800 px wide, at two slide scales.
    for (const double scale : {kScale, kScale * 2}) {
        // Keeps the frame 800 px wide at both scales, while the grid stays at 4,000,000 EMU, which
        // is about 394 px at the first scale and 787 px at the second. As column widths are shares
        // of the frame, both runs give columns of 200 and 600 px with centres at 100 and 500.
        const qint64 frameEmu = qint64(800 / scale);
        const PaintedTable painted = paintTable(
            table("<a:gridCol w=\"1000000\"/><a:gridCol w=\"3000000\"/>", row(cell("A") + cell("B")), frameEmu), scale);
        EXPECT_NEAR(centreX(painted.chars, QStringLiteral("A")), 100, 1.5);
        EXPECT_NEAR(centreX(painted.chars, QStringLiteral("B")), 500, 1.5);
    }
}

TEST(PptxTable, FillsTextColoursAndSpans)
{
    // The columns add up to 8128000 EMU but the frame below is 12192000 wide, so each is stretched
    // from about 267 to 400 px. Rows are 36.5 px high, which puts the second one between y 36.5
    // and 73.
    const QByteArray grid = "<a:gridCol w=\"2709333\"/><a:gridCol w=\"2709333\"/><a:gridCol w=\"2709334\"/>";
    const QByteArray yellow = "<a:tcPr><a:solidFill><a:srgbClr val=\"FFFF00\"/></a:solidFill></a:tcPr>";
    const QByteArray white = "<a:tcPr><a:solidFill><a:srgbClr val=\"FFFFFF\"/></a:solidFill></a:tcPr>";
    const PaintedTable painted = paintTable(table(
        grid, row(cell("HHHH") + cell("x", " gridSpan=\"0\"") + cell("y", " gridSpan=\"z\""))
                  + row(cell("MMMM", {}, yellow) + cell("WWWW", " gridSpan=\"5\"", white) + cell("gone"))
                  + row(cell("k") + cell("l") + cell("m") + cell("extra")),
        12192000));
    const QImage& image = painted.image;
    // First row: the default blue with white text; 400 px columns.
    EXPECT_GT(coverage(image, QRect(5, 5, 30, 20), QColor(0x1f, 0x5f, 0x9f), 2), 0.99);
    // Finding any pixel near the text colour is enough here. The tolerance allows for antialiased
    // strokes but must not take in the cell's fill: against yellow, whose blue is 0, white may
    // differ by up to 150 and the fill still does not count.
    EXPECT_GT(coverage(image, QRect(150, 5, 100, 26), Qt::white, 60), 0.0);
    // Yellow (lightness 127) takes white text, white takes black.
    EXPECT_GT(coverage(image, QRect(150, 42, 100, 26), Qt::white, 150), 0.0);
    // The white cell starts in column 1 and its span of 5 is cut to the two columns left, so it
    // covers x 400 to 1200 and its centred text lies around x 800. That leaves no column for
    // "gone", and the last row's "extra" is likewise a fourth cell in a grid of three.
    EXPECT_GT(coverage(image, QRect(750, 42, 100, 26), Qt::black, 60), 0.0);
    // gridSpan 0 and "z" span one column; gridSpan 5 from column 1 spans two.
    EXPECT_NEAR(centreX(painted.chars, QStringLiteral("x")), 600, 1.5);
    EXPECT_NEAR(centreX(painted.chars, QStringLiteral("y")), 1000, 1.5);
    const QString text = joined(painted.chars);
    EXPECT_FALSE(text.contains(QStringLiteral("gone")));
    EXPECT_FALSE(text.contains(QStringLiteral("extra")));
    EXPECT_TRUE(text.contains(QStringLiteral("klm")));
}

TEST(PptxTable, RowHeights)
{
    const QByteArray grid = "<a:gridCol w=\"1000000\"/>";
    // h 0 gives 12 px rows; 29.2 pt is 36.5 px at this scale.
    const PaintedTable painted = paintTable(table(grid, row(cell("a"), "0") + row(cell("b"), "370840") + row(cell("c"))));
    // The return type is deduced, so each return has to be a double; a plain -1 would not compile.
    const auto centreY = [&](const QString& t) {
        for (const auto& c : painted.chars) {
            if (c.text == t)
                return c.box.center().y();
        }
        return -1.0;
    };
    // The rows end at 12 + 36.5 + 36.5 = 85 px although the frame is about 98 px high: unlike the
    // columns, the rows are not stretched to fill it.
    EXPECT_NEAR(centreY(QStringLiteral("a")), 6, 1.5);
    EXPECT_NEAR(centreY(QStringLiteral("b")), 12 + 36.5 / 2, 1.5);
    EXPECT_NEAR(centreY(QStringLiteral("c")), 12 + 36.5 + 36.5 / 2, 1.5);
}

TEST(PptxTable, CentredCharactersOfTwoLines)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    std::vector<PageTextChar> chars;
    const QRectF rect(0, 0, 200, 100);
    // The result counts the characters added, 5 + 4 without the line break. Index 5 is therefore
    // the "B" that opens the second line.
    EXPECT_EQ(appendCenteredTextChars(&chars, QStringLiteral("Alpha\nBeta"), font, rect), 9);
    const double h = QFontMetricsF(font).height();
    EXPECT_NEAR(chars.front().box.top(), (100 - 2 * h) / 2, 0.01);
    EXPECT_NEAR(chars[5].box.top(), (100 - 2 * h) / 2 + h, 0.01);
    const double alphaWidth = chars[4].box.right() - chars[0].box.left();
    EXPECT_NEAR(chars[0].box.left(), (200 - alphaWidth) / 2, 0.6);
    // A rectangle 1 px wide has no room for the letter, so nothing is added and the count is 0.
    EXPECT_EQ(appendCenteredTextChars(&chars, QStringLiteral("x"), font, QRectF(0, 0, 1, 50)), 0);
}

TEST(PptxText, ParagraphReaders)
{
    // Stands in for an inherited placeholder with a first-level style of 32 pt, bold, italic and
    // the colour tx1, which the scope below makes dark red.
    const pugi::xml_document placeholder =
        parse("<p:sp><p:txBody><a:lstStyle><a:lvl1pPr><a:defRPr sz=\"3200\" b=\"1\" i=\"1\"><a:solidFill>"
              "<a:schemeClr val=\"tx1\"/></a:solidFill></a:defRPr></a:lvl1pPr></a:lstStyle></p:txBody></p:sp>");
    const pugi::xml_node inherited = placeholder.first_child();
    struct Case {
        QByteArray p;
        bool inherit;
        // Sizes in the XML are hundredths of a point, so sz 2400 is 24 pt. Extremes are held
        // within limits: 999999999999, too large for 32 bits, ends at 4000 pt, and sz 1, a
        // hundredth of a point, is raised to 1 pt. With no size anywhere the result is 18 pt.
        double points;
        bool bold;
        bool italic;
        QColor color;
        Qt::Alignment align;
    } cases[] = {
        {"<a:p><a:r><a:rPr sz=\"2400\" b=\"1\"/><a:t>x</a:t></a:r></a:p>", false, 24, true, false,
         QColor(32, 36, 42), Qt::AlignLeft},
        {"<a:p><a:pPr algn=\"ctr\"/><a:r><a:t>x</a:t></a:r></a:p>", false, 18, false, false, QColor(32, 36, 42),
         Qt::AlignHCenter},
        {"<a:p><a:pPr algn=\"r\"/><a:r><a:rPr b=\"1\"/><a:t>x</a:t></a:r></a:p>", true, 32, true, true,
         QColor(Qt::darkRed), Qt::AlignRight},
        {"<a:p><a:pPr algn=\"just\"/><a:r><a:rPr b=\"0\" i=\"true\"/><a:t>x</a:t></a:r></a:p>", true, 32, false,
         false, QColor(Qt::darkRed), Qt::AlignLeft},
        {"<a:p><a:r><a:rPr sz=\"999999999999\"><a:solidFill><a:srgbClr val=\"00FF00\"/></a:solidFill></a:rPr>"
         "<a:t>x</a:t></a:r></a:p>",
         true, 4000, true, true, QColor(Qt::green), Qt::AlignLeft},
        {"<a:p><a:r><a:rPr sz=\"1\"/><a:t>x</a:t></a:r></a:p>", false, 1, false, false, QColor(32, 36, 42),
         Qt::AlignLeft},
    };
    const PptxThemeScope theme({{QStringLiteral("tx1"), QColor(Qt::darkRed)}});
    for (const Case& c : cases) {
        const pugi::xml_document document = parse(c.p);
        const pugi::xml_node p = document.first_child();
        const pugi::xml_node from = c.inherit ? inherited : pugi::xml_node();
        const QFont font = pptxParagraphFont(p, from);
        EXPECT_EQ(font.pointSizeF(), c.points) << c.p.constData();
        EXPECT_EQ(font.bold(), c.bold) << c.p.constData();
        EXPECT_EQ(font.italic(), c.italic) << c.p.constData();
        EXPECT_EQ(pptxParagraphColor(p, from), c.color) << c.p.constData();
        EXPECT_EQ(pptxParagraphAlignment(p), c.align) << c.p.constData();
    }
    const pugi::xml_document mixed =
        parse("<a:p><a:r><a:t>one</a:t></a:r><a:br/><a:fld><a:t>2</a:t></a:fld><a:endParaRPr/></a:p>");
    // A break becomes a line feed, a field contributes its text like a run, and the
    // end-of-paragraph properties add nothing.
    EXPECT_EQ(pptxParagraphText(mixed.first_child()), QStringLiteral("one\n2"));
    const pugi::xml_document tc = parse(
        "<a:tc><a:txBody><a:p><a:r><a:t>  Alpha  </a:t></a:r></a:p><a:p/><a:p><a:r><a:t> </a:t></a:r></a:p>"
        "</a:txBody></a:tc>");
    // Outer blanks are trimmed, and neither the empty paragraph nor the one holding a single blank
    // leaves a line feed behind.
    EXPECT_EQ(pptxCellText(tc.first_child()), QStringLiteral("Alpha"));
}

TEST(PptxText, FontsFallBackToInstalledFamilies)
{
    // Resolves the family on the machine at hand, so the checks compare what the names lead to and
    // not the names themselves.
    const QString sans = QFontInfo(QFont(QStringLiteral("DejaVu Sans"))).family();
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Microsoft YaHei UI"))).family(), sans);
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Helvetica Neue"))).family(), sans);
    // CJK text in the slide font finds a face that has the glyphs.
    QFont font(QStringLiteral("Microsoft YaHei UI"));
    font.setPixelSize(20);
    // Two ideographs at 20 px should be about 40 px wide, so this is a loose lower bound that does
    // not depend on which face was found.
    EXPECT_GT(QFontMetricsF(font).horizontalAdvance(QStringLiteral("简历")), 20);
}

struct PaintedShape {
    QImage image;
    std::vector<PageTextChar> chars;
};

// Paints one shape into an image the size of the slide. The size matters beyond the pixels: text
// is wrapped and bounded at the image's edges. Package and relationships are empty, so shapes
// passed here can't refer to other parts.
PaintedShape paintShape(const QByteArray& xml, double scale = kScale, const PptxTextDefaults& defaults = {},
                        QSize size = QSize(1200, 675))
{
    PaintedShape out {whiteImage(size.width(), size.height()), {}};
    ZipArchive package;
    const pugi::xml_document document = parse(xml);
    QPainter painter(&out.image);
    paintPptxShape(&painter, package, ooxml::Relationships(), document.first_child(),
                   pptxShapeRect(document.first_child(), scale), scale, defaults, PptxThemeFormats(), &out.chars);
    return out;
}

// 1 px = 10160 EMU at kScale.
QByteArray box(int x, int y, int w, int h)
{
    // The LL suffix makes the products 64-bit; as int they would overflow beyond about 211,000 px.
    return pptx_fixture::xfrm(x * 10160LL, y * 10160LL, w * 10160LL, h * 10160LL);
}

TEST(PptxText, InsetsPlaceTheText)
{
    struct Case {
        QByteArray bodyPr;
        // The expected left edge of the text in a box at x 100. Without an lIns the inset is 8 px,
        // while 91440 EMU, a tenth of an inch, is scaled with the slide and gives 9 px.
        double left;
    } cases[] = {{"<a:bodyPr lIns=\"0\"/>", 100}, {"<a:bodyPr/>", 108}, {"<a:bodyPr lIns=\"91440\"/>", 109}};
    for (const Case& c : cases) {
        const PaintedShape painted =
            paintShape(pptx_fixture::textShape(pptx_fixture::paragraph("Hello"), box(100, 100, 400, 200), {}, {}, c.bodyPr));
        ASSERT_FALSE(painted.chars.empty());
        EXPECT_NEAR(painted.chars.front().box.left(), c.left, 1.0) << c.bodyPr.constData();
    }
}

TEST(PptxText, InsetsThatLeaveNoRoomNeverDropTheText)
{
    // One inch is 90 px at this scale: insets wider or taller than the box.
    const QByteArray inch = "914400";
    // Width and height are judged separately. Top and bottom insets of 90 px each don't fit a
    // height of 50, so the text starts at the box's top; side insets of 180 px don't fit a width
    // of 150, so it starts at the left edge. The flat box has room across, 800 - 180 = 620 px, and
    // so keeps its left inset at 190 while its top inset is dropped.
    struct Case {
        const char* name;
        QByteArray bodyPr;
        QByteArray xfrm;
        double left;
        double top;
    } cases[] = {
        {"short box", "<a:bodyPr lIns=\"0\" tIns=\"" + inch + "\" bIns=\"" + inch + "\"/>", box(100, 100, 400, 50),
         100, 100},
        {"narrow box", "<a:bodyPr lIns=\"" + inch + "\" rIns=\"" + inch + "\" tIns=\"0\"/>", box(100, 100, 150, 300),
         100, 100},
        {"flat box", "<a:bodyPr lIns=\"" + inch + "\" rIns=\"" + inch + "\" tIns=\"" + inch + "\"/>",
         box(100, 100, 800, 0), 190, 100},
    };
    for (const Case& c : cases) {
        const PaintedShape painted = paintShape(pptx_fixture::textShape(
            pptx_fixture::paragraph("One") + pptx_fixture::paragraph("Two"), c.xfrm, {}, {}, c.bodyPr));
        EXPECT_EQ(joined(painted.chars), QStringLiteral("OneTwo")) << c.name;
        ASSERT_FALSE(painted.chars.empty()) << c.name;
        EXPECT_NEAR(painted.chars.front().box.left(), c.left, 2.0) << c.name;
        EXPECT_NEAR(painted.chars.front().box.top(), c.top, 2.0) << c.name;
    }
}

TEST(PptxText, BlankParagraphsTakeNoSpace)
{
    const PaintedShape painted = paintShape(pptx_fixture::textShape(
        pptx_fixture::paragraph("A") + pptx_fixture::paragraph("   ") + "<a:p/>" + pptx_fixture::paragraph("B"),
        box(100, 100, 400, 300)));
    // ASSERT, because the second character is indexed below. It also shows that the three blanks
    // left no characters.
    ASSERT_EQ(joined(painted.chars), QStringLiteral("AB"));
    QFont font(QStringLiteral("Microsoft YaHei UI"));
    font.setPixelSize(pptxFontPixelSize(18, kScale, 1000));
    // Measures a line as the painter would lay it out: 384 is the box's 400 px less the default
    // inset of 8 px on both sides. The distance between "A" and "B" is one such line plus a 4 px
    // paragraph gap, with nothing added for the two blank paragraphs.
    const double lineHeight = QFontMetricsF(font).boundingRect(QRectF(0, 0, 384, 1000), Qt::TextWordWrap, "A").height();
    EXPECT_NEAR(painted.chars[1].box.top() - painted.chars[0].box.top(), lineHeight + 4, 1.0);
}

TEST(PptxText, CentredLinesAndSlideEdge)
{
    const PaintedShape centred = paintShape(pptx_fixture::textShape(
        pptx_fixture::paragraph("Mid", {}, "<a:pPr algn=\"ctr\"/>"), box(100, 100, 400, 200)));
    ASSERT_EQ(centred.chars.size(), 3u);
    // The box runs from x 100 to 500, so the middle of the line belongs at 300, whatever the
    // font's widths are.
    EXPECT_NEAR((centred.chars.front().box.left() + centred.chars.back().box.right()) / 2, 300, 1.0);

    // A shape past the slide's right edge wraps its text at the edge.
    const PaintedShape edge = paintShape(pptx_fixture::textShape(
        pptx_fixture::paragraph("words that wrap at the slide edge and not beyond it"), box(1000, 100, 800, 300)));
    ASSERT_FALSE(edge.chars.empty());
    for (const auto& c : edge.chars)
        EXPECT_LE(c.box.right(), 1200.01);
    // The box reaches to x 1800 but the slide ends at 1200. The last character standing lower than
    // the first shows that the text wrapped and was not just cut off.
    EXPECT_GT(edge.chars.back().box.top(), edge.chars.front().box.top());
}

TEST(PptxText, ParagraphsShrinkToFit)
{
    // 44 pt times 1.25 px is 55 px. The last argument is an upper limit, here 30, and sizes below
    // 6 px are raised to 6, as with 1 pt, which would be 1.25 px.
    EXPECT_EQ(pptxFontPixelSize(44, kScale, 1000), 55);
    EXPECT_EQ(pptxFontPixelSize(44, kScale, 30), 30);
    EXPECT_EQ(pptxFontPixelSize(1, kScale, 1000), 6);

    // A 44 pt title in a box 60 px high: shrunk until it fits the box.
    const PaintedShape fitted = paintShape(pptx_fixture::textShape(
        pptx_fixture::paragraph("A long title that needs two lines at 44 points", "<a:rPr sz=\"4400\"/>"),
        box(0, 0, 400, 60), {}, {}, "<a:bodyPr lIns=\"0\" tIns=\"0\" rIns=\"0\" bIns=\"0\"/>"));
    ASSERT_FALSE(fitted.chars.empty());
    double bottom = 0;
    for (const auto& c : fitted.chars)
        bottom = std::max(bottom, c.box.bottom());
    EXPECT_LE(bottom, 61);
    // At its full 55 px a line could not be this low, so this shows that the font itself shrank
    // and the text was not merely clipped to the box.
    EXPECT_LT(fitted.chars.front().box.height(), 55);

    // Absurd run sizes at an absurd scale: bounded, drawn, quickly.
    const PaintedShape huge = paintShape(
        pptx_fixture::textShape(pptx_fixture::paragraph("Big", "<a:rPr sz=\"2147483647\"/>"),
                                pptx_fixture::xfrm(0, 0, 2, 2)),
        600.0, {}, QSize(1200, 675));
    // At 600 px to the EMU the 2 x 2 EMU shape is 1200 px square, taller than the 675 px image.
    // The text must exist and still end within the image.
    ASSERT_FALSE(huge.chars.empty());
    EXPECT_LE(huge.chars.front().box.bottom(), 675.01);
}

TEST(PptxText, ParagraphLookTakesWhatTheShapeLeavesOpen)
{
    // Nearest first: the shape's own list style, the font reference's
    // colour, then the inherited list styles (a layout placeholder's and the
    // master's text style), each at the paragraph's level.
    const pugi::xml_document own = parse("<a:lstStyle><a:lvl2pPr algn=\"r\"><a:defRPr sz=\"1200\"/></a:lvl2pPr></a:lstStyle>");
    const pugi::xml_document layout = parse(
        "<a:lstStyle><a:lvl1pPr algn=\"ctr\"><a:defRPr sz=\"4400\"/></a:lvl1pPr><a:lvl2pPr><a:defRPr i=\"1\">"
        "<a:solidFill><a:srgbClr val=\"00FF00\"/></a:solidFill></a:defRPr></a:lvl2pPr></a:lstStyle>");
    const pugi::xml_document master = parse(
        "<p:titleStyle><a:lvl1pPr algn=\"l\"><a:defRPr sz=\"2000\" b=\"1\"><a:solidFill><a:schemeClr val=\"tx2\"/>"
        "</a:solidFill></a:defRPr></a:lvl1pPr><a:lvl2pPr algn=\"ctr\"/></p:titleStyle>");
    const PptxThemeScope theme({{QStringLiteral("tx2"), QColor(Qt::darkRed)}});
    struct Case {
        const char* name;
        QByteArray p;
        // The colour from the shape's font reference. An invalid QColor means that there is none,
        // and the search goes on to the inherited styles.
        QColor styleColor;
        double points;
        bool bold;
        bool italic;
        QColor color;
        Qt::Alignment align;
    } cases[] = {
        {"layout size and alignment, master bold and colour", "<a:p><a:r><a:t>x</a:t></a:r></a:p>", QColor(), 44, true,
         false, QColor(Qt::darkRed), Qt::AlignHCenter},
        {"the font reference's colour before the inherited ones", "<a:p><a:r><a:t>x</a:t></a:r></a:p>",
         QColor(Qt::white), 44, true, false, QColor(Qt::white), Qt::AlignHCenter},
        {"level 2: own size and alignment, the layout's italic, the font reference's colour before the layout's",
         "<a:p><a:pPr lvl=\"1\"/><a:r><a:t>x</a:t></a:r></a:p>", QColor(Qt::white), 12, false, true,
         QColor(Qt::white), Qt::AlignRight},
        {"the run and paragraph win", "<a:p><a:pPr algn=\"l\"/><a:r><a:rPr sz=\"900\" b=\"0\"><a:solidFill>"
         "<a:srgbClr val=\"0000FF\"/></a:solidFill></a:rPr><a:t>x</a:t></a:r></a:p>",
         QColor(Qt::white), 9, false, false, QColor(Qt::blue), Qt::AlignLeft},
    };
    for (const Case& c : cases) {
        const pugi::xml_document document = parse(c.p);
        PptxTextDefaults defaults;
        defaults.styleColor = c.styleColor;
        // The order is the precedence: the layout comes before the master. Each property is looked
        // up on its own, so level 1 takes its 44 pt and centring from the layout but bold from the
        // master, since the layout leaves that open. Levels do not mix: the master's bold at level
        // 1 has no effect on a level 2 paragraph.
        defaults.listStyles = {layout.first_child(), master.first_child()};
        const PptxParagraphLook look = pptxParagraphLook(document.first_child(), own.first_child(), defaults);
        EXPECT_EQ(look.font.pointSizeF(), c.points) << c.name;
        EXPECT_EQ(look.font.bold(), c.bold) << c.name;
        EXPECT_EQ(look.font.italic(), c.italic) << c.name;
        EXPECT_EQ(look.color, c.color) << c.name;
        EXPECT_EQ(look.alignment, c.align) << c.name;
    }
    // Nothing anywhere: 18 pt, upright, the default text colour, left.
    const pugi::xml_document bare = parse("<a:p><a:r><a:t>x</a:t></a:r></a:p>");
    // A null list style and empty defaults are valid input, and lead to the built-in look.
    const PptxParagraphLook look = pptxParagraphLook(bare.first_child(), pugi::xml_node(), PptxTextDefaults());
    EXPECT_EQ(look.font.pointSizeF(), 18);
    EXPECT_EQ(look.color, QColor(32, 36, 42));
    EXPECT_EQ(look.alignment, Qt::AlignLeft);
}

} // namespace
