#include "core/document_format.h"

#include "tests/support/compound_file_writer.h"
#include "tests/support/zip_fixture.h"
#include "tests/support/test_environment.h"

#include <QDir>

#include <gtest/gtest.h>

using glimra_test::makeTempDir;
using glimra_test::writeFile;

namespace {

QByteArray utf16le(const char* ascii)
{
    QByteArray out;
    for (const char* p = ascii; *p; ++p)
        out.append(*p).append('\0');
    return out;
}

// The signature, a stretch of sector bytes, then the given stream names.
QByteArray compoundFile(std::initializer_list<const char*> streamNames, int padding = 1536)
{
    QByteArray bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    bytes.append(QByteArray(padding, '\x01'));
    for (const char* name : streamNames)
        bytes.append(utf16le(name)).append(QByteArray(64 - 2 * int(qstrlen(name)), '\0'));
    return bytes;
}

// A compound file of 512-byte sectors whose directory is sector
// `directorySector`, as writers that put it at the end of the file make it:
// the FAT first, filler up to the directory, then the directory itself.
QByteArray farCompoundFile(std::initializer_list<const char*> streamNames, int directorySector)
{
    const int fatSectors = (directorySector + 1 + 127) / 128;
    QByteArray file(512 * (directorySector + 2), '\0');
    auto put16 = [&](int at, quint16 v) { file[at] = char(v & 0xFF); file[at + 1] = char(v >> 8); };
    auto put32 = [&](int at, quint32 v) { put16(at, quint16(v & 0xFFFF)); put16(at + 2, quint16(v >> 16)); };
    file.replace(0, 8, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    put16(28, 0xFFFE);
    put16(30, 9);
    put32(44, quint32(fatSectors));
    put32(48, quint32(directorySector));
    put32(68, 0xFFFFFFFE);
    for (int i = 0; i < 109; ++i)
        put32(76 + 4 * i, i < fatSectors ? quint32(i) : 0xFFFFFFFFu);
    for (int n = 0; n < fatSectors * 128; ++n)
        put32(512 + 4 * n, n < fatSectors ? 0xFFFFFFFDu : (n == directorySector ? 0xFFFFFFFEu : 0xFFFFFFFFu));
    int at = 512 * (directorySector + 1);
    for (const char* name : streamNames) {
        for (int c = 0; name[c]; ++c)
            put16(at + 2 * c, quint16(uchar(name[c])));
        put16(at + 64, quint16(2 * (qstrlen(name) + 1)));
        file[at + 66] = 2;
        put32(at + 120, 1); // a stream of zero length would count as absent
        at += 128;
    }
    return file;
}

// One stored entry with a zip64 local header: both 32-bit sizes are the
// marker and, with `withExtra`, the real sizes sit in the zip64 extra field.
QByteArray zip64Entry(const QByteArray& name, const QByteArray& data, bool withExtra)
{
    auto le = [](QByteArray* out, quint64 value, int width) {
        for (int i = 0; i < width; ++i)
            out->append(char((value >> (8 * i)) & 0xFF));
    };
    QByteArray extra;
    if (withExtra) {
        le(&extra, 0x0001, 2);
        le(&extra, 16, 2);
        le(&extra, quint64(data.size()), 8);
        le(&extra, quint64(data.size()), 8);
    }
    QByteArray out("PK\x03\x04", 4);
    le(&out, 45, 2);          // version needed
    le(&out, 0, 2);           // flags
    le(&out, 0, 2);           // stored
    le(&out, 0, 4);           // time and date
    le(&out, 0, 4);           // CRC, not checked here
    le(&out, 0xFFFFFFFFu, 4); // compressed size
    le(&out, 0xFFFFFFFFu, 4); // uncompressed size
    le(&out, quint64(name.size()), 2);
    le(&out, quint64(extra.size()), 2);
    return out + name + extra + data;
}

QByteArray zip64Package(bool withExtra)
{
    // The content types say nothing a byte search could find, so only the
    // second entry's name tells the kind.
    return zip64Entry("[Content_Types].xml", QByteArray(600, 'x'), withExtra)
        + zip64Entry("word/document.xml", "<w:document/>", withExtra);
}

// Sixty small entries before the one whose name tells the kind.
QByteArray manyEntriesThen(const QByteArray& name)
{
    QVector<zip_fixture::Entry> entries;
    for (int i = 0; i < 60; ++i)
        entries.append({"a/" + QByteArray::number(i) + ".txt", "x"});
    entries.append({name, "<p/>"});
    return zip_fixture::build(entries);
}

} // namespace

TEST(DocumentFormat, DetectsFromContentOverSuffix)
{
    using F = DocumentFormat;
    using zip_fixture::Entry;
    Entry descriptorTypes {"[Content_Types].xml", QByteArray(300, 'x'), true, true};
    Entry descriptorPart {"xl/workbook.xml", "<workbook/>", true, true};
    struct Case {
        const char* name;
        QByteArray bytes;
        F detected;
    };
    const Case cases[] = {
        {"a.txt", "\xEF\xBB\xBF\r\n\n  %PDF-1.7\n", F::Pdf},
        {"b.doc", "\xFF\xFE%PDF-1.4", F::Pdf},
        {"c.pdf", utf16le("%PDF-1.7"), F::Unknown},
        {"d.pdf", "   \n\t ", F::Unknown},
        {"e.doc", " \r\n{\\rtf1\\ansi hello}\n", F::Rtf},
        {"f.rtf", "{\\RTF1 hello}", F::Unknown},
        {"g.rtf", "{\\rtf", F::Rtf},
        {"h.rtf", " {\\rt ", F::Unknown},
        {"word.xls", compoundFile({"Root Entry", "WordDocument", "Workbook"}), F::Doc},
        {"slides.doc", compoundFile({"Workbook", "PowerPoint Document"}), F::Ppt},
        {"book.doc", compoundFile({"Book"}), F::Xls},
        {"deep.doc", compoundFile({"WordDocument"}, 200 * 1024), F::Doc},
        {"beyond.doc", compoundFile({"WordDocument"}, 300 * 1024), F::Unknown},
        {"encrypted.docx", compoundFile({"EncryptionInfo", "EncryptedPackage"}), F::Unknown},
        {"lower.doc", compoundFile({"worddocument"}), F::Unknown},
        {"report.zip", zip_fixture::officePackage("docx"), F::Docx},
        {"sheet.csv", zip_fixture::officePackage("xlsx"), F::Xlsx},
        {"deck.bin", zip_fixture::officePackage("pptx"), F::Pptx},
        {"text.docx", zip_fixture::officePackage("odt"), F::Odt},
        {"book.zip", zip_fixture::officePackage("epub"), F::Epub},
        {"nomime.zip", zip_fixture::build({{"META-INF/container.xml", "<container/>"}, {"OEBPS/a.html", "x"}}),
         F::Epub},
        {"ods.zip", zip_fixture::build({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet", false}}),
         F::Ods},
        {"odp.zip", zip_fixture::build({{"mimetype", "application/vnd.oasis.opendocument.presentation", false}}),
         F::Odp},
        {"mime.zip", zip_fixture::build({{"a.xml", "urn:SpreadsheetML:x", false}}), F::Xlsx},
        {"descriptors.zip", zip_fixture::build({descriptorTypes, descriptorPart}), F::Xlsx},
        {"plain.zip", zip_fixture::build({{"readme.txt", "hello"}, {"src/main.c", "int main;"}}), F::Unknown},
        {"upper.zip", zip_fixture::build({{"Word/document.xml", "<x/>"}}), F::Unknown},
        // Entry names come from the central directory: local headers alone,
        // which no reader can open either, leave the suffix to decide.
        {"zip64.bin", zip64Package(true), F::Unknown},
        {"zip64-noextra.bin", zip64Package(false), F::Unknown},
        {"cut.bin", zip_fixture::officePackage("docx").left(200), F::Unknown},
        // Media types stored at the head still tell a package cut off before its directory.
        {"cut.odt", zip_fixture::officePackage("odt").left(120), F::Odt},
        // A name anywhere in the directory counts, however far into the file its entry lies.
        {"late.bin",
         zip_fixture::build({{"media/big.bin", QByteArray(300 * 1024, 'x'), false}, {"word/document.xml", "<w/>"}}),
         F::Docx},
        {"many.bin", manyEntriesThen("ppt/presentation.xml"), F::Pptx},
        {"data.csv", "a,b,c\n1,2,3\n", F::Unknown},
        {"empty.pdf", "", F::Unknown},
        {"pk.docx", "PK\x01\x02", F::Unknown},
    };
    const QString dir = makeTempDir();
    for (const Case& c : cases) {
        const QString path = writeFile(dir + QLatin1Char('/') + QLatin1String(c.name), c.bytes);
        const FormatDetection detection = detectDocumentFormat(path);
        EXPECT_EQ(detection.format, c.detected) << c.name;
        EXPECT_EQ(detection.error.kind, ConvertError::Kind::none) << c.name;
        // Every compound file says so, whatever its streams tell.
        EXPECT_EQ(detection.compoundFile, c.bytes.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
            << c.name;
        EXPECT_EQ(detectDocumentFormatInBytes(c.bytes).format, c.detected) << c.name;
    }
}

TEST(DocumentFormat, CompoundFileDirectoryBeyondTheScannedHead)
{
    using F = DocumentFormat;
    struct Case {
        const char* name;
        QByteArray bytes;
        F detected;
    };
    const Case cases[] = {
        // The directory at about 500 KB, as in a presentation saved by an office suite.
        {"far.doc", farCompoundFile({"Root Entry", "PowerPoint Document"}, 1000), F::Ppt},
        {"far.xls", farCompoundFile({"Root Entry", "Workbook", "WordDocument"}, 1000), F::Doc},
        {"far-book.ppt", farCompoundFile({"Root Entry", "Book"}, 600), F::Xls},
        {"far-lower.doc", farCompoundFile({"Root Entry", "worddocument"}, 1000), F::Doc},
        {"far-upper.doc", farCompoundFile({"Root Entry", "WORKBOOK"}, 1000), F::Xls},
        {"far-encrypted.docx", farCompoundFile({"Root Entry", "EncryptionInfo", "EncryptedPackage"}, 1000), F::Unknown},
        // Under the scanned head the byte search alone decides, as before.
        {"near.doc", farCompoundFile({"Root Entry", "WordDocument"}, 100), F::Doc},
    };
    const QString dir = makeTempDir();
    for (const Case& c : cases) {
        const QString path = writeFile(dir + QLatin1Char('/') + QLatin1String(c.name), c.bytes);
        EXPECT_EQ(detectDocumentFormat(path).format, c.detected) << c.name;
        EXPECT_EQ(detectDocumentFormatInBytes(c.bytes).format, c.detected) << c.name;
    }
}

TEST(DocumentFormat, CompoundFileKindComesFromItsDirectory)
{
    using F = DocumentFormat;
    using cfb_fixture::Stream;
    // Text that names other streams, stored as UTF-16 as CJK and Cyrillic
    // documents store theirs, and long enough to put the directory (written
    // after the streams) past the scanned head.
    const QByteArray mentions = utf16le("Book Workbook PowerPoint Document") + QByteArray(300 * 1024, '\0');
    const Stream word {QStringLiteral("WordDocument"), mentions, true};
    const Stream table {QStringLiteral("1Table"), "x"};
    const Stream workbook {QStringLiteral("Workbook"), mentions, true};
    const auto embedded = [](const char* name) {
        return Stream {QString::fromLatin1(name), "x", false, -1, QStringLiteral("ObjectPool/_1")};
    };
    const auto withOptions = [](std::map<int, std::map<int, std::uint32_t>> entries,
                                std::map<int, std::uint32_t> header = {}) {
        cfb_fixture::Options options;
        options.entry32 = std::move(entries);
        options.header32 = std::move(header);
        return options;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        F detected;
    };
    const Case cases[] = {
        {"mentions.doc", cfb_fixture::build({word, table}), F::Doc},
        {"mentions.xls", cfb_fixture::build({workbook}), F::Xls},
        // An embedded object's streams do not make the container one of its kind.
        {"with-sheet.doc", cfb_fixture::build({word, table, embedded("Workbook")}), F::Doc},
        {"with-deck.xls", cfb_fixture::build({workbook, embedded("PowerPoint Document")}), F::Xls},
        {"with-letter.xls", cfb_fixture::build({workbook, embedded("WordDocument"), embedded("1Table")}), F::Xls},
        // Root links that loop or lead nowhere: every stream then counts.
        {"loop.doc", cfb_fixture::build({word, table}, withOptions({{2, {{72, 1}}}})), F::Doc},
        {"no-root.doc", cfb_fixture::build({word, table}, withOptions({{0, {{76, cfb_fixture::kFree}}}})), F::Doc},
        // Names match ignoring case, as the readers match them; an empty stream counts as absent.
        {"lower.doc", cfb_fixture::build({{QStringLiteral("workbook"), mentions, true}}), F::Xls},
        {"empty-deck.ppt", cfb_fixture::build({{QStringLiteral("PowerPoint Document"), QByteArray()}, word, table}),
         F::Doc},
        {"empty-word.doc", cfb_fixture::build({{QStringLiteral("WordDocument"), QByteArray()}, table}), F::Unknown},
        // Without a readable directory the head's bytes still tell.
        {"cut.doc", cfb_fixture::build({{QStringLiteral("WordDocument"), "x"}}, withOptions({}, {{48, 0x00FFFFFF}})),
         F::Doc},
    };
    const QString dir = makeTempDir();
    for (const Case& c : cases) {
        const QString path = writeFile(dir + QLatin1Char('/') + QLatin1String(c.name), c.bytes);
        EXPECT_EQ(detectDocumentFormat(path).format, c.detected) << c.name;
        EXPECT_EQ(detectDocumentFormatInBytes(c.bytes).format, c.detected) << c.name;
    }
}

TEST(DocumentFormat, ResolveFallsBackToSuffix)
{
    const QString dir = makeTempDir();
    const QString csv = writeFile(dir + QStringLiteral("/data.csv"), "a,b\n");
    EXPECT_EQ(detectDocumentFormat(csv).format, DocumentFormat::Unknown);
    EXPECT_EQ(resolveDocumentFormat(detectDocumentFormat(csv), csv), DocumentFormat::Csv);

    const QString encrypted = writeFile(dir + QStringLiteral("/secret.xlsx"), compoundFile({"EncryptedPackage"}));
    EXPECT_EQ(resolveDocumentFormat(detectDocumentFormat(encrypted), encrypted), DocumentFormat::Xlsx);

    const QString pdfAsDoc = writeFile(dir + QStringLiteral("/paper.doc"), "%PDF-1.5\n");
    EXPECT_EQ(resolveDocumentFormat(detectDocumentFormat(pdfAsDoc), pdfAsDoc), DocumentFormat::Pdf);
}

TEST(DocumentFormat, UnreadableFileReportsIoAndSuffixFormat)
{
    const QString dir = makeTempDir();
    const FormatDetection missing = detectDocumentFormat(dir + QStringLiteral("/Missing.PDF"));
    EXPECT_EQ(missing.format, DocumentFormat::Pdf);
    EXPECT_EQ(missing.error.kind, ConvertError::Kind::io);
    EXPECT_TRUE(missing.error.detail.startsWith(QStringLiteral("Unable to open Missing.PDF: ")));
    EXPECT_TRUE(missing.error.message().startsWith(QStringLiteral("io error: Unable to open Missing.PDF: ")));

    // A folder named like a document is no document.
    const QString folder = dir + QStringLiteral("/folder.docx");
    QDir().mkpath(folder);
    const FormatDetection directory = detectDocumentFormat(folder);
    EXPECT_EQ(directory.format, DocumentFormat::Docx);
    EXPECT_EQ(directory.error.kind, ConvertError::Kind::io);
}

TEST(DocumentFormat, SuffixAndNameTables)
{
    using F = DocumentFormat;
    const std::pair<const char*, F> suffixes[] = {
        {"pdf", F::Pdf},   {".PDF", F::Pdf},  {"rtf", F::Rtf},   {"doc", F::Doc},   {"dot", F::Doc},
        {".DOCX", F::Docx}, {"docx", F::Docx}, {"docm", F::Docx}, {"ppt", F::Ppt},   {"pps", F::Ppt},
        {"pot", F::Ppt},   {"pptx", F::Pptx}, {"pptm", F::Pptx}, {"ppsx", F::Pptx}, {"ppsm", F::Pptx},
        {"xls", F::Xls},   {"xlt", F::Xls},   {"xlsx", F::Xlsx}, {"xlsm", F::Xlsx}, {"xlsb", F::Xlsx},
        {"odt", F::Odt},   {"ods", F::Ods},   {"odp", F::Odp},   {"epub", F::Epub}, {"csv", F::Csv},
        {"dotx", F::Unknown}, {"potx", F::Unknown}, {"xltx", F::Unknown}, {"", F::Unknown}, {"..docx", F::Unknown},
    };
    for (const auto& [suffix, format] : suffixes)
        EXPECT_EQ(documentFormatFromSuffix(QString::fromUtf8(suffix)), format) << suffix;
    EXPECT_EQ(resolveDocumentFormat(FormatDetection(), QStringLiteral("/a/b.tar.XLSM")), F::Xlsx);
    EXPECT_EQ(resolveDocumentFormat(FormatDetection(), QStringLiteral("/a.b/noext")), F::Unknown);

    const char* names[] = {"unknown", "pdf", "rtf", "doc", "docx", "ppt", "pptx",
                           "xls", "xlsx", "odt", "ods", "odp", "epub", "csv"};
    for (int value = 0; value < 14; ++value) {
        const F format = static_cast<F>(value);
        EXPECT_EQ(documentFormatName(format), QLatin1String(names[value]));
        const bool canonical = value >= 1 && value <= 8 && value != 2;
        EXPECT_EQ(canonicalSuffixForFormat(format), canonical ? QLatin1String(names[value]) : QLatin1String(""));
    }
    EXPECT_EQ(documentFormatName(static_cast<F>(14)), QStringLiteral("unknown"));
    EXPECT_EQ(documentFormatName(static_cast<F>(-1)), QStringLiteral("unknown"));
    EXPECT_TRUE(canonicalSuffixForFormat(static_cast<F>(99)).isEmpty());
}

// Detection reads a bounded part of a package's central directory: an
// archive of very many files is left to its suffix instead of costing
// seconds, while a package of thousands of entries is still named.
TEST(DocumentFormat, AHugeDirectoryLeavesTheNamesUnread)
{
    const auto archive = [](int entries) {
        QVector<zip_fixture::Entry> list;
        for (int i = 0; i < entries; ++i) {
            const QByteArray name = "folder/an-entry-name-long-enough-to-fill-the-directory-" + QByteArray::number(i);
            list.append({name + ".txt", "", false});
        }
        list.append({"word/document.xml", "<w/>", false});
        return zip_fixture::build(list);
    };
    const QString dir = makeTempDir();
    EXPECT_EQ(detectDocumentFormat(writeFile(dir + QStringLiteral("/some.bin"), archive(3000))).format,
              DocumentFormat::Docx);
    const FormatDetection huge = detectDocumentFormat(writeFile(dir + QStringLiteral("/huge.bin"), archive(14000)));
    EXPECT_EQ(huge.format, DocumentFormat::Unknown);
    EXPECT_FALSE(huge.error.isError());
}
