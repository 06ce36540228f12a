// Placing one main-story paragraph: how many of its lines fit, the keep and
// widow rules, and continuing in the next column or on the next page.
#include "layout/line_layout.h"
#include "layout/line_spacing.h"
#include "layout/paginator.h"

#include <algorithm>

namespace docmodel {

// The gap above a paragraph in points. Without a previous paragraph it is the paragraph's own
// spacing; otherwise spacingBetween settles it from the state the previous placeParagraph call
// left behind.
double Paginator::spacingBefore(const Paragraph& paragraph) const
{
    // Twips are twentieths of a point, so a pitch of 360 becomes 18 points. A paragraph that does
    // not snap to the grid gets a pitch of zero.
    const double gridPitch = paragraph.paraProps.snapToGrid ? section().lineGridPitchTwips / 20.0 : 0.0;
    const double before = paragraphSpacing(paragraph, true, pointsPerPixel, gridPitch);
    if (!hasPrevParagraph)
        return before;
    return spacingBetween(prevContextual, prevStyle, prevSpacingAfter, paragraph, before);
}

// Gathers what placeLine and placeNotesInLine look up by text position. Floating objects are taken
// whatever their wrap mode, unlike the list placeParagraph builds, which holds just the ones text
// flows around.
Paginator::ParagraphAnchors Paginator::collectAnchors(const Paragraph& paragraph) const
{
    ParagraphAnchors anchors;
    anchors.gridPitch = paragraph.paraProps.snapToGrid ? section().lineGridPitchTwips / 20.0 : 0.0;
    const int objectCount = int(document->objects.size());
    bool anyNote = false;
    for (const Span& span : paragraph.spans) {
        if (span.object >= 0 && span.object < objectCount
            && document->objects[std::size_t(span.object)].placement == DrawingObject::kFloating)
            anchors.floating.push_back({span.start, span.object});
        if (span.note > 0) {
            anchors.notes.push_back({span.start, span.note, span.endnote});
            anyNote = true;
        }
    }
    // The bracket scan runs only when no span carries a note number, so a paragraph never mixes
    // the two markings and a reference is not collected twice.
    if (!anyNote) {
        // Older files mark a note reference only as superscript "[n]".
        const int chpCount = int(document->chpPool.size());
        for (const Span& span : paragraph.spans) {
            // A bracketed number needs at least three characters, hence the length test. The pool
            // index is checked before it is used.
            if (span.chp < 0 || span.chp >= chpCount || span.length <= 2
                || document->chpPool[std::size_t(span.chp)].vertAlign != CharProps::kSuperscript)
                continue;
            const QString text = paragraph.text.mid(span.start, span.length);
            for (int open = int(text.indexOf(QLatin1Char('['))); open >= 0;
                 open = int(text.indexOf(QLatin1Char('['), open + 1))) {
                int close = open + 1;
                // isDigit also accepts digits of other scripts; the comparison with 128 keeps
                // ASCII ones only.
                while (close < text.size() && text.at(close).isDigit() && text.at(close).unicode() < 128)
                    ++close;
                // In "[12]" with open at 0, close stops at 3 and the number is the two characters
                // from 1. "[]" or "[1a]" is skipped and the search resumes after that bracket.
                if (close == open + 1 || close >= text.size() || text.at(close) != QLatin1Char(']'))
                    continue;
                bool ok = false;
                const int number = text.midRef(open + 1, close - open - 1).toInt(&ok);
                // toInt fails when the digits overflow an int, and such a reference is dropped.
                if (ok)
                    anchors.notes.push_back({span.start + open, number, false});
            }
        }
    }
    // Sorting is needed for the binary search in placeLine; being stable, it keeps span order for
    // entries at the same position.
    const auto byPos = [](const auto& a, const auto& b) { return a.textPos < b.textPos; };
    std::stable_sort(anchors.floating.begin(), anchors.floating.end(), byPos);
    std::stable_sort(anchors.notes.begin(), anchors.notes.end(), byPos);
    return anchors;
}

// Each pass of the loop measures or reuses lines for the current column, decides how many to
// place, then places them or moves on. start is the first unplaced character and base the first
// unplaced entry of lines. A stopped or cancelled run returns without updating the
// previous-paragraph state.
void Paginator::placeParagraph(int blockIndex, const Paragraph& paragraph)
{
    if (!pageOpen) {
        startPage(breakPending);
        breakPending = false;
    }
    const ParaProps& props = paragraph.paraProps;
    // The break is skipped on a page that holds nothing yet, which would otherwise be left blank.
    if (props.pageBreakBefore && (!page.bodyLines.empty() || cursorY > 0.01)) {
        finishPage();
        hasPrevParagraph = false;
        prevSpacingAfter = 0.0;
        breakPending = true;
        startPage(true);
        breakPending = false;
    }
    const ParagraphAnchors anchors = collectAnchors(paragraph);
    std::vector<int> floats;
    for (const Span& span : paragraph.spans) {
        if (span.object < 0 || std::size_t(span.object) >= document->objects.size())
            continue;
        const DrawingObject& object = document->objects[std::size_t(span.object)];
        // The range test relies on the wrap modes between square and top-and-bottom being
        // consecutive enum values. An object named by several spans is listed once.
        if (object.placement == DrawingObject::kFloating && object.wrap >= DrawingObject::kWrapSquare
            && object.wrap <= DrawingObject::kWrapTopAndBottom
            && std::find(floats.begin(), floats.end(), span.object) == floats.end())
            floats.push_back(span.object);
    }
    // Remembered so that the rectangles this paragraph's floats add can be taken off again if it
    // moves before any line is placed.
    const std::size_t exclusionCount = exclusions.size();
    const double indentLeft = props.indentLeftTwips / 20.0;
    const double indentRight = props.indentRightTwips / 20.0;
    const double firstLineIndent = props.indentFirstLineTwips / 20.0;
    const int textLength = int(paragraph.text.size());
    int start = 0;
    int linesPlaced = 0;
    int retries = 0;
    bool first = true;
    bool floatsPlaced = false;
    bool indentUsed = false;

    // Lines measured once are reused on the next column or page while the
    // width is the same and nothing flows around floats: laying the rest out
    // again from its first unplaced character made long paragraphs quadratic.
    std::vector<MeasuredLine> lines;
    std::size_t base = 0;
    bool reusable = false;
    double measuredWidth = 0.0;

    for (;;) {
        if (stopped())
            return;
        const Column column = columns[std::size_t(currentColumn)];
        const double availableWidth = column.width - indentLeft - indentRight;
        const bool topOfColumn = cursorY <= columnTop + 0.01;
        double y = cursorY;
        // Spacing before is dropped at the top of a column unless the page came from a break. It
        // counts on the first pass only, so a paragraph that moves on does not carry it along.
        if (first && !(topOfColumn && !pageFromBreak))
            y += spacingBefore(paragraph);
        // Floats go in before measuring, because the line layout below reads the exclusions to
        // flow around them.
        if (!floats.empty() && linesPlaced == 0 && !floatsPlaced) {
            placeParagraphFloats(paragraph, floats, column, indentLeft, availableWidth,
                                 start == 0 ? firstLineIndent : 0.0, y, anchors.gridPitch);
            floatsPlaced = true;
        }
        // Cached lines must have been measured without exclusions, and there must be none now
        // either. The textStart test confirms that the next cached line begins at the first
        // unplaced character.
        const bool reuse = reusable && exclusions.empty() && availableWidth == measuredWidth && base < lines.size()
            && lines[base].textStart == start;
        if (!reuse) {
            const LayoutOrigin origin {indentLeft + column.x, y, &exclusions};
            lines = layoutParagraph(*document, paragraph, start, start == 0, availableWidth,
                                    start == 0 ? firstLineIndent : 0.0, pointsPerPixel, &origin, indentLeft,
                                    options.cancel);
            if (isCancelled(options.cancel)) {
                wasCancelled = true;
                return;
            }
            // The new lines begin at start, so counting restarts from the first of them.
            base = 0;
            reusable = exclusions.empty();
            measuredWidth = availableWidth;
        }
        if (first) {
            cursorY = y;
            first = false;
        }

        const std::size_t total = lines.size() - base;
        // With 700 points of content, 40 reserved and the cursor at 630, 30 remain: two 14-point
        // lines fit and a third does not. The tiny addition absorbs rounding in an exact fit.
        const double room = contentHeight - footnoteReserve - cursorY + 1e-6;
        std::size_t fit = 0;
        double used = 0.0;
        double whole = 0.0;
        bool counting = true;
        for (std::size_t k = 0; k < total; ++k) {
            const double h = lineHeight(paragraph, lines[base + k], anchors.gridPitch);
            if (counting && used + h <= room) {
                used += h;
                ++fit;
            } else {
                // After the first line that does not fit, the loop goes on only to complete whole,
                // which matters just for a keep-lines paragraph not yet begun.
                counting = false;
                if (!props.keepLines || start != 0)
                    break;
            }
            whole += h;
        }
        const bool atTop = cursorY <= columnTop + 0.01;
        std::size_t place = fit;
        bool moveOn = false;
        // After three moves the keep and widow rules no longer apply, so they cannot push a
        // paragraph on endlessly.
        if (fit < total && retries < 3) {
            // Moving helps only if all the lines would fit in a column of this height; a longer
            // paragraph is split instead.
            if (props.keepLines && start == 0 && !atTop && whole <= contentHeight - footnoteReserve)
                moveOn = true;
            // If one line fits and more follow, the lines move on together. If just one would be
            // left over, one is held back: of 5 lines with 4 fitting, 3 are placed and 2 continue.
            if (!moveOn && props.widowControl && total > 1) {
                if (fit == 1 && !atTop)
                    moveOn = true;
                else if (total - fit == 1 && fit >= 2)
                    place = fit - 1;
            }
        }
        // An empty column always takes at least one line, however tall, so
        // pagination always advances.
        if (!moveOn && place == 0) {
            if (!atTop)
                moveOn = true;
            else
                place = 1;
        }
        if (moveOn) {
            ++retries;
            // The floats were positioned for the column being left, so their rectangles go and the
            // next pass places them again.
            if (linesPlaced == 0 && floatsPlaced) {
                exclusions.resize(exclusionCount);
                floatsPlaced = false;
            }
            advanceColumn();
            continue;
        }
        for (std::size_t k = 0; k < place; ++k) {
            const MeasuredLine& line = lines[base + k];
            // A right-to-left paragraph starts at the right: its start indent
            // and first-line indent narrow the line's box from there.
            double x = (props.bidi ? indentRight : indentLeft) + column.x + line.xOffset;
            // The first-line indent goes to the first line that is not a spacer; spacers before it
            // do not use it up.
            if (start == 0 && !indentUsed && !line.spacer && !props.bidi)
                x += firstLineIndent;
            if (!line.spacer)
                indentUsed = true;
            placeLine(blockIndex, paragraph, line, x, anchors);
            placeNotesInLine(anchors, line);
            ++linesPlaced;
            start = line.textStart + line.textLength;
        }
        base += place;
        // place equals total without everything fitting when a single line too tall for the column
        // was forced in.
        if (fit >= total || place == total || (textLength > 0 && start >= textLength))
            break;
        advanceColumn();
    }
    prevSpacingAfter = paragraphSpacing(paragraph, false, pointsPerPixel, anchors.gridPitch);
    prevStyle = props.styleName;
    prevContextual = props.contextualSpacing;
    hasPrevParagraph = true;
}

// Appends one line at the cursor, along with the floating objects anchored in it. cursorY is
// relative to the body's top, so contentTop is added for page positions.
void Paginator::placeLine(int blockIndex, const Paragraph& paragraph, const MeasuredLine& line, double x,
                          const ParagraphAnchors& anchors)
{
    const double height = lineHeight(paragraph, line, anchors.gridPitch);
    const double baseline = extraAboveText(*document, height, line.naturalHeight) + line.ascent;
    page.bodyLines.push_back(laidLineFrom(line, blockIndex, x, contentTop + cursorY, height, baseline));
    if (!line.spacer && !anchors.floating.empty()) {
        const int from = line.textStart;
        // The range is half-open and at least one character long, so an empty line still picks up
        // an object anchored at its position.
        const int to = line.textStart + std::max(line.textLength, 1);
        auto it = std::lower_bound(anchors.floating.begin(), anchors.floating.end(), from,
                                   [](const AnchoredObject& a, int pos) { return a.textPos < pos; });
        for (; it != anchors.floating.end() && it->textPos < to; ++it) {
            if (objectOnPage(it->objectIndex))
                continue;
            const DrawingObject& object = document->objects[std::size_t(it->objectIndex)];
            const Point at = resolveAnchor(object, columns[std::size_t(currentColumn)], cursorY, height);
            double y = at.y;
            // A float with an exclusion is drawn where the text made room for it. The rectangle's
            // top lies above the object by its top distance: a top of 100 with 180 twips puts the
            // object at 109.
            for (const ExclusionRect& rect : exclusions) {
                if (rect.objectIndex == it->objectIndex) {
                    y = rect.top + object.distTopTwips / 20.0;
                    break;
                }
            }
            addPlacedObject(it->objectIndex, at.x, contentTop + y);
        }
    }
    // The cursor moves last, since the anchors above are resolved against the top of this line.
    cursorY += height;
}

} // namespace docmodel
