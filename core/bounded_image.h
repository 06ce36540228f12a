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
// Most pixels a vector picture is drawn at: a 140-byte SVG declaring
// 1,000,000 x 1,000,000 was drawn at the raster limit, 600 MB in the image
// view (the picture and its pixmap).
constexpr qint64 kMaxVectorPixels = qint64(16) * 1024 * 1024;
// A progressive or multi-scan JPEG keeps every DCT coefficient of the whole
// frame while it decodes, whatever size it is decoded at: a 18 KB file
// declaring 65,500 x 65,500 took 13 GB. Its coefficients (two bytes each)
// must fit in the bytes of kMaxPixels ARGB32 pixels, or it is refused.
constexpr qint64 kMaxWholeFrameJpegBytes = kMaxPixels * 4;

qint64 pixelCount(const QSize& size);

// Fits the reader's next picture within `maxPixels`: lowers the decoded size
// where the format decodes straight at a smaller size (SVG, JPEG). False,
// with the declared size in `tooLarge`, when the picture is too large and
// the format would read every pixel first.
bool fitReaderWithinPixelLimit(QImageReader& reader, QSize* tooLarge, qint64 maxPixels = kMaxPixels);

// The picture's declared size without decoding; invalid when unreadable.
QSize declaredSize(const QByteArray& bytes);

// Whether a plain decoder may read `bytes` as they are: the declared size is
// known and within the limits above, so neither scaling nor refusal is due.
bool fitsAsDeclared(const QByteArray& bytes, qint64 maxPixels = kMaxPixels);

// Bytes of DCT coefficients libjpeg holds to decode a JPEG that needs its
// whole frame (progressive, or a first scan without every component); 0 for
// a sequential single-scan JPEG, -1 when the header cannot be read.
qint64 jpegWholeFrameBytes(const QByteArray& header);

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
