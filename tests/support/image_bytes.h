#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QSize>

namespace glimra_test {

// The image as a file of that format ("PNG", "JPG", ...) holds it, written by Qt.
inline QByteArray imageBytes(const QImage& image, const char* format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A flat picture as a baseline or progressive JPEG, written by Qt.
inline QByteArray jpegBytes(const QSize& size, bool progressive)
{
    QImage photo(size, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPG");
    writer.setProgressiveScanWrite(progressive);
    writer.write(photo);
    return bytes;
}

// The same JPEG with its frame header declaring another size, as a crafted
// file does: the scans still hold the small picture. Unchanged without a
// baseline or progressive frame header.
inline QByteArray withDeclaredSize(QByteArray jpeg, int width, int height)
{
    for (int i = 2; i + 9 < jpeg.size(); ++i) {
        const unsigned char marker = static_cast<unsigned char>(jpeg.at(i + 1));
        if (static_cast<unsigned char>(jpeg.at(i)) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            jpeg[i + 5] = char(height >> 8);
            jpeg[i + 6] = char(height & 255);
            jpeg[i + 7] = char(width >> 8);
            jpeg[i + 8] = char(width & 255);
            break;
        }
    }
    return jpeg;
}

} // namespace glimra_test
