#pragma once

#include "layout/laid_model.h"
#include "office/page_job.h"

#include <QString>

#include <vector>

// Laid-out pages of a word-processing document as page images for the page
// view: how many, in which order, painted at the requested width, each with
// its page width in points, its selectable characters and its link areas.

// Paints the job's page range within the page cap: 300 pages for a
// preview, 120 with a dump label, lower with the dump's page cap. For a
// full render the pages go straight into their slots of the view (all sizes
// announced first, the focus page steering the order); otherwise to onPage
// in page order. Returns the pages painted, a page the receiver refused
// included.
int renderLaidPages(const docmodel::LaidDocument& laid, const docmodel::PageLayout& layout, const OfficePageJob& job);

// The most pages renderLaidPages paints: 300 for a preview, 120 with a dump
// label, lower with the dump's page cap.
int laidPageCap(const OfficePageOptions& options);

// One page painted `widthPx` wide, tagged with its width in points; the
// scale it was painted at in *scale. pageCount feeds page-count fields.
QImage paintLaidPage(const docmodel::LaidDocument& laid, const docmodel::LaidPage& page, int widthPx, int pageNumber,
                     int pageCount, double* scale);

// Selectable characters of the body, footnote and text-box lines in image
// pixels at `scale`; headers and footers give none.
std::vector<PageTextChar> laidPageTextChars(const docmodel::LaidDocument& laid,
                                                          const docmodel::LaidPage& page, double scale, int pageNumber,
                                                          int pageCount);
// Link areas of the body lines, full line height, in image pixels at `scale`.
std::vector<PageLink> laidPageLinks(const docmodel::LaidPage& page, double scale);

// The characters of each line, appended to *out.
void emitLineTextChars(const std::vector<docmodel::LaidLine>& lines, double scale, int pageNumber, int pageCount,
                       std::vector<PageTextChar>* out);
