/*
 * Builds binary Excel and PowerPoint test data by joining byte arrays from the inside out. On the
 * Excel side each helper wraps a payload with record(), the joined records go into
 * workbookStream(), and xlsFile() puts the result in a compound file. On the PowerPoint side atoms
 * and containers nest, and pptFile() stores the finished streams. Numbers are written through the
 * little-endian helpers of word_fixture. Values are narrowed to their field width without a check,
 * so callers must keep them in range.
 */
#include "tests/support/legacy_fixture.h"

#include "tests/support/compound_file_writer.h"
#include "tests/support/word_fixture.h"

#include <QStringList>

#include <cstring>

using word_fixture::le16;
using word_fixture::le32;

namespace biff_fixture {

namespace {

// The six bytes that open the cell records here. Each value is cut to 16 bits, so row 65536 would
// come out as row 0.
QByteArray cellHead(int row, int column, int xfIndex)
{
    return le16(std::uint16_t(row)) + le16(std::uint16_t(column)) + le16(std::uint16_t(xfIndex));
}

// Copies the bit pattern and writes the low half first: 1.0 is 0x3FF0000000000000 and becomes 00
// 00 00 00 00 00 F0 3F.
QByteArray doubleBytes(double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return le32(std::uint32_t(bits)) + le32(std::uint32_t(bits >> 32));
}

} // namespace

// The length field has 16 bits and nothing is split into continuation records, so a payload of
// 65536 bytes would be declared as 0.
QByteArray record(std::uint16_t type, const QByteArray& payload)
{
    return le16(type) + le16(std::uint16_t(payload.size())) + payload;
}

// Pads the payload to 16 bytes for version 0x0600 and to 8 for any other.
QByteArray bof(std::uint16_t substreamType, std::uint16_t version)
{
    return record(0x0809, le16(version) + le16(substreamType) + QByteArray(version == 0x0600 ? 12 : 4, '\0'));
}

QByteArray eof()
{
    return record(0x000A, QByteArray());
}

// The name's length is a single byte, so it must not exceed 255 characters. The record's size
// depends on the name alone, not on the offset; workbookStream relies on that.
QByteArray boundSheet(std::uint32_t offset, const QString& name)
{
    const QByteArray latin = name.toLatin1();
    return record(0x0085, le32(offset) + QByteArray(2, '\0') + QByteArray(1, char(latin.size())) + QByteArray(1, '\0')
                              + latin);
}

QByteArray xf(std::uint16_t formatIndex)
{
    return record(0x00E0, le16(0) + le16(formatIndex) + QByteArray(16, '\0'));
}

// The character count takes two bytes here, against one in boundSheet. The zero byte after it
// marks 8-bit characters.
QByteArray format(std::uint16_t index, const QString& code)
{
    const QByteArray latin = code.toLatin1();
    return record(0x041E, le16(index) + le16(std::uint16_t(latin.size())) + QByteArray(1, '\0') + latin);
}

QByteArray dateMode(bool date1904)
{
    return record(0x0022, le16(date1904 ? 1 : 0));
}

QByteArray codePage(std::uint16_t page)
{
    return record(0x0042, le16(page));
}

QByteArray filePass()
{
    return record(0x002F, le16(0) + QByteArray(4, '\0'));
}

// Writes the list size as both the total and the unique count, however many cells refer to the
// strings. A string's position in the list, from 0, is the index labelSst takes.
QByteArray sst(const QStringList& strings)
{
    QByteArray payload = le32(std::uint32_t(strings.size())) + le32(std::uint32_t(strings.size()));
    for (const QString& s : strings)
        payload += le16(std::uint16_t(s.size())) + QByteArray(1, '\0') + s.toLatin1();
    return record(0x00FC, payload);
}

QByteArray labelSst(int row, int column, std::uint32_t index, int xfIndex)
{
    return record(0x00FD, cellHead(row, column, xfIndex) + le32(index));
}

QByteArray number(int row, int column, double value, int xfIndex)
{
    return record(0x0203, cellHead(row, column, xfIndex) + doubleBytes(value));
}

// Takes the value already encoded. Bit 1 marks an integer held in the upper 30 bits and bit 0 a
// division by 100, so 5 is 5 * 4 + 2 = 22 and 12.34 is 1234 * 4 + 3 = 4939.
QByteArray rk(int row, int column, std::uint32_t value, int xfIndex)
{
    return record(0x027E, cellHead(row, column, xfIndex) + le32(value));
}

// The record closes with its last column: three entries from column 2 end with 4. The list should
// not be empty, as the last column would then lie before the first.
QByteArray mulRk(int row, int firstColumn, const std::vector<std::pair<int, std::uint32_t>>& entries)
{
    QByteArray payload = le16(std::uint16_t(row)) + le16(std::uint16_t(firstColumn));
    for (const auto& entry : entries)
        payload += le16(std::uint16_t(entry.first)) + le32(entry.second);
    payload += le16(std::uint16_t(firstColumn + int(entries.size()) - 1));
    return record(0x00BD, payload);
}

QByteArray label(int row, int column, const QString& text)
{
    return record(0x0204, cellHead(row, column, 0) + le16(std::uint16_t(text.size())) + QByteArray(1, '\0')
                              + text.toLatin1());
}

QByteArray boolErr(int row, int column, int value, bool error)
{
    return record(0x0205, cellHead(row, column, 0) + QByteArray(1, char(value)) + QByteArray(1, char(error ? 1 : 0)));
}

QByteArray formulaNumber(int row, int column, double value, int xfIndex)
{
    return record(0x0006, cellHead(row, column, xfIndex) + doubleBytes(value) + QByteArray(6, '\0'));
}

// FF FF in the last two result bytes says that the other six are not part of a double. TRUE, kind
// 1 and value 1, is 01 00 01 00 00 00 FF FF. For kind 0 the text is not stored here but in a
// string() record placed after this one.
QByteArray formulaSpecial(int row, int column, int kind, int value)
{
    QByteArray result(8, '\0');
    result[0] = char(kind);
    result[2] = char(value);
    result[6] = char(0xFF);
    result[7] = char(0xFF);
    return record(0x0006, cellHead(row, column, 0) + result + QByteArray(6, '\0'));
}

QByteArray string(const QString& text)
{
    return record(0x0207, le16(std::uint16_t(text.size())) + QByteArray(1, '\0') + text.toLatin1());
}

QByteArray blank(int row, int column)
{
    return record(0x0201, cellHead(row, column, 0));
}

// Both rows come before both columns, and the last row and column belong to the range.
QByteArray mergedCells(const std::vector<Range>& ranges)
{
    QByteArray payload = le16(std::uint16_t(ranges.size()));
    for (const Range& r : ranges)
        payload += le16(std::uint16_t(r.firstRow)) + le16(std::uint16_t(r.lastRow)) + le16(std::uint16_t(r.firstColumn))
            + le16(std::uint16_t(r.lastColumn));
    return record(0x00E5, payload);
}

// The caller's globals must not contain a BOF or EOF, since both are added here. Entries of
// directoryOrder must be valid sheet indexes; a sheet left out keeps its substream but gets no
// BOUNDSHEET.
QByteArray workbookStream(const QByteArray& globals, const std::vector<Sheet>& sheets,
                          const std::vector<int>& directoryOrder)
{
    std::vector<int> order = directoryOrder;
    if (order.empty())
        for (int i = 0; i < int(sheets.size()); ++i)
            order.push_back(i);
    // The offsets must be known before the BOUNDSHEETs that hold them are written, so the globals
    // are measured first with offset 0. With no extra globals and one sheet "A" that is 20 + 4 +
    // 13 = 37, where the sheet's BOF will start.
    int globalsSize = bof().size() + globals.size() + eof().size();
    for (int i : order)
        globalsSize += boundSheet(0, sheets[std::size_t(i)].name).size();
    std::vector<std::uint32_t> offsets;
    std::uint32_t at = std::uint32_t(globalsSize);
    QByteArray substreams;
    // Substreams follow sheet order whatever the directory order is, so offsets is indexed by
    // sheet.
    for (const Sheet& sheet : sheets) {
        offsets.push_back(at);
        const QByteArray body = bof(sheet.substreamType) + sheet.records + eof();
        substreams += body;
        at += std::uint32_t(body.size());
    }
    QByteArray stream = bof() + globals;
    for (int i : order)
        stream += boundSheet(offsets[std::size_t(i)], sheets[std::size_t(i)].name);
    return stream + eof() + substreams;
}

QByteArray xlsFile(const QByteArray& workbook)
{
    return cfb_fixture::build({{QStringLiteral("Workbook"), workbook}});
}

} // namespace biff_fixture

namespace ppt_fixture {

QByteArray atom(std::uint16_t type, const QByteArray& body, int instance, int version)
{
    return word_fixture::officeArt(version, instance, type, body);
}

// Version 0xF in the record header is what marks a container, whose body is a run of further
// records.
QByteArray container(std::uint16_t type, const QByteArray& children, int instance)
{
    return word_fixture::officeArt(0xF, instance, type, children);
}

// Two bytes per UTF-16 unit, so unpaired surrogates go through unchanged. textBytes is the
// one-byte form.
QByteArray textChars(const QString& text)
{
    QByteArray body;
    for (const QChar c : text)
        body += le16(c.unicode());
    return atom(4000, body);
}

QByteArray textBytes(const QByteArray& latin1)
{
    return atom(4008, latin1);
}

QByteArray slide(const QByteArray& children)
{
    // A SlideAtom first, as real slides carry, so that even an empty slide
    // has content.
    return container(1006, atom(1007, QByteArray(24, '\0'), 0, 2) + children);
}

QByteArray documentContainer(const QByteArray& children)
{
    return container(1000, atom(1001, QByteArray(40, '\0'), 0, 1) + children);
}

// The shape id is always 1025, so several shapes on a slide share it. Instance 75 is the picture
// frame shape type.
QByteArray shapeFlags(std::uint32_t flags)
{
    return atom(0xF00A, le32(1025) + le32(flags), 75, 2);
}

QByteArray childAnchor(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    return atom(0xF00F, word_fixture::rect32(left, top, right, bottom));
}

// Here top comes before left, unlike in childAnchor, both in the parameters and in the bytes.
QByteArray clientAnchor16(std::int16_t top, std::int16_t left, std::int16_t right, std::int16_t bottom)
{
    return atom(0xF010, le16(std::uint16_t(top)) + le16(std::uint16_t(left)) + le16(std::uint16_t(right))
                            + le16(std::uint16_t(bottom)));
}

QByteArray groupCoordinates(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    return atom(0xF009, word_fixture::rect32(left, top, right, bottom), 0, 1);
}

// All six-byte entries come first, then the complex data in the same order. The instance holds the
// entry count, which tells where the table ends: two entries, one with 10 bytes of data, give
// instance 2 and a body of 12 + 10 = 22 bytes.
QByteArray properties(const std::vector<Property>& entries)
{
    QByteArray table;
    QByteArray complex;
    for (const Property& p : entries) {
        if (p.complexData.isEmpty()) {
            table += le16(p.id) + le32(p.value);
        } else {
            table += le16(std::uint16_t(p.id | 0x8000)) + le32(std::uint32_t(p.complexData.size()));
            complex += p.complexData;
        }
    }
    return atom(0xF00B, table + complex, int(entries.size()), 3);
}

QByteArray shapeContainer(const QByteArray& children)
{
    return container(0xF004, children);
}

QByteArray groupContainer(const QByteArray& children)
{
    return container(0xF003, children);
}

QByteArray pictureShape(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                        std::uint32_t pib, const std::vector<Property>& more)
{
    std::vector<Property> props {{0x0104, pib, {}}};
    props.insert(props.end(), more.begin(), more.end());
    return shapeContainer(shapeFlags(0) + properties(props) + childAnchor(left, top, right, bottom));
}

QByteArray pngBlip(const QByteArray& png)
{
    return word_fixture::blip(0xF01E, 0x6E0, png);
}

QByteArray pptFile(const QByteArray& document, const QByteArray& pictures, const QByteArray& currentUser)
{
    std::vector<cfb_fixture::Stream> streams {{QStringLiteral("PowerPoint Document"), document}};
    if (!pictures.isEmpty())
        streams.push_back({QStringLiteral("Pictures"), pictures});
    if (!currentUser.isEmpty())
        streams.push_back({QStringLiteral("Current User"), currentUser});
    return cfb_fixture::build(streams);
}

// Offsets count from the start of the stream, so it must later be stored with nothing put before
// it. For a second save, pass the first call's result as previousEdit; the last result goes to
// currentUser().
std::uint32_t appendSave(QByteArray* stream, const std::vector<PersistRecord>& records, std::uint32_t documentId,
                         std::uint32_t previousEdit)
{
    QByteArray directory;
    for (const PersistRecord& r : records) {
        // The offset is taken before the record is appended. The low 20 bits hold the persist id
        // and the bits above a run length of 1, so id 3 gives 0x00100003. One entry per record
        // means that ids need not be consecutive.
        directory += le32(r.persistId | 1u << 20) + le32(std::uint32_t(stream->size()));
        *stream += r.record;
    }
    const std::uint32_t directoryOffset = std::uint32_t(stream->size());
    *stream += atom(6002, directory);
    const std::uint32_t editOffset = std::uint32_t(stream->size());
    // lastSlideIdRef, version, minor and major version, offsetLastEdit,
    // offsetPersistDirectory, docPersistIdRef, persistIdSeed, lastView, unused.
    *stream += atom(4085, le32(256) + le16(0) + QByteArray(1, '\0') + QByteArray(1, '\3') + le32(previousEdit)
                              + le32(directoryOffset) + le32(documentId) + le32(64) + le16(1) + le16(0));
    return editOffset;
}

// The leading 20 is the size of the fixed part, from the size field itself up to the user name.
QByteArray currentUser(std::uint32_t editOffset)
{
    // size, header token, offsetToCurrentEdit, user name length, file
    // version, major and minor version, unused, the user name.
    return atom(4086, le32(20) + le32(0xE391C05Fu) + le32(editOffset) + le16(4) + le16(0x03F4) + QByteArray(1, '\3')
                          + QByteArray(1, '\0') + le16(0) + QByteArray("user"));
}

// Slide ids are 256 plus the persist id, so they are distinct as long as the persist ids are. The
// first text of a slide gets text type 0, title, and later ones type 1, body.
QByteArray slideList(const std::vector<ListedSlide>& slides, int instance)
{
    QByteArray body;
    for (const ListedSlide& s : slides) {
        // persistIdRef, flags, number of placeholder texts, slide id, unused.
        body += atom(1011, le32(s.persistId) + le32(0) + le32(std::uint32_t(s.texts.size())) + le32(256 + s.persistId)
                               + le32(0));
        for (int i = 0; i < s.texts.size(); ++i)
            body += atom(3999, le32(i == 0 ? 0 : 1)) + textChars(s.texts.at(i));
    }
    return container(4080, body, instance);
}

// Opens with the same kind of atom as slide(); only the container type differs.
QByteArray mainMaster(const QByteArray& children)
{
    return container(1016, atom(1007, QByteArray(24, '\0'), 0, 2) + children);
}

QByteArray notes(const QByteArray& children)
{
    return container(1008, atom(1009, QByteArray(8, '\0'), 0, 1) + children);
}

// The document container has no slide list, and no persist directory or user edit is written: the
// slides simply follow it in order. An empty string list still yields a slide, holding only its
// SlideAtom.
QByteArray deckStream(const std::vector<QStringList>& slides)
{
    QByteArray body;
    for (const QStringList& texts : slides) {
        QByteArray atoms;
        for (const QString& text : texts)
            atoms += textChars(text);
        body += slide(atoms);
    }
    return documentContainer(QByteArray()) + body;
}

} // namespace ppt_fixture
