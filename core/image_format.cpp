/*
 * A reader given the suffix's format is asked first; failing that, one deciding by content names
 * the format, and the suffix's stands if neither can read.
 */
#include "core/image_format.h"

#include <QIODevice>
#include <QImageReader>

QByteArray imageFormatFor(QIODevice* device, const QByteArray& suffixFormat)
{
    const bool hinted = QImageReader(device, suffixFormat).canRead();
    device->seek(0);
    if (hinted)
        return suffixFormat;
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.canRead() ? reader.format() : suffixFormat;
    device->seek(0);
    return format;
}
