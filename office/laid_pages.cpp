/*
 * Paints laid-out pages and derives from the same layout where their characters and links lie in
 * the image. renderLaidPages fixes the range and the width, then paints a page, takes the scale
 * used from the painting, and hands over text and links at that scale before the image itself.
 * Layout positions are in points and are multiplied by the scale when a box is made, so shifts
 * such as alignment or a text box's place must be added before that.
 */
#include "office/laid_pages.h"

#include "core/log.h"
#include "core/page_scheduler.h"
#include "core/reader_warnings.h"
#include "layout/chart_painter.h"
#include "layout/line_layout.h"
#include "layout/page_painter.h"
#include "office/drawn_text_chars.h"

#include <QPainter>
#include <QPicture>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

constexpr wchar_t kCategory[] = L"GlimraHost";

// Pages painted per render: a preview, and a dump (which keeps every image).
constexpr int kMaxPreviewPages = 300;
constexpr int kMaxDumpPages = 120;

// What a text position of a line shows.
constexpr int kPlain = 0;  // one character of its own
constexpr int kHidden = 1; // nothing (labels, objects, the rest of a field)

// Works in two passes. The runs are first turned into a code for each text position; the text is
// then walked grapheme by grapheme, and the codes say what to emit, skip or replace by a number.
void emitLine(const docmodel::LaidLine& line, double scale, int pageNumber, int pageCount,
              std::vector<PageTextChar>* out)
{
    // caretX holds the edges between characters, one more than there are characters: 5 characters
    // need 6 edges. A line where this does not hold gives nothing, since its edges could not be
    // looked up.
    const int n = line.text.size();
    if (n == 0 || int(line.caretX.size()) != n + 1)
        return;
    const double offset = docmodel::lineAlignmentOffset(line);
    // A field's first position holds its length (at least 1) and its kind.
    std::vector<int> code(std::size_t(n), kPlain);
    std::vector<int> field(std::size_t(n), docmodel::Span::kNoField);
    int e = 0;
    for (const docmodel::LaidRun& run : line.runs) {
        // e is the running text position, as runs follow one another in the line. The minimum
        // keeps a run from writing past the end: with 10 characters and e at 8, a run of length 5
        // fills 2 positions.
        const int length = std::min(run.length, n - e);
        if (length <= 0)
            break;
        if (run.start < 0 || run.object >= 0) {
            std::fill(code.begin() + e, code.begin() + e + length, kHidden);
        } else if (run.field != docmodel::Span::kNoField) {
            // A field of length 3 at position 4 leaves the codes 3, 1, 1 at positions 4 to 6, with
            // its kind stored at position 4 alone.
            std::fill(code.begin() + e, code.begin() + e + length, kHidden);
            code[e] = length;
            field[e] = run.field;
        }
        e += length;
    }
    const auto push = [&](double x, double width, const QString& text) {
        PageTextChar character;
        // A character the layout gave no width (a mark Qt shaped into its
        // neighbour) keeps a sliver, so that it is still selected and copied.
        character.box = QRectF(x * scale, line.y * scale, std::max(width * scale, 0.01), line.height * scale);
        character.text = text;
        out->push_back(character);
    };
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line.text);
    for (int i = 0; i < n;) {
        // A field of length 1 has code 1, the same value as kHidden, so its stored kind is what
        // tells it from hidden text.
        const bool fieldStart = code[i] > kHidden || (code[i] == kHidden && field[i] != docmodel::Span::kNoField);
        if (fieldStart) {
            const int k = std::min(std::max(code[i], 1), n - i);
            const QString text = QString::number(field[i] == docmodel::Span::kPageField ? pageNumber : pageCount);
            const auto [left, right] = docmodel::laidCharEdges(line, i, k);
            // The digits share the field's laid width evenly, however many characters the field
            // takes up in the line's text: 120 in a field 18 points wide gives three boxes of 6,
            // starting at 0, 6 and 12.
            const double width = right - left;
            for (int j = 0; j < text.size(); ++j)
                push(line.x + offset + left + j * (width / text.size()), width / text.size(), QString(text.at(j)));
            i += k;
            continue;
        }
        // One entry per grapheme: a base letter with its marks, a surrogate
        // pair; its box spans its characters' edges in either direction.
        graphemes.setPosition(i);
        // The finder returns -1 when there is no further boundary. Falling back to i + 1 makes the
        // loop advance at each turn, so it always ends.
        int end = graphemes.toNextBoundary();
        if (end <= i || end > n)
            end = i + 1;
        // Cuts the grapheme short where a field or a hidden run begins; otherwise the jump to its
        // end could pass over the start of a field.
        for (int j = i + 1; j < end; ++j) {
            if (code[j] != kPlain) {
                end = j;
                break;
            }
        }
        // U+FFFC is the object replacement character: it stands for an embedded object and has no
        // text to copy.
        if (code[i] == kPlain && line.text.at(i) != QChar(0xFFFC)) {
            const auto [left, right] = docmodel::laidCharEdges(line, i, end - i);
            push(line.x + offset + left, right - left, line.text.mid(i, end - i));
        }
        i = end;
    }
}

// The labels a chart draws on the page, where it draws them: it is painted
// once more into a recording that keeps no pixels, for its strings alone.
void emitChartTextChars(const docmodel::LaidDocument& laid, const docmodel::DrawingObject& object,
                        const QRectF& pointsRect, double scale, std::vector<PageTextChar>* out)
{
    const std::vector<chart::Model>& charts = laid.document.charts;
    if (object.kind != docmodel::DrawingObject::kChart || object.chartIndex < 0
        || std::size_t(object.chartIndex) >= charts.size() || !(pointsRect.width() > 0) || !(pointsRect.height() > 0))
        return;
    QPicture recording;
    // Declared after the recording so that it is destroyed first: a QPainter must not outlive the
    // device it paints on.
    QPainter painter(&recording);
    // The chart is painted in page points, and this scaling turns its text boxes into image
    // pixels.
    const QTransform toImage = QTransform::fromScale(scale, scale);
    chart::paintChart(&painter, charts[std::size_t(object.chartIndex)], pointsRect,
                      [out, &toImage](const QString& text, const QFont& font, const QRectF& rect, int flags) {
                          appendDrawnTextChars(out, text, font, rect, flags, toImage);
                      });
}

// Charts that stand in the lines as characters.
void emitInlineChartChars(const docmodel::LaidDocument& laid, const std::vector<docmodel::LaidLine>& lines,
                          double scale, std::vector<PageTextChar>* out)
{
    const std::vector<docmodel::DrawingObject>& objects = laid.document.objects;
    for (const docmodel::LaidLine& line : lines) {
        const double offset = docmodel::lineAlignmentOffset(line);
        for (const docmodel::LaidRun& run : line.runs) {
            if (run.object < 0 || std::size_t(run.object) >= objects.size())
                continue;
            const docmodel::DrawingObject& object = objects[std::size_t(run.object)];
            // A twip is a twentieth of a point, so 2880 twips are 144 points. The width the layout
            // gave the run goes before the object's own.
            const double width = run.width > 0 ? run.width : object.widthTwips / 20.0;
            const double height = object.heightTwips / 20.0;
            // The chart stands on the baseline: with the baseline at 200 and a height of 144 its
            // top edge is at 56.
            const double baseline = line.y + line.baseline;
            emitChartTextChars(laid, object, QRectF(run.x + offset, baseline - height, width, height), scale, out);
        }
    }
}

} // namespace

void emitLineTextChars(const std::vector<docmodel::LaidLine>& lines, double scale, int pageNumber, int pageCount,
                       std::vector<PageTextChar>* out)
{
    for (const docmodel::LaidLine& line : lines)
        emitLine(line, scale, pageNumber, pageCount, out);
}

std::vector<PageTextChar> laidPageTextChars(const docmodel::LaidDocument& laid,
                                                          const docmodel::LaidPage& page, double scale, int pageNumber,
                                                          int pageCount)
{
    // The list is ordered by source, not by position on the page: body lines, charts within them,
    // footnotes, then placed charts and text boxes.
    std::vector<PageTextChar> chars;
    emitLineTextChars(page.bodyLines, scale, pageNumber, pageCount, &chars);
    emitInlineChartChars(laid, page.bodyLines, scale, &chars);
    emitLineTextChars(page.footnoteLines, scale, pageNumber, pageCount, &chars);
    const std::vector<docmodel::DrawingObject>& objects = laid.document.objects;
    for (const docmodel::PlacedObject& placed : page.objects) {
        if (placed.objectIndex < 0 || placed.objectIndex >= int(objects.size()))
            continue;
        if (objects[placed.objectIndex].kind == docmodel::DrawingObject::kChart) {
            emitChartTextChars(laid, objects[placed.objectIndex],
                               QRectF(placed.x, placed.y, placed.width, placed.height), scale, &chars);
            continue;
        }
        if (objects[placed.objectIndex].kind != docmodel::DrawingObject::kTextBox)
            continue;
        // The page does not hold the lines of a text box, so they are laid out here. They come
        // relative to the box and are moved to its place on the page while still in points.
        std::vector<docmodel::LaidLine> lines = docmodel::layoutTextBox(laid.document, objects[placed.objectIndex]);
        for (docmodel::LaidLine& line : lines) {
            line.x += placed.x;
            line.y += placed.y;
        }
        emitLineTextChars(lines, scale, pageNumber, pageCount, &chars);
    }
    return chars;
}

std::vector<PageLink> laidPageLinks(const docmodel::LaidPage& page, double scale)
{
    std::vector<PageLink> links;
    for (const docmodel::LaidLine& line : page.bodyLines) {
        const double offset = docmodel::lineAlignmentOffset(line);
        // Each linked run gives an area of its own, so a link that spans several runs or lines
        // becomes several areas with the same address.
        for (const docmodel::LaidRun& run : line.runs) {
            if (run.href.isEmpty() || run.start < 0)
                continue;
            PageLink link;
            link.rect = QRectF((offset + run.x) * scale, line.y * scale, run.width * scale, line.height * scale);
            link.url = run.href;
            links.push_back(link);
        }
    }
    return links;
}

QImage paintLaidPage(const docmodel::LaidDocument& laid, const docmodel::LaidPage& page, int widthPx, int pageNumber,
                     int pageCount, double* scale)
{
    const docmodel::PageRaster raster = docmodel::laidPageRaster(page, widthPx);
    QImage image = docmodel::renderLaidPage(laid, page, raster.scale, pageNumber, pageCount);
    setPageWidthText(&image, page.widthPt);
    // Callers need this scale to place characters and links over the pixels just painted.
    if (scale)
        *scale = raster.scale;
    return image;
}

int laidPageCap(const OfficePageOptions& options)
{
    const int defaultCap = options.dumpLabel.isEmpty() ? kMaxPreviewPages : kMaxDumpPages;
    // At least 1, so a cap of 0 or less from the options still paints a page.
    return std::max(1, options.pageCap(defaultCap));
}

int renderLaidPages(const docmodel::LaidDocument& laid, const docmodel::PageLayout& layout, const OfficePageJob& job)
{
    OfficeRenderRequest* request = job.render;
    const RenderToken& cancel = job.cancel;
    const int firstPage = job.firstPage;
    const int cap = laidPageCap(job.options);
    const int pageCount = int(layout.pages.size());
    // The end of the page range, counted from the document's first page, not the number of pages
    // still to paint.
    const int count = std::min(cap, job.endPage(pageCount));
    // The same width goes into the announced sizes and the painting, so an image fits the slot
    // that was reserved for it.
    const int widthPx = request ? longDocumentRenderWidth(job.widthPx, count) : job.widthPx;
    if (job.options.dump.warnings)
        job.options.dump.warnings->add(laid.document.warnings);

    if (request && count >= 1) {
        std::vector<QSize> sizes;
        sizes.reserve(std::size_t(count));
        // Starts at page 0 even when the range begins later, so that the position in the list is
        // the page's index.
        for (int d = 0; d < count; ++d)
            sizes.push_back(docmodel::laidPageRaster(layout.pages[d], widthPx).size);
        request->announcePageSizes(std::move(sizes), layout.pages[0].widthPt);
    }

    // Page 1 may have gone to the view while the rest was being laid out.
    const bool firstShown = request && request->firstPageShown && std::max(firstPage, 0) == 0;
    // An early page 1 counts as painted and the scheduler starts behind it. For a one-page
    // document the loop then has nothing to do and the result is still 1.
    int painted = firstShown && count >= 1 ? 1 : 0;
    PageScheduler scheduler(std::max(firstPage, 0) + (firstShown ? 1 : 0), count,
                            request ? request->focusPage : nullptr);
    for (int d = scheduler.next(true); d >= 0; d = scheduler.next(true)) {
        if (isCancelled(cancel))
            break;
        const docmodel::LaidPage& page = layout.pages[d];
        double scale = 1.0;
        QImage image = paintLaidPage(laid, page, widthPx, d + 1, pageCount, &scale);
        // Asked again because the job may have been cancelled while the page was painted. A null
        // image ends the whole run, not just this page.
        if (isCancelled(cancel) || image.isNull())
            break;
        ++painted;
        // Must come before the delivery below, which moves the image away.
        job.options.writeDumpPage(d + 1, image);
        if (job.onText)
            job.onText(d, laidPageTextChars(laid, page, scale, d + 1, pageCount), laidPageLinks(page, scale));
        const bool accepted = request ? request->deliverPage(std::move(image), d) : job.onPage(std::move(image));
        if (!accepted)
            break;
    }
    // Logged only when the cap cut off a run over the whole document: a preview of 400 pages stops
    // at 300 and is logged, one of exactly 300 is not. A run that ends below the cap, for instance
    // by cancellation, writes nothing.
    if (firstPage == 0 && job.lastPage < 0 && painted >= cap && painted < pageCount) {
        writeLog(kCategory, QStringLiteral("renderLaidPages truncated rendered=%1 total=%2").arg(painted).arg(pageCount));
    }
    return painted;
}
