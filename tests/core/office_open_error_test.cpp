/*
 * Checks the messages shown when an office document cannot be opened, and the probe that tells old
 * binary office files apart by the streams in their directory. The probe's input is built byte by
 * byte: a small builder writes a complete compound file in memory, and one test serves a much
 * larger file through a read callback. Most kinds are checked through the public format detection,
 * so its table of stream names is tested along with the directory reader.
 */
#include "core/compound_file_probe.h"
#include "core/document_format.h"
#include "core/office_open_error.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <cstring>
#include <map>

namespace {

// One row of the message table. All four inputs are set on the error even where the kind does not
// use them, which lets a row show that they are ignored.
struct MessageCase {
    int kind;
    const char* part;
    const char* detail;
    const char* limit;
    const char* expected;
};

TEST(OfficeOpenError, MessagesByKind)
{
    // Kind 1 leaves out the part when it is empty, kind 2 ignores all the texts, kind 3 says
    // "resource" when no limit is named, and the unknown kinds 9 and -1 give the raw detail. The
    // part a%2b guards the way texts are inserted: if the part were filled in first and the detail
    // in a second pass, its %2 would be taken for a placeholder and the result would read axb.
    const MessageCase cases[] = {
        {0, "", "doc", "", "This file format is not supported (doc)."},
        {0, "", "", "", "This file format is not supported ()."},
        {1, "word/document.xml", "bad tag", "", "The document is damaged or unreadable (word/document.xml): bad tag."},
        {1, "a%2b", "x", "", "The document is damaged or unreadable (a%2b): x."},
        {1, "", "zip", "", "The document is damaged or unreadable (zip)."},
        {2, "p", "d", "l", "This document is encrypted or password-protected and cannot be previewed."},
        {3, "", "", "", "This document exceeds an internal safety limit (resource) and cannot be previewed."},
        {3, "", "", "max_stream_bytes", "This document exceeds an internal safety limit (max_stream_bytes) and cannot be previewed."},
        {4, "Workbook", "", "", "The document is missing a required part (Workbook) and cannot be previewed."},
        {9, "", "raw detail", "", "raw detail"},
        {-1, "", "", "", ""},
    };
    for (const MessageCase& c : cases) {
        OfficeOpenError error;
        error.kind = c.kind;
        error.part = QString::fromUtf8(c.part);
        error.detail = QString::fromUtf8(c.detail);
        error.limit = QString::fromUtf8(c.limit);
        EXPECT_EQ(error.message(), QString::fromUtf8(c.expected)) << c.kind << " " << c.part;
    }
}

// A compound file with 512-byte sectors: sector 0 the FAT, the directory
// chain from sector 1 on, each directory sector holding four entries.
struct Entry {
    QString name;
    // The object type as the compound file format numbers it: 1 is a storage, 2 a stream, 5 the
    // root entry.
    int type = 2;
    // A negative value means the length is computed from the name; other values are written as
    // they are, to make broken entries.
    int nameLengthOverride = -1;
    quint32 size = 1; // zero: an empty stream, which counts as absent
};

// Builds the header, one FAT sector and the directory sectors. Sector n starts at byte 512 * (n +
// 1) because the header takes the first 512 bytes, so the FAT is at 512 and the directory at 1024.
// The last three parameters each spoil one thing: the end of the directory chain, the byte order
// mark or the sector size.
QByteArray compoundFile(const QVector<Entry>& entries, int directorySectors = 1, bool loop = false,
                        quint16 byteOrder = 0xFFFE, quint16 shift = 9)
{
    QByteArray file(512 * (2 + directorySectors), '\0');
    const char sig[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    memcpy(file.data(), sig, 8);
    // The format is little-endian, so both writers convert explicitly and the bytes come out the
    // same on any host.
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, file.data() + at); };
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, file.data() + at); };
    put16(28, byteOrder);
    put16(30, shift);
    // Byte 44 holds the number of FAT sectors, byte 48 the first sector of the directory.
    put32(44, 1);
    put32(48, 1);
    // The header's 109 slots for FAT sectors are first marked unused, then the first one is
    // pointed at sector 0.
    for (int i = 0; i < 109; ++i)
        put32(76 + 4 * i, 0xFFFFFFFF);
    put32(76, 0);
    // FAT: sector 0 is the FAT itself, then the directory chain.
    const int fat = 512;
    put32(fat, 0xFFFFFFFD);
    // Each entry names the next sector of the chain. With two directory sectors, entry 1 holds 2
    // and entry 2 holds the end mark, or 1 again when a loop is asked for.
    for (int s = 1; s <= directorySectors; ++s)
        put32(fat + 4 * s, s == directorySectors ? (loop ? 1u : 0xFFFFFFFEu) : quint32(s + 1));
    for (int i = 0; i < entries.size(); ++i) {
        const int at = 1024 + 128 * i;
        // Entries beyond the last directory sector are dropped rather than written past the
        // buffer: with one sector the file has 1536 bytes and a fifth entry would start right
        // there.
        if (at + 128 > file.size())
            break;
        const QString& name = entries[i].name;
        // The name field has room for 32 UTF-16 units; more would run into the length at byte 64.
        for (int c = 0; c < name.size() && c < 32; ++c)
            put16(at + 2 * c, name[c].unicode());
        // The stored length is in bytes and includes the terminating null, so Workbook gives 2 *
        // (8 + 1) = 18.
        const int length = entries[i].nameLengthOverride >= 0 ? entries[i].nameLengthOverride : 2 * (name.size() + 1);
        put16(at + 64, quint16(length));
        file[at + 66] = char(entries[i].type);
        put32(at + 120, entries[i].size);
    }
    return file;
}

// The kind as the format detection reports it for the whole file.
CompoundFileKind compoundKindOf(const QByteArray& file)
{
    return detectDocumentFormatInBytes(file).compoundKind;
}

TEST(CompoundFileProbe, KindsFromStreamNames)
{
    struct Case {
        QVector<Entry> entries;
        int kind;
    };
    // EncryptionInfo counts as encrypted only together with EncryptedPackage; beside WordDocument
    // it is still a Word file. Names match in any letter case, as BOOK shows, and a storage called
    // Workbook does not count as the stream.
    const Case cases[] = {
        {{{"Root Entry", 5}, {"EncryptionInfo"}, {"EncryptedPackage"}}, CompoundEncrypted},
        {{{"Root Entry", 5}, {"EncryptionInfo"}, {"WordDocument"}}, CompoundWord},
        {{{"Root Entry", 5}, {"BOOK"}}, CompoundExcel},
        {{{"Root Entry", 5}, {"PowerPoint Document"}}, CompoundPowerPoint},
        {{{"Root Entry", 5}, {"Workbook", 1}}, CompoundNone},
        {{{"Root Entry", 5}, {"Other"}}, CompoundNone},
        // The detection's table decides, in its order; an empty stream is not there.
        {{{"Root Entry", 5}, {"PowerPoint Document", 2, -1, 0}, {"WordDocument"}}, CompoundWord},
        {{{"Root Entry", 5}, {"WordDocument"}, {"Workbook"}}, CompoundWord},
        {{{"Root Entry", 5}, {"powerpoint document"}, {"WordDocument"}}, CompoundPowerPoint},
        {{{"Root Entry", 5}, {"WordDocument", 2, -1, 0}}, CompoundNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compoundKindOf(compoundFile(c.entries)), c.kind);
}

TEST(CompoundFileProbe, RefusesBadHeadersAndOddNames)
{
    // Each refusal below changes one thing from this file: one byte less than a full header, a
    // swapped byte order mark, or a shift of 10, which would mean 1024-byte sectors.
    const QByteArray good = compoundFile({{"WordDocument"}});
    EXPECT_EQ(compoundKindOf(good.left(511)), CompoundNone);
    EXPECT_EQ(compoundKindOf(compoundFile({{"WordDocument"}}, 1, false, 0xFEFF)), CompoundNone);
    EXPECT_EQ(compoundKindOf(compoundFile({{"WordDocument"}}, 1, false, 0xFFFE, 10)), CompoundNone);

    // A length of 1 cannot hold even one UTF-16 unit, so the entry is skipped. A length of 80 is
    // more than the 64-byte field, and the name is cut to the 32 characters stored there. The root
    // entry is not a stream, which leaves one name.
    Entry shortName {"Workbook", 2, 1};
    Entry longName {QString(40, QLatin1Char('x')), 2, 80};
    const QStringList names = readCompoundDirectory(compoundFile({{"Root", 5}, shortName, longName})).streams;
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names[0], QString(32, QLatin1Char('x')));
}

TEST(CompoundFileProbe, Signature)
{
    const QByteArray signature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    // The lengths are given explicitly because the PK sample contains null bytes, at which a plain
    // C string would end. Seven of the eight signature bytes are not enough, and neither is a
    // wrong last byte.
    const std::pair<QByteArray, bool> heads[] = {
        {signature, true},
        {signature + "tail", true},
        {signature.left(7), false},
        {QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE0", 8), false},
        {QByteArray("PK\x03\x04\0\0\0\0", 8), false},
        {QByteArray(), false},
    };
    for (const auto& [head, compound] : heads) {
        EXPECT_EQ(hasCompoundFileSignature(head), compound) << head.toHex().constData();
        EXPECT_EQ(hasCompoundFileSignature(head.constData(), head.size()), compound) << head.toHex().constData();
    }
    EXPECT_FALSE(hasCompoundFileSignature(nullptr, 8));
}

TEST(CompoundFileProbe, DirectoryLoopIsReadOnce)
{
    // The second directory sector is empty and leads back to the first. Following that link again
    // would list Book twice or never finish.
    const QByteArray file = compoundFile({{"Book"}}, 2, true);
    EXPECT_EQ(readCompoundDirectory(file).streams, QStringList {QStringLiteral("Book")});
}

TEST(CompoundFileProbe, FileIsReadPiecewise)
{
    QByteArray file = compoundFile({{"Root", 5}, {"PowerPoint Document"}});
    file.append(QByteArray(4 << 20, 'z')); // stream data the probe never reads
    const QString path = glimra_test::writeFile(glimra_test::makeTempDir() + "/deck.pptx", file);
    // The name ends in .pptx although the content is a compound file; the kind follows the
    // content. A path that does not exist gives no kind rather than an error.
    EXPECT_EQ(detectDocumentFormat(path).compoundKind, CompoundPowerPoint);
    EXPECT_EQ(detectDocumentFormat(path + ".missing").compoundKind, CompoundNone);
}

// A file of 512-byte sectors too long for the header's 109 FAT sectors: the
// rest of the FAT is named by a DIFAT sector, and the directory lies in the
// part of the file only that FAT covers. Made on the fly, never as a whole.
TEST(CompoundFileProbe, DirectoryNamedThroughTheDifatChain)
{
    // The 109 FAT sectors listed in the header cover 109 * 128 = 13952 sectors, so directory
    // sector 15000 can be found only through the DIFAT.
    constexpr quint32 kFatSectors = 120;        // covers 15360 sectors
    constexpr quint32 kDifatSector = kFatSectors;
    constexpr quint32 kDirectory = 15000;
    // The header plus sectors 0 to 15000, which makes 15002 blocks of 512 bytes.
    const std::uint64_t size = 512ull * (kDirectory + 2);
    auto put16 = [](QByteArray& bytes, int at, quint16 v) {
        bytes[at] = char(v & 0xFF);
        bytes[at + 1] = char(v >> 8);
    };
    auto put32 = [&](QByteArray& bytes, int at, quint32 v) {
        put16(bytes, at, quint16(v & 0xFFFF));
        put16(bytes, at + 2, quint16(v >> 16));
    };
    QByteArray header(512, '\0');
    header.replace(0, 8, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    put16(header, 28, 0xFFFE);
    put16(header, 30, 9);
    put32(header, 44, kFatSectors);
    put32(header, 48, kDirectory);
    // Byte 68 holds the first DIFAT sector and byte 72 how many there are.
    put32(header, 68, kDifatSector);
    put32(header, 72, 1);
    for (quint32 i = 0; i < 109; ++i)
        put32(header, 76 + 4 * int(i), i);
    QByteArray difat(512, '\0');
    // The first 11 slots name FAT sectors 109 to 119 and the rest are unused. The last four bytes
    // of the sector are not a slot but the link to the next DIFAT sector, here the end mark.
    for (int i = 0; i < 127; ++i)
        put32(difat, 4 * i, 109 + quint32(i) < kFatSectors ? 109 + quint32(i) : 0xFFFFFFFFu);
    put32(difat, 508, 0xFFFFFFFE);
    // The FAT entry of the directory sector lies in FAT sector 15000 / 128 = 117.
    QByteArray fat(512, '\xFF');
    // 15000 % 128 = 24, so the end mark of the one-sector directory chain goes to byte 96 of that
    // FAT sector.
    put32(fat, 4 * int(kDirectory % 128), 0xFFFFFFFE);
    QByteArray directory(512, '\0');
    const QString name = QStringLiteral("WordDocument");
    for (int c = 0; c < name.size(); ++c)
        put16(directory, 2 * c, name[c].unicode());
    put16(directory, 64, quint16(2 * (name.size() + 1)));
    directory[66] = 2;
    // The size must not be zero, as an empty stream counts as absent.
    put32(directory, 120, 4096);
    const std::map<std::uint64_t, QByteArray> sectors = {
        {0, header},
        {512ull * (kDifatSector + 1), difat},
        {512ull * (kDirectory / 128 + 1), fat},
        {512ull * (kDirectory + 1), directory},
    };

    int reads = 0;
    const CompoundByteReader reader = [&](std::uint64_t offset, void* buffer, std::uint64_t length) {
        // Comparing with size - offset, after checking the offset, avoids the overflow that offset
        // + length could have.
        if (offset > size || size - offset < length)
            return false;
        ++reads;
        const auto found = sectors.find(offset);
        // Only reads that start at a prepared sector and fit in it get real bytes; the length
        // check keeps memcpy within the 512-byte array. Other reads inside the file give zeros.
        if (found != sectors.end() && length <= 512)
            memcpy(buffer, found->second.constData(), length);
        else
            memset(buffer, 0, length);
        return true;
    };
    const CompoundDirectory read = readCompoundDirectory(reader, size);
    EXPECT_EQ(read.streams, QStringList {name});
    EXPECT_EQ(compoundFileKindOf(read.streams), CompoundWord);
    // Header, DIFAT, one FAT sector and the directory.
    EXPECT_EQ(reads, 4);
}

} // namespace
