#include "core/bounded_image.h"
#include "tests/support/image_bytes.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

using glimra_test::imageBytes;

TEST(BoundedImage, JpegDecodesScaledToTheTarget)
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    const QByteArray jpeg = imageBytes(photo, "JPG");
    EXPECT_EQ(bounded_image::declaredSize(jpeg), QSize(4000, 3000));
    EXPECT_EQ(bounded_image::decode(jpeg, QSize(500, 375)).size(), QSize(500, 375));
    EXPECT_EQ(bounded_image::decode(jpeg).size(), QSize(4000, 3000));
    // Over the limit a scalable format is decoded smaller, within it.
    const QImage capped = bounded_image::decode(jpeg, QSize(), 1000 * 1000);
    EXPECT_LE(bounded_image::pixelCount(capped.size()), 1000 * 1000);
    EXPECT_GT(capped.width(), 800);
}

TEST(BoundedImage, OversizedPngIsRefusedBeforeDecoding)
{
    QImage bomb(8200, 8200, QImage::Format_Mono);
    bomb.fill(0);
    const QByteArray png = imageBytes(bomb, "PNG");
    bomb = QImage();
    EXPECT_TRUE(bounded_image::decode(png).isNull());
    EXPECT_TRUE(bounded_image::decode(png, QSize(100, 100)).isNull());
    EXPECT_FALSE(bounded_image::withinPixelLimit(png));
    EXPECT_TRUE(bounded_image::withinPixelLimit(QByteArray("not a picture")));

    QImage small(30, 20, QImage::Format_ARGB32);
    small.fill(Qt::red);
    // Formats that cannot scale while decoding keep their size under the limit.
    EXPECT_EQ(bounded_image::decode(imageBytes(small, "PNG"), QSize(10, 10)).size(), QSize(30, 20));
    EXPECT_TRUE(bounded_image::withinPixelLimit(imageBytes(small, "PNG")));
    EXPECT_TRUE(bounded_image::decode(QByteArray("not a picture")).isNull());
    EXPECT_TRUE(bounded_image::decode(QByteArray()).isNull());
}

} // namespace
