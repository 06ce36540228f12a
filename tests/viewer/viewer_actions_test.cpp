/*
 * Checks when the viewer's scripted actions run, how a screenshot ends the run, and that pending
 * actions stop with their window. The first test only computes delays from options. The other two
 * call scheduleViewerActions on a real window and preview, then either run the event loop until an
 * action ends it or delete the window before an action is due.
 */
#include "tests/viewer/viewer_test_support.h"
#include "preview/preview_widget.h"
#include "tests/support/test_environment.h"
#include "viewer/viewer_actions.h"
#include "viewer/viewer_options.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ViewerActionsTest, DelaysDeriveFromTheBaseDelay)
{
    using A = ViewerAction;
    struct Case {
        int base;
        std::vector<std::pair<A, int>> delays;
    };
    // The values fit a share of the base held between a lower and an upper bound. For OpenFolder,
    // 1800 gives a quarter, 450, while 100 gives 100 and 30000 gives 900. Checks keep 500 ms ahead
    // of the screenshot at the larger bases: 1300 before 1800 and 29500 before 30000.
    const std::vector<Case> cases = {
        {1800, {{A::OpenFolder, 450}, {A::DumpBrowserList, 1350}, {A::SelectSheet, 600}, {A::Scroll, 900},
                {A::Zoom, 900}, {A::Resize, 1200}, {A::Checks, 1300}, {A::Screenshot, 1800}, {A::OfficeQuit, 3000}}},
        {100, {{A::OpenFolder, 100}, {A::DumpBrowserList, 300}, {A::SelectSheet, 100}, {A::Scroll, 200},
               {A::Zoom, 250}, {A::Resize, 300}, {A::Checks, 300}, {A::Screenshot, 100}, {A::OfficeQuit, 3000}}},
        {30000, {{A::OpenFolder, 900}, {A::DumpBrowserList, 1800}, {A::SelectSheet, 800}, {A::Scroll, 1400},
                 {A::Zoom, 1400}, {A::Resize, 1800}, {A::Checks, 29500}, {A::Screenshot, 30000}}},
    };
    for (const Case& c : cases) {
        ViewerOptions options;
        options.actionDelayMs = c.base;
        for (const auto& [action, delay] : c.delays) {
            SCOPED_TRACE(QStringLiteral("base %1 action %2").arg(c.base).arg(int(action)).toStdString());
            EXPECT_EQ(viewerActionDelayMs(action, options), delay);
        }
    }

    // A delay set by hand is taken as it stands: 0 is a real value, not "unset", and 100 is not
    // raised to the 300 that the smallest base gives for a resize.
    ViewerOptions explicitDelays;
    explicitDelays.scrollAfterMs = 0;
    explicitDelays.resizeAfterMs = 100;
    EXPECT_EQ(viewerActionDelayMs(ViewerAction::Scroll, explicitDelays), 0);
    EXPECT_EQ(viewerActionDelayMs(ViewerAction::Resize, explicitDelays), 100);
}

// The screenshot grabs the window, saves it and ends the event loop with 0,
// or with 2 when the picture cannot be written.
TEST(ViewerActionsTest, ScreenshotSavesAndQuits)
{
    const QString folder = glimra_test::makeTempDir(QStringLiteral("shot"));
    // A plain file where the second case needs a folder, so no picture can be created below it.
    const QString blocker = glimra_test::writeFile(folder + QStringLiteral("/blocker"), "x");
    struct Case {
        const char* name;
        QString path;
        int exitCode;
    };
    const std::vector<Case> cases = {
        {"saved into new folders", folder + QStringLiteral("/a/b/shot.png"), 0},
        {"cannot be written", blocker + QStringLiteral("/shot.png"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMainWindow window;
        window.resize(320, 240);
        auto* preview = new PreviewWidget(&window);
        window.setCentralWidget(preview);
        window.show();
        ViewerOptions options;
        options.actionDelayMs = 100;
        options.screenshotPath = c.path;
        scheduleViewerActions(options, &window, preview, nullptr);
        // Blocks until the scheduled screenshot leaves the loop, so the file is complete or given
        // up when the next line reads it.
        EXPECT_EQ(QApplication::exec(), c.exitCode);
        const QImage shot(c.path);
        EXPECT_EQ(!shot.isNull(), c.exitCode == 0);
        if (!shot.isNull()) {
            // The picture is in device pixels: at a ratio of 2, the 320x240 window gives 640x480.
            EXPECT_EQ(shot.size(), window.size() * window.devicePixelRatioF());
        }
    }
}

TEST(ViewerActionsTest, ActionsDieWithTheirWindow)
{
    const QString output = glimra_test::makeTempDir(QStringLiteral("gone")) + QStringLiteral("/probe.txt");
    // On the heap, so that the test can delete it while the probe is still pending; the preview
    // goes with it as its child.
    auto* window = new QMainWindow;
    auto* preview = new PreviewWidget(window);
    ViewerOptions options;
    options.actionDelayMs = 800;  // the probe fires at 300 ms
    options.pdfProbe.output = output;
    scheduleViewerActions(options, window, preview, nullptr);
    delete window;
    // Past the time the probe was due, it did not run.
    ASSERT_TRUE(glimra_test::waitForMarker(viewerActionDelayMs(ViewerAction::Checks, options) + 200));
    EXPECT_FALSE(QFile::exists(output));
}

} // namespace
