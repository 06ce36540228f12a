// Construction, request serials, debouncing, coalescing and stale results.

#include "core/log.h"
#include "tests/preview/preview_test_support.h"
#include "tests/support/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

using namespace preview_test;
using P = PreviewWidgetProbe;

namespace {

// Follows a preview request from setFile to previewRequestFinished. Each setFile call takes the
// next serial, waits out the delay, and is replaced if a newer call arrives first; a result whose
// serial is no longer current is dropped. The tests observe this through the signal's arguments,
// the recorded stub calls and the log lines, and use bounded waits to show that nothing further
// arrives. Others cover the toolbar before any document, the failure page, the display path and
// the keyboard shortcuts.
class PreviewRequests : public PreviewTest {};

// Looks the button up by object name. An unknown name gives null, and callers use the result at
// once, so the name has to exist.
QToolButton* button(const PreviewWidget& w, const char* name)
{
    return w.findChild<QToolButton*>(QLatin1String(name));
}

} // namespace

TEST_F(PreviewRequests, FreshWidgetShowsTheNoDocumentToolbar)
{
    PreviewWidget w;
    w.resize(800, 600);
    // Visibility is checked on a shown widget, so a false result means that the button itself is
    // hidden.
    w.show();
    EXPECT_EQ(P::currentView(w), P::textBrowser(w));
    EXPECT_TRUE(P::textBrowser(w)->toPlainText().isEmpty());
    EXPECT_TRUE(P::toolbar(w)->isVisible());
    EXPECT_EQ(P::toolbar(w)->height(), 34);
    EXPECT_FALSE(P::findBar(w)->isVisible());
    // Hidden until a document provides Markdown, an outline or zoom.
    for (const char* name : {"copyMarkdownButton", "uploadOtlButton", "markdownToggleButton", "zoomInButton",
                             "zoomOutButton", "fitModeButton"})
        EXPECT_FALSE(button(w, name)->isVisible()) << name;
    // The outline button and the zoom label are reached through the probe, not by name, so they
    // stand outside the loop.
    EXPECT_FALSE(P::outlineButton(w)->isVisible());
    EXPECT_FALSE(P::zoomLabel(w)->isVisible());
    for (const char* name : {"findButton", "openWindowButton", "settingsButton", "brandInfoButton"})
        EXPECT_TRUE(button(w, name)->isVisible()) << name;
    EXPECT_EQ(button(w, "zoomInButton")->toolTip(), QStringLiteral("Zoom In (Ctrl++)"));
    EXPECT_EQ(button(w, "zoomInButton")->accessibleName(), QStringLiteral("Zoom In"));
    EXPECT_EQ(button(w, "findButton")->toolTip(), QStringLiteral("Find (Ctrl+F)"));
    // A click on the button must not take the keyboard focus from where it was.
    EXPECT_EQ(button(w, "findButton")->focusPolicy(), Qt::NoFocus);

    // The find bar sits in the top-right corner below the toolbar.
    EXPECT_EQ(P::findBar(w)->width(), 420);
    // At a width of 800 the bar starts at 364, which leaves a margin of 16 on the right. The same
    // margin below the 34 pixel toolbar puts it at y = 50.
    EXPECT_EQ(P::findBar(w)->x(), 800 - 420 - 16);
    EXPECT_EQ(P::findBar(w)->y(), 34 + 16);

    // Hiding this button must leave its neighbours in place.
    w.setOpenWindowButtonVisible(false);
    EXPECT_FALSE(button(w, "openWindowButton")->isVisible());
    EXPECT_TRUE(button(w, "settingsButton")->isVisible());
    EXPECT_TRUE(button(w, "brandInfoButton")->isVisible());
}

TEST_F(PreviewRequests, RequestDelayIsClamped)
{
    PreviewWidget w;
    // The default, which the burst test below expects again as delayMs=120 in the log.
    EXPECT_EQ(w.requestDelay(), 120);
    // Pairs of given and stored values for a range of 0 to 2000: 5000 becomes 2000, -1 becomes 0,
    // and both limits are kept as they are.
    const std::pair<int, int> cases[] = {{5000, 2000}, {-1, 0}, {0, 0}, {2000, 2000}, {350, 350}};
    for (const auto& [given, stored] : cases) {
        w.setRequestDelay(given);
        EXPECT_EQ(w.requestDelay(), stored) << given;
    }
}

TEST_F(PreviewRequests, BurstIsCoalescedIntoOneDispatchAfterTheDelay)
{
    const QString first = fixture(QStringLiteral("first.md"), "# one");
    const QString second = fixture(QStringLiteral("second.md"), "# two");
    PreviewWidget w;
    QSignalSpy finished(&w, &PreviewWidget::previewRequestFinished);

    // setFile returns the request's serial, and the first one is 1.
    EXPECT_EQ(w.setFile(first), 1);
    // The second request comes 50 ms into the 120 ms delay that is measured here.
    QTest::qWait(50);
    QElapsedTimer sinceSecond;
    sinceSecond.start();
    EXPECT_EQ(w.setFile(second), 2);
    ASSERT_TRUE(finished.wait(2000));
    // Read before the extra wait below. If the delay ran from the first request, only about 120 -
    // 50 = 70 ms would be left, well under the 110 required.
    const qint64 elapsed = sinceSecond.elapsed();
    // Past twice the delay nothing else was dispatched.
    ASSERT_TRUE(glimra_test::waitForMarker(300));

    // One signal for two requests. Its first argument is the serial and its second the success
    // flag.
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), 2);
    EXPECT_TRUE(finished.at(0).at(1).toBool());
    // Coarse timers may fire up to 5 % early.
    EXPECT_GE(elapsed, 110);
    // The first file never reached the renderer.
    EXPECT_EQ(stubs().calls, QStringList {QStringLiteral("Markdown:text:second.md")});

    const QStringList coalesced = logLinesContaining(QStringLiteral("PreviewWidget.previewRequest coalesced"));
    ASSERT_EQ(coalesced.size(), 1);
    EXPECT_EQ(coalesced.first(), QStringLiteral("PreviewWidget.previewRequest coalesced oldSerial=1 newSerial=2 oldPath=")
                                     + first + QStringLiteral(" newPath=") + second);
    // The replaced request is still logged as begun; what it lacks is a dispatch.
    EXPECT_EQ(logLinesContaining(QStringLiteral("PreviewWidget.previewRequest begin serial=1 path=") + first).size(), 1);
    EXPECT_EQ(logLinesContaining(QStringLiteral("PreviewWidget.previewRequest queued serial=2 delayMs=120 path=") + second).size(), 1);
    const QStringList dispatched = logLinesContaining(QStringLiteral("PreviewWidget.previewRequest dispatched"));
    // Stops the test before first() could be called on an empty list.
    ASSERT_EQ(dispatched.size(), 1);
    EXPECT_TRUE(dispatched.first().startsWith(QStringLiteral("PreviewWidget.previewRequest dispatched serial=2 queuedMs=")));
    EXPECT_EQ(logLinesContaining(QStringLiteral("PreviewWidget.previewRequest completed serial=2 ok=1 path=") + second).size(), 1);
    // The size of 5 is the byte count of "# two", so the line belongs to the second file.
    EXPECT_EQ(logLinesContaining(QStringLiteral("PreviewWidget.rendererSelected renderer=Markdown target=TextBrowser size=5 suffix=md path=")).size(), 1);
}

TEST_F(PreviewRequests, DelayOverrideIsMeasuredFromTheLastCall)
{
    const QString path = fixture(QStringLiteral("a.md"), "text");
    // One delay above and one below the default of 120 ms.
    for (int delay : {300, 40}) {
        PreviewWidget w;
        w.setRequestDelay(delay);
        QSignalSpy finished(&w, &PreviewWidget::previewRequestFinished);
        w.setFile(path);
        // Halfway into the delay that is measured here.
        QTest::qWait(delay / 2);
        QElapsedTimer sinceLast;
        sinceLast.start();
        w.setFile(path);
        ASSERT_TRUE(finished.wait(3000)) << delay;
        // Allows for a timer that fires 5 % early: 285 ms for 300 and 38 ms for 40. Counted from
        // the first call, only about half the delay would be left.
        EXPECT_GE(sinceLast.elapsed(), delay * 95 / 100) << delay;
        // Both calls were queued with the override. The space after the number keeps 40 from
        // matching a longer value.
        EXPECT_EQ(logLinesContaining(QStringLiteral("delayMs=%1 ").arg(delay)).size(), 2) << delay;
    }
}

TEST_F(PreviewRequests, ZeroDelayStillRendersFromTheEventLoop)
{
    const QString path = fixture(QStringLiteral("a.md"), "text");
    PreviewWidget w;
    w.setRequestDelay(0);
    QSignalSpy finished(&w, &PreviewWidget::previewRequestFinished);
    EXPECT_EQ(w.setFile(path), 1);
    // No event loop has run since setFile, so a render inside the call itself would show up here.
    EXPECT_TRUE(stubs().calls.isEmpty());
    EXPECT_EQ(finished.size(), 0);
    ASSERT_TRUE(finished.wait(1000));
    EXPECT_EQ(stubs().calls.size(), 1);

    // The same path twice: two serials, the first coalesced.
    EXPECT_EQ(w.setFile(path), 2);
    EXPECT_EQ(w.setFile(path), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() >= 2; }, 5000));
    ASSERT_TRUE(glimra_test::waitForMarker(50));
    // Three requests but two signals, for serials 1 and 3; the second was replaced before it ran.
    ASSERT_EQ(finished.size(), 2);
    EXPECT_EQ(finished.at(1).at(0).toInt(), 3);
    EXPECT_EQ(stubs().calls.size(), 2);
}

TEST_F(PreviewRequests, EmptyPathClearsStateButDispatchesNothing)
{
    const QString path = fixture(QStringLiteral("doc.md"), "findme findme");
    PreviewWidget w;
    w.resize(600, 400);
    w.show();
    w.setRequestDelay(0);
    ASSERT_TRUE(showFile(w, path));
    ASSERT_FALSE(P::currentMarkdown(w).isEmpty());
    // Sets up matches that the empty path then has to clear.
    ASSERT_EQ(w.setFindQueryForTesting(QStringLiteral("findme")), 2);

    // Created after the first load, so it counts only signals caused by the empty path.
    QSignalSpy finished(&w, &PreviewWidget::previewRequestFinished);
    // The empty path still takes a serial: showFile used 1, so this is 2.
    EXPECT_EQ(w.setFile(QString()), 2);
    ASSERT_TRUE(glimra_test::waitForMarker(50));
    EXPECT_EQ(finished.size(), 0);
    EXPECT_TRUE(P::currentMarkdown(w).isEmpty());
    EXPECT_FALSE(w.findChild<QToolButton*>(QStringLiteral("copyMarkdownButton"))->isVisible());
    // The match count is cleared although the text that was searched is still on screen.
    EXPECT_EQ(P::findStatus(w)->text(), QStringLiteral("0/0"));
    // The find bar stays open with its text; the old content stays on show.
    EXPECT_TRUE(P::findBar(w)->isVisible());
    EXPECT_EQ(P::findEdit(w)->text(), QStringLiteral("findme"));
    EXPECT_EQ(P::textBrowser(w)->toPlainText(), QStringLiteral("findme findme"));
}

TEST_F(PreviewRequests, FailuresShowThePreviewFailedPage)
{
    const struct {
        const char* name;
        QByteArray bytes;
        const char* text;
    } cases[] = {
        {"data.unknownext", "plain text", "Unsupported file: data.unknownext"},
        {"noext", "plain text", "Unsupported file: noext"},
        {"broken.md", "x", "stub failure"},
    };
    // Makes the third row fail inside its renderer. The first two fail earlier because their names
    // are not supported.
    stubs().failing << QStringLiteral("Markdown");
    PreviewWidget w;
    w.setRequestDelay(0);
    for (const auto& c : cases) {
        // Starts as true, so a request that does not report failure is noticed.
        bool ok = true;
        ASSERT_TRUE(showFile(w, fixture(QLatin1String(c.name), c.bytes), &ok)) << c.name;
        EXPECT_FALSE(ok) << c.name;
        EXPECT_EQ(P::currentView(w), P::textBrowser(w));
        const QString page = P::textBrowser(w)->toPlainText();
        EXPECT_TRUE(page.contains(QStringLiteral("Preview Failed"))) << c.name;
        EXPECT_TRUE(page.contains(QLatin1String(c.text))) << c.name << page.toStdString();
    }
    EXPECT_EQ(logLinesContaining(QStringLiteral("PreviewWidget.showMessage title=Preview Failed message=Unsupported file: noext")).size(), 1);
}

TEST_F(PreviewRequests, UnreadableFileFails)
{
    // A folder named like a Markdown file cannot be read as one.
    const QString folder = dir + QStringLiteral("/folder.md");
    // mkpath creates a directory at the path, so the name looks like Markdown while opening it as
    // a file fails.
    QDir().mkpath(folder);
    PreviewWidget w;
    w.setRequestDelay(0);
    w.setMarkdownMode(1);
    bool ok = true;
    ASSERT_TRUE(showFile(w, folder, &ok));
    EXPECT_FALSE(ok);
    // The failure must appear in the text browser and not in the source editor that this mode
    // normally uses.
    EXPECT_EQ(P::currentView(w), P::textBrowser(w));
    EXPECT_TRUE(P::textBrowser(w)->toPlainText().startsWith(QStringLiteral("Preview Failed")));
}

TEST_F(PreviewRequests, NewerRequestDuringARenderDropsTheOlderResult)
{
    const QString first = fixture(QStringLiteral("slow.md"), "slow");
    const QString second = fixture(QStringLiteral("fast.md"), "fast");
    PreviewWidget w;
    w.setRequestDelay(0);
    QSignalSpy finished(&w, &PreviewWidget::previewRequestFinished);
    // The first render runs an event loop (as a password prompt would) and a newer request arrives.
    bool once = true;
    // The hook also runs for the second file's render. The flag is cleared before setFile, so the
    // nested render returns at once instead of starting another request.
    stubs().duringRender = [&] {
        if (!once)
            return;
        once = false;
        w.setFile(second);
        // Holds the first render open until the second request has finished, so the first returns
        // when the current serial is already 2.
        EXPECT_TRUE(QTest::qWaitFor([&] { return finished.size() == 1; }, 5000));
    };
    w.setFile(first);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !logLinesContaining(QStringLiteral("PreviewWidget.setFile stale result ignored")).isEmpty(); },
        5000));
    ASSERT_TRUE(glimra_test::waitForMarker(50));

    // The older render did complete, but it must not announce itself: only serial 2 is signalled.
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.at(0).at(0).toInt(), 2);
    EXPECT_EQ(logLinesContaining(QStringLiteral("PreviewWidget.setFile stale result ignored serial=1 current=2 path=") + first).size(), 1);
    EXPECT_EQ(logLinesContaining(QStringLiteral("PreviewWidget.previewRequest completed serial=1")).size(), 0);
    // Both files were rendered, so it is the result of the first that is dropped, not its render
    // that is skipped.
    EXPECT_EQ(stubs().calls, (QStringList {QStringLiteral("Markdown:text:slow.md"), QStringLiteral("Markdown:text:fast.md")}));
}

TEST_F(PreviewRequests, FinishedSignalIsTimedInsideTheDispatchSpan)
{
    PreviewWidget w;
    w.setRequestDelay(0);
    // The listener writes to the same log as the widget, so the order of lines shows when the
    // signal was delivered.
    QObject::connect(&w, &PreviewWidget::previewRequestFinished, &w,
                     [] { writeLog(L"GlimraHost", QStringLiteral("test.finishedListener")); });
    markLog();
    ASSERT_TRUE(showFile(w, fixture(QStringLiteral("timed.md"), "# Timed")));
    const QStringList lines = logLinesSinceMark();
    // Returns the index of the first line that contains the text, or -1.
    const auto at = [&](const QString& needle) {
        for (int i = 0; i < lines.size(); ++i) {
            if (lines.at(i).contains(needle))
                return i;
        }
        return -1;
    };
    const int listener = at(QStringLiteral("test.finishedListener"));
    const int spanEnd = at(QStringLiteral("PreviewWidget.dispatchPreview"));
    // Needed before the comparison: a missing listener line would give -1, which is less than any
    // index and would pass.
    ASSERT_GE(listener, 0);
    ASSERT_GE(spanEnd, 0) << lines.join(QLatin1Char('\n')).toStdString();
    // The span's line must follow the listener's. A signal sent after the span was logged would
    // reverse them.
    EXPECT_LT(listener, spanEnd);
}

TEST_F(PreviewRequests, DisplayPathIsKeptAcrossFiles)
{
    const QString a = fixture(QStringLiteral("a.md"), "a");
    const QString b = fixture(QStringLiteral("b.md"), "b");
    PreviewWidget w;
    // The first file also becomes the display path because none has been set. Later files leave it
    // alone, and only setDisplayPath replaces it.
    w.setFile(a);
    EXPECT_EQ(P::displayPath(w), a);
    w.setFile(b);
    EXPECT_EQ(P::displayPath(w), a);
    w.setDisplayPath(QStringLiteral("/shown/elsewhere.md"));
    w.setFile(a);
    EXPECT_EQ(P::displayPath(w), QStringLiteral("/shown/elsewhere.md"));
}

TEST_F(PreviewRequests, ShortcutsWorkWindowWide)
{
    const QString path = fixture(QStringLiteral("code.txt"), "alpha\nbeta\n");
    QWidget window;
    // The window is the parent of both children and deletes them, so neither pointer is freed
    // here.
    auto* w = new PreviewWidget(&window);
    auto* field = new QLineEdit(&window);
    w->setGeometry(0, 40, 600, 400);
    field->setGeometry(0, 0, 100, 30);
    window.resize(600, 440);
    window.show();
    // Window shortcuts act only in the active window, so it is activated before any key is sent.
    QApplication::setActiveWindow(&window);
    // The focus lies in a sibling of the preview, so the keys reach it only if its shortcuts cover
    // the whole window.
    field->setFocus();
    w->setRequestDelay(0);
    ASSERT_TRUE(showFile(*w, path));
    // Strips everything but digits from the label, so "100%" is read as 100.
    const int before = P::zoomLabel(*w)->text().remove(QRegularExpression(QStringLiteral("\\D"))).toInt();
    QTest::keyClick(field, Qt::Key_Plus, Qt::ControlModifier);
    const int after = P::zoomLabel(*w)->text().remove(QRegularExpression(QStringLiteral("\\D"))).toInt();
    EXPECT_EQ(before, 100);
    // One step of Ctrl and plus raises the zoom by ten points.
    EXPECT_EQ(after, 110);
    QTest::keyClick(field, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(P::findBar(*w)->isVisible());
}
