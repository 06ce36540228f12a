// Text boxes are not paginated: their story is laid inside the object's own
// rectangle, without spacing, tabs, labels or floats, and cut at its bottom.
#include "layout/layout_limits.h"
#include "layout/line_layout.h"
#include "layout/line_layout_internal.h"

#include <QTextLayout>

#include <algorithm>

namespace docmodel {

// Copies the paragraph with its page fields replaced by the given numbers, moving later spans
// along. In "Page X!" with a page field at 5 and page 12, the field becomes "12" with length 2,
// shift grows by 1 and a span on "!" moves from 6 to 7. Spans must come in text order.
Paragraph withFieldNumbers(const Paragraph& paragraph, int pageNumber, int pageCount)
{
    Paragraph laid = paragraph;
    laid.text.clear();
    laid.spans.clear();
    // Empty for a span that is no number field and for a number not above zero; the stored text is
    // then kept.
    const auto shownFor = [&](int field) {
        const int value = field == Span::kPageField ? pageNumber : field == Span::kNumPagesField ? pageCount : 0;
        return value > 0 ? QString::number(value) : QString();
    };
    int from = 0;
    int shift = 0;
    for (const Span& span : paragraph.spans) {
        if (span.length <= 0) {
            // A further object on the character before: it moves with it.
            Span moved = span;
            moved.start += shift;
            laid.spans.push_back(std::move(moved));
            continue;
        }
        // A start before the end of the previous span is moved up to it, so no text is copied
        // twice; text between spans is carried over unchanged. The end is added in 64 bits and
        // held inside the text.
        const int start = std::clamp(span.start, from, int(paragraph.text.size()));
        const int end = int(std::clamp<qint64>(qint64(start) + span.length, start, paragraph.text.size()));
        laid.text += paragraph.text.midRef(from, start - from);
        Span moved = span;
        moved.start = start + shift;
        const QString number = shownFor(span.field);
        if (!number.isEmpty()) {
            // Runs of one result after the first add nothing: the number is whole.
            const bool continues = !laid.spans.empty() && laid.spans.back().field == span.field
                && laid.spans.back().start + laid.spans.back().length == moved.start;
            const QString shown = continues ? QString() : number;
            laid.text += shown;
            moved.length = int(shown.size());
            shift += int(shown.size()) - (end - start);
            // An emptied run is left out, because a span of length zero would be read as an object
            // attached to the character before.
            if (moved.length > 0)
                laid.spans.push_back(std::move(moved));
        } else {
            laid.text += paragraph.text.midRef(start, end - start);
            laid.spans.push_back(std::move(moved));
        }
        from = end;
    }
    laid.text += paragraph.text.midRef(from);
    return laid;
}

// Tells whether withFieldNumbers could change the paragraph; with `count` false only the page
// number matters, not the number of pages. Spans of length zero do not count.
bool holdsNumberField(const Paragraph& paragraph, bool count)
{
    return std::any_of(paragraph.spans.begin(), paragraph.spans.end(), [count](const Span& span) {
        return span.length > 0 && (span.field == Span::kPageField || (count && span.field == Span::kNumPagesField));
    });
}

// Returns lines in points with y counted from the top of the box, while textStart counts within
// the line's own paragraph. Other object kinds and boxes without width give no lines; a box
// without height is not cut.
std::vector<LaidLine> layoutTextBox(const Document& document, const DrawingObject& object, int pageNumber,
                                    int pageCount)
{
    std::vector<LaidLine> lines;
    if (object.kind != DrawingObject::kTextBox)
        return lines;
    const double ppp = screenPointsPerPixel();
    const double boxWidth = object.widthTwips / 20.0;
    if (boxWidth <= 0.0)
        return lines;
    const double boxHeight = object.heightTwips / 20.0;
    double y = 0.0;
    for (const Block& block : object.textStory) {
        if (block.type != Block::kParagraph)
            continue;
        // The copy is made only when a number has to be put in. From here on text, spans and
        // formats must all come from `paragraph`, as their offsets fit only that version.
        const bool numbered = pageNumber > 0 && holdsNumberField(block.paragraph, true);
        const Paragraph withNumbers = numbered ? withFieldNumbers(block.paragraph, pageNumber, pageCount) : Paragraph();
        const Paragraph& paragraph = numbered ? withNumbers : block.paragraph;
        const QString& text = paragraph.text;
        // The paragraph mark gives the fallback size: 24 half points are 12 pt, and without a size
        // it is 11.
        const int half = paragraph.paraMarkChp.sizeHalfPoints;
        const double fontSize = half > 0 ? half * 0.5 : 11.0;
        const int alignment = line_layout::visualAlignment(paragraph.paraProps);
        const bool rightToLeft = paragraph.paraProps.bidi;

        const QTextOption option = line_layout::textOption(paragraph.paraProps.alignment, text, rightToLeft);
        // A line break of the model ('\n', as the body's layout reads it) ends the
        // line here too; the separator keeps every offset where it was.
        QString laidText = text;
        laidText.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(laidText, runFont(paragraph.paraMarkChp, text, fontSize));
        layout.setTextOption(option);
        line_layout::SpanTable spans;
        spans.build(document, paragraph, 0, 0, int(text.size()));
        QVector<QTextLayout::FormatRange> formats;
        // Spans without valid character properties get no format and so show the paragraph mark's
        // font, given to the layout as its default.
        spans.forOverlapping(0, int(text.size()), [&](const line_layout::LaidSpan& span) {
            if (!span.validChp)
                return;
            QTextLayout::FormatRange range;
            range.start = span.start;
            range.length = span.end - span.start;
            const int chp = paragraph.spans[std::size_t(span.index)].chp;
            range.format.setFont(runFont(document.chpPool[std::size_t(chp)], text.mid(range.start, range.length),
                                         fontSize));
            formats.push_back(range);
        });
        line_layout::addItemBounds(text, formats);
        layout.setFormats(formats);

        layout.beginLayout();
        for (;;) {
            QTextLine qtLine = layout.createLine();
            if (!qtLine.isValid())
                break;
            qtLine.setLeadingIncluded(true);
            // Qt lays out in pixels, so the width is divided by ppp here and the results are
            // multiplied by it below.
            qtLine.setLineWidth(std::min(boxWidth / ppp, layout_limits::kMaxQtLength));
            const int lineStart = qtLine.textStart();
            const int lineEnd = lineStart + qtLine.textLength();
            // The break itself is no run: nothing of it is drawn.
            const int runsEnd = lineEnd > lineStart && text.at(lineEnd - 1) == QLatin1Char('\n') ? lineEnd - 1 : lineEnd;
            // In right-to-left text the order of characters is not their order on screen, so a
            // run's width cannot be had from two caret positions. This is decided line by line
            // unless the whole paragraph runs right to left.
            const bool exact =
                rightToLeft || line_layout::hasRightToLeft(QStringView(text).mid(lineStart, lineEnd - lineStart));
            line_layout::LineCarets carets = line_layout::measureLineCarets(qtLine, text, ppp, exact);
            const double originX = carets.originPx;

            LaidLine line;
            line.textStart = lineStart;
            line.textLength = qtLine.textLength();
            line.text = text.mid(lineStart, qtLine.textLength());
            line.y = y;
            line.naturalWidth = rightToLeft ? carets.rightPt : qtLine.naturalTextWidth() * ppp;
            line.boxWidth = boxWidth;
            line.height = qtLine.height() * ppp;
            line.baseline = qtLine.ascent() * ppp;
            line.alignment = alignment;
            line.fontSize = fontSize;
            // Runs stop before a line break, though textLength and the carets still include it.
            spans.forOverlapping(lineStart, runsEnd, [&](const line_layout::LaidSpan& span) {
                if (!span.textRun)
                    return;
                const Span& source = paragraph.spans[std::size_t(span.index)];
                LaidRun run;
                // Cuts the span to this line: a span from 3 to 20 on a line from 10 to 18 gives
                // start 10 and length 8.
                run.start = std::max(span.start, lineStart);
                run.length = std::min(span.end, runsEnd) - run.start;
                run.chp = source.chp;
                run.object = span.inlineObject ? source.object : -1;
                run.field = source.field;
                run.href = source.href;
                // The helper adds to line.runs itself and takes offsets from the line's start; the
                // positions below are for lines without exact carets.
                if (carets.exact) {
                    line_layout::appendRunPieces(line.runs, run, carets, run.start - lineStart,
                                                 run.start + run.length - lineStart, 0.0);
                    return;
                }
                const double startX = qtLine.cursorToX(run.start);
                run.x = (startX - originX) * ppp;
                // An inline object has its own width from the document, not that of the character
                // standing for it.
                run.width = span.inlineObject ? document.objects[std::size_t(source.object)].widthTwips / 20.0
                                              : (qtLine.cursorToX(run.start + run.length) - startX) * ppp;
                line.runs.push_back(std::move(run));
            });
            // Moved only now, since the runs above still read the carets.
            line.caretX = std::move(carets.caretX);
            line.trailX = std::move(carets.trailX);
            y += line.height;
            lines.push_back(std::move(line));
            // The line that crosses the bottom is kept and the rest of the story dropped: in a 30
            // pt box with lines of 14 pt, y reaches 42 after the third line, which is the last.
            if (boxHeight > 0.0 && y > boxHeight) {
                layout.endLayout();
                return lines;
            }
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace docmodel
