#pragma once

// Shared between the plain and the tab segment procedures of the paragraph
// line layout; not for use outside layout/.

#include "core/background_work.h"
#include "layout/laid_model.h"

#include <QFont>
#include <QString>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace docmodel::line_layout {

// Ascent, descent and leading of a font, in points.
struct FontBox {
    double ascent = 0.0;
    double descent = 0.0;
    double leading = 0.0;
    // ascent + descent + leading, leading only when positive
    double height() const { return ascent + descent + (leading > 0.0 ? leading : 0.0); }
};
FontBox fontBox(const QFont& font, double pointsPerPixel);

// Word-boundary wrapping, justified or left (centre and right are applied by
// whoever places the lines). A right-to-left paragraph runs right to left;
// any other takes the direction of its text's first strong character.
QTextOption textOption(int alignment, const QString& text, bool rightToLeft = false);

// Alignment as the page places lines: a right-to-left paragraph starts at the
// right (justified ones too: Qt stretches their full lines).
int visualAlignment(const ParaProps& props);

// The text holds a right-to-left character.
bool hasRightToLeft(QStringView text);

// Where a Qt line puts its characters, in points from the line's left edge.
struct LineCarets {
    bool exact = false;          // measured by each character's edges
    double originPx = 0.0;       // layout x of the left edge
    std::vector<double> caretX;  // leading edges, then the last character's trailing edge
    std::vector<double> trailX;  // trailing edges, where they are not the next caret
    double rightPt = 0.0;        // the rightmost edge
    std::vector<double> layoutX; // not exact: every caret's layout x, in pixels
};
// Lines with right-to-left text (exact) are measured by character edges, as
// their carets run both ways; others by caret positions, as before.
// `text` is the text of the line's layout.
// `objectWidths` holds, by layout position, the width in layout pixels of
// each inline object (negative elsewhere), or is empty.
LineCarets measureLineCarets(const QTextLine& line, const QString& text, double pointsPerPixel, bool exact,
                             const std::vector<double>& objectWidths = {});

// A run over the characters [first, last) of an exactly measured line
// (indices into its carets; run.start is the paragraph offset of `first`):
// one LaidRun per stretch whose characters stand side by side, each with its
// left edge plus lx as x and a positive width.
void appendRunPieces(std::vector<LaidRun>& runs, const LaidRun& run, const LineCarets& carets, int first, int last,
                     double lx);

// Cuts a text laid out by Qt into short shaping items (see the definition).
void addItemBounds(const QString& text, QVector<QTextLayout::FormatRange>& formats);

// A span of the paragraph in laid-text positions, clipped to the paragraph
// text behind the label.
struct LaidSpan {
    int start = 0;
    int end = 0;
    int index = 0;        // into Paragraph::spans
    bool validChp = false; // has a format
    bool textRun = false;  // makes a LaidRun
    bool inlineObject = false;
};

// The paragraph's spans sorted by start, with an overlap query that stays
// logarithmic for the well-formed (non-overlapping) spans importers make.
class SpanTable {
public:
    void build(const Document& document, const Paragraph& paragraph, int labelLength, int startOffset, int laidLength);
    // Calls f(const LaidSpan&) for every span with start < to and end > from,
    // in order of start.
    template <typename F>
    void forOverlapping(int from, int to, F&& f) const
    {
        for (std::size_t i = firstEndingAfter(from); i < spans_.size() && spans_[i].start < to; ++i)
            if (spans_[i].end > from)
                f(spans_[i]);
    }
    bool anyInlineObjectIn(int from, int to) const;

private:
    std::size_t firstEndingAfter(int position) const;
    std::vector<LaidSpan> spans_;
    std::vector<int> maxEnd_; // running maximum of end
};

// Everything one layoutParagraph call works with.
struct ParagraphContext {
    ParagraphContext(const Document& document, const Paragraph& paragraph, int startOffset, bool allowLabel,
                     double availableWidth, double firstLineIndent, double pointsPerPixel,
                     const LayoutOrigin* origin, double indentLeft);

    const Document& document;
    const Paragraph& paragraph;
    int startOffset = 0;
    double availableWidth = 0.0;
    double firstLineIndent = 0.0;
    double pointsPerPixel = 1.0;
    double indentLeft = 0.0;
    double fontSize = 11.0;
    QString laid;        // label, a space, then the text from startOffset
    int labelLength = 0; // label characters in front, the space included
    bool rightToLeft = false; // the paragraph runs right to left
    SpanTable spans;
    FontBox markBox;     // paragraph mark font for empty text

    // Flowing around floats.
    const LayoutOrigin* origin = nullptr;
    bool flowing = false;
    double y = 0.0;
    double estimatedLineHeight = 0.0;
    int spacersLeft = 0;

    // Set when the render is superseded: a long paragraph stops between lines.
    RenderToken cancel;
    bool stopped() const { return !lines.empty() && isCancelled(cancel); }

    bool firstLineMade = false;
    std::vector<MeasuredLine> lines;
    std::vector<char> startsInLabel; // parallel to lines

    // Paragraph offset of a laid-text position.
    int paragraphOffset(int laidPosition) const;
    // The paragraph text over a range, with the label in front when asked.
    QString lineText(int textStart, int textLength, bool withLabel) const;
    // A line with the paragraph's alignment, shading, borders and size.
    MeasuredLine newLine() const;
    void appendLine(MeasuredLine&& line, bool inLabel);
    // Raises a line holding inline objects to the metrics of its text runs.
    void measureInlineObjectLine(MeasuredLine& line) const;
    // Inline objects anchored in [from, to) raise the line's natural height.
    void raiseForInlineObjects(MeasuredLine& line, int from, int to) const;
    // Appends the text runs over [from, to) of one Qt line; lx is added to x.
    // Puts the list label's run in front of a line's runs.
    void insertLabelRun(MeasuredLine& line) const;
    void appendRuns(MeasuredLine& line, const QTextLine& qtLine, int chunkStart, int from, int to, double lx,
                    const LineCarets& carets) const;
    // Lines of this paragraph are measured by character edges.
    bool exactCarets(int from, int to) const;
    // Clamps a line width in layout pixels to what Qt can hold.
    static double qtWidth(double pixels);
};

// The Qt layout of a chunk of laid text [start, end): a plain QTextLayout, or
// the first block of a QTextDocument when inline objects sit in the chunk.
class ChunkLayout {
public:
    ChunkLayout(const ParagraphContext& context, int start, int end);
    QTextLayout& layout() { return *layout_; }
    // By layout position: an inline object's width in layout pixels, as Qt
    // lays it; negative elsewhere. Empty without objects.
    const std::vector<double>& objectWidths() const { return objectWidths_; }

private:
    std::vector<double> objectWidths_;
    std::unique_ptr<QTextDocument> document_;
    std::unique_ptr<QTextLayout> ownLayout_;
    QTextLayout* layout_ = nullptr;
};

// The tab segment procedure over the laid text [start, end).
void layoutTabSegment(ParagraphContext& context, int start, int end);

} // namespace docmodel::line_layout
