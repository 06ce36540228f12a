/*
 * Builds small PPTX decks, renders them to slide images through renderPptxSlideRange and checks
 * pixels, recorded characters, sizes, order and error text. A test fills a Deck with slide XML,
 * pptx_fixture::write turns it into a file path, and render runs that path with callbacks that
 * gather what is announced and delivered into a Rendered. Pixel checks then measure what share of
 * a rectangle has a given colour; onlySlide shortens this for tests that need just the first
 * image. At the default width one pixel is about 10,000 EMU, so a check rectangle can be read
 * straight off the shape's coordinates.
 */
#include "office/pptx_slides.h"
#include "tests/office/office_test_support.h"
#include "tests/office/pptx_fixture.h"
#include "tests/support/test_environment.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using pptx_fixture::Deck;
using pptx_fixture::Slide;
using pptx_fixture::coverage;
using pptx_fixture::xfrm;

// 1219.2 px across a 16:9 slide: 10,000 EMU per pixel.
constexpr int kWidth = 1219;

// Results of one run. The pages stay in delivery order, which need not be slide order, and
// announced can hold more entries than pages when just a part of the deck is asked for.
struct Rendered {
    bool ok = false;
    QString error;
    std::vector<PptxRenderedPage> pages;
    std::vector<QSize> announced;
    double naturalWidthPt = 0;
};

// The defaults ask for the whole deck, with -1 as last meaning no upper end. Other fields of run,
// such as focusPage, pass through unchanged, but an opened callback set by the caller is replaced
// here.
Rendered render(const QString& path, int width = kWidth, int first = 0, int last = -1,
                const OfficePageOptions& options = {}, PptxSlideRun run = {}, RenderToken cancel = {})
{
    Rendered out;
    // Both callbacks write into the local out by reference, so out has to outlive the render call
    // below.
    run.opened = [&out](std::vector<QSize> sizes, double naturalWidthPt) {
        out.announced = std::move(sizes);
        out.naturalWidthPt = naturalWidthPt;
    };
    OfficePageJob job = office_test::pageJob(path, width, {}, options);
    job.firstPage = first;
    job.lastPage = last;
    job.cancel = std::move(cancel);
    // Returning true lets the run go on to the next slide; a false would end it, which is why the
    // test of refused runs sets up its own job.
    job.onSlide = [&out](PptxRenderedPage page) {
        out.pages.push_back(std::move(page));
        return true;
    };
    out.ok = renderPptxSlideRange(job, run, &out.error);
    return out;
}

// Uses EXPECT rather than ASSERT because an ASSERT can return only from a void function. A run
// without pages gives a null image after the failed expectation, so the caller's pixel checks
// still have something to work on.
QImage onlySlide(const Deck& deck)
{
    const Rendered rendered = render(pptx_fixture::write(deck));
    EXPECT_TRUE(rendered.ok) << rendered.error.toStdString();
    return rendered.pages.empty() ? QImage() : rendered.pages.front().image;
}

// The rectangle is in units of 10,000 EMU, which makes it roughly pixels at kWidth: QRect(300, 0,
// 600, 100) becomes offset 3,000,000 / 0 and extent 6,000,000 x 1,000,000. An empty colour leaves
// an srgbClr element with an empty val, which some tests swap for a schemeClr.
QByteArray filledShape(const QRect& emuTenThousands, const char* color, const QByteArray& placeholder = {})
{
    const QRect r = emuTenThousands;
    return pptx_fixture::textShape(
        QByteArray(), xfrm(r.x() * 10000LL, r.y() * 10000LL, r.width() * 10000LL, r.height() * 10000LL),
        QByteArray("<a:solidFill><a:srgbClr val=\"") + color + "\"/></a:solidFill>", placeholder);
}

// Joins the recorded characters in the order the page lists them, without adding spaces or line
// ends between them.
QString slideText(const PptxRenderedPage& page)
{
    QString text;
    for (const PageTextChar& c : page.chars)
        text += c.text;
    return text;
}

// The height follows the slide's proportions and the width in points comes from its EMU at 12,700
// per point. For 12192000 x 6858000 at 1200 px that is 1200 * 6858000 / 12192000 = 675 px and
// 12192000 / 12700 = 960 pt; the 4:3 slide gives 900 px and 720 pt.
TEST(PptxSlides, SlideSizesAndPageWidth)
{
    struct Case {
        QByteArray size;
        QSize image;
        double widthPt;
    } cases[] = {
        {"<p:sldSz cx=\"12192000\" cy=\"6858000\"/>", QSize(1200, 675), 960},
        {"<p:sldSz cx=\"9144000\" cy=\"6858000\"/>", QSize(1200, 900), 720},
    };
    for (const Case& c : cases) {
        Deck deck;
        deck.slideSize = c.size;
        deck.slides.resize(3);
        const Rendered rendered = render(pptx_fixture::write(deck), 1200);
        ASSERT_TRUE(rendered.ok);
        ASSERT_EQ(rendered.pages.size(), 3u);
        for (const PptxRenderedPage& page : rendered.pages) {
            EXPECT_EQ(page.image.size(), c.image);
            EXPECT_EQ(page.image.format(), QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(page.image.text(QStringLiteral("GlimraPageWidthPt")).toDouble(), c.widthPt);
        }
        // The sizes announced up front have to equal those of the images delivered later, one
        // entry for each of the three slides.
        EXPECT_EQ(rendered.announced, std::vector<QSize>(3, c.image));
        EXPECT_EQ(rendered.naturalWidthPt, c.widthPt);
    }
}

// The requested range is cut to the deck and then to the cap. With ten slides, 2..20 ends at index
// 9 and -5..1 starts at 0; 3..-1 with a cap of 5 leaves 3 and 4, since the cap counts from the
// start of the deck and not from the first requested slide.
TEST(PptxSlides, SlideRanges)
{
    Deck deck;
    deck.slides.resize(10);
    const QString path = pptx_fixture::write(deck);
    // The page cap (the dump's five, the environment's number) counts slides
    // as pages; only the slides within it are announced.
    struct Case {
        int first;
        int last;
        std::vector<int> indices;
        int cap = 0;
        // Follows the cap but not the range: asking for 2..4 still announces all ten slides, and
        // so does 12..-1, which renders none.
        std::size_t announced = 10;
    } cases[] = {{2, 4, {2, 3, 4}}, {2, 20, {2, 3, 4, 5, 6, 7, 8, 9}}, {-5, 1, {0, 1}}, {12, -1, {}},
                 {0, -1, {0, 1, 2, 3, 4}, 5, 5}, {3, -1, {3, 4}, 5, 5}, {0, -1, {0, 1}, 2, 2},
                 {0, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 12, 10}};
    for (const Case& c : cases) {
        OfficePageOptions options;
        // Zero stands for no cap, as the cases without a number rely on; a cap of 12 on ten slides
        // changes nothing either.
        options.dump.maxPages = c.cap;
        const Rendered rendered = render(path, 240, c.first, c.last, options);
        std::vector<int> indices;
        for (const PptxRenderedPage& page : rendered.pages)
            indices.push_back(page.pageIndex);
        // Compares the order as well as the set, so without a focus page the slides have to arrive
        // in ascending order.
        EXPECT_EQ(indices, c.indices) << c.first << ".." << c.last << " cap " << c.cap;
        EXPECT_EQ(rendered.announced.size(), c.announced) << c.cap;
        // A range that matches no slide counts as a failure with a message, even though the deck
        // itself opened and was announced.
        EXPECT_EQ(rendered.ok, !c.indices.empty());
        if (c.indices.empty()) {
            EXPECT_EQ(rendered.error, QStringLiteral("PPTX has no renderable slides"));
        }
    }
}

// The three inputs fail at successive stages: the ZIP does not open, the package lacks its main
// part, and the presentation lists no slides. Each has to report the reason of its own stage and
// not a later, more general one.
TEST(PptxSlides, FailuresKeepTheFirstReason)
{
    const QString notZip = glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/x.pptx"), "plain text");
    EXPECT_EQ(render(notZip).error, QStringLiteral("File is not a valid OpenXML ZIP package"));
    const QString noPresentation = glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/y.pptx"),
                                                          zip_fixture::build({{"a.xml", "<a/>"}}));
    EXPECT_EQ(render(noPresentation).error, QStringLiteral("PPTX is missing ppt/presentation.xml"));
    EXPECT_EQ(render(pptx_fixture::write(Deck())).error, QStringLiteral("PPTX has no renderable slides"));
}

// A layout's picture belongs to the look of the slide and is painted, while its placeholders just
// lend their position to the slide's own shapes. The green fill makes a wrongly painted layout
// title visible.
TEST(PptxSlides, LayoutPicturesShowButItsPlaceholdersDoNot)
{
    Deck deck;
    // The layout: a red logo picture and a green title box at the top.
    deck.layoutShapes = pptx_fixture::picture("rIdLogo", xfrm(100000, 100000, 1000000, 1000000))
        + filledShape(QRect(300, 0, 600, 100), "00FF00", "<p:ph type=\"title\"/>");
    deck.layoutRelationships = pptx_fixture::relationship("rIdLogo", "image", "../media/logo.png");
    deck.parts.append(zip_fixture::Entry {"ppt/media/logo.png", pptx_fixture::png(QSize(8, 8), Qt::red)});
    Slide slide;
    // Both transform and fill are left empty, so the title can get its place only through the
    // layout placeholder of the same type.
    slide.shapes = pptx_fixture::textShape(pptx_fixture::paragraph("Quarterly"), QByteArray(), QByteArray(),
                                           "<p:ph type=\"title\"/>");
    // Two slides share one layout, so the second shows that the layout's content is painted again
    // and not just for the first slide that uses it.
    deck.slides = {slide, slide};
    const Rendered rendered = render(pptx_fixture::write(deck));
    ASSERT_EQ(rendered.pages.size(), 2u);
    for (const PptxRenderedPage& page : rendered.pages) {
        // The logo covers about pixels 10 to 110 in both directions; the checked area lies inside
        // it, clear of its softened edges.
        EXPECT_GT(coverage(page.image, QRect(12, 12, 80, 80), Qt::red), 0.95);
        EXPECT_EQ(coverage(page.image, QRect(300, 0, 600, 100), Qt::green), 0);
        EXPECT_EQ(slideText(page), QStringLiteral("Quarterly"));
        // The title text sits in the layout title's box.
        ASSERT_FALSE(page.chars.empty());
        EXPECT_TRUE(QRectF(300, 0, 600, 100).contains(page.chars.front().box.center()));
    }
}

// A child coordinate becomes off + (value - chOff) * ext / chExt. In the half-size case the
// child's far edge at 4,000,000 lands at 1,000,000 + 4,000,000 / 2 = 3,000,000, so the square
// fills pixels 100 to 300. The outside rectangles lie where the child would show if it were placed
// without scaling, or shifted where it should stay.
TEST(PptxSlides, GroupsMapTheirChildren)
{
    const QByteArray child = filledShape(QRect(0, 0, 400, 400), "0000FF");
    // A child in small child units, outlined 1 pt, two groups deep: each
    // group maps it through its chOff/chExt to its off/ext; the outline stays
    // a line and does not grow with the groups' scaling.
    const QByteArray inner =
        "<p:grpSp><p:nvGrpSpPr/><p:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"500\" cy=\"500\"/>"
        "<a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"1000\" cy=\"1000\"/></a:xfrm></p:grpSpPr>"
        + pptx_fixture::textShape(QByteArray(), xfrm(0, 0, 1000, 1000),
                                  "<a:solidFill><a:srgbClr val=\"0000FF\"/></a:solidFill><a:ln w=\"12700\"><a:solidFill>"
                                  "<a:srgbClr val=\"000000\"/></a:solidFill></a:ln>")
        + "</p:grpSp>";
    struct Case {
        const char* name;
        QByteArray groupXfrm;
        QByteArray child;
        QRect inside;
        QRect outside;
    } cases[] = {
        {"half size at the group's offset",
         "<a:xfrm><a:off x=\"1000000\" y=\"1000000\"/><a:ext cx=\"2000000\" cy=\"2000000\"/>"
         "<a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"4000000\" cy=\"4000000\"/></a:xfrm>",
         child, QRect(105, 105, 190, 190), QRect(310, 310, 80, 80)},
        {"without child extents the child keeps its own place",
         "<a:xfrm><a:off x=\"1000000\" y=\"1000000\"/><a:ext cx=\"2000000\" cy=\"2000000\"/></a:xfrm>", child,
         QRect(5, 5, 390, 390), QRect(410, 410, 40, 40)},
        {"nested groups in child units",
         "<a:xfrm><a:off x=\"1000000\" y=\"1000000\"/><a:ext cx=\"2000000\" cy=\"2000000\"/>"
         "<a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"1000\" cy=\"1000\"/></a:xfrm>",
         inner, QRect(103, 103, 94, 94), QRect(203, 203, 300, 300)},
    };
    for (const Case& c : cases) {
        Deck deck;
        Slide slide;
        slide.shapes = "<p:grpSp><p:nvGrpSpPr/><p:grpSpPr>" + c.groupXfrm + "</p:grpSpPr>" + c.child + "</p:grpSp>";
        deck.slides = {slide};
        const QImage image = onlySlide(deck);
        EXPECT_GT(coverage(image, c.inside, Qt::blue), 0.98) << c.name;
        // Zero tolerance and a share of exactly 1.0 mean that not one pixel outside may be tinted,
        // which also catches an outline that has grown.
        EXPECT_EQ(coverage(image, c.outside, Qt::white, 0), 1.0) << c.name;
    }
}

// The groups carry no transform of their own, so the shape keeps its place at any depth and depth
// is the one thing that varies. Repeating byte strings builds even 20,000 levels without recursion
// in the test itself.
QByteArray nestedGroups(int depth, const QByteArray& inner)
{
    return QByteArray("<p:grpSp><p:nvGrpSpPr/><p:grpSpPr/>").repeated(depth) + inner
        + QByteArray("</p:grpSp>").repeated(depth);
}

// Groups nest without end in a hostile deck; past the depth bound they are
// not painted, and the walk never runs out of stack.
TEST(PptxSlides, GroupDepthIsBounded)
{
    const QByteArray shape = filledShape(QRect(0, 0, 400, 400), "0000FF");
    // The bound is inclusive: a shape inside exactly kMaxGroupDepth groups is painted and one
    // level more drops it. The 20,000 levels are there for the stack, not for the bound.
    struct Case {
        int depth;
        bool painted;
    } cases[] = {{pptx_limits::kMaxGroupDepth, true}, {pptx_limits::kMaxGroupDepth + 1, false}, {20000, false}};
    for (const Case& c : cases) {
        Deck deck;
        Slide slide;
        slide.shapes = nestedGroups(c.depth, shape);
        deck.slides = {slide};
        // onlySlide also expects the run to succeed, so groups that are too deep cost their own
        // content but not the slide.
        const QImage image = onlySlide(deck);
        EXPECT_EQ(coverage(image, QRect(10, 10, 300, 300), Qt::blue) > 0.98, c.painted) << c.depth;
    }
}

// A fault stays within its own slide or shape. The run succeeds with three pages, the broken ones
// blank, so that page numbers keep matching the deck.
TEST(PptxSlides, MissingPartsLeaveTheRestOfTheDeck)
{
    Deck deck;
    Slide withMissingPicture;
    withMissingPicture.shapes = pptx_fixture::picture("rIdGone", xfrm(0, 0, 2000000, 2000000))
        + filledShape(QRect(600, 300, 200, 200), "0000FF");
    // The relationship resolves, but no media part is added for its target, so the picture fails
    // when its data is looked up.
    withMissingPicture.relationships = pptx_fixture::relationship("rIdGone", "image", "../media/gone.png");
    Slide missing;
    missing.missing = true;
    Slide damaged;
    // Neither element is closed, so the part is there but does not parse.
    damaged.rawPart = "<p:sld><p:cSld>";
    deck.slides = {withMissingPicture, missing, damaged};
    const Rendered rendered = render(pptx_fixture::write(deck));
    ASSERT_TRUE(rendered.ok);
    ASSERT_EQ(rendered.pages.size(), 3u);
    EXPECT_GT(coverage(rendered.pages[0].image, QRect(610, 310, 180, 180), Qt::blue), 0.98);
    // The blank pages must have the full slide size and carry the page width text like a painted
    // one, because a viewer needs both to lay them out beside the others.
    for (const int blank : {1, 2}) {
        EXPECT_EQ(coverage(rendered.pages[std::size_t(blank)].image, rendered.pages[0].image.rect(), Qt::white, 0), 1.0);
        EXPECT_EQ(rendered.pages[std::size_t(blank)].image.text(QStringLiteral("GlimraPageWidthPt")),
                  QStringLiteral("960"));
    }
}

// A slide's own background, whether picture or solid colour, has to reach all edges of the image.
TEST(PptxSlides, BackgroundPictureCoversTheSlide)
{
    Deck deck;
    Slide slide;
    slide.background = "<p:bg><p:bgPr><a:blipFill><a:blip r:embed=\"rIdBg\"/></a:blipFill></p:bgPr></p:bg>";
    slide.relationships = pptx_fixture::relationship("rIdBg", "image", "../media/bg.png");
    deck.slides = {slide};
    // The picture is portrait while the slide is landscape; fitting it inside the slide would
    // leave bars at the sides, and those would pull the yellow share far below 0.99.
    deck.parts.append(zip_fixture::Entry {"ppt/media/bg.png", pptx_fixture::png(QSize(10, 30), Qt::yellow)});
    const QImage image = onlySlide(deck);
    EXPECT_GT(coverage(image, image.rect(), Qt::yellow), 0.99);

    Deck solid;
    Slide colored;
    colored.background = "<p:bg><p:bgPr><a:solidFill><a:srgbClr val=\"FF00FF\"/></a:solidFill></p:bgPr></p:bg>";
    solid.slides = {colored};
    const QImage magenta = onlySlide(solid);
    EXPECT_GT(coverage(magenta, magenta.rect(), Qt::magenta), 0.99);
}

// The background is looked up from slide to layout to master, and the first one found wins. The
// test adds one level at a time to the same deck, so the levels below stay in place and have to be
// overruled.
TEST(PptxSlides, ASlideWithoutItsOwnBackgroundTakesItsLayoutsThenItsMasters)
{
    const QByteArray masterPicture = "<p:bg><p:bgPr><a:blipFill><a:blip r:embed=\"rIdBg\"/></a:blipFill></p:bgPr></p:bg>";
    Deck themed;
    themed.slides = {Slide()};
    themed.masterBackground = masterPicture;
    // The id is declared in the master's relationships and not in the slide's, so the picture
    // loads only if it is resolved against the part that the background came from.
    themed.masterRelationships = pptx_fixture::relationship("rIdBg", "image", "../media/bg.png");
    themed.parts.append(zip_fixture::Entry {"ppt/media/bg.png", pptx_fixture::png(QSize(10, 30), Qt::yellow)});
    const QImage yellow = onlySlide(themed);
    EXPECT_GT(coverage(yellow, yellow.rect(), Qt::yellow), 0.99);

    // The layout's background wins over the master's, the slide's over both;
    // a reference to the theme's background style is drawn in its colour.
    Deck layered = themed;
    layered.layoutBackground = "<p:bg><p:bgRef idx=\"1001\"><a:srgbClr val=\"00FF00\"/></p:bgRef></p:bg>";
    const QImage green = onlySlide(layered);
    EXPECT_GT(coverage(green, green.rect(), Qt::green), 0.99);
    // All three levels now have a background, and magenta shows that the slide's own is the one
    // drawn.
    layered.slides[0].background = "<p:bg><p:bgPr><a:solidFill><a:srgbClr val=\"FF00FF\"/></a:solidFill></p:bgPr></p:bg>";
    const QImage magenta = onlySlide(layered);
    EXPECT_GT(coverage(magenta, magenta.rect(), Qt::magenta), 0.99);
}

// A shape with zero height has an empty box, so a check that skips empty boxes would lose the
// line. The horizontal line lies at 3429000, half the slide's height, and its 38100 EMU are a
// stroke of nearly 4 px.
TEST(PptxSlides, LinesAndConnectorsAreStrokedEvenWithoutHeight)
{
    Deck deck;
    Slide slide;
    slide.shapes = "<p:sp><p:nvSpPr/><p:spPr>" + xfrm(0, 3429000, 12192000, 0)
        + "<a:prstGeom prst=\"line\"/><a:ln w=\"38100\"><a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill>"
          "</a:ln></p:spPr></p:sp>"
          "<p:cxnSp><p:nvCxnSpPr/><p:spPr><a:xfrm flipH=\"1\"><a:off x=\"6096000\" y=\"0\"/>"
          "<a:ext cx=\"6096000\" cy=\"3000000\"/></a:xfrm><a:prstGeom prst=\"straightConnector1\"/>"
          "<a:ln w=\"38100\"><a:solidFill><a:srgbClr val=\"0000FF\"/></a:solidFill></a:ln></p:spPr></p:cxnSp>";
    deck.slides = {slide};
    const QImage image = onlySlide(deck);
    ASSERT_FALSE(image.isNull());
    const int w = image.width();
    const int h = image.height();
    // Two rows in the middle of the stroke and the middle half of the width keep the check away
    // from softened edges and line ends.
    EXPECT_GT(coverage(image, QRect(w / 4, h / 2 - 1, w / 2, 2), Qt::red), 0.9);
    // Flipped: from the top-right corner down to the left.
    EXPECT_GT(coverage(image, QRect(w - 12, 0, 10, 8), Qt::blue), 0.0);
    // The connector's box begins at half the width. Without flipH the line would start in this
    // top-left corner of the box, so blue here would mean that the flip was ignored.
    EXPECT_EQ(coverage(image, QRect(w / 2, 0, 10, 8), Qt::blue), 0.0);
}

TEST(PptxSlides, AnOverlongRunOfLettersIsPaintedWithoutStalling)
{
    // 400,000 letters without a space took minutes at word boundaries (the
    // time grew with the square of the run); the program's time-out
    // catches a relapse.
    Deck deck;
    Slide slide;
    // The box is far too small for 400,000 letters, so breaking has to happen inside the run and
    // much of it cannot be in view.
    slide.shapes = pptx_fixture::textShape(pptx_fixture::paragraph(QByteArray(400000, 'A')),
                                           xfrm(0, 0, 6000000, 3000000));
    deck.slides = {slide};
    const Rendered rendered = render(pptx_fixture::write(deck));
    ASSERT_TRUE(rendered.ok) << rendered.error.toStdString();
    ASSERT_EQ(rendered.pages.size(), 1u);
    const QString text = slideText(rendered.pages.front());
    EXPECT_FALSE(text.isEmpty());
    // The number of recorded letters is left open; the check is that nothing but the letter A was
    // recorded, with no separators added where lines break.
    EXPECT_EQ(text, QString(text.size(), QLatin1Char('A')));
}

// Where a pixel of roughly this colour is, within rect: the bounding box.
QRect colourBox(const QImage& image, const QRect& rect, const QColor& color)
{
    // Starts as a null rectangle, which a union simply replaces with the first matching pixel.
    // With no match it is returned as it is, so callers test isEmpty before they use its edges.
    QRect box;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            // A rectangle of one pixel makes the share either 0 or 1. The tolerance of 60 lets in
            // pixels at the softened edges of letters.
            if (pptx_fixture::coverage(image, QRect(x, y, 1, 1), color, 60) > 0)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Position and text style are inherited separately. The title takes both from the master because
// its layout twin has no position; the body takes its box and alignment from the layout but its
// colour and size from the master's body style.
TEST(PptxSlides, PlaceholdersTakeTheirLayoutsAndMastersPositionAndText)
{
    Deck deck;
    deck.themeScheme = "<a:accent1><a:srgbClr val=\"FF0000\"/></a:accent1>";
    // The master places the title and body and styles them; the layout's
    // title has no position, its body (idx 1) has one and aligns it right.
    deck.masterShapes =
        filledShape(QRect(0, 0, 1219, 100), "FFFFFF", "<p:ph type=\"title\"/>")
        + filledShape(QRect(0, 400, 600, 200), "FFFFFF", "<p:ph type=\"body\" idx=\"1\"/>");
    deck.masterTextStyles =
        "<p:titleStyle><a:lvl1pPr algn=\"ctr\"><a:defRPr sz=\"4400\"><a:solidFill><a:schemeClr val=\"accent1\"/>"
        "</a:solidFill></a:defRPr></a:lvl1pPr></p:titleStyle>"
        "<p:bodyStyle><a:lvl1pPr><a:defRPr sz=\"2000\"><a:solidFill><a:srgbClr val=\"0000FF\"/></a:solidFill>"
        "</a:defRPr></a:lvl1pPr></p:bodyStyle>";
    // The replacement adds a list style behind the empty bodyPr that the fixture writes, which
    // gives the layout body its right alignment and leaves the colour and size to the master.
    deck.layoutShapes =
        pptx_fixture::textShape(QByteArray(), QByteArray(), QByteArray(), "<p:ph type=\"title\"/>")
        + pptx_fixture::textShape(QByteArray(), xfrm(6000000, 2000000, 6000000, 2000000), QByteArray(),
                                  "<p:ph type=\"body\" idx=\"1\"/>")
              .replace("<a:bodyPr/>", "<a:bodyPr/><a:lstStyle><a:lvl1pPr algn=\"r\"/></a:lstStyle>");
    Slide slide;
    // The slide's body names just idx 1 and no type, so it has to find the layout's body by index.
    slide.shapes = pptx_fixture::textShape(pptx_fixture::paragraph("Title"), QByteArray(), QByteArray(),
                                           "<p:ph type=\"title\"/>")
        + pptx_fixture::textShape(pptx_fixture::paragraph("Body"), QByteArray(), QByteArray(), "<p:ph idx=\"1\"/>");
    deck.slides = {slide};
    const QImage image = onlySlide(deck);

    // The title: in the master's box, centred, 44 pt (about 56 px) in accent1.
    const QRect title = colourBox(image, QRect(0, 0, 1219, 100), Qt::red);
    ASSERT_FALSE(title.isEmpty());
    // The master's title box spans pixels 0 to 1219, so centred text has its middle near 609.
    EXPECT_NEAR(title.center().x(), 609, 6);
    // Tells 44 pt from a fallback size: 18 pt would be about 23 px for the whole letter height.
    EXPECT_GT(title.height(), 30);
    // The body: in the layout's box (600..1200 x 200..400), at its right edge, blue.
    const QRect body = colourBox(image, QRect(0, 0, 1219, 685), Qt::blue);
    ASSERT_FALSE(body.isEmpty());
    EXPECT_TRUE(QRect(600, 200, 600, 200).contains(body));
    // Left-aligned text would begin near 600, at the left edge of the same box.
    EXPECT_GT(body.left(), 1000);
}

// The style's idx 1 picks the first entry of the theme's fill and line lists. In the fill, phClr
// stands for the colour given by the reference, here accent1 and so blue; the line entry has a
// fixed red, which is why the outline is red although its reference names accent1 too.
TEST(PptxSlides, StyledShapesTakeTheirThemesFillOutlineAndTextColour)
{
    Deck deck;
    deck.themeScheme = "<a:lt1><a:srgbClr val=\"FFFFFF\"/></a:lt1><a:accent1><a:srgbClr val=\"0000FF\"/></a:accent1>";
    deck.themeFormats = "<a:fillStyleLst><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill></a:fillStyleLst>"
                        "<a:lnStyleLst><a:ln w=\"50800\"><a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill></a:ln>"
                        "</a:lnStyleLst>";
    Slide slide;
    slide.shapes = pptx_fixture::textShape(pptx_fixture::paragraph("WWWWWWWW", "<a:rPr sz=\"4000\"/>"),
                                           xfrm(1000000, 1000000, 6000000, 2000000))
                       .replace("</p:spPr>", "</p:spPr><p:style><a:lnRef idx=\"1\"><a:schemeClr val=\"accent1\"/></a:lnRef>"
                                             "<a:fillRef idx=\"1\"><a:schemeClr val=\"accent1\"/></a:fillRef>"
                                             "<a:fontRef idx=\"minor\"><a:schemeClr val=\"lt1\"/></a:fontRef></p:style>");
    deck.slides = {slide};
    const QImage image = onlySlide(deck);
    // Filled in accent1, outlined 4 px red, white text on the fill.
    EXPECT_GT(coverage(image, QRect(110, 250, 480, 40), Qt::blue), 0.95);
    // The shape's left edge is at pixel 100 and the stroke is centred on it, so these two columns
    // lie within the outline.
    EXPECT_GT(coverage(image, QRect(99, 150, 2, 100), Qt::red), 0.95);
    // The strip covers the top of the shape, where the text line stands; a small share of white is
    // enough, as the letters fill just a part of it.
    EXPECT_GT(coverage(image, QRect(110, 105, 580, 80), Qt::white, 30), 0.05);
}

// Two slides with the same shapes have to come out in different colours because their layouts lead
// to different masters. A theme kept from the first slide would paint the second one red.
TEST(PptxSlides, EachSlideUsesTheThemeOfItsOwnMaster)
{
    // The fixture helper writes fixed colours only, so the empty srgbClr is swapped for a
    // reference to the theme.
    const QByteArray accentFill = filledShape(QRect(0, 0, 400, 400), "").replace(
        "<a:srgbClr val=\"\"/>", "<a:schemeClr val=\"accent1\"/>");
    Deck deck;
    deck.themeScheme = "<a:dk1><a:srgbClr val=\"000080\"/></a:dk1><a:accent1><a:srgbClr val=\"FF0000\"/></a:accent1>";
    // The first master's colour map makes bg1 its theme's dark colour.
    deck.masterColorMap = "bg1=\"dk1\" tx1=\"lt1\"";
    Slide first;
    first.shapes = accentFill
        + filledShape(QRect(600, 0, 400, 400), "").replace("<a:srgbClr val=\"\"/>", "<a:schemeClr val=\"bg1\"/>");
    Slide second = first;
    // Turns off the default layout so that the relationship below, to the second layout, decides
    // which master applies.
    second.usesLayout = false;
    second.relationships = pptx_fixture::relationship("rIdL", "slideLayout", "../slideLayouts/slideLayout2.xml");
    deck.slides = {first, second};
    deck.parts += pptx_fixture::furtherMaster(2, QByteArray(), "<a:accent1><a:srgbClr val=\"00FF00\"/></a:accent1>");
    const Rendered rendered = render(pptx_fixture::write(deck));
    ASSERT_EQ(rendered.pages.size(), 2u);
    EXPECT_GT(coverage(rendered.pages[0].image, QRect(10, 10, 300, 300), Qt::red), 0.98);
    // bg1 goes through the colour map to dk1, which is 000080 in the first theme; read directly it
    // would not give this dark blue.
    EXPECT_GT(coverage(rendered.pages[0].image, QRect(610, 10, 300, 300), QColor(0, 0, 0x80)), 0.98);
    EXPECT_GT(coverage(rendered.pages[1].image, QRect(10, 10, 300, 300), Qt::green), 0.98);
}

// Stopping on request is no error: the call returns false, but the message stays empty, and that
// is how a caller tells it from a failure.
TEST(PptxSlides, CancelledOrRefusedRunsStopWithoutMessage)
{
    Deck deck;
    deck.slides.resize(4);
    const QString path = pptx_fixture::write(deck);
    // The token is set before the run starts, so not even the first slide may be delivered.
    const Rendered none = render(path, 240, 0, -1, {}, {}, std::make_shared<std::atomic<bool>>(true));
    EXPECT_FALSE(none.ok);
    EXPECT_TRUE(none.pages.empty());
    EXPECT_TRUE(none.error.isEmpty());

    int delivered = 0;
    QString error;
    OfficePageJob refusing = office_test::pageJob(path, 240);
    // Accepts the first slide (1 < 2) and refuses the second (2 < 2), so a count of 2 shows that
    // the run ended right at the refusal.
    refusing.onSlide = [&](PptxRenderedPage) { return ++delivered < 2; };
    EXPECT_FALSE(renderPptxSlideRange(refusing, PptxSlideRun(), &error));
    EXPECT_EQ(delivered, 2);
    EXPECT_TRUE(error.isEmpty());
}

// The first slide still comes first, then the focused one, then the rest by distance from it. With
// focus 3, slides 4 and 2 are both one away and the later goes first; slide 1, two away, comes
// last.
TEST(PptxSlides, FocusPageSteersTheOrder)
{
    Deck deck;
    deck.slides.resize(5);
    PptxSlideRun run;
    run.focusPage = std::make_shared<std::atomic<int>>(3);
    const Rendered rendered = render(pptx_fixture::write(deck), 120, 0, -1, {}, run);
    std::vector<int> order;
    for (const PptxRenderedPage& page : rendered.pages)
        order.push_back(page.pageIndex);
    EXPECT_EQ(order, (std::vector<int> {0, 3, 4, 2, 1}));
}

// File numbers count what was delivered and not the slide index: starting at index 3 of five
// slides leaves two, written as 001 and 002.
TEST(PptxSlides, DumpFilesCountDeliveredSlides)
{
    // The nested folder is named but not created here, so the dump has to create it.
    const QString folder = glimra_test::makeTempDir(QStringLiteral("dump")) + QStringLiteral("/nested");
    OfficePageOptions options;
    options.dump.folder = folder;
    options.dumpLabel = QStringLiteral("pptx-native");
    Deck deck;
    deck.slides.resize(5);
    const Rendered rendered = render(pptx_fixture::write(deck), 120, 3, -1, options);
    ASSERT_TRUE(rendered.ok);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList {QStringLiteral("pptx-native-page-001.png"), QStringLiteral("pptx-native-page-002.png")}));
}

} // namespace
