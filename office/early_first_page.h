#pragma once

#include "layout/layout_cache.h"
#include "office/page_job.h"

#include <optional>

// Page 1 painted and handed over as soon as pagination finishes it, before
// the rest of the document is laid out. Runs on the producer's thread inside
// pagination and never waits for the view: nothing is in flight yet.
class EarlyFirstPage {
public:
    enum class Target {
        // Into slot 0 of the job's render, none without one; painted again
        // later when it turns out not to be final (a page-count field, or
        // pagination ran twice).
        RenderSlot,
        // Appended through the job's callbacks, which cannot replace it:
        // only a page that shows no page count goes early.
        Callbacks,
    };
    EarlyFirstPage(const OfficePageJob& job, Target target);

    // The cache's builder around the importer, remembering the model it fills.
    docmodel::DocxLayoutCache::Builder builder(docmodel::DocxLayoutCache::Builder importer);
    docmodel::DocxLayoutCache::PageFinished pageFinished();

    bool shown() const { return shown_.has_value(); }
    // The callbacks refused the page: production ends.
    bool refused() const { return refused_; }
    // After pagination: whether the page shown needs no second painting.
    bool shownPageIsFinal(const docmodel::LaidDocument& laid) const;
    // The callback of a fallback producer once the model path has failed:
    // when a page went early into the render's view, the fallback's first
    // page takes its slot (its text and links cleared) instead of following it.
    PageImageCallback replacingShownPage(const PageImageCallback& onPage) const;

private:
    void deliver(int index, const docmodel::LaidPage& page);

    OfficeRenderRequest* request_ = nullptr;
    PageImageCallback onPage_;
    PageTextCallback onText_;
    RenderToken cancel_;
    int widthPx_;
    bool enabled_ = false;
    const docmodel::Document* document_ = nullptr;
    std::optional<docmodel::LaidPage> shown_;
    bool refused_ = false;
};

// For a job that writes its pages (a dump, render-less, from page 1 on):
// pagination may end once the pages it paints are laid, unless one of them
// shows the page count, which only the whole layout knows. Empty otherwise.
docmodel::DocxLayoutCache::Enough paintedPagesEnough(const OfficePageJob& job);
