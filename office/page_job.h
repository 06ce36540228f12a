#pragma once

#include "office/office_render_request.h"

#include <QString>

#include <memory>

namespace docmodel {
class DocxLayoutCache;
}

// One call of an Office page producer: which file, at what width, which
// pages, where each page goes and when to stop. The job of a full render
// also points at that render: producers that know its page slots, focus
// page and render lock use them.
struct OfficePageJob {
    // Absolute path of the file, and the format the dispatch found in it.
    QString path;
    DocumentFormat format = DocumentFormat::Unknown;
    // What the dispatch found in the content, handed to the readers, which
    // go by `format` and never look at the file's head again.
    FormatDetection detection;
    int widthPx = 0;
    // Pages firstPage..lastPage (lastPage < 0: to the end). The DOCX pages
    // of the HTML builder come all, in order, whatever the range.
    int firstPage = 0;
    int lastPage = -1;
    OfficePageOptions options;
    PageImageCallback onPage;
    // Empty: the producer hands over no text.
    PageTextCallback onText;
    // Where a presentation's slides go.
    PptxPageCallback onSlide;
    // Set when the pages are no longer wanted; may be null.
    RenderToken cancel;
    // The laid documents kept for the document's later refreshes; null: one
    // for this call only.
    std::shared_ptr<docmodel::DocxLayoutCache> layoutCache;
    // The full render the pages are for, owned by its worker; null for
    // refreshes and dumps.
    OfficeRenderRequest* render = nullptr;

    // Where the range ends (exclusive) within `count` pages.
    int endPage(int count) const;
};

// A job for the request's file at `widthPx` under `options`, every page,
// without callbacks yet.
OfficePageJob officePageJob(const RenderRequest& request, int widthPx, OfficePageOptions options);

// The job of a full render: every page of its file at its width into its
// callbacks, under its token. The producer writes no page files of its
// own: the render's delivery writes them.
OfficePageJob officePageJob(OfficeRenderRequest& render,
                            std::shared_ptr<docmodel::DocxLayoutCache> layoutCache = nullptr);
