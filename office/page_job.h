#pragma once

#include "office/office_render_request.h"

#include <QString>

#include <memory>

class LaidDocumentBackend;
class PptxBackend;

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
    // The backend of the file (office/office_backends.h): the laid
    // document's for DOCX, RTF, ODT, EPUB and a .doc through the model, the
    // deck's for PPTX. The open document's, so later refreshes paint what it
    // read; null: the producer makes one for this call only.
    std::shared_ptr<LaidDocumentBackend> document;
    std::shared_ptr<PptxBackend> deck;
    // The full render the pages are for, owned by its worker; null for
    // refreshes and dumps.
    OfficeRenderRequest* render = nullptr;

    // Where the range ends (exclusive) within `count` pages.
    int endPage(int count) const;
};

// A job for the request's file at `widthPx` under `options`, every page,
// without callbacks yet, with the backend of the request's open document
// (or one for this job alone).
OfficePageJob officePageJob(const RenderRequest& request, int widthPx, OfficePageOptions options);

// The job of a full render: every page of its file at its width into its
// callbacks, under its token, with the backends of `from` (none: the
// producer makes its own). The
// producer writes no page files of its own: the render's delivery writes them.
OfficePageJob officePageJob(OfficeRenderRequest& render, const OfficePageJob& from = OfficePageJob());

// The job's backends, made for it alone where it has none (a test's job):
// the laid document's for the producer's format, the deck's.
std::shared_ptr<LaidDocumentBackend> laidDocumentOf(const OfficePageJob& job, DocumentFormat format);
std::shared_ptr<PptxBackend> deckOf(const OfficePageJob& job);
