#pragma once

// Small picture files made by the tests: an animated GIF, a JPEG with an EXIF
// orientation and a multi-resolution icon, written byte by byte.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

#include <vector>

namespace image_test {

inline void putLe16(QByteArray& out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

inline void putLe32(QByteArray& out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

inline QByteArray encodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A looping GIF whose frames are each one flat palette colour (index into red, green, blue, black).
inline QByteArray animatedGif(int width, int height, const std::vector<int>& frameColours, int delayCs = 5)
{
    QByteArray gif("GIF89a");
    putLe16(gif, width);
    putLe16(gif, height);
    gif.append(char(0xF1)).append(char(0)).append(char(0));
    gif.append(QByteArray("\xff\x00\x00\x00\xff\x00\x00\x00\xff\x00\x00\x00", 12));
    gif.append(QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19));
    for (int colour : frameColours) {
        gif.append(QByteArray("\x21\xf9\x04\x04", 4));
        putLe16(gif, delayCs);
        gif.append(char(0)).append(char(0));
        gif.append(char(0x2C));
        putLe16(gif, 0);
        putLe16(gif, 0);
        putLe16(gif, width);
        putLe16(gif, height);
        gif.append(char(0));
        gif.append(char(2)); // minimum code size
        // 3-bit codes, a clear code before every two pixels keeps the code size fixed.
        std::vector<int> codes;
        for (int i = 0; i < width * height; ++i) {
            if (i % 2 == 0)
                codes.push_back(4);
            codes.push_back(colour);
        }
        codes.push_back(5);
        QByteArray data;
        quint32 bits = 0;
        int count = 0;
        for (int code : codes) {
            bits |= quint32(code) << count;
            count += 3;
            while (count >= 8) {
                data.append(char(bits & 0xff));
                bits >>= 8;
                count -= 8;
            }
        }
        if (count > 0)
            data.append(char(bits & 0xff));
        for (int at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            gif.append(char(block.size())).append(block);
        }
        gif.append(char(0));
    }
    gif.append(char(0x3B));
    return gif;
}

// A JPEG whose EXIF orientation says "rotate 90 degrees clockwise to show".
inline QByteArray jpegRotated90(const QImage& stored)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    stored.save(&buffer, "JPG");
    const QByteArray tiff("MM\x00\x2a\x00\x00\x00\x08" // big-endian header, first IFD at 8
                          "\x00\x01"                    // one entry
                          "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00" // Orientation = 6
                          "\x00\x00\x00\x00",           // no next IFD
                          26);
    QByteArray app1("\xff\xe1");
    const QByteArray payload = QByteArray("Exif\x00\x00", 6) + tiff;
    app1.append(char(((payload.size() + 2) >> 8) & 0xff)).append(char((payload.size() + 2) & 0xff));
    app1.append(payload);
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

// An icon file holding the given images as PNG entries.
inline QByteArray iconFile(const std::vector<QImage>& images)
{
    QByteArray ico;
    putLe16(ico, 0);
    putLe16(ico, 1);
    putLe16(ico, int(images.size()));
    std::vector<QByteArray> pngs;
    for (const QImage& image : images)
        pngs.push_back(encodePng(image));
    quint32 offset = 6 + 16 * quint32(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        ico.append(char(images[i].width() & 0xff)).append(char(images[i].height() & 0xff));
        ico.append(char(0)).append(char(0));
        putLe16(ico, 1);
        putLe16(ico, 32);
        putLe32(ico, quint32(pngs[i].size()));
        putLe32(ico, offset);
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray& png : pngs)
        ico.append(png);
    return ico;
}

} // namespace image_test
