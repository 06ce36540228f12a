#pragma once

#include <QByteArray>

class QIODevice;

// The format to read a picture with. The file's suffix is only a hint: a file
// whose bytes say otherwise (a PNG saved as .ico or .jpg) is read as what its
// content is. `device` is open and seekable; it is left at its start.
QByteArray imageFormatFor(QIODevice* device, const QByteArray& suffixFormat);
