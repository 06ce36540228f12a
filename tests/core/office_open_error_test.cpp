#include "core/compound_file_probe.h"
#include "core/office_open_error.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace {

struct MessageCase {
    int kind;
    const char* part;
    const char* detail;
    const char* limit;
    const char* expected;
};

TEST(OfficeOpenError, MessagesByKind)
{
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
    int type = 2;
    int nameLengthOverride = -1;
};

QByteArray compoundFile(const QVector<Entry>& entries, int directorySectors = 1, bool loop = false,
                        quint16 byteOrder = 0xFFFE, quint16 shift = 9)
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
    for (int s = 1; s <= directorySectors; ++s)
        put32(fat + 4 * s, s == directorySectors ? (loop ? 1u : 0xFFFFFFFEu) : quint32(s + 1));
    for (int i = 0; i < entries.size(); ++i) {
        const int at = 1024 + 128 * i;
        if (at + 128 > file.size())
            break;
        const QString& name = entries[i].name;
        for (int c = 0; c < name.size() && c < 32; ++c)
            put16(at + 2 * c, name[c].unicode());
        const int length = entries[i].nameLengthOverride >= 0 ? entries[i].nameLengthOverride : 2 * (name.size() + 1);
        put16(at + 64, quint16(length));
        file[at + 66] = char(entries[i].type);
    }
    return file;
}

TEST(CompoundFileProbe, KindsFromStreamNames)
{
    struct Case {
        QVector<Entry> entries;
        int kind;
    };
    const Case cases[] = {
        {{{"Root Entry", 5}, {"EncryptionInfo"}, {"EncryptedPackage"}}, CompoundEncrypted},
        {{{"Root Entry", 5}, {"EncryptionInfo"}, {"WordDocument"}}, CompoundWord},
        {{{"Root Entry", 5}, {"BOOK"}}, CompoundExcel},
        {{{"Root Entry", 5}, {"PowerPoint Document"}}, CompoundPowerPoint},
        {{{"Root Entry", 5}, {"Workbook", 1}}, CompoundNone},
        {{{"Root Entry", 5}, {"Other"}}, CompoundNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(detectCompoundFileKind(compoundFile(c.entries)), c.kind);
}

TEST(CompoundFileProbe, RefusesBadHeadersAndOddNames)
{
    const QByteArray good = compoundFile({{"WordDocument"}});
    EXPECT_EQ(detectCompoundFileKind(good.left(511)), CompoundNone);
    EXPECT_EQ(detectCompoundFileKind(compoundFile({{"WordDocument"}}, 1, false, 0xFEFF)), CompoundNone);
    EXPECT_EQ(detectCompoundFileKind(compoundFile({{"WordDocument"}}, 1, false, 0xFFFE, 10)), CompoundNone);

    Entry shortName {"Workbook", 2, 1};
    Entry longName {QString(40, QLatin1Char('x')), 2, 80};
    const QStringList names = listCompoundFileStreams(compoundFile({{"Root", 5}, shortName, longName}));
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names[0], QString(32, QLatin1Char('x')));
}

TEST(CompoundFileProbe, DirectoryLoopIsReadOnce)
{
    const QByteArray file = compoundFile({{"Book"}}, 2, true);
    EXPECT_EQ(listCompoundFileStreams(file), QStringList {QStringLiteral("Book")});
}

TEST(CompoundFileProbe, FileIsReadPiecewise)
{
    QByteArray file = compoundFile({{"Root", 5}, {"PowerPoint Document"}});
    file.append(QByteArray(4 << 20, 'z')); // stream data the probe never reads
    const QString path = glimra_test::writeFile(glimra_test::makeTempDir() + "/deck.pptx", file);
    EXPECT_EQ(detectCompoundFileKindOfFile(path), CompoundPowerPoint);
    EXPECT_EQ(detectCompoundFileKindOfFile(path + ".missing"), CompoundNone);
}

} // namespace
