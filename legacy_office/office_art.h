#pragma once

#include <QByteArray>

#include <vector>

// Pictures from OfficeArt BLIP records: PowerPoint's picture store and
// Word's Data stream behind a PICF header. Returns plain image files (PNG,
// JPEG, or PNG made from a bitmap).

// A PNG (from its signature to the end) or a well-formed JPEG inside the bytes.
QByteArray extractEmbeddedImage(const QByteArray& bytes);
// The image of every BLIP record in bytes[begin, end), in record order.
void collectBlipImages(const QByteArray& bytes, int begin, int end, int depth, std::vector<QByteArray>* out);
// Word's variant: decodes bitmap BLIPs and reports metafiles in `sawMetafile` (may be null).
void collectWordBlipImages(const QByteArray& bytes, int begin, int end, int depth, std::vector<QByteArray>* out,
                           bool* sawMetafile);
QByteArray wordBlipImage(const QByteArray& bytes, int recordStart, int recordEnd, quint16 recType, quint8 firstByte);
// The picture stored at a Data-stream location, or empty.
QByteArray extractWordPicture(const QByteArray& dataStream, int picLocation, bool* sawMetafile);
