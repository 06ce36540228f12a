/*
 * Decodes pictures held in memory without letting a declared size drive memory use. Each entry
 * point asks QImageReader for the header's size first, parses a JPEG's own markers for the memory
 * its frame would take, then accepts, scales down or refuses. The result of that JPEG parse,
 * frameBytes, is passed between the helpers: positive for a frame held whole, 0 for a scan by scan
 * JPEG or another format, -1 for an unreadable header. A scaled size has to be set before the
 * reader reads, so decode does all its sizing first.
 */
#include "core/bounded_image.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace bounded_image {

namespace {

// Header bytes searched for a JPEG's frame and first scan (application
// segments stand before them, each up to 64 KiB).
constexpr int kMaxJpegHeaderBytes = 1024 * 1024;

bool isVector(QImageReader& reader)
{
    const QByteArray format = reader.format().toLower();
    return format == "svg" || format == "svgz";
}

bool isJpeg(QImageReader& reader)
{
    const QByteArray format = reader.format().toLower();
    return format == "jpeg" || format == "jpg";
}

// The first bytes of the reader's device, which is left where it stood (the
// reader may have read on already to tell the size).
QByteArray jpegHeader(QImageReader& reader)
{
    // Returns an empty array for a missing or sequential device. jpegWholeFrameBytes turns that
    // into -1, so such a JPEG is judged by its pixel count instead.
    QIODevice* device = reader.device();
    if (!device)
        return QByteArray();
    if (const auto* buffer = qobject_cast<const QBuffer*>(device))
        return buffer->data().left(kMaxJpegHeaderBytes);
    if (device->isSequential())
        return QByteArray();
    const qint64 at = device->pos();
    QByteArray header;
    if (device->seek(0))
        header = device->read(kMaxJpegHeaderBytes);
    // The reader goes on from this position, so it is restored even when the seek to the start
    // failed.
    device->seek(at);
    return header;
}

// jpegWholeFrameBytes of the reader's picture, 0 when it is no JPEG: read
// once per reader, as the header may be a megabyte.
qint64 wholeFrameBytesOf(QImageReader& reader)
{
    return isJpeg(reader) ? jpegWholeFrameBytes(jpegHeader(reader)) : 0;
}

// A JPEG counts only with frameBytes of exactly 0. At -1 the way it decodes is unknown, and a
// positive value means the whole frame is held however small the output is.
bool scalesWhileDecoding(QImageReader& reader, qint64 frameBytes)
{
    const bool cheap = isVector(reader) || (isJpeg(reader) && frameBytes == 0);
    return cheap && reader.supportsOption(QImageIOHandler::ScaledSize);
}

qint64 limitFor(QImageReader& reader, qint64 maxPixels)
{
    return isVector(reader) ? std::min(maxPixels, kMaxVectorPixels) : maxPixels;
}

// A whole-frame JPEG too large to decode at all, whatever size is asked.
bool jpegTooLarge(QImageReader& reader, qint64 frameBytes)
{
    // An unreadable header falls back to the fixed kMaxPixels, not to the caller's limit. An
    // invalid size counts as 0 pixels and so is not too large here.
    return frameBytes > kMaxWholeFrameJpegBytes || (frameBytes < 0 && pixelCount(reader.size()) > kMaxPixels);
}

// Runs `ask` on a reader over `bytes` that has decoded nothing yet.
template <typename Ask>
auto withHeaderReader(const QByteArray& bytes, Ask ask)
{
    // The buffer and the reader die on return, so `ask` must return a value that refers to
    // neither.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return ask(reader);
}

QSize scaledBy(const QSize& size, double factor)
{
    // Truncating keeps the product at or below the area asked for. The minimum of 1 keeps a very
    // thin picture from getting an empty side.
    return QSize(std::max(1, int(size.width() * factor)), std::max(1, int(size.height() * factor)));
}

} // namespace

qint64 pixelCount(const QSize& size)
{
    // Widened before multiplying: 65,500 x 65,500 overflows 32 bits. An invalid QSize has sides of
    // -1, which count as 0.
    return qint64(std::max(size.width(), 0)) * qint64(std::max(size.height(), 0));
}

// Walks the marker segments from the start of image up to the first scan, whose component count
// settles the answer. A header cut off before that scan gives -1.
qint64 jpegWholeFrameBytes(const QByteArray& header)
{
    const auto byteAt = [&header](int i) { return int(static_cast<unsigned char>(header.at(i))); };
    const int size = header.size();
    if (size < 4 || byteAt(0) != 0xFF || byteAt(1) != 0xD8)
        return -1;
    bool progressive = false;
    int components = 0;
    qint64 samples = 0;
    for (int at = 2; at + 4 <= size;) {
        if (byteAt(at) != 0xFF)
            return -1;
        const int marker = byteAt(at + 1);
        if (marker == 0xFF) {
            ++at; // fill byte
            continue;
        }
        // These markers stand alone, with no length field after them, so reading one would take
        // picture data for a length.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        // The length counts its own two bytes but not the marker, so the next marker is at `at` +
        // 2 + length.
        const int length = (byteAt(at + 2) << 8) | byteAt(at + 3);
        const int body = at + 4;
        if (length < 2 || at + 2 + length > size)
            return -1;
        // C4, C8 and CC lie within the range of frame markers but do not start a frame.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Eight bytes are the fixed part: length 2, precision 1, height 2, width 2, component
            // count 1. Three more follow for each component, checked below before they are read.
            if (length < 8)
                return -1;
            // Only baseline, extended and arithmetic sequential frames decode scan by scan.
            progressive = marker != 0xC0 && marker != 0xC1 && marker != 0xC9;
            const qint64 height = (byteAt(body + 1) << 8) | byteAt(body + 2);
            const qint64 width = (byteAt(body + 3) << 8) | byteAt(body + 4);
            components = byteAt(body + 5);
            if (length < 8 + 3 * components || components == 0)
                return -1;
            // Sampling factors are relative to the largest in the frame, so the maxima must be
            // known before any component can be sized.
            int maxH = 1;
            int maxV = 1;
            for (int c = 0; c < components; ++c) {
                const int factors = byteAt(body + 7 + 3 * c);
                maxH = std::max(maxH, factors >> 4);
                maxV = std::max(maxV, factors & 15);
            }
            // A 100 x 100 frame with factors 2x2, 1x1, 1x1 gives 104 x 104 for the first component
            // and 56 x 56 for each of the others: 10816 + 3136 + 3136 = 17088 samples, or 34176
            // bytes at two bytes each.
            for (int c = 0; c < components; ++c) {
                const int factors = byteAt(body + 7 + 3 * c);
                const qint64 h = std::max(1, factors >> 4);
                const qint64 v = std::max(1, factors & 15);
                // Whole 8 x 8 blocks of each component at its own sampling.
                samples += ((width * h + maxH - 1) / maxH + 7) / 8 * 8 * (((height * v + maxV - 1) / maxV + 7) / 8 * 8);
            }
        } else if (marker == 0xDA) {
            if (components == 0 || length < 3)
                return -1;
            // A sequential frame whose first scan lacks a component needs further scans, so its
            // coefficients are kept like a progressive one's.
            const int scanComponents = byteAt(body);
            return progressive || scanComponents < components ? samples * 2 : 0;
        } else if (marker == 0xD9) {
            return -1;
        }
        at += 2 + length;
    }
    return -1;
}

// Stricter than withinPixelLimit: an unknown size fails, and being able to scale does not help. A
// sequential single-scan JPEG of 10000 x 10000 fails here but passes there when the reader
// supports a scaled size.
bool fitsAsDeclared(const QByteArray& bytes, qint64 maxPixels)
{
    return withHeaderReader(bytes, [maxPixels](QImageReader& reader) {
        const QSize size = reader.size();
        return size.isValid() && pixelCount(size) <= limitFor(reader, maxPixels)
            && !jpegTooLarge(reader, wholeFrameBytesOf(reader));
    });
}

namespace {

// `tooLarge` may be null and is written only when the result is false. An unknown size counts as 0
// pixels and passes, leaving the check to whoever decodes.
bool fitWithinPixelLimit(QImageReader& reader, qint64 frameBytes, QSize* tooLarge, qint64 maxPixels)
{
    const QSize size = reader.size();
    if (jpegTooLarge(reader, frameBytes)) {
        if (tooLarge)
            *tooLarge = size;
        return false;
    }
    maxPixels = limitFor(reader, maxPixels);
    if (pixelCount(size) <= maxPixels)
        return true;
    if (!scalesWhileDecoding(reader, frameBytes)) {
        if (tooLarge)
            *tooLarge = size;
        return false;
    }
    // The square root spreads the reduction over both sides. For 20000 x 10000 against 67,108,864
    // pixels the factor is about 0.579, giving 11585 x 5792, just under the limit.
    reader.setScaledSize(scaledBy(size, std::sqrt(double(maxPixels) / double(pixelCount(size)))));
    return true;
}

} // namespace

bool fitReaderWithinPixelLimit(QImageReader& reader, QSize* tooLarge, qint64 maxPixels)
{
    return fitWithinPixelLimit(reader, wholeFrameBytesOf(reader), tooLarge, maxPixels);
}

QSize declaredSize(const QByteArray& bytes)
{
    return withHeaderReader(bytes, [](QImageReader& reader) { return reader.size(); });
}

bool withinPixelLimit(const QByteArray& bytes, qint64 maxPixels)
{
    return withHeaderReader(bytes, [maxPixels](QImageReader& reader) {
        const QSize size = reader.size();
        const qint64 frameBytes = wholeFrameBytesOf(reader);
        if (jpegTooLarge(reader, frameBytes))
            return false;
        return !size.isValid() || pixelCount(size) <= limitFor(reader, maxPixels)
            || scalesWhileDecoding(reader, frameBytes);
    });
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
    const qint64 frameBytes = wholeFrameBytesOf(reader);
    if (jpegTooLarge(reader, frameBytes))
        return QImage();
    maxPixels = limitFor(reader, maxPixels);
    // Taken only when the picture exceeds the target on some side, so nothing is enlarged.
    // Otherwise the pixel limit alone decides.
    if (size.isValid() && target.isValid() && !target.isEmpty() && scalesWhileDecoding(reader, frameBytes)
        && (size.width() > target.width() || size.height() > target.height())) {
        // The smaller ratio keeps both sides within the target: 4000 x 3000 into 800 x 800 takes
        // 0.2 and gives 800 x 600.
        const double factor = std::min(double(target.width()) / size.width(), double(target.height()) / size.height());
        reader.setScaledSize(scaledBy(size, factor));
        // The target may itself be larger than the limit allows. The size is then worked out again
        // from the declared size, not from the scaled one.
        if (pixelCount(reader.scaledSize()) > maxPixels)
            reader.setScaledSize(scaledBy(size, std::sqrt(double(maxPixels) / double(pixelCount(size)))));
    } else if (!fitWithinPixelLimit(reader, frameBytes, nullptr, maxPixels)) {
        return QImage();
    }
    // A failed read gives a null image, which counts as 0 pixels, passes the check below and is
    // returned as it is.
    QImage image = reader.read();
    // A format that reports no size up front is checked once decoded.
    if (pixelCount(image.size()) > maxPixels)
        return QImage();
    return image;
}

} // namespace bounded_image
