#pragma once

#include "core/page_raster_limits.h"
#include "views/pdf_engine/pdf_engine.h"
#include "views/pdf_preview_widget.h"

#include <QImage>
#include <QSize>

#include <deque>
#include <future>
#include <vector>

// What the PDF renderer makes of one open page: the raster, the selectable
// characters, the link areas, and once per document the outline. Callers hold
// the global engine lock and own the handles. Boxes are in pixels of the
// raster delivered with them, origin top left.
namespace pdf_page {

// Outline limits: the whole tree keeps its first kMaxOutlineEntries entries
// in pre-order and at most kMaxOutlineDepth nested levels below the top.
constexpr int kMaxOutlineEntries = 2000;
constexpr int kMaxOutlineDepth = 8;

// One page raster holds at most this many pixels (256 MiB at 32 bits).
constexpr double kMaxPagePixels = page_raster::kMaxPagePixels;

// Blank white page rasters made ahead on helper threads. The first touch of
// a fresh raster (the kernel maps and clears each of its memory pages) costs
// about as much as drawing the page; made ahead, it overlaps the drawing of
// the page before. Limits: at most kRastersAhead wait at a time, none larger
// than kMaxRasterAheadBytes (a 1800 px poster page still fits; 96 MiB held
// ahead at most), and no more than the caller will still take.
class BlankRasters {
public:
    static constexpr int kRastersAhead = 3;
    static constexpr qint64 kMaxRasterAheadBytes = qint64(32) << 20;

    // `pages`: how many rasters the caller expects to take in all.
    explicit BlankRasters(int pages);
    // Waits for the helpers still at work; their rasters are dropped.
    ~BlankRasters();
    BlankRasters(const BlankRasters&) = delete;
    BlankRasters& operator=(const BlankRasters&) = delete;

    // A white opaque raster of `size` (null when it cannot be had), and blanks
    // of the same size asked for ahead, on the guess that pages repeat.
    QImage take(const QSize& size);

private:
    std::deque<std::future<QImage>> ahead_;
    QSize aheadSize_;
    int left_ = 0;
};

// The page drawn at `width` pixels, or narrower when that would pass the cap;
// drawn into a raster from `blanks` when given.
QImage renderPageImage(pdf_engine::Page* page, int width, BlankRasters* blanks = nullptr);
std::vector<PdfPreviewWidget::TextChar> extractTextChars(pdf_engine::Page* page, const QSize& raster);
// The same characters packed, as the page view keeps them.
PageTextLayer extractTextLayer(pdf_engine::Page* page, const QSize& raster);
// extractTextLayer in two steps: what the engine gives for the page (under
// the engine lock), then the packing (anywhere, so it can leave the lock's
// thread to the engine).
struct RawPageText {
    std::vector<pdf_engine::TextChar> chars;
    double width = 0; // the page's size in points
    double height = 0;
    QSize raster;
};
RawPageText readPageText(pdf_engine::Page* page, const QSize& raster);
PageTextLayer packTextLayer(const RawPageText& raw);
std::vector<PdfPreviewWidget::PageLink> extractLinks(pdf_engine::Document* document, pdf_engine::Page* page,
                                                     const QSize& raster);
std::vector<PdfPreviewWidget::OutlineEntry> readOutline(pdf_engine::Document* document);
void readOutlineChildren(pdf_engine::Document* document, const pdf_engine::Bookmark* first, int depth,
                         std::vector<PdfPreviewWidget::OutlineEntry>* out, int& budget);
QString bookmarkTitle(const pdf_engine::Bookmark* bookmark);
// The page's natural width in pixels at 96 dpi, from the "GlimraPageWidthPt" text.
double pageWidthPixels(const QImage& image);

} // namespace pdf_page
