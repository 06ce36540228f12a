/*
 * Tests reading ZIP packages through ZipArchive, using small archives that zip_fixture builds in
 * memory and writePackage() puts on disk. A test opens a package, then looks entries up by name
 * and compares the bytes, or the kind of error when the read comes back empty. Several fixtures
 * are damaged on purpose, either through Entry fields that declare something untrue or by patching
 * bytes of the finished archive. Others cover a file that changes after opening, two threads
 * sharing one archive, and packages opened from a buffer.
 */
#include "core/zip_archive.h"

#include "tests/support/zip_fixture.h"
#include "tests/support/test_environment.h"

#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using glimra_test::makeTempDir;
using glimra_test::writeFile;
using zip_fixture::Entry;

namespace {

QString writePackage(const QVector<Entry>& entries, const char* name = "package.zip")
{
    return writeFile(makeTempDir() + QLatin1Char('/') + QLatin1String(name), zip_fixture::build(entries));
}

// Repeatable filler that differs by seed. The i / 97 term keeps it from repeating every 256 bytes:
// with seed 1, byte 0 is 7 but byte 256 is 9, so data taken from the wrong offset does not compare
// equal by chance.
QByteArray patterned(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 31 + seed * 7 + i / 97) & 0xff);
    return bytes;
}

} // namespace

TEST(ZipArchive, FindsPartsByNameIgnoringCaseAndSeparators)
{
    // The third field set to false stores the data uncompressed; left out, the entry is deflated,
    // which is why method 8 is expected for the document below. The image is stored with
    // backslashes so that both directions of separator matching are covered.
    const QString path = writePackage({
        {"word/document.xml", "<document/>"},
        {"word\\media\\image1.png", "PNGDATA", false},
        {"[Content_Types].xml", "<Types/>"},
    });
    ZipArchive zip;
    ASSERT_TRUE(zip.openPackage(path));
    EXPECT_TRUE(zip.isOpen());

    // An empty expected value means the part is not found. A bare file name, a leading slash or a
    // shortened name must not match, so only case and separator direction are forgiven.
    const std::pair<const char*, const char*> cases[] = {
        {"word/document.xml", "<document/>"},
        {"WORD/Document.XML", "<document/>"},
        {"word\\document.xml", "<document/>"},
        {"word/media/image1.png", "PNGDATA"},
        {"Word/Media/Image1.PNG", "PNGDATA"},
        {"[content_types].xml", "<Types/>"},
        {"document.xml", ""},
        {"/word/document.xml", ""},
        {"word/document.xm", ""},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(zip.readPart(QString::fromUtf8(name)), QByteArray(expected)) << name;

    // readEntry matches the stored path only.
    EXPECT_TRUE(zip.readEntry(QStringLiteral("word/media/image1.png")).isEmpty());
    // The same path with forward slashes found nothing above, so callers that do not know the
    // stored spelling need readPart().
    EXPECT_EQ(zip.readEntry(QStringLiteral("word\\media\\image1.png")), QByteArray("PNGDATA"));

    ZipEntryStat stat;
    ASSERT_TRUE(zip.statEntry(QStringLiteral("WORD/DOCUMENT.XML"), &stat));
    // The name comes back as stored, not as it was asked for.
    EXPECT_EQ(stat.name, QStringLiteral("word/document.xml"));
    EXPECT_EQ(stat.uncompressedSize, 11u);
    EXPECT_EQ(stat.method, 8);
    EXPECT_FALSE(stat.encrypted);
}

TEST(ZipArchive, UnusableEntriesReadEmptyWithTheReason)
{
    using K = ConvertError::Kind;
    Entry encrypted {"secret.xml", "not really encrypted"};
    encrypted.encryptedFlag = true;
    Entry bzip2 {"bzip2.xml", "pretend", false};
    bzip2.methodOverride = 12;
    // Two ways to mark a folder: a trailing slash in the name, or the DOS directory attribute 0x10
    // on a name without one.
    Entry folder {"word/", "", false};
    Entry dosFolder {"media", "", false};
    dosFolder.externalAttributes = 0x10;
    Entry huge {"huge.xml", "tiny"};
    // One byte over the limit by declaration only; the real data is four bytes, so the refusal
    // rests on the declared size.
    huge.declaredSize = std::int64_t(ZipArchive::kMaxEntryBytes) + 1;
    // Declared and real size disagree in both directions: 4 MiB of zeros declared as 1000 bytes,
    // and 13 bytes declared as 5000. Both show up only when the data is unpacked, hence malformed
    // and not resourceLimit.
    Entry overlong {"overlong.xml", QByteArray(4 * 1024 * 1024, '\0')};
    overlong.declaredSize = 1000;
    Entry shortData {"short.xml", "only a little"};
    shortData.declaredSize = 5000;
    const QString path = writePackage({{"empty.xml", "", false}, encrypted, bzip2, folder, dosFolder, huge, overlong,
                                       shortData, {"ok.xml", "fine"}});
    ZipArchive zip;
    ASSERT_TRUE(zip.openPackage(path));

    struct Case {
        const char* name;
        K kind;
    };
    // An entry of zero length reports missingPart just like an absent one, so callers cannot tell
    // the two apart by kind.
    const Case cases[] = {
        {"missing.xml", K::missingPart}, {"empty.xml", K::missingPart},   {"secret.xml", K::encrypted},
        {"bzip2.xml", K::unsupported},   {"word/", K::missingPart},        {"media", K::missingPart},
        {"huge.xml", K::resourceLimit},  {"overlong.xml", K::malformed},   {"short.xml", K::malformed},
    };
    for (const Case& c : cases) {
        ConvertError error;
        EXPECT_TRUE(zip.readPart(QString::fromUtf8(c.name), &error).isEmpty()) << c.name;
        EXPECT_EQ(error.kind, c.kind) << c.name << " " << error.message().toStdString();
        // Only the directory is consulted: entries whose data is broken still look readable.
        EXPECT_EQ(zip.statEntry(QString::fromUtf8(c.name), nullptr), c.kind == K::malformed) << c.name;
        EXPECT_TRUE(zip.readEntry(QString::fromUtf8(c.name)).isEmpty()) << c.name;
    }
    ConvertError limit;
    zip.readEntry(QStringLiteral("huge.xml"), &limit);
    EXPECT_EQ(limit.limit, QStringLiteral("maxEntryBytes"));
    EXPECT_EQ(limit.part, QStringLiteral("huge.xml"));
    // The package stays usable after refusing entries.
    EXPECT_EQ(zip.readPart(QStringLiteral("ok.xml")), QByteArray("fine"));
}

TEST(ZipArchive, CrcMismatchReadsEmpty)
{
    QByteArray bytes = zip_fixture::build({{"a.xml", "correct content", false}, {"b.xml", "intact", false}});
    // The search works because a.xml is stored uncompressed. Changing one letter keeps the length
    // and all offsets, so only the checksum of this entry is wrong and b.xml still reads.
    const int at = bytes.indexOf("correct");
    ASSERT_GT(at, 0);
    bytes[at] = 'C';
    const QString path = writeFile(makeTempDir() + QStringLiteral("/crc.docx"), bytes);
    ZipArchive zip;
    ASSERT_TRUE(zip.openPackage(path));
    ConvertError error;
    EXPECT_TRUE(zip.readPart(QStringLiteral("a.xml"), &error).isEmpty());
    EXPECT_EQ(error.kind, ConvertError::Kind::malformed);
    EXPECT_EQ(zip.readPart(QStringLiteral("b.xml")), QByteArray("intact"));
}

TEST(ZipArchive, StopsReadingOnceTheFileChanged)
{
    const QString path = writePackage({{"a.xml", "alpha"}, {"b.xml", "beta"}});
    ZipArchive zip;
    ASSERT_TRUE(zip.openPackage(path));
    EXPECT_EQ(zip.readPart(QStringLiteral("a.xml")), QByteArray("alpha"));
    EXPECT_TRUE(zip.file().stillMatches(path));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("trailing bytes");
    // Closing flushes the appended bytes, so the file on disk has changed before the next read.
    file.close();

    ConvertError error;
    EXPECT_TRUE(zip.readPart(QStringLiteral("a.xml"), &error).isEmpty());
    EXPECT_EQ(error.kind, ConvertError::Kind::io);
    // b.xml was not read before the change, while a.xml was; both now fail, so an earlier success
    // gives no right to further reads.
    EXPECT_TRUE(zip.readPart(QStringLiteral("b.xml")).isEmpty());
    EXPECT_FALSE(zip.file().stillMatches(path));
}

TEST(ZipArchive, TwoThreadsShareOnePackage)
{
    const QByteArray first = patterned(300 * 1024, 1);
    const QByteArray second = patterned(200 * 1024, 2);
    const QString path = writePackage({{"xl/worksheets/sheet1.xml", first}, {"xl/media/image1.png", second, false}});
    ZipArchive zip;
    ASSERT_TRUE(zip.openPackage(path));

    // Mismatches are counted atomically and checked after both joins. The joins must stay ahead of
    // the end of the test, since the lambda holds zip and this counter by reference.
    std::atomic<int> wrong {0};
    auto reader = [&](const QString& name, const QByteArray& expected) {
        for (int i = 0; i < 40; ++i) {
            if (zip.readPart(name) != expected)
                ++wrong;
        }
    };
    // One entry is deflated and the other stored, so both kinds of read overlap on the same
    // archive.
    std::thread a(reader, QStringLiteral("xl/worksheets/sheet1.xml"), first);
    std::thread b(reader, QStringLiteral("xl/media/image1.png"), second);
    a.join();
    b.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(ZipArchive, BrokenPackagesFailCleanly)
{
    const QByteArray valid = zip_fixture::build({{"word/document.xml", QByteArray(2000, 'w')}, {"b.xml", "b"}});
    const QString dir = makeTempDir();

    QString error;
    ZipArchive missing;
    EXPECT_FALSE(missing.openPackage(dir + QStringLiteral("/gone.docx"), &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Unable to open gone.docx: "))) << error.toStdString();

    QByteArray badOffset = valid;
    badOffset[badOffset.size() - 6] = '\x7f'; // central directory offset far beyond the file
    // The closing record is the last 22 bytes, so size - 12 is its byte 10, the low byte of the
    // total entry count: 2 becomes 255.
    QByteArray badCount = valid;
    badCount[badCount.size() - 12] = '\xff'; // more entries than the directory holds
    // The headless case keeps just the closing record, which then refers to a directory that is
    // gone; the truncated case loses the last 10 bytes of that record.
    const std::pair<const char*, QByteArray> broken[] = {
        {"text.docx", "just some text, not a package at all"},
        {"empty.docx", ""},
        {"offset.docx", badOffset},
        {"count.docx", badCount},
        {"headless.docx", valid.mid(valid.size() - 22)},
        {"truncated.docx", valid.left(valid.size() - 10)},
    };
    for (const auto& [name, bytes] : broken) {
        const QString path = writeFile(dir + QLatin1Char('/') + QLatin1String(name), bytes);
        ZipArchive zip;
        QString openError;
        EXPECT_FALSE(zip.openPackage(path, &openError)) << name;
        // The message is filled when the file cannot be opened, as with gone.docx above, but stays
        // empty when it opens and is no usable package.
        EXPECT_TRUE(openError.isEmpty()) << name;
        EXPECT_FALSE(zip.isOpen()) << name;
        EXPECT_TRUE(zip.readPart(QStringLiteral("word/document.xml")).isEmpty()) << name;
        EXPECT_FALSE(zip.statEntry(QStringLiteral("word/document.xml"), nullptr)) << name;
    }

    // Every cut of the package either opens or fails; none crashes.
    for (int cut = 0; cut < valid.size(); cut += 7) {
        ZipArchive zip;
        // The result is not compared, as a cut package may open or not; the loop starts at 0 and
        // so includes the empty buffer.
        if (zip.openBuffer(valid.left(cut)))
            zip.readPart(QStringLiteral("word/document.xml"));
    }
}

TEST(ZipArchive, OpensPackagesHeldInMemory)
{
    ZipArchive zip;
    ASSERT_TRUE(zip.openBuffer(zip_fixture::officePackage("docx")));
    EXPECT_EQ(zip.readPart(QStringLiteral("word/document.xml")), QByteArray("<root/>"));
    // No file stands behind a package opened from a buffer.
    EXPECT_FALSE(zip.file().isOpen());

    ZipArchive empty;
    EXPECT_FALSE(empty.openBuffer(QByteArray()));
    EXPECT_TRUE(empty.readPart(QStringLiteral("word/document.xml")).isEmpty());
}

TEST(ZipArchive, ListsEntriesInDirectoryOrder)
{
    ZipArchive zip;
    EXPECT_TRUE(zip.entryNames().isEmpty());
    ASSERT_TRUE(zip.openPackage(writePackage({
        {"ppt/slides/slide2.xml", "<b/>"},
        {"ppt/", "", false},
        {"ppt\\slides\\slide1.xml", "<a/>"},
        {"ppt/media/\xc3\xa9t\xc3\xa9 1.png", "PNG", false},
    })));
    // Folder entries are listed too, and backslashes come back as slashes. Such a name suits
    // readPart(), but readEntry() would not find slide1.xml under it.
    EXPECT_EQ(zip.entryNames(), (QStringList {QStringLiteral("ppt/slides/slide2.xml"), QStringLiteral("ppt/"),
                                             QStringLiteral("ppt/slides/slide1.xml"),
                                             QString::fromUtf8("ppt/media/\xc3\xa9t\xc3\xa9 1.png")}));
}
