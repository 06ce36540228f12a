// The quick-look window offscreen: queued requests, the loading overlay,
// titles, hiding, the title bar and its geometry rules.

#include "core/settings_store.h"
#include "preview/preview_widget.h"
#include "renderers/install_renderers.h"
#include "tests/quicklook/quicklook_test_support.h"
#include "viewer/quicklook_window.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using quicklook::QuickLookWindow;
using namespace quicklook_test;

namespace {

// The window saves under this same key. The tests read and remove it directly, so a change on one
// side has to be made on the other.
const char kGeometryKey[] = "quickLook/windowGeometry";

// Each test starts with no stored geometry and a folder of its own; the window is made by the
// test, not by the fixture, because its constructor already reads the settings.
class QuickLookWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installGlimraRenderers();
        // A geometry stored by an earlier test would place the next window and spoil the checks
        // for size and centre.
        openSettings().remove(QLatin1String(kGeometryKey));
        folder = glimra_test::makeTempDir(QStringLiteral("qlwindow"));
    }
    // A stored geometry applies from construction on, so a test has to remove or save it before
    // calling this.
    std::unique_ptr<QuickLookWindow> makeWindow() { return std::make_unique<QuickLookWindow>(); }
    QString file(const QString& name, const QByteArray& bytes = "# Title\n\ntext\n")
    {
        return glimra_test::writeFile(folder + QLatin1Char('/') + name, bytes);
    }
    QString folder;
};

QByteArray storedGeometry()
{
    // Reads through newly opened settings and gives an empty array when nothing is stored, which
    // the closing test relies on.
    return openSettings().value(QLatin1String(kGeometryKey)).toByteArray();
}

QRect availableGeometry()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST_F(QuickLookWindowTest, TwoRequestsInOnePassReachThePreviewOnce)
{
    auto window = makeWindow();
    // The spy has to exist before the first request, or a finish could go uncounted.
    QSignalSpy finished(window->previewWidget(), &PreviewWidget::previewRequestFinished);
    const QString first = file(QStringLiteral("first.md"));
    const QString second = file(QStringLiteral("second.md"));
    window->previewFile(first);
    // No events are handled between the two calls, so the queued hand-over of the first has not
    // run yet and the second path takes its place.
    window->previewFile(second);
    // The overlay is up as soon as the request is made, before the preview has begun.
    EXPECT_TRUE(window->isLoadingOverlayVisibleForTesting());
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 10000));
    // The first argument of the signal is the preview's serial. It is 1 although two files were
    // asked for, because the preview counts only what reaches it.
    EXPECT_EQ(finished.at(0).at(0).toInt(), 1) << "the first request never reached the preview";
    EXPECT_FALSE(window->isLoadingOverlayVisibleForTesting());

    // The window and the preview number their requests separately: the window logs requests 1 and
    // 2, the preview a single begin with serial 1 that carries the second path.
    const QStringList lines = ownLogLines();
    EXPECT_EQ(lines.filter(QStringLiteral("QuickLookWindow.previewQueued request=1 path=") + first).size(), 1);
    EXPECT_EQ(lines.filter(QStringLiteral("QuickLookWindow.previewQueued request=2 path=") + second).size(), 1);
    EXPECT_EQ(lines.filter(QStringLiteral("PreviewWidget.previewRequest begin")).size(), 1);
    EXPECT_EQ(lines.filter(QStringLiteral("PreviewWidget.previewRequest begin serial=1 path=") + second).size(), 1);
    EXPECT_EQ(lines.filter(QStringLiteral("QuickLookWindow.loadingHidden previewSerial=1 elapsedMs=")).size(), 1);
    EXPECT_EQ(window->currentPath(), second);
}

TEST_F(QuickLookWindowTest, AForeignSerialKeepsTheOverlayAndAFailureRemovesIt)
{
    auto window = makeWindow();
    // With no delay a busy machine may finish the real request inside the
    // processEvents below, before the foreign serial arrives.
    window->previewWidget()->setRequestDelay(300);
    QSignalSpy finished(window->previewWidget(), &PreviewWidget::previewRequestFinished);
    window->previewFile(file(QStringLiteral("a.md")));
    QCoreApplication::processEvents(); // the queued call hands the path over
    // The test sends the signal itself, with a serial that belongs to no request of this window.
    // The overlay must wait for its own serial, even though this one reports success.
    emit window->previewWidget()->previewRequestFinished(99, true);
    EXPECT_TRUE(window->isLoadingOverlayVisibleForTesting());
    // The spy has counted the foreign signal as well, so the real finish is the second and that of
    // the missing file below the third.
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() >= 2; }, 10000));
    EXPECT_FALSE(window->isLoadingOverlayVisibleForTesting());

    // A missing file fails; the overlay goes and the preview shows the error.
    window->previewFile(folder + QStringLiteral("/missing.md"));
    EXPECT_TRUE(window->isLoadingOverlayVisibleForTesting());
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() >= 3; }, 10000));
    // The second argument tells success; false shows that the overlay is removed for a failure
    // too, and not only after a file was shown.
    EXPECT_FALSE(finished.last().at(1).toBool());
    EXPECT_FALSE(window->isLoadingOverlayVisibleForTesting());
}

TEST_F(QuickLookWindowTest, TitlesNameTheFileOrTheWholePath)
{
    auto window = makeWindow();
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("quickLookTitle"))->text(), QStringLiteral("Quick Preview"));
    window->previewFile(file(QStringLiteral("notes.md")));
    // The titles are set within previewFile itself, so they can be read without waiting for the
    // preview. The window title carries the prefix, the label in the title bar only the name.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quick Preview - notes.md"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("quickLookTitle"))->text(), QStringLiteral("notes.md"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("quickLookLoadingLabel"))->text(),
              QStringLiteral("Loading notes.md..."));

    // A path ending in a separator has no file name: the whole path names it.
    const QString withSeparator = folder + QLatin1Char('/');
    window->previewFile(withSeparator);
    const QString absolute = QFileInfo(withSeparator).absoluteFilePath();
    EXPECT_EQ(window->currentPath(), absolute);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quick Preview - ") + absolute);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("quickLookTitle"))->text(), absolute);
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("quickLookTitle"))->toolTip(), absolute);
}

TEST_F(QuickLookWindowTest, EveryWayOfClosingHidesSavesTheGeometryAndKeepsTheWindow)
{
    const std::pair<const char*, std::function<void(QuickLookWindow*)>> ways[] = {
        {"Escape", [](QuickLookWindow* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"Space", [](QuickLookWindow* w) { QTest::keyClick(w, Qt::Key_Space); }},
        {"close button", [](QuickLookWindow* w) { w->closeButtonForTesting()->click(); }},
        {"close event", [](QuickLookWindow* w) { w->close(); }},
    };
    auto owned = makeWindow();
    // A window that deleted itself on closing would turn this pointer null, which the check at the
    // end of each round would notice.
    QPointer<QuickLookWindow> window(owned.get());
    QSignalSpy hidden(window.data(), &QuickLookWindow::previewHidden);
    QSignalSpy shown(window.data(), &QuickLookWindow::previewShown);
    window->previewFile(file(QStringLiteral("a.md")));
    for (const auto& way : ways) {
        SCOPED_TRACE(way.first);
        // Removed in every round, so a geometry found afterwards was saved by this way of closing
        // and not by the one before.
        openSettings().remove(QLatin1String(kGeometryKey));
        // The count before the round shows that closing signals exactly one hide, with no second
        // one from an event that follows.
        const int hides = hidden.count();
        window->showAndRaise();
        ASSERT_TRUE(window->isVisible());
        way.second(window.data());
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(hidden.count(), hides + 1);
        EXPECT_FALSE(storedGeometry().isEmpty());
        // The next round uses the window again, so the test has to stop here if it is gone.
        ASSERT_FALSE(window.isNull());
    }
    // One for each of the four calls of showAndRaise; asking for the file before the loop adds
    // none.
    EXPECT_EQ(shown.count(), 4);
}

TEST_F(QuickLookWindowTest, DoubleClickOnTheTitleBarMaximisesAndRestores)
{
    auto window = makeWindow();
    window->showAndRaise();
    QWidget* titleBar = window->titleBarForTesting();
    QTest::mouseDClick(titleBar, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    // The window state may change only while events are handled, so the test waits here; a second
    // double click sent too early would still meet the old state.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }, 5000));
    QTest::mouseDClick(titleBar, Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isMaximized(); }, 5000));
}

TEST_F(QuickLookWindowTest, AFreshWindowIsCentredAndItsGeometryComesBack)
{
    const QRect saved(40, 30, 600, 420);
    {
        auto window = makeWindow();
        EXPECT_EQ(window->size(), QSize(920, 700));
        // A rectangle of 920 x 700 at the origin has its centre at 459, 349. On a screen of 1920 x
        // 1080 with its centre at 959, 539 the window would start at 500, 190.
        const QPoint expected = availableGeometry().center() - QRect(QPoint(0, 0), QSize(920, 700)).center();
        EXPECT_EQ(window->pos(), expected);
        window->setGeometry(saved);
        window->showAndRaise();
        // Hiding stores the geometry, and the end of the block destroys this window, so the next
        // one can know the place only from the settings.
        window->hide();
    }
    auto next = makeWindow();
    EXPECT_EQ(next->geometry(), saved);
    // The stored place lies on the screen, so it must be taken over without a correction.
    EXPECT_TRUE(ownLogLines().filter(QStringLiteral("recentered")).isEmpty());
}

TEST_F(QuickLookWindowTest, AWindowOffEveryScreenIsRecentredOnTheCursorScreen)
{
    const QRect screen = availableGeometry();
    struct Case {
        const char* name;
        QPoint position; // of a 480 x 320 window
        bool recentred;
    };
    // QRect::right is the last column inside, hence the + 1. On a screen 800 wide from 0, 160
    // gives x = 640 and columns 640 to 799 stay visible, which is enough; 159 gives x = 641 and
    // one column too few. The limit for the height is 90 in the same way, and either one falling
    // short is enough to recentre.
    const Case cases[] = {
        {"160 wide inside", QPoint(screen.right() + 1 - 160, 100), false},
        {"159 wide inside", QPoint(screen.right() + 1 - 159, 100), true},
        {"90 high inside", QPoint(100, screen.bottom() + 1 - 90), false},
        {"89 high inside", QPoint(100, screen.bottom() + 1 - 89), true},
        {"far away", QPoint(-5000, -5000), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = makeWindow();
        window->setGeometry(QRect(c.position, QSize(480, 320)));
        // Earlier cases have logged such lines in this same process, so only the difference tells
        // what this call did.
        const int before = ownLogLines().filter(QStringLiteral("QuickLookWindow.geometry recentered")).size();
        window->ensureOnScreenForTesting();
        const int after = ownLogLines().filter(QStringLiteral("QuickLookWindow.geometry recentered")).size();
        EXPECT_EQ(after - before, c.recentred ? 1 : 0);
        if (c.recentred)
            EXPECT_EQ(window->geometry().center(), screen.center());
        else
            EXPECT_EQ(window->pos(), c.position);
    }

    // A window larger than the screen shrinks to it.
    auto large = makeWindow();
    // Placed far to the left so that the window counts as lost; its size is 300 more than the
    // screen in both directions, and recentring alone could not make it fit.
    large->setGeometry(QRect(QPoint(-9000, 0), screen.size() + QSize(300, 300)));
    large->ensureOnScreenForTesting();
    EXPECT_EQ(large->size(), screen.size());
}

} // namespace
