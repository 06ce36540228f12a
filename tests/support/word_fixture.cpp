/*
 * Builds binary Word files byte by byte, from small little-endian helpers up to whole documents.
 * buildStreams() puts the header, text and formatting pages into the WordDocument stream and the
 * structures that index them into the table stream; fileOf() then wraps the streams in a compound
 * file. The header is filled in last, since it records offsets and lengths known only once the
 * rest is laid out. word6File() takes a shorter path and keeps everything in one stream. Many
 * helpers write the counts and offsets they are given unchecked, so tests can also make
 * inconsistent files.
 */
#include "tests/support/word_fixture.h"

#include "tests/support/compound_file_writer.h"
#include "tests/support/image_bytes.h"

#include <QImage>

#include <algorithm>

namespace word_fixture {

// Low byte first: 0x1234 becomes the bytes 34 12.
QByteArray le16(std::uint16_t value)
{
    QByteArray out(2, '\0');
    out[0] = char(value & 0xFF);
    out[1] = char(value >> 8);
    return out;
}

QByteArray le32(std::uint32_t value)
{
    return le16(std::uint16_t(value & 0xFFFF)) + le16(std::uint16_t(value >> 16));
}

// The id implies how long its operand is, and nothing here checks it. An operand of another length
// makes a reader misplace every property after it in the same list.
QByteArray sprm(std::uint16_t id, const QByteArray& operand)
{
    return le16(id) + operand;
}

QByteArray sprm8(std::uint16_t id, std::uint8_t value)
{
    return sprm(id, QByteArray(1, char(value)));
}

QByteArray sprm16(std::uint16_t id, std::uint16_t value)
{
    return sprm(id, le16(value));
}

QByteArray sprm32(std::uint16_t id, std::uint32_t value)
{
    return sprm(id, le32(value));
}

// The length goes into one byte and does not count itself, so the operand can hold at most 255
// bytes.
QByteArray sprmVariable(std::uint16_t id, const QByteArray& bytes)
{
    return sprm(id, QByteArray(1, char(bytes.size())) + bytes);
}

// The cell count comes from the edges, not from the cells: three edges bound two cells. Fewer cell
// descriptions than that may be passed, and the definition then simply ends earlier.
QByteArray tableDefinition(const std::vector<int>& edges, const std::vector<QByteArray>& cells)
{
    QByteArray body(1, char(edges.empty() ? 0 : int(edges.size()) - 1));
    // Going through a signed 16-bit value keeps negative edges, so -108 is stored as 0xFF94.
    for (int edge : edges)
        body += le16(std::uint16_t(std::int16_t(edge)));
    for (const QByteArray& cell : cells)
        body += cell;
    // This property has a two-byte length that is one more than the bytes following it. Three
    // edges and no cells make a body of 1 + 6 = 7 bytes, stored as 8.
    return sprm(0xD608, le16(std::uint16_t(body.size() + 1)) + body);
}

// Gives 20 bytes: four for the flags and a zero word, then the same four-byte border for each of
// the four sides.
QByteArray tc80(std::uint16_t flags, int borderEighths, int borderType)
{
    QByteArray cell = le16(flags) + le16(0);
    for (int i = 0; i < 4; ++i)
        cell += QByteArray(1, char(borderEighths)) + QByteArray(1, char(borderType)) + le16(0);
    return cell;
}

QByteArray shd(std::uint32_t fore, std::uint32_t back, std::uint16_t ipat)
{
    return le32(fore) + le32(back) + le16(ipat);
}

// A style's position in the vector is the index by which paragraphs and other styles refer to it.
QByteArray stylesheet(const std::vector<Style>& styles)
{
    // Stshif: cstd, cbSTDBaseInFile, flags, stiMaxWhenSaved, istdMaxFixedWhenSaved,
    // nVerBuiltInNamesWhenSaved, three default fonts.
    QByteArray stshi = le16(std::uint16_t(styles.size())) + le16(10) + le16(1) + le16(0x5B) + le16(15) + le16(0)
        + le16(0) + le16(0) + le16(0);
    QByteArray out = le16(std::uint16_t(stshi.size())) + stshi;
    for (const Style& style : styles) {
        // An unused slot is written as a zero length instead of being skipped, so later styles
        // keep their indexes.
        if (!style.present) {
            out += le16(0);
            continue;
        }
        // The block count must agree with the number of upx() calls below: two for a paragraph
        // style, one for a character style.
        const std::uint16_t stk = style.paragraph ? 1 : 2;
        const int cupx = style.paragraph ? 2 : 1;
        // These five words are the 10 bytes announced in the header above. The base style takes
        // the upper 12 bits and the kind the lower 4, so a character style with base 0xFFF gives
        // 0xFFF2.
        QByteArray std = le16(style.sti & 0x0FFF) + le16(std::uint16_t(style.istdBase << 4 | stk))
            + le16(std::uint16_t(cupx | 0 << 4)) + le16(0) + le16(0);
        std += le16(std::uint16_t(style.name.size()));
        for (const QChar c : style.name)
            std += le16(c.unicode());
        std += le16(0);
        // Each block starts at an even offset. The padding byte goes in before the next block and
        // is not part of any block's size, so a 3-byte block is stored with size 3 and takes up 4.
        const auto upx = [&std](const QByteArray& bytes) {
            if (std.size() % 2)
                std += '\0';
            std += le16(std::uint16_t(bytes.size())) + bytes;
        };
        // The two bytes in front of the paragraph properties count towards the block's size.
        if (style.paragraph)
            upx(le16(0) + style.paragraphGrpprl);
        upx(style.characterGrpprl);
        if (std.size() % 2)
            std += '\0';
        out += le16(std::uint16_t(std.size())) + std;
    }
    return out;
}

// A font's position in the list is the number by which character properties select it.
QByteArray fontTable(const QStringList& names)
{
    QByteArray out = le16(std::uint16_t(names.size())) + le16(0);
    for (const QString& name : names) {
        // The name starts after these 39 bytes, and the length byte put in front does not count
        // itself. "Arial" gives 39 + 10 + 2 = 51; a name over 107 characters would not fit the
        // byte.
        QByteArray ffn(39, '\0');
        ffn[0] = char(0x26); // variable pitch, roman family
        ffn[1] = char(0x90);
        ffn[2] = char(0x01); // weight 400
        for (const QChar c : name)
            ffn += le16(c.unicode());
        ffn += le16(0);
        out += QByteArray(1, char(ffn.size())) + ffn;
    }
    return out;
}

// Marks a piece as one byte per character: the offset is doubled and bit 30 set, so 0x400 becomes
// 0x40000800.
std::uint32_t compressedFc(std::uint32_t byteOffset)
{
    return (byteOffset * 2) | 0x40000000;
}

// For n pieces this writes n + 1 positions, then n descriptors of 8 bytes; two pieces take 12 + 16
// = 28. Only the last end position is stored, so each piece must start where the one before it
// ends.
QByteArray clx(const std::vector<Piece>& pieces, const QByteArray& prcs)
{
    QByteArray plc;
    for (const Piece& piece : pieces)
        plc += le32(piece.cpStart);
    plc += le32(pieces.empty() ? 0 : pieces.back().cpEnd);
    for (const Piece& piece : pieces)
        plc += le16(0) + le32(piece.fc) + le16(0);
    return prcs + QByteArray(1, '\x02') + le32(std::uint32_t(plc.size())) + plc;
}

namespace {

// Must agree with the bytes papxFkp() writes. Three property bytes plus the style index make 5,
// and one length byte brings that to 6; four make 6, which needs two length bytes and gives 8. The
// result is therefore even.
int papxSize(const PapxEntry& entry)
{
    if (entry.noProperties)
        return 0;
    const int g = entry.grpprl.size();
    return (2 + g) % 2 ? 3 + g : 4 + g;
}

// One length byte plus the properties, rounded up to even: 3 property bytes take 4, and 4 take 6.
// An entry without properties takes no room.
int chpxSize(const ChpxEntry& entry)
{
    if (entry.grpprl.isEmpty())
        return 0;
    return (1 + entry.grpprl.size() + 1) / 2 * 2;
}

void put(QByteArray* page, int at, const QByteArray& bytes)
{
    page->replace(at, bytes.size(), bytes);
}

} // namespace

// Counts how many entries from first on go into one page. With count already accepted, one more
// needs count + 2 offsets and count + 1 descriptors of 13 bytes, besides the property bytes. The
// third entry, for example, is tested with 16 + 39 bytes of tables. The limit is 511 because the
// page's last byte holds the entry count.
int papxEntriesPerPage(const std::vector<PapxEntry>& entries, std::size_t first)
{
    int count = 0;
    int used = 0;
    while (first + count < entries.size() && count < 29) {
        const int size = papxSize(entries[first + count]);
        if (4 * (count + 2) + 13 * (count + 1) + used + size > 511)
            break;
        used += size;
        ++count;
    }
    // Returns at least 1 even if the first entry is over the limit by itself; otherwise
    // appendPages() would never advance.
    return std::max(count, 1);
}

// Works like papxEntriesPerPage(), but with descriptors of a single byte.
int chpxEntriesPerPage(const std::vector<ChpxEntry>& entries, std::size_t first)
{
    int count = 0;
    int used = 0;
    while (first + count < entries.size() && count < 100) {
        const int size = chpxSize(entries[first + count]);
        if (4 * (count + 2) + (count + 1) + used + size > 511)
            break;
        used += size;
        ++count;
    }
    return std::max(count, 1);
}

namespace {

// An empty page with the entries' file offsets at its start.
template <typename Entry>
QByteArray pageWithOffsets(const std::vector<Entry>& entries)
{
    // Only the start of each entry and the end of the last are stored, so the entries must be in
    // order and without gaps.
    QByteArray page(512, '\0');
    for (std::size_t i = 0; i < entries.size(); ++i)
        put(&page, 4 * std::int64_t(i), le32(entries[i].fcStart));
    if (!entries.empty())
        put(&page, 4 * std::int64_t(entries.size()), le32(entries.back().fcEnd));
    return page;
}

} // namespace

// The layout follows the real number of entries. An override of 0 or more changes only the count
// stored in the last byte, which gives a page that contradicts itself.
QByteArray papxFkp(const std::vector<PapxEntry>& entries, int crunOverride)
{
    QByteArray page = pageWithOffsets(entries);
    const int crun = int(entries.size());
    // Properties are stacked downwards from the end of the page while the tables grow from its
    // start.
    int top = 511;
    for (int i = 0; i < crun; ++i) {
        const PapxEntry& entry = entries[std::size_t(i)];
        // The descriptor keeps its zero offset, which tells a reader that the paragraph has
        // default properties.
        if (entry.noProperties)
            continue;
        const int size = papxSize(entry);
        // The descriptor holds half the offset in one byte, so the offset has to be even. A first
        // entry of 6 bytes lands at 504 and is stored as 252.
        top = (top - size) & ~1;
        QByteArray papx;
        const QByteArray grp = le16(entry.istd) + entry.grpprl;
        // An odd length fits one byte n that stands for 2n - 1 bytes: 5 bytes give 3. An even
        // length needs a zero byte first and then n for 2n bytes: 6 bytes give 0, 3.
        if (grp.size() % 2)
            papx = QByteArray(1, char((grp.size() + 1) / 2)) + grp;
        else
            papx = QByteArray(1, '\0') + QByteArray(1, char(grp.size() / 2)) + grp;
        put(&page, top, papx);
        page[4 * (crun + 1) + 13 * i] = char(top / 2);
    }
    page[511] = char(crunOverride >= 0 ? crunOverride : crun);
    return page;
}

QByteArray chpxFkp(const std::vector<ChpxEntry>& entries, int crunOverride)
{
    QByteArray page = pageWithOffsets(entries);
    const int crun = int(entries.size());
    int top = 511;
    for (int i = 0; i < crun; ++i) {
        const ChpxEntry& entry = entries[std::size_t(i)];
        if (entry.grpprl.isEmpty())
            continue;
        top = (top - chpxSize(entry)) & ~1;
        // Unlike in papxFkp(), the length byte is the plain number of property bytes.
        put(&page, top, QByteArray(1, char(entry.grpprl.size())) + entry.grpprl);
        page[4 * (crun + 1) + i] = char(top / 2);
    }
    page[511] = char(crunOverride >= 0 ? crunOverride : crun);
    return page;
}

// Expects one more offset than pages, as the last offset closes the range of the last page.
// appendPages() delivers them that way.
QByteArray plcBte(const std::vector<std::uint32_t>& fcs, const std::vector<std::uint32_t>& pages)
{
    QByteArray out;
    for (std::uint32_t fc : fcs)
        out += le32(fc);
    for (std::uint32_t page : pages)
        out += le32(page);
    return out;
}

QByteArray plcfSpa(const std::vector<Anchor>& anchors, const std::vector<std::uint32_t>& cps)
{
    QByteArray out;
    // Writes one more position than there are anchors and fills in those the caller left out. Two
    // anchors with the single position 5 give 5, 6, 6; with no positions at all they give 0, 1, 2.
    for (std::size_t i = 0; i <= anchors.size(); ++i)
        out += le32(i < cps.size() ? cps[i] : cps.empty() ? std::uint32_t(i) : cps.back() + 1);
    for (const Anchor& a : anchors)
        out += le32(std::uint32_t(a.spid)) + rect32(a.left, a.top, a.right, a.bottom) + le16(0) + le32(0);
    return out;
}

// There should be one more position than indexes, since the last position ends the last range.
QByteArray plcfTxbxBkd(const std::vector<std::uint32_t>& cps, const std::vector<std::int16_t>& textBoxIndexes)
{
    QByteArray out;
    for (std::uint32_t cp : cps)
        out += le32(cp);
    for (std::int16_t index : textBoxIndexes)
        out += le16(std::uint16_t(index)) + le16(0) + le16(0);
    return out;
}

// The version takes the low 4 bits and the instance the 12 above, so version 2 with instance 202
// gives 0x0CA2. The stored length leaves out the 8 bytes of this header, and containers are made
// by passing finished records as the body.
QByteArray officeArt(int version, int instance, std::uint16_t type, const QByteArray& body)
{
    return le16(std::uint16_t((version & 0xF) | (instance << 4))) + le16(type) + le32(std::uint32_t(body.size())) + body;
}

QByteArray rect32(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    return le32(std::uint32_t(left)) + le32(std::uint32_t(top)) + le32(std::uint32_t(right)) + le32(std::uint32_t(bottom));
}

QByteArray textBoxShape(std::int32_t spid, std::int32_t textBoxId, const QByteArray& childAnchor)
{
    const QByteArray fsp = officeArt(2, 202, 0xF00A, le32(std::uint32_t(spid)) + le32(0));
    // The text box id sits in the upper half of the value, so id 1 is stored as 0x00010000.
    const QByteArray opt = officeArt(3, 1, 0xF00B, le16(0x0080) + le32(std::uint32_t(textBoxId) << 16));
    QByteArray body = fsp + opt;
    if (!childAnchor.isEmpty())
        body += officeArt(0, 0, 0xF00F, childAnchor);
    return officeArt(0xF, 0, 0xF004, body);
}

// Each shape pairs a shape id with the value of its picture property, which is written as given
// and not checked against the number of blips.
QByteArray drawingGroup(const std::vector<QByteArray>& blips, const std::vector<std::pair<std::int32_t, int>>& shapes)
{
    QByteArray store;
    for (const QByteArray& blipRecord : blips) {
        QByteArray fixed(36, '\0');
        fixed[0] = char(6); // PNG
        // This size covers the whole picture record including its own header, not just the image
        // bytes.
        fixed.replace(20, 4, le32(std::uint32_t(blipRecord.size())));
        fixed.replace(28, 4, le32(0xFFFFFFFF)); // no delay stream: the picture follows
        store += officeArt(2, 6, 0xF007, fixed + blipRecord);
    }
    const QByteArray group = officeArt(0xF, 0, 0xF000, officeArt(0xF, int(blips.size()), 0xF001, store));
    QByteArray pictures;
    for (const auto& shape : shapes) {
        const QByteArray fsp = officeArt(2, 75, 0xF00A, le32(std::uint32_t(shape.first)) + le32(0xA00));
        const QByteArray opt = officeArt(3, 1, 0xF00B, le16(0x4104) + le32(std::uint32_t(shape.second)));
        pictures += officeArt(0xF, 0, 0xF004, fsp + opt);
    }
    const QByteArray drawing = officeArt(0xF, 0, 0xF002, officeArt(0xF, 0, 0xF003, pictures));
    return group + QByteArray(1, '\0') + drawing; // each drawing follows a one-byte label
}

// The result is 68 bytes whatever cbHeader says, and lcb is not computed from any picture, so a
// caller must work out both or can set them wrong on purpose.
QByteArray picf(std::int32_t lcb, std::uint16_t cbHeader, std::int16_t mm, std::int16_t dxaGoal, std::int16_t dyaGoal,
                std::uint16_t mx, std::uint16_t my)
{
    QByteArray out(68, '\0');
    out.replace(0, 4, le32(std::uint32_t(lcb)));
    out.replace(4, 2, le16(cbHeader));
    out.replace(6, 2, le16(std::uint16_t(mm)));
    out.replace(28, 2, le16(std::uint16_t(dxaGoal)));
    out.replace(30, 2, le16(std::uint16_t(dyaGoal)));
    out.replace(32, 2, le16(mx));
    out.replace(34, 2, le16(my));
    return out;
}

// The picture is preceded by one or two 16-byte ids of filler and a single tag byte. The instance
// is not derived from twoIds, so the caller has to choose one that fits.
QByteArray blip(std::uint16_t type, int instance, const QByteArray& picture, bool twoIds)
{
    const QByteArray ids(twoIds ? 32 : 16, '\x11');
    return officeArt(0, instance, type, ids + QByteArray(1, '\xFF') + picture);
}

QByteArray pngPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    return glimra_test::imageBytes(image);
}

// A bitmap without a file header: 40 bytes of header, 256 palette entries of 4 bytes, then the
// rows. Rows are padded to a multiple of 4, so 5 by 2 pixels take 8 bytes a row and 40 + 1024 + 16
// = 1080 in all.
QByteArray dib8(int width, int height)
{
    const int stride = (width + 3) / 4 * 4;
    QByteArray out = le32(40) + le32(std::uint32_t(width)) + le32(std::uint32_t(height)) + le16(1) + le16(8) + le32(0)
        + le32(std::uint32_t(stride * height)) + le32(2835) + le32(2835) + le32(0) + le32(0);
    for (int i = 0; i < 256; ++i)
        out += QByteArray(1, char(i)) + QByteArray(1, char(255 - i)) + QByteArray(1, char(i)) + QByteArray(1, '\0');
    out += QByteArray(stride * height, '\x40');
    return out;
}

// 38 is the 32-byte base plus the three 2-byte counts in front of the arrays. With csw 14 and cslw
// 22, pair 0 is at 38 + 28 + 88 = 154 and pair 1 at 162. It must follow the layout that fib()
// writes.
int fibPairOffset(const Fib& fib, int k)
{
    return 38 + 2 * fib.csw + 4 * fib.cslw + 8 * k;
}

QByteArray fib(const Fib& fib)
{
    QByteArray out(32, '\0');
    out.replace(0, 2, le16(fib.wIdent));
    out.replace(2, 2, le16(0x00C1));
    out.replace(6, 2, le16(fib.lid));
    out.replace(10, 2, le16(fib.flags));
    out.replace(12, 2, le16(0x00BF));
    out.replace(24, 4, le32(fib.fcMin));
    out.replace(28, 4, le32(fib.fcMac));
    out += le16(std::uint16_t(fib.csw)) + QByteArray(2 * fib.csw, '\0');
    QByteArray rgLw(4 * fib.cslw, '\0');
    if (fib.cslw > 0)
        rgLw.replace(0, 4, le32(std::uint32_t(fib.cbMac)));
    // The eight text lengths go into slots 3 to 10, so ccp[0] lands at byte 12 of this array. A
    // shorter array drops those that do not fit.
    for (int k = 3; k <= 10 && k < fib.cslw; ++k)
        rgLw.replace(4 * k, 4, le32(std::uint32_t(fib.ccp[k - 3])));
    out += le16(std::uint16_t(fib.cslw)) + rgLw;
    QByteArray blob(8 * fib.cbRgFcLcb, '\0');
    for (const auto& pair : fib.pairs) {
        // Pairs beyond the declared count are dropped, so the header's size depends on its counts
        // alone. buildStreams() relies on this when it reserves room.
        if (pair.first < 0 || pair.first >= fib.cbRgFcLcb)
            continue;
        blob.replace(8 * pair.first, 8, le32(pair.second.first) + le32(pair.second.second));
    }
    // The closing zero word is the extra 2 that buildStreams() adds to fibPairOffset().
    out += le16(std::uint16_t(fib.cbRgFcLcb)) + blob + le16(0);
    return out;
}

namespace {

struct BinTable {
    std::vector<std::uint32_t> fcs;
    std::vector<std::uint32_t> pages;
};

// Packs the entries into pages appended to the stream, as many per page as fit.
template <typename Entry, typename PerPage, typename Page>
BinTable appendPages(const std::vector<Entry>& entries, PerPage perPage, Page page, QByteArray* stream)
{
    // The stream must already be a multiple of 512 long, because a page is identified by its
    // number counted from the stream's start. The number is taken before the page is appended.
    BinTable table;
    for (std::size_t i = 0; i < entries.size();) {
        const int count = perPage(entries, i);
        const std::vector<Entry> slice(entries.begin() + std::ptrdiff_t(i), entries.begin() + std::ptrdiff_t(i + count));
        table.fcs.push_back(slice.front().fcStart);
        table.pages.push_back(std::uint32_t(stream->size() / 512));
        *stream += page(slice, -1);
        i += std::size_t(count);
    }
    if (!entries.empty())
        table.fcs.push_back(entries.back().fcEnd);
    return table;
}

} // namespace

// The order matters: text first, padded to a page boundary, then the formatting pages, then the
// table stream that refers to them, and finally the header over the space kept for it.
Streams buildStreams(const Document& document)
{
    Streams streams;
    QString text;
    struct Span {
        std::uint32_t cpStart, cpEnd;
        QByteArray grpprl;
        std::uint16_t istd;
    };
    std::vector<Span> paragraphs;
    std::vector<Span> runs;
    for (const Paragraph& p : document.paragraphs) {
        const std::uint32_t start = std::uint32_t(text.size());
        text += p.text;
        text += p.mark;
        const std::uint32_t end = std::uint32_t(text.size());
        paragraphs.push_back({start, end, p.grpprl, p.istd});
        std::uint32_t at = start;
        for (const Run& run : p.runs) {
            // Runs are cut off at the paragraph's end, and what they leave uncovered becomes a run
            // without properties. For "abc" plus its mark and one run of length 2, the spans are 0
            // to 2 and 2 to 4.
            const std::uint32_t runEnd = std::min(end, at + std::uint32_t(run.length));
            if (runEnd > at)
                runs.push_back({at, runEnd, run.grpprl, 0});
            at = runEnd;
        }
        if (at < end)
            runs.push_back({at, end, QByteArray(), 0});
    }
    // Taken before the text box story is added, so it counts the main text alone. The story gets
    // no paragraph or run entries.
    const std::int32_t ccpText = std::int32_t(text.size());
    text += document.textBoxStory;

    const int bytesPerChar = document.compressed ? 1 : 2;
    Fib fib = document.fib;
    const int fibSize = fibPairOffset(fib, fib.cbRgFcLcb) + 2;
    // Rounds up to a whole page, so a 900-byte header puts the text at 1024.
    const std::uint32_t textOffset = std::uint32_t((fibSize + 511) / 512 * 512);
    streams.textOffset = textOffset;
    // One byte per character, so a compressed document may only contain Latin-1 text.
    QByteArray encoded = document.compressed ? text.toLatin1() : QByteArray();
    if (!document.compressed)
        for (const QChar c : text)
            encoded += le16(c.unicode());

    QByteArray wordDocument(int(textOffset), '\0');
    wordDocument += encoded;
    // The outer remainder keeps an already aligned stream from gaining an empty page.
    wordDocument.append(QByteArray((512 - wordDocument.size() % 512) % 512, '\0'));
    const auto fcOf = [&](std::uint32_t cp) { return textOffset + cp * std::uint32_t(bytesPerChar); };

    QByteArray table;
    // Returns the offset and length in the form a header pair takes, so a structure is registered
    // by assigning the result.
    const auto appendTable = [&table](const QByteArray& bytes) {
        const std::uint32_t at = std::uint32_t(table.size());
        table += bytes;
        return std::make_pair(at, std::uint32_t(bytes.size()));
    };

    std::vector<PapxEntry> papx;
    for (const Span& p : paragraphs)
        papx.push_back({fcOf(p.cpStart), fcOf(p.cpEnd), p.istd, p.grpprl, false});
    std::vector<ChpxEntry> chpx;
    for (const Span& r : runs)
        chpx.push_back({fcOf(r.cpStart), fcOf(r.cpEnd), r.grpprl});
    const BinTable papxTable = appendPages(papx, papxEntriesPerPage, papxFkp, &wordDocument);
    const BinTable chpxTable = appendPages(chpx, chpxEntriesPerPage, chpxFkp, &wordDocument);
    const std::vector<std::uint32_t>& papxFcs = papxTable.fcs;
    const std::vector<std::uint32_t>& papxPages = papxTable.pages;
    const std::vector<std::uint32_t>& chpxFcs = chpxTable.fcs;
    const std::vector<std::uint32_t>& chpxPages = chpxTable.pages;

    const auto stsh = appendTable(stylesheet(document.styles));
    // Both pairs point at the same bytes; the stylesheet is stored once.
    fib.pairs[0] = stsh;
    fib.pairs[1] = stsh;
    if (!chpxPages.empty())
        fib.pairs[12] = appendTable(plcBte(chpxFcs, chpxPages));
    if (!papxPages.empty())
        fib.pairs[13] = appendTable(plcBte(papxFcs, papxPages));
    fib.pairs[15] = appendTable(fontTable(document.fonts));
    // One section over the whole text, without section properties.
    fib.pairs[6] = appendTable(le32(0) + le32(std::uint32_t(text.size())) + le16(0) + le32(0xFFFFFFFF) + le16(0)
                               + le32(0xFFFFFFFF));
    fib.pairs[31] = appendTable(QByteArray(544, '\0'));
    std::vector<Piece> pieces;
    // Only the piece table uses the marked offsets of compressed text. The formatting pages keep
    // plain byte offsets in both cases.
    const auto pieceFc = [&](std::uint32_t cp) { return document.compressed ? compressedFc(fcOf(cp)) : fcOf(cp); };
    if (document.piecePerParagraph) {
        for (const Span& p : paragraphs)
            pieces.push_back({p.cpStart, p.cpEnd, pieceFc(p.cpStart)});
        // No paragraph covers the text box story, so it needs a piece of its own to be reachable.
        if (std::uint32_t(ccpText) < std::uint32_t(text.size()))
            pieces.push_back({std::uint32_t(ccpText), std::uint32_t(text.size()), pieceFc(std::uint32_t(ccpText))});
    } else if (!text.isEmpty()) {
        pieces.push_back({0, std::uint32_t(text.size()), pieceFc(0)});
    }
    if (!pieces.empty())
        fib.pairs[33] = appendTable(clx(pieces));
    // Comes after the built-in structures so that a blob with the same index takes over the pair.
    // The replaced bytes stay in the stream without a reference.
    for (const auto& blob : document.tableBlobs)
        fib.pairs[blob.first] = appendTable(blob.second);

    fib.fcMin = textOffset;
    // The text's end leaves out the padding and the formatting pages, while cbMac below is the
    // length of the whole stream.
    fib.fcMac = textOffset + std::uint32_t(encoded.size());
    fib.cbMac = wordDocument.size();
    fib.ccp[0] = ccpText;
    fib.ccp[6] = std::int32_t(document.textBoxStory.size());
    // The qualified name is needed because the local variable hides the function.
    const QByteArray header = word_fixture::fib(fib);
    wordDocument.replace(0, header.size(), header);

    streams.wordDocument = wordDocument;
    streams.table = table;
    streams.data = document.data;
    return streams;
}

// The choice of table stream must match bit 0x0200 of the header's flags, which tells a reader
// which one to open. buildFile() derives it from there.
QByteArray fileOf(const Streams& streams, bool tableIsOne)
{
    std::vector<cfb_fixture::Stream> list;
    list.push_back({QStringLiteral("WordDocument"), streams.wordDocument});
    list.push_back({tableIsOne ? QStringLiteral("1Table") : QStringLiteral("0Table"), streams.table});
    if (!streams.data.isEmpty())
        list.push_back({QStringLiteral("Data"), streams.data});
    return cfb_fixture::build(list);
}

QByteArray buildFile(const Document& document)
{
    return fileOf(buildStreams(document), document.fib.flags & 0x0200);
}

// The text is taken as bytes already encoded to suit lid. The complex form stores its halves in
// swapped order, so a reader that ignores the piece table gets the text wrong.
QByteArray word6File(const QByteArray& text, bool complex, std::uint16_t lid)
{
    constexpr int kTextAt = 0x400;
    QByteArray stream(kTextAt, '\0');
    const auto put16 = [&](int at, std::uint16_t v) { stream.replace(at, 2, le16(v)); };
    const auto put32 = [&](int at, std::uint32_t v) { stream.replace(at, 4, le32(v)); };
    put16(0, 0xA5DC);
    put16(2, 101);
    put16(6, lid);
    const int half = text.size() / 2;
    if (complex) {
        // The second half first in the file, then the first half.
        stream += text.mid(half) + text.left(half);
        const std::uint32_t second = kTextAt;
        // The first half lies behind the second. "abcde" splits at 2 and is stored as "cdeab", so
        // the first piece starts at 0x403 and the second at 0x400.
        const std::uint32_t first = kTextAt + std::uint32_t(text.size() - half);
        const std::vector<Piece> pieces = {{0, std::uint32_t(half), first}, {std::uint32_t(half), std::uint32_t(text.size()), second}};
        const int clxAt = stream.size();
        stream += clx(pieces);
        put16(10, 0x0004); // fComplex
        put32(0x160, std::uint32_t(clxAt));
        put32(0x164, std::uint32_t(stream.size() - clxAt));
    } else {
        stream += text;
    }
    put32(0x18, kTextAt);
    // The end is computed from the text's length and not from the stream's, which in the complex
    // form already includes the piece table.
    put32(0x1C, kTextAt + std::uint32_t(text.size()));
    put32(0x34, std::uint32_t(text.size()));
    stream.append(QByteArray((512 - stream.size() % 512) % 512, '\0'));
    return cfb_fixture::build({{QStringLiteral("WordDocument"), stream}});
}

} // namespace word_fixture
