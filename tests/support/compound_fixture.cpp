/*
 * Builds the bytes of a minimal OLE compound file in memory: a 512-byte header, one FAT sector,
 * then the chained directory sectors with their entries. The arguments can also spoil the byte
 * order, the sector shift or the end of the chain.
 */
#include "tests/support/compound_fixture.h"

#include <QtEndian>

#include <cstring>

namespace compound_fixture {

QByteArray compoundFile(const QVector<Entry>& entries, int directorySectors, bool loop, quint16 byteOrder, quint16 shift)
{
    QByteArray file(512 * (2 + directorySectors), '\0');
    const char sig[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    memcpy(file.data(), sig, 8);
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, file.data() + at); };
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, file.data() + at); };
    put16(28, byteOrder);
    put16(30, shift);
    put32(44, 1);
    put32(48, 1);
    for (int i = 0; i < 109; ++i)
        put32(76 + 4 * i, 0xFFFFFFFF);
    put32(76, 0);
    // FAT: sector 0 is the FAT itself, then the directory chain.
    const int fat = 512;
    put32(fat, 0xFFFFFFFD);
    // With two directory sectors the chain is 1, 2, end; loop makes sector 2 point back to 1
    // instead.
    for (int s = 1; s <= directorySectors; ++s)
        put32(fat + 4 * s, s == directorySectors ? (loop ? 1u : 0xFFFFFFFEu) : quint32(s + 1));
    for (int i = 0; i < entries.size(); ++i) {
        const int at = 1024 + 128 * i;
        if (at + 128 > file.size())
            break;
        const QString& name = entries[i].name;
        for (int c = 0; c < name.size() && c < 32; ++c)
            put16(at + 2 * c, name[c].unicode());
        // Counted in bytes with the terminating null: "Root" gives 10.
        const int length = entries[i].nameLengthOverride >= 0 ? entries[i].nameLengthOverride : 2 * (name.size() + 1);
        put16(at + 64, quint16(length));
        file[at + 66] = char(entries[i].type);
    }
    return file;
}

} // namespace compound_fixture
