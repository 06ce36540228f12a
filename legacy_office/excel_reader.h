#pragma once

// The Excel 97-2003 (BIFF8) reader's own records and steps, reachable from
// tests. Callers outside the legacy readers use
// LegacyOfficeParser::readExcelWorkbook.

#include "legacy_office/legacy_office_document.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

// One record of the workbook stream. The payload stays in the stream: a
// stream of 256 MiB can hold 64 million empty records, and copying each
// payload would cost far more than the stream itself.
struct BiffRecord {
    std::uint16_t recordType = 0;
    int payloadLength = 0;
    int streamOffset = 0; // offset of the 4-byte header

    // A view of the payload inside `stream`, valid while the stream lives.
    QByteArray payload(const QByteArray& stream) const
    {
        return QByteArray::fromRawData(stream.constData() + streamOffset + 4, payloadLength);
    }
};

struct BiffSheetEntry {
    std::uint32_t streamOffset = 0;
    QString name;
};

struct ExcelFormatContext {
    bool date1904 = false;
    std::map<int, QString> formatCodes;  // FORMAT records by format index
    std::vector<int> xfFormatIndexes;    // number-format index of each XF, in stream order
};

// Text that may run on over CONTINUE records.
struct BiffContinuationCursor {
    std::vector<QByteArray> segments; // the SST payload, then each CONTINUE payload
    int segmentIndex = 0;
    int offset = 0;
};

// The name of the format before 97 that the stream's first record, a BOF,
// shows ("Excel 5.0/95" and older); empty for BIFF8 and anything else.
QString olderExcelFormat(const QByteArray& stream);
// The text of a cell holding an error code: Excel's name of the code.
QString excelErrorText(int code);

// Records in stream order; a truncated last record is dropped with all after it.
std::vector<BiffRecord> splitBiffRecords(const QByteArray& stream);
// The records whose header lies in [begin, end) of the stream, found by
// binary search (records are in stream order): indexes [first, last).
std::pair<std::size_t, std::size_t> biffRecordRange(const std::vector<BiffRecord>& records, std::uint64_t begin,
                                                    std::uint64_t end);

// The shared strings within the string cap; *cut (may be null) tells whether the table held more.
std::vector<QString> readSharedStrings(const std::vector<QByteArray>& segments, bool* cut = nullptr);
bool readContinuedCharacters(BiffContinuationCursor& cursor, int count, bool highByte, QString* out);
QString readFormatRecordCode(const QByteArray& payload);
QString readLabelText(const QByteArray& payload, int codePage);
// The double an RK value stands for.
double decodeRkValue(std::uint32_t rk);
// Drops C0 controls other than U+0007 and U+0009..U+000D.
QString stripBiffControls(const QString& text);
// Appends the cell when it lies in the 2,000 x 200 grid and its text is not
// empty once controls are dropped; raises maxRow and maxColumn.
void addSheetCell(LegacyOfficeSheet* sheet, int row, int column, QString text);

// Value formatting.
QString formatExcelCellValue(double value, int xfIndex, const ExcelFormatContext& context);
bool isDateFormatCode(const QString& code);
// Hours, minutes, seconds and AM/PM only: hours or seconds (elapsed ones
// too), and no year or day.
bool isTimeOnlyFormatCode(const QString& code);
QString formatExcelSerialDate(double serial, bool date1904, int formatIndex);
