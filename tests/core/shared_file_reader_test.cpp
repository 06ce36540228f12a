/*
 * Checks that a reader stays with the file it opened, reads only within the size recorded at that
 * moment and notices later changes. The tests alter files through system calls or a shell in
 * another process, then ask isUnchanged about the open handle and stillMatches about the handle
 * against a path. The static helpers readAll, readHead and readText meet bad files too, and their
 * error texts are compared. Files are made in fresh temporary folders.
 */
#include "core/shared_file_reader.h"

#include "tests/support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

using glimra_test::makeTempDir;
using glimra_test::writeFile;

namespace {

// Returns the buffer even when the read fails, so callers must look at ok before the bytes. The
// length has to fit an int.
QByteArray readAtBytes(SharedFileReader& reader, std::uint64_t offset, std::uint64_t length, bool* ok)
{
    QByteArray bytes(int(length), '\0');
    *ok = reader.readAt(offset, bytes.data(), length);
    return bytes;
}

// Runs a shell command in a separate process, as another program would touch the file.
void runOtherProcess(const QString& script)
{
    QProcess process;
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    // Waiting makes sure the change has happened before the caller looks at the file. A failed
    // ASSERT leaves only this function, so the calling test carries on.
    ASSERT_TRUE(process.waitForFinished(10000));
    ASSERT_EQ(process.exitCode(), 0);
}

} // namespace

TEST(SharedFileReader, ReadAtHonoursTheSizeRecordedAtOpen)
{
    const QString path = writeFile(makeTempDir() + QStringLiteral("/a.bin"), "0123456789");
    SharedFileReader reader;
    ASSERT_TRUE(reader.open(path));
    EXPECT_EQ(reader.size(), 10);

    struct Case {
        std::uint64_t offset;
        std::uint64_t length;
        bool ok;
        const char* bytes;
    };
    // With ten bytes, offset plus length may be at most 10. An empty read at 10 is still inside,
    // one at 11 is not, and 9 + 2 = 11 runs past the end. In the last row 1 plus the largest
    // 64-bit value wraps to 0, which a plain test of the sum would accept.
    const Case cases[] = {
        {0, 10, true, "0123456789"},
        {3, 4, true, "3456"},
        {10, 0, true, ""},
        {10, 1, false, nullptr},
        {11, 0, false, nullptr},
        {9, 2, false, nullptr},
        {1, ~std::uint64_t(0), false, nullptr}, // would wrap around
    };
    for (const Case& c : cases) {
        // Sixteen bytes are more than any accepted row reads; the comparison below cuts the buffer
        // to the length asked for.
        QByteArray bytes(16, '\0');
        const bool ok = reader.readAt(c.offset, bytes.data(), c.length);
        EXPECT_EQ(ok, c.ok) << c.offset << "+" << c.length;
        if (c.ok) {
            EXPECT_EQ(bytes.left(int(c.length)), QByteArray(c.bytes));
        }
    }

    // A range that was valid at open fails once the file was truncated.
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), 4), 0);
    // Starts as true, so the false below must come from the read.
    bool ok = true;
    // The range ends at 8, within the recorded size of 10, but the file now ends at 4. Getting
    // only two of six bytes has to count as failure.
    readAtBytes(reader, 2, 6, &ok);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(reader.isUnchanged());
}

TEST(SharedFileReader, ClosedReaderFailsEverything)
{
    SharedFileReader reader;
    char byte = 0;
    EXPECT_FALSE(reader.isOpen());
    EXPECT_FALSE(reader.readAt(0, &byte, 1));
    EXPECT_FALSE(reader.isUnchanged());
    EXPECT_FALSE(reader.stillMatches(QStringLiteral("/nonexistent")));

    QString error;
    EXPECT_FALSE(reader.open(makeTempDir() + QStringLiteral("/missing.docx"), &error));
    // The message names the file without its folder. The system's own reason follows the colon and
    // varies, so only the beginning is compared.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Unable to open missing.docx: "))) << error.toStdString();
    EXPECT_FALSE(reader.isOpen());
}

TEST(SharedFileReader, DetectsAppendByAnotherProcess)
{
    const QString path = writeFile(makeTempDir() + QStringLiteral("/log.txt"), "first line\n");
    SharedFileReader reader;
    ASSERT_TRUE(reader.open(path));
    EXPECT_TRUE(reader.isUnchanged());
    EXPECT_TRUE(reader.stillMatches(path));

    // The single quotes protect spaces in the path, but a path with a single quote in it would
    // break the command. The doubled backslash leaves the newline escape for printf.
    runOtherProcess(QStringLiteral("printf 'more\\n' >> '%1'").arg(path));
    EXPECT_FALSE(reader.isUnchanged());
    EXPECT_FALSE(reader.stillMatches(path));
    // Bytes recorded at open are still readable.
    bool ok = false;
    EXPECT_EQ(readAtBytes(reader, 0, 5, &ok), QByteArray("first"));
    EXPECT_TRUE(ok);
}

TEST(SharedFileReader, DetectsReplacementByAnotherProcess)
{
    const QString dir = makeTempDir();
    const QString path = writeFile(dir + QStringLiteral("/doc.docx"), "version one");
    SharedFileReader reader;
    ASSERT_TRUE(reader.open(path));

    // Saved the way editors do: a new file that takes over the old name.
    runOtherProcess(QStringLiteral("printf 'version two' > '%1/new.tmp' && mv '%1/new.tmp' '%2'").arg(dir, path));
    // The name now belongs to a different file. Both versions are 11 bytes long, so the size alone
    // could not show the replacement.
    EXPECT_FALSE(reader.stillMatches(path));
    // The old handle still sees the old bytes.
    bool ok = false;
    EXPECT_EQ(readAtBytes(reader, 0, 11, &ok), QByteArray("version one"));
    EXPECT_TRUE(ok);

    // Deleted while open: still readable, no longer matching.
    SharedFileReader second;
    // Opens the replacement, whose bytes 8 to 10 are "two".
    ASSERT_TRUE(second.open(path));
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(readAtBytes(second, 8, 3, &ok), QByteArray("two"));
    EXPECT_TRUE(ok);
    EXPECT_FALSE(second.stillMatches(path));
}

TEST(SharedFileReader, SpecialFilesFailWithoutBlocking)
{
    const QString dir = makeTempDir();
    const QString fifo = dir + QStringLiteral("/pipe.pdf");
    // Opening a pipe for reading normally waits for a writer. None exists here, so an ordinary
    // blocking open would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    struct Case {
        QString path;
        QString expected;
    };
    // /dev/zero never reaches an end, so it has to be refused before reading. For the folder, only
    // the part before the system's reason is compared.
    const Case cases[] = {
        {fifo, QStringLiteral("Unable to open pipe.pdf: not a regular file")},
        {QStringLiteral("/dev/zero"), QStringLiteral("Unable to open zero: not a regular file")},
        {dir, QStringLiteral("Unable to open %1: ").arg(QDir(dir).dirName())},
    };
    for (const Case& c : cases) {
        SharedFileReader reader;
        QString error;
        EXPECT_FALSE(reader.open(c.path, &error));
        EXPECT_TRUE(error.startsWith(c.expected)) << error.toStdString();

        // Filled beforehand to show that a failed readAll empties the output.
        QByteArray bytes("stale");
        // Without this, the text left by the previous call could satisfy the next check.
        error.clear();
        EXPECT_FALSE(SharedFileReader::readAll(c.path, &bytes, &error));
        EXPECT_TRUE(error.startsWith(c.expected)) << error.toStdString();
        EXPECT_TRUE(bytes.isEmpty());

        error.clear();
        EXPECT_FALSE(SharedFileReader::readHead(c.path, 1024, &bytes, &error));
        EXPECT_TRUE(error.startsWith(c.expected)) << error.toStdString();
    }
}

TEST(SharedFileReader, StaticHelpers)
{
    const QString dir = makeTempDir();
    // The accented letter takes two bytes in UTF-8, so these 12 characters make 13 bytes.
    const QString text = writeFile(dir + QStringLiteral("/t.md"), QByteArray("caf\xc3\xa9 au lait"));
    const QString empty = writeFile(dir + QStringLiteral("/empty.txt"), QByteArray());
    const QString missing = dir + QStringLiteral("/missing.txt");

    QByteArray bytes;
    QString error;
    EXPECT_TRUE(SharedFileReader::readAll(text, &bytes, &error));
    EXPECT_EQ(bytes, QByteArray("caf\xc3\xa9 au lait"));
    // An empty file is a success with no bytes, and the error text stays empty.
    EXPECT_TRUE(SharedFileReader::readAll(empty, &bytes, &error));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_TRUE(error.isEmpty());

    // The limit counts bytes, and three of them end just before the two-byte letter.
    EXPECT_TRUE(SharedFileReader::readHead(text, 3, &bytes));
    EXPECT_EQ(bytes, QByteArray("caf"));
    // Asking for more than the file holds is no failure; all 13 bytes come back.
    EXPECT_TRUE(SharedFileReader::readHead(text, 1000, &bytes));
    EXPECT_EQ(bytes.size(), 13);
    // No bytes wanted: succeeds without looking at the file.
    EXPECT_TRUE(SharedFileReader::readHead(missing, 0, &bytes));
    EXPECT_TRUE(bytes.isEmpty());

    QString decoded;
    EXPECT_TRUE(SharedFileReader::readText(text, &decoded));
    EXPECT_EQ(decoded, QString::fromUtf8("caf\xc3\xa9 au lait"));
    // The length is given because a plain literal would end at the zero byte. Decoding must keep
    // that byte and the letter after it.
    const QString withNul = writeFile(makeTempDir() + QStringLiteral("/nul.md"), QByteArray("a\0b", 3));
    EXPECT_TRUE(SharedFileReader::readText(withNul, &decoded));
    EXPECT_EQ(decoded, QString::fromUtf8("a\0b", 3));

    struct NullOutput {
        std::function<bool(QString*)> call;
        const char* expected;
    };
    // The file is readable, so these refusals can come only from the null output.
    const NullOutput nullOutputs[] = {
        {[&](QString* e) { return SharedFileReader::readAll(text, nullptr, e); }, "Internal error: missing output buffer"},
        {[&](QString* e) { return SharedFileReader::readHead(text, 4, nullptr, e); },
         "Internal error: missing output buffer"},
        {[&](QString* e) { return SharedFileReader::readText(text, nullptr, e); }, "Internal error: missing output text"},
    };
    for (const NullOutput& c : nullOutputs) {
        QString message;
        EXPECT_FALSE(c.call(&message));
        EXPECT_EQ(message, QString::fromUtf8(c.expected));
    }

    EXPECT_FALSE(SharedFileReader::readText(missing, &decoded, &error));
    // Building the expected text with the same helper keeps the test independent of the system's
    // wording for the error.
    EXPECT_EQ(error, QStringLiteral("Unable to open missing.txt: %1").arg(SharedFileReader::systemErrorMessage(ENOENT)));
    // A null error holder is allowed.
    EXPECT_FALSE(SharedFileReader::readAll(missing, &bytes, nullptr));
}

TEST(SharedFileReader, RefusesWholeFilesOfTwoGibibytes)
{
    // A sparse file: no disk blocks, but the full size.
    const QString path = makeTempDir() + QStringLiteral("/huge.log");
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    // Extends the file to exactly the limit, which is the smallest size readAll must refuse.
    ASSERT_EQ(::ftruncate(fd, SharedFileReader::kMaxWholeFileBytes), 0);
    ::close(fd);

    QByteArray bytes;
    QString error;
    EXPECT_FALSE(SharedFileReader::readAll(path, &bytes, &error));
    EXPECT_EQ(error, QStringLiteral("File is too large to preview: huge.log"));
    EXPECT_TRUE(bytes.isEmpty());
    // The head of such a file is still readable.
    EXPECT_TRUE(SharedFileReader::readHead(path, 16, &bytes, &error));
    // Unwritten parts of a sparse file read as zero bytes.
    EXPECT_EQ(bytes, QByteArray(16, '\0'));
    SharedFileReader reader;
    EXPECT_TRUE(reader.open(path));
    EXPECT_EQ(reader.size(), SharedFileReader::kMaxWholeFileBytes);
}
