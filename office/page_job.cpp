#include "office/page_job.h"

#include <algorithm>
#include <utility>

int OfficePageJob::endPage(int count) const
{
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
    return job;
}

OfficePageJob officePageJob(OfficeRenderRequest& render, std::shared_ptr<docmodel::DocxLayoutCache> layoutCache)
{
    OfficePageJob job;
    job.path = render.path;
    job.format = render.format;
    job.detection = render.detection;
    job.widthPx = render.width;
    job.options = render.options;
    job.options.dumpLabel.clear();
    job.onPage = render.pageCallback();
    job.onText = render.textCallback();
    job.onSlide = render.pptxCallback();
    job.cancel = render.token;
    job.layoutCache = std::move(layoutCache);
    job.render = &render;
    return job;
}
