/*
 * Builds small PDFs in a temporary directory, converts them with
 * PdfiumMarkdownConverter::convertFileToMarkdown and compares the Markdown, the warnings and the
 * files on disk with exact expectations. A conversion that is given a result object writes its
 * output under cacheDirectory(path). A later call for the same file version is answered from
 * there, and readCache reads the same directory directly. The tests therefore check both what the
 * caller receives and what stays on disk, including after failures and interrupted runs.
 */
#include "tests/support/log_lines.h"
#include "tests/support/test_environment.h"
#include "tests/views/pdf_fixtures.h"
#include "views/pdf_markdown_converter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Returns paths relative to `dir` and sorted, because QDirIterator promises no order and the
// callers compare the whole list. Directories are not listed, so an empty leftover folder would go
// unnoticed.
QStringList filesUnder(const QString& dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(dir).relativeFilePath(it.next());
    out.sort();
    return out;
}

// SetUp runs before each test and asks for a temporary directory, where `fixture` writes the PDFs.
// It returns the path that the tests pass on to the converter.
class PdfMarkdownTest : public ::testing::Test {
protected:
    void SetUp() override { dir = glimra_test::makeTempDir(QStringLiteral("md")); }
    QString fixture(const QString& name, const QByteArray& bytes) { return pdf_fixture::write(dir + "/" + name, bytes); }
    QString dir;
};

} // namespace

TEST_F(PdfMarkdownTest, TwoPagesWithAnImageAndTheCacheLayout)
{
    pdf_fixture::Page first;
    first.texts.push_back({72, 700, 12, QStringLiteral("First page")});
    pdf_fixture::Page second;
    second.texts.push_back({72, 700, 12, QStringLiteral("Second page")});
    // The picture has 16 x 12 pixels, is placed at (72, 300) and is drawn 160 x 120 points large,
    // ten points to a pixel. The differing sizes let the check on the exported PNG tell pixels
    // from points.
    second.images.push_back({16, 12, 72, 300, 160, 120});
    const QString path = fixture(QStringLiteral("report.pdf"), pdf_fixture::build({first, second}));

    office_markdown::ConversionResult result;
    QString error;
    ASSERT_TRUE(PdfiumMarkdownConverter::convertFileToMarkdown(path, &result, &error)) << error.toStdString();
    // The title is the file name without its suffix. Page headings and the `---` rule appear
    // because there are two pages, and a page's images follow its text. Both page and image
    // numbers count from 1.
    EXPECT_EQ(result.markdown, QStringLiteral("# report\n\n## Page 1\n\nFirst page\n\n---\n\n## Page 2\n\nSecond page\n\n"
                                              "![Page 2 image 1](images/page-2-image-1.png)"));
    const QString cache = PdfiumMarkdownConverter::cacheDirectory(path);
    EXPECT_EQ(result.assetDirectory, cache);
    EXPECT_TRUE(result.warnings.isEmpty());
    // Written under temporary names and renamed: nothing else is left behind.
    EXPECT_EQ(filesUnder(cache), (QStringList {QStringLiteral("images/page-2-image-1.png"), QStringLiteral("markdown.md"),
                                                QStringLiteral("warnings.txt")}));
    // The export keeps the 16 x 12 pixels of the source and not the 160 x 120 points it covers on
    // the page.
    EXPECT_EQ(QImage(cache + QStringLiteral("/images/page-2-image-1.png")).size(), QSize(16, 12));
    EXPECT_TRUE(cache.contains(QStringLiteral("/pdf-markdown-cache/")));

    // A second conversion of the unchanged file would give equal text even if it were done afresh,
    // so the log line is what proves that the cache answered.
    office_markdown::ConversionResult again;
    ASSERT_TRUE(PdfiumMarkdownConverter::convertFileToMarkdown(path, &again, nullptr));
    EXPECT_EQ(again.markdown, result.markdown);
    EXPECT_EQ(again.assetDirectory, cache);
    EXPECT_FALSE(glimra_test::hostLogLines(QCoreApplication::applicationPid())
                     .filter(QStringLiteral("PdfiumMarkdownConverter.cacheHit"))
                     .isEmpty());

    // A new modification time is a new file version.
    QFile file(path);
    // QFile sets a file time only on an open file. Going back a whole hour makes the new time
    // differ even where the file system stores coarse times, and shows that an older time counts
    // as a change as much as a newer one.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_NE(PdfiumMarkdownConverter::cacheDirectory(path), cache);
}

TEST_F(PdfMarkdownTest, OnePageTextNormalisationAndTitles)
{
    pdf_fixture::Page page;
    page.texts.push_back({72, 700, 12, QStringLiteral("Alpha")});
    // The 200 points between y 700 and y 500 are a large gap on the page, yet they may give no
    // more than one blank line in the Markdown.
    page.texts.push_back({72, 500, 12, QStringLiteral("Beta")});
    // The name has nothing before its suffix, so there is no base name for the title and the
    // converter falls back to "PDF Document".
    const QString path = fixture(QStringLiteral(".pdf"), pdf_fixture::build({page}));
    office_markdown::ConversionResult result;
    ASSERT_TRUE(PdfiumMarkdownConverter::convertFileToMarkdown(path, &result, nullptr));
    EXPECT_TRUE(result.markdown.startsWith(QStringLiteral("# PDF Document\n\nAlpha")));
    // With a single page there is nothing to separate, so the page heading is left out.
    EXPECT_FALSE(result.markdown.contains(QStringLiteral("## Page")));
    EXPECT_FALSE(result.markdown.contains(QStringLiteral("\n\n\n")));
}

TEST_F(PdfMarkdownTest, Failures)
{
    // `encrypt` reads the plain file and writes a second one that needs the password. The
    // converter is given no password, so it has to report the file as unreadable.
    const QString locked = dir + QStringLiteral("/locked.pdf");
    ASSERT_TRUE(pdf_fixture::encrypt(fixture(QStringLiteral("plain.pdf"), pdf_fixture::simplePages({QStringLiteral("x")})),
                                     locked, QStringLiteral("pw")));
    struct Case {
        QString path;
        QString error;
    };
    // The cases fail at different stages: no bytes at all, a document that cannot be opened, and
    // one that opens but has two pages with nothing on them.
    const Case cases[] = {
        {fixture(QStringLiteral("empty.pdf"), QByteArray()), QStringLiteral("PDF file is empty.")},
        {locked, QStringLiteral("This PDF cannot be read. It may be corrupted or encrypted.")},
        {fixture(QStringLiteral("blank.pdf"), pdf_fixture::build({pdf_fixture::Page(), pdf_fixture::Page()})),
         QStringLiteral("No text that can be converted to Markdown was extracted from this PDF.")},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that a message left by the previous case cannot satisfy this
        // one.
        QString error;
        office_markdown::ConversionResult result;
        EXPECT_FALSE(PdfiumMarkdownConverter::convertFileToMarkdown(c.path, &result, &error));
        EXPECT_EQ(error, c.error);
        // markdown.md is what makes a directory count as a cache hit. If a failure left one
        // behind, the next attempt would succeed with its content.
        EXPECT_FALSE(QFile::exists(PdfiumMarkdownConverter::cacheDirectory(c.path) + QStringLiteral("/markdown.md")));
    }
    QString error;
    // The error must be filled in even when the caller passes no result object.
    EXPECT_FALSE(PdfiumMarkdownConverter::convertFileToMarkdown(dir + QStringLiteral("/none.pdf"), nullptr, &error));
    EXPECT_FALSE(error.isEmpty());
}

// A caller may ask only whether a conversion works. With a null result it still returns true, but
// no markdown.md is stored.
TEST_F(PdfMarkdownTest, NullResultConvertsWithoutCache)
{
    const QString path = fixture(QStringLiteral("n.pdf"), pdf_fixture::simplePages({QStringLiteral("text")}));
    EXPECT_TRUE(PdfiumMarkdownConverter::convertFileToMarkdown(path, nullptr, nullptr));
    EXPECT_FALSE(QFile::exists(PdfiumMarkdownConverter::cacheDirectory(path) + QStringLiteral("/markdown.md")));
}

TEST_F(PdfMarkdownTest, ImageLimits)
{
    pdf_fixture::Page crowded;
    crowded.texts.push_back({72, 700, 12, QStringLiteral("images")});
    // 81 images are one more than the limit of 80. They stand in a 9 x 9 grid with steps of 20
    // points and are 10 points wide, so none covers another: i = 80 lands in column 8, row 8, at
    // (170, 170).
    for (int i = 0; i < 81; ++i)
        crowded.images.push_back({2, 2, 10.0 + (i % 9) * 20, 10.0 + (i / 9) * 20, 10, 10});
    // These images come after the limit is used up, so not even the one of acceptable size is
    // exported.
    pdf_fixture::Page huge;
    huge.images.push_back({5000, 5000, 72, 72, 100, 100});
    huge.images.push_back({4000, 6000, 200, 72, 100, 100});
    const QString path = fixture(QStringLiteral("many.pdf"), pdf_fixture::build({crowded, huge}));
    office_markdown::ConversionResult result;
    ASSERT_TRUE(PdfiumMarkdownConverter::convertFileToMarkdown(path, &result, nullptr));
    EXPECT_EQ(result.markdown.count(QStringLiteral("![Page 1 image")), 80);
    EXPECT_FALSE(result.markdown.contains(QStringLiteral("Page 2 image")));
    EXPECT_TRUE(result.warnings.contains(QStringLiteral("The PDF image limit has been reached; remaining images were skipped.")));

    // The same two images in a document of their own, where only their size matters. 5000 x 5000
    // is 25 million pixels and is skipped, 4000 x 6000 is 24 million and is kept although its
    // longer side is greater: the pixel count decides.
    pdf_fixture::Page sizes;
    sizes.images.push_back({5000, 5000, 72, 72, 100, 100});
    sizes.images.push_back({4000, 6000, 200, 72, 100, 100});
    const QString big = fixture(QStringLiteral("big.pdf"), pdf_fixture::build({sizes}));
    ASSERT_TRUE(PdfiumMarkdownConverter::convertFileToMarkdown(big, &result, nullptr));
    // `result` still holds the limit warning from the first conversion. Equality with a one-entry
    // list shows that a conversion replaces old warnings instead of appending to them.
    EXPECT_EQ(result.warnings, QStringList {QStringLiteral("Image on page 1 is empty or too large and was skipped.")});
    // A skipped image takes no number, so the second image on the page becomes image 1.
    EXPECT_TRUE(result.markdown.contains(QStringLiteral("![Page 1 image 1](images/page-1-image-1.png)")));
    EXPECT_EQ(QImage(result.assetDirectory + QStringLiteral("/images/page-1-image-1.png")).size(), QSize(4000, 6000));

    // Warnings survive the cache.
    office_markdown::ConversionResult cached;
    ASSERT_TRUE(PdfiumMarkdownConverter::readCache(result.assetDirectory, &cached));
    EXPECT_EQ(cached.warnings, result.warnings);
}

// Each image is exported as the page draws it: turned, masked and clipped as
// there, at its own pixel density, transparent where the page shows nothing of it.
TEST_F(PdfMarkdownTest, ImagesAreExportedAsThePageDrawsThem)
{
    pdf_fixture::Page page;
    page.texts.push_back({72, 700, 12, QStringLiteral("Drawn images")});
    // Each image is 16 x 8 pixels drawn at ten points per pixel, placed clear of the others. Their
    // order in `page.images` decides the number in the exported file name.
    pdf_fixture::Image turned {16, 8, 300, 100, 160, 80};
    turned.angle = 90;
    pdf_fixture::Image masked {16, 8, 72, 400, 160, 80};
    masked.softMask = true;
    pdf_fixture::Image clipped {16, 8, 300, 400, 160, 80};
    // The clip is 80 of the image's 160 points wide and starts at its left edge, so pixel columns
    // 0 to 7 stay visible.
    clipped.clip = QRectF(300, 400, 80, 80);
    page.images = {turned, masked, clipped};
    const QString path = fixture(QStringLiteral("drawn.pdf"), pdf_fixture::build({page}));
    office_markdown::ConversionResult result;
    QString error;
    ASSERT_TRUE(PdfiumMarkdownConverter::convertFileToMarkdown(path, &result, &error)) << error.toStdString();
    EXPECT_TRUE(result.warnings.isEmpty()) << result.warnings.join(QLatin1Char('|')).toStdString();
    // A missing file loads as a null image of size 0 x 0, which the size assertions below catch
    // before any pixel is read.
    const auto exported = [&](int n) {
        return QImage(result.assetDirectory + QStringLiteral("/images/page-1-image-%1.png").arg(n))
            .convertToFormat(QImage::Format_ARGB32);
    };
    // Rebuilds the grey pattern expected in the fixture images. Neighbours in a row differ by 37
    // modulo 256, so a shift of one pixel shows up. For example (13, 4) is p = 77, and 77 * 37 =
    // 2849 gives grey 33.
    QImage own(16, 8, QImage::Format_ARGB32);
    for (int p = 0; p < 16 * 8; ++p)
        own.setPixel(p % 16, p / 16, qRgb((p * 37) & 0xFF, (p * 37) & 0xFF, (p * 37) & 0xFF));
    // Sizes are compared first so that no pixel is read outside `b`. A difference of up to 2 grey
    // levels is accepted as rounding from drawing.
    const auto sameGrey = [](const QImage& a, const QImage& b) {
        if (a.size() != b.size())
            return false;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 2)
                    return false;
            }
        }
        return true;
    };

    // A quarter turn: upright on the page, 8 x 16 pixels, the image's own turned.
    const QImage first = exported(1);
    ASSERT_EQ(first.size(), QSize(8, 16));
    // QTransform turns clockwise for positive angles because its y axis points down, while PDF
    // turns counter-clockwise, hence 90 there and -90 here.
    EXPECT_TRUE(sameGrey(first, own.transformed(QTransform().rotate(-90))));
    EXPECT_EQ(qAlpha(first.pixel(4, 8)), 255);

    // The soft mask hides the left half.
    const QImage second = exported(2);
    ASSERT_EQ(second.size(), QSize(16, 8));
    // Columns 2 and 13 lie well inside the two halves, away from the edge at column 8 where
    // smoothing could blend them.
    EXPECT_EQ(qAlpha(second.pixel(2, 4)), 0);
    EXPECT_EQ(qAlpha(second.pixel(13, 4)), 255);
    EXPECT_NEAR(qGray(second.pixel(13, 4)), qGray(own.pixel(13, 4)), 2);

    // The clip shows the left half only.
    const QImage third = exported(3);
    // The exported size stays 16 x 8: the clipped part becomes transparent and is not cut off.
    ASSERT_EQ(third.size(), QSize(16, 8));
    EXPECT_EQ(qAlpha(third.pixel(2, 4)), 255);
    EXPECT_NEAR(qGray(third.pixel(2, 4)), qGray(own.pixel(2, 4)), 2);
    EXPECT_EQ(qAlpha(third.pixel(13, 4)), 0);
}

// Past the document's image limit, every later page that draws anything repeats the warning.
TEST_F(PdfMarkdownTest, ImageLimitWarningRepeatsOnEveryPageWithContent)
{
    // Exactly 80 images, so the first page reaches the limit without exceeding it and gives no
    // warning itself.
    pdf_fixture::Page crowded;
    for (int i = 0; i < 80; ++i)
        crowded.images.push_back({2, 2, 10.0 + (i % 9) * 20, 10.0 + (i / 9) * 20, 10, 10});
    pdf_fixture::Page text;
    text.texts.push_back({72, 700, 12, QStringLiteral("text only")});
    pdf_fixture::Page picture;
    picture.images.push_back({4, 4, 72, 72, 40, 40});
    pdf_fixture::Page empty;
    const QString path = fixture(QStringLiteral("limit.pdf"), pdf_fixture::build({crowded, text, picture, empty}));
    office_markdown::ConversionResult result;
    ASSERT_TRUE(PdfiumMarkdownConverter::convertFileToMarkdown(path, &result, nullptr));
    EXPECT_EQ(result.markdown.count(QStringLiteral("![Page 1 image")), 80);
    // Counted by page: none for the crowded one, one for the text, one for the picture and none
    // for the empty page, which makes 2.
    EXPECT_EQ(result.warnings.count(QStringLiteral("The PDF image limit has been reached; remaining images were skipped.")), 2);
}

TEST_F(PdfMarkdownTest, LeftoversWithoutMarkdownAreNoCacheHit)
{
    const QString path = fixture(QStringLiteral("c.pdf"), pdf_fixture::simplePages({QStringLiteral("fresh")}));
    const QString cache = PdfiumMarkdownConverter::cacheDirectory(path);
    // What an interrupted conversion leaves: images and warnings, no Markdown.
    glimra_test::writeFile(cache + QStringLiteral("/images/page-9-image-9.png"), QByteArray("partial"));
    glimra_test::writeFile(cache + QStringLiteral("/warnings.txt"), QByteArray("stale"));
    // Without markdown.md the directory is no cache entry, whatever else it holds. The result
    // pointer may be null when only the answer matters.
    EXPECT_FALSE(PdfiumMarkdownConverter::readCache(cache, nullptr));
    office_markdown::ConversionResult result;
    ASSERT_TRUE(PdfiumMarkdownConverter::convertFileToMarkdown(path, &result, nullptr));
    EXPECT_EQ(result.markdown, QStringLiteral("# c\n\nfresh"));
    // The new conversion has cleared the stale image away. warnings.txt is written even when there
    // is nothing to warn about, so it is expected here too.
    EXPECT_EQ(filesUnder(cache), (QStringList {QStringLiteral("markdown.md"), QStringLiteral("warnings.txt")}));
}
