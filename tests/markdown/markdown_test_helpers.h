#pragma once

#include "tests/support/qt_print.h"
#include "tests/support/test_environment.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

namespace markdown_test {

inline QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A PNG of its signature, header chunk and an empty data chunk: the size is
// known, the pixels are not there.
inline QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    QByteArray bytes = pngBytes(1, 1).left(8 + 8 + 13 + 4);
    auto put = [&](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((value >> (24 - 8 * i)) & 0xFF);
    };
    put(16, width);
    put(20, height);
    // CRC-32 of the chunk type and data, which the PNG reader checks.
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 12; i < 12 + 4 + 13; ++i) {
        crc ^= quint8(bytes[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    put(29, crc ^ 0xFFFFFFFFu);
    bytes += QByteArray("\0\0\0\0IDAT\x35\xAF\x06\x1E", 12);
    return bytes;
}

inline QByteArray svgBytes(const QString& sizeAttributes)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" %1><rect x=\"0\" y=\"0\" width=\"10\" "
                          "height=\"10\" fill=\"blue\"/></svg>")
        .arg(sizeAttributes)
        .toUtf8();
}

} // namespace markdown_test
