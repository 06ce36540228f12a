// The tab segment procedure: Qt knows only fixed tab widths, so a segment
// with tabs is cut into chunks laid out one after the other on a running x
// that jumps to the paragraph's tab stops.
#include "layout/layout_limits.h"
#include "layout/line_layout_internal.h"
#include "layout/line_spacing.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace docmodel::line_layout {
namespace {

constexpr double kDefaultTabPoints = 36.0;

struct TabSegment {
    ParagraphContext& c;
    std::vector<TabStop> stops; // sorted by position
    MeasuredLine current;
    double x = 0.0;
    bool startFixed = false;
    int caretBase = 0; // laid-text position of the current line's first caret
    bool firstOfSegment = true;
    bool labelOwed = false;
    double shift = 0.0; // first-line origin shift of tab positions
    // Where the chunk after a right, centre or decimal stop ends when the
    // stop placed it, up to a stop beyond the margin: its first line may
    // reach that far past the available width rather than break inside its
    // words.
    double stopEnd = 0.0;

    explicit TabSegment(ParagraphContext& context) : c(context) {}

    void startLine()
    {
        current = c.newLine();
        x = 0.0;
        startFixed = false;
    }

    void finishLine()
    {
        if (current.naturalHeight <= 0.0) {
            current.naturalHeight = c.markBox.height();
            current.ascent = c.markBox.ascent;
        }
        while (current.caretX.size() < std::size_t(current.textLength) + 1)
            current.caretX.push_back(x);
        if (!current.trailX.empty()) {
            // One trailing edge per character: the next caret wherever no chunk gave its own.
            current.trailX.resize(std::size_t(current.textLength), std::nan(""));
            for (std::size_t i = 0; i < current.trailX.size(); ++i)
                if (std::isnan(current.trailX[i]))
                    current.trailX[i] = current.caretX[i + 1];
        }
        const bool withLabel = labelOwed;
        current.text = c.lineText(current.textStart, current.textLength, withLabel);
        if (withLabel) {
            c.insertLabelRun(current);
            labelOwed = false;
        }
        c.measureInlineObjectLine(current);
        if (c.flowing)
            c.y += lineHeight(c.paragraph, current, 0.0);
        c.appendLine(std::move(current), withLabel);
        startLine();
        firstOfSegment = false;
    }

    // The x the text after a tab starts at, given the chunk that follows it.
    void jumpToStop(int chunkStart, int chunkEnd)
    {
        const double lineShift = firstOfSegment ? shift : 0.0;
        const double p = x + c.indentLeft + lineShift;
        const auto stop = std::upper_bound(stops.begin(), stops.end(), p + 0.5, [](double value, const TabStop& s) {
            return value < s.positionTwips / 20.0;
        });
        double target;
        int alignment = TabStop::kLeft;
        int leader = TabStop::kNoLeader;
        if (stop != stops.end()) {
            target = stop->positionTwips / 20.0 - c.indentLeft - lineShift;
            alignment = stop->alignment;
            leader = stop->leader;
        } else {
            target = (std::floor(p / kDefaultTabPoints) + 1.0) * kDefaultTabPoints - c.indentLeft - lineShift;
        }
        double d = alignment == TabStop::kBar ? x : target;
        const bool measured = alignment == TabStop::kCenter || alignment == TabStop::kRight
            || alignment == TabStop::kDecimal;
        if (measured && chunkEnd > chunkStart) {
            const double ppp = c.pointsPerPixel;
            ChunkLayout measure(c, chunkStart, chunkEnd);
            QTextLayout& layout = measure.layout();
            layout.beginLayout();
            QTextLine line = layout.createLine();
            double w = 0.0;
            double dotX = -1.0;
            if (line.isValid()) {
                // Measured on one line: cut to the room left, a chunk that
                // does not fit was placed by its first piece.
                line.setLeadingIncluded(true);
                line.setLineWidth(ParagraphContext::qtWidth(layout_limits::kMaxQtLength));
                w = line.naturalTextWidth() * ppp;
                const int dot = int(c.laid.midRef(chunkStart, chunkEnd - chunkStart).indexOf(QLatin1Char('.')));
                if (dot >= 0)
                    dotX = line.cursorToX(dot) * ppp;
            }
            layout.endLayout();
            if (alignment == TabStop::kRight)
                d = target - w;
            else if (alignment == TabStop::kCenter)
                d = target - w / 2.0;
            else
                d = dotX >= 0.0 ? target - dotX : target - w;
            if (d >= x)
                stopEnd = std::min(d + w, std::max(target, c.availableWidth));
        }
        const double newX = std::max(x, d);
        if (newX - x > 0.25)
            current.leaders.push_back({x, newX, leader});
        x = newX;
    }

    // Whether the chunk's first line, from x, would not end where a line
    // may break (inside a word), or has no room at all.
    bool firstLineSplitsAWord(QTextLayout& layout, double limit)
    {
        if (x >= limit)
            return true;
        layout.beginLayout();
        QTextLine line = layout.createLine();
        bool splits = false;
        if (line.isValid()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(ParagraphContext::qtWidth(std::max((limit - x) / c.pointsPerPixel, 10.0)));
            const QString& text = layout.text();
            const int end = line.textLength();
            if (end < text.size()) {
                QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
                breaks.setPosition(end);
                splits = end == 0 || !breaks.isAtBoundary();
            }
        }
        layout.endLayout();
        return splits;
    }

    void layChunk(int chunkStart, int chunkEnd)
    {
        const double ppp = c.pointsPerPixel;
        ChunkLayout chunk(c, chunkStart, chunkEnd);
        QTextLayout& layout = chunk.layout();
        // Text a tab leaves no room for, not even for its first word (a
        // default stop past the margin), starts the next line whole instead
        // of leaving its first letters behind.
        if (x > 0.0 && current.textLength > 0
            && firstLineSplitsAWord(layout, std::max(c.availableWidth, stopEnd + 0.5)))
            finishLine();
        layout.beginLayout();
        bool firstQtLine = true;
        for (;;) {
            if (!firstQtLine && isCancelled(c.cancel))
                break;
            const double lx = firstQtLine ? x : 0.0;
            QTextLine qtLine = layout.createLine();
            if (!qtLine.isValid())
                break;
            qtLine.setLeadingIncluded(true);
            const double limit = firstQtLine ? std::max(c.availableWidth, stopEnd + 0.5) : c.availableWidth;
            qtLine.setLineWidth(ParagraphContext::qtWidth(std::max((limit - lx) / ppp, 10.0)));
            if (!firstQtLine)
                finishLine();
            const int from = chunkStart + qtLine.textStart();
            const int to = from + qtLine.textLength();
            if (!startFixed) {
                current.textStart = c.paragraphOffset(from);
                startFixed = true;
            }
            current.textLength += c.paragraphOffset(to) - c.paragraphOffset(from);
            current.naturalHeight = std::max(current.naturalHeight, qtLine.height() * ppp);
            current.ascent = std::max(current.ascent, qtLine.ascent() * ppp);
            const LineCarets carets = measureLineCarets(qtLine, layout.text(), ppp, c.exactCarets(from, to));
            if (current.caretX.empty())
                caretBase = from;
            if (!carets.trailX.empty()) {
                // Trailing edges of the characters before, where they were the next caret.
                current.trailX.resize(current.caretX.size(), std::nan(""));
                for (double x : carets.trailX)
                    current.trailX.push_back(lx + x);
            }
            for (double x : carets.caretX)
                current.caretX.push_back(lx + x);
            c.raiseForInlineObjects(current, from, to);
            c.appendRuns(current, qtLine, chunkStart, from, to, lx, carets);
            const double end = lx + qtLine.naturalTextWidth() * ppp;
            current.naturalWidth = std::max(current.naturalWidth, end);
            x = end;
            firstQtLine = false;
        }
        layout.endLayout();
        stopEnd = 0.0;
    }
};

} // namespace

void layoutTabSegment(ParagraphContext& c, int start, int end)
{
    TabSegment segment(c);
    segment.stops = c.paragraph.paraProps.tabs;
    std::sort(segment.stops.begin(), segment.stops.end(),
              [](const TabStop& a, const TabStop& b) { return a.positionTwips < b.positionTwips; });
    segment.startLine();
    segment.labelOwed = c.labelLength >= 1 && start == 0 && c.lines.empty();
    segment.shift = c.firstLineMade ? 0.0 : c.firstLineIndent;

    int chunkStart = start;
    bool firstChunk = true;
    for (;;) {
        const int tab = int(c.laid.indexOf(QLatin1Char('\t'), chunkStart));
        const int chunkEnd = tab < 0 || tab >= end ? end : tab;
        if (!firstChunk) {
            MeasuredLine& line = segment.current;
            if (!segment.startFixed) {
                line.textStart = c.paragraphOffset(chunkStart - 1);
                segment.startFixed = true;
            }
            line.textLength += 1;
            // The boundary in front of the tab, unless the chunk before gave
            // it already. Counted, not compared: a chunk's natural width (x)
            // may differ from its last caret by a glyph's overhang.
            const int tab = chunkStart - 1;
            if (line.caretX.empty())
                segment.caretBase = tab;
            if (line.caretX.size() <= std::size_t(tab - segment.caretBase))
                line.caretX.push_back(segment.x);
            segment.jumpToStop(chunkStart, chunkEnd);
        }
        if (chunkEnd > chunkStart)
            segment.layChunk(chunkStart, chunkEnd);
        if (chunkEnd >= end || isCancelled(c.cancel))
            break;
        chunkStart = chunkEnd + 1;
        firstChunk = false;
    }
    if (!segment.startFixed)
        segment.current.textStart = c.paragraphOffset(start);
    segment.finishLine();
}

} // namespace docmodel::line_layout
