#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <QtGlobal>

// Writes small OLE compound files, enough for the directory probe: streams
// are listed, never filled.
namespace compound_fixture {

struct Entry {
    QString name;
    int type = 2; // 1 storage, 2 stream, 5 root
    int nameLengthOverride = -1;
};

// 512-byte sectors: sector 0 the FAT, the directory chain from sector 1 on,
// each directory sector holding four entries.
QByteArray compoundFile(const QVector<Entry>& entries, int directorySectors = 1, bool loop = false,
                        quint16 byteOrder = 0xFFFE, quint16 shift = 9);

} // namespace compound_fixture
