/*
 * Exercises the code view through real files, from loading to painting. Each load goes through
 * setCodeFile, which replaces the text and the notice together on success and leaves the text
 * alone on failure. Around that path the tests check the line number gutter, the zoom range, the
 * cuts made to large files and long lines, the theme colours, and the view's destruction while its
 * context menu is open.
 */
#include "views/code_preview_widget.h"

#include "tests/support/test_environment.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

QString writeSource(const QString& name, const QByteArray& bytes)
{
    return glimra_test::writeFile(glimra_test::makeTempDir(QStringLiteral("code")) + QLatin1Char('/') + name, bytes);
}

// Collects the message whether or not the caller wants it. When a pointer is given it is
// overwritten on success too.
bool showFile(CodePreviewWidget& view, const QString& path, QString* error = nullptr)
{
    QString message;
    const bool ok = view.setCodeFile(path, &message);
    if (error)
        *error = message;
    return ok;
}

// The delta goes in as the angle delta, where 120 is one notch of an ordinary wheel, and the pixel
// delta stays empty. sendEvent delivers before it returns, so callers can check the view right
// away.
void sendWheel(QWidget* target, const QPoint& delta, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent event(QPointF(20, 20), target->mapToGlobal(QPoint(20, 20)), QPoint(), delta, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

} // namespace

TEST(CodePreviewWidget, GutterWidthFollowsTheLineCount)
{
    CodePreviewWidget view;
    const int digit = view.fontMetrics().horizontalAdvance(QLatin1Char('9'));
    struct Case {
        QByteArray text;
        int digits;
    };
    // Lines are newlines plus one: eight newlines and a final x make 9 lines and one digit, nine
    // make 10 lines and two digits. An empty file still counts as one line. With digits 7 pixels
    // wide, two digits would give 2 * 7 + 18 = 32.
    const Case cases[] = {{"", 1}, {QByteArray("x\n").repeated(8) + "x", 1}, {QByteArray("x\n").repeated(9) + "x", 2}};
    for (const Case& c : cases) {
        ASSERT_TRUE(showFile(view, writeSource(QStringLiteral("a.txt"), c.text)));
        EXPECT_EQ(view.lineNumberAreaWidth(), c.digits * digit + 18) << c.text.count('\n') + 1 << " lines";
    }
}

TEST(CodePreviewWidget, ZoomStepsAndLimits)
{
    CodePreviewWidget view;
    view.resize(400, 300);
    view.show();
    const double base = view.font().pointSizeF();
    QSignalSpy zoomed(&view, &CodePreviewWidget::zoomChanged);
    // Each step multiplies by 1.1 and only the reported percentage is rounded: 110, 121, then
    // 133.1 shown as 133. The font size check against 1.331 would catch a factor that was rounded
    // between steps.
    const int expectedIn[] = {110, 121, 133};
    for (int percent : expectedIn) {
        view.zoomIn();
        EXPECT_EQ(view.zoomPercent(), percent);
    }
    EXPECT_NEAR(view.font().pointSizeF(), base * 1.331, 0.01);
    // From 133.1 percent the twelfth step passes 400, so the remaining ones are clamped. They
    // still emit the signal, which gives 3 + 20 = 23.
    for (int i = 0; i < 20; ++i)
        view.zoomIn();
    EXPECT_EQ(view.zoomPercent(), 400);
    EXPECT_EQ(zoomed.count(), 23); // every step, also clamped ones
    for (int i = 0; i < 40; ++i)
        view.zoomOut();
    EXPECT_EQ(view.zoomPercent(), 25);

    // Ctrl + wheel zooms; a horizontal-only turn neither zooms nor scrolls.
    ASSERT_TRUE(showFile(view, writeSource(QStringLiteral("long.txt"), QByteArray("line\n").repeated(500))));
    const int scroll = view.verticalScrollBar()->value();
    sendWheel(view.viewport(), QPoint(120, 0), Qt::ControlModifier);
    EXPECT_EQ(view.zoomPercent(), 25);
    EXPECT_EQ(view.verticalScrollBar()->value(), scroll);
    sendWheel(view.viewport(), QPoint(0, 120), Qt::ControlModifier);
    // One notch from 25 percent gives 27.5, reported as 28.
    EXPECT_EQ(view.zoomPercent(), 28);
}

TEST(CodePreviewWidget, ShowsTextFromTheStartAndKeepsItOnFailure)
{
    CodePreviewWidget view;
    // The length is passed explicitly because a QByteArray built from a plain C string would stop
    // at the NUL byte.
    ASSERT_TRUE(showFile(view, writeSource(QStringLiteral("main.cpp"), QByteArray("int a;\0tail\n", 12))));
    EXPECT_EQ(view.toPlainText(), QString::fromUtf8("int a;\0tail\n", 12)); // a NUL byte does not end the text
    EXPECT_EQ(view.textCursor().position(), 0);
    EXPECT_TRUE(view.isReadOnly());
    EXPECT_TRUE(view.noticeText().isEmpty());

    QString error;
    EXPECT_FALSE(showFile(view, glimra_test::makeTempDir() + QStringLiteral("/gone.cpp"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("gone.cpp"))) << error.toStdString();
    EXPECT_EQ(view.toPlainText(), QString::fromUtf8("int a;\0tail\n", 12));
}

TEST(CodePreviewWidget, LargeFilesShowTheirHeadWithANotice)
{
    QByteArray log;
    const QByteArray line = "2024-01-01 12:00:00 worker started with some detail text\n";
    while (log.size() < 6 * 1024 * 1024)
        log += line;
    CodePreviewWidget view;
    view.resize(600, 400);
    view.show();
    ASSERT_TRUE(showFile(view, writeSource(QStringLiteral("service.log"), log)));
    const QString shown = view.toPlainText();
    // The log is plain ASCII, so the character count equals the byte count and can be held against
    // the byte limit.
    EXPECT_LE(shown.size(), CodePreviewWidget::kMaxShownBytes);
    EXPECT_TRUE(shown.endsWith(QLatin1Char('\n'))); // whole lines only
    // Every log line has 57 bytes; a remainder here would mean that the cut fell inside a line.
    EXPECT_EQ(shown.size() % line.size(), 0);
    EXPECT_TRUE(view.noticeText().startsWith(QStringLiteral("resource limit exceeded (codeViewBytes): ")))
        << view.noticeText().toStdString();

    // The next, small file clears the notice.
    ASSERT_TRUE(showFile(view, writeSource(QStringLiteral("small.log"), "ok\n")));
    EXPECT_TRUE(view.noticeText().isEmpty());
}

TEST(CodePreviewWidget, OverlongLinesAreCutWithANotice)
{
    const int limit = CodePreviewWidget::kMaxShownLineChars;
    const QByteArray longLine(limit + 10, 'x');
    CodePreviewWidget view;
    // The long line appears once in the middle and once at the end without a newline. Both are cut
    // on their own, and the short lines between them survive.
    ASSERT_TRUE(showFile(view, writeSource(QStringLiteral("bundle.js"), "a\n" + longLine + "\nb\n" + longLine)));
    EXPECT_EQ(view.toPlainText(), "a\n" + QString(limit, 'x') + "\nb\n" + QString(limit, 'x'));
    EXPECT_EQ(view.noticeText(),
              QStringLiteral("Part of this document was left out because it goes past a limit of the preview."));

    // A line at the limit is shown whole.
    ASSERT_TRUE(showFile(view, writeSource(QStringLiteral("edge.js"), QByteArray(limit, 'y') + "\n")));
    // The extra character is the trailing newline, which does not count towards the line limit.
    EXPECT_EQ(view.toPlainText().size(), limit + 1);
    EXPECT_TRUE(view.noticeText().isEmpty());
}

TEST(CodePreviewWidget, ThemeColoursAndMenuSafety)
{
    auto view = std::make_unique<CodePreviewWidget>();
    QPalette dark = view->palette();
    dark.setColor(QPalette::Base, QColor(40, 42, 45));
    dark.setColor(QPalette::Text, QColor(232, 234, 237));
    view->setPalette(dark);
    view->applyTheme();
    // The style sheet carries the palette in hex: 40, 42, 45 is #282a2d and 232, 234, 237 is
    // #e8eaed.
    EXPECT_TRUE(view->styleSheet().startsWith(
        QStringLiteral("QPlainTextEdit {  background:#282a2d;  color:#e8eaed;  border:0;}")));
    EXPECT_TRUE(view->styleSheet().contains(QStringLiteral("QPlainTextEdit QScrollBar:vertical { width: 12px; margin: 0;"
                                                           " border: 0; background: #1a1a1a; }")));
    view->resize(300, 200);
    view->show();
    const QImage shot = view->grab().toImage();
    EXPECT_EQ(shot.pixelColor(1, 100), QColor(26, 26, 26)); // dark gutter

    // The menu belongs to the view; destroying the view while it is open is safe.
    QPointer<CodePreviewWidget> guard(view.get());
    // Must be armed before the event is sent: the menu runs its own event loop inside that call,
    // and the timer fires there while the menu is open.
    QTimer::singleShot(0, [&view] {
        ASSERT_NE(qobject_cast<QMenu*>(QApplication::activePopupWidget()), nullptr);
        view.reset();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 50), guard->mapToGlobal(QPoint(50, 50)));
    // By the time this returns the view has been destroyed, so only the guard may be looked at
    // afterwards.
    QApplication::sendEvent(guard->viewport(), &event);
    EXPECT_TRUE(guard.isNull());
}
