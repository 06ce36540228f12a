/*
 * Checks that PageScheduler(2, 5) hands out pages 2, 3 and 4 in order, then -1.
 */
#include "views/page_scheduler.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(PageSchedulerTest, InOrderWithoutFocus)
{
    PageScheduler scheduler(2, 5);
    EXPECT_EQ(scheduler.next(true), 2);
    EXPECT_EQ(scheduler.next(true), 3);
    EXPECT_EQ(scheduler.next(false), 4);
    EXPECT_EQ(scheduler.next(true), -1);
}
