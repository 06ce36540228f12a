#pragma once

#include "core/background_work.h"
#include "layout/laid_model.h"

#include <vector>

namespace docmodel {

// A height under the paragraph's line-spacing rule (auto, exact, at least).
double applyLineSpacingRule(const Paragraph& paragraph, double height);

// The height of one placed line box: the rule applied to the text height (or
// the natural height), raised to the line grid when the rule is not exact.
double lineHeight(const Paragraph& paragraph, const MeasuredLine& line, double gridPitch);

// How far the baseline moves down when a line of naturalHeight is placed in a
// box of height: half the added space (none under noExtraLineSpacing), or
// the whole difference when the box is smaller.
double extraAboveText(const Document& document, double height, double naturalHeight);

// Spacing before or after a paragraph in points: twips, or lines of the
// paragraph mark's font when given in hundredths of a line.
double paragraphSpacing(const Paragraph& paragraph, bool before, double pointsPerPixel, double gridPitch);

// The space between two consecutive paragraphs: both spacings add, except
// that contextual spacing drops it between paragraphs of one named style.
double spacingBetween(bool previousContextual, const QString& previousStyle, double previousSpacingAfter,
                      const Paragraph& next, double nextSpacingBefore);

// Measures a table cell's blocks into one flat list of lines with line and
// paragraph spacing applied, and the paragraph each line belongs to (null for
// the filler line of an empty cell). Nested tables stack their cells. Once
// `cancel` is set the lines end early: the caller drops them.
void layoutCellBlocks(const Document& document, double pointsPerPixel, const std::vector<Block>& blocks,
                      double width, std::vector<MeasuredLine>& lines, std::vector<const Paragraph*>& paragraphs,
                      const RenderToken& cancel = nullptr);

} // namespace docmodel
