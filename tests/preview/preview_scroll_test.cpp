// The overlay scroll bar, the scroll-to-top window and the automation hooks.

#include "tests/preview/preview_test_support.h"
#include "tests/support/test_environment.h"

#include "preview/floating_scroll_bar.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

using namespace preview_test;
using P = PreviewWidgetProbe;

namespace {

// Fixture that gives each test its own shown widget of 700 by 500 pixels, with helpers that look
// up the two scroll bars at the moment of the call.
class PreviewScroll : public PreviewTest {
protected:
    void SetUp() override
    {
        PreviewTest::SetUp();
        // The widget is built after the base set-up, so it starts with the test renderers, cleared
        // settings and the light palette already in place.
        w = std::make_unique<PreviewWidget>();
        w->resize(700, 500);
        w->show();
        w->setRequestDelay(0);
    }
    void TearDown() override
    {
        // The widget goes before the base tear-down, which changes the application's palette and
        // font and would otherwise send those changes to a live widget.
        w.reset();
        PreviewTest::TearDown();
    }
    // Two thousand lines are far more than a 500-pixel-high window can show, so the view is bound
    // to have a scroll range.
    QString longCode()
    {
        QByteArray text;
        for (int i = 0; i < 2000; ++i)
            text += "line " + QByteArray::number(i) + "\n";
        return fixture(QStringLiteral("long.txt"), text);
    }
    // The cast is unchecked: it holds only while the current view is a scroll area. The bar is
    // fetched anew on each call because another file may bring up another view.
    QScrollBar* viewBar() const { return static_cast<QAbstractScrollArea*>(P::currentView(*w))->verticalScrollBar(); }
    QScrollBar* overlay() const { return static_cast<QScrollBar*>(P::floatingScrollBar(*w)); }

    std::unique_ptr<PreviewWidget> w;
};

} // namespace

TEST(FloatingScrollBarThumb, LengthAndPositionFollowTheRange)
{
    // Arguments and expected thumb for a bar 12 wide. A height of 600 less 2 at both ends leaves a
    // track of 596. In the proportional row the page is half of range plus page, 600 of 1200, so
    // the thumb is 298 long; value 300 of 600 puts it halfway along the remaining 298, at 2 + 149.
    // In the first row the same sum gives about 3, so the minimum of 44 applies.
    const struct {
        int height, minimum, maximum, pageStep, value;
        QRect thumb;
    } cases[] = {
        {600, 0, 100000, 500, 0, QRect(2, 2, 8, 44)},            // long document: the minimum 44
        {600, 0, 100000, 500, 100000, QRect(2, 2 + 596 - 44, 8, 44)},
        {600, 0, 600, 600, 300, QRect(2, 2 + 149, 8, 298)},      // proportional
        {40, 0, 10, 5, 0, QRect(2, 2, 8, 36)},                   // never longer than the track
        {6, 0, 10, 5, 0, QRect(2, 2, 8, 8)},                     // never shorter than 8
        {600, 0, 0, 500, 0, QRect()},                            // nothing to scroll
        {600, 0, 100, 0, 0, QRect()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatingScrollBar::thumbRect(12, c.height, c.minimum, c.maximum, c.pageStep, c.value), c.thumb)
            << c.height << " " << c.maximum << " " << c.value;
    // The side inset stays 2 on a wider bar and drops to 0 on one too narrow for it.
    EXPECT_EQ(FloatingScrollBar::thumbRect(40, 600, 0, 10, 5, 0).x(), 2);
    EXPECT_EQ(FloatingScrollBar::thumbRect(9, 600, 0, 10, 5, 0).x(), 0);
}

TEST_F(PreviewScroll, OverlayMirrorsALongViewOnlyWhileHovered)
{
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("short.txt"), "one line\n")));
    // Hovering is not enough: one line leaves nothing to scroll, so the overlay stays hidden.
    P::setScrollBarHovered(*w, true);
    EXPECT_FALSE(overlay()->isVisible());

    ASSERT_TRUE(showFile(*w, longCode()));
    // The hover set for the short file must not bring up the overlay for this one; it takes the
    // Enter event below.
    EXPECT_FALSE(overlay()->isVisible());
    auto* view = static_cast<QAbstractScrollArea*>(P::currentView(*w));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(view->viewport(), &enter);
    ASSERT_TRUE(overlay()->isVisible());
    EXPECT_EQ(overlay()->parentWidget(), w.get());
    EXPECT_EQ(overlay()->width(), 12);
    EXPECT_EQ(overlay()->height(), view->viewport()->height());
    // The overlay is a child of the widget, not of the view, so the viewport's edge is mapped into
    // widget coordinates before the two are compared. Both sides are the last pixel inside, as
    // QRect counts it.
    EXPECT_EQ(overlay()->geometry().right(), view->viewport()->mapTo(w.get(), view->viewport()->rect().topRight()).x());
    EXPECT_EQ(overlay()->maximum(), viewBar()->maximum());

    // Each side follows the other without feeding back.
    viewBar()->setValue(300);
    EXPECT_EQ(overlay()->value(), 300);
    overlay()->setValue(120);
    EXPECT_EQ(viewBar()->value(), 120);

    // Leaving to outside the view hides it on the next turn of the event loop.
    QCursor::setPos(w->mapToGlobal(QPoint(-500, -500)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(view->viewport(), &leave);
    // sendEvent returns after the handler has run, so a bar still visible here shows that hiding
    // is deferred. The wait below runs the event loop that carries it out.
    EXPECT_TRUE(overlay()->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !overlay()->isVisible(); }, 5000));
}

TEST_F(PreviewScroll, NewPreviewStaysAtItsTopWhileItSettles)
{
    ASSERT_TRUE(showFile(*w, longCode()));
    ASSERT_GT(viewBar()->maximum(), 0);
    // Moved right after the request finished, while the start position is still being held, so the
    // value has to fall back to 0.
    viewBar()->setValue(400);
    EXPECT_TRUE(QTest::qWaitFor([&] { return viewBar()->value() == 0; }, 5000));

    // Once settled, the position is the user's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !P::scrollResetPending(*w); }, 5000));
    viewBar()->setValue(400);
    // Leaves time for a late reset, which would show as a value of 0 instead of 400.
    ASSERT_TRUE(glimra_test::waitForMarker(100));
    EXPECT_EQ(viewBar()->value(), 400);

    // The hook clamps to the bar's range.
    w->scrollPreviewForTesting(0, 100000);
    EXPECT_EQ(viewBar()->value(), viewBar()->maximum());
}

TEST_F(PreviewScroll, HooksActOnlyOnTheirOwnView)
{
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("doc.md"), "some words")));
    EXPECT_FALSE(w->copyImageForTesting());
    // The same path is saved to again further down, where it must succeed; the failure here comes
    // from the view, not from the path.
    EXPECT_FALSE(w->saveImageForTesting(dir + QStringLiteral("/out.png")));
    EXPECT_FALSE(w->selectPdfTextRangeForTesting(0, 0, 1));
    EXPECT_FALSE(w->selectPdfWordForTesting(0, 0.5, 0.5));
    EXPECT_TRUE(w->pdfSelectedTextForTesting().isEmpty());
    EXPECT_TRUE(w->pdfLinkAtForTesting(0, 0.5, 0.5).isEmpty());
    EXPECT_EQ(w->pdfOutlineCountForTesting(), 0);
    EXPECT_FALSE(w->copySpreadsheetSelectionForTesting());
    EXPECT_FALSE(w->selectSpreadsheetRangeForTesting(0, 0, 1, 1));
    EXPECT_TRUE(w->spreadsheetSelectedTextForTesting().isEmpty());
    // The Markdown stub puts the file's text into the text browser unchanged, so the copy equals
    // the fixture.
    EXPECT_EQ(w->copyActiveTextForTesting(), QStringLiteral("some words"));

    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("code.cpp"), "int a;\nint b;")));
    EXPECT_EQ(w->copyActiveTextForTesting(), QStringLiteral("int a;\nint b;"));
    EXPECT_TRUE(w->copyMarkdownForTesting().isEmpty());

    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.save(dir + QStringLiteral("/pic.png"));
    ASSERT_TRUE(showFile(*w, dir + QStringLiteral("/pic.png")));
    EXPECT_TRUE(w->copyActiveTextForTesting().isEmpty());
    EXPECT_TRUE(w->copyImageForTesting());
    EXPECT_TRUE(w->saveImageForTesting(dir + QStringLiteral("/out.png")));
    EXPECT_EQ(QImage(dir + QStringLiteral("/out.png")).size(), QSize(30, 20));

    // findNextForTesting: false without matches, true when it moves or stays at a lone first match.
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("f.txt"), "x y x y x")));
    EXPECT_EQ(w->setFindQueryForTesting(QStringLiteral("q")), 0);
    EXPECT_FALSE(w->findNextForTesting(false));
    // "y x" starts at offsets 2 and 6. The index begins at 0, so the first step gives 1 and the
    // second wraps round to 0.
    EXPECT_EQ(w->setFindQueryForTesting(QStringLiteral("y x")), 2);
    EXPECT_TRUE(w->findNextForTesting(false));
    EXPECT_EQ(P::currentMatch(*w), 1);
    EXPECT_TRUE(w->findNextForTesting(false));
    EXPECT_EQ(P::currentMatch(*w), 0);
    // Seven characters fit only at offset 0, since a start at 4 has five left; stepping has
    // nowhere to go and still reports true.
    EXPECT_EQ(w->setFindQueryForTesting(QStringLiteral("x y x y")), 1);
    EXPECT_TRUE(w->findNextForTesting(false));
}
