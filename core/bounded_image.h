#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

class QImageReader;

// One picture decoder for every reader of outside pictures (image view,
// Office pages, HTML builders, legacy files). The declared size is read
// before any pixel: a file of a few kilobytes can claim 40000 x 40000 pixels.
namespace bounded_image {

// Most pixels one decoded picture may hold (64 Mi, 256 MiB as ARGB32).
constexpr qint64 kMaxPixels = qint64(64) * 1024 * 1024;

qint64 pixelCount(const QSize& size);

// Fits the reader's next picture within `maxPixels`: lowers the decoded size
// where the format decodes straight at a smaller size (SVG, JPEG). False,
// with the declared size in `tooLarge`, when the picture is too large and
// the format would read every pixel first.
bool fitReaderWithinPixelLimit(QImageReader& reader, QSize* tooLarge, qint64 maxPixels = kMaxPixels);

// The picture's declared size without decoding; invalid when unreadable.
QSize declaredSize(const QByteArray& bytes);

// Whether decode can give the picture as far as its size goes: declared
// within `maxPixels`, or of a format that scales while decoding. True when
// the size cannot be read (the decoder then says for itself).
bool withinPixelLimit(const QByteArray& bytes, qint64 maxPixels = kMaxPixels);

// Decodes `bytes` within `maxPixels`. A valid `target` asks for a picture no
// larger than it (aspect kept): formats that scale while decoding do so,
// others are decoded whole within the limit and left at that size. Null when
// the bytes are no picture or too large for a format that cannot scale.
QImage decode(const QByteArray& bytes, const QSize& target = QSize(), qint64 maxPixels = kMaxPixels);

} // namespace bounded_image
