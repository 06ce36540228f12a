#include "office/page_job.h"

#include <algorithm>
#include <utility>

int OfficePageJob::endPage(int count) const
{
    return lastPage < 0 ? count : std::min(lastPage + 1, count);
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
