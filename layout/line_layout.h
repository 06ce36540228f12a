#pragma once

#include "core/background_work.h"
#include "layout/laid_model.h"

#include <QFont>
#include <QString>

#include <vector>

namespace docmodel {

// 72 / logical DPI of the primary screen; 1.0 without a screen or with a DPI
// that is not positive. Converts Qt's font-metric pixels to points.
double screenPointsPerPixel();

// The font of a run, a paragraph mark, a list label or an empty line. Only the
// family (chosen by the text's script), size, weight and slant matter to the
// measured layout; the size is clamped to what Qt can lay out.
QFont runFont(const CharProps& chp, const QString& text, double defaultPointSize);

// True when the text holds more than kMaxUnbrokenRunChars characters in a row
// without a space. Qt measures such a run again for every line it breaks out
// of it, so callers wrap that text anywhere instead of at word boundaries.
bool hasOverlongRun(const QString& text);

// Breaks one paragraph into measured lines at availableWidth (points). The
// result has at least one line, in text order. Heights are the natural ones;
// the caller applies the line-spacing rule (lineHeight) when it places them.
// origin, when it is not null and has exclusions, makes the lines flow around
// those areas. Once `cancel` is set the lines end early (one at least): the
// caller drops them.
std::vector<MeasuredLine> layoutParagraph(const Document& document, const Paragraph& paragraph, int startOffset,
                                          bool allowLabel, double availableWidth, double firstLineIndent,
                                          double pointsPerPixel, const LayoutOrigin* origin, double indentLeft,
                                          const RenderToken& cancel = nullptr);

// The lines of a text-box object inside its own rectangle (box coordinates),
// cut at the box's bottom; empty for any other kind of object. With a page
// number and count (above 0) its fields are laid with the numbers they show.
std::vector<LaidLine> layoutTextBox(const Document& document, const DrawingObject& object, int pageNumber = 0,
                                    int pageCount = 0);

// The paragraph with its page-number fields showing `pageNumber` and its
// page-count fields `pageCount` (each only when above 0), so a number is laid
// as text of its line, as wide as it is drawn. Spans move with the text.
Paragraph withFieldNumbers(const Paragraph& paragraph, int pageNumber, int pageCount);
// True when the paragraph holds a page-number field (or, with `count`, a page-count field).
bool holdsNumberField(const Paragraph& paragraph, bool count);

} // namespace docmodel
