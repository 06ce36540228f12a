#pragma once

#include "views/pdf_engine/pdf_engine.h"
#include "views/pdf_preview_widget.h"

#include <QImage>
#include <QSize>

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
constexpr double kMaxPagePixels = 64.0 * 1024 * 1024;

// The page drawn at `width` pixels, or narrower when that would pass the cap.
QImage renderPageImage(pdf_engine::Page* page, int width);
std::vector<PdfPreviewWidget::TextChar> extractTextChars(pdf_engine::Page* page, const QSize& raster);
std::vector<PdfPreviewWidget::PageLink> extractLinks(pdf_engine::Document* document, pdf_engine::Page* page,
                                                     const QSize& raster);
std::vector<PdfPreviewWidget::OutlineEntry> readOutline(pdf_engine::Document* document);
void readOutlineChildren(pdf_engine::Document* document, const pdf_engine::Bookmark* first, int depth,
                         std::vector<PdfPreviewWidget::OutlineEntry>* out, int& budget);
QString bookmarkTitle(const pdf_engine::Bookmark* bookmark);
// The page's natural width in pixels at 96 dpi, from the "GlimraPageWidthPt" text.
double pageWidthPixels(const QImage& image);

} // namespace pdf_page
