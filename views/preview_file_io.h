#pragma once

#include <QByteArray>
#include <QString>

// Head reads for the light views. A file is never read whole when only its
// head can be shown: a multi-gigabyte log or table must not stall the GUI thread.
namespace preview_file_io {

// At most maxBytes from the start; *truncated tells whether the file holds more.
// Files that a whole-file read would refuse as too large are refused the same way.
bool readHead(const QString& path, qint64 maxBytes, QByteArray* out, bool* truncated, QString* error);

} // namespace preview_file_io
