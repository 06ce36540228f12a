#pragma once

// Decoding and splitting of comma- and tab-separated text for the CSV renderer.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

namespace delimited_text {

// Limits against large or hostile tables, all in one place:
// - only the first kMaxBytes of a file are decoded and split (cut back to the
//   last line break before decoding), so the cost never grows with the file;
// - parsing stops at kMaxRecords records, so the rest of a long file is never split;
// - fields after the kMaxFields-th of a record are dropped while parsing, so a
//   line of millions of separators cannot fill memory with empty fields.
constexpr qint64 kMaxBytes = 0x800000;
constexpr int kMaxRecords = 2000;
constexpr int kMaxFields = 200;

using Record = QStringList;

// Text from the bytes: UTF-8 or UTF-16 by byte-order mark, else UTF-8 when the
// bytes are valid UTF-8, else the Windows-1252 code page.
QString decodeDelimitedText(QByteArray bytes);

// A copy with each pair of bytes exchanged; an odd last byte stays in place.
QByteArray swapUtf16ByteOrder(const QByteArray& bytes);

// Records of fields: double-quoted fields may hold delimiters, line breaks and
// doubled quotes; CR, LF and CR LF end records; blank lines give no record.
std::vector<Record> parseDelimitedRecords(const QString& text, QChar delimiter, int maxRecords = kMaxRecords,
                                          int maxFields = kMaxFields);

// Cuts a head that was taken from a longer file back to just after its last
// line break, when that break lies after the first byte; in a head that starts
// with a UTF-16 byte-order mark the break is a whole CR or LF code unit.
void cutAtLastLineBreak(QByteArray* bytes);

} // namespace delimited_text
