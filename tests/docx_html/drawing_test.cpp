/*
 * Checks how pictures, floating objects and watermarks come out of a conversion. Small helpers
 * write one paragraph of drawing XML, and the relationship id in it is resolved by the parts that
 * picture() or the test supplies. convert then packs the parts, runs the builder and applies the
 * safety check, so the tests here compare sizes, names, order and counts. Placement, length
 * parsing and watermark detection are also called directly on snippets.
 */
#include "tests/docx_html/docx_fixture.h"

#include <zlib.h>

#include <gtest/gtest.h>

using namespace docx_html;
using docx_fixture::convert;
using docx_fixture::rel;
using docx_fixture::relationshipsXml;
using docx_fixture::Xml;

namespace {

// Extents are in EMU, 12700 to the point, so cx 914400 is 72 pt. The id must exist in the
// relationships of the part that holds the paragraph.
QByteArray inlinePicture(const char* id, qint64 cx, qint64 cy)
{
    return QByteArray("<w:p><w:r><w:drawing><wp:inline><wp:extent cx=\"") + QByteArray::number(cx) + "\" cy=\""
        + QByteArray::number(cy) + "\"/><a:graphic><pic:pic><pic:blipFill><a:blip r:embed=\"" + id
        + "\"/></pic:blipFill></pic:pic></a:graphic></wp:inline></w:drawing></w:r></w:p>";
}

// The offsets are EMU too and may be negative. The blip sits directly under the anchor, so the
// builder must find it without the graphic and pic elements.
QByteArray anchoredPicture(const char* id, qint64 cx, qint64 cy, qint64 x = 0, qint64 y = 0)
{
    return QByteArray("<w:p><w:r><w:drawing><wp:anchor><wp:positionH relativeFrom=\"column\"><wp:posOffset>") + QByteArray::number(x)
        + "</wp:posOffset></wp:positionH><wp:positionV><wp:posOffset>" + QByteArray::number(y)
        + "</wp:posOffset></wp:positionV><wp:extent cx=\"" + QByteArray::number(cx) + "\" cy=\"" + QByteArray::number(cy)
        + "\"/><wp:wrapSquare wrapText=\"bothSides\"/><a:blip r:embed=\"" + id + "\"/></wp:anchor></w:drawing></w:r></w:p>";
}

QByteArray vmlPicture(const char* style, const char* id = "rId1")
{
    return QByteArray("<w:p><w:r><w:pict><v:shape style=\"") + style + "\"><v:imagedata r:id=\"" + id
        + "\"/></v:shape></w:pict></w:r></w:p>";
}

// Binds rId1 to the given bytes. Other entries must come through moreRels, because a part has a
// single relationships file.
docx_fixture::Parts picture(const QByteArray& png, const QByteArray& moreRels = QByteArray())
{
    return {{"word/_rels/document.xml.rels", relationshipsXml(rel("rId1", "image", "media/image1.png") + moreRels)},
            {"word/media/image1.png", png}};
}

// A PNG whose header claims a size; the pixels are never there.
QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray chunk("IHDR");
    // PNG integers are big-endian: 40000 is 0x9c40 and is written 00 00 9c 40.
    for (const quint32 value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            chunk.append(char((value >> shift) & 0xff));
    // The count is passed because a plain C string would end at the first zero byte. With the two
    // sizes this makes 13 bytes of data.
    chunk.append("\x08\x06\x00\x00\x00", 5);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png.append("\x00\x00\x00\x0d", 4);
    png.append(chunk);
    // The checksum covers type and data, not the length. If it were wrong, a decoder could refuse
    // the header for that and the size limit would go untested.
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData()), uInt(chunk.size())));
    for (int shift = 24; shift >= 0; shift -= 8)
        png.append(char((crc >> shift) & 0xff));
    return png;
}

} // namespace

// Each case uses the same 40 x 20 picture, so a missing height becomes half the width: 100 pt
// gives 50. An extent of 600 x 300 pt is cut to the column's 468 pt and the height follows, 300 *
// 468 / 600 = 234. The width 1e999pt overflows and counts as no size, which leaves only max-width.
TEST(PictureHtml, SizesFromExtentOrVmlStyleClampedToTheColumn)
{
    const QByteArray png = docx_fixture::png(40, 20);
    const struct {
        QByteArray body;
        const char* tag;
    } cases[] = {
        {inlinePicture("rId1", 914400, 457200),
         "<img src=\"docx-image:1\" width=\"72.00\" height=\"36.00\" style=\"width:72.00pt;height:36.00pt;vertical-align:middle;\">"},
        {inlinePicture("rId1", 600 * 12700, 300 * 12700),
         "<img src=\"docx-image:1\" width=\"468.00\" height=\"234.00\" style=\"width:468.00pt;height:234.00pt;vertical-align:middle;\">"},
        {inlinePicture("rId1", 914400, 0),
         "<img src=\"docx-image:1\" width=\"72.00\" height=\"36.00\" style=\"width:72.00pt;height:36.00pt;vertical-align:middle;\">"},
        {vmlPicture("width:2in;height:1in"),
         "<img src=\"docx-image:1\" width=\"144.00\" height=\"72.00\" style=\"width:144.00pt;height:72.00pt;vertical-align:middle;\">"},
        {vmlPicture("width:100pt"),
         "<img src=\"docx-image:1\" width=\"100.00\" height=\"50.00\" style=\"width:100.00pt;height:50.00pt;vertical-align:middle;\">"},
        {vmlPicture("position:absolute;left:200pt"),
         "<img src=\"docx-image:1\" align=\"right\" style=\"max-width:100%;float:right;margin:0 0 6pt 8pt;vertical-align:top;\">"},
        {vmlPicture("width:1e999pt"), "<img src=\"docx-image:1\" style=\"max-width:100%;vertical-align:middle;\">"},
    };
    for (const auto& c : cases) {
        // The last argument sets inlineFloatingObjects, under which the absolutely positioned
        // shape must also appear as an img in its paragraph.
        const auto converted = convert(c.body, picture(png), true);
        EXPECT_EQ(docx_fixture::contentBlocks(converted.result), QStringList {QStringLiteral("<p style=\"\">") + QLatin1String(c.tag)
                                                                              + QStringLiteral("</p>")})
            << c.body.constData();
        EXPECT_EQ(converted.result.images.size(), 1u);
    }
}

TEST(PictureHtml, UnresolvedPicturesAndTheEmbeddingCap)
{
    const QByteArray png = docx_fixture::png(4, 4);
    // rId2 has an external target and rId9 has no relationship at all. Neither may leave an img
    // behind.
    const auto external = convert(inlinePicture("rId2", 12700, 12700) + inlinePicture("rId9", 12700, 12700),
                                  picture(png, rel("rId2", "image", "file:///etc/passwd", true)));
    EXPECT_TRUE(external.result.images.empty());
    EXPECT_FALSE(external.result.html.contains(QStringLiteral("<img")));
    const auto broken = convert(inlinePicture("rId1", 12700, 12700), picture("not a picture"));
    EXPECT_TRUE(broken.result.images.empty());

    QByteArray many;
    for (int i = 0; i < 125; ++i)
        many += inlinePicture("rId1", 12700, 12700);
    const auto capped = convert(many, picture(png));
    EXPECT_EQ(capped.result.images.size(), std::size_t(kMaxEmbeddedPictures));
    EXPECT_EQ(capped.result.images.begin()->first, QStringLiteral("docx-image:1"));
    EXPECT_TRUE(capped.result.images.count(QStringLiteral("docx-image:120")));
    // The HTML must stop at the cap together with the map, or an img would name a picture that is
    // not there. The pointers compared next are equal only if both entries share one pixel buffer,
    // as copies of a QImage do until one is changed.
    EXPECT_EQ(capped.result.html.count(QStringLiteral("<img")), kMaxEmbeddedPictures);
    // One part used 120 times is decoded once.
    EXPECT_EQ(capped.result.images.begin()->second.constBits(), capped.result.images.rbegin()->second.constBits());
}

TEST(PictureHtml, PictureMemoryIsBoundedPerPictureAndPerConversion)
{
    // Declared far beyond the pixel limit: dropped before any pixel is read.
    const auto huge = convert(inlinePicture("rId1", 12700, 12700) + anchoredPicture("rId1", 12700, 12700), picture(pngClaiming(40000, 40000)));
    // A dropped picture does not fail the conversion. At four bytes a pixel this one would need
    // 6.4 GB.
    EXPECT_TRUE(huge.ok);
    EXPECT_TRUE(huge.result.images.empty());
    EXPECT_TRUE(huge.result.anchoredImages.empty());

    // Kept at the size it is shown: a 1000 x 1000 picture shown at 10 pt.
    const auto small = convert(inlinePicture("rId1", 127000, 127000), picture(docx_fixture::png(1000, 1000)));
    ASSERT_EQ(small.result.images.size(), 1u);
    // 127000 EMU are 10 pt, and 40 pixels are kept for them, four per point.
    EXPECT_EQ(small.result.images.begin()->second.size(), QSize(40, 40));

    // Four distinct parts shown large fill the budget, anchored and inline
    // pictures alike; a fifth part is dropped, a part already decoded is not.
    const QByteArray big = docx_fixture::png(4096, 4096);
    // The bytes are equal, but each part has its own name and id and so counts as distinct. At
    // four bytes a pixel one takes 64 MiB, four take 256 MiB.
    QByteArray rels;
    docx_fixture::Parts parts;
    for (int i = 1; i <= 5; ++i) {
        rels += rel("rId" + QByteArray::number(i), "image", "media/p" + QByteArray::number(i) + ".png");
        parts.push_back({"word/media/p" + QByteArray::number(i) + ".png", big});
    }
    parts.push_back({"word/_rels/document.xml.rels", relationshipsXml(rels)});
    const qint64 shown = 1100 * 12700;
    // The order matters: the first four pictures use up the budget before rId5 is reached, and
    // rId1 returns last to show that a reused part costs nothing more.
    const auto budget = convert(anchoredPicture("rId1", shown, shown) + anchoredPicture("rId2", shown, shown)
                                    + inlinePicture("rId3", shown, shown) + inlinePicture("rId4", shown, shown)
                                    + inlinePicture("rId5", shown, shown) + inlinePicture("rId1", shown, shown),
                                parts);
    EXPECT_EQ(budget.result.anchoredImages.size(), 2u);
    EXPECT_EQ(budget.result.images.size(), 3u);
    qint64 bytes = 0;
    for (const auto& [name, image] : budget.result.images)
        bytes += image.sizeInBytes();
    for (const DocxAnchoredImage& anchored : budget.result.anchoredImages)
        bytes += anchored.image.sizeInBytes();
    // The sum counts the pixels of rId1 twice, anchored and inline. The inline copy is
    // docx-image:3, since rId3 and rId4 took 1 and 2 and the dropped rId5 took no number, so its
    // size is taken off once.
    EXPECT_LE(bytes - budget.result.images.at(QStringLiteral("docx-image:3")).sizeInBytes(), kMaxDecodedBytes);
}

// wrapText names the side where the text runs, so left puts the object on the right. A centred
// alignment wins over a bothSides wrap. With only an offset the distance decides: 3000000 EMU,
// about 236 pt, go right and 1000000, about 79 pt, go left. A shape that is not positioned
// absolutely stays inline.
TEST(Drawings, PlacementFromWrapAlignmentOffsetOrVmlStyle)
{
    const struct {
        const char* xml;
        DocxPlacement placement;
    } cases[] = {
        {"<wp:anchor><wp:wrapSquare wrapText=\"left\"/></wp:anchor>", FloatRight},
        {"<wp:anchor><wp:wrapTight wrapText=\"right\"/></wp:anchor>", FloatLeft},
        {"<wp:anchor><wp:wrapSquare wrapText=\"bothSides\"/><wp:positionH><wp:align> Center </wp:align></wp:positionH></wp:anchor>", Block},
        {"<wp:anchor><wp:positionH><wp:align>outside</wp:align></wp:positionH></wp:anchor>", FloatRight},
        {"<wp:anchor><wp:positionH><wp:posOffset>3000000</wp:posOffset></wp:positionH></wp:anchor>", FloatRight},
        {"<wp:anchor><wp:positionH><wp:posOffset>1000000</wp:posOffset></wp:positionH></wp:anchor>", FloatLeft},
        {"<wp:anchor><wp:wrapTopAndBottom/></wp:anchor>", Block},
        {"<w:r><wp:anchor><wp:wrapNone/></wp:anchor></w:r>", Block},
        {"<v:shape style=\"position:absolute;left:200pt\"/>", FloatRight},
        {"<v:shape style=\"POSITION:ABSOLUTE;left:100pt\"/>", FloatLeft},
        {"<v:shape style=\"position:absolute;mso-position-horizontal:center\"/>", Block},
        {"<v:shape style=\"width:10pt\"/>", Inline},
    };
    // The temporary Xml owns the document and lives until the full expression ends, so the node is
    // valid during the call.
    for (const auto& c : cases)
        EXPECT_EQ(docxDrawingPlacement(Xml(c.xml).root()), c.placement) << c.xml;

    // A bare number counts as points. Other units give 0, and so do nan, inf and the overflowing
    // 1e400, so the result stays finite.
    const std::pair<const char*, double> lengths[] = {{"2in", 144}, {" 10PT ", 10}, {"2.54cm", 72}, {"25.4mm", 72}, {"7", 7},
                                                      {"10px", 0}, {"1em", 0}, {"50%", 0}, {"nan", 0}, {"inf", 0}, {"1e400", 0}};
    for (const auto& [text, points] : lengths)
        EXPECT_NEAR(cssLengthToPoints(QLatin1String(text)), points, 1e-9) << text;
}

// A twip is 635 EMU, so the offset 1270 becomes 2 and the width 635000 becomes 1000. The picture
// of width 0 and the text without an extent are not recorded, while the text box is kept although
// its height is 0. Its spaces and line break collapse to one space.
TEST(Drawings, AnchoredObjectsAreRecordedWithOffsetsAndExtent)
{
    const QByteArray textBox = "<w:p><w:r><w:drawing><wp:anchor><wp:positionH><wp:posOffset>635</wp:posOffset></wp:positionH>"
                               "<wp:extent cx=\"6350\" cy=\"0\"/><w:txbxContent><w:p><w:r><w:t>two  </w:t><w:br/><w:t>words</w:t></w:r></w:p>"
                               "</w:txbxContent></wp:anchor></w:drawing></w:r></w:p>";
    const auto converted = convert(anchoredPicture("rId1", 635000, 317500, 1270, -635) + anchoredPicture("rId1", 0, 317500) + textBox
                                       + "<w:p><w:r><w:drawing><wp:anchor><w:t>no extent</w:t></wp:anchor></w:drawing></w:r></w:p>",
                                   picture(docx_fixture::png(10, 5)));
    const DocxHtmlResult& result = converted.result;
    ASSERT_EQ(result.anchoredImages.size(), 1u);
    EXPECT_DOUBLE_EQ(result.anchoredImages[0].xTwips, 2.0);
    EXPECT_DOUBLE_EQ(result.anchoredImages[0].yTwips, -1.0);
    EXPECT_DOUBLE_EQ(result.anchoredImages[0].widthTwips, 1000.0);
    EXPECT_DOUBLE_EQ(result.anchoredImages[0].heightTwips, 500.0);
    ASSERT_EQ(result.anchoredTexts.size(), 1u);
    EXPECT_EQ(result.anchoredTexts[0].text, QStringLiteral("two words"));
    EXPECT_DOUBLE_EQ(result.anchoredTexts[0].xTwips, 1.0);
    EXPECT_DOUBLE_EQ(result.anchoredTexts[0].widthTwips, 10.0);
    // Anchored pictures are not embedded in the raster flow.
    EXPECT_TRUE(result.images.empty());
    EXPECT_FALSE(result.html.contains(QStringLiteral("<img")));
}

TEST(Watermark, PictureNarrowedInTheHeaderAndLeftOutOfItsText)
{
    // The given shapes precede the standard watermark, so a test sees what the search passes over.
    // The body never refers to the header; its relationship is enough. rId7 is resolved in the
    // header's own relationships.
    auto header = [](const QByteArray& shapes, const char* width = "415pt") {
        const QByteArray shape = QByteArray("<w:p><w:r><w:pict><v:shape id=\"PowerPlusWaterMark1\" style=\"position:absolute;margin-left:0;"
                                            "margin-top:0;width:") + width + ";height:207pt;mso-position-horizontal:center\">"
            "<v:imagedata r:id=\"rId7\"/></v:shape></w:pict></w:r><w:r><w:t>Header</w:t></w:r></w:p>";
        return convert("<w:p><w:r><w:t>body</w:t></w:r></w:p>",
                       {{"word/_rels/document.xml.rels", relationshipsXml(rel("rId1", "header", "header1.xml"))},
                        {"word/_rels/header1.xml.rels", relationshipsXml(rel("rId7", "image", "media/wm.png"))},
                        {"word/media/wm.png", docx_fixture::png(8, 4)},
                        {"word/header1.xml", "<w:hdr>" + shapes + shape + "</w:hdr>"}})
            .result;
    };
    const DocxHtmlResult result = header("<w:p><w:r><w:pict><v:shape id=\"Picture 1\"/></w:pict></w:r></w:p>");
    // The style width is 415 * 0.72 = 298.80, while the attributes keep the shape's own size.
    EXPECT_EQ(result.watermarkHtml, QStringLiteral("<img src=\"docx-image:1\" width=\"415.00\" height=\"207.00\" "
                                                   "style=\"width:298.80pt;height:207.00pt;display:block;margin:6pt 0;\">"));
    EXPECT_EQ(result.headerHtml, QStringLiteral("<p style=\"\">&nbsp;</p><p style=\"\">Header</p>"));
    // 500 pt exceed the column, so the width is cut to 468 and the height becomes 207 * 468 / 500
    // = 193.75. Here the style keeps the full 468 and is not narrowed by 0.72.
    EXPECT_EQ(header({}, "500pt").watermarkHtml,
              QStringLiteral("<img src=\"docx-image:1\" width=\"468.00\" height=\"193.75\" "
                             "style=\"width:468.00pt;height:193.75pt;display:block;margin:6pt 0;\">"));
    // A text watermark gives nothing; the search goes on to the next one.
    EXPECT_EQ(header("<w:p><w:r><w:pict><v:shape id=\"WATERMARK text\"/></w:pict></w:r></w:p>").watermarkHtml,
              result.watermarkHtml);

    const Xml deep("<w:hdr><w:p><w:r><v:shape id=\"Watermark\"/><v:shape id=\"x\"><v:shape id=\"Watermark2\"/></v:shape></w:r></w:p></w:hdr>");
    DocxHtmlResult scratch;
    DocxConversionState state;
    // No shape here has image data, so there is no HTML to return, yet containsWatermarkShape
    // still answers true.
    EXPECT_EQ(docxWatermarkHtml(docx_fixture::emptyPackage(), deep.document, {}, &scratch, &state), QString());
    EXPECT_TRUE(containsWatermarkShape(deep.root()));
}

// Relationship ids hold only within one part, so each part brings its own rId1. Without a header
// the footer's picture is number 1, the footnote's 2 and the body's 3, although the note is placed
// after the body.
TEST(Drawings, PicturesAreNumberedHeaderFooterNotesThenBody)
{
    const QByteArray pic = inlinePicture("rId1", 12700, 12700);
    const QByteArray rels = relationshipsXml(rel("rId1", "image", "media/image1.png"));
    const QByteArray withFooter = relationshipsXml(rel("rId1", "image", "media/image1.png") + rel("rId2", "footer", "footer1.xml"));
    const auto ordered = convert(
        "<w:p><w:r><w:t>b</w:t><w:footnoteReference w:id=\"1\"/></w:r></w:p>" + pic,
        {{"word/_rels/document.xml.rels", withFooter},
         {"word/media/image1.png", docx_fixture::png(2, 2)},
         {"word/footer1.xml", "<w:ftr>" + pic + "</w:ftr>"},
         {"word/footnotes.xml", "<w:footnotes><w:footnote w:id=\"1\">" + pic + "</w:footnote></w:footnotes>"},
         {"word/_rels/footer1.xml.rels", rels},
         {"word/_rels/footnotes.xml.rels", rels}});
    EXPECT_TRUE(ordered.result.footerHtml.contains(QStringLiteral("docx-image:1\"")));
    EXPECT_TRUE(ordered.result.blocks.last().contains(QStringLiteral("docx-image:2\"")));
    EXPECT_TRUE(ordered.result.blocks[1].contains(QStringLiteral("docx-image:3\"")));
}
