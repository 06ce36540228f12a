#include "legacy_office/word_reader.h"

#include "legacy_office/legacy_bytes.h"
#include "legacy_office/legacy_limits.h"

#include <algorithm>
#include <numeric>
#include <set>

using namespace legacy_bytes;
using namespace legacy_limits;

namespace {

constexpr int kFkpBytes = 512;

std::uint64_t pieceByteLength(const WordPiece& piece)
{
    return std::uint64_t(piece.cpEnd - piece.cpStart) * (piece.compressed ? 1 : 2);
}

} // namespace

WordOffsetMap::WordOffsetMap(const std::vector<WordPiece>& pieces)
    : pieces_(pieces)
{
    byFc_.resize(pieces.size());
    std::iota(byFc_.begin(), byFc_.end(), std::size_t(0));
    std::stable_sort(byFc_.begin(), byFc_.end(), [&](std::size_t a, std::size_t b) { return pieces[a].fc < pieces[b].fc; });
    suffixFirstPiece_.resize(byFc_.size());
    for (std::size_t k = byFc_.size(); k-- > 0;)
        suffixFirstPiece_[k] = k + 1 < byFc_.size() ? std::min(byFc_[k], suffixFirstPiece_[k + 1]) : byFc_[k];
}

std::vector<std::uint32_t> WordOffsetMap::map(const std::vector<std::uint32_t>& offsets) const
{
    std::vector<std::uint32_t> result(offsets.size(), 0);
    if (pieces_.empty())
        return result;
    // One sweep over the offsets in ascending order: pieces join the open set
    // as their fc is reached and leave it once their end lies behind the
    // offset, so the open set's lowest index is the first piece holding it.
    std::vector<std::size_t> order(offsets.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return offsets[a] < offsets[b]; });
    std::set<std::size_t> open;
    std::size_t next = 0;
    for (std::size_t q : order) {
        const std::uint64_t f = offsets[q];
        while (next < byFc_.size() && pieces_[byFc_[next]].fc <= f)
            open.insert(byFc_[next++]);
        // A piece that ends before f ends before every later offset too.
        bool found = false;
        for (auto it = open.begin(); it != open.end();) {
            const WordPiece& piece = pieces_[*it];
            if (std::uint64_t(piece.fc) + pieceByteLength(piece) >= f) {
                const std::uint64_t delta = f - piece.fc;
                result[q] = std::uint32_t(piece.cpStart + (piece.compressed ? delta : delta / 2));
                found = true;
                break;
            }
            it = open.erase(it);
        }
        if (found)
            continue;
        const auto after = std::upper_bound(byFc_.begin(), byFc_.end(), f,
                                            [&](std::uint64_t value, std::size_t i) { return value < pieces_[i].fc; });
        if (after != byFc_.end())
            result[q] = pieces_[suffixFirstPiece_[std::size_t(after - byFc_.begin())]].cpStart;
        else
            result[q] = pieces_.back().cpEnd;
    }
    return result;
}

namespace {

struct FkpEntry {
    std::int64_t page = 0; // byte offset of the FKP in the WordDocument stream
    int index = 0;
    int crun = 0;
};

// The FKPs a bin table lists, with every entry's start and end offsets
// collected for one mapping pass.
std::vector<FkpEntry> readBinTable(const QByteArray& wordDocument, const QByteArray& table, std::uint32_t fc,
                                   std::uint32_t lcb, int maxEntries, std::vector<std::uint32_t>* offsets)
{
    std::vector<FkpEntry> entries;
    if (lcb < 12 || !rangeInside(table.size(), fc, lcb))
        return entries;
    const std::int64_t n = (std::int64_t(lcb) - 4) / 8;
    const std::int64_t pagesAt = std::int64_t(fc) + 4 * (n + 1);
    for (std::int64_t i = 0; i < n; ++i) {
        const std::int64_t page = std::int64_t(u32(table, pagesAt + 4 * i) & 0x3FFFFF) * kFkpBytes;
        if (!fits(wordDocument, page, kFkpBytes))
            continue;
        const int crun = u8(wordDocument, page + 511);
        if (crun < 1 || crun > maxEntries)
            continue;
        for (int k = 0; k < crun; ++k) {
            entries.push_back({page, k, crun});
            offsets->push_back(u32(wordDocument, page + 4 * k));
            offsets->push_back(u32(wordDocument, page + 4 * k + 4));
        }
    }
    return entries;
}

template <typename Record>
void sortByPosition(std::vector<Record>* records)
{
    std::stable_sort(records->begin(), records->end(), [](const Record& a, const Record& b) {
        return a.cpStart != b.cpStart ? a.cpStart < b.cpStart : a.cpEnd < b.cpEnd;
    });
}

} // namespace

std::vector<WordParagraphRecord> readWordParagraphRecords(const QByteArray& wordDocument, const QByteArray& table,
                                                          std::uint32_t fc, std::uint32_t lcb,
                                                          const std::vector<WordPiece>& pieces,
                                                          const WordStylesheet* stylesheet)
{
    std::vector<WordParagraphRecord> records;
    std::vector<std::uint32_t> offsets;
    const std::vector<FkpEntry> entries = readBinTable(wordDocument, table, fc, lcb, kMaxParagraphFkpEntries, &offsets);
    if (entries.empty() || pieces.empty())
        return records;
    const std::vector<std::uint32_t> cps = WordOffsetMap(pieces).map(offsets);
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const FkpEntry& entry = entries[e];
        WordParagraphRecord record;
        record.cpStart = cps[2 * e];
        record.cpEnd = cps[2 * e + 1];
        if (record.cpEnd < record.cpStart)
            continue;
        const std::int64_t bx = entry.page + 4 * (entry.crun + 1) + 13 * std::int64_t(entry.index);
        if (bx - entry.page >= 511)
            continue;
        const int bOffset = u8(wordDocument, bx);
        if (bOffset != 0) {
            const std::int64_t papx = entry.page + 2 * std::int64_t(bOffset);
            const int cb = u8(wordDocument, papx);
            std::int64_t grpStart = 0;
            std::int64_t grpLength = 0;
            if (cb != 0) {
                grpStart = papx + 1;
                grpLength = 2 * std::int64_t(cb) - 1;
            } else {
                grpStart = papx + 2;
                grpLength = 2 * std::int64_t(u8(wordDocument, papx + 1));
            }
            const bool inside = fits(wordDocument, papx, 1);
            const std::uint16_t istd = inside ? u16(wordDocument, grpStart) : 0;
            if (stylesheet) {
                const WordStyleProperties& style = stylesheet->properties(istd);
                record.paragraphStyle = style.paragraphStyle;
                record.characterStyle = style.characterStyle;
                record.headingLevel = style.headingLevel;
            }
            if (grpLength >= 2 && fits(wordDocument, grpStart, grpLength))
                applyWordParagraphSprms(wordDocument, int(grpStart + 2), int(grpStart + grpLength),
                                        &record.paragraphStyle, &record.inTable, &record.rowEnd, &record.cellCount,
                                        &record.cellWidths, &record.cellStyles, &record.rowHeight);
        }
        records.push_back(std::move(record));
    }
    sortByPosition(&records);
    return records;
}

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
    const std::vector<std::uint32_t> cps = WordOffsetMap(pieces).map(offsets);
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const FkpEntry& entry = entries[e];
        WordCharacterRun run;
        run.cpStart = cps[2 * e];
        run.cpEnd = cps[2 * e + 1];
        if (run.cpStart >= run.cpEnd)
            continue;
        const int rgb = u8(wordDocument, entry.page + 4 * (entry.crun + 1) + entry.index);
        if (rgb != 0) {
            const std::int64_t chpx = entry.page + 2 * std::int64_t(rgb);
            const int cb = u8(wordDocument, chpx);
            const std::int64_t available = std::max<std::int64_t>(0, std::int64_t(wordDocument.size()) - (chpx + 1));
            run.grpprl = wordDocument.mid(int(chpx + 1), int(std::min<std::int64_t>(cb, available)));
            applyWordCharacterSprms(run.grpprl, 0, run.grpprl.size(), fonts, &run.characterStyle, &run.pictureOffset);
        }
        runs.push_back(std::move(run));
    }
    sortByPosition(&runs);
    return runs;
}
