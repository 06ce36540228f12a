// Pictures and charts of worksheet drawings, in-cell pictures, and deep documents.
#include "spreadsheet/xlsx_drawings.h"
#include "spreadsheet/xlsx_limits.h"
#include "tests/spreadsheet/xlsx_fixture.h"

#include <QPainter>

using namespace xlsx_fixture;

namespace {

// The fragments made by anchor(), picture(), chart() and ext() use the prefixes xdr, a and r
// without declaring them, so they belong under a root that carries these attributes. The prefix c
// is declared by chart() itself.
const QByteArray kDrawingNs = "xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
                              "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" xmlns:r=\"" + kRelNs + "\"";

// Column and row are written as given, counted from 0. The end marker at 40,40 is written for any
// kind of anchor, a oneCellAnchor included, so tests that depend on the end or its absence write
// their XML by hand.
QByteArray anchor(const char* kind, int col, int row, const QByteArray& content)
{
    return "<xdr:" + QByteArray(kind) + "><xdr:from><xdr:col>" + QByteArray::number(col) + "</xdr:col><xdr:row>"
        + QByteArray::number(row) + "</xdr:row></xdr:from><xdr:to><xdr:col>40</xdr:col><xdr:row>40</xdr:row></xdr:to>"
        + content + "</xdr:" + kind + ">";
}

// The argument is a relationship id, looked up in the relationships of the part that holds the
// picture, and not a path.
QByteArray picture(const char* embed)
{
    return "<xdr:pic><xdr:blipFill><a:blip r:embed=\"" + QByteArray(embed) + "\"/></xdr:blipFill></xdr:pic>";
}

// The size goes into the frame's own xfrm; an empty ext leaves that element without a size.
QByteArray chart(const char* id, const QByteArray& ext)
{
    return "<xdr:graphicFrame><xdr:xfrm>" + ext + "</xdr:xfrm><a:graphic><a:graphicData><c:chart "
           "xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" r:id=\"" + id
        + "\"/></a:graphicData></a:graphic></xdr:graphicFrame>";
}

// Converts pixels to EMU at 9525 each: 500 becomes 4762500. The 'f' format with no decimals is
// needed because the default would write 4.7625e+06.
QByteArray ext(double cxPixels, double cyPixels)
{
    return "<a:ext cx=\"" + QByteArray::number(cxPixels * 9525, 'f', 0) + "\" cy=\""
        + QByteArray::number(cyPixels * 9525, 'f', 0) + "\"/>";
}

// Sheet 1 with one drawing holding the anchors; parts: a.png, chart1 (a pie
// chart) and nochart (no chart the painter draws).
Book drawingBook(const QByteArray& anchors, const QByteArray& sheetExtra = QByteArray())
{
    Book book;
    book.sheet(worksheet("<sheetData/><drawing r:id=\"rIdD\"/>" + sheetExtra));
    // Relationship targets are relative to the folder of the part that owns them, so a sheet in a
    // subfolder of xl climbs one level to reach the drawings.
    book.sheets[0].rels = relationships(relationship("rIdD", "../drawings/drawing1.xml")
                                        + relationship("rIdGone", "../drawings/none.xml"));
    // The ids used by the tests are fixed here: rIdP is the picture, rIdX an external target, rIdC
    // the pie chart, addressed from the package root by its leading slash, and rIdN a part without
    // a chart. The picture's bytes are not a real image, so tests can only check where it is
    // listed.
    book.part("xl/drawings/drawing1.xml", "<xdr:wsDr " + kDrawingNs + ">" + anchors + "</xdr:wsDr>")
        .part("xl/drawings/_rels/drawing1.xml.rels",
              relationships(relationship("rIdP", "../media/a.png")
                            + relationship("rIdX", "http://example.com/a.png", " TargetMode=\"EXTERNAL\"")
                            + relationship("rIdC", "/xl/charts/chart1.xml") + relationship("rIdN", "../charts/nochart.xml")))
        .part("xl/media/a.png", "png bytes")
        .part("xl/charts/chart1.xml",
              "<c:chartSpace xmlns:c=\"urn:c\"><c:chart><c:plotArea><c:pieChart><c:ser><c:val><c:numRef><c:numCache>"
              "<c:pt idx=\"0\"><c:v>1</c:v></c:pt></c:numCache></c:numRef></c:val></c:ser></c:pieChart></c:plotArea>"
              "</c:chart></c:chartSpace>")
        .part("xl/charts/nochart.xml", "<other/>");
    return book;
}

// Opens all levels first and then closes them, so nested("x", 2) gives two x elements, one inside
// the other.
QByteArray nested(const char* name, int depth)
{
    const QByteArray open = "<" + QByteArray(name) + ">";
    const QByteArray close = "</" + QByteArray(name) + ">";
    return open.repeated(depth) + close.repeated(depth);
}

} // namespace

TEST(XlsxDrawings, PicturesAreListedAtTheirAnchorCells)
{
    // Positions outside the grid are pulled to its edge: column 250 and row 2500 become 199 and
    // 1999, and column -2 becomes 0. The third picture sits inside an AlternateContent wrapper,
    // which the reader has to look into.
    const Book book = drawingBook(anchor("twoCellAnchor", 3, 5, picture("rIdP"))
                                  + anchor("oneCellAnchor", 250, 2500, picture("rIdP"))
                                  + "<mc:AlternateContent xmlns:mc=\"m\"><mc:Choice>"
                                  + anchor("oneCellAnchor", -2, 1, picture("rIdP")) + "</mc:Choice></mc:AlternateContent>"
                                  + anchor("twoCellAnchor", 1, 1, picture("rIdX")) + "<xdr:absoluteAnchor>"
                                  + picture("rIdP") + "</xdr:absoluteAnchor>");
    const auto session = open(book);
    ASSERT_TRUE(session);
    const SpreadsheetSheet read0 = read(*session);
    ASSERT_EQ(read0.images.size(), 3u); // the external picture and the absolute anchor add nothing
    // Pairs of row and column, the reverse of anchor()'s argument order, listed in document order.
    const int expected[][2] = {{5, 3}, {1999, 199}, {1, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(read0.images[size_t(i)].row, expected[i][0]) << i;
        EXPECT_EQ(read0.images[size_t(i)].column, expected[i][1]) << i;
        EXPECT_EQ(read0.images[size_t(i)].partPath, QStringLiteral("xl/media/a.png"));
        // Reading a sheet records the part's path and leaves the picture undecoded, so there is no
        // image and no size yet.
        EXPECT_TRUE(read0.images[size_t(i)].image.isNull());
        EXPECT_FALSE(read0.images[size_t(i)].size.isValid());
    }
    // The sheet has no cells, so its extent comes from the pictures alone.
    EXPECT_EQ(read0.lastRow, 1999);
    EXPECT_EQ(read0.lastColumn, 199);
}

// Offsets and ends in EMU become view pixels (9525 EMU each); the sheet
// reaches as far as a picture's end cell.
TEST(XlsxDrawings, AnchorsPlaceTheirPictures)
{
    // 95250 and 19050 EMU are 10 and 2 pixels, and the end column's 9525 is 1. The end row's 1e300
    // is far beyond any real offset and must be cut to the limit.
    const QByteArray twoCell =
        "<xdr:twoCellAnchor><xdr:from><xdr:col>1</xdr:col><xdr:colOff>95250</xdr:colOff><xdr:row>2</xdr:row>"
        "<xdr:rowOff>19050</xdr:rowOff></xdr:from><xdr:to><xdr:col>4</xdr:col><xdr:colOff>9525</xdr:colOff>"
        "<xdr:row>30</xdr:row><xdr:rowOff>1e300</xdr:rowOff></xdr:to>" + picture("rIdP") + "</xdr:twoCellAnchor>";
    // There is no end marker, so the size comes from the ext element. The column offset "x" isn't
    // a number and counts as 0.
    const QByteArray oneCell = "<xdr:oneCellAnchor><xdr:from><xdr:col>0</xdr:col><xdr:colOff>x</xdr:colOff>"
                               "<xdr:row>0</xdr:row></xdr:from>" + ext(120, 80) + picture("rIdP") + "</xdr:oneCellAnchor>";
    const auto session = open(drawingBook(twoCell + oneCell));
    ASSERT_TRUE(session);
    const SpreadsheetSheet sheet = read(*session);
    ASSERT_EQ(sheet.images.size(), 2u);
    const SpreadsheetImage& spanning = sheet.images[0];
    EXPECT_EQ(spanning.offset, QPointF(10, 2));
    EXPECT_EQ(spanning.toRow, 30);
    EXPECT_EQ(spanning.toColumn, 4);
    EXPECT_EQ(spanning.toOffset, QPointF(1, xlsx_limits::kMaxAnchorPixels));
    EXPECT_TRUE(spanning.extent.isEmpty());
    const SpreadsheetImage& sized = sheet.images[1];
    EXPECT_EQ(sized.offset, QPointF(0, 0));
    // -1 marks an anchor without an end cell.
    EXPECT_EQ(sized.toRow, -1);
    EXPECT_EQ(sized.extent, QSizeF(120, 80));
    EXPECT_EQ(sheet.lastRow, 30);
    EXPECT_EQ(sheet.lastColumn, 4);
}

TEST(XlsxDrawings, ChartsArePaintedAtTheirAnchors)
{
    // The sizes take in the ordinary case, one too wide and too flat, one missing, one of zero,
    // and one with a huge width and a negative height. The frame whose part holds no chart adds no
    // image.
    const QByteArray anchors = anchor("oneCellAnchor", 0, 0, chart("rIdC", ext(500, 300)))
        + anchor("oneCellAnchor", 1, 0, chart("rIdC", ext(2000, 10)))
        + anchor("oneCellAnchor", 2, 0, chart("rIdC", QByteArray()))
        + anchor("twoCellAnchor", 3, 0, chart("rIdC", "<a:ext cx=\"0\" cy=\"0\"/>"))
        + anchor("oneCellAnchor", 4, 0, chart("rIdC", "<a:ext cx=\"1e300\" cy=\"-4\"/>"))
        + anchor("oneCellAnchor", 5, 0, chart("rIdN", ext(500, 300)))
        // An external picture leaves the chart of the same anchor to be painted.
        + anchor("oneCellAnchor", 6, 0, picture("rIdX") + chart("rIdC", ext(300, 200)));
    const auto session = open(drawingBook(anchors));
    ASSERT_TRUE(session);
    const SpreadsheetSheet sheet = read(*session);
    // Width and height are settled separately: 2000 by 10 is limited to 1200 by 140, while 1e300
    // by -4 becomes the largest width with the default height of 400. A missing or zero size gives
    // 640 by 400.
    const QSize sizes[] = {{500, 300}, {1200, 140}, {640, 400}, {640, 400}, {1200, 400}, {300, 200}};
    ASSERT_EQ(sheet.images.size(), std::size(sizes));
    // Column 5 is absent because its anchor refers to the part without a chart.
    const int columns[] = {0, 1, 2, 3, 4, 6};
    for (std::size_t i = 0; i < sheet.images.size(); ++i) {
        EXPECT_EQ(sheet.images[i].image.size(), sizes[i]) << i;
        EXPECT_EQ(sheet.images[i].column, columns[i]) << i;
        // A chart is painted while the sheet is read, so it carries an image and no part path, the
        // opposite of a picture.
        EXPECT_TRUE(sheet.images[i].partPath.isEmpty());
        EXPECT_EQ(sheet.images[i].image.pixelColor(0, 0), QColor(Qt::white)); // the painter's background
    }
}

TEST(XlsxDrawings, CellPicturesComeFromDispimgCalls)
{
    // The id is taken from the formula, with or without its prefix, or else from the cell's text,
    // where an equals sign and lower case are accepted. A space before the quoted id makes the
    // call unrecognised, and the result is an empty string.
    EXPECT_EQ(xlsx_parse::cellImageId(QStringLiteral("_xlfn.DISPIMG(\"ID_A1\",1)"), QString()), QStringLiteral("ID_A1"));
    EXPECT_EQ(xlsx_parse::cellImageId(QString(), QStringLiteral("=dispimg(\"ID_A1\",1)")), QStringLiteral("ID_A1"));
    EXPECT_EQ(xlsx_parse::cellImageId(QStringLiteral("DISPIMG( \"ID_A1\",1)"), QString()), QString());
    EXPECT_EQ(xlsx_parse::cellImageId(QStringLiteral("SUM(A1)"), QStringLiteral("4")), QString());

    // B2 has the call both as formula and as cached text; C2 has the text alone, with an id that
    // no entry defines.
    const QByteArray cells = sheetData("<row r=\"2\"><c r=\"B2\" t=\"str\"><f>_xlfn.DISPIMG(\"ID_1\",1)</f>"
                                       "<v>=DISPIMG(\"ID_1\",1)</v></c><c r=\"C2\" t=\"str\"><v>=DISPIMG(\"ID_9\",1)</v></c></row>");
    Book plain;
    const SpreadsheetSheet kept = readOnly(cells, plain);
    EXPECT_EQ(text(kept, "B2"), QStringLiteral("=DISPIMG(\"ID_1\",1)")); // no cellimages part: text stays
    EXPECT_TRUE(kept.images.empty());

    Book book;
    // The name attribute is what a DISPIMG call refers to, and embed leads to the picture through
    // the relationships of the cellimages part.
    const auto entry = [](const char* name, const char* embed) {
        return "<etc:cellImage><xdr:pic><xdr:nvPicPr><xdr:cNvPr id=\"1\" name=\"" + QByteArray(name)
            + "\"/></xdr:nvPicPr><xdr:blipFill><a:blip r:embed=\"" + embed + "\"/></xdr:blipFill></xdr:pic></etc:cellImage>";
    };
    // ID_1 is entered twice, with different pictures, and one entry has an empty name. Neither
    // media file is put in the package, so listing a picture must not depend on its part being
    // there.
    book.part("xl/cellimages.xml", "<etc:cellImages xmlns:etc=\"e\" " + kDrawingNs + ">" + entry("ID_1", "rId1")
                                       + entry("ID_1", "rId2") + entry("", "rId1") + "</etc:cellImages>")
        .part("xl/_rels/cellimages.xml.rels",
              relationships(relationship("rId1", "media/one.png") + relationship("rId2", "media/two.png")));
    const SpreadsheetSheet sheet = readOnly(cells, book);
    ASSERT_EQ(sheet.images.size(), 1u);
    EXPECT_EQ(sheet.images[0].partPath, QStringLiteral("xl/media/two.png")); // the later entry of a name wins
    EXPECT_EQ(sheet.images[0].row, 1);
    EXPECT_EQ(sheet.images[0].column, 1);
    EXPECT_TRUE(sheet.cells.at(at("B2")).hasImage);
    EXPECT_TRUE(sheet.images[0].inCell);
    // The call's text is cleared once its picture is found, so the cell doesn't show both.
    EXPECT_EQ(text(sheet, "B2"), QString());
    EXPECT_EQ(text(sheet, "C2"), QStringLiteral("=DISPIMG(\"ID_9\",1)")); // an id without a picture
}

TEST(XlsxDrawings, DeepDocumentsAreWalkedWithoutRecursion)
{
    // Deep enough that a walk using one stack frame per level could run out of stack.
    constexpr int kDepth = 100000;
    // The deep elements come before the anchor and before the conditional format, so the reader
    // has to get through them to reach what follows. The anchor being found at row 3 shows that
    // the walk of the drawing went on.
    Book book = drawingBook(nested("deep", kDepth) + anchor("oneCellAnchor", 2, 3, picture("rIdP")),
                            nested("x", kDepth) + "<conditionalFormatting sqref=\"A1\"/>");
    // The cell image part is nested as deeply, with elements that have no name or picture, so it
    // adds nothing to the images counted below.
    book.part("xl/cellimages.xml", "<cellImages>" + nested("cellImage", kDepth) + "</cellImages>");
    const auto session = open(book);
    ASSERT_TRUE(session);
    const SpreadsheetSheet sheet = read(*session);
    ASSERT_EQ(sheet.images.size(), 1u);
    EXPECT_EQ(sheet.images[0].row, 3);
}
