/*
 * Reads the BIFF records of an Excel workbook stream into sheets of cell texts and merged ranges.
 * readExcelWorkbook splits the stream into records and makes one pass over them for the
 * workbook-wide tables: date system, code page, shared strings, formats and sheet directory. Only
 * then does it read cells, because they refer to strings and formats by index. Each sheet gets its
 * own range of records and its own SheetBuilder. Strings that run over into CONTINUE records are
 * read through one shared cursor.
 */
#include "legacy_office/excel_reader.h"

#include "core/compound_file_probe.h"
#include "core/convert_error.h"
#include "core/office_open_error.h"
#include "legacy_office/compound_file.h"
#include "legacy_office/legacy_bytes.h"
#include "legacy_office/legacy_limits.h"
#include "legacy_office/legacy_office_parser.h"
#include "legacy_office/legacy_text.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <limits>

using namespace legacy_bytes;
using namespace legacy_limits;

namespace {

enum BiffType : std::uint16_t {
    kFormula = 0x0006,
    kEof = 0x000A,
    kDateMode = 0x0022,
    kFilePass = 0x002F,
    kContinue = 0x003C,
    kCodePage = 0x0042,
    kBoundSheet = 0x0085,
    kMulRk = 0x00BD,
    kXf = 0x00E0,
    kMergedCells = 0x00E5,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolErr = 0x0205,
    kString = 0x0207,
    kRk = 0x027E,
    kFormat = 0x041E,
    kBof = 0x0809,
};

constexpr std::uint16_t kChartSubstream = 0x0020;

double doubleAt(const QByteArray& bytes, int pos)
{
    // The bits are copied with memcpy, since reading the integer through a double pointer would
    // break the aliasing rules.
    const std::uint64_t bits = u64(bytes, pos);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Text of `count` characters at `pos`: UTF-16LE when bit 0 of the option
// byte is set, else Latin-1; empty when the payload does not hold it all.
QString optionText(const QByteArray& payload, int pos, int count, std::uint8_t option)
{
    const bool wide = option & 0x01;
    const std::int64_t byteLength = std::int64_t(count) * (wide ? 2 : 1);
    if (!fits(payload, pos, byteLength))
        return QString();
    return wide ? decodeUtf16LeText(payload, pos, int(byteLength)) : decodeLatin1Text(payload.mid(pos, int(byteLength)));
}

// The byte sequence of all segments, read front to back.
class SegmentReader {
public:
    // The reader keeps a reference, so it moves the caller's own cursor. readSharedStrings and
    // readContinuedCharacters each build a reader over the same cursor and carry on where the
    // other stopped.
    explicit SegmentReader(BiffContinuationCursor& cursor)
        : c_(cursor)
    {
    }

    bool byte(std::uint8_t* out)
    {
        // Used-up and empty segments are stepped over before the read, which lets a multi-byte
        // number straddle two segments.
        while (c_.segmentIndex < int(c_.segments.size()) && c_.offset >= c_.segments[std::size_t(c_.segmentIndex)].size()) {
            ++c_.segmentIndex;
            c_.offset = 0;
        }
        if (c_.segmentIndex >= int(c_.segments.size()))
            return false;
        *out = std::uint8_t(c_.segments[std::size_t(c_.segmentIndex)].at(c_.offset++));
        return true;
    }

    // Low byte first: 0x34 then 0x12 gives 0x1234. If the data ends after the low byte, that byte
    // stays consumed and the output is left untouched.
    bool u16(std::uint16_t* out)
    {
        std::uint8_t lo = 0, hi = 0;
        if (!byte(&lo) || !byte(&hi))
            return false;
        *out = std::uint16_t(lo | hi << 8);
        return true;
    }

    bool u32(std::uint32_t* out)
    {
        std::uint16_t lo = 0, hi = 0;
        if (!u16(&lo) || !u16(&hi))
            return false;
        *out = std::uint32_t(lo) | std::uint32_t(hi) << 16;
        return true;
    }

    // Skips n bytes across segments; false when the data ends first. 64-bit:
    // a run count times 4 plus an extended size can pass 4 GiB.
    bool skip(std::uint64_t n)
    {
        while (n > 0) {
            if (c_.segmentIndex >= int(c_.segments.size()))
                return false;
            const QByteArray& segment = c_.segments[std::size_t(c_.segmentIndex)];
            const std::uint64_t left = std::uint64_t(std::max(0, segment.size() - c_.offset));
            // When n equals what is left, the cursor stops at the segment's end without moving on,
            // so atSegmentEnd() is true afterwards. With 4 bytes left and n = 10, it moves to the
            // next segment with 6 still to skip.
            if (n <= left) {
                c_.offset += int(n);
                return true;
            }
            n -= left;
            ++c_.segmentIndex;
            c_.offset = 0;
        }
        return true;
    }

    // Steps to the next segment holding data; false when there is none.
    bool nextSegmentWithData()
    {
        do {
            ++c_.segmentIndex;
            c_.offset = 0;
        } while (c_.segmentIndex < int(c_.segments.size()) && c_.segments[std::size_t(c_.segmentIndex)].isEmpty());
        return c_.segmentIndex < int(c_.segments.size());
    }

    // Looks without moving. readContinuedCharacters needs this to notice a boundary before byte()
    // steps across it and takes the option byte for text.
    bool atSegmentEnd() const
    {
        return c_.segmentIndex >= int(c_.segments.size())
            || c_.offset >= c_.segments[std::size_t(c_.segmentIndex)].size();
    }

private:
    BiffContinuationCursor& c_;
};

// State carried from record to record within one sheet. Each sheet starts with a fresh builder, so
// an open substream or a waiting formula cannot affect the next sheet.
struct SheetBuilder {
    LegacyOfficeSheet sheet;
    // BOF records met and not yet closed by an EOF: a chart embedded in the
    // sheet is a substream of its own whose cached series look like cells.
    int substreamDepth = 0;
    bool inChart = false;
    // Set while a formula with a text result waits for its STRING record. That record carries no
    // position, so the formula's row and column are kept here.
    bool pendingFormula = false;
    int pendingRow = 0;
    int pendingColumn = 0;
};

void readCellRecord(const BiffRecord& record, const QByteArray& stream, const ExcelFormatContext& formats,
                    const std::vector<QString>& sharedStrings, int codePage, SheetBuilder* b)
{
    const QByteArray p = record.payload(stream);
    const int row = u16(p, 0);
    const int column = u16(p, 2);
    const int xf = u16(p, 4);
    switch (record.recordType) {
    case kFormula:
        if (p.size() < 14)
            return;
        // The result takes 8 bytes from offset 6. If its last two bytes are 0xFFFF it is not a
        // number, and byte 6 gives the kind: 0 for text that follows in a STRING record, 1 for a
        // boolean, 2 for an error. For the last two, byte 8 holds the value. Other kinds add no
        // cell.
        if (u16(p, 12) != 0xFFFF) {
            addSheetCell(&b->sheet, row, column, formatExcelCellValue(doubleAt(p, 6), xf, formats));
        } else if (u8(p, 6) == 0) {
            b->pendingFormula = true;
            b->pendingRow = row;
            b->pendingColumn = column;
        } else if (u8(p, 6) == 1) {
            addSheetCell(&b->sheet, row, column, u8(p, 8) ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        } else if (u8(p, 6) == 2) {
            addSheetCell(&b->sheet, row, column, excelErrorText(u8(p, 8)));
        }
        return;
    case kString: {
        if (!b->pendingFormula)
            return;
        const int length = u16(p, 0);
        const std::uint8_t option = u8(p, 2);
        const std::int64_t byteLength = std::int64_t(length) * (option & 0x01 ? 2 : 1);
        QString text;
        if (fits(p, 3, byteLength))
            text = option & 0x01 ? decodeUtf16LeText(p, 3, int(byteLength))
                                 : decodeCodePageText(p.mid(3, int(byteLength)), codePage);
        addSheetCell(&b->sheet, b->pendingRow, b->pendingColumn, text);
        // Cleared even if the text did not fit, so a second STRING record cannot add another cell
        // at the same place.
        b->pendingFormula = false;
        return;
    }
    case kLabelSst:
        if (p.size() >= 10) {
            const std::uint32_t index = u32(p, 6);
            // The string table may be shorter than the file's indexes expect, because it is capped
            // and ends early on damaged data. A cell whose string is absent is left out.
            if (index < sharedStrings.size())
                addSheetCell(&b->sheet, row, column, sharedStrings[index]);
        }
        return;
    case kNumber:
        if (p.size() >= 14)
            addSheetCell(&b->sheet, row, column, formatExcelCellValue(doubleAt(p, 6), xf, formats));
        return;
    case kRk:
        if (p.size() >= 10)
            addSheetCell(&b->sheet, row, column, formatExcelCellValue(decodeRkValue(u32(p, 6)), xf, formats));
        return;
    case kMulRk:
        if (p.size() >= 12) {
            // The payload holds the row, the first column, 6 bytes per cell and a closing 2-byte
            // column, so 6 bytes are not entries. A 24-byte payload has (24 - 6) / 6 = 3 cells, at
            // offsets 4, 10 and 16, each an XF index followed by an RK value.
            const int entries = (p.size() - 6) / 6;
            for (int k = 0; k < entries; ++k) {
                const int at = 4 + 6 * k;
                addSheetCell(&b->sheet, row, column + k,
                             formatExcelCellValue(decodeRkValue(u32(p, at + 2)), u16(p, at), formats));
            }
        }
        return;
    case kLabel:
        if (p.size() >= 8)
            addSheetCell(&b->sheet, row, column, readLabelText(p, codePage));
        return;
    case kBoolErr:
        if (p.size() >= 8) {
            const int value = u8(p, 6);
            // Byte 7 says how to read byte 6: as an error code when nonzero, else as a boolean.
            addSheetCell(&b->sheet, row, column,
                         u8(p, 7) ? excelErrorText(value) : (value ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
        }
        return;
    case kMergedCells: {
        if (p.size() < 2)
            return;
        const int count = u16(p, 0);
        // The count comes from the file, so the loop also stops at the last range that lies wholly
        // in the payload.
        for (int i = 0; i < count && fits(p, 2 + 8 * std::int64_t(i), 8); ++i) {
            const int at = 2 + 8 * i;
            LegacyMergedRange range;
            // Ranges are clamped to the grid the sheet can hold; a merge down a whole column ends
            // at the last allowed row.
            range.firstRow = std::min<int>(u16(p, at), kMaxSheetRows - 1);
            range.lastRow = std::min<int>(u16(p, at + 2), kMaxSheetRows - 1);
            range.firstColumn = std::min<int>(u16(p, at + 4), kMaxSheetColumns - 1);
            range.lastColumn = std::min<int>(u16(p, at + 6), kMaxSheetColumns - 1);
            if (range.lastRow < range.firstRow || range.lastColumn < range.firstColumn)
                continue;
            b->sheet.merges.push_back(range);
            // Merges widen the sheet's extent even where no cell has text.
            b->sheet.maxRow = std::max(b->sheet.maxRow, range.lastRow);
            b->sheet.maxColumn = std::max(b->sheet.maxColumn, range.lastColumn);
        }
        return;
    }
    default:
        return;
    }
}

// Cell records count only in the sheet's own substream (or before any BOF),
// never inside a nested one or in a chart's.
bool inSheetSubstream(const BiffRecord& record, const QByteArray& stream, SheetBuilder* b)
{
    if (record.recordType == kBof) {
        ++b->substreamDepth;
        // Only the outermost BOF decides whether the sheet itself is a chart. A chart embedded in
        // a worksheet raises the depth to 2 and is excluded by depth alone, so inChart stays false
        // and the worksheet's cells count again after the chart's EOF.
        if (b->substreamDepth == 1)
            b->inChart = u16(record.payload(stream), 2) == kChartSubstream;
        return false;
    }
    if (record.recordType == kEof) {
        // A surplus EOF cannot push the depth below zero, which would make a later nested BOF look
        // like the outermost one.
        b->substreamDepth = std::max(0, b->substreamDepth - 1);
        return false;
    }
    return b->substreamDepth <= 1 && !b->inChart;
}

// The text length is at byte 6, the option byte at 7 and the text from 8 on. A name that is empty
// or does not fit is replaced by a numbered one, such as "Sheet3" for position 3.
QString sheetName(const QByteArray& p, int position)
{
    const int length = u8(p, 6);
    const QString name = optionText(p, 8, length, u8(p, 7));
    return name.isEmpty() ? LegacyOfficeParser::tr("Sheet%1").arg(position) : name;
}

} // namespace

// Judges by the first record alone; an empty result means no older format was recognised. The
// record types of Excel 2 to 4 are enough by themselves, but 0x0809 is shared with newer files, so
// there the version word at offset 4 decides.
QString olderExcelFormat(const QByteArray& stream)
{
    const int length = u16(stream, 2);
    if (stream.size() < 8 || length < 4 || length > 0x100)
        return QString();
    switch (u16(stream, 0)) {
    case 0x0009: return QStringLiteral("Excel 2.x");
    case 0x0209: return QStringLiteral("Excel 3.0");
    case 0x0409: return QStringLiteral("Excel 4.0");
    case kBof: return u16(stream, 4) == 0x0500 ? QStringLiteral("Excel 5.0/95") : QString();
    default: return QString();
    }
}

QString excelErrorText(int code)
{
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    case 0x2A: return QStringLiteral("#N/A");
    // Unknown codes stay visible, in decimal: 0x2B gives "#ERROR(43)".
    default: return QStringLiteral("#ERROR(%1)").arg(code);
    }
}

// A record is a 2-byte type, a 2-byte length and the payload, so a record at 0 with length 8 is
// followed by one at 12. Only the position is stored, and payload() needs the same stream again
// later. A record that runs past the end stops the split, and those before it are kept. The result
// ascends by offset, as biffRecordRange requires.
std::vector<BiffRecord> splitBiffRecords(const QByteArray& stream)
{
    std::vector<BiffRecord> records;
    std::int64_t pos = 0;
    const std::int64_t size = stream.size();
    while (size - pos >= 4) {
        BiffRecord record;
        record.recordType = u16(stream, pos);
        record.payloadLength = u16(stream, pos + 2);
        if (size - (pos + 4) < record.payloadLength)
            break;
        record.streamOffset = int(pos);
        records.push_back(record);
        pos += 4 + record.payloadLength;
    }
    return records;
}

// Finds the records that start in [begin, end) and returns them as a half-open index range. With
// records at 0, 12 and 30, begin 12 and end 30 give {1, 2}. A begin inside a record selects from
// the next one on, and an end before begin gives an empty range.
std::pair<std::size_t, std::size_t> biffRecordRange(const std::vector<BiffRecord>& records, std::uint64_t begin,
                                                    std::uint64_t end)
{
    const auto before = [](const BiffRecord& record, std::uint64_t offset) {
        return std::uint64_t(record.streamOffset) < offset;
    };
    const auto first = std::lower_bound(records.begin(), records.end(), begin, before);
    const auto last = std::lower_bound(first, records.end(), std::max(begin, end), before);
    return {std::size_t(first - records.begin()), std::size_t(last - records.begin())};
}

// Reads count characters whose width may change at each segment boundary. If 6 of 10 characters
// end a segment and the next one starts with option 1, the other 4 are read as two bytes each. On
// failure the output is untouched, but the cursor has already moved.
bool readContinuedCharacters(BiffContinuationCursor& cursor, int count, bool highByte, QString* out)
{
    SegmentReader reader(cursor);
    QString text;
    text.reserve(std::min(count, 0x10000));
    bool wide = highByte;
    for (int i = 0; i < count; ++i) {
        // This is checked only while characters are still due. Text that ends exactly at a
        // boundary leaves the next segment's first byte alone, because what follows there is not a
        // continuation of this text.
        if (reader.atSegmentEnd()) {
            // A CONTINUE record restarts with its own option byte.
            if (!reader.nextSegmentWithData())
                return false;
            std::uint8_t option = 0;
            reader.byte(&option);
            wide = option & 0x01;
            if (reader.atSegmentEnd() && !reader.nextSegmentWithData())
                return false;
        }
        if (wide) {
            std::uint16_t unit = 0;
            if (!reader.u16(&unit))
                return false;
            text.append(QChar(unit));
        } else {
            std::uint8_t b = 0;
            if (!reader.byte(&b))
                return false;
            // One-byte characters map straight to U+0000 to U+00FF, which is Latin-1; the
            // workbook's code page plays no part here.
            text.append(QChar(b));
        }
    }
    if (out)
        *out = text;
    return true;
}

// Takes the SST payload followed by those of its CONTINUE records. Cells refer to strings by
// position, so a string that cannot be read ends the list; skipping it would shift every later
// index.
std::vector<QString> readSharedStrings(const std::vector<QByteArray>& segments, bool* cut)
{
    std::vector<QString> strings;
    if (segments.empty() || segments.front().size() < 8)
        return strings;
    BiffContinuationCursor cursor;
    cursor.segments = segments;
    SegmentReader reader(cursor);
    std::uint32_t unique = 0;
    if (!reader.skip(4) || !reader.u32(&unique))
        return strings;
    const std::uint32_t wanted = std::min<std::uint32_t>(unique, kMaxSharedStrings);
    if (cut)
        *cut = unique > wanted;
    // The wanted number comes from the file, so only a modest part is reserved up front.
    strings.reserve(std::min<std::uint32_t>(wanted, 4096));
    for (std::uint32_t i = 0; i < wanted; ++i) {
        std::uint16_t count = 0;
        std::uint8_t option = 0;
        std::uint16_t runs = 0;
        std::uint32_t extended = 0;
        if (!reader.u16(&count) || !reader.byte(&option))
            break;
        // Option bit 0x08 announces a run count and 0x04 an extended size. Both numbers stand
        // before the text in this order, while the data they measure comes after it.
        if ((option & 0x08) && !reader.u16(&runs))
            break;
        if ((option & 0x04) && !reader.u32(&extended))
            break;
        QString text;
        if (!readContinuedCharacters(cursor, count, option & 0x01, &text))
            break;
        // Formatting runs take 4 bytes each, so 3 runs and an extended size of 20 mean 32 bytes to
        // pass before the next string starts.
        if (!reader.skip(std::uint64_t(runs) * 4 + std::uint64_t(extended)))
            break;
        // Empty strings are stored too, to keep the positions right.
        strings.push_back(stripBiffControls(text));
    }
    return strings;
}

QString readFormatRecordCode(const QByteArray& payload)
{
    if (payload.size() < 3)
        return QString();
    const int count = u16(payload, 2);
    // Two layouts are tried. The first has a 16-bit count, an option byte and text from offset 5;
    // the second has an 8-bit length and text from offset 3. For "0.00" in the second layout,
    // bytes 0x04 0x30 read as a count of 12292, which is over 255 and leads to the fallback.
    if (payload.size() > 4 && count >= 1 && count <= 255) {
        const std::uint8_t option = u8(payload, 4);
        const std::int64_t byteLength = std::int64_t(count) * (option & 0x01 ? 2 : 1);
        if (fits(payload, 5, byteLength))
            return optionText(payload, 5, count, option);
    }
    const int length = u8(payload, 2);
    return fits(payload, 3, length) ? decodeLatin1Text(payload.mid(3, length)) : QString();
}

QString readLabelText(const QByteArray& payload, int codePage)
{
    if (payload.size() <= 7)
        return QString();
    const int count = u16(payload, 6);
    // If the text fits after an option byte it is read that way, else as code page text from
    // offset 8. With a count of 5, a 14-byte payload takes the first path and a 13-byte one the
    // second, where the length is cut to what is there.
    if (payload.size() > 8) {
        const std::uint8_t option = u8(payload, 8);
        const std::int64_t byteLength = std::int64_t(count) * (option & 0x01 ? 2 : 1);
        if (fits(payload, 9, byteLength))
            return optionText(payload, 9, count, option);
    }
    const int take = std::min(count, payload.size() - 8);
    return decodeCodePageText(payload.mid(8, take), codePage);
}

// An RK value packs a number into 30 bits plus two flags: bit 1 marks a signed integer, bit 0 a
// division by 100. For example 0x1EF has both flags set and holds 123, so it gives 1.23.
double decodeRkValue(std::uint32_t rk)
{
    double value = 0;
    if (rk & 0x02) {
        // The cast to a signed type comes before the shift so that the sign is kept: 0xFFFFFFFE
        // gives -1.
        value = double(std::int32_t(rk) >> 2);
    } else {
        // Without the integer flag the 30 bits are the top of a double whose other bits are zero;
        // 0x3FF00000 gives 1.0.
        const std::uint64_t bits = std::uint64_t(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return rk & 0x01 ? value / 100.0 : value;
}

QString stripBiffControls(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Drops control characters below 0x20 except 0x07 and the range 0x09 to 0x0D, which
        // includes tab and line breaks.
        if (u < 0x20 && u != 0x07 && (u < 0x09 || u > 0x0D))
            continue;
        out.append(c);
    }
    return out;
}

// The one gate through which cells enter a sheet. Positions outside the grid are refused here,
// which also covers a multi-cell record running past the last column. Text that is empty once
// stripped adds nothing, so blank cells do not widen the sheet's extent.
void addSheetCell(LegacyOfficeSheet* sheet, int row, int column, QString text)
{
    if (!sheet || row < 0 || row >= kMaxSheetRows || column < 0 || column >= kMaxSheetColumns)
        return;
    text = stripBiffControls(text);
    if (text.isEmpty())
        return;
    sheet->cells.push_back({row, column, std::move(text)});
    sheet->maxRow = std::max(sheet->maxRow, row);
    sheet->maxColumn = std::max(sheet->maxColumn, column);
}

// Returns false with a message in error, which may be null. When no sheet has content, out has
// already been filled by then, so only the return value tells success from failure.
bool LegacyOfficeParser::readExcelWorkbook(const CompoundFile& file, const QString& path, LegacyOfficeDocument* out,
                                           QString* error)
{
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    const auto failWith = [&fail](OfficeOpenError::Kind kind) {
        OfficeOpenError reason;
        reason.kind = kind;
        if (kind == OfficeOpenError::MissingPart)
            reason.part = QStringLiteral("Workbook");
        return fail(reason.message());
    };

    QByteArray stream = file.stream(QLatin1String(kWorkbookStream));
    if (stream.isEmpty())
        stream = file.stream(QLatin1String(kBookStream));
    if (stream.size() < 4)
        return failWith(OfficeOpenError::MissingPart);
    // This comes before the record split, so that a recognised older format is named in the
    // message and not read with the wrong layouts.
    const QString older = olderExcelFormat(stream);
    if (!older.isEmpty())
        return fail(olderFormatMessage(older, LegacyKindExcel));
    const std::vector<BiffRecord> records = splitBiffRecords(stream);
    if (records.empty())
        return fail(tr("No BIFF records were found in the legacy Excel workbook."));
    // The whole list is searched before anything is decoded, as the contents of an encrypted
    // workbook would only give garbage.
    for (const BiffRecord& record : records)
        if (record.recordType == kFilePass)
            return failWith(OfficeOpenError::Encrypted);

    ExcelFormatContext formats;
    int codePage = 1252;
    std::vector<QString> sharedStrings;
    std::vector<BiffSheetEntry> directory;
    // The caps of the sheet directory and the string table, said once.
    bool sheetsCut = false;
    bool stringsCut = false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const BiffRecord& record = records[i];
        const QByteArray p = record.payload(stream);
        switch (record.recordType) {
        case kDateMode:
            if (p.size() >= 2)
                formats.date1904 = u16(p, 0) != 0;
            break;
        case kCodePage:
            if (p.size() >= 2)
                codePage = u16(p, 0);
            break;
        case kSst: {
            std::vector<QByteArray> segments {p};
            // Only the CONTINUE records directly behind the SST belong to it. Advancing i here
            // keeps the outer loop from visiting them again.
            while (i + 1 < records.size() && records[i + 1].recordType == kContinue)
                segments.push_back(records[++i].payload(stream));
            sharedStrings = readSharedStrings(segments, &stringsCut);
            break;
        }
        case kBoundSheet:
            if (p.size() >= 8 && int(directory.size()) < kMaxSheets)
                directory.push_back({u32(p, 0), sheetName(p, int(directory.size()) + 1)});
            else if (p.size() >= 8)
                sheetsCut = true;
            break;
        case kXf:
            // Cells name their XF by position, so the list has to keep the order of the records.
            if (p.size() >= 4)
                formats.xfFormatIndexes.push_back(u16(p, 2));
            break;
        case kFormat:
            if (p.size() >= 3) {
                const QString code = readFormatRecordCode(p);
                if (!code.isEmpty())
                    formats.formatCodes[u16(p, 0)] = code;
            }
            break;
        default:
            break;
        }
    }

    QStringList warnings;
    if (directory.empty()) {
        // Offset 0 with no following entry makes this one sheet cover all records.
        directory.push_back({0, tr("Sheet%1").arg(1)});
        warnings.append(tr("The workbook sheet directory was missing; records were exposed as a single worksheet."));
    }
    // Each sheet ends where the next one starts, so the offsets must ascend: entries at 900 and
    // 400 become the ranges 400 to 900 and 900 to the end. Sheets are therefore delivered in
    // stream order.
    std::stable_sort(directory.begin(), directory.end(),
                     [](const BiffSheetEntry& a, const BiffSheetEntry& b) { return a.streamOffset < b.streamOffset; });
    out->kind = LegacyKindExcel;
    out->title = QFileInfo(path).completeBaseName();
    if (sheetsCut || stringsCut)
        warnings.append(ConvertError::contentLimitWarning());
    out->warnings = warnings;

    bool anyContent = false;
    for (std::size_t s = 0; s < directory.size(); ++s) {
        const std::uint64_t end = s + 1 < directory.size() ? std::uint64_t(directory[s + 1].streamOffset)
                                                           : std::numeric_limits<std::uint64_t>::max();
        const auto range = biffRecordRange(records, directory[s].streamOffset, end);
        SheetBuilder builder;
        builder.sheet.name = directory[s].name;
        for (std::size_t r = range.first; r < range.second; ++r)
            if (inSheetSubstream(records[r], stream, &builder))
                readCellRecord(records[r], stream, formats, sharedStrings, codePage, &builder);
        // Merged ranges alone count as content. Sheets without any are still added, and the call
        // fails only if all of them are empty.
        anyContent = anyContent || !builder.sheet.cells.empty() || !builder.sheet.merges.empty();
        out->sheets.push_back(std::move(builder.sheet));
    }
    if (!anyContent)
        return fail(tr("No readable cells were found in the legacy Excel workbook."));
    out->warnings.append(tr("Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel "
                            "formatting are not rendered yet."));
    return true;
}
