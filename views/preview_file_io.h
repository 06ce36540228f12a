#pragma once

#include <QByteArray>
#include <QString>

// Reads for the light views. A file is never read whole when only its head can
// be shown: a multi-gigabyte log or table must not stall the GUI thread.
namespace preview_file_io {

// Files of this size or more are refused, as by every whole-file read.
constexpr qint64 kMaxPreviewFileBytes = Q_INT64_C(2147483648);

// The whole file; false with a message when it cannot be read or is too large.
bool readAll(const QString& path, QByteArray* out, QString* error);

// At most maxBytes from the start. *truncated tells whether the file holds more.
// Files of kMaxPreviewFileBytes or more are refused like readAll does.
bool readHead(const QString& path, qint64 maxBytes, QByteArray* out, bool* truncated, QString* error);

} // namespace preview_file_io
