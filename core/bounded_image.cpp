#include "core/bounded_image.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace bounded_image {

namespace {

bool scalesWhileDecoding(QImageReader& reader)
{
    const QByteArray format = reader.format().toLower();
    const bool cheap = format == "svg" || format == "svgz" || format == "jpeg" || format == "jpg";
    return cheap && reader.supportsOption(QImageIOHandler::ScaledSize);
}

QSize scaledBy(const QSize& size, double factor)
{
    return QSize(std::max(1, int(size.width() * factor)), std::max(1, int(size.height() * factor)));
}

} // namespace

qint64 pixelCount(const QSize& size)
{
    return qint64(std::max(size.width(), 0)) * qint64(std::max(size.height(), 0));
}

bool fitReaderWithinPixelLimit(QImageReader& reader, QSize* tooLarge, qint64 maxPixels)
{
    const QSize size = reader.size();
    if (pixelCount(size) <= maxPixels)
        return true;
    if (!scalesWhileDecoding(reader)) {
        if (tooLarge)
            *tooLarge = size;
        return false;
    }
    reader.setScaledSize(scaledBy(size, std::sqrt(double(maxPixels) / double(pixelCount(size)))));
    return true;
}

QSize declaredSize(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.size();
}

bool withinPixelLimit(const QByteArray& bytes, qint64 maxPixels)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    return !size.isValid() || pixelCount(size) <= maxPixels || scalesWhileDecoding(reader);
}

QImage decode(const QByteArray& bytes, const QSize& target, qint64 maxPixels)
{
    if (bytes.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && target.isValid() && !target.isEmpty() && scalesWhileDecoding(reader)
        && (size.width() > target.width() || size.height() > target.height())) {
        const double factor = std::min(double(target.width()) / size.width(), double(target.height()) / size.height());
        reader.setScaledSize(scaledBy(size, factor));
        if (pixelCount(reader.scaledSize()) > maxPixels)
            reader.setScaledSize(scaledBy(size, std::sqrt(double(maxPixels) / double(pixelCount(size)))));
    } else if (!fitReaderWithinPixelLimit(reader, nullptr, maxPixels)) {
        return QImage();
    }
    QImage image = reader.read();
    // A format that reports no size up front is checked once decoded.
    if (pixelCount(image.size()) > maxPixels)
        return QImage();
    return image;
}

} // namespace bounded_image
