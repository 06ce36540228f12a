// Opening a workbook: refusals, the sheet list, shared strings and the date system.
#include "spreadsheet/xlsx_xml.h"
#include "tests/spreadsheet/xlsx_fixture.h"
#include "tests/support/compound_file_writer.h"
#include "core/document_format.h"

#include <QFile>

using namespace xlsx_fixture;

namespace {

// A null message stands for the legacy workbook text, which the test fills in with the extension
// of the file's own name; any other message is compared as a whole.
struct Refusal {
    const char* file;
    QByteArray bytes;
    const char* message; // exact text; "*" = starts with
};

// A new session for each path keeps one refusal from colouring the next. The detection is probed
// from the same file, and the expectation on the result is not fatal, so the error text is still
// returned for the caller to compare.
QString openError(const QString& path)
{
    xlsx_parse::Session session;
    QString error;
    EXPECT_FALSE(session.open(path, detectDocumentFormat(path), &error)) << path.toStdString();
    return error;
}

} // namespace

TEST(XlsxSession, RefusesWhatIsNoWorkbook)
{
    const QByteArray legacy = cfb_fixture::build({{QStringLiteral("Workbook"), QByteArray(600, 'x')}});
    const QByteArray encrypted = cfb_fixture::build(
        {{QStringLiteral("EncryptionInfo"), "info"}, {QStringLiteral("EncryptedPackage"), QByteArray(5000, 'x')}});
    // This is a sound zip with content types and a part under xl/, but no xl/workbook.xml, so it
    // gets past opening the archive and is refused for its missing sheets.
    const QByteArray noWorkbook = zip_fixture::build({{"[Content_Types].xml", "<Types/>"}, {"xl/other.xml", "<x/>"}});
    const QByteArray emptySheetList =
        zip_fixture::build({{"xl/workbook.xml", "<workbook><sheets/></workbook>"}});
    // The unclosed workbook XML ends in the same message as an empty sheet list; the reader does
    // not report a parse error of its own here.
    const QByteArray brokenWorkbook = zip_fixture::build({{"xl/workbook.xml", "<workbook><sheets>"}});
    const QString legacyText = QStringLiteral(
        "This file has a .%1 extension, but its content is a legacy Excel binary workbook. Native preview currently "
        "supports standard OOXML packages only; macros are never executed.");
    // The two legacy rows differ only in the case and kind of extension. "PK\x03" breaks off one
    // byte before the end of a zip signature, and the plain text has no signature at all; both
    // fail as archives.
    const Refusal cases[] = {
        {"legacy.xlsx", legacy, nullptr},
        {"LEGACY.XLSM", legacy, nullptr},
        {"secret.xlsx", encrypted, "This document is encrypted or password-protected and cannot be previewed."},
        {"tiny.xlsx", "PK\x03", "Unable to open XLSX archive"},
        {"text.xlsx", "just some text, not a package", "Unable to open XLSX archive"},
        {"nobook.xlsx", noWorkbook, "XLSX has no worksheets"},
        {"nosheets.xlsx", emptySheetList, "XLSX has no worksheets"},
        {"broken.xlsx", brokenWorkbook, "XLSX has no worksheets"},
    };
    for (const Refusal& c : cases) {
        const QString name = QString::fromLatin1(c.file);
        // For LEGACY.XLSM the part after the last dot is "XLSM", lowercased to "xlsm", so the
        // message must name a .xlsm extension although the file name is in capitals.
        const QString expected = c.message ? QString::fromUtf8(c.message)
                                           : legacyText.arg(name.section(QLatin1Char('.'), -1).toLower());
        EXPECT_EQ(openError(writeFile(c.bytes, name)), expected) << c.file;
    }
    // Nothing is written under this name, so the open fails on the file itself. Only the start of
    // the message is compared, leaving the rest of the text free.
    EXPECT_TRUE(openError(glimra_test::makeTempDir() + QStringLiteral("/missing.xlsx")).startsWith("Unable to open"));
}

TEST(XlsxSession, TheDispatchDetectionDecidesWithoutAnotherProbe)
{
    // The file on disk says otherwise each time, so only the detection handed
    // in can give these answers.
    const QString workbook = writeFile(
        zip_fixture::build({{"xl/workbook.xml", "<workbook><sheets/></workbook>"}}), QStringLiteral("book.xlsx"));
    const QString legacy = writeFile(cfb_fixture::build({{QStringLiteral("Workbook"), QByteArray(600, 'x')}}),
                                     QStringLiteral("old.xlsx"));
    // Both hand-made detections claim a compound file while the path leads to a zip. The kind
    // alone separates them: CompoundEncrypted gives the password message, the default kind the
    // legacy one.
    FormatDetection encrypted;
    encrypted.compoundFile = true;
    encrypted.compoundKind = CompoundEncrypted;
    FormatDetection compound;
    compound.compoundFile = true;
    struct Case {
        QString path;
        FormatDetection detection;
        QString message;
    };
    // The last row turns it round: a real compound file with a default detection must be tried as
    // a zip and fail there. If open() probed the file again, it would give the legacy message
    // instead.
    const Case cases[] = {
        {workbook, encrypted, QStringLiteral("This document is encrypted or password-protected and cannot be previewed.")},
        {workbook, compound,
         QStringLiteral("This file has a .xlsx extension, but its content is a legacy Excel binary workbook. Native "
                        "preview currently supports standard OOXML packages only; macros are never executed.")},
        {legacy, FormatDetection(), QStringLiteral("Unable to open XLSX archive")},
    };
    for (const Case& c : cases) {
        xlsx_parse::Session session;
        QString error;
        EXPECT_FALSE(session.open(c.path, c.detection, &error));
        EXPECT_EQ(error, c.message) << c.path.toStdString();
    }
}

TEST(XlsxSession, SheetListFallsBackToPositionsAndNumbers)
{
    // No relationships for the second and third sheet, no name for the third,
    // and the first one's Id listed twice (the later target wins).
    const QByteArray workbook = "<workbook xmlns:r=\"" + kRelNs + "\"><workbookPr date1904=\"true\"/><sheets>"
                                "<sheet name=\"Data\" r:id=\"rId1\"/><sheet name=\"Second\" r:id=\"rId9\"/><sheet/></sheets></workbook>";
    // The package below holds no first.xml, so taking the earlier target could not give the text
    // "real". The later target also checks path handling: its leading slash counts from the
    // package root and ".." is folded, giving xl/worksheets/real.xml.
    const QByteArray rels = relationships(relationship("rId1", "worksheets/first.xml")
                                          + relationship("rId1", "/xl/worksheets/../worksheets/real.xml"));
    const auto part = [](const char* text) { return sheetData("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" + QByteArray(text) + "</t></is></c></row>"); };
    // The second sheet's rId9 has no relationship and the third sheet has no id, so both are found
    // by position counted from one: sheet2.xml and sheet3.xml.
    const QByteArray package = zip_fixture::build({{"xl/workbook.xml", workbook},
                                                   {"xl/_rels/workbook.xml.rels", rels},
                                                   {"xl/worksheets/real.xml", part("real")},
                                                   {"xl/worksheets/sheet2.xml", part("second")},
                                                   {"xl/worksheets/sheet3.xml", part("third")}});
    xlsx_parse::Session session;
    QString error;
    const QString path = writeFile(package);
    ASSERT_TRUE(session.open(path, detectDocumentFormat(path), &error)) << error.toStdString();
    ASSERT_EQ(session.sheetCount(), 3);
    EXPECT_EQ(session.sheetName(0), QStringLiteral("Data"));
    // The nameless sheet at index 2 is named by its position counted from one, hence Sheet3.
    EXPECT_EQ(session.sheetName(2), QStringLiteral("Sheet3"));
    // Indexes just past either end give an empty name rather than reading outside the list.
    EXPECT_EQ(session.sheetName(3), QString());
    EXPECT_EQ(session.sheetName(-1), QString());
    EXPECT_TRUE(session.state().date1904);
    const char* expected[] = {"real", "second", "third"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(text(read(session, i), "A1"), QLatin1String(expected[i])) << i;
    ASSERT_EQ(session.cellFormats().size(), 1u); // no styles part: one default format
    SpreadsheetSheet sheet;
    // Index 3 is one past the last sheet. The read must fail with an error before it needs the
    // later cells, heights, images or the snapshot callback, which are all left null or empty
    // here.
    EXPECT_FALSE(session.readSheet(3, -1, &sheet, nullptr, nullptr, nullptr, &error, {}));
    EXPECT_EQ(error, QStringLiteral("XLSX has no worksheets"));
}

TEST(XlsxSession, SharedStringsAndDateSystem)
{
    Book book;
    book.sharedStrings = "<si><t xml:space=\"preserve\">  lead and   trail \n line </t></si>"
                         "<si><t>   </t></si>"
                         "<si><r><t>bold</t></r><r><t xml:space=\"preserve\"> </t></r><r><t>plain</t></r></si>"
                         "<si><t>a_x000D_&#10;b_x005F_x000D_</t><rPh sb=\"0\" eb=\"1\"><t>reading</t></rPh></si>";
    // A1 to C1 point at existing strings, while D1 asks for index 7 in a table of four, so its
    // lookup must fail without reading past the end.
    book.sheet(sheetData("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
                         "<c r=\"C1\" t=\"s\"><v>2</v></c><c r=\"D1\" t=\"s\"><v>7</v></c></row>"));
    const auto session = open(book);
    ASSERT_TRUE(session);
    // Texts as written: spaces and line breaks kept, escapes decoded, no
    // phonetic reading.
    const std::vector<QString> expected = {QStringLiteral("  lead and   trail \n line "), QStringLiteral("   "),
                                           QStringLiteral("bold plain"), QStringLiteral("a\r\nb_x000D_")};
    // In the last string _x000D_ becomes a carriage return and &#10; a line feed. _x005F_ becomes
    // an underscore, and the _x000D_ this leaves must not be decoded a second time.
    EXPECT_EQ(session->state().sharedStrings, expected);
    const SpreadsheetSheet sheet = read(*session);
    EXPECT_EQ(text(sheet, "C1"), QStringLiteral("bold plain")); // a lone space run is not glued away
    EXPECT_EQ(text(sheet, "D1"), QStringLiteral("7"));          // no such string: the index as written

    // Only "1" and "true" in lower case switch the date system. "True" is not accepted, and a
    // workbook without the attribute keeps the default.
    const struct {
        QByteArray attribute;
        bool date1904;
    } systems[] = {{"date1904=\"1\"", true}, {"date1904=\"true\"", true}, {"date1904=\"True\"", false}, {"", false}};
    for (const auto& c : systems) {
        Book dated;
        dated.workbookPr = c.attribute;
        dated.sheet(sheetData(""));
        const auto opened = open(dated);
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->state().date1904, c.date1904) << c.attribute.constData();
    }
}

// An oversized sheet is refused when that sheet is read, so the workbook still opens and its other
// sheet stays readable. An oversized string table is refused by open() itself.
TEST(XlsxSession, PartsDeclaredTooLargeAreNotParsed)
{
    // Declared sizes are what the reader checks: nothing of the kind is inflated.
    Book book;
    book.sheet(sheetData("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>")).sheet(sheetData(""));
    book.declaredSizes = {{"xl/worksheets/sheet2.xml", kTooLarge}};
    const auto session = open(book);
    ASSERT_TRUE(session);
    EXPECT_EQ(text(read(*session, 0), "A1"), QStringLiteral("1"));
    SpreadsheetSheet sheet;
    QString error;
    EXPECT_FALSE(session->readSheet(1, -1, &sheet, nullptr, nullptr, nullptr, &error, {}));
    EXPECT_EQ(error, QStringLiteral("This document exceeds an internal safety limit (XML part over 128 MiB) and "
                                    "cannot be previewed."));

    book.sharedStrings = "<si><t>x</t></si>";
    // The assignment replaces the earlier map, so sheet2.xml has its true size again and only the
    // string table can cause this refusal.
    book.declaredSizes = {{"xl/sharedStrings.xml", kTooLarge}};
    xlsx_parse::Session refused;
    const QString refusedPath = writeFile(book.package());
    EXPECT_FALSE(refused.open(refusedPath, detectDocumentFormat(refusedPath), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("safety limit"))) << error.toStdString();
}

// Two sessions open the same file and differ only in their cancel flag, so the flag alone explains
// the different outcomes.
TEST(XlsxSession, AStringTableReadForALoadNoLongerWantedStopsTheOpen)
{
    Book book;
    for (int i = 0; i < 20000; ++i)
        book.sharedStrings += "<si><t>s" + QByteArray::number(i) + "</t></si>";
    book.sheet(sheetData("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>19999</v></c></row>"));
    const QString path = writeFile(book.package());

    xlsx_parse::Session current;
    // A flag that is present but false must not disturb the read: all 20000 strings arrive.
    current.setCancel(std::make_shared<std::atomic<bool>>(false));
    QString error;
    ASSERT_TRUE(current.open(path, detectDocumentFormat(path), &error)) << error.toStdString();
    EXPECT_EQ(current.state().sharedStrings.size(), 20000u);

    xlsx_parse::Session gone;
    // The flag is already set when open() starts, which makes the outcome independent of timing;
    // no second thread is needed.
    gone.setCancel(std::make_shared<std::atomic<bool>>(true));
    EXPECT_FALSE(gone.open(path, detectDocumentFormat(path), &error));
    EXPECT_EQ(error, QStringLiteral("Reading the workbook was cancelled."));
    // A cancelled read leaves no partial table behind that could be taken for the whole one.
    EXPECT_TRUE(gone.state().sharedStrings.empty());
}
