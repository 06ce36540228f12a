/*
 * Breaks a paragraph into measured lines with Qt's text layout, converting pixels to points.
 * layoutParagraph sets up a ParagraphContext, splits the laid text at line feeds and sends each
 * segment to the empty, tab or plain path. The plain path builds a ChunkLayout for a window of
 * runs, finds a free gap beside floats for each line, and turns Qt's lines into MeasuredLine
 * records with carets and runs. The context carries the state between segments: the lines so far,
 * the vertical position while flowing, the spacer budget and whether the first line has been made.
 */
#include "layout/line_layout.h"

#include "layout/layout_limits.h"
#include "layout/line_layout_internal.h"
#include "layout/line_spacing.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextImageFormat>
#include <QTextObjectInterface>

#include <algorithm>
#include <cmath>
#include <limits>

namespace docmodel {

namespace ll = line_layout;
namespace limits = layout_limits;

// A screen of 96 dpi gives 72 / 96 = 0.75 points per pixel. Without a GUI application, a screen or
// a positive resolution the factor is 1.0, so callers can divide by it.
double screenPointsPerPixel()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 1.0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    const double dpi = screen->logicalDotsPerInch();
    return dpi > 0.0 ? 72.0 / dpi : 1.0;
}

namespace {

// The comparison is negated so that NaN, which fails every ordered comparison, ends at the lower
// bound of 0.5. A size of 3000 comes out as 1638.
double clampFontPoints(double points)
{
    if (!(points >= limits::kMinFontPoints)) // NaN too
        return points > limits::kMaxFontPoints ? limits::kMaxFontPoints : limits::kMinFontPoints;
    return std::min(points, limits::kMaxFontPoints);
}

bool hasEastAsian(const QString& text)
{
    // Surrogates stand for characters above U+FFFF, which all count.
    for (const QChar ch : text)
        if (ch.unicode() >= 0x2E80)
            return true;
    return false;
}

double paragraphFontSize(const Paragraph& paragraph)
{
    // Sizes are stored in half points: 23 means 11.5 pt, and zero or less falls back to 11 pt.
    const int half = paragraph.paraMarkChp.sizeHalfPoints;
    return clampFontPoints(half > 0 ? half / 2.0 : 11.0);
}

} // namespace

QFont runFont(const CharProps& chp, const QString& text, double defaultPointSize)
{
    // The family is picked for the text as a whole, so one East Asian character moves all of it to
    // fontEastAsia. The hint decides only for empty text, such as a paragraph mark. If the
    // preferred family is empty the other one is used, and if both are, the application's default
    // font stays.
    const bool eastAsian = hasEastAsian(text) || (text.isEmpty() && chp.fontHint == QLatin1String("eastAsia"));
    QString family = eastAsian ? (chp.fontEastAsia.isEmpty() ? chp.fontAscii : chp.fontEastAsia) : chp.fontAscii;
    if (family.isEmpty())
        family = chp.fontEastAsia;
    QFont font;
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSizeF(clampFontPoints(chp.sizeHalfPoints > 0 ? chp.sizeHalfPoints / 2.0 : defaultPointSize));
    font.setWeight(chp.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(chp.italic);
    return font;
}

bool hasOverlongRun(const QString& text)
{
    if (text.size() <= limits::kMaxUnbrokenRunChars)
        return false;
    int run = 0;
    for (const QChar c : text) {
        // White space resets the count, so 2000 characters in a row still pass and the 2001st
        // makes the text overlong.
        run = c.isSpace() ? 0 : run + 1;
        if (run > limits::kMaxUnbrokenRunChars)
            return true;
    }
    return false;
}

namespace line_layout {

FontBox fontBox(const QFont& font, double pointsPerPixel)
{
    const QFontMetricsF metrics(font);
    return {metrics.ascent() * pointsPerPixel, metrics.descent() * pointsPerPixel,
            metrics.leading() * pointsPerPixel};
}

// Qt shapes a text in items and, for every caret query on a line, walks the
// glyphs from the start of the line's first item. One long item per
// paragraph made caret positions quadratic in the paragraph's length, so
// empty format ranges cut the text into items of about kItemChars, at
// spaces where there are any and never inside a grapheme.
void addItemBounds(const QString& text, QVector<QTextLayout::FormatRange>& formats)
{
    constexpr int kItemChars = 96;
    const int length = int(text.size());
    if (length <= kItemChars)
        return;
    // p must be at least 1, as the character before it is read too; the searches below start 96
    // characters in. A cut is refused before a low surrogate or a combining mark and on either
    // side of a zero-width joiner or non-joiner.
    const auto safeCut = [&](int p) {
        const QChar ch = text.at(p);
        const QChar before = text.at(p - 1);
        return !ch.isLowSurrogate() && !ch.isMark() && ch.unicode() != 0x200D && ch.unicode() != 0x200C
            && before.unicode() != 0x200D && before.unicode() != 0x200C;
    };
    QVector<QTextLayout::FormatRange> bounds;
    int start = 0;
    while (length - start > kItemChars) {
        int cut = -1;
        // The first choice is a cut after a space between 96 and 191 characters on; failing that,
        // the first allowed position from 96 on is taken. A run of 250 plain letters is cut at 96
        // and 192, which leaves a last item of 58.
        for (int p = start + kItemChars; p < std::min(length, start + 2 * kItemChars); ++p) {
            if (text.at(p - 1).isSpace() && safeCut(p)) {
                cut = p;
                break;
            }
        }
        if (cut < 0) {
            for (int p = start + kItemChars; p < length; ++p) {
                if (safeCut(p)) {
                    cut = p;
                    break;
                }
            }
        }
        if (cut < 0)
            break;
        bounds.push_back({start, cut - start, QTextCharFormat()});
        start = cut;
    }
    bounds.push_back({start, length - start, QTextCharFormat()});
    // The bounds carry empty formats, so they split the text without setting any property, and the
    // caller's ranges keep their order behind them.
    formats = bounds + formats;
}

QTextOption textOption(int alignment, const QString& text, bool rightToLeft)
{
    QTextOption option;
    // The wrap mode belongs to the layout as a whole, so one overlong run makes the entire chunk
    // wrap anywhere.
    option.setWrapMode(docmodel::hasOverlongRun(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    const bool justified = alignment == ParaProps::kJustify || alignment == ParaProps::kDistribute;
    // Absolute: a right-to-left line too starts at the left edge, and whoever
    // places it aligns it.
    option.setAlignment(justified ? Qt::AlignJustify : Qt::AlignLeft | Qt::AlignAbsolute);
    // The direction Qt would find itself, found once: left automatic, every
    // caret query scans the text again for its first strong character.
    const bool backwards = rightToLeft || text.isRightToLeft();
    option.setTextDirection(backwards ? Qt::RightToLeft : Qt::LeftToRight);
    // Right to left, Qt's carets leave out a line's trailing spaces while its
    // glyphs keep them; counted in, the two agree.
    if (backwards)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    return option;
}

int visualAlignment(const ParaProps& props)
{
    // Only the alignment recorded on the line is mirrored here. ChunkLayout passes the paragraph's
    // own value to textOption, so a justified right-to-left paragraph is still stretched by Qt.
    if (!props.bidi || props.alignment == ParaProps::kCenter)
        return props.alignment;
    // Qt stretches the full lines of a justified paragraph; its last line,
    // and lines its trailing space fills, start at the right.
    return props.alignment == ParaProps::kRight ? ParaProps::kLeft : ParaProps::kRight;
}

bool hasRightToLeft(QStringView text)
{
    // Strong right-to-left letters and the controls that open a right-to-left stretch count.
    // Arabic digits have a direction class of their own and do not trigger the costlier caret
    // measurement by themselves.
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return true;
        default:
            break;
        }
    }
    return false;
}

LineCarets measureLineCarets(const QTextLine& line, const QString& text, double pointsPerPixel, bool exact,
                             const std::vector<double>& objectWidths)
{
    LineCarets carets;
    const int start = line.textStart();
    const int n = line.textLength();
    // The exact path asks Qt for both edges of each character and is needed for right-to-left
    // text. An empty line has no characters to ask about, so it takes the simple path, which
    // yields one caret at 0.
    carets.exact = exact && n > 0;
    if (!carets.exact) {
        // Each cursorToX call measures every item before the caret again, so
        // the caret after an inline object is the one before it plus its
        // width: a line of pictures costs one pass, not one per picture.
        // Widths are whole 1/64 pixels, so the sums are exact.
        const auto objectWidth = [&](int p) {
            // -1 means no known object width at p, so 0 remains a valid width. An empty table
            // gives -1 throughout, and every caret is then asked from Qt.
            return p >= 0 && std::size_t(p) < objectWidths.size() ? objectWidths[std::size_t(p)] : -1.0;
        };
        carets.originPx = line.cursorToX(start);
        carets.caretX.reserve(std::size_t(n) + 1);
        // Carets stop at the line's right edge, as Qt's do on wrapping lines
        // (all of ours wrap).
        const double rightPx = line.x() + line.width();
        carets.layoutX.reserve(std::size_t(n) + 1);
        double x = carets.originPx;
        for (int p = start; p <= start + n; ++p) {
            const double before = p > start ? objectWidth(p - 1) : -1.0;
            // With the caret at 10 px before a 40 px object and the line's right edge at 45, the
            // next caret is 45, not 50.
            x = before >= 0.0 ? std::min(x + before, rightPx) : line.cursorToX(p);
            carets.layoutX.push_back(x);
            carets.caretX.push_back((x - carets.originPx) * pointsPerPixel);
        }
        carets.rightPt = line.naturalTextWidth() * pointsPerPixel;
        return carets;
    }
    // Caret positions run both ways in mixed text and are ambiguous where the
    // direction changes; a character's own two edges are not.
    std::vector<double> lead(static_cast<std::size_t>(n));
    std::vector<double> trail(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        int a = start + i;
        int b = start + i;
        // This form of cursorToX may change the position it is pointed at, so it gets copies and
        // the loop's own index stays intact.
        lead[std::size_t(i)] = line.cursorToX(&a, QTextLine::Leading);
        trail[std::size_t(i)] = line.cursorToX(&b, QTextLine::Trailing);
    }
    // The line's extent leaves out the spaces it ends with, as alignment does.
    int visible = n;
    while (visible > 0 && start + visible - 1 < text.size() && text.at(start + visible - 1).isSpace())
        --visible;
    // A line of nothing but spaces is measured whole; otherwise the loop below would not run and
    // left and right would keep their extreme starting values.
    if (visible == 0)
        visible = n;
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    for (int i = 0; i < visible; ++i) {
        left = std::min({left, lead[std::size_t(i)], trail[std::size_t(i)]});
        right = std::max({right, lead[std::size_t(i)], trail[std::size_t(i)]});
    }
    carets.originPx = left;
    carets.rightPt = (right - left) * pointsPerPixel;
    carets.caretX.reserve(std::size_t(n) + 1);
    bool mixed = false;
    for (int i = 0; i < n; ++i) {
        // Carets are relative to the left edge of the visible text, so those of trailing spaces at
        // the left end of a right-to-left line can be negative.
        carets.caretX.push_back((lead[std::size_t(i)] - left) * pointsPerPixel);
        // Within one direction, either way, a character's trailing edge meets the next one's
        // leading edge. A distance above 0.01 px between them shows a turn of direction, and
        // trailX is then needed.
        if (i + 1 < n && std::fabs(trail[std::size_t(i)] - lead[std::size_t(i) + 1]) > 0.01)
            mixed = true;
    }
    carets.caretX.push_back((trail[std::size_t(n) - 1] - left) * pointsPerPixel);
    if (mixed) {
        carets.trailX.reserve(std::size_t(n));
        for (double x : trail)
            carets.trailX.push_back((x - left) * pointsPerPixel);
    }
    return carets;
}

void appendRunPieces(std::vector<LaidRun>& runs, const LaidRun& run, const LineCarets& carets, int first, int last,
                     double lx)
{
    // Where trailX is empty, each character ends at the next caret. The index i + 1 exists because
    // caretX holds one entry more than the line has characters.
    const auto trailOf = [&](int i) {
        return carets.trailX.empty() ? carets.caretX[std::size_t(i) + 1] : carets.trailX[std::size_t(i)];
    };
    // A stretch ends where the direction turns or the next character stands
    // apart: a word is never cut, or its letters would be shaped apart.
    // Characters of one ligature overlap and stay together; a mark of no
    // width of its own goes either way.
    const auto way = [&](int i) {
        // A character with its leading edge at 10 and trailing edge at 16 runs forward (1), one
        // from 16 to 10 backward (-1), and one narrower than the tolerance has no direction (0).
        const double d = trailOf(i) - carets.caretX[std::size_t(i)];
        return d > 0.01 ? 1 : d < -0.01 ? -1 : 0;
    };
    int pieceStart = first;
    while (pieceStart < last) {
        double low = std::min(carets.caretX[std::size_t(pieceStart)], trailOf(pieceStart));
        double high = std::max(carets.caretX[std::size_t(pieceStart)], trailOf(pieceStart));
        int pieceWay = way(pieceStart);
        int pieceEnd = pieceStart + 1;
        while (pieceEnd < last) {
            const double lead = carets.caretX[std::size_t(pieceEnd)];
            const int next = way(pieceEnd);
            // Letters at 0 to 6 and 6 to 12 join into one piece covering [0, 12]. A next character
            // whose leading edge is at 30 lies outside that stretch and starts a new piece.
            if ((next != 0 && pieceWay != 0 && next != pieceWay) || lead < low - 0.01 || lead > high + 0.01)
                break;
            // A piece that begins with zero-width characters takes its direction from the first
            // character that has one.
            if (pieceWay == 0)
                pieceWay = next;
            low = std::min({low, lead, trailOf(pieceEnd)});
            high = std::max({high, lead, trailOf(pieceEnd)});
            ++pieceEnd;
        }
        LaidRun piece = run;
        piece.start = run.start + (pieceStart - first);
        piece.length = pieceEnd - pieceStart;
        piece.x = lx + low;
        piece.width = high - low;
        runs.push_back(std::move(piece));
        pieceStart = pieceEnd;
    }
}

// ---- spans ----

void SpanTable::build(const Document& document, const Paragraph& paragraph, int labelLength, int startOffset,
                      int laidLength)
{
    spans_.clear();
    const int chpCount = int(document.chpPool.size());
    const int objectCount = int(document.objects.size());
    for (std::size_t i = 0; i < paragraph.spans.size(); ++i) {
        const Span& span = paragraph.spans[i];
        // Offsets in 64 bits: importers may hand any int.
        const qint64 start = qint64(span.start) + labelLength - startOffset;
        const qint64 end = start + std::max(span.length, 0);
        LaidSpan laid;
        // With a label of 3 characters and layout starting at offset 10, a span at 12 of length 5
        // lands on [5, 10). The lower bound labelLength keeps spans off the label, and a span
        // lying wholly before the start offset collapses to nothing and is skipped below.
        laid.start = int(std::clamp<qint64>(start, labelLength, laidLength));
        laid.end = int(std::clamp<qint64>(end, labelLength, laidLength));
        laid.index = int(i);
        laid.validChp = span.chp >= 0 && span.chp < chpCount;
        const bool objectInRange = span.object >= 0 && span.object < objectCount;
        const bool inlineObject =
            objectInRange && document.objects[std::size_t(span.object)].placement == DrawingObject::kInline;
        laid.inlineObject = inlineObject && laid.end > laid.start;
        // A span holding a floating object yields no run, as the object is not drawn in the line.
        // An object index outside the document's list is ignored and the span is treated as text.
        laid.textRun = laid.validChp && (!objectInRange || inlineObject);
        if (laid.end > laid.start)
            spans_.push_back(laid);
    }
    // The sort is stable, so spans with equal starts keep their order in the paragraph.
    std::stable_sort(spans_.begin(), spans_.end(),
                     [](const LaidSpan& a, const LaidSpan& b) { return a.start < b.start; });
    // The running maximum never falls, even where spans nest, and so can be searched by halving.
    // Spans [0, 10), [2, 4) and [12, 15) give 10, 10, 15.
    maxEnd_.resize(spans_.size());
    int running = 0;
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        running = std::max(running, spans_[i].end);
        maxEnd_[i] = running;
    }
}

std::size_t SpanTable::firstEndingAfter(int position) const
{
    // The bound is strict: with maxima 10, 10, 15, position 5 gives index 0, because the first
    // span still covers it, while position 10 gives index 2.
    return std::size_t(std::upper_bound(maxEnd_.begin(), maxEnd_.end(), position) - maxEnd_.begin());
}

bool SpanTable::anyInlineObjectIn(int from, int to) const
{
    bool found = false;
    forOverlapping(from, to, [&](const LaidSpan& span) {
        // An object whose span began before the range belongs to the earlier range and is not
        // counted again.
        if (span.inlineObject && span.start >= from)
            found = true;
    });
    return found;
}

// ---- paragraph context ----

ParagraphContext::ParagraphContext(const Document& document, const Paragraph& paragraph, int startOffset,
                                   bool allowLabel, double availableWidth, double firstLineIndent,
                                   double pointsPerPixel, const LayoutOrigin* origin, double indentLeft)
    : document(document), paragraph(paragraph),
      startOffset(std::clamp(startOffset, 0, int(paragraph.text.size()))), availableWidth(availableWidth),
      firstLineIndent(firstLineIndent), pointsPerPixel(pointsPerPixel > 0.0 ? pointsPerPixel : 1.0),
      indentLeft(indentLeft), fontSize(paragraphFontSize(paragraph)), origin(origin)
{
    rightToLeft = paragraph.paraProps.bidi;
    // The parameter hides the member of the same name; this-> picks the member, which has been
    // clamped to the text's length.
    laid = paragraph.text.mid(this->startOffset);
    if (allowLabel && this->startOffset == 0 && !paragraph.paraProps.labelText.isEmpty()) {
        laid = paragraph.paraProps.labelText + QLatin1Char(' ') + laid;
        // The label and its space take up laid positions, so "1." makes labelLength 3. A layout
        // that starts later in the paragraph carries no label.
        labelLength = int(paragraph.paraProps.labelText.size()) + 1;
    }
    spans.build(document, paragraph, labelLength, this->startOffset, int(laid.size()));
    const QFont markFont = runFont(paragraph.paraMarkChp, QString(), fontSize);
    markBox = fontBox(markFont, this->pointsPerPixel);
    flowing = origin && origin->exclusions && !origin->exclusions->empty();
    if (flowing) {
        y = origin->y;
        // A line's height is unknown until it is laid, yet the gap beside a float must be found
        // first. The height of the paragraph mark's font stands for it in that search.
        estimatedLineHeight = applyLineSpacingRule(paragraph, markBox.ascent + markBox.descent);
        spacersLeft = limits::kMaxSpacerLinesPerCall;
    }
}

int ParagraphContext::paragraphOffset(int laidPosition) const
{
    // With a label of 3 characters and start offset 0, laid position 5 is paragraph offset 2, and
    // all positions inside the label map to offset 0.
    return std::max(laidPosition - labelLength, 0) + startOffset;
}

QString ParagraphContext::lineText(int textStart, int textLength, bool withLabel) const
{
    // A label is put in front of the text but not counted in the line's textLength, so the string
    // can be longer than that length says.
    QString text = paragraph.text.mid(textStart, textLength);
    if (withLabel)
        return paragraph.paraProps.labelText + QLatin1Char(' ') + text;
    return text;
}

MeasuredLine ParagraphContext::newLine() const
{
    MeasuredLine line;
    line.fontSize = fontSize;
    line.availableWidth = availableWidth;
    line.alignment = visualAlignment(paragraph.paraProps);
    line.shading = paragraph.paraProps.shading;
    line.borders = paragraph.paraProps.borders;
    return line;
}

void ParagraphContext::appendLine(MeasuredLine&& line, bool inLabel)
{
    // Spacers do not count as the first line, so the first-line indent still applies to the first
    // line with content below a float. lines and startsInLabel must grow together, since
    // attachLineFeed reads both with one index.
    if (!line.spacer)
        firstLineMade = true;
    lines.push_back(std::move(line));
    startsInLabel.push_back(inLabel ? 1 : 0);
}

void ParagraphContext::measureInlineObjectLine(MeasuredLine& line) const
{
    // This reads the line's runs, so they must have been appended before. Lines without an inline
    // object keep the height Qt gave them.
    const bool holdsObject =
        std::any_of(line.runs.begin(), line.runs.end(), [](const LaidRun& run) { return run.object >= 0; });
    if (!holdsObject)
        return;
    double ascent = markBox.ascent;
    double descent = markBox.descent;
    double textHeight = markBox.height();
    for (const LaidRun& run : line.runs) {
        if (run.object >= 0 || run.chp < 0 || run.start < 0 || run.chp >= int(document.chpPool.size()))
            continue;
        const QFont font = runFont(document.chpPool[std::size_t(run.chp)], paragraph.text.mid(run.start, run.length),
                                   fontSize);
        const FontBox box = fontBox(font, pointsPerPixel);
        ascent = std::max(ascent, box.ascent);
        descent = std::max(descent, box.descent);
        textHeight = std::max(textHeight, box.height());
    }
    line.textHeight = textHeight;
    line.ascent = std::max(line.ascent, ascent);
    // Qt's ascent may come from a picture, so the fonts' largest descent is added below it: an
    // ascent of 100 pt with a descent of 3 pt needs at least 103 pt.
    line.naturalHeight = std::max(line.naturalHeight, line.ascent + descent);
}

void ParagraphContext::raiseForInlineObjects(MeasuredLine& line, int from, int to) const
{
    spans.forOverlapping(from, to, [&](const LaidSpan& span) {
        if (span.inlineObject && span.start >= from) {
            // The object index needs no check here, because SpanTable sets inlineObject only for
            // an index within the document's objects.
            const Span& source = paragraph.spans[std::size_t(span.index)];
            const double height = document.objects[std::size_t(source.object)].heightTwips / 20.0;
            line.naturalHeight = std::max(line.naturalHeight, height);
        }
    });
}

bool ParagraphContext::exactCarets(int from, int to) const
{
    return rightToLeft || hasRightToLeft(QStringView(laid).mid(from, to - from));
}

void ParagraphContext::appendRuns(MeasuredLine& line, const QTextLine& qtLine, int chunkStart, int from, int to,
                                  double lx, const LineCarets& carets) const
{
    spans.forOverlapping(from, to, [&](const LaidSpan& span) {
        if (!span.textRun)
            return;
        const int overlapStart = std::max(span.start, from);
        const int overlapEnd = std::min(span.end, to);
        const Span& source = paragraph.spans[std::size_t(span.index)];
        LaidRun run;
        // Laid positions are converted back to paragraph offsets, so the run is independent of the
        // label and of where the layout started.
        run.start = paragraphOffset(overlapStart);
        run.length = paragraphOffset(overlapEnd) - run.start;
        run.chp = source.chp;
        run.object = span.inlineObject ? source.object : -1;
        run.field = source.field;
        run.href = source.href;
        if (carets.exact) {
            const int lineStart = chunkStart + qtLine.textStart();
            const std::size_t before = line.runs.size();
            appendRunPieces(line.runs, run, carets, overlapStart - lineStart, overlapEnd - lineStart, lx);
            // The object's own width replaces the measured one only if the span gave a single
            // piece; with several pieces no one of them stands for the whole object.
            if (span.inlineObject && line.runs.size() == before + 1)
                line.runs.back().width = document.objects[std::size_t(source.object)].widthTwips / 20.0;
            return;
        }
        // The carets' layout x where measured: a run per picture costs no pass.
        const auto layoutX = [&](int position) {
            const int i = position - chunkStart - qtLine.textStart();
            // Positions outside the measured carets are asked from Qt instead.
            return i >= 0 && std::size_t(i) < carets.layoutX.size() ? carets.layoutX[std::size_t(i)]
                                                                    : qtLine.cursorToX(position - chunkStart);
        };
        const double startX = layoutX(overlapStart);
        run.x = lx + startX * pointsPerPixel;
        if (span.inlineObject)
            run.width = document.objects[std::size_t(source.object)].widthTwips / 20.0;
        else
            run.width = (layoutX(overlapEnd) - startX) * pointsPerPixel;
        line.runs.push_back(std::move(run));
    });
}

void ParagraphContext::insertLabelRun(MeasuredLine& line) const
{
    LaidRun label;
    label.start = -1;
    label.length = labelLength;
    // The line's carets must already be in place. The size test covers a line that breaks inside
    // the label and has too few carets for the range below.
    if (rightToLeft && line.caretX.size() > std::size_t(labelLength)) {
        // The label stands at the right, where the line starts.
        const auto [low, high] = std::minmax_element(line.caretX.begin(), line.caretX.begin() + labelLength + 1);
        label.x = *low;
        label.width = *high - *low;
    } else {
        // Runs must already be appended, as the label reaches up to the first of them; if there is
        // none, it takes the line's natural width.
        label.width = line.runs.empty() ? line.naturalWidth : line.runs.front().x;
    }
    line.runs.insert(line.runs.begin(), std::move(label));
}

double ParagraphContext::qtWidth(double pixels)
{
    // NaN and negative widths become 0, and anything above 1,000,000 pixels is cut to that.
    if (!(pixels > 0.0))
        return 0.0;
    return std::min(pixels, limits::kMaxQtLength);
}

// ---- Qt layout of a chunk ----

ChunkLayout::ChunkLayout(const ParagraphContext& context, int start, int end)
{
    const QString text = context.laid.mid(start, end - start);
    const Document& document = context.document;

    const QTextOption option = textOption(context.paragraph.paraProps.alignment, text, context.rightToLeft);

    QVector<QTextLayout::FormatRange> formats;
    context.spans.forOverlapping(start, end, [&](const LaidSpan& span) {
        if (!span.validChp)
            return;
        const int from = std::max(span.start, start);
        const int to = std::min(span.end, end);
        const int chp = context.paragraph.spans[std::size_t(span.index)].chp;
        QTextLayout::FormatRange range;
        range.start = from - start;
        range.length = to - from;
        range.format.setFont(runFont(document.chpPool[std::size_t(chp)], context.laid.mid(from, to - from),
                                     context.fontSize));
        formats.push_back(range);
    });

    // A plain QTextLayout has no handler that gives inline objects a size, so a chunk holding one
    // goes through a QTextDocument; other chunks avoid that cost.
    if (context.spans.anyInlineObjectIn(start, end)) {
        document_ = std::make_unique<QTextDocument>();
        document_->setDocumentMargin(0);
        document_->setDefaultFont(runFont(context.paragraph.paraMarkChp, context.laid, context.fontSize));
        // Characters that would start a new block are laid as spaces, so the
        // chunk stays one block with unchanged positions.
        QString plain = text;
        for (QChar& ch : plain) {
            const ushort u = ch.unicode();
            if (u == '\r' || u == QChar::ParagraphSeparator || u == 0xFDD0 || u == 0xFDD1)
                ch = QLatin1Char(' ');
        }
        document_->setPlainText(plain);
        QTextCursor cursor(document_.get());
        // The runs' fonts and the objects go into the document in one edit,
        // so the block is laid out once: as formats over a document's block,
        // or format by format, each object cost a pass over all the others
        // (10,000 pictures in a paragraph took 6 s, 100,000 minutes).
        cursor.beginEditBlock();
        for (const QTextLayout::FormatRange& range : formats) {
            cursor.setPosition(range.start);
            cursor.setPosition(range.start + range.length, QTextCursor::KeepAnchor);
            cursor.setCharFormat(range.format);
        }
        // The objects come after the runs' fonts because setCharFormat replaces the whole format:
        // in the opposite order a font would wipe out the image format.
        context.spans.forOverlapping(start, end, [&](const LaidSpan& span) {
            if (!span.inlineObject || span.start < start)
                return;
            const int object = context.paragraph.spans[std::size_t(span.index)].object;
            const DrawingObject& drawing = document.objects[std::size_t(object)];
            const double ppp = context.pointsPerPixel;
            QTextImageFormat image;
            if (span.validChp)
                image.setFont(runFont(document.chpPool[std::size_t(context.paragraph.spans[std::size_t(span.index)].chp)],
                                      context.laid.mid(span.start, 1), context.fontSize));
            image.setName(QStringLiteral("docmodel-inline-%1").arg(object));
            // An object of 1440 twips is 72 pt, or 96 pixels at 0.75 points per pixel. The lower
            // bound of 1 pixel keeps an object with zero or negative size present in the line.
            image.setWidth(std::clamp(drawing.widthTwips / 20.0 / ppp, 1.0, layout_limits::kMaxQtLength));
            image.setHeight(std::clamp(drawing.heightTwips / 20.0 / ppp, 1.0, layout_limits::kMaxQtLength));
            cursor.setPosition(span.start - start);
            cursor.setPosition(span.start - start + 1, QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        });
        cursor.endEditBlock();
        // The fonts are now part of the document itself, so just the item bounds are set as layout
        // formats below.
        formats.clear();
        QAbstractTextDocumentLayout* documentLayout = document_->documentLayout(); // made now, so it never lays the block out under us
        layout_ = document_->firstBlock().layout();
        // The objects' widths as the document's layout gives them to Qt's
        // line (stored in 1/64 pixels).
        QTextObjectInterface* handler = documentLayout->handlerForObject(QTextFormat::ImageObject);
        if (handler) {
            objectWidths_.assign(std::size_t(text.size()), -1.0);
            for (QTextBlock::iterator it = document_->firstBlock().begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QTextCharFormat format = fragment.charFormat();
                if (!format.isImageFormat())
                    continue;
                for (int p = fragment.position(); p < fragment.position() + fragment.length(); ++p) {
                    // Positions that hold another character keep -1, and their carets are then
                    // taken from Qt.
                    if (p < 0 || p >= int(text.size()) || text.at(p) != QChar::ObjectReplacementCharacter)
                        continue;
                    const double width = handler->intrinsicSize(document_.get(), p, format).width();
                    // A width of 10.01 pixels becomes 641 / 64 = 10.015625, so carets summed from
                    // these widths match Qt's own.
                    objectWidths_[std::size_t(p)] = std::round(std::max(width, 0.0) * 64.0) / 64.0;
                }
            }
        }
    } else {
        ownLayout_ = std::make_unique<QTextLayout>(
            text, runFont(context.paragraph.paraMarkChp, text, context.fontSize));
        layout_ = ownLayout_.get();
    }
    addItemBounds(text, formats);
    layout_->setTextOption(option);
    layout_->setFormats(formats);
}

} // namespace line_layout

namespace {

using ll::ParagraphContext;

// With found set, left and width describe the gap; otherwise retryY is the height at which to look
// again.
struct FreeSpan {
    bool found = false;
    double left = 0.0; // offset from the window's left edge
    double width = 0.0;
    double retryY = 0.0;
};

// The widest gap of at least 40 pt in the window [x0, x0 + w) that no
// exclusion overlapping the band [y, y + h) covers.
FreeSpan findFreeSpan(const std::vector<ExclusionRect>& exclusions, double y, double x0, double h, double w)
{
    std::vector<std::pair<double, double>> extents;
    double lowest = y;
    for (const ExclusionRect& rect : exclusions) {
        // Both comparisons are strict, so an area ending exactly at y no longer blocks. A retry at
        // retryY therefore clears all the areas that blocked this band.
        if (rect.top < y + h && rect.bottom > y) {
            extents.emplace_back(rect.left, rect.right);
            lowest = std::max(lowest, rect.bottom);
        }
    }
    FreeSpan result;
    if (extents.empty()) {
        result.found = true;
        result.width = w;
        return result;
    }
    // Sorted by left edge, the areas can be swept once, with cursor at the furthest right edge so
    // far. A window from 72 to 540 with an area from 200 to 300 has gaps of 128 and 240; the
    // result is left = 300 - 72 = 228 and width 240.
    std::sort(extents.begin(), extents.end());
    const double windowEnd = x0 + w;
    double cursor = x0;
    double bestStart = x0;
    double bestWidth = -1.0;
    const auto candidate = [&](double from, double to) {
        if (to - from > bestWidth) {
            bestStart = from;
            bestWidth = to - from;
        }
    };
    for (const auto& extent : extents) {
        if (cursor >= windowEnd)
            break;
        if (extent.first > cursor)
            candidate(cursor, std::min(extent.first, windowEnd));
        cursor = std::max(cursor, extent.second);
    }
    candidate(cursor, windowEnd);
    // The 40 pt minimum applies only where areas overlap the band; a free band returns its full
    // width above, however narrow.
    if (bestWidth < 40.0) {
        result.retryY = lowest;
        return result;
    }
    result.found = true;
    result.left = bestStart - x0;
    result.width = bestWidth;
    return result;
}

void addSpacer(ParagraphContext& c, int nextLaidPosition, double retryY)
{
    MeasuredLine line = c.newLine();
    line.textStart = c.paragraphOffset(nextLaidPosition);
    line.caretX = {0.0};
    // A spacer asks for at least 1 pt, even when retryY is barely below the current position.
    line.naturalHeight = std::max(retryY - c.y, 1.0);
    line.spacer = true;
    // The advance follows the paragraph's spacing rule and can fall short of retryY under an exact
    // rule; the caller's loop then searches again and may add another spacer.
    c.y += applyLineSpacingRule(c.paragraph, line.naturalHeight);
    c.appendLine(std::move(line), false);
    if (--c.spacersLeft <= 0)
        c.flowing = false; // give up flowing rather than flood the page with spacers
}

void emptySegmentLine(ParagraphContext& c, int segmentStart)
{
    MeasuredLine line = c.newLine();
    line.textStart = c.paragraphOffset(segmentStart);
    line.caretX = {0.0};
    // No Qt layout is made for an empty segment, so the paragraph mark's font sets the height and
    // ascent.
    line.naturalHeight = c.markBox.height();
    line.ascent = c.markBox.ascent;
    if (c.flowing)
        c.y += applyLineSpacingRule(c.paragraph, line.naturalHeight);
    c.appendLine(std::move(line), segmentStart < c.labelLength);
}

// Lays the lines of [segmentStart, segmentEnd) with one Qt layout. When
// more text follows (`more`), a line that reaches the end is not kept, since
// it could hold more: the position to go on from is returned.
int layoutPlainWindow(ParagraphContext& c, int segmentStart, int segmentEnd, bool more)
{
    ll::ChunkLayout chunk(c, segmentStart, segmentEnd);
    QTextLayout& layout = chunk.layout();
    const double ppp = c.pointsPerPixel;
    layout.beginLayout();
    int nextPosition = segmentStart;
    bool lineMade = false;
    for (;;) {
        const bool first = !c.firstLineMade;
        double widthPx = std::max(c.availableWidth, 60.0) / ppp;
        // A first-line indent narrows the line and a negative one widens it: 200 pt at 0.75 is
        // 266.7 pixels, and an indent of 36 pt leaves 218.7. The result is at least 30 pixels.
        if (first)
            widthPx = std::max(widthPx - c.firstLineIndent / ppp, 30.0);
        double xOffset = 0.0;
        // A right-to-left first line is indented at its right: its box is narrower.
        double lineAvailable = first && c.rightToLeft ? c.availableWidth - c.firstLineIndent : c.availableWidth;
        if (c.flowing) {
            const double x0 = c.origin->x + (first ? c.firstLineIndent : 0.0);
            const double w = c.availableWidth - (first ? c.firstLineIndent : 0.0);
            FreeSpan span;
            // Each round either finds a gap or adds a spacer that uses up the budget. Once the
            // budget is spent flowing turns off, span.found stays false and the line gets the
            // ordinary width set above.
            while (c.flowing) {
                span = findFreeSpan(*c.origin->exclusions, c.y, x0, c.estimatedLineHeight, w);
                if (span.found)
                    break;
                addSpacer(c, nextPosition, span.retryY);
            }
            if (span.found) {
                widthPx = std::max(span.width / ppp, 10.0);
                xOffset = span.left;
                lineAvailable = span.width;
            }
        }
        // Leaving here rather than returning lets endLayout run below, so the Qt layout is closed
        // after a cancellation too.
        if (c.stopped())
            break;
        QTextLine qtLine = layout.createLine();
        if (!qtLine.isValid())
            break;
        qtLine.setLeadingIncluded(true);
        qtLine.setLineWidth(ParagraphContext::qtWidth(widthPx));

        const int from = segmentStart + qtLine.textStart();
        const int to = from + qtLine.textLength();
        // The unfinished line is laid again by the next window, as nextPosition still points at
        // its start. The window's first line is kept even if it reaches the end; otherwise the
        // next window would begin at the same place and make no progress.
        if (more && to >= segmentEnd && lineMade)
            break;
        lineMade = true;
        const bool inLabel = from < c.labelLength;
        MeasuredLine line = c.newLine();
        line.textStart = c.paragraphOffset(from);
        line.textLength = c.paragraphOffset(to) - line.textStart;
        line.text = c.lineText(line.textStart, line.textLength, inLabel);
        line.availableWidth = lineAvailable;
        line.xOffset = xOffset;
        line.naturalHeight = qtLine.height() * ppp;
        line.ascent = qtLine.ascent() * ppp;
        ll::LineCarets carets =
            ll::measureLineCarets(qtLine, layout.text(), ppp, c.exactCarets(from, to), chunk.objectWidths());
        // A right-to-left line's spaces at its end stand at its left: inside its width.
        line.naturalWidth = c.rightToLeft ? carets.rightPt : qtLine.naturalTextWidth() * ppp;
        c.raiseForInlineObjects(line, from, to);
        // The order matters from here: the runs need the carets before they are moved into the
        // line, the label needs both the line's carets and its runs, and the height for inline
        // objects is worked out from the finished runs.
        c.appendRuns(line, qtLine, segmentStart, from, to, 0.0, carets);
        line.caretX = std::move(carets.caretX);
        line.trailX = std::move(carets.trailX);
        if (inLabel)
            c.insertLabelRun(line);
        c.measureInlineObjectLine(line);
        // The position moves on by the line's final height, with inline objects included, so the
        // next gap search starts at the true bottom of this line.
        if (c.flowing)
            c.y += lineHeight(c.paragraph, line, 0.0);
        nextPosition = to;
        c.appendLine(std::move(line), inLabel);
    }
    layout.endLayout();
    // If no line was laid, the window's end is returned, so the caller's loop moves on instead of
    // repeating the same start.
    return nextPosition > segmentStart ? nextPosition : segmentEnd;
}

void layoutPlainSegment(ParagraphContext& c, int segmentStart, int segmentEnd)
{
    // Qt's layout of a text costs more than the square of its format runs:
    // a window of runs at a time, each started at the line the last one
    // could not finish, gives the same lines.
    for (int start = segmentStart; start < segmentEnd && !c.stopped();) {
        int windowEnd = segmentEnd;
        int runs = 0;
        // Spans come in order of their start, so the 4097th one marks where the window ends. It
        // must begin after the window's start, or the window would be empty.
        c.spans.forOverlapping(start, segmentEnd, [&](const ll::LaidSpan& span) {
            if (++runs == layout_limits::kMaxRunsPerLayout + 1 && span.start > start)
                windowEnd = span.start;
        });
        start = layoutPlainWindow(c, start, windowEnd, windowEnd < segmentEnd);
    }
}

// The line feed that ended a segment belongs to its last line with text.
void attachLineFeed(ParagraphContext& c, std::size_t segmentFirstLine)
{
    // The search goes backwards and stops at the segment's first line, so a line of an earlier
    // segment is never touched.
    for (std::size_t i = c.lines.size(); i-- > segmentFirstLine;) {
        MeasuredLine& line = c.lines[i];
        if (line.spacer)
            continue;
        line.textLength += 1;
        line.text = c.lineText(line.textStart, line.textLength, c.startsInLabel[i] != 0);
        if (line.caretX.empty())
            line.caretX.push_back(0.0);
        // The line feed has no width: carets 0, 6, 12 become 0, 6, 12, 12, which keeps one caret
        // more than there are characters.
        line.caretX.push_back(line.caretX.back());
        if (!line.trailX.empty())
            line.trailX.push_back(line.caretX.back());
        return;
    }
}

} // namespace

std::vector<MeasuredLine> layoutParagraph(const Document& document, const Paragraph& paragraph, int startOffset,
                                          bool allowLabel, double availableWidth, double firstLineIndent,
                                          double pointsPerPixel, const LayoutOrigin* origin, double indentLeft,
                                          const RenderToken& cancel)
{
    ParagraphContext c(document, paragraph, startOffset, allowLabel, availableWidth, firstLineIndent, pointsPerPixel,
                       origin, indentLeft);
    c.cancel = cancel;
    // laid includes the label, so an empty paragraph with a label takes the normal path. Without
    // one, a single line as high as the paragraph mark is returned, so that the paragraph still
    // takes up space.
    if (c.laid.isEmpty()) {
        MeasuredLine line = c.newLine();
        line.textStart = c.startOffset;
        line.naturalHeight = c.markBox.height();
        line.ascent = c.markBox.ascent;
        line.firstLine = c.startOffset == 0;
        line.lastLine = true;
        return {std::move(line)};
    }
    int segmentStart = 0;
    for (;;) {
        // "a" and "b" with a tab between them, then a line feed and "c", give the segments [0, 3)
        // on the tab path and [4, 5) on the plain path. A text ending in a line feed leaves an
        // empty last segment, which becomes an empty line.
        const int lineFeed = int(c.laid.indexOf(QLatin1Char('\n'), segmentStart));
        const int segmentEnd = lineFeed < 0 ? int(c.laid.size()) : lineFeed;
        const std::size_t firstLine = c.lines.size();
        if (segmentEnd == segmentStart)
            emptySegmentLine(c, segmentStart);
        else if (c.laid.midRef(segmentStart, segmentEnd - segmentStart).contains(QLatin1Char('\t')))
            ll::layoutTabSegment(c, segmentStart, segmentEnd);
        else
            layoutPlainSegment(c, segmentStart, segmentEnd);
        // After a cancellation the lines made so far are returned, so a caller has to check the
        // token before using them as the whole paragraph.
        if (lineFeed < 0 || c.stopped())
            break;
        attachLineFeed(c, firstLine);
        segmentStart = lineFeed + 1;
    }
    if (!c.lines.empty()) {
        // A layout that continues a paragraph from a later offset has no first line, while its
        // final line is still marked as the last.
        c.lines.front().firstLine = c.startOffset == 0;
        c.lines.back().lastLine = true;
    }
    // lines is a member of the context, so without the move the return would copy the vector.
    return std::move(c.lines);
}

} // namespace docmodel
