#include "views/zoom_level.h"

#include <gtest/gtest.h>

TEST(ZoomLevel, StepsStayInsideTheRangeInTheViewsUnits)
{
    ZoomLevel zoom({0.5, 3.0, 1.1});
    for (int i = 0; i < 30; ++i)
        zoom.zoomIn();
    EXPECT_DOUBLE_EQ(zoom.factor(), 3.0);
    EXPECT_EQ(zoom.percent(), 300);
    for (int i = 0; i < 30; ++i)
        zoom.zoomOut();
    EXPECT_DOUBLE_EQ(zoom.factor(), 0.5);
    zoom.reset();
    zoom.zoomIn();
    EXPECT_EQ(zoom.percent(), 110);
    EXPECT_EQ(zoom.scaledLength(64), 70); // 70.4
    EXPECT_EQ(zoom.scaledLength(65), 72); // 71.5 rounds up

    // A view measuring in scene scale passes the natural size's scale as unit.
    ZoomLevel pages({0.05, 4.0, 1.2});
    pages.zoomInFrom(1.9, 0.5);
    EXPECT_DOUBLE_EQ(pages.factor(), 2.0); // 4.0 x 0.5 at most
    EXPECT_EQ(pages.percentOf(pages.factor() / 0.5), 400);
    EXPECT_EQ(pages.percentOf(9.0), 400);
    EXPECT_EQ(pages.percentOf(0.0), 5);
}
