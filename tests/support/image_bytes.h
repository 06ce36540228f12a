#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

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

} // namespace glimra_test
