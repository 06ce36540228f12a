#pragma once

#include "office/page_job.h"

#include <QString>

// DOCX and DOCM files as pages through the document model: imported and
// paginated through the layout cache (under the Office render lock, which is
// handed back before painting), then painted page by page with selectable
// text and links. On a cache miss page 1 is painted and handed over while the
// rest of the document is still being laid out.
//
// When the options turn the model path off (the entry's switch) or it
// gives no page, the pages come from the DOCX HTML builder's output
// (docx_raster_pages.h), without text or links; a build without the builder
// keeps the model's message. True when at least one page was produced; a
// cancelled render returns false with no message. Page 1 goes early only
// into the job's render.
bool renderDocxPages(const OfficePageJob& job, QString* error);

// The dump entry: every page into the dump folder, and into the view unless
// the dump leaves it alone.
bool renderDocx(const RenderRequest& request, PageReceiver& target, QString* error);
