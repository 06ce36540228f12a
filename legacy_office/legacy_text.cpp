/*
 * Turns raw bytes from legacy records into Unicode text and PNG pictures. The text functions stand
 * apart from each other: three decode bytes, and one tidies text that is already decoded. The
 * picture function checks the declared size first, then puts a file header in front of the bare
 * bitmap so that an ordinary image decoder can read it. Failures come back as an empty string or
 * byte array.
 */
#include "legacy_office/legacy_text.h"

#include "core/bounded_image.h"
#include "legacy_office/legacy_bytes.h"
#include "platform/code_page.h"

#include <QBuffer>
#include <QImage>

#include <cstdlib>

using namespace legacy_bytes;

QString decodeCodePageText(const QByteArray& bytes, int codePage)
{
    if (bytes.isEmpty())
        return QString();
    QString text;
    if (code_page::toUnicode(codePage, bytes, &text))
        return text;
    // Reached when the conversion above fails. Latin-1 differs from code page 1252 only in 0x80 to
    // 0x9F, so Western letters survive.
    if (codePage == 1252)
        return QString::fromLatin1(bytes);
    return QString::fromLocal8Bit(bytes);
}

QString decodeLatin1Text(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes);
}

QString decodeUtf16LeText(const QByteArray& bytes, int offset, int byteLength)
{
    // The sum is taken in 64 bits so that a large offset plus a large length cannot wrap past the
    // check. A range running over the end gives nothing, not a shortened string.
    if (offset < 0 || byteLength <= 0 || std::int64_t(offset) + byteLength > bytes.size())
        return QString();
    QString text;
    text.reserve(byteLength / 2);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData() + offset);
    // The low byte comes first: 41 00 gives U+0041. An odd last byte is ignored, so a length of 5
    // reads two units.
    for (int i = 0; i + 1 < byteLength; i += 2) {
        const char16_t unit = char16_t(p[i] | p[i + 1] << 8);
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return text;
}

QString cleanLegacyText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20) {
            switch (u) {
            case 0x07: out.append(QChar(0x09)); break;
            case 0x0B: out.append(QChar(0x0A)); break;
            case 0x09: case 0x0A: case 0x0C: case 0x0D: out.append(c); break;
            default: break;
            }
        } else if (u == 0xA0) {
            out.append(QChar(0x20));
        } else {
            out.append(c);
        }
    }
    // Trimming comes last, so a tab or line feed made from a mark at either end goes too.
    return out.trimmed();
}

namespace {

// The pixel count a DIB header claims, before any decoder sees it.
qint64 declaredDibPixels(const QByteArray& dib, std::uint32_t headerSize)
{
    // A 12-byte header stores width and height as unsigned 16-bit values. Longer headers use
    // signed 32-bit ones, where a negative height means rows stored from the top down, hence the
    // absolute values.
    if (headerSize == 12)
        return qint64(u16(dib, 4)) * qint64(u16(dib, 6));
    if (dib.size() < 12)
        return 0;
    return std::llabs(qint64(i32(dib, 4))) * std::llabs(qint64(i32(dib, 8)));
}

} // namespace

QByteArray dibToPng(const QByteArray& dib)
{
    if (dib.size() < 12)
        return QByteArray();
    const std::uint32_t headerSize = u32(dib, 0);
    if (headerSize < 12 || headerSize > std::uint32_t(dib.size()))
        return QByteArray();
    if (declaredDibPixels(dib, headerSize) > bounded_image::kMaxPixels)
        return QByteArray();

    std::int64_t paletteBytes = 0;
    if (headerSize == 12) {
        const int bits = u16(dib, 10);
        paletteBytes = (bits >= 1 && bits <= 8 ? (std::int64_t(1) << bits) : 0) * 3;
    } else if (dib.size() >= 36) {
        const int bits = u16(dib, 14);
        const std::uint32_t compression = u32(dib, 16);
        const std::uint32_t used = u32(dib, 32);
        const std::int64_t entries = used != 0 ? std::int64_t(used) : (bits >= 1 && bits <= 8 ? (std::int64_t(1) << bits) : 0);
        paletteBytes = entries * 4;
        if (compression == 3 && headerSize >= 40)
            paletteBytes += 12;
    }
    if (paletteBytes < 0)
        paletteBytes = 0;

    // The file header takes 14 bytes: the letters BM, then the total size, a zero and the pixel
    // offset, each as four bytes with the lowest first. A 40-byte bitmap header with a 64-byte
    // palette puts the pixels at 14 + 40 + 64 = 118.
    const std::uint64_t total = std::uint64_t(dib.size()) + 14;
    const std::uint64_t pixelOffset = 14 + std::uint64_t(headerSize) + std::uint64_t(paletteBytes);
    QByteArray file;
    file.reserve(int(total));
    file.append("BM", 2);
    for (std::uint32_t value : {std::uint32_t(total), std::uint32_t(0), std::uint32_t(pixelOffset)})
        for (int shift = 0; shift < 32; shift += 8)
            file.append(char((value >> shift) & 0xFF));
    file.append(dib);

    QImage image = bounded_image::decode(file);
    if (image.isNull())
        image = bounded_image::decode(dib);
    if (image.isNull())
        return QByteArray();
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return QByteArray();
    return png;
}
