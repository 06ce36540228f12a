/*
 * Builds the jobs that page producers work from and settles which backend they read through. A job
 * made from a render request looks its backend up by format; the job of a full render borrows that
 * one and adds the render's callbacks, token and width. laidDocumentOf and deckOf supply a backend
 * where a job carries none.
 */
#include "office/page_job.h"

#include "core/open_document.h"
#include "office/office_backends.h"
#include "office/office_file_type.h"

#include <algorithm>
#include <utility>

int OfficePageJob::endPage(int count) const
{
    // Of 10 pages, lastPage 3 gives 4, while 20 and -1 both give 10.
    return lastPage < 0 ? count : std::min(lastPage + 1, count);
}

OfficePageJob officePageJob(const RenderRequest& request, int widthPx, OfficePageOptions options)
{
    OfficePageJob job;
    job.path = request.path;
    job.format = request.format;
    job.detection = request.detection;
    job.widthPx = widthPx;
    job.options = std::move(options);
    if (request.format == DocumentFormat::Pptx)
        job.deck = backendFor<PptxBackend>(request);
    else if (isLaidOutDocument(request.format))
        job.document = laidDocumentBackendFor(request);
    return job;
}

OfficePageJob officePageJob(OfficeRenderRequest& render, const OfficePageJob& from)
{
    OfficePageJob job;
    job.path = render.path;
    job.format = render.format;
    job.detection = render.detection;
    job.widthPx = render.width;
    job.options = render.options;
    // Only the label goes: the dump's page cap stays in the options and still limits the producer.
    job.options.dumpLabel.clear();
    job.onPage = render.pageCallback();
    job.onText = render.textCallback();
    job.onSlide = render.pptxCallback();
    job.cancel = render.token;
    job.document = from.document;
    job.deck = from.deck;
    job.render = &render;
    return job;
}

namespace {

RenderRequest requestOf(const OfficePageJob& job, DocumentFormat format)
{
    // No open document is attached, so a backend made from this request is not shared through one.
    RenderRequest request;
    request.path = job.path;
    request.format = format;
    request.detection = job.detection;
    return request;
}

} // namespace

std::shared_ptr<LaidDocumentBackend> laidDocumentOf(const OfficePageJob& job, DocumentFormat format)
{
    return job.document ? job.document : laidDocumentBackendFor(requestOf(job, format));
}

std::shared_ptr<PptxBackend> deckOf(const OfficePageJob& job)
{
    return job.deck ? job.deck : std::make_shared<PptxBackend>(requestOf(job, DocumentFormat::Pptx));
}
