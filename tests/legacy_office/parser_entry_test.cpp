/*
 * Checks how bytes or a file become a parsed record or an error message: which reader is chosen,
 * which older formats are refused and what a failure leaves behind. The builders at the top give
 * minimal Excel, PowerPoint and Word content, as bare streams or as a whole compound file, and the
 * tests combine them under file names that may disagree with the content. Tables of cases run
 * through the test helpers for bytes and files; the last test calls LegacyOfficeParser::parseBytes
 * itself and hands it the format and the detection result.
 */
#include "legacy_office/legacy_office_parser.h"
#include "tests/legacy_office/word_test_support.h"
#include "tests/support/compound_file_writer.h"
#include "tests/support/legacy_fixture.h"
#include "tests/support/test_environment.h"
#include "tests/support/zip_fixture.h"
#include "tests/support/legacy_parse.h"

#include <gtest/gtest.h>

namespace {

// A workbook stream with one sheet and the number 1 in its first cell. It is bare: most uses wrap
// it in a compound file under a stream name of their choice, and one passes it unwrapped to see it
// refused.
QByteArray workbook()
{
    return biff_fixture::workbookStream(QByteArray(), {{QStringLiteral("S"), biff_fixture::number(0, 0, 1)}});
}

// A deck stream with one slide, also bare, so that a case can choose its name and place other
// streams beside it.
QByteArray deck()
{
    return ppt_fixture::deckStream({{QStringLiteral("Only slide")}});
}

// Complete compound file bytes, ready to be parsed or written to disk, unlike the two builders
// above.
QByteArray wordDocument()
{
    word_fixture::Document doc;
    doc.paragraphs.push_back(wordParagraph(QStringLiteral("Hello from Word")));
    return word_fixture::buildFile(doc);
}

// The same document as separate streams, for cases that put others next to them. Those cases take
// WordDocument and 1Table from separate calls; the two fit together because the same input is
// built each time.
word_fixture::Streams wordStreams()
{
    word_fixture::Document doc;
    doc.paragraphs.push_back(wordParagraph(QStringLiteral("Hello from Word")));
    return word_fixture::buildStreams(doc);
}

// True when these fields look as if nothing had been read. The slide size counts with its starting
// values, 5760 by 4320, so a record cleared to zero would not pass as reset.
bool isDefault(const LegacyOfficeDocument& doc)
{
    return doc.kind == LegacyKindUnknown && doc.title.isEmpty() && doc.blocks.empty() && doc.sheets.empty()
        && doc.slideImages.empty() && doc.slideWidth == 5760 && doc.slideHeight == 4320 && doc.warnings.isEmpty();
}

// Streams with content decide first, and the suffix matters only when no supported one is found.
// So a Workbook stream in report.doc is read as Excel, while a file with just the stream Other
// goes to the Word reader under .doc and gets the general message under .bin. Encryption streams
// bring their own message when they stand alone, but not when a workbook lies beside them.
TEST(LegacyParserEntry, KindComesFromTheStreamsBeforeTheSuffix)
{
    const QString noSupported =
        QStringLiteral("The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream.");
    struct Case {
        const char* name;
        std::vector<cfb_fixture::Stream> streams;
        const char* path;
        LegacyOfficeKind kind; // Unknown: the parse fails
        QString error;
    } cases[] = {
        {"workbook named .doc", {{QStringLiteral("Workbook"), workbook()}}, "report.doc", LegacyKindExcel, {}},
        // The dispatch matches the directory's names as the readers do, ignoring case.
        {"lower-case stream name", {{QStringLiteral("workbook"), workbook()}}, "report.xls", LegacyKindExcel, {}},
        {"lower-case name, no suffix", {{QStringLiteral("workbook"), workbook()}}, "report.bin", LegacyKindExcel, {}},
        {"lower-case name named .doc", {{QStringLiteral("workbook"), workbook()}}, "report.doc", LegacyKindExcel, {}},
        {"upper-case deck named .xls", {{QStringLiteral("POWERPOINT DOCUMENT"), deck()}}, "deck.xls",
         LegacyKindPowerPoint, {}},
        // An empty stream counts as absent.
        {"empty WordDocument beside a deck",
         {{QStringLiteral("WordDocument"), QByteArray()}, {QStringLiteral("PowerPoint Document"), deck()}},
         "deck.doc", LegacyKindPowerPoint, {}},
        {"empty deck beside a Word document",
         {{QStringLiteral("PowerPoint Document"), QByteArray()}, {QStringLiteral("WordDocument"), wordStreams().wordDocument},
          {QStringLiteral("1Table"), wordStreams().table}},
         "letter.ppt", LegacyKindWord, {}},
        {"empty deck and Header beside a Word document",
         {{QStringLiteral("PowerPoint Document"), QByteArray()}, {QStringLiteral("Header"), QByteArray("header")},
          {QStringLiteral("WordDocument"), wordStreams().wordDocument}, {QStringLiteral("1Table"), wordStreams().table}},
         "letter.doc", LegacyKindWord, {}},
        {"empty workbook beside a book", {{QStringLiteral("Workbook"), QByteArray()}, {QStringLiteral("Book"), workbook()}},
         "book.xls", LegacyKindExcel, {}},
        // No supported stream: the suffix hands it to its reader, which reports.
        {"nothing named .doc", {{QStringLiteral("Other"), QByteArray("x")}}, "report.doc", LegacyKindUnknown,
         QStringLiteral("The document is missing a required part (WordDocument) and cannot be previewed.")},
        {"nothing named .bin", {{QStringLiteral("Other"), QByteArray("x")}}, "report.bin", LegacyKindUnknown,
         noSupported},
        {"encryption streams only",
         {{QStringLiteral("EncryptionInfo"), QByteArray("info")}, {QStringLiteral("EncryptedPackage"), QByteArray("pkg")}},
         "secret.ppt", LegacyKindUnknown,
         QStringLiteral("This document is encrypted or password-protected and cannot be previewed.")},
        {"encryption streams beside a document",
         {{QStringLiteral("EncryptionInfo"), QByteArray("info")}, {QStringLiteral("Workbook"), workbook()}},
         "mixed.xls", LegacyKindExcel, {}},
    };
    for (const Case& c : cases) {
        LegacyOfficeDocument doc;
        QString error;
        const bool ok =
            glimra_test::parseLegacyBytes(cfb_fixture::build(c.streams), QString::fromLatin1(c.path), &doc, &error);
        // The kind also tells whether success is expected. After a success the kind is compared,
        // after a failure the message, so a case needs to fill in only one of the two.
        EXPECT_EQ(ok, c.kind != LegacyKindUnknown) << c.name << ": " << error.toStdString();
        if (ok)
            EXPECT_EQ(doc.kind, c.kind) << c.name;
        else
            EXPECT_EQ(error, c.error) << c.name;
    }
}

// Files of the formats before 97 share the suffixes: each is named in one
// message, nothing of it is read.
TEST(LegacyParserEntry, FormatsBefore97AreNamedAndRefused)
{
    using namespace biff_fixture;
    // Both endings start with a space because the format's name is put in front of them, as in
    // "PowerPoint 4.0" followed by the ending.
    const QString powerPoint = QStringLiteral(" files are not supported; only PowerPoint 97-2003 and newer files can be "
                                              "previewed.");
    const QString excel = QStringLiteral(" files are not supported; only Excel 97-2003 and newer files can be previewed.");
    // Two substreams, each with its own start and end record and the version 0x0500; the single
    // number lies in the second. The case below wraps them in a compound file as the stream Book.
    const QByteArray biff5 = bof(0x0005, 0x0500) + eof() + bof(0x0010, 0x0500) + number(0, 0, 1) + eof();
    // BIFF4 stood alone, no compound file: BOF, one NUMBER, EOF.
    const QByteArray biff4 = record(0x0409, QByteArray("\x00\x00\x10\x00\x00\x00", 6)) + number(0, 0, 1) + eof();
    // The length 4 has to be given because the bytes contain zeros, where a plain C string would
    // end. The first byte, 0x0b, is 11, the length of "Some Author".
    const QByteArray user95 = QByteArray("\x0b\x00\x00\x00", 4) + "Some Author";
    // The PowerPoint 95 case and the 97 case share the same deck stream and both have a Header.
    // They differ in the Header's text and in the Current User stream, so the mere presence of a
    // Header does not make a file an older one.
    struct Case {
        const char* name;
        QByteArray bytes;
        QString error; // empty: read as 97-2003
    } cases[] = {
        {"PowerPoint 4.0", cfb_fixture::build({{QStringLiteral("PP40"), QByteArray(64, '\x0b')}}),
         QStringLiteral("PowerPoint 4.0") + powerPoint},
        {"PowerPoint 95",
         cfb_fixture::build({{QStringLiteral("PowerPoint Document"), deck()},
                             {QStringLiteral("Header"), QByteArray("Microsoft (R) PowerPoint (R) Windows")},
                             {QStringLiteral("Current User"), user95}}),
         QStringLiteral("PowerPoint 95") + powerPoint},
        {"97 deck with a Header stream",
         cfb_fixture::build({{QStringLiteral("PowerPoint Document"), deck()},
                             {QStringLiteral("Header"), QByteArray("header")},
                             {QStringLiteral("Current User"), ppt_fixture::currentUser(0)}}),
         {}},
        {"Excel 5.0/95 book", cfb_fixture::build({{QStringLiteral("Book"), biff5}}), QStringLiteral("Excel 5.0/95") + excel},
        {"Excel 4.0 alone", biff4, QStringLiteral("Excel 4.0") + excel},
        {"Excel 2.x alone", record(0x0009, QByteArray(4, '\0')) + eof(), QStringLiteral("Excel 2.x") + excel},
        {"BIFF8 without a compound file", workbook(), QStringLiteral("The file is not an OLE Compound File document.")},
    };
    for (const Case& c : cases) {
        LegacyOfficeDocument doc;
        QString error;
        // The path is old.ppt for the Excel cases too, so the format named in the message has to
        // come from the content.
        EXPECT_EQ(glimra_test::parseLegacyBytes(c.bytes, QStringLiteral("old.ppt"), &doc, &error), c.error.isEmpty())
            << c.name;
        // The message is compared after a success as well: an accepted file must leave it empty.
        EXPECT_EQ(error, c.error) << c.name;
        if (!c.error.isEmpty()) {
            EXPECT_TRUE(doc.blocks.empty() && doc.sheets.empty()) << c.name;
        }
    }
}

TEST(LegacyParserEntry, FilesAreReadWholeAndFailuresResetTheRecord)
{
    const QString dir = glimra_test::makeTempDir(QStringLiteral("legacy"));
    // The record is shared by the whole test. It still holds the Word file's content when the
    // first failing case runs, so isDefault can show that the failure cleared it; a new record
    // would pass even if nothing were reset.
    LegacyOfficeDocument doc;
    QString error;
    ASSERT_TRUE(glimra_test::parseLegacyFile(glimra_test::writeFile(dir + QStringLiteral("/a.doc"), wordDocument()),
                                              &doc, &error))
        << error;
    EXPECT_EQ(doc.kind, LegacyKindWord);
    // The title is the file's name without folder or suffix: a.doc gives "a".
    EXPECT_EQ(doc.title, QStringLiteral("a"));

    struct Case {
        const char* name;
        QByteArray bytes;
        QString error;
    } cases[] = {
        {"empty", QByteArray(), QStringLiteral("The legacy Office file is empty.")},
        {"zip", zip_fixture::build({{QByteArray("a.txt"), QByteArray("text")}}),
         QStringLiteral("The file is not an OLE Compound File document.")},
        {"text", QByteArray("just some text that is long enough"), QStringLiteral("The file is not an OLE Compound File document.")},
    };
    for (const Case& c : cases) {
        // The case's name becomes the file's name, so it must be usable as one. The suffix is .doc
        // throughout, which leaves the content as the reason for the failure.
        const QString path = glimra_test::writeFile(dir + QStringLiteral("/%1.doc").arg(QLatin1String(c.name)), c.bytes);
        EXPECT_FALSE(glimra_test::parseLegacyFile(path, &doc, &error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_TRUE(isDefault(doc)) << c.name;
    }
    // The file reader's own message when the file cannot be read.
    EXPECT_FALSE(glimra_test::parseLegacyFile(dir + QStringLiteral("/missing.doc"), &doc, &error));
    // Only the opening of the message is compared, not the rest of its wording.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Unable to open"))) << error.toStdString();
    // A null output makes the call fail with a message of its own. That message wins over the
    // content, since "x" is no compound file either.
    EXPECT_FALSE(glimra_test::parseLegacyBytes(QByteArray("x"), QString(), nullptr, &error));
    EXPECT_EQ(error, QStringLiteral("The legacy Office parser output is null."));
}

// The reader runs for the format it is handed and trusts the detection it is
// handed: neither the suffix nor a second look at the signature decides.
TEST(LegacyParserEntry, TheHandedFormatAndDetectionDecide)
{
    const QByteArray word = wordDocument();
    // The detection is made once by the caller and handed on together with the format; the later
    // calls reuse it for the same bytes.
    const FormatDetection detection = detectDocumentFormatInBytes(word);
    ASSERT_TRUE(detection.compoundFile);
    LegacyOfficeDocument doc;
    QString error;
    ASSERT_TRUE(LegacyOfficeParser::parseBytes(word, QStringLiteral("letter.bin"), DocumentFormat::Doc, detection,
                                               &doc, &error))
        << error.toStdString();
    EXPECT_EQ(doc.kind, LegacyKindWord);
    // The same bytes handed as a workbook go to the Excel reader, which finds none.
    EXPECT_FALSE(LegacyOfficeParser::parseBytes(word, QStringLiteral("letter.doc"), DocumentFormat::Xls, detection,
                                                &doc, &error));
    // The record still said Word from the parse above, so this also shows that the failed parse
    // did not leave the old kind in place.
    EXPECT_NE(doc.kind, LegacyKindWord);

    // A bare Excel 4.0 stream said to be a compound file is opened as one,
    // not named as the older format the bytes alone would show.
    using namespace biff_fixture;
    const QByteArray biff4 = record(0x0409, QByteArray("\x00\x00\x10\x00\x00\x00", 6)) + number(0, 0, 1) + eof();
    // The two calls below get the same bytes, format and path, and only the detection differs.
    // With compoundFile set by hand the bytes fail as a compound file; with the detection made
    // from the bytes they are named as Excel 4.0.
    FormatDetection compound;
    compound.compoundFile = true;
    EXPECT_FALSE(LegacyOfficeParser::parseBytes(biff4, QStringLiteral("old.xls"), DocumentFormat::Xls, compound, &doc,
                                                &error));
    EXPECT_EQ(error, QStringLiteral("The file is not an OLE Compound File document."));
    EXPECT_FALSE(LegacyOfficeParser::parseBytes(biff4, QStringLiteral("old.xls"), DocumentFormat::Xls,
                                                detectDocumentFormatInBytes(biff4), &doc, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Excel 4.0"))) << error.toStdString();
}

} // namespace
