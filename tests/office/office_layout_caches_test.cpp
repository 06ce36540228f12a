#include "layout/layout_cache.h"
#include "office/office_layout_caches.h"
#include "views/pdf_preview_widget.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(OfficeLayoutCachesTest, ACacheBelongsToTheRenderOfItsReceiver)
{
    PdfPreviewWidget view;
    PdfPreviewWidget other;
    const std::shared_ptr<docmodel::DocxLayoutCache> cache =
        office_layout_caches::startRender(view, view.beginRender());
    ASSERT_TRUE(cache);
    EXPECT_EQ(office_layout_caches::find(view), cache);
    EXPECT_EQ(office_layout_caches::forRefresh(view), cache);
    EXPECT_FALSE(office_layout_caches::find(other));

    // A refresh keeps the render current; a new render of any kind drops it.
    view.beginPageRefresh();
    EXPECT_EQ(office_layout_caches::find(view), cache);
    view.beginRender();
    EXPECT_FALSE(office_layout_caches::find(view));

    // A refresh without one makes one and keeps it for the next refresh.
    const std::shared_ptr<docmodel::DocxLayoutCache> made = office_layout_caches::forRefresh(view);
    ASSERT_TRUE(made);
    EXPECT_NE(made, cache);
    EXPECT_EQ(office_layout_caches::forRefresh(view), made);
    office_layout_caches::forget(view);
    EXPECT_FALSE(office_layout_caches::find(view));

    // The receiver's end ends its entry; the cache lives on while a holder keeps it.
    std::weak_ptr<docmodel::DocxLayoutCache> kept;
    {
        auto doomed = std::make_unique<PdfPreviewWidget>();
        kept = office_layout_caches::startRender(*doomed, doomed->beginRender());
        EXPECT_FALSE(kept.expired());
    }
    EXPECT_TRUE(kept.expired());
}

} // namespace
