#pragma once

#include "docmodel/docx_html_shared.h"
#include "office/page_job.h"

#include <QString>

// DOCX pages without the document model: the DOCX HTML builder's blocks
// measured one by one in a text document at the page's text width and
// stacked onto page images (a new page when a block does not fit, a taller
// page or slices for an oversized block), each page with the watermark,
// header and footer, the first with the anchored pictures and text boxes.
// The pages carry no selectable text or links.

namespace docx_raster_limits {
// Pages of one call, whatever the dump's page cap says.
constexpr int kMaxPages = 120;
// A block up to this many page heights tall gets one page of its own;
// taller ones are sliced.
constexpr int kMaxTallPageFactor = 4;
} // namespace docx_raster_limits

// Emits every page through the job's onPage in order; a refused page ends
// production after it. True once the HTML was built (at least one page is
// then emitted); false with the reader's or builder's message otherwise.
bool renderDocxRasterPages(const OfficePageJob& job, QString* error);

// The pages of HTML the builder made, at the job's width into its onPage;
// the count emitted.
int renderDocxHtmlPages(const DocxHtmlResult& result, const OfficePageJob& job);
