/*
 * Builds page content by hand and checks the page images the DOCX raster renderer makes from it.
 * Most tests pass a filler to `render`, which fills a `DocxHtmlResult`, runs `renderDocxHtmlPages`
 * and collects the images in delivery order; the checks then look at page count, page height and
 * how much of a rectangle has a given colour. Solid-coloured pictures serve as blocks, so a colour
 * sample tells which block landed where. `blockExtra` measures the spacing around such a picture,
 * which lets tests hit the height limits to the pixel. The last test starts from files instead and
 * covers the error messages.
 */
#include "docx_html/docx_html.h"
#include "office/docx_raster_pages.h"
#include "office/text_document_resources.h"
#include "tests/office/docx_html_blocks.h"
#include "tests/office/office_test_support.h"
#include "tests/office/pptx_fixture.h"
#include "tests/support/test_environment.h"
#include "tests/support/zip_fixture.h"

#include <QTextDocument>
#include <QUrl>

#include <cmath>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

using docx_html_blocks::pictureBlock;
using pptx_fixture::coverage;

// Letter pages 816 px wide: 96 px margins, 864 px of text height, one
// text-document unit per pixel.
constexpr int kWidth = 816;
// The page height is the text height plus both margins, 864 + 2 * 96 = 1056, so these constants
// must change together.
constexpr int kPageHeight = 1056;
constexpr int kMargin = 96;
constexpr int kContentHeight = 864;

// `ok` means that the renderer reported at least one page, and `pages` holds the images in the
// order they were delivered.
struct RasterRun {
    bool ok = false;
    QString error;
    std::vector<QImage> pages;
};

// The pages of the builder's result that `fill` makes.
RasterRun render(std::function<void(DocxHtmlResult*)> fill, std::function<bool(int)> accept = {}, int maxPages = 0)
{
    // A cap of 0 leaves the renderer's own page limit in force; `PageCap` checks both that and
    // explicit caps.
    OfficePageOptions options;
    options.dump.maxPages = maxPages;
    DocxHtmlResult result;
    fill(&result);
    RasterRun run;
    // The image is stored before `accept` is asked, so a refused page is still in `pages`.
    // `accept` gets the number of pages so far, counted from 1.
    const PageImageCallback collect = [&](QImage image) {
        run.pages.push_back(image);
        return !accept || accept(int(run.pages.size()));
    };
    // The job names no file, because the content to draw is already in `result`.
    const int pages = renderDocxHtmlPages(result, office_test::pageJob(QString(), kWidth, collect, options));
    run.ok = pages >= 1;
    // The returned count has to match the images delivered, including one that the receiver
    // refused.
    EXPECT_EQ(std::size_t(pages), run.pages.size());
    return run;
}

// How much taller than its picture a one-picture block measures.
int blockExtra()
{
    // Lays out one block with a 100 px picture in a plain text document and subtracts the 100.
    // What remains is the spacing the block adds, which tests take off a picture height to get a
    // block of a wanted height. The font, the HTML wrapping and the text width of 816 - 2 * 96 =
    // 624 all influence the result, so a change to any of them in the renderer has to be repeated
    // here.
    DocxHtmlResult result;
    const QString block = pictureBlock(&result, QStringLiteral("m"), 100, Qt::red);
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Times New Roman"), 11));
    // The pictures are registered before the HTML is set, so that the layout can find them.
    addDocxImageResources(&document, result.images);
    document.setHtml(docx_html::docxPageHtml(block));
    document.setTextWidth(kWidth - 2 * kMargin);
    return int(std::ceil(document.size().height())) - 100;
}

TEST(DocxRasterPages, ExactHeightFitsOnePixelMoreIsTall)
{
    // The picture is shortened by the spacing so that the whole block is exactly 864 px. With a
    // spacing of 4, for example, the picture would be 860 px high.
    const int exact = kContentHeight - blockExtra();
    const RasterRun fits = render([&](DocxHtmlResult* r) {
        r->blocks = QStringList {pictureBlock(r, QStringLiteral("a"), exact, Qt::red)};
    });
    ASSERT_TRUE(fits.ok);
    ASSERT_EQ(fits.pages.size(), 1u);
    // A block that just fills the text height leaves the page at its normal size. The width stored
    // with the image is in points: 816 px * 72 / 96 = 612.
    EXPECT_EQ(fits.pages[0].size(), QSize(kWidth, kPageHeight));
    EXPECT_EQ(fits.pages[0].text(QStringLiteral("GlimraPageWidthPt")), QStringLiteral("612"));

    // One pixel more makes an 865 px block. It is neither shrunk nor split: the page itself grows
    // by that pixel, to 1057.
    const RasterRun tall = render([&](DocxHtmlResult* r) {
        r->blocks = QStringList {pictureBlock(r, QStringLiteral("a"), exact + 1, Qt::red)};
    });
    ASSERT_EQ(tall.pages.size(), 1u);
    EXPECT_EQ(tall.pages[0].height(), kPageHeight + 1);
}

TEST(DocxRasterPages, TallAndSlicedBlocks)
{
    const int extra = blockExtra();
    // 3.9 page heights with margins: one tall page of its own.
    const int tallHeight = int(3.9 * kPageHeight) - 2 * kMargin - extra;
    // The tall block is int(3.9 * 1056) - 192 = 3926 px with its spacing, so its page is 4118 px,
    // still below the 4224 px of four pages.
    const RasterRun tall = render([&](DocxHtmlResult* r) {
        r->blocks = QStringList {pictureBlock(r, QStringLiteral("s"), 50, Qt::blue), pictureBlock(r, QStringLiteral("t"), tallHeight, Qt::red),
                     pictureBlock(r, QStringLiteral("n"), 50, Qt::green)};
    });
    // The small blocks before and after could share a page by height, but the tall page between
    // them takes neither, which gives three pages.
    ASSERT_EQ(tall.pages.size(), 3u);
    EXPECT_EQ(tall.pages[0].height(), kPageHeight);
    EXPECT_GT(tall.pages[1].height(), 3 * kPageHeight);
    // Green near the top margin shows that the block after a tall page starts a fresh page.
    EXPECT_GT(coverage(tall.pages[2], QRect(kMargin + 10, kMargin + 10, 100, 30), Qt::green), 0.9);

    // Past four page heights: slices of the text height, the block after
    // the last slice continuing below it on the same page.
    const int slicedHeight = 5 * kContentHeight - extra - 100;
    // The red block measures 5 * 864 - 100 = 4220 px with its spacing. With margins that is 4412
    // px, over the 4224 px limit, so it is cut into four full slices of 864 px and a fifth of 764
    // px. The 100 px left on the fifth page hold the 50 px green picture.
    const RasterRun sliced = render([&](DocxHtmlResult* r) {
        r->blocks = QStringList {pictureBlock(r, QStringLiteral("t"), slicedHeight, Qt::red),
                     pictureBlock(r, QStringLiteral("n"), 50, Qt::green)};
    });
    ASSERT_EQ(sliced.pages.size(), 5u);
    for (const QImage& page : sliced.pages)
        EXPECT_EQ(page.height(), kPageHeight);
    // A middle slice has to fill the text area from margin to margin, without a gap at either cut.
    EXPECT_GT(coverage(sliced.pages[2], QRect(kMargin + 10, kMargin, 100, kContentHeight), Qt::red), 0.99);
    // The last slice ends 100 px above the bottom margin, at y = 860. Adding `extra` moves the
    // sample past the spacing above the green picture.
    EXPECT_GT(coverage(sliced.pages[4], QRect(kMargin + 10, kMargin + kContentHeight - 100 + extra, 100, 30), Qt::green),
              0.9);
}

TEST(DocxRasterPages, BreaksAndBlankBlocksMakeNoEmptyPages)
{
    const QString marker = docxPageBreakMarker();
    const RasterRun run = render([&](DocxHtmlResult* r) {
        // Breaks come first, doubled and last, with a blank paragraph after some of them. Each of
        // these could produce an empty page if breaks were counted one by one.
        r->blocks = QStringList {marker, QStringLiteral("<p>&nbsp;</p>"), pictureBlock(r, QStringLiteral("a"), 50, Qt::red), marker, marker,
                     QStringLiteral("<p> </p>"), pictureBlock(r, QStringLiteral("b"), 50, Qt::blue), marker};
    });
    ASSERT_EQ(run.pages.size(), 2u);
    // Blank blocks at the top of a page are dropped: each picture starts its page.
    EXPECT_GT(coverage(run.pages[0], QRect(kMargin + 10, kMargin + 10, 100, 30), Qt::red), 0.9);
    EXPECT_GT(coverage(run.pages[1], QRect(kMargin + 10, kMargin + 10, 100, 30), Qt::blue), 0.9);

    // Content with nothing to draw still succeeds, with a single page that is white in every
    // pixel.
    const RasterRun nothing = render([](DocxHtmlResult* r) { r->blocks = QStringList {QStringLiteral("<p></p>")}; });
    ASSERT_TRUE(nothing.ok);
    ASSERT_EQ(nothing.pages.size(), 1u);
    EXPECT_EQ(coverage(nothing.pages[0], nothing.pages[0].rect(), Qt::white, 0), 1.0);
}

TEST(DocxRasterPages, FloatsOnTheFirstPageHeaderOnEvery)
{
    const QString marker = docxPageBreakMarker();
    const RasterRun run = render([&](DocxHtmlResult* r) {
        QImage green(10, 10, QImage::Format_ARGB32);
        green.fill(Qt::green);
        r->anchoredImages.push_back({green, 1440, 7200, 1440, 1440}); // 96 px square at (96, 480)
        r->headerHtml = pictureBlock(r, QStringLiteral("h"), 20, Qt::magenta);
        r->blocks = QStringList {pictureBlock(r, QStringLiteral("a"), 50, Qt::red), marker,
                     pictureBlock(r, QStringLiteral("b"), 50, Qt::red)};
    });
    ASSERT_EQ(run.pages.size(), 2u);
    // The sample lies 4 px inside the green square, which spans 96 to 192 across and 480 to 576
    // down, so its edges do not affect the result.
    EXPECT_GT(coverage(run.pages[0], QRect(100, 484, 88, 88), Qt::green), 0.99);
    EXPECT_EQ(coverage(run.pages[1], QRect(100, 484, 88, 88), Qt::green), 0);
    // The header picture is only 20 px high, so a small share is enough: 5% of the 200 by 96 px
    // strip in the top margin, or 960 pixels, on both pages.
    for (const QImage& page : run.pages)
        EXPECT_GT(coverage(page, QRect(kMargin, 0, 200, kMargin), Qt::magenta), 0.05);
}

TEST(DocxRasterPages, PageCap)
{
    // A cap can lower the limit of 120 pages but not raise it: 0 and 500 both give 120, while 7
    // gives 7.
    struct Case {
        int cap;
        std::size_t pages;
    } cases[] = {{0, 120}, {500, 120}, {7, 7}};
    for (const Case& c : cases) {
        const RasterRun run = render(
            [](DocxHtmlResult* r) {
                // 125 pages are offered, more than the limit of 120, so the cap decides the count
                // and not the content.
                for (int i = 0; i < 125; ++i)
                    r->blocks << QStringLiteral("<p>page</p>") << docxPageBreakMarker();
            },
            {}, c.cap);
        EXPECT_EQ(run.pages.size(), c.pages) << c.cap;
    }
}

TEST(DocxRasterPages, RefusedFirstPageStillSucceeds)
{
    // The receiver turns down the first of five pages. Rendering stops there, but that page was
    // delivered, so the count is 1 and the run counts as a success.
    const RasterRun run = render(
        [](DocxHtmlResult* r) {
            for (int i = 0; i < 5; ++i)
                r->blocks << QStringLiteral("<p>page</p>") << docxPageBreakMarker();
        },
        [](int) { return false; });
    EXPECT_TRUE(run.ok);
    EXPECT_EQ(run.pages.size(), 1u);
}

// HTML naming files on disk must not make the page read them: only the
// builder's registered pictures are drawn, and a FIFO never blocks.
TEST(DocxRasterPages, OnlyRegisteredPicturesAreDrawn)
{
    const QString folder = glimra_test::makeTempDir();
    const QString onDisk = glimra_test::writeFile(folder + QStringLiteral("/red.png"),
                                                  pptx_fixture::png(QSize(200, 100), Qt::red));
    const QString fifo = folder + QStringLiteral("/pipe");
    // Opening a pipe for reading waits until someone writes to it. Nothing writes to this one, so
    // a renderer that tried to load it would hang the test.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const RasterRun run = render([&](DocxHtmlResult* r) {
        r->headerHtml = QStringLiteral("<img src=\"%1\">").arg(fifo);
        r->blocks = QStringList {QStringLiteral("<img src=\"%1\" width=\"200\" height=\"100\">").arg(onDisk),
                     QStringLiteral("<img src=\"file://%1\" width=\"200\" height=\"100\">").arg(onDisk),
                     pictureBlock(r, QStringLiteral("ok"), 100, Qt::blue)};
    });
    ASSERT_EQ(run.pages.size(), 1u);
    // The file on disk is entirely red, so one red pixel would mean that it was read, by its plain
    // path or by its file address.
    EXPECT_EQ(coverage(run.pages[0], run.pages[0].rect(), Qt::red), 0);
    // The registered blue picture has to appear, or a page that drew nothing would pass the check
    // for red as well.
    EXPECT_GT(coverage(run.pages[0], run.pages[0].rect(), Qt::blue), 0.01);
}

// Page sizes from the file cannot ask for more than the page raster limit.
TEST(DocxRasterPages, PageSizeWithinThePixelLimit)
{
    // A page 1 twip wide and 31680 high, scaled to 816 px across, would be 816 * 31680 =
    // 25,850,880 px high, some 21 billion pixels in all.
    const RasterRun run = render([](DocxHtmlResult* r) {
        r->pageWidthTwips = 1;
        r->pageHeightTwips = 31680;
        r->blocks = QStringList {QStringLiteral("<p>x</p>")};
    });
    ASSERT_EQ(run.pages.size(), 1u);
    // The product is computed as a double because an int could overflow for a very large image,
    // and the check would then pass wrongly.
    EXPECT_LE(double(run.pages[0].width()) * run.pages[0].height(), 64.0 * 1024 * 1024);
}

TEST(DocxRasterPages, FilesThatBuildNoHtmlKeepTheirMessages)
{
    const QString folder = glimra_test::makeTempDir();
    // One package is a readable ZIP without the main document part, the other is no ZIP at all,
    // and each has its own message.
    const struct {
        QString name;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {QStringLiteral("other.docx"), zip_fixture::build({{"word/other.xml", "<x/>"}}),
         QStringLiteral("DOCX is missing word/document.xml")},
        {QStringLiteral("text.docx"), "text", QStringLiteral("File is not a valid OpenXML ZIP package")},
    };
    for (const auto& c : cases) {
        QString error;
        int pages = 0;
        const QString path = glimra_test::writeFile(folder + QLatin1Char('/') + c.name, c.bytes);
        // The receiver accepts whatever it gets, since `++pages > 0` holds from the first page on.
        // A count of 0 afterwards therefore means that no page was delivered before the failure.
        EXPECT_FALSE(renderDocxRasterPages(office_test::pageJob(path, kWidth, [&](QImage) { return ++pages > 0; }),
                                           &error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(pages, 0);
    }
    // A package the builder reads gives its pages.
    const QString good = glimra_test::writeFile(
        folder + QStringLiteral("/good.docx"),
        zip_fixture::build({{"word/document.xml", "<w:document><w:body><w:p><w:r><w:t>x</w:t></w:r></w:p></w:body></w:document>"}}));
    int pages = 0;
    // The error pointer may be null.
    EXPECT_TRUE(renderDocxRasterPages(office_test::pageJob(good, kWidth, [&](QImage) { return ++pages > 0; }), nullptr));
    EXPECT_EQ(pages, 1);
}

} // namespace
