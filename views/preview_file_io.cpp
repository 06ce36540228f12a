/*
 * Reads the start of a file for the light views, turning away files at or over the whole-file
 * limit before a byte is read.
 */
#include "views/preview_file_io.h"

#include "core/shared_file_reader.h"

#include <QFileInfo>

namespace preview_file_io {

bool readHead(const QString& path, qint64 maxBytes, QByteArray* out, bool* truncated, QString* error)
{
    if (truncated)
        *truncated = false;
    const QFileInfo info(path);
    if (info.isFile() && info.size() >= SharedFileReader::kMaxWholeFileBytes) {
        if (out)
            out->clear();
        if (error)
            *error = SharedFileReader::tr("File is too large to preview: %1").arg(info.fileName());
        return false;
    }
    // One byte more than shown tells whether anything was left out.
    if (!SharedFileReader::readHead(path, maxBytes + 1, out, error))
        return false;
    // With maxBytes 100, a result of 101 bytes is cut to 100 and flagged; a file of exactly 100
    // passes unflagged.
    if (out->size() > maxBytes) {
        out->truncate(int(maxBytes));
        if (truncated)
            *truncated = true;
    }
    return true;
}

} // namespace preview_file_io
