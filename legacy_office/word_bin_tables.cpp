/*
 * Turns Word formatting, which the document stores by byte offset in 512-byte pages, into records
 * over character positions. readBinTable gathers the page entries and, in a parallel list, their
 * byte ranges; mapWordBinRanges cuts those ranges against the text's pieces and sorts the results
 * by character position. The paragraph and character readers then use each segment's entry index
 * to find and parse its properties. Section breaks take a separate path, straight from the section
 * table to a map keyed by character position.
 */
#include "legacy_office/word_reader.h"

#include "legacy_office/legacy_bytes.h"
#include "legacy_office/legacy_limits.h"

#include <algorithm>
#include <numeric>
#include <set>

using namespace legacy_bytes;
using namespace legacy_limits;

namespace {

// Bin tables give page numbers, which are multiplied by this size to get a stream offset; the last
// byte of a page, 511, holds its entry count.
constexpr int kFkpBytes = 512;

std::uint64_t pieceByteLength(const WordPiece& piece)
{
    // Widened to 64 bits before doubling, so a long two-byte piece does not overflow. Relies on
    // cpEnd not being below cpStart.
    return std::uint64_t(piece.cpEnd - piece.cpStart) * (piece.compressed ? 1 : 2);
}

} // namespace

// `fcs` holds start and end pairs, so range i is fcs[2i] to fcs[2i+1], and i comes back as the
// segment's `entry`. With an uncompressed piece at byte 1000 whose cpStart is 50, the range 1010
// to 1030 becomes characters 55 to 65.
std::vector<WordBinSegment> mapWordBinRanges(const std::vector<std::uint32_t>& fcs, const std::vector<WordPiece>& pieces)
{
    std::vector<WordBinSegment> segments;
    if (pieces.empty())
        return segments;
    // Indices are sorted rather than the pieces, which stay in the caller's order; the search
    // below needs ascending byte offsets.
    std::vector<std::size_t> byFc(pieces.size());
    std::iota(byFc.begin(), byFc.end(), std::size_t(0));
    std::stable_sort(byFc.begin(), byFc.end(), [&](std::size_t a, std::size_t b) { return pieces[a].fc < pieces[b].fc; });
    // Bounds the work, since overlapping ranges could each walk the whole piece list. 10 ranges
    // and 3 pieces allow 2 * 13 + 64 = 90 visits.
    const std::size_t limit = std::min(kMaxBinSegments, 2 * (fcs.size() / 2 + pieces.size()) + 64);
    std::size_t visits = 0;
    for (std::size_t i = 0; 2 * i + 1 < fcs.size() && visits < limit; ++i) {
        const std::uint64_t a = fcs[2 * i];
        const std::uint64_t b = fcs[2 * i + 1];
        if (a >= b)
            continue;
        // From the last piece that starts at or before the range on.
        auto k = std::upper_bound(byFc.begin(), byFc.end(), a,
                                  [&](std::uint64_t value, std::size_t p) { return value < pieces[p].fc; });
        // upper_bound finds the first piece starting after `a`, so the one before it may still
        // cover `a`. With pieces at 100, 200 and 300 and `a` at 250, it finds 300 and steps back
        // to 200.
        if (k != byFc.begin())
            --k;
        // A visit counts even when the piece turns out not to overlap, because the increment also
        // runs after `continue`.
        for (; k != byFc.end() && pieces[*k].fc < b && visits < limit; ++k, ++visits) {
            const WordPiece& piece = pieces[*k];
            const std::uint64_t from = piece.fc;
            const std::uint64_t to = from + pieceByteLength(piece);
            const std::uint64_t lo = std::max(a, from);
            const std::uint64_t hi = std::min(b, to);
            if (lo >= hi)
                continue;
            // The start rounds down and the end rounds up, so a two-byte character that the range
            // cuts through is kept whole: bytes 3 to 5 of a piece give characters 1 to 3.
            const int unit = piece.compressed ? 1 : 2;
            WordBinSegment segment;
            segment.cpStart = std::uint32_t(piece.cpStart + (lo - from) / unit);
            segment.cpEnd = std::uint32_t(piece.cpStart + (hi - from + unit - 1) / unit);
            segment.entry = i;
            // True only for the segment that reaches the entry's own end; false where the range
            // runs on past this piece.
            segment.entryEnd = b <= to;
            if (segment.cpStart < segment.cpEnd)
                segments.push_back(segment);
        }
    }
    // Pieces may lie in the stream in another order than in the text, so the segments found by
    // byte offset are put back in text order.
    std::stable_sort(segments.begin(), segments.end(), [](const WordBinSegment& x, const WordBinSegment& y) {
        return x.cpStart != y.cpStart ? x.cpStart < y.cpStart : x.cpEnd < y.cpEnd;
    });
    return segments;
}

// Maps the position of the character that ends a section to whether the next section is
// continuous, that is, starts without a page break.
std::map<std::uint32_t, bool> readWordSectionMarks(const QByteArray& wordDocument, const QByteArray& table,
                                                   std::uint32_t fc, std::uint32_t lcb)
{
    std::map<std::uint32_t, bool> marks;
    // The smallest table has one section: two 4-byte positions and one 12-byte descriptor, 20
    // bytes.
    if (lcb < 20 || !rangeInside(table.size(), fc, lcb))
        return marks;
    // n sections take n + 1 positions and n descriptors, 16n + 4 bytes, so a length of 52 gives n
    // = 3. The descriptors start after the last position.
    const std::int64_t n = (std::int64_t(lcb) - 4) / 16;
    const std::int64_t sedAt = std::int64_t(fc) + 4 * (n + 1);
    std::map<std::uint32_t, int> breakTypes; // by SEPX, which sections may share
    // Starts at 1 because the first section has no mark before it.
    for (std::int64_t i = 1; i < n && i <= kMaxSections; ++i) {
        const std::uint32_t start = u32(table, std::int64_t(fc) + 4 * i);
        // A start of 0 would make the key `start - 1` wrap around.
        if (start == 0)
            continue;
        const std::uint32_t fcSepx = u32(table, sedAt + 12 * i + 2);
        auto known = breakTypes.find(fcSepx);
        if (known == breakTypes.end()) {
            // A section without properties starts on a new page; the break
            // type comes early in the properties, so a long list is cut.
            int bkc = 2;
            // 0xFFFFFFFF stands for a section without properties, which keeps the default of 2.
            if (fcSepx != 0xFFFFFFFF && fits(wordDocument, fcSepx, 2)) {
                const int cb = std::min<int>(u16(wordDocument, fcSepx), kMaxSepxBytes);
                const int end = int(std::min<std::int64_t>(std::int64_t(fcSepx) + 2 + cb, wordDocument.size()));
                for (int p = int(fcSepx) + 2; p + 2 <= end;) {
                    const std::uint16_t sprm = u16(wordDocument, p);
                    const int length = wordSprmOperandLength(wordDocument, p + 2, end, sprm);
                    // Stopping on a length of zero or less, or on an operand that passes the end,
                    // keeps the walk inside the properties.
                    if (length <= 0 || p + 2 + length > end)
                        break;
                    // The loop goes on after a match, so the last break type in the list wins.
                    if (sprm == 0x3009)
                        bkc = u8(wordDocument, p + 2);
                    p += 2 + length;
                }
            }
            known = breakTypes.emplace(fcSepx, bkc).first;
        }
        const int bkc = known->second;
        marks[start - 1] = bkc == 0; // the mark that ends the section before
    }
    return marks;
}

namespace {

// One entry of a formatting page. `crun` is kept with it because the data after the page's crun +
// 1 offsets can only be located by that count.
struct FkpEntry {
    std::int64_t page = 0; // byte offset of the FKP in the WordDocument stream
    int index = 0;
    int crun = 0;
};

// The FKPs a bin table lists, with every entry's start and end offsets
// collected for one mapping pass. A page the table lists again adds nothing
// (a table of 262,144 entries naming one page took 800 MB), and the entries
// kept stop at the segment bound the mapping applies anyway.
std::vector<FkpEntry> readBinTable(const QByteArray& wordDocument, const QByteArray& table, std::uint32_t fc,
                                   std::uint32_t lcb, int maxEntries, std::vector<std::uint32_t>* offsets)
{
    // Each entry adds exactly two values to `offsets`, which keeps entry i at 2i and 2i + 1 as
    // mapWordBinRanges expects.
    std::vector<FkpEntry> entries;
    if (lcb < 12 || !rangeInside(table.size(), fc, lcb))
        return entries;
    // n pages take n + 1 offsets and n page numbers, 8n + 4 bytes. The table's own offsets are not
    // used; the exact ones come from the pages.
    const std::int64_t n = (std::int64_t(lcb) - 4) / 8;
    const std::int64_t pagesAt = std::int64_t(fc) + 4 * (n + 1);
    std::set<std::int64_t> pagesRead;
    for (std::int64_t i = 0; i < n && entries.size() < kMaxBinSegments; ++i) {
        // The low 22 bits are the page number: page 3 starts at byte 1536.
        const std::int64_t page = std::int64_t(u32(table, pagesAt + 4 * i) & 0x3FFFFF) * kFkpBytes;
        if (!fits(wordDocument, page, kFkpBytes) || !pagesRead.insert(page).second)
            continue;
        const int crun = u8(wordDocument, page + 511);
        // A page with no entries, or more than the caller's maximum for its kind of table, is
        // skipped whole.
        if (crun < 1 || crun > maxEntries)
            continue;
        // Neighbouring entries share a boundary: the offset that ends entry k starts entry k + 1.
        for (int k = 0; k < crun; ++k) {
            entries.push_back({page, k, crun});
            offsets->push_back(u32(wordDocument, page + 4 * k));
            offsets->push_back(u32(wordDocument, page + 4 * k + 4));
        }
    }
    return entries;
}


// The properties of one paragraph entry: its style, then its modifiers.
WordParagraphRecord paragraphProperties(const QByteArray& wordDocument, const FkpEntry& entry,
                                        const WordStylesheet* stylesheet, const QByteArray& dataStream)
{
    WordParagraphRecord record;
    // Paragraph entries are 13 bytes each and follow the offsets. With crun 5 and index 2 the
    // entry is at 4 * 6 + 26 = byte 50 of the page.
    const std::int64_t bx = entry.page + 4 * (entry.crun + 1) + 13 * std::int64_t(entry.index);
    // Byte 511 is the entry count, so an entry there or beyond is treated as 0, meaning no stored
    // properties.
    const int bOffset = bx - entry.page < 511 ? u8(wordDocument, bx) : 0;
    if (bOffset != 0) {
        // The offset counts two-byte units from the start of the page: 100 means byte 200.
        const std::int64_t papx = entry.page + 2 * std::int64_t(bOffset);
        const int cb = u8(wordDocument, papx);
        std::int64_t grpStart = 0;
        std::int64_t grpLength = 0;
        // A nonzero size byte of 5 means 2 * 5 - 1 = 9 bytes right after it. A zero means the next
        // byte holds the size in two-byte units, so 4 there means 8 bytes.
        if (cb != 0) {
            grpStart = papx + 1;
            grpLength = 2 * std::int64_t(cb) - 1;
        } else {
            grpStart = papx + 2;
            grpLength = 2 * std::int64_t(u8(wordDocument, papx + 1));
        }
        const bool inside = fits(wordDocument, papx, 1);
        const std::uint16_t istd = inside ? u16(wordDocument, grpStart) : 0;
        // The style's values go in first so that the paragraph's own modifiers, applied below, can
        // override them.
        if (stylesheet) {
            const WordStyleProperties& style = stylesheet->properties(istd);
            record.paragraphStyle = style.paragraphStyle;
            record.characterStyle = style.characterStyle;
            record.headingLevel = style.headingLevel;
        }
        // The group opens with the two-byte style index, so the modifiers start at grpStart + 2.
        if (grpLength >= 2 && fits(wordDocument, grpStart, grpLength)) {
            applyWordParagraphSprms(wordDocument, int(grpStart + 2), int(grpStart + grpLength), &record.paragraphStyle,
                                    &record.inTable, &record.rowEnd, &record.cellCount, &record.cellWidths,
                                    &record.cellStyles, &record.rowHeight, &record.rowFormat);
            // Properties too long for the page (a wide table row's cells,
            // borders and shading) stand in the Data stream: a 2-byte size,
            // then the modifiers.
            const std::int64_t huge = wordHugePapxOffset(wordDocument, int(grpStart + 2), int(grpStart + grpLength));
            if (huge >= 0 && fits(dataStream, huge, 2)) {
                const int size = u16(dataStream, huge);
                if (fits(dataStream, huge + 2, size))
                    applyWordParagraphSprms(dataStream, int(huge + 2), int(huge + 2 + size), &record.paragraphStyle,
                                            &record.inTable, &record.rowEnd, &record.cellCount, &record.cellWidths,
                                            &record.cellStyles, &record.rowHeight, &record.rowFormat);
            }
        }
    }
    // Text no style sizes is 10 points in Word.
    if (record.characterStyle.sizeHalfPoints <= 0)
        record.characterStyle.sizeHalfPoints = kWordDefaultSizeHalfPoints;
    return record;
}

} // namespace

// Returns one record per segment in text order, so a paragraph entry that spans several pieces
// yields several records with the same properties.
std::vector<WordParagraphRecord> readWordParagraphRecords(const QByteArray& wordDocument, const QByteArray& table,
                                                          std::uint32_t fc, std::uint32_t lcb,
                                                          const std::vector<WordPiece>& pieces,
                                                          const WordStylesheet* stylesheet,
                                                          const QByteArray& dataStream)
{
    std::vector<WordParagraphRecord> records;
    std::vector<std::uint32_t> offsets;
    const std::vector<FkpEntry> entries = readBinTable(wordDocument, table, fc, lcb, kMaxParagraphFkpEntries, &offsets);
    if (entries.empty() || pieces.empty())
        return records;
    const std::vector<WordBinSegment> segments = mapWordBinRanges(offsets, pieces);
    // Parses an entry once however many segments it has; -1 marks one not parsed yet.
    std::vector<int> parsed(entries.size(), -1); // entry -> index of its properties in `properties`
    std::vector<WordParagraphRecord> properties;
    for (const WordBinSegment& segment : segments) {
        int& slot = parsed[segment.entry];
        if (slot < 0) {
            slot = int(properties.size());
            properties.push_back(paragraphProperties(wordDocument, entries[segment.entry], stylesheet, dataStream));
        }
        // Copied, because other segments of the same entry need the properties with their own
        // positions.
        WordParagraphRecord record = properties[std::size_t(slot)];
        record.cpStart = segment.cpStart;
        record.cpEnd = segment.cpEnd;
        records.push_back(std::move(record));
    }
    return records;
}

// Yields direct character formatting only: no stylesheet is applied here, and each run also keeps
// its raw modifier bytes.
std::vector<WordCharacterRun> readWordCharacterRuns(const QByteArray& wordDocument, const QByteArray& table,
                                                    std::uint32_t fc, std::uint32_t lcb,
                                                    const std::vector<WordPiece>& pieces,
                                                    const std::vector<QString>& fonts)
{
    std::vector<WordCharacterRun> runs;
    std::vector<std::uint32_t> offsets;
    const std::vector<FkpEntry> entries = readBinTable(wordDocument, table, fc, lcb, kMaxCharacterFkpEntries, &offsets);
    if (entries.empty() || pieces.empty())
        return runs;
    for (const WordBinSegment& segment : mapWordBinRanges(offsets, pieces)) {
        const FkpEntry& entry = entries[segment.entry];
        WordCharacterRun run;
        run.cpStart = segment.cpStart;
        run.cpEnd = segment.cpEnd;
        // Character entries are a single byte each after the offsets: with crun 10 and index 3,
        // byte 4 * 11 + 3 = 47. Zero leaves the run with default formatting.
        const int rgb = u8(wordDocument, entry.page + 4 * (entry.crun + 1) + entry.index);
        if (rgb != 0) {
            const std::int64_t chpx = entry.page + 2 * std::int64_t(rgb);
            const int cb = u8(wordDocument, chpx);
            // Clamped at zero because QByteArray::mid takes a negative length as everything up to
            // the end.
            const std::int64_t available = std::max<std::int64_t>(0, std::int64_t(wordDocument.size()) - (chpx + 1));
            run.grpprl = wordDocument.mid(int(chpx + 1), int(std::min<std::int64_t>(cb, available)));
            applyWordCharacterSprms(run.grpprl, 0, run.grpprl.size(), fonts, &run.characterStyle, &run.pictureOffset);
        }
        runs.push_back(std::move(run));
    }
    return runs;
}
