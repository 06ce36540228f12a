/*
 * Follows delimited text from bytes to table: the head of the file is cut to a byte limit,
 * decoded, split into records and placed as cells in a one-sheet workbook, which the renderer then
 * shows in a view. The first tests call the parsing and decoding functions directly, and the later
 * ones go through real temporary files. Limits on bytes, rows and fields are checked on both
 * sides, because a cut table must carry a warning and a complete one must not.
 */
#include "core/convert_error.h"
#include "core/spreadsheet_model.h"
#include "light_renderers/csv_renderer.h"
#include "light_renderers/delimited_text.h"
#include "views/spreadsheet_preview_widget.h"

#include "tests/support/test_environment.h"
#include "tests/support/dispatch_request.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace delimited_text;

namespace {

QStringList fields(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* f : list)
        out.append(QString::fromUtf8(f));
    return out;
}

// Tells a missing cell from one that is present but empty. Checks on the column cap and on empty
// fields need that difference, as both would otherwise read as an empty string.
QString cellText(const SpreadsheetSheet& sheet, int row, int column)
{
    const auto it = sheet.cells.find(cellKey(row, column));
    return it == sheet.cells.end() ? QStringLiteral("<none>") : it->second.text;
}

// Writes the bytes under the given name, whose extension decides the delimiter, and loads them.
// The workbook is returned even when loading fails, so a caller that expects a failure has to pass
// an error pointer and look at the message.
SpreadsheetWorkbook load(const QString& name, const QByteArray& bytes, QString* error = nullptr)
{
    const QString path = glimra_test::writeFile(glimra_test::makeTempDir(QStringLiteral("csv")) + QLatin1Char('/') + name, bytes);
    SpreadsheetWorkbook workbook;
    QString message;
    if (!CsvRenderer::loadDelimitedSheet(path, &workbook, &message) && error)
        *error = message;
    return workbook;
}

} // namespace

TEST(DelimitedText, ParsesQuotingAndLineBreaks)
{
    struct Case {
        const char* name;
        const char* text;
        char delimiter;
        std::vector<QStringList> expected;
    };
    // A quote opens a quoted field only at the start of that field, and inside it delimiters and
    // line breaks are plain text. In "x""y" the doubled quote becomes one literal quote, giving
    // x"y. A line with nothing on it makes no record, while a lone comma makes one with two empty
    // fields.
    const std::vector<Case> cases = {
        {"quoted delimiter", "a,\"b,c\",d", ',', {fields({"a", "b,c", "d"})}},
        {"doubled quote", "\"x\"\"y\"", ',', {fields({"x\"y"})}},
        {"quoted line break", "\"one\ntwo\",3\r\nz", ',', {fields({"one\ntwo", "3"}), fields({"z"})}},
        {"lone comma is two empty fields", ",\n", ',', {fields({"", ""})}},
        {"blank lines skipped", "a\n\n\r\nb\n", ',', {fields({"a"}), fields({"b"})}},
        {"cr, lf and crlf end records", "a\rb\nc\r\nd", ',', {fields({"a"}), fields({"b"}), fields({"c"}), fields({"d"})}},
        {"quote inside a field is literal", "ab\"c,d", ',', {fields({"ab\"c", "d"})}},
        {"text after a closing quote joins the field", "\"ab\"cd,e", ',', {fields({"abcd", "e"})}},
        {"open quote ends with the text", "\"abc,\ndef", ',', {fields({"abc,\ndef"})}},
        {"tsv splits on tabs only", "a,b\tc", '\t', {fields({"a,b", "c"})}},
        {"trailing delimiter keeps an empty field", "a,\nb", ',', {fields({"a", ""}), fields({"b"})}},
    };
    for (const Case& c : cases) {
        const auto records = parseDelimitedRecords(QString::fromUtf8(c.text), QLatin1Char(c.delimiter));
        // Stops the test when the counts differ, since the loop below uses one index for both
        // lists.
        ASSERT_EQ(records.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(records[i], c.expected[i]) << c.name << " record " << i;
    }
}

TEST(DelimitedText, StopsAtRecordCapAndDropsFieldsPastTheCap)
{
    QString text;
    for (int i = 0; i < 2500; ++i)
        text += QStringLiteral("r%1\n").arg(i);
    // Parsing ends at 2000 records even though the text has 2500.
    EXPECT_EQ(parseDelimitedRecords(text, QLatin1Char(',')).size(), 2000u);

    // A line of a million separators keeps only the first fields in memory.
    const QString wide(1000000, QLatin1Char(','));
    // A million commas would make 1,000,001 fields. The ones past the cap are dropped, but the
    // line still counts as one record.
    const auto records = parseDelimitedRecords(wide, QLatin1Char(','));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].size(), kMaxFields);
}

TEST(DelimitedText, DecodesByByteOrderMarkOrContent)
{
    const QString umlaut = QString::fromUtf8("\xc3\xa4x");
    struct Case {
        const char* name;
        QByteArray bytes;
        QString expected;
    };
    // Arrays that contain zero bytes are given an explicit length, because a plain C string would
    // end at the first zero. Without a mark the bytes must be valid UTF-8 as a whole, or all of
    // them are read as windows-1252. That is why the cut-off pair E2 82 turns into two separate
    // characters and is not replaced or dropped.
    const std::vector<Case> cases = {
        {"utf-8 with mark", QByteArray("\xEF\xBB\xBF\xC3\xA4x"), umlaut},
        {"utf-8 without mark", QByteArray("\xC3\xA4x"), umlaut},
        {"utf-16le with mark", QByteArray("\xFF\xFE\xE4\x00x\x00", 6), umlaut},
        {"utf-16be with mark", QByteArray("\xFE\xFF\x00\xE4\x00x", 6), umlaut},
        {"utf-16le odd last byte dropped", QByteArray("\xFF\xFE\xE4\x00x\x00y", 7), umlaut},
        {"lone e9 is windows-1252", QByteArray("caf\xE9"), QString::fromUtf8("caf\xc3\xa9")},
        {"windows-1252 euro sign", QByteArray("\x80 5"), QString::fromUtf8("\xe2\x82\xac 5")},
        {"truncated sequence is not utf-8", QByteArray("ab\xE2\x82"), QString::fromUtf8("ab\xc3\xa2\xe2\x80\x9a")},
        {"overlong lead is not utf-8", QByteArray("\xC0\xAF"), QString::fromUtf8("\xc3\x80\xc2\xaf")},
        {"utf-16 without mark is not recognised, NUL kept", QByteArray("a\x00", 2), QString::fromLatin1("a\0", 2)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeDelimitedText(c.bytes), c.expected) << c.name;
    // Bytes are swapped in pairs, so the odd fifth one stays where it is.
    EXPECT_EQ(swapUtf16ByteOrder(QByteArray("abcde")), QByteArray("badce"));
}

TEST(CsvRenderer, FillsOneSheetOfPlainCells)
{
    const SpreadsheetWorkbook workbook = load(QStringLiteral("report.data.csv"), "name,qty\n\"Smith, J\",  12 \n,\n");
    ASSERT_EQ(workbook.sheets.size(), 1u);
    EXPECT_TRUE(workbook.cellFormats.empty());
    EXPECT_TRUE(workbook.path.endsWith(QStringLiteral("report.data.csv")));
    const SpreadsheetSheet& sheet = workbook.sheets[0];
    // Only the last suffix is removed from the file name to get the sheet name.
    EXPECT_EQ(sheet.name, QStringLiteral("report.data"));
    EXPECT_EQ(sheet.lastRow, 2);
    EXPECT_EQ(sheet.lastColumn, 1);
    EXPECT_EQ(cellText(sheet, 1, 0), QStringLiteral("Smith, J"));
    EXPECT_EQ(cellText(sheet, 1, 1), QStringLiteral("  12 ")); // no trimming, no number recognition
    // The row made of a single comma still gets two real cells with empty text.
    EXPECT_EQ(cellText(sheet, 2, 0), QString());
    EXPECT_EQ(cellText(sheet, 2, 1), QString());
    EXPECT_FALSE(sheet.cells.at(cellKey(1, 1)).isNumber);
    EXPECT_TRUE(sheet.complete);
    EXPECT_EQ(sheet.frozenRows, 0);

    // Nothing is left of this file name without its suffix, so a fixed sheet name is used.
    EXPECT_EQ(load(QStringLiteral(".csv"), "a\n").sheets.at(0).name, QStringLiteral("CSV"));
    EXPECT_EQ(load(QStringLiteral("t.tsv"), "a,b\tc\n").sheets.at(0).lastColumn, 1);
}

TEST(CsvRenderer, CapsRowsAndColumns)
{
    QByteArray text;
    for (int i = 0; i < 2500; ++i)
        text += QByteArray::number(i) + '\n';
    // The line put in front has 249 commas and so 250 fields, beyond the cap of 200 columns. It
    // also moves the numbers down by one row, which is why row 1999, the last one kept, shows
    // 1998.
    text.prepend(QByteArray(249, ',') + "end\n");
    const SpreadsheetSheet sheet = load(QStringLiteral("big.csv"), text).sheets.at(0);
    EXPECT_EQ(sheet.lastRow, 1999);
    EXPECT_EQ(sheet.lastColumn, 199);
    EXPECT_EQ(cellText(sheet, 1999, 0), QStringLiteral("1998"));
    EXPECT_EQ(cellText(sheet, 0, 200), QStringLiteral("<none>"));
}

TEST(CsvRenderer, CutsLargeFilesToTheirHead)
{
    // No line break at all: cut at exactly 8 MiB, even inside a character.
    QByteArray noBreaks(int(kMaxBytes) - 1, 'a');
    noBreaks += QByteArray("\xC3\xA4", 2);
    noBreaks += QByteArray(1024 * 1024, 'b');
    const SpreadsheetSheet one = load(QStringLiteral("wide.csv"), noBreaks).sheets.at(0);
    const QString text = cellText(one, 0, 0);
    EXPECT_EQ(text.size(), int(kMaxBytes)); // 8 MiB - 1 letters and one 8-bit fallback character
    // The cut leaves the lead byte C3 without its second half. The text is then no longer valid
    // UTF-8, so it is read as windows-1252, where C3 is a character of its own.
    EXPECT_EQ(text.right(1), QString::fromUtf8("\xc3\x83"));

    // With line breaks the cut goes back to just after the last one.
    // 8000-byte lines: 1048 of them fit after the 5-byte first line, the 1049th is cut away.
    QByteArray rows = "head\n";
    const QByteArray line = QByteArray(7998, 'x') + "\r\n";
    while (rows.size() < 9 * 1024 * 1024)
        rows += line;
    const SpreadsheetSheet lines = load(QStringLiteral("rows.csv"), rows).sheets.at(0);
    // (8,388,608 - 5) / 8000 is about 1048.6, and the first line takes row 0, so the last whole
    // line is row 1048.
    EXPECT_EQ(lines.lastRow, 1048);
    EXPECT_EQ(cellText(lines, 1048, 0).size(), 7998);
}

TEST(DelimitedText, CutsUtf16HeadsAtWholeLineBreaks)
{
    // U+4E0A and U+4E0D hold the bytes 0x0A and 0x0D, U+0A05 and U+0D05 too,
    // in either byte order; none of them is a line break.
    const QString tail = QString::fromUtf8("c,\xe4\xb8\x8a\xe4\xb8\x8d\xe0\xa8\x85\xe0\xb4\x85");
    // The text's units are in the byte order of the machine, so this expects a little-endian host.
    // Swapping the whole array also turns the mark FF FE into FE FF, which keeps mark and content
    // in agreement.
    const auto utf16 = [](const QString& text, bool littleEndian) {
        QByteArray bytes = QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        return littleEndian ? bytes : swapUtf16ByteOrder(bytes);
    };
    struct Case {
        const char* name;
        bool littleEndian;
        QString head;
        QString kept;
    };
    const Case cases[] = {
        {"LF, little-endian", true, QStringLiteral("a,b\n") + tail, QStringLiteral("a,b\n")},
        {"LF, big-endian", false, QStringLiteral("a,b\n") + tail, QStringLiteral("a,b\n")},
        {"CR LF, little-endian", true, QStringLiteral("a\r\nb\r\n") + tail, QStringLiteral("a\r\nb\r\n")},
        {"lone CR, big-endian", false, QStringLiteral("a\rb") + tail, QStringLiteral("a\r")},
        {"no break, little-endian", true, tail, tail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = utf16(c.head, c.littleEndian);
        // The cut has to compare whole 16-bit units. In the first case a search by single bytes
        // would stop inside U+4E0A in the tail and keep part of a character. With no break at all
        // the bytes stay as they are.
        cutAtLastLineBreak(&bytes);
        EXPECT_EQ(bytes, utf16(c.kept, c.littleEndian));
        EXPECT_EQ(decodeDelimitedText(bytes), c.kept);
    }

    // Through the renderer: a long UTF-16 file keeps whole rows only.
    const QString row = QStringLiteral("1,") + QString(4000, QChar(0x4E0A)) + QStringLiteral(",end\r\n");
    QString text;
    while (text.size() * 2 < 9 * 1024 * 1024)
        text += row;
    const SpreadsheetSheet sheet = load(QStringLiteral("wide16.csv"), utf16(text, true)).sheets.at(0);
    EXPECT_EQ(cellText(sheet, sheet.lastRow, 2), QStringLiteral("end"));
    EXPECT_EQ(cellText(sheet, sheet.lastRow, 1).size(), 4000);
}

TEST(CsvRenderer, RefusesWhatItCannotShow)
{
    QString error;
    // A byte order mark and blank lines are not content, so the file isn't empty but has no
    // records.
    load(QStringLiteral("empty.csv"), "\xEF\xBB\xBF\r\n\n", &error);
    EXPECT_EQ(error, QStringLiteral("Delimited file has no previewable rows"));

    SpreadsheetPreviewWidget view;
    CsvRenderer renderer;
    const QString dir = glimra_test::makeTempDir();
    const QString txt = glimra_test::writeFile(dir + QStringLiteral("/data.txt"), "a,b\n");
    EXPECT_FALSE(renderer.renderFile(glimra_test::dispatchRequest(txt), view, &error));
    EXPECT_EQ(error, QStringLiteral("Delimited table preview currently supports only CSV/TSV"));
    // The error pointer is optional, and a refusal without one must still return false.
    EXPECT_FALSE(renderer.renderFile(glimra_test::dispatchRequest(txt), view, nullptr));

    error.clear();
    EXPECT_FALSE(renderer.renderFile(glimra_test::dispatchRequest(dir + QStringLiteral("/missing.csv")), view, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("missing.csv"))) << error.toStdString();

    // A file at the whole-file size limit is refused like any whole-file read, without reading it.
    const QString huge = dir + QStringLiteral("/huge.csv");
    // Setting the length to 2 GiB creates the size without writing the data. The cast comes before
    // the shift because 1 << 31 does not fit in a 32-bit int.
    const int fd = ::open(QFile::encodeName(huge).constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t(1) << 31), 0);
    ::close(fd);
    EXPECT_FALSE(renderer.renderFile(glimra_test::dispatchRequest(huge), view, &error));
    EXPECT_EQ(error, QStringLiteral("File is too large to preview: huge.csv"));
}

TEST(CsvRenderer, ShowsTheTableInTheView)
{
    CsvRenderer renderer;
    EXPECT_EQ(renderer.name(), QStringLiteral("CSV Spreadsheet"));
    EXPECT_EQ(renderer.target(), PreviewTarget::SpreadsheetPreview);
    // The upper-case suffix shows that the extension check ignores case.
    const QString path = glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/Report.CSV"),
                                                "a,b\n1,2\n");
    SpreadsheetPreviewWidget view;
    QString error;
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, &error)) << error.toStdString();
    EXPECT_EQ(view.model()->rowCount(), 2);
    EXPECT_EQ(view.model()->columnCount(), 2);
    EXPECT_EQ(view.model()->index(1, 1).data().toString(), QStringLiteral("2"));
}

// A table cut at a cap carries the limit text for the sheet view; one that
// fits carries no warning.
TEST(CsvRenderer, CutTablesSayTheCut)
{
    const QStringList cut {ConvertError::contentLimitWarning()};
    QByteArray rows;
    // Exactly as many rows as the cap allows. The final line break ends the last record and does
    // not start another, so this table counts as complete.
    for (int i = 0; i < kMaxRecords; ++i)
        rows += QByteArray::number(i) + '\n';
    // The cases come in pairs around each limit. kMaxFields - 1 commas give exactly kMaxFields
    // fields, and one comma more goes past the cap. In the last case the cut goes back to the line
    // break after "a", leaving a single short row, so the warning there can only come from the
    // byte limit.
    const struct {
        const char* name;
        QByteArray text;
        QStringList warnings;
    } cases[] = {
        {"rows up to the cap", rows, {}},
        {"a row past the cap", rows + "more\n", cut},
        {"fields up to the cap", QByteArray(kMaxFields - 1, ',') + "end\n", {}},
        {"a field past the cap", QByteArray(kMaxFields, ',') + "end\n", cut},
        {"a file past the bytes read", QByteArray("a\n") + QByteArray(int(kMaxBytes), 'b'), cut},
    };
    for (const auto& c : cases)
        EXPECT_EQ(load(QStringLiteral("cut.csv"), c.text).warnings, c.warnings) << c.name;
}
