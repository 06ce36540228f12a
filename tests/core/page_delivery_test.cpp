/*
 * Results for a page view are posted to the event queue, and these tests check what arrives there,
 * in which order and in which scale. A call on PageDelivery reaches the view only when runPosted()
 * drains the queue, so a test can look at the state between the two. RecordingView turns each page
 * call into one short string, and comparing the list shows a missing, extra or misplaced call. The
 * token given to a delivery decides at both ends: once set, new calls are refused and waiting ones
 * are dropped.
 */
#include "core/page_delivery.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <chrono>

namespace {

// A page view that takes every call, whatever its token, and writes it down:
// what reaches it is what the delivery let through.
class RecordingView : public QObject, public PageReceiver {
public:
    // A fresh token that is not kept: the tests make their own, so a call here makes none of those
    // stale.
    RenderToken beginRender() override { return std::make_shared<std::atomic<bool>>(false); }
    RenderToken beginPageRefresh() override { return std::make_shared<std::atomic<bool>>(false); }
    void setPageSizes(const std::vector<QSize>& sizes, double naturalWidth, const RenderToken&) override
    {
        // A double goes through arg() in its shortest form, so a natural width of 10.0 is written
        // as "10".
        calls << QStringLiteral("sizes %1 %2").arg(sizes.size()).arg(naturalWidth);
    }
    void appendRenderedPage(QImage image, const RenderToken&) override
    {
        // An image is known by its width alone, so a test that must tell two apart gives them
        // different widths.
        calls << QStringLiteral("append %1").arg(image.width());
    }
    void replaceRenderedPage(int index, QImage image, const RenderToken&) override
    {
        calls << QStringLiteral("replace %1 %2").arg(index).arg(image.width());
    }
    void setPageText(int page, const std::vector<TextChar>& chars, const RenderToken&) override
    {
        QString boxes;
        // The height is left out; the boxes made by charsAt() are square. With no characters just
        // the "text 2:" part remains, which is how a cleared page shows.
        for (const TextChar& c : chars)
            boxes += QStringLiteral(" %1,%2,%3").arg(c.box.x()).arg(c.box.y()).arg(c.box.width());
        calls << QStringLiteral("text %1:").arg(page) + boxes;
    }
    void setPageLinks(int page, const std::vector<PageLink>& links, const RenderToken&) override
    {
        QString rects;
        for (const PageLink& link : links)
            rects += QStringLiteral(" %1,%2").arg(link.rect.x()).arg(link.rect.width());
        calls << QStringLiteral("links %1:").arg(page) + rects;
    }
    void finishRender(const QString& notice, const RenderToken&) override
    {
        calls << QStringLiteral("finish ") + notice;
    }
    bool setPages(const std::vector<QImage>&, QString*) override { return false; }
    // Every slot is 400 pixels wide.
    QRectF pageRect(int page) const override { return QRectF(0, page * 600, 400, 560); }
    int preferredRenderWidth() const override { return 400; }
    void setAllowUpscale(bool) override {}
    void setSmoothTransform(bool) override {}
    void setRenderRasterBudget(qint64) override {}
    std::shared_ptr<std::atomic<int>> renderFocusPage() const override { return nullptr; }
    // The view lives in the thread of the test, so what is posted to it waits until runPosted() is
    // called there.
    QObject* receiverObject() override { return this; }

    QStringList calls;
};

QImage image(int width)
{
    QImage result(width, width, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so they are set before the image is handed on.
    result.fill(Qt::white);
    return result;
}

// The x value serves for y too, so a scale applied to one axis alone would show in the recorded
// box.
std::vector<PageTextChar> charsAt(double x, double width)
{
    PageTextChar c;
    c.box = QRectF(x, x, width, width);
    c.text = QStringLiteral("a");
    return {c};
}

std::vector<PageLink> linkAt(double x, double width)
{
    PageLink link;
    link.rect = QRectF(x, x, width, width);
    link.url = QStringLiteral("https://example.org/");
    return {link};
}

// Call this from the thread that made the view: the first call sends what is already queued for
// that thread, the second takes events that are still pending after it.
void runPosted()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The delivery is built from the view and the token, so it must stay declared after them. Each
// test gets a new fixture, and a token set in one test does not reach the next.
struct DeliveryTest : ::testing::Test {
    RecordingView view;
    RenderToken token = std::make_shared<std::atomic<bool>>(false);
    PageDelivery delivery {pageTargetOf(view), token};
};

// Five calls that reach the view as seven: an image with text arrives as two, and replaced text
// brings a links call even when there are no links.
void deliverOneOfEach(const PageDelivery& delivery)
{
    delivery.pageSizes({QSize(10, 10)}, 10);
    // Index -1 appends the image, while 0 and above replace the page at that index.
    delivery.page(-1, image(8));
    delivery.pageWithText(0, 0, image(8), charsAt(1, 1), true);
    delivery.text(0, charsAt(1, 1), {}, PageDelivery::TextUpdate::Replace);
    delivery.finish(QStringLiteral("done"));
}

TEST_F(DeliveryTest, AStaleTokenDropsEveryDeliveryBeforeAndAfterItIsPosted)
{
    // Set while the calls were on their way: the view gets none of them.
    deliverOneOfEach(delivery);
    *token = true;
    // The token was still clear when these calls were posted, so an empty list proves that it is
    // read again on arrival.
    runPosted();
    EXPECT_TRUE(view.calls.isEmpty()) << view.calls.join(QLatin1Char('|')).toStdString();

    // Set before: nothing is posted, and each call says so.
    EXPECT_TRUE(delivery.stale());
    EXPECT_FALSE(delivery.pageSizes({QSize(10, 10)}, 10));
    EXPECT_FALSE(delivery.page(0, image(8)));
    EXPECT_FALSE(delivery.pageWithText(0, 0, image(8), charsAt(1, 1), false));
    EXPECT_FALSE(delivery.text(0, charsAt(1, 1), {}, PageDelivery::TextUpdate::Replace));
    EXPECT_FALSE(delivery.finish(QString()));
    runPosted();
    EXPECT_TRUE(view.calls.isEmpty());

    // A current token lets the same calls through, in the order they were made.
    PageDelivery current(pageTargetOf(view), std::make_shared<std::atomic<bool>>(false));
    deliverOneOfEach(current);
    runPosted();
    // The 8-pixel image is fitted to a 400-pixel slot, a factor of 50, so the box at 1 with width
    // 1 becomes 50,50,50. The separate text call names no painted width and keeps 1,1,1.
    EXPECT_EQ(view.calls, QStringList({"sizes 1 10", "append 8", "replace 0 8", "text 0: 50,50,50", "text 0: 1,1,1",
                                       "links 0:", "finish done"}));
}

// Text painted 1600 wide for a 400-pixel slot is scaled by a quarter: 400 becomes 100 and 40
// becomes 10. The second argument of pageWithText() numbers the text, which an append needs
// because its index is -1. Replace sends empty lists to clear the page; AddOnly skips an empty
// list and returns false if both are empty.
TEST_F(DeliveryTest, TextIsFittedToItsSlotAndReplacesOrOnlyAdds)
{
    using Update = PageDelivery::TextUpdate;
    const struct Case {
        const char* name;
        std::function<void()> deliver;
        QStringList calls;
    } cases[] = {
        // An 800-pixel image in a 400-pixel slot: its boxes halve, set after the image.
        {"replaced page, fitted", [&] { delivery.pageWithText(3, 3, image(800), charsAt(100, 20), true); },
         {"replace 3 800", "text 3: 50,50,10"}},
        {"appended page, as drawn", [&] { delivery.pageWithText(-1, 5, image(800), charsAt(100, 20), false); },
         {"append 800", "text 5: 100,100,20"}},
        {"replaced page, no text", [&] { delivery.pageWithText(2, 2, image(800), {}, true); },
         {"replace 2 800", "text 2:"}},
        // Text of a page painted 1600 wide, links too.
        {"refreshed text", [&] { delivery.text(1, charsAt(400, 40), linkAt(800, 80), Update::Replace, 1600); },
         {"text 1: 100,100,10", "links 1: 200,20"}},
        {"refreshed empty text clears", [&] { delivery.text(1, {}, {}, Update::Replace, 1600); },
         {"text 1:", "links 1:"}},
        {"text as drawn", [&] { delivery.text(4, charsAt(400, 40), {}, Update::AddOnly); }, {"text 4: 400,400,40"}},
        {"links only", [&] { delivery.text(4, {}, linkAt(8, 8), Update::AddOnly); }, {"links 4: 8,8"}},
        {"nothing to add", [&] { EXPECT_FALSE(delivery.text(4, {}, {}, Update::AddOnly)); }, {}},
    };
    for (const Case& c : cases) {
        // The view is shared by the cases, so its list is emptied before the next call is made.
        view.calls.clear();
        c.deliver();
        runPosted();
        EXPECT_EQ(view.calls, c.calls) << c.name << ": " << view.calls.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(DeliveryTest, TheGatesPlaceIsFreedOnceTheViewTookThePageOrItWasDropped)
{
    const auto gate = std::make_shared<DeliveryGate>(1, std::chrono::milliseconds(5));
    bool textSeenWithPlaceTaken = false;
    // The callback runs during runPosted() and writes to a local variable, so the queue must be
    // drained before this test returns.
    ASSERT_TRUE(delivery.page(0, image(8), gate->ticket(), [&](PageReceiver&) {
        textSeenWithPlaceTaken = gate->inFlight() == 1;
    }));
    EXPECT_EQ(gate->inFlight(), 1); // still on its way
    runPosted();
    EXPECT_TRUE(textSeenWithPlaceTaken);
    EXPECT_EQ(gate->inFlight(), 0);

    ASSERT_TRUE(delivery.pageWithText(0, 0, image(8), charsAt(1, 1), false, gate->ticket()));
    *token = true;
    // Setting the token does not free the place by itself: the waiting call holds its ticket until
    // the queue reaches it and drops it.
    EXPECT_EQ(gate->inFlight(), 1);
    runPosted();
    EXPECT_EQ(gate->inFlight(), 0);
    // Refused at once: the place is not kept either.
    EXPECT_FALSE(delivery.page(0, image(8), gate->ticket()));
    EXPECT_EQ(gate->inFlight(), 0);
}

} // namespace
