/*
 * Interns character properties in the document's pool, wraps paragraphs, tables and page breaks
 * into blocks, and cuts a paragraph into text slices. internCharProps finds candidates by
 * hashCharProps and confirms them with CharProps::operator==, so a field used by the hash must
 * also take part in the comparison. Spans carry an index into that pool, which paragraphRuns turns
 * back into a pointer.
 */
#include "docmodel/document.h"

#include <QHashFunctions>

#include <algorithm>
#include <utility>

namespace docmodel {
namespace {

void mix(std::size_t& seed, std::size_t value)
{
    seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

// Equal colours (QColor::operator==) have equal components, so they hash alike.
std::size_t hashColor(const QColor& color)
{
    if (!color.isValid())
        return 0;
    // The added 1 keeps a valid colour whose components are all zero, alpha included, apart from
    // an invalid one, which hashes to 0.
    return std::size_t(quint64(color.rgba64())) * 31u + 1u;
}

} // namespace

// A field left out here would let internCharProps merge records that differ in it.
bool CharProps::operator==(const CharProps& other) const
{
    return fontAscii == other.fontAscii && fontEastAsia == other.fontEastAsia && fontHint == other.fontHint
        && fontHAnsi == other.fontHAnsi && fontCs == other.fontCs && sizeHalfPoints == other.sizeHalfPoints
        && bold == other.bold && italic == other.italic && strike == other.strike && smallCaps == other.smallCaps
        && allCaps == other.allCaps && hidden == other.hidden && underline == other.underline
        && color == other.color && highlight == other.highlight && vertAlign == other.vertAlign
        && positionHalfPoints == other.positionHalfPoints && charSpacingTwips == other.charSpacingTwips
        && scalePercent == other.scalePercent;
}

std::size_t hashCharProps(const CharProps& chp)
{
    std::size_t seed = 0;
    for (const QString* font : {&chp.fontAscii, &chp.fontEastAsia, &chp.fontHint, &chp.fontHAnsi, &chp.fontCs})
        mix(seed, qHash(*font));
    // Each flag has its own bit, so bold with strike gives 1 + 4 = 5 and no two combinations share
    // a value.
    const unsigned flags = unsigned(chp.bold) | unsigned(chp.italic) << 1 | unsigned(chp.strike) << 2
        | unsigned(chp.smallCaps) << 3 | unsigned(chp.allCaps) << 4 | unsigned(chp.hidden) << 5;
    for (std::size_t value : {std::size_t(unsigned(chp.sizeHalfPoints)), std::size_t(flags),
                              std::size_t(unsigned(chp.underline)), hashColor(chp.color), hashColor(chp.highlight),
                              std::size_t(unsigned(chp.vertAlign)), std::size_t(unsigned(chp.positionHalfPoints)),
                              std::size_t(unsigned(chp.charSpacingTwips)), std::size_t(unsigned(chp.scalePercent))})
        mix(seed, value);
    return seed;
}

int Document::internCharProps(const CharProps& chp)
{
    // The pool may have been filled or emptied outside this function (a moved-from
    // document, an importer appending directly): bring the index up to date first.
    if (chpIndex.indexed > chpPool.size()) {
        // The index covers more records than the pool holds, so its entries are stale and it is
        // rebuilt from the first record.
        chpIndex.byHash.clear();
        chpIndex.indexed = 0;
    }
    for (; chpIndex.indexed < chpPool.size(); ++chpIndex.indexed)
        chpIndex.byHash.emplace(hashCharProps(chpPool[chpIndex.indexed]), int(chpIndex.indexed));

    const std::size_t hash = hashCharProps(chp);
    int found = -1;
    const auto range = chpIndex.byHash.equal_range(hash);
    for (auto it = range.first; it != range.second; ++it) {
        const int index = it->second;
        // Equal keys come in no order to rely on and the pool may hold duplicates, so the lowest
        // matching index wins, 2 before 7. The full comparison rules out hash collisions.
        if ((found < 0 || index < found) && std::size_t(index) < chpPool.size() && chpPool[std::size_t(index)] == chp)
            found = index;
    }
    if (found >= 0)
        return found;
    const int index = int(chpPool.size());
    chpPool.push_back(chp);
    chpIndex.byHash.emplace(hash, index);
    // Marks the new record as covered; otherwise the loop above would index it again on the next
    // call.
    chpIndex.indexed = chpPool.size();
    return index;
}

Block makePageBreakBlock()
{
    Block block;
    block.type = Block::kPageBreak;
    return block;
}

Block makeParagraphBlock(Paragraph&& paragraph)
{
    Block block;
    block.type = Block::kParagraph;
    block.paragraph = std::move(paragraph);
    return block;
}

Block makeTableBlock(Table&& table)
{
    Block block;
    block.type = Block::kTable;
    block.table = std::move(table);
    table = Table(); // the caller's table is left empty, borders included
    return block;
}

// The slices view paragraph.text and point into document.chpPool, so both must outlive them
// unchanged; a later internCharProps may reallocate the pool.
std::vector<RunSlice> paragraphRuns(const Document& document, const Paragraph& paragraph)
{
    std::vector<RunSlice> runs;
    const int size = paragraph.text.size();
    for (const Span& span : paragraph.spans) {
        if (span.start < 0 || span.length <= 0 || span.start >= size)
            continue;
        const int begin = std::max(0, std::min(span.start, size));
        // Widened so that a hostile length cannot overflow the sum.
        const int end = int(std::max<qint64>(0, std::min<qint64>(qint64(span.start) + span.length, size)));
        RunSlice slice;
        // With 10 units of text, a span at 8 of length 5 ends at min(13, 10) and gives 2 units.
        slice.text = QStringView(paragraph.text).mid(begin, end - begin);
        if (span.chp >= 0 && std::size_t(span.chp) < document.chpPool.size())
            slice.chp = &document.chpPool[std::size_t(span.chp)];
        slice.object = span.object;
        slice.href = span.href;
        runs.push_back(std::move(slice));
    }
    return runs;
}

} // namespace docmodel
