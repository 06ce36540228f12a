/*
 * Removes hidden characters and their spans from the main story, headers, footers and the text
 * stories of drawing objects. dropHiddenText returns early when no format in the pool is hidden;
 * otherwise it walks the blocks, going into table cells recursively, down to single paragraphs. A
 * paragraph is rebuilt in one pass over its text, and the spans that stay are moved to their new
 * offsets through a running count of kept characters.
 */
#include "layout/hidden_text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace docmodel {
namespace {

bool isHidden(const Document& document, const Span& span)
{
    // A format index outside the pool counts as visible, so a malformed span keeps its text.
    if (span.chp < 0 || span.chp >= int(document.chpPool.size()) || !document.chpPool[std::size_t(span.chp)].hidden)
        return false;
    // The page places a floating object by its anchor, so the anchor stays.
    const bool floating = span.object >= 0 && span.object < int(document.objects.size())
        && document.objects[std::size_t(span.object)].placement != DrawingObject::kInline;
    return !floating;
}

// [start, end) of a span clamped to a text of n characters.
std::pair<int, int> clampedRange(const Span& span, int n)
{
    // The sum is taken in 64 bits because start plus length may exceed an int. A span at 8 of
    // length 10 in a text of 12 characters gives [8, 12); a negative length gives an empty range.
    const qint64 start = std::clamp<qint64>(span.start, 0, n);
    const qint64 end = std::clamp<qint64>(qint64(span.start) + std::max(span.length, 0), start, n);
    return {int(start), int(end)};
}

void dropHidden(const Document& document, Paragraph& paragraph)
{
    if (std::none_of(paragraph.spans.begin(), paragraph.spans.end(),
                     [&](const Span& span) { return isHidden(document, span); }))
        return;
    const int n = int(paragraph.text.size());
    std::vector<char> dropped(std::size_t(n), 0);
    // One hidden span is enough to drop a character, even if a visible span covers it too.
    for (const Span& span : paragraph.spans) {
        if (!isHidden(document, span))
            continue;
        const auto [start, end] = clampedRange(span, n);
        std::fill(dropped.begin() + start, dropped.begin() + end, char(1));
    }
    // kept[i]: characters kept before position i.
    std::vector<int> kept(std::size_t(n) + 1, 0);
    QString text;
    text.reserve(n);
    for (int i = 0; i < n; ++i) {
        // With "abcdef" and [2, 4) hidden, kept becomes 0, 1, 2, 2, 2, 3, 4, so a visible span [1,
        // 5) moves to [kept[1], kept[5]) = [1, 3).
        kept[std::size_t(i) + 1] = kept[std::size_t(i)] + (dropped[std::size_t(i)] ? 0 : 1);
        if (!dropped[std::size_t(i)])
            text += paragraph.text.at(i);
    }
    std::vector<Span> spans;
    spans.reserve(paragraph.spans.size());
    for (Span& span : paragraph.spans) {
        if (isHidden(document, span))
            continue;
        const auto [start, end] = clampedRange(span, n);
        const int newStart = kept[std::size_t(start)];
        const int newEnd = kept[std::size_t(end)];
        // Spans without length are not dropped here: they keep their length and just move to the
        // new start.
        if (span.length > 0 && newEnd == newStart)
            continue; // all its text lay under hidden runs
        span.start = newStart;
        span.length = span.length > 0 ? newEnd - newStart : span.length;
        spans.push_back(std::move(span));
    }
    // Text and spans are replaced together at the end, since the loops above still need the old
    // text and old offsets.
    paragraph.text = std::move(text);
    paragraph.spans = std::move(spans);
}

void dropHidden(const Document& document, std::vector<Block>& blocks)
{
    for (Block& block : blocks) {
        if (block.type == Block::kParagraph) {
            dropHidden(document, block.paragraph);
        } else if (block.type == Block::kTable) {
            for (TableRow& row : block.table.rows)
                for (TableCell& cell : row.cells)
                    dropHidden(document, cell.blocks);
        }
    }
}

} // namespace

void dropHiddenText(Document& document)
{
    const bool anyHidden = std::any_of(document.chpPool.begin(), document.chpPool.end(),
                                       [](const CharProps& chp) { return chp.hidden; });
    if (!anyHidden)
        return;
    dropHidden(document, document.mainStory);
    for (auto& story : document.headers)
        dropHidden(document, story.second);
    for (auto& story : document.footers)
        dropHidden(document, story.second);
    for (std::size_t i = 0; i < document.objects.size(); ++i) {
        // Moved out while its blocks change, as the walk reads document.objects.
        std::vector<Block> story = std::move(document.objects[i].textStory);
        dropHidden(document, story);
        document.objects[i].textStory = std::move(story);
    }
}

} // namespace docmodel
