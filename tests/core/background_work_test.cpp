/*
 * Checks background work from start to shutdown: results posted to the GUI thread, a gate that
 * slows a producer down, and the stop that cancels and waits. The test body acts as the GUI
 * thread, so a posted closure runs only while the body processes events, through qWaitFor or the
 * explicit event calls. Tokens are shared atomic flags that both sides hold, and setting one ends
 * the loops and waits that watch it.
 */
#include "core/background_work.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

struct Counter {
    int calls = 0;
};

TEST(BackgroundWorkTest, WorkRunsOnAThreadOfItsOwnAndDeliversOnlyToALiveTarget)
{
    QThread* gui = QThread::currentThread();
    Counter counter;
    auto* guard = new QObject;
    const GuiTarget<Counter> target(&counter, guard);
    std::atomic<bool> ranElsewhere {false};
    std::atomic<bool> posted {false};
    ASSERT_TRUE(startBackgroundWork(nullptr, [&] {
        ranElsewhere = QThread::currentThread() != gui;
        // Adds 1 on the GUI thread and 100 on any other, so a total of exactly 1 proves both a
        // single delivery and the right thread.
        posted = target.post([gui](Counter& c) { c.calls += QThread::currentThread() == gui ? 1 : 100; });
    }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.calls > 0; }, 5000));
    EXPECT_TRUE(ranElsewhere);
    EXPECT_TRUE(posted);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(target.get(), &counter);

    // Posted while the target lived, run after it died: dropped on the GUI thread.
    target.post([](Counter& c) { ++c.calls; });
    // Only the guard dies here. The counter stays alive on the stack, so a call delivered by
    // mistake would show as a count of 2 instead of touching freed memory.
    delete guard;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(target.get(), nullptr);
    EXPECT_FALSE(GuiTarget<Counter>().post([](Counter& c) { ++c.calls; }));
}

TEST(BackgroundWorkTest, AFullGateHoldsTheProducerUntilAPlaceIsFreedOrItsTokenIsSet)
{
    const auto gate = std::make_shared<DeliveryGate>(2, std::chrono::milliseconds(5));
    const RenderToken token = std::make_shared<std::atomic<bool>>(false);
    // A ticket holds its place until its last reference goes, so these two fill the gate.
    std::shared_ptr<void> first = gate->ticket();
    std::shared_ptr<void> second = gate->ticket();
    EXPECT_EQ(gate->inFlight(), 2);
    // The GUI thread frees places and never waits.
    EXPECT_TRUE(gate->waitForRoom(token));

    std::atomic<int> result {-1};
    std::thread producer([&] { result = gate->waitForRoom(token) ? 1 : 0; });
    // Gives the producer time to reach its wait; a result still at -1 means the call has not
    // returned.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(result.load(), -1);
    first.reset();
    // Waiting for room takes no place by itself: with the first ticket gone, only the second is
    // still in flight.
    producer.join();
    EXPECT_EQ(result.load(), 1);
    EXPECT_EQ(gate->inFlight(), 1);

    // Fills the gate again beside the second ticket, so that only the token can end the next wait.
    std::shared_ptr<void> third = gate->ticket();
    std::thread cancelled([&] { result = gate->waitForRoom(token) ? 1 : 0; });
    token->store(true);
    cancelled.join();
    EXPECT_EQ(result.load(), 0);
    EXPECT_TRUE(isCancelled(token));
    EXPECT_FALSE(isCancelled(RenderToken()));
}

TEST(BackgroundWorkTest, QtObjectsOnAWorkerGetTheirTimers)
{
    // A rich-text layout starts timers; on a thread Qt did not start that
    // fails with a warning and the timer never exists.
    std::atomic<int> timerId {-1};
    ASSERT_TRUE(startBackgroundWork(nullptr, [&] {
        QObject object;
        timerId = object.startTimer(1000);
    }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return timerId.load() >= 0; }, 5000));
    // Qt returns 0 when a timer cannot be started. The wait above therefore ends in either case,
    // and this check tells them apart.
    EXPECT_GT(timerId.load(), 0);
    stopBackgroundWork();
}

TEST(BackgroundWorkTest, StopSetsEveryTokenAndWaitsForEveryWorker)
{
    const RenderToken first = std::make_shared<std::atomic<bool>>(false);
    const RenderToken second = std::make_shared<std::atomic<bool>>(false);
    std::atomic<int> left {0};
    std::atomic<bool> untokenedDone {false};
    for (const RenderToken& token : {first, second}) {
        // The token goes to the starter, so that the stop can set it, and by copy into the
        // closure, which polls it.
        ASSERT_TRUE(startBackgroundWork(token, [token, &left] {
            while (!isCancelled(token))
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++left;
        }));
    }
    // Work without a token is waited for to its end.
    ASSERT_TRUE(startBackgroundWork(nullptr, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        untokenedDone = true;
    }));
    EXPECT_EQ(runningBackgroundWorkCount(), 3);
    stopBackgroundWork();
    // Read straight after the stop with no events processed in between, so the workers themselves
    // must have finished by then.
    EXPECT_EQ(left.load(), 2);
    EXPECT_TRUE(untokenedDone);
    EXPECT_EQ(runningBackgroundWorkCount(), 0);
}

TEST(BackgroundWorkTest, AWorkerWaitingForTheGuiThreadLetsTheStopEnd)
{
    // The GUI thread stops the work while the worker waits for a call on the
    // GUI thread: the call is abandoned, never run later on a dead frame.
    const RenderToken token = std::make_shared<std::atomic<bool>>(false);
    std::atomic<bool> asking {false};
    std::atomic<int> result {-1};
    bool ran = false;
    ASSERT_TRUE(startBackgroundWork(token, [&] {
        asking = true;
        result = runOnApplicationThread([&ran] { ran = true; }, token) ? 1 : 0;
    }));
    // Sleeps without processing events, so the GUI thread cannot run the worker's call before the
    // stop begins.
    while (!asking)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Each side would wait for the other here if setting the token did not also end the worker's
    // wait, which then returns false.
    stopBackgroundWork();
    EXPECT_EQ(result.load(), 0);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

TEST(BackgroundWorkTest, AThreadThatCannotStartIsReportedAndItsWorkNeverRuns)
{
    setBackgroundWorkStartFailsForTesting(true);
    bool ran = false;
    QString error;
    EXPECT_FALSE(startBackgroundWork(nullptr, [&ran] { ran = true; }, &error));
    // Switched back at once, so that later tests can start threads again.
    setBackgroundWorkStartFailsForTesting(false);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(runningBackgroundWorkCount(), 0);
    stopBackgroundWork();
    EXPECT_FALSE(ran);
}

} // namespace
