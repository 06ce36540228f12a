// Floating objects: where an anchored object goes, and the areas wrapping
// objects keep free of text.
#include "layout/layout_limits.h"
#include "layout/line_layout.h"
#include "layout/line_spacing.h"
#include "layout/paginator.h"

#include <algorithm>

namespace docmodel {

// Finds where a paragraph's floating objects go and which areas they keep free of text.
// placeParagraphFloats lays the paragraph out once to learn which line holds each anchor, gives
// that line's top and height to resolveAnchor, and passes the object's rectangle, grown by its
// wrap distances, to addExclusion. The exclusions list is shared: the trial layout reads it, and
// areas added afterwards affect later layouts that are given the list. addPlacedObject separately
// records an object to draw on the current page and stamps it with pageSerial, which objectOnPage
// compares.
Paginator::Column Paginator::firstColumn() const
{
    if (columns.empty())
        return {contentLeft, contentWidth};
    return columns.front();
}

Paginator::Point Paginator::resolveAnchor(const DrawingObject& object, const Column& column, double anchorY,
                                          double anchorHeight) const
{
    const double w = object.widthTwips / 20.0;
    const double h = object.heightTwips / 20.0;
    double x0 = column.x;
    double spanX = column.width;
    if (object.relativeFromH == QLatin1String("page")) {
        x0 = 0.0;
        spanX = page.widthPt;
    } else if (object.relativeFromH == QLatin1String("margin")) {
        x0 = contentLeft;
        spanX = contentWidth;
    }
    Point at;
    // An alignment takes precedence over the offset, which counts only when none of the three
    // names matches. Centring a 100 pt wide object in a column at 72 of width 468 gives 72 + (468
    // - 100) / 2 = 256.
    if (object.alignH == QLatin1String("center"))
        at.x = x0 + (spanX - w) / 2.0;
    else if (object.alignH == QLatin1String("right"))
        at.x = x0 + spanX - w;
    else if (object.alignH == QLatin1String("left"))
        at.x = x0;
    else
        at.x = x0 + object.offsetXTwips / 20.0;

    double y0 = anchorY;
    double spanY = anchorHeight;
    if (object.relativeFromV == QLatin1String("page")) {
        // y is counted from the top of the body area, so the page's top edge lies at -contentTop.
        // With contentTop 72, a page-relative offset of 720 twips gives -72 + 36 = -36, inside the
        // top margin.
        y0 = -contentTop;
        spanY = page.heightPt;
    } else if (object.relativeFromV == QLatin1String("margin")) {
        y0 = 0.0;
        spanY = contentHeight;
    }
    if (object.alignV == QLatin1String("center"))
        at.y = y0 + (spanY - h) / 2.0;
    else if (object.alignV == QLatin1String("bottom"))
        at.y = y0 + spanY - h;
    else if (object.alignV == QLatin1String("top"))
        at.y = y0;
    else
        at.y = y0 + object.offsetYTwips / 20.0;
    return at;
}

void Paginator::placeParagraphFloats(const Paragraph& paragraph, const std::vector<int>& floats,
                                     const Column& column, double indentLeft, double availableWidth,
                                     double firstLineIndent, double paragraphTop, double gridPitch)
{
    const LayoutOrigin origin {indentLeft + column.x, paragraphTop, &exclusions};
    // These lines are measured and then discarded. They flow around the areas known before this
    // call, so the floats handled below do not shift each other's anchor lines.
    const std::vector<MeasuredLine> lines =
        layoutParagraph(*document, paragraph, 0, true, availableWidth, firstLineIndent, pointsPerPixel, &origin, 0.0,
                        options.cancel);
    std::vector<double> heights;
    heights.reserve(lines.size());
    for (const MeasuredLine& line : lines)
        heights.push_back(lineHeight(paragraph, line, gridPitch));

    // First span of each object, looked up by index rather than searched per float.
    std::map<int, int> firstSpanStart;
    for (const Span& span : paragraph.spans)
        firstSpanStart.emplace(span.object, span.start);

    for (int index : floats) {
        // Each index in floats must belong to a span of this paragraph, as at() throws otherwise.
        // For an object with several spans the first one counts, since emplace keeps the existing
        // entry.
        const int start = firstSpanStart.at(index);
        if (start < 0)
            continue;
        double anchorY = paragraphTop;
        double anchorHeight = 0.0;
        bool found = false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const MeasuredLine& line = lines[i];
            // An empty line counts as one character long, so an anchor at its start still matches
            // it.
            if (start >= line.textStart && start < line.textStart + std::max(line.textLength, 1)) {
                anchorHeight = heights[i];
                found = true;
                break;
            }
            anchorY += heights[i];
        }
        // An anchor beyond the last line is placed below the text: after two lines of 14 pt,
        // anchorY is paragraphTop + 28 and the height is 14.
        if (!found && !heights.empty())
            anchorHeight = heights.back();
        const DrawingObject& object = document->objects[std::size_t(index)];
        const Point at = resolveAnchor(object, column, anchorY, anchorHeight);
        ExclusionRect rect;
        if (object.wrap == DrawingObject::kWrapTopAndBottom) {
            // The area reaches 1 pt past both column edges, so no gap is left beside the object
            // within the column.
            rect.left = column.x - 1.0;
            rect.right = column.x + column.width + 1.0;
        } else {
            rect.left = at.x - object.distLeftTwips / 20.0;
            // The conversion to double comes before the sum, so large twips values cannot overflow
            // an int.
            rect.right = at.x + (double(object.widthTwips) + object.distRightTwips) / 20.0;
        }
        rect.top = at.y - object.distTopTwips / 20.0;
        rect.bottom = at.y + (double(object.heightTwips) + object.distBottomTwips) / 20.0;
        rect.objectIndex = index;
        addExclusion(rect);
    }
}

void Paginator::addExclusion(ExclusionRect rect)
{
    if (exclusions.size() >= std::size_t(layout_limits::kMaxExclusionsPerPage))
        return;
    // Nothing below the body area can push text, so a tall object's area
    // ends there; the line layout's spacers then stop at the body's bottom.
    rect.bottom = std::min(rect.bottom, std::max(rect.top, contentHeight));
    exclusions.push_back(rect);
}

bool Paginator::objectOnPage(int objectIndex) const
{
    return objectPageStamp[std::size_t(objectIndex)] == pageSerial;
}

void Paginator::addPlacedObject(int objectIndex, double x, double y)
{
    const DrawingObject& object = document->objects[std::size_t(objectIndex)];
    page.objects.push_back({objectIndex, x, y, object.widthTwips / 20.0, object.heightTwips / 20.0});
    objectPageStamp[std::size_t(objectIndex)] = pageSerial;
}

} // namespace docmodel
