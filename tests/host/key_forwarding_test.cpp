/*
 * Covers the two halves of key forwarding. keyHookTarget is a plain decision: from the key, the
 * pointer, the foreground window and the candidates it gives the index of the preview to serve, or
 * -1. PreviewWidget::handleForwardedKey then carries the key out on the view now shown, which the
 * fixture tests with a real widget, loaded files, the clipboard and the notice label. The
 * clipboard is shared by the application, so it gets a known text before a test claims that
 * nothing was copied.
 */
#include "host/keyboard_forwarding.h"
#include "preview/preview_widget.h"
#include "renderers/install_renderers.h"
#include "tests/support/test_environment.h"
#include "views/image_preview_widget.h"
#include "views/pdf_preview_widget.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// Chinese for "Copied". The label is found by this text, so it must equal what the widget shows
// after a copy.
const QString kNotice = QStringLiteral("已复制");

// Starts with both flags off, so a case turns on just the one it is about.
KeyHookCandidate candidate(Hwnd root, const QRect& rect)
{
    return {root + 1, root, rect, false, false};
}

} // namespace

TEST(KeyForwarding, HookDecision)
{
    // The previews lie side by side with a gap: x runs from 0 to 49 and from 60 to 109. The
    // pointer at x = 70 is over the second, at x = 55 over neither.
    const std::vector<KeyHookCandidate> two = {candidate(100, QRect(0, 0, 50, 50)), candidate(200, QRect(60, 0, 50, 50))};
    // Meets all conditions for the second preview, index 1. The rows that expect -1 spoil one
    // condition each, so a failure points to the rule that broke.
    KeyHookInput base {true, 0x43, true, true, QPoint(70, 10), 200};
    struct Case {
        const char* name;
        KeyHookInput input;
        std::vector<KeyHookCandidate> candidates;
        int target;
    };
    // Changes a copy, which leaves base intact for the other rows.
    auto with = [&base](auto change) {
        KeyHookInput input = base;
        change(input);
        return input;
    };
    std::vector<KeyHookCandidate> findOpen = two;
    findOpen[1].findBarVisible = true;
    std::vector<KeyHookCandidate> focused = two;
    focused[1].hasFocus = true;
    const Case cases[] = {
        {"Ctrl+C over the foreground preview", base, two, 1},
        {"no preview", base, {}, -1},
        {"pointer outside", with([](KeyHookInput& i) { i.cursor = QPoint(55, 10); }), two, -1},
        {"preview not in the foreground window", with([](KeyHookInput& i) { i.foreground = 100; }), two, -1},
        {"no foreground window", with([](KeyHookInput& i) { i.foreground = 0; }), two, -1},
        {"cursor unknown", with([](KeyHookInput& i) { i.cursorValid = false; }), two, -1},
        {"find bar open", base, findOpen, -1},
        {"no Ctrl", with([](KeyHookInput& i) { i.ctrl = false; }), two, -1},
        {"key up", with([](KeyHookInput& i) { i.down = false; }), two, -1},
        {"preview has the focus and gets the key itself", base, focused, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyHookTarget(c.input, c.candidates), c.target) << c.name;

    // Goes through all 256 codes to show that no others are taken from the foreground application.
    // The codes 0x60, 0x6B and 0x6D, which the widget tests below also send, are not hooked.
    for (int code = 0; code < 256; ++code) {
        const bool hooked = code == 0x30 || code == 0x41 || code == 0x43 || code == 0x46 || code == 0xBB || code == 0xBD;
        EXPECT_EQ(keyHookTarget(with([code](KeyHookInput& i) { i.virtualKey = code; }), two), hooked ? 1 : -1)
            << std::hex << code;
    }
}

namespace {

// Each test gets a fresh widget and folder, while the renderers are installed once, before the
// first file is loaded. The widget is shown because the notice checks rely on isVisible(), which
// is false for a child of a hidden window.
class ForwardedKeys : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installGlimraRenderers(); }
    void SetUp() override
    {
        widget.resize(600, 400);
        widget.setRequestDelay(0);
        widget.show();
        folder = glimra_test::makeTempDir(QStringLiteral("keys"));
    }
    bool load(const QString& path)
    {
        // The spy has to exist before setFile, or it could miss the signal. The signal's second
        // argument is taken as the success flag; a timeout after 20 s counts as failure too.
        QSignalSpy finished(&widget, &PreviewWidget::previewRequestFinished);
        widget.setFile(path);
        return finished.wait(20000) && finished.at(0).at(1).toBool();
    }
    QWidget* current() const
    {
        // Gives null when there is no stack; qobject_cast passes null on, so the callers'
        // assertions catch it.
        auto* stack = widget.findChild<QStackedLayout*>();
        return stack ? stack->currentWidget() : nullptr;
    }
    // Null until a label carries the notice text. A hidden label is still found, which is why
    // noticeShown() also asks for visibility.
    QLabel* notice() const
    {
        for (QLabel* label : widget.findChildren<QLabel*>()) {
            if (label->text() == kNotice)
                return label;
        }
        return nullptr;
    }
    bool noticeShown() const { return notice() && notice()->isVisible(); }
    QString pdf()
    {
        const QString path = folder + QStringLiteral("/page.pdf");
        QPdfWriter writer(path);
        // Declared after the writer and so destroyed before it: painting ends first, and the file
        // is complete when the caller gets the path.
        QPainter painter(&writer);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 24));
        painter.drawText(QPointF(400, 800), QStringLiteral("Hello forwarded keys"));
        return path;
    }
    PreviewWidget widget;
    QString folder;
};

} // namespace

TEST_F(ForwardedKeys, CodeViewSelectsCopiesAndNotifies)
{
    ASSERT_TRUE(load(glimra_test::writeFile(folder + QStringLiteral("/a.cpp"), "int main() { return 0; }\n")));
    auto* code = qobject_cast<QPlainTextEdit*>(current());
    ASSERT_TRUE(code);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    widget.handleForwardedKey(0x43);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before")) << "nothing selected, nothing copied";
    EXPECT_FALSE(noticeShown());

    widget.handleForwardedKey(0x41);
    EXPECT_TRUE(code->textCursor().hasSelection());
    widget.handleForwardedKey(0x43);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("int main() { return 0; }\n"));
    ASSERT_TRUE(noticeShown());
    QLabel* label = notice();
    // Centred, with 32 pixels left below. In the 600x400 widget a label of 80x30 would sit at x =
    // (600 - 80) / 2 = 260 and y = 400 - 30 - 32 = 338.
    EXPECT_EQ(label->x(), (widget.width() - label->width()) / 2);
    EXPECT_EQ(label->y(), widget.height() - label->height() - 32);

    const QFont before = code->font();
    // Two different codes enlarge and two shrink. Ending at the exact starting size shows that the
    // steps cancel out.
    widget.handleForwardedKey(0xBB);
    widget.handleForwardedKey(0x6B);
    EXPECT_GT(code->font().pointSizeF(), before.pointSizeF());
    widget.handleForwardedKey(0xBD);
    widget.handleForwardedKey(0x6D);
    EXPECT_EQ(code->font().pointSizeF(), before.pointSizeF());

    EXPECT_FALSE(widget.isFindBarVisible());
    widget.handleForwardedKey(0x46);
    EXPECT_TRUE(widget.isFindBarVisible());
    widget.handleForwardedKey(0x99); // not one of ours
}

TEST_F(ForwardedKeys, TextBrowserCopiesOnlyASelection)
{
    ASSERT_TRUE(load(glimra_test::writeFile(folder + QStringLiteral("/a.md"), "# Title\n\nSome words.\n")));
    auto* browser = qobject_cast<QTextBrowser*>(current());
    ASSERT_TRUE(browser);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    widget.handleForwardedKey(0x43);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_FALSE(noticeShown());
    widget.handleForwardedKey(0x41);
    widget.handleForwardedKey(0x43);
    // Looks for a part of the text, since the browser copies the rendered document and not the
    // Markdown source.
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Some words.")));
    EXPECT_TRUE(noticeShown());
}

TEST_F(ForwardedKeys, NoticeLastsFromTheLatestCopy)
{
    widget.showTransientNotice(kNotice, 1500);
    QTimer* hideTimer = nullptr;
    // The timer has no name to search by, so it is picked out as a running single-shot child with
    // the interval just passed in.
    for (QTimer* timer : widget.findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (timer->isSingleShot() && timer->isActive() && timer->interval() == 1500)
            hideTimer = timer;
    }
    ASSERT_TRUE(hideTimer);
    widget.showTransientNotice(kNotice, 1500);
    // A restart sets the remaining time back to 1500 ms; the 100 ms below that allow for the time
    // the call takes.
    EXPECT_GT(hideTimer->remainingTime(), 1400) << "a second copy starts the time over";
    int notices = 0;
    for (QLabel* label : widget.findChildren<QLabel*>())
        notices += label->text() == kNotice;
    EXPECT_EQ(notices, 1) << "one notice label, reused";
    EXPECT_TRUE(QTest::qWaitFor([this] { return !noticeShown(); }, 10000));
}

TEST_F(ForwardedKeys, ZeroResetsThePageAndImageZoomOnly)
{
    ASSERT_TRUE(load(pdf()));
    auto* page = qobject_cast<PdfPreviewWidget*>(current());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->zoomMode(), 0);
    widget.handleForwardedKey(0x43);
    EXPECT_FALSE(noticeShown()) << "no page selection, no copy";
    widget.handleForwardedKey(0x30);
    EXPECT_EQ(page->zoomMode(), 1) << "fit page";
    // Moves the mode away from 1 first, so that the second code is seen to act by itself.
    page->setZoomMode(PdfPreviewWidget::Custom);
    widget.handleForwardedKey(0x60);
    EXPECT_EQ(page->zoomMode(), 1);

    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString png = folder + QStringLiteral("/a.png");
    ASSERT_TRUE(image.save(png));
    ASSERT_TRUE(load(png));
    auto* picture = qobject_cast<ImagePreviewWidget*>(current());
    ASSERT_TRUE(picture);
    // A finished request does not yet mean that the picture is in the scene, and the zoom key
    // needs something to act on.
    ASSERT_TRUE(QTest::qWaitFor([picture] { return !picture->scene()->items().isEmpty(); }, 10000));
    // The same key that fitted the page gives an image its natural size, which counts as Custom
    // zoom.
    widget.handleForwardedKey(0x30);
    EXPECT_EQ(picture->zoomMode(), ImagePreviewWidget::Custom) << "natural size";

    ASSERT_TRUE(load(glimra_test::writeFile(folder + QStringLiteral("/t.csv"), "a,b\n1,2\n")));
    // The view is remembered so the test can show that neither key replaces it.
    QWidget* sheet = current();
    widget.handleForwardedKey(0x30);
    widget.handleForwardedKey(0x41);
    EXPECT_EQ(current(), sheet) << "a spreadsheet only refreshes the zoom controls";
}
