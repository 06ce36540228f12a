/*
 * Builds small decks in memory and checks what the PPTX readers take from them: slide list and
 * size, theme colours, raster size, shared slide parts and gradient fills. Most tests go from a
 * Deck through the fixture's ZIP bytes into an opened archive, while the colour tests parse a bare
 * XML fragment instead. Scheme colours are looked up in a map that belongs to the thread, not
 * passed as an argument, so a test that fills it has to leave it empty for the tests that follow.
 */
#include "docmodel/docx_html_shared.h"
#include "core/ooxml.h"
#include "office/pptx_placeholders.h"
#include "office/pptx_styles.h"
#include "office/pptx_theme.h"
#include "tests/office/pptx_fixture.h"

#include <gtest/gtest.h>

namespace {

using pptx_fixture::Deck;

// The parse result is dropped, so a broken literal shows up only as a failed lookup in the test.
// pugixml does not resolve namespaces, which is why fragments may use the a: and p: prefixes
// without declaring them. Nodes are handles into the document, so callers keep the returned
// document in a variable for as long as they use a node from it.
pugi::xml_document parse(const char* xml)
{
    pugi::xml_document document;
    document.load_string(xml);
    return document;
}

struct Opened {
    ZipArchive package;
    explicit Opened(const QByteArray& bytes) { package.openBuffer(bytes); }
};

// The theme map of this thread, set for one test and emptied afterwards.
struct ThemeColors {
    // The whole map is replaced, not merged. The destructor empties it instead of putting back the
    // earlier colours, so two of these must not be nested; PptxThemeScope is the one that
    // restores.
    explicit ThemeColors(std::map<QString, QColor> colors) { pptxThemeColors() = std::move(colors); }
    ~ThemeColors() { pptxThemeColors().clear(); }
};

// Width and height stand or fall together: with cx 0 and cy 5000000 the usable height is dropped
// too, and the result is 12192000 by 6858000.
TEST(PptxPresentation, SlideSizeAndOrder)
{
    struct Case {
        const char* name;
        QByteArray size;
        double width;
        double height;
    } cases[] = {
        {"4:3 deck used as given", "<p:sldSz cx=\"9144000\" cy=\"6858000\"/>", 9144000, 6858000},
        {"zero width gives the default for both", "<p:sldSz cx=\"0\" cy=\"5000000\"/>", 12192000, 6858000},
        {"no size at all", "", 12192000, 6858000},
        {"a width that is no number", "<p:sldSz cx=\"wide\" cy=\"5000000\"/>", 12192000, 6858000},
    };
    for (const Case& c : cases) {
        Deck deck;
        deck.slideSize = c.size;
        deck.slides.resize(2);
        Opened opened(pptx_fixture::build(deck));
        pugi::xml_document document;
        // The start values match no expected size, so the reader has to write both numbers even
        // when the deck gives none.
        double width = 1;
        double height = 1;
        QString error;
        const std::vector<QString> slides = readPptxPresentation(opened.package, document, &width, &height, &error);
        EXPECT_EQ(slides, (std::vector<QString> {QStringLiteral("ppt/slides/slide1.xml"),
                                                 QStringLiteral("ppt/slides/slide2.xml")}))
            << c.name;
        EXPECT_EQ(width, c.width) << c.name;
        EXPECT_EQ(height, c.height) << c.name;
        EXPECT_TRUE(error.isEmpty()) << c.name;
    }
}

TEST(PptxPresentation, ListCappedAndUnknownIdsSkipped)
{
    Deck deck;
    // With 100 slides the list stops at 80, and the last entry being slide80 shows that the cut
    // drops the end of the deck, not its start.
    deck.slides.resize(100);
    QByteArray bytes = pptx_fixture::build(deck);
    Opened full(bytes);
    pugi::xml_document document;
    double w = 0, h = 0;
    const std::vector<QString> slides = readPptxPresentation(full.package, document, &w, &h, nullptr);
    ASSERT_EQ(slides.size(), 80u);
    EXPECT_EQ(slides.back(), QStringLiteral("ppt/slides/slide80.xml"));

    // A sldId without a relationship is skipped; the rest keep their order.
    Deck three;
    three.slides.resize(3);
    // The package is rebuilt part by part with only the presentation part swapped. Slide 2 itself
    // stays in the archive, so its absence from the result comes from the unresolved id alone.
    QVector<zip_fixture::Entry> parts;
    QByteArray package = pptx_fixture::build(three);
    ZipArchive original;
    original.openBuffer(package);
    QByteArray presentation = original.readPart(QStringLiteral("ppt/presentation.xml"));
    presentation.replace("r:id=\"rIdS2\"", "r:id=\"rIdNone\"");
    for (const QString& name : original.entryNames())
        parts.append(zip_fixture::Entry {name.toUtf8(), name == QLatin1String("ppt/presentation.xml") ? presentation
                                                                                    : original.readPart(name)});
    Opened edited(zip_fixture::build(parts));
    // The document still holds the 100-slide presentation from the first read, so this call also
    // shows that a reused document is filled anew.
    EXPECT_EQ(readPptxPresentation(edited.package, document, &w, &h, nullptr),
              (std::vector<QString> {QStringLiteral("ppt/slides/slide1.xml"), QStringLiteral("ppt/slides/slide3.xml")}));
}

TEST(PptxPresentation, MissingOrDamagedPart)
{
    pugi::xml_document document;
    // Marker values: when the part is missing, the size outputs must come back untouched, not set
    // to the default size.
    double w = 7, h = 9;
    QString error;
    Opened empty(zip_fixture::build({{"[Content_Types].xml", "<Types/>"}}));
    EXPECT_TRUE(readPptxPresentation(empty.package, document, &w, &h, &error).empty());
    EXPECT_EQ(error, QStringLiteral("PPTX is missing ppt/presentation.xml"));
    EXPECT_EQ(w, 7);
    EXPECT_EQ(h, 9);

    error.clear();
    // Both elements stay open, which the XML parser rejects. Only the start of the message is
    // compared, since the rest depends on the parser's own description.
    Opened damaged(zip_fixture::build({{"ppt/presentation.xml", "<p:presentation><p:sldIdLst>"}}));
    EXPECT_TRUE(readPptxPresentation(damaged.package, document, &w, &h, &error).empty());
    EXPECT_TRUE(error.startsWith(QStringLiteral("XML parse failed: "))) << error.toStdString();
}

TEST(PptxTheme, SchemeAliasesAndSystemColours)
{
    Deck deck;
    deck.themeScheme = "<a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/></a:dk1>"
                       "<a:lt1><a:srgbClr val=\"FFFFFF\"/></a:lt1>"
                       "<a:accent1><a:srgbClr val=\"4472C4\"/></a:accent1>"
                       "<a:accent2><a:srgbClr val=\"ZZZZZZ\"/></a:accent2>"
                       "<a:hlink><a:srgbClr val=\"#0563C1\"/></a:hlink>";
    Opened opened(pptx_fixture::build(deck));
    const std::map<QString, QColor> colors = readPptxThemeColors(opened.package);
    // The scheme defines dk1 and lt1 only; tx1 and bg1 are found because the reader adds them as
    // second names for those two. Using at() makes a missing name throw instead of passing as a
    // default colour.
    EXPECT_EQ(colors.at(QStringLiteral("dk1")), QColor(Qt::black));
    EXPECT_EQ(colors.at(QStringLiteral("tx1")), QColor(Qt::black));
    EXPECT_EQ(colors.at(QStringLiteral("bg1")), QColor(Qt::white));
    EXPECT_EQ(colors.at(QStringLiteral("accent1")), QColor(0x44, 0x72, 0xc4));
    // Six characters that are no colour are kept as an invalid colour; seven are not kept.
    ASSERT_EQ(colors.count(QStringLiteral("accent2")), 1u);
    EXPECT_FALSE(colors.at(QStringLiteral("accent2")).isValid());
    EXPECT_EQ(colors.count(QStringLiteral("hlink")), 0u);

    // A deck without a scheme gives an empty map, not one filled with standard colours. The
    // substitutes come later, when a single colour is looked up.
    Deck noTheme;
    Opened bare(pptx_fixture::build(noTheme));
    EXPECT_TRUE(readPptxThemeColors(bare.package).empty());
}

TEST(PptxTheme, SchemeColourSubstitutesAndTransforms)
{
    struct Case {
        const char* xml;
        bool withTheme;
        QColor expected;
    } cases[] = {
        {"<a:solidFill><a:schemeClr val=\"bg1\"/></a:solidFill>", false, Qt::white},
        {"<a:solidFill><a:schemeClr val=\"accent2\"/></a:solidFill>", false, QColor(0xf6, 0xb6, 0x2d)},
        {"<a:solidFill><a:schemeClr val=\"accent5\"/></a:solidFill>", false, QColor(0x44, 0x72, 0xc4)},
        {"<a:solidFill><a:schemeClr val=\"tx2\"/></a:solidFill>", false, QColor(0x1f, 0x4e, 0x79)},
        {"<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill>", false, QColor(1, 2, 3)},
        // 0x44, 0x72, 0xc4 times 0.75, rounded.
        {"<a:solidFill><a:schemeClr val=\"accent1\"><a:lumMod val=\"75000\"/></a:schemeClr></a:solidFill>", true,
         QColor(51, 86, 147)},
        // A seven-character value is no colour: the scheme colour beside it counts.
        {"<a:solidFill><a:srgbClr val=\"#FF0000\"/><a:schemeClr val=\"bg1\"/></a:solidFill>", false, Qt::white},
        {"<a:solidFill><a:srgbClr val=\"#FF0000\"/></a:solidFill>", false, QColor(1, 2, 3)},
    };
    for (const Case& c : cases) {
        // Set even for the cases without a theme, so that the map is known to be empty there, and
        // cleared at the end of each pass so that accent1 does not reach the next case.
        ThemeColors theme(c.withTheme ? std::map<QString, QColor> {{QStringLiteral("accent1"), QColor(0x44, 0x72, 0xc4)}}
                                      : std::map<QString, QColor>());
        const pugi::xml_document document = parse(c.xml);
        // The fallback (1, 2, 3) is unlike every real colour in the table, so seeing it means that
        // nothing was resolved.
        EXPECT_EQ(findSolidFillColor(document, QColor(1, 2, 3)), c.expected) << c.xml;
    }
}

TEST(PptxTheme, DirectFillIgnoresTheLineColour)
{
    const pugi::xml_document document =
        parse("<p:spPr><a:ln><a:solidFill><a:srgbClr val=\"00FF00\"/></a:solidFill></a:ln></p:spPr>");
    const pugi::xml_node spPr = document.first_child();
    // The two lookups differ in depth. The first takes only a fill that is a direct child of the
    // node, so the outline's green is not mistaken for the shape's fill; the second searches the
    // descendants and finds it.
    EXPECT_FALSE(drawingSolidFillColor(spPr, QColor()).isValid());
    EXPECT_EQ(findSolidFillColor(spPr, QColor()), QColor(0, 255, 0));

    const pugi::xml_document filled =
        parse("<p:spPr><a:solidFill><a:srgbClr val=\"FF0000\"><a:alpha val=\"50000\"/></a:srgbClr></a:solidFill></p:spPr>");
    // Alpha is given in thousandths of a percent: 50000 is one half, and 127.5 of 255 rounds to
    // 128.
    EXPECT_EQ(drawingSolidFillColor(filled.first_child(), QColor()), QColor(255, 0, 0, 128));
}

// A producer's theme must not outlive it on its thread: a later DOCX HTML
// build there resolves scheme colours without any deck's theme.
TEST(PptxTheme, ScopeRestoresTheThreadsColours)
{
    pptxThemeColors().clear();
    const pugi::xml_document accent = parse("<a:solidFill><a:schemeClr val=\"accent1\"/></a:solidFill>");
    {
        // The inner scope has to put red back when it ends, not just empty the map, or the check
        // after the inner block would see the built-in accent1 instead.
        PptxThemeScope scope({{QStringLiteral("accent1"), QColor(Qt::red)}});
        EXPECT_EQ(findSolidFillColor(accent, QColor()), QColor(Qt::red));
        {
            PptxThemeScope nested({{QStringLiteral("accent1"), QColor(Qt::green)}});
            EXPECT_EQ(findSolidFillColor(accent, QColor()), QColor(Qt::green));
        }
        EXPECT_EQ(findSolidFillColor(accent, QColor()), QColor(Qt::red));
    }
    EXPECT_TRUE(pptxThemeColors().empty());
    // With the map empty again, accent1 resolves to its built-in substitute.
    EXPECT_EQ(findSolidFillColor(accent, QColor()), QColor(0x44, 0x72, 0xc4));
}

TEST(PptxSlideRaster, SizesWithinThePixelLimit)
{
    // The height follows from the slide's proportions: 1200 x 6858000 / 12192000 = 675.
    EXPECT_EQ(pptxSlideRaster(12192000, 6858000, 1200).size, QSize(1200, 675));
    EXPECT_EQ(pptxSlideRaster(9144000, 6858000, 1200).size, QSize(1200, 900));
    // A slide a million times taller than wide stays within the raster limit.
    for (const double height : {12192000.0 * 1e6, 1e300}) {
        // At full width the first of these slides would be 1200 by 1.2 billion pixels, so the
        // scale has to shrink. It must still leave at least one pixel of width and stay above
        // zero. The height of 1e300 is far outside the range of an int.
        const PptxSlideRaster raster = pptxSlideRaster(12192000, height, 1200);
        EXPECT_GE(raster.size.width(), 1);
        // The product is taken in double because two int sides could overflow before the
        // comparison.
        EXPECT_LE(double(raster.size.width()) * raster.size.height(), 64.0 * 1024 * 1024);
        EXPECT_GT(raster.scale, 0);
    }
}

} // namespace

namespace {

// Decks made to stress the PPTX reader: parts every slide shares are parsed
// once per deck, theme gradients keep a bounded number of stops, and parts
// past the part bounds are not read.
TEST(PptxHostileShapes, SharedPartsOnceBoundedStopsAndOversizedParts)
{
    Deck deck;
    deck.slides.resize(3);
    deck.layoutShapes = pptx_fixture::textShape(pptx_fixture::paragraph("Layout"), pptx_fixture::xfrm(0, 0, 100, 100));
    // A layout part of one tag past the bound: empty elements in an extension list.
    QByteArray oversized = "<p:sldLayout xmlns:p=\"p\"><p:cSld><p:spTree/></p:cSld><p:extLst>";
    // The repeated elements alone reach the bound and the enclosing tags come on top, so the part
    // is over it while its shape tree stays empty.
    oversized += QByteArray("<e/>").repeated(pptx_limits::kMaxPartXmlTags);
    oversized += "</p:extLst></p:sldLayout>";
    deck.parts.append(zip_fixture::Entry {"ppt/slideLayouts/slideLayout9.xml", oversized});
    const Opened opened(pptx_fixture::build(deck));
    PptxPartCache cache;
    // Sized before the loop because each load writes through a pointer into the vector, and
    // growing it would move the elements.
    std::vector<PptxSlideParts> parts(3);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(loadPptxSlideParts(opened.package, QStringLiteral("ppt/slides/slide%1.xml").arg(i + 1),
                                       &parts[std::size_t(i)], &cache));
    EXPECT_TRUE(parts[0].hasLayout && parts[0].hasMaster);
    EXPECT_EQ(parts[0].layoutPart, parts[2].layoutPart);
    EXPECT_EQ(parts[0].masterPart, parts[1].masterPart);
    EXPECT_EQ(parts[1].layoutPlaceholders.size(), parts[0].layoutPlaceholders.size());
    // The oversized part is asked for by name and refused, while the ordinary layout is still
    // available from the same cache: one refusal does not spoil the others.
    EXPECT_FALSE(cache.part(opened.package, QStringLiteral("ppt/slideLayouts/slideLayout9.xml")));
    EXPECT_TRUE(cache.part(opened.package, QStringLiteral("ppt/slideLayouts/slideLayout1.xml")));

    QByteArray stops;
    // Positions run from 0 to 99900 in steps of 100, all within the 0 to 100000 range, so stops
    // can be lost only to the bound on their number.
    for (int k = 0; k < 1000; ++k)
        stops += "<a:gs pos=\"" + QByteArray::number(k * 100) + "\"><a:srgbClr val=\"FF0000\"/></a:gs>";
    const pugi::xml_document theme = parse(
        ("<a:theme><a:themeElements><a:fmtScheme><a:fillStyleLst><a:gradFill><a:gsLst>" + stops
         + "</a:gsLst></a:gradFill></a:fillStyleLst></a:fmtScheme></a:themeElements></a:theme>")
            .constData());
    const PptxThemeFormats formats = pptxThemeFormats(theme);
    // The shape has no fill of its own, so the style reference decides. Its index counts from one
    // and picks the first entry of the theme's fill list, the gradient with the 1000 stops.
    const pugi::xml_document shape = parse("<p:sp><p:spPr/><p:style><a:fillRef idx=\"1\"><a:srgbClr val=\"00FF00\"/>"
                                           "</a:fillRef></p:style></p:sp>");
    const pugi::xml_node sp = shape.first_child();
    const PptxFill first = pptxShapeFill(ooxml::child(sp, "spPr"), ooxml::child(sp, "style"), formats);
    ASSERT_EQ(first.kind, PptxFill::Gradient);
    EXPECT_EQ(first.stops.size(), kMaxPptxGradientStops);
    // Read once: a second shape takes the fill the first one read.
    EXPECT_EQ(formats.fills->size(), 1u);
    const PptxFill second = pptxShapeFill(ooxml::child(sp, "spPr"), ooxml::child(sp, "style"), formats);
    EXPECT_EQ(second.stops, first.stops);
    EXPECT_EQ(formats.fills->size(), 1u);
}

} // namespace
