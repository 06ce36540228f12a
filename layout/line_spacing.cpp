/*
 * Turns a paragraph's line rule and spacing properties into heights in points, and lays a table
 * cell's blocks out with them. Heights pass through one shared helper for the auto and at-least
 * rules, while an exact rule is handled by each caller before it, because it ignores the measured
 * height. The cell code walks blocks recursively, asks for the space around each paragraph, and
 * writes text lines and blank spacing lines into two parallel lists that the caller owns.
 */
#include "layout/line_spacing.h"

#include "layout/layout_limits.h"
#include "layout/line_layout.h"
#include "layout/line_layout_internal.h"

#include <algorithm>
#include <cmath>

namespace docmodel {
namespace {

// The rule on a base height for every rule but exact.
double ruleOnBase(const ParaProps& props, double base)
{
    switch (props.lineRule) {
    case ParaProps::kLineAuto:
        // The auto value counts 240ths of a line, so 360 on a base of 14 gives 21. Values under
        // 20, zero and negatives included, leave the base as it is, so a line can't collapse.
        return props.lineValue >= 20 ? props.lineValue / 240.0 * base : base;
    case ParaProps::kLineAtLeast:
        // The value is in twentieths of a point: 300 asks for 15, which lifts a base of 13 to 15
        // and leaves one of 18 alone.
        return props.lineValue > 0 ? std::max(props.lineValue / 20.0, base) : base;
    default:
        return base;
    }
}

} // namespace

double applyLineSpacingRule(const Paragraph& paragraph, double height)
{
    const ParaProps& props = paragraph.paraProps;
    if (props.lineRule == ParaProps::kLineExact)
        return props.lineValue > 0 ? props.lineValue / 20.0 : height;
    return ruleOnBase(props, height);
}

double lineHeight(const Paragraph& paragraph, const MeasuredLine& line, double gridPitch)
{
    const ParaProps& props = paragraph.paraProps;
    if (props.lineRule == ParaProps::kLineExact)
        return props.lineValue > 0 ? props.lineValue / 20.0 : line.naturalHeight;
    // A line without text height falls back to its natural height. A pitch of 0 means no grid and
    // changes nothing here.
    const double base = std::max(line.textHeight > 0.0 ? line.textHeight : line.naturalHeight, gridPitch);
    double height = ruleOnBase(props, base);
    // The multiple applies to the text height only. With text 14, natural height 100 and a value
    // of 360, the rule gives 21 and the line ends at 100, not 150.
    if (line.textHeight > 0.0)
        height = std::max(height, line.naturalHeight);
    return height;
}

double extraAboveText(const Document& document, double height, double naturalHeight)
{
    const double extra = height - naturalHeight;
    // A box of 10 for a line of 14 returns -4, so the baseline moves up and the whole cut falls
    // above the text.
    if (extra < 0.0)
        return extra;
    return document.noExtraLineSpacing ? 0.0 : extra / 2.0;
}

double paragraphSpacing(const Paragraph& paragraph, bool before, double pointsPerPixel, double gridPitch)
{
    const ParaProps& props = paragraph.paraProps;
    const int lines = before ? props.spacingBeforeLines : props.spacingAfterLines;
    const bool automatic = before ? props.spacingBeforeAuto : props.spacingAfterAuto;
    // A negative line count means none was given. A count of 0 is a real value: it yields no space
    // and overrides the twips.
    if (lines < 0 || automatic)
        return (before ? props.spacingBeforeTwips : props.spacingAfterTwips) / 20.0;
    const QFont font = runFont(paragraph.paraMarkChp, QString(), 11.0);
    const double base = std::max(gridPitch, line_layout::fontBox(font, pointsPerPixel).height());
    const bool exact = props.lineRule == ParaProps::kLineExact;
    const double lineBase = exact ? (props.lineValue > 0 ? props.lineValue / 20.0 : base) : ruleOnBase(props, base);
    double result = lines / 100.0 * lineBase;
    // Spacing counted in lines is rounded up to whole grid rows: 9 points on a pitch of 18 becomes
    // 18. The small subtraction keeps a result a hair over 18 from jumping to 36.
    if (gridPitch > 0.0 && !exact)
        result = std::ceil(result / gridPitch - 1e-9) * gridPitch;
    return result;
}

double spacingBetween(bool previousContextual, const QString& previousStyle, double previousSpacingAfter,
                      const Paragraph& next, double nextSpacingBefore)
{
    const ParaProps& props = next.paraProps;
    // The flag on either neighbour is enough, but an unnamed style never matches, even another
    // unnamed one.
    const bool contextual = previousContextual || props.contextualSpacing;
    if (contextual && !previousStyle.isEmpty() && previousStyle == props.styleName)
        return 0.0;
    return nextSpacingBefore + previousSpacingAfter;
}

namespace {

// Lines and paragraphs are pushed in pairs, so an index means the same entry in both lists. Keep
// that pairing in any new code path.
struct CellLayout {
    const Document& document;
    double pointsPerPixel;
    std::vector<MeasuredLine>& lines;
    std::vector<const Paragraph*>& paragraphs;
    const RenderToken& cancel;

    void blocks(const std::vector<Block>& blocks, double width, int depth)
    {
        const Paragraph* previous = nullptr;
        for (const Block& block : blocks) {
            if (isCancelled(cancel))
                return;
            if (block.type == Block::kParagraph) {
                paragraph(block.paragraph, previous, width);
                previous = &block.paragraph;
            } else if (block.type == Block::kTable) {
                // A table has no spacing to combine with, so the pending space after goes out
                // before its cells.
                if (previous)
                    spacer(paragraphSpacing(*previous, false, pointsPerPixel, 0.0), previous);
                // Tables nested deeper than the import keeps are left out.
                if (depth < layout_limits::kMaxTableDepth) {
                    // Nested cells add no filler of their own: only a cell
                    // that ends up empty gets one, once.
                    for (const TableRow& row : block.table.rows)
                        for (const TableCell& cell : row.cells)
                            this->blocks(cell.blocks, width, depth + 1);
                }
                // The paragraph after a table then starts afresh with only its own space before.
                previous = nullptr;
            }
        }
        // The cell's last paragraph keeps its space after, as its first one
        // keeps its space before: Word and other editors draw both.
        if (previous)
            spacer(paragraphSpacing(*previous, false, pointsPerPixel, 0.0), previous);
    }

    void spacer(double space, const Paragraph* owner)
    {
        // Written as a negation so that NaN is dropped along with negligible and negative space.
        if (!(space > 0.05))
            return;
        MeasuredLine line;
        line.naturalHeight = space;
        line.spacer = true;
        lines.push_back(std::move(line));
        paragraphs.push_back(owner);
    }

    void blocksOrFiller(const std::vector<Block>& cellBlocks, double width, int depth)
    {
        blocks(cellBlocks, width, depth);
        // The test looks at the output list, so the filler depends on the caller passing in empty
        // lists.
        if (lines.empty()) {
            MeasuredLine filler;
            filler.naturalHeight = 12.0;
            lines.push_back(std::move(filler));
            paragraphs.push_back(nullptr);
        }
    }

    void paragraph(const Paragraph& p, const Paragraph* previous, double width)
    {
        if (previous) {
            spacer(spacingBetween(previous->paraProps.contextualSpacing, previous->paraProps.styleName,
                                  paragraphSpacing(*previous, false, pointsPerPixel, 0.0), p,
                                  paragraphSpacing(p, true, pointsPerPixel, 0.0)),
                   &p);
        } else {
            spacer(paragraphSpacing(p, true, pointsPerPixel, 0.0), &p);
        }
        std::vector<MeasuredLine> measured =
            layoutParagraph(document, p, 0, true, width, p.paraProps.indentFirstLineTwips / 20.0, pointsPerPixel,
                            nullptr, p.paraProps.indentLeftTwips / 20.0, cancel);
        for (MeasuredLine& line : measured) {
            const double height = lineHeight(p, line, 0.0);
            // The ascent must be adjusted first, since it needs the natural height that the next
            // statement overwrites.
            line.ascent += extraAboveText(document, height, line.naturalHeight);
            line.naturalHeight = height;
            lines.push_back(std::move(line));
            paragraphs.push_back(&p);
        }
    }
};

} // namespace

void layoutCellBlocks(const Document& document, double pointsPerPixel, const std::vector<Block>& blocks,
                      double width, std::vector<MeasuredLine>& lines, std::vector<const Paragraph*>& paragraphs,
                      const RenderToken& cancel)
{
    // The stored paragraph pointers point into the caller's blocks, which must outlive the list.
    CellLayout layout {document, pointsPerPixel, lines, paragraphs, cancel};
    layout.blocksOrFiller(blocks, width, 0);
}

} // namespace docmodel
