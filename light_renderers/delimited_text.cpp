/*
 * Turns the raw bytes of a delimited file into text, and that text into records. A head taken from
 * a longer file goes through cutAtLastLineBreak first, while it is still bytes, so that the cut
 * cannot leave half a character for decodeDelimitedText to judge. Decoding looks for a byte-order
 * mark, then tests for UTF-8, then falls back to an 8-bit code page. The parser then walks the
 * decoded text once, and its only state is the open field, the open record and the quote flag.
 */
#include "light_renderers/delimited_text.h"

#include "platform/code_page.h"

#include <algorithm>
#include <cstring>

namespace delimited_text {
namespace {

QString fromUtf16LittleEndian(const char* data, int byteCount)
{
    // The division drops an odd last byte: 7 bytes give 3 code units.
    const int units = byteCount / 2;
    QString text(units, Qt::Uninitialized);
    for (int i = 0; i < units; ++i) {
        const auto lo = static_cast<unsigned char>(data[2 * i]);
        const auto hi = static_cast<unsigned char>(data[2 * i + 1]);
        text[i] = QChar(static_cast<char16_t>(lo | (hi << 8)));
    }
    return text;
}

bool isContinuation(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0xBF;
}

bool isValidUtf8(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const int n = bytes.size();
    int i = 0;
    while (i < n) {
        const unsigned char lead = p[i];
        int follow = 0;
        if (lead < 0x80)
            follow = 0;
        else if (lead >= 0xC2 && lead <= 0xDF)
            follow = 1;
        else if (lead >= 0xE0 && lead <= 0xEF)
            follow = 2;
        else if (lead >= 0xF0 && lead <= 0xF4)
            follow = 3;
        else
            return false;
        // A sequence cut off by the end fails here, before the loop below could read past the
        // buffer: with n = 2, a lead of 0xE2 at 0 needs index 2.
        if (i + follow >= n && follow > 0)
            return false;
        for (int k = 1; k <= follow; ++k) {
            if (!isContinuation(p[i + k]))
                return false;
        }
        i += follow + 1;
    }
    return true;
}

QString fromWindows1252(const QByteArray& bytes)
{
    // The 8-bit fallback is the Windows ANSI code page, not the (UTF-8) locale,
    // which would turn every byte above 0x7F into a replacement character.
    QString text;
    return code_page::toUnicode(1252, bytes, &text) ? text : QString::fromLatin1(bytes);
}

} // namespace

QByteArray swapUtf16ByteOrder(const QByteArray& bytes)
{
    QByteArray swapped = bytes;
    char* data = swapped.data();
    for (int i = 0; i + 1 < swapped.size(); i += 2)
        std::swap(data[i], data[i + 1]);
    return swapped;
}

QString decodeDelimitedText(QByteArray bytes)
{
    // Marks are tested first because 0xFF and 0xFE are never valid in UTF-8: marked UTF-16 would
    // otherwise end up as Windows-1252.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE"))
        return fromUtf16LittleEndian(bytes.constData() + 2, bytes.size() - 2);
    if (bytes.startsWith("\xFE\xFF")) {
        const QByteArray swapped = swapUtf16ByteOrder(bytes.mid(2));
        return fromUtf16LittleEndian(swapped.constData(), swapped.size());
    }
    if (isValidUtf8(bytes))
        return QString::fromUtf8(bytes.constData(), bytes.size()); // the whole text, NUL bytes included
    return fromWindows1252(bytes);
}

std::vector<Record> parseDelimitedRecords(const QString& text, QChar delimiter, int maxRecords, int maxFields)
{
    std::vector<Record> records;
    Record record;
    int fieldCount = 0; // fields seen in the record, also those dropped past maxFields
    QString field;
    bool inQuotes = false;

    const auto endField = [&] {
        // Fields past the limit still count, so fieldCount may exceed the record's size.
        if (fieldCount < maxFields)
            record.append(field);
        ++fieldCount;
        field.clear();
    };
    const auto endRecord = [&] {
        // The isEmpty() test guards first() when maxFields is 0 and nothing was stored.
        const bool blank = fieldCount == 1 && !record.isEmpty() && record.first().isEmpty();
        if (!blank)
            records.push_back(record);
        record.clear();
        fieldCount = 0;
    };

    const QChar* chars = text.constData();
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = chars[i];
        if (inQuotes) {
            if (c != QLatin1Char('"')) {
                field.append(c);
            } else if (i + 1 < n && chars[i + 1] == QLatin1Char('"')) {
                field.append(c);
                ++i;
            } else {
                inQuotes = false;
            }
            continue;
        }
        // A quote opens a quoted field only while the field is empty; in 5" pipe it stays an
        // ordinary character.
        if (c == QLatin1Char('"') && field.isEmpty()) {
            inQuotes = true;
        } else if (c == delimiter) {
            endField();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < n && chars[i + 1] == QLatin1Char('\n'))
                ++i;
            endField();
            endRecord();
            // Blank lines add no record, so they don't count towards the limit.
            if (int(records.size()) >= maxRecords)
                return records;
        } else {
            field.append(c);
        }
    }
    // The last line may lack a break. "a," at the end still gives two fields, as fieldCount is 1;
    // after a final break both tests fail and no extra record appears.
    if (int(records.size()) < maxRecords && (!field.isEmpty() || fieldCount > 0)) {
        endField();
        endRecord();
    }
    return records;
}

void cutAtLastLineBreak(QByteArray* bytes)
{
    const bool littleEndian = bytes->startsWith("\xFF\xFE");
    if (littleEndian || bytes->startsWith("\xFE\xFF")) {
        // In UTF-16 the bytes 0x0A and 0x0D also sit inside other characters
        // (U+4E0A, U+010D, ...), so only whole CR or LF code units count.
        const auto* data = reinterpret_cast<const unsigned char*>(bytes->constData());
        // Starts at the last whole code unit: 7 bytes give offset 4, skipping the odd byte.
        // Stopping at 2 leaves the mark alone.
        for (int i = (bytes->size() - 2) & ~1; i >= 2; i -= 2) {
            const unsigned char low = littleEndian ? data[i] : data[i + 1];
            const unsigned char high = littleEndian ? data[i + 1] : data[i];
            if (high == 0 && (low == '\r' || low == '\n')) {
                bytes->truncate(i + 2);
                return;
            }
        }
        return;
    }
    // Taking the later of the two keeps a CR LF pair together; with neither present the result is
    // -1 and the bytes stay whole.
    const int lastBreak = std::max(bytes->lastIndexOf('\r'), bytes->lastIndexOf('\n'));
    if (lastBreak > 0)
        bytes->truncate(lastBreak + 1);
}

} // namespace delimited_text
