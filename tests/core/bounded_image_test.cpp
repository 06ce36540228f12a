/*
 * Checks that the size a picture declares is read first and decides whether it is decoded whole,
 * decoded smaller or refused. The outcome depends on the format: a baseline JPEG can be scaled
 * while decoding, a PNG or an oversized progressive JPEG cannot, and an SVG is drawn at whatever
 * size fits. Huge frames are simulated by small files with a patched or written size, so the tests
 * themselves need little memory.
 */
#include "core/bounded_image.h"
#include "tests/support/image_bytes.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace {

using glimra_test::imageBytes;
using glimra_test::jpegBytes;
using glimra_test::withDeclaredSize;

TEST(BoundedImage, JpegDecodesScaledToTheTarget)
{
    // The target of 500 x 375 below is exactly one eighth of this size, a reduction libjpeg can
    // make while it decodes.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    const QByteArray jpeg = imageBytes(photo, "JPG");
    EXPECT_EQ(bounded_image::declaredSize(jpeg), QSize(4000, 3000));
    EXPECT_EQ(bounded_image::decode(jpeg, QSize(500, 375)).size(), QSize(500, 375));
    EXPECT_EQ(bounded_image::decode(jpeg).size(), QSize(4000, 3000));
    // Over the limit a scalable format is decoded smaller, within it.
    const QImage capped = bounded_image::decode(jpeg, QSize(), 1000 * 1000);
    EXPECT_LE(bounded_image::pixelCount(capped.size()), 1000 * 1000);
    // At 4:3 a limit of a million pixels allows about 1154 x 866, so a width above 800 shows the
    // picture was not shrunk far more than needed.
    EXPECT_GT(capped.width(), 800);
}

TEST(BoundedImage, OversizedPngIsRefusedBeforeDecoding)
{
    // One bit per pixel keeps this source near 8 MB although it declares 67,240,000 pixels.
    QImage bomb(8200, 8200, QImage::Format_Mono);
    bomb.fill(0);
    const QByteArray png = imageBytes(bomb, "PNG");
    bomb = QImage();
    EXPECT_TRUE(bounded_image::decode(png).isNull());
    // A small target does not help, because a PNG has to be decoded whole before it can be scaled.
    EXPECT_TRUE(bounded_image::decode(png, QSize(100, 100)).isNull());
    EXPECT_FALSE(bounded_image::withinPixelLimit(png));
    // Data without a readable size is not over the limit; it is decode that turns it away, as
    // checked below.
    EXPECT_TRUE(bounded_image::withinPixelLimit(QByteArray("not a picture")));

    QImage small(30, 20, QImage::Format_ARGB32);
    small.fill(Qt::red);
    // Formats that cannot scale while decoding keep their size under the limit.
    EXPECT_EQ(bounded_image::decode(imageBytes(small, "PNG"), QSize(10, 10)).size(), QSize(30, 20));
    EXPECT_TRUE(bounded_image::withinPixelLimit(imageBytes(small, "PNG")));
    EXPECT_TRUE(bounded_image::decode(QByteArray("not a picture")).isNull());
    EXPECT_TRUE(bounded_image::decode(QByteArray()).isNull());
}

TEST(BoundedImage, JpegsThatHoldTheirWholeFrameAreCheckedBeforeDecoding)
{
    const QByteArray progressive = jpegBytes(QSize(64, 48), true);
    const QByteArray baseline = jpegBytes(QSize(64, 48), false);
    // A progressive frame keeps 2-byte coefficients for the whole picture: 64 * 48 * 2 = 6144
    // bytes for the brightness channel alone, with colour on top. A baseline frame gives 0, and
    // data that is no JPEG gives -1.
    EXPECT_GT(bounded_image::jpegWholeFrameBytes(progressive), 64 * 48 * 2);
    EXPECT_EQ(bounded_image::jpegWholeFrameBytes(baseline), 0);
    EXPECT_EQ(bounded_image::jpegWholeFrameBytes("not a picture"), -1);
    EXPECT_EQ(bounded_image::decode(progressive).size(), QSize(64, 48));
    EXPECT_TRUE(bounded_image::fitsAsDeclared(progressive));

    // A progressive frame declaring 65,500 x 65,500 cannot be decoded
    // smaller: libjpeg would hold gigabytes of coefficients first.
    const QByteArray hostile = withDeclaredSize(progressive, 65500, 65500);
    // 65,500 squared is 4,290,250,000, more than a signed 32-bit integer holds, so pixel counts
    // need a wider type.
    EXPECT_EQ(bounded_image::declaredSize(hostile), QSize(65500, 65500));
    EXPECT_GT(bounded_image::jpegWholeFrameBytes(hostile), bounded_image::kMaxWholeFrameJpegBytes);
    EXPECT_FALSE(bounded_image::fitsAsDeclared(hostile));
    EXPECT_TRUE(bounded_image::decode(hostile).isNull());
    EXPECT_TRUE(bounded_image::decode(hostile, QSize(200, 200)).isNull());
    QBuffer device;
    device.setData(hostile);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device);
    QSize tooLarge;
    // On refusal the declared size is handed back through the pointer; a caller with no use for it
    // may pass null, as further down.
    EXPECT_FALSE(bounded_image::fitReaderWithinPixelLimit(reader, &tooLarge));
    EXPECT_EQ(tooLarge, QSize(65500, 65500));

    // The same size on a baseline frame still decodes scan by scan, scaled.
    const QByteArray sequential = withDeclaredSize(baseline, 65500, 65500);
    EXPECT_EQ(bounded_image::jpegWholeFrameBytes(sequential), 0);
    // Not fitting as declared is no refusal: it says that the picture has to be decoded smaller.
    EXPECT_FALSE(bounded_image::fitsAsDeclared(sequential));
    QBuffer sequentialDevice;
    sequentialDevice.setData(sequential);
    sequentialDevice.open(QIODevice::ReadOnly);
    QImageReader sequentialReader(&sequentialDevice);
    EXPECT_TRUE(bounded_image::fitReaderWithinPixelLimit(sequentialReader, nullptr));
    // The fit sets the scaled size on the reader itself, so it can be checked without decoding
    // anything.
    EXPECT_LE(bounded_image::pixelCount(sequentialReader.scaledSize()), bounded_image::kMaxPixels);
}

TEST(BoundedImage, VectorPicturesAreDrawnWithinTheirOwnLimit)
{
    // Declares 10^12 pixels in a few bytes of text; the view box stretches the red square over
    // whatever size is drawn.
    const QByteArray huge = "<svg xmlns='http://www.w3.org/2000/svg' width='1000000' height='1000000' "
                            "viewBox='0 0 10 10'>"
                            "<rect width='10' height='10' fill='red'/></svg>";
    EXPECT_FALSE(bounded_image::fitsAsDeclared(huge));
    const QImage drawn = bounded_image::decode(huge);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_LE(bounded_image::pixelCount(drawn.size()), bounded_image::kMaxVectorPixels);
    // Rules out falling back to the 10 x 10 view box, and the centre pixel below shows that the
    // content was scaled along.
    EXPECT_GT(drawn.width(), 1000);
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), QColor(Qt::red));

    const QByteArray small = "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='200'/>";
    EXPECT_TRUE(bounded_image::fitsAsDeclared(small));
    EXPECT_EQ(bounded_image::decode(small).size(), QSize(300, 200));
}

} // namespace
