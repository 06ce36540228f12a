// Toolbar state per view, zoom controls and the find bar.

#include "tests/preview/preview_test_support.h"
#include "tests/support/test_environment.h"

#include "core/settings_store.h"
#include "preview/preview_views.h"

#include <QApplication>
#include <QClipboard>
#include <QWheelEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

using namespace preview_test;
using P = PreviewWidgetProbe;

namespace {

// Holds one visible widget per test. It has to be shown, because isVisible() on a button is false
// while its window is hidden.
class PreviewControls : public PreviewTest {
protected:
    void SetUp() override
    {
        PreviewTest::SetUp();
        w = std::make_unique<PreviewWidget>();
        w->resize(800, 600);
        w->show();
        w->setRequestDelay(0);
    }
    // The widget goes first, while what the base fixture set up is still there for its destructor.
    void TearDown() override
    {
        w.reset();
        PreviewTest::TearDown();
    }
    // Finds a button by its object name. An unknown name gives null, and the callers use the
    // result unchecked, so names here must match those the widget sets.
    QToolButton* button(const char* name) const { return w->findChild<QToolButton*>(QLatin1String(name)); }
    // Writes a plain one-colour PNG into the test directory and returns its path. The width
    // matters to the fit mode, the content does not.
    QString image(const char* name, int width, int height)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString path = dir + QLatin1Char('/') + QLatin1String(name);
        picture.save(path, "PNG");
        return path;
    }
    // The find bar's position and total, such as "2/5", or "0/0" without matches.
    QString counter() const { return P::findStatus(*w)->text(); }

    std::unique_ptr<PreviewWidget> w;
};

} // namespace

TEST_F(PreviewControls, ButtonsFollowTheViewOnShow)
{
    // Pins the interface language, so that the check on the upload button does not depend on the
    // machine's own.
    openSettings().setValue(QStringLiteral("languageMode"), QStringLiteral("en_US"));
    // The flags say which controls each kind of file shows: Markdown has copy and toggle but no
    // zoom, code and tables have zoom but no fit mode, and an unknown type is left with find.
    const struct {
        const char* name;
        QByteArray bytes;
        bool zoom;
        bool fit;
        bool find;
        bool markdown;
    } cases[] = {
        {"doc.md", "# Title", false, false, true, true},
        {"code.cpp", "int main() {}\n", true, false, true, false},
        {"table.csv", "a,b\n1,2\n", true, false, true, false},
        {"x.unknownext", "?", false, false, true, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(showFile(*w, fixture(QLatin1String(c.name), c.bytes))) << c.name;
        EXPECT_EQ(button("zoomInButton")->isVisible(), c.zoom) << c.name;
        EXPECT_EQ(button("zoomOutButton")->isVisible(), c.zoom) << c.name;
        EXPECT_EQ(P::zoomLabel(*w)->isVisible(), c.zoom) << c.name;
        EXPECT_EQ(button("fitModeButton")->isVisible(), c.fit) << c.name;
        EXPECT_EQ(button("findButton")->isVisible(), c.find) << c.name;
        EXPECT_EQ(button("copyMarkdownButton")->isVisible(), c.markdown) << c.name;
        EXPECT_EQ(button("markdownToggleButton")->isVisible(), c.markdown) << c.name;
        // Upload is offered only with a Chinese interface language.
        EXPECT_FALSE(button("uploadOtlButton")->isVisible()) << c.name;
        EXPECT_FALSE(P::outlineButton(*w)->isVisible()) << c.name;
    }

    ASSERT_TRUE(showFile(*w, image("photo.png", 640, 320)));
    EXPECT_TRUE(button("fitModeButton")->isVisible());
    EXPECT_TRUE(button("zoomInButton")->isEnabled());
    EXPECT_FALSE(button("findButton")->isVisible());
    // The next preview of another kind brings Find back.
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("again.md"), "x")));
    EXPECT_TRUE(button("findButton")->isVisible());
    EXPECT_FALSE(button("zoomInButton")->isVisible());
    // Without a zoom level the hidden label holds a dash instead of the last percentage.
    EXPECT_EQ(P::zoomLabel(*w)->text(), QString(QChar(0x2014)));

    // The rendered/source toggle shows only over the text views, whatever Markdown is held.
    P::setMarkdownState(*w, QStringLiteral("# held"), QString(), false);
    EXPECT_TRUE(button("markdownToggleButton")->isVisible());
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("c.cpp"), "int y;")));
    P::setMarkdownState(*w, QStringLiteral("# held"), QString(), false);
    // Copy follows the held Markdown and so appears over the code view too, unlike the toggle.
    EXPECT_TRUE(button("copyMarkdownButton")->isVisible());
    EXPECT_FALSE(button("markdownToggleButton")->isVisible());
}

TEST_F(PreviewControls, MessagePageAfterAFailedPdfHidesTheZoomControls)
{
    stubs().stubPages = 2;
    // A good PDF comes first so that the zoom controls are showing; otherwise their absence after
    // the failure would prove nothing.
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("good.pdf"), "%PDF-1.4\n")));
    ASSERT_TRUE(button("zoomInButton")->isVisible());
    ASSERT_TRUE(button("fitModeButton")->isVisible());

    stubs().failing << QStringLiteral("PDF");
    // Starts as true, so the false below must have been written by showFile. Its return value says
    // something else: it is true here although the rendering failed.
    bool ok = true;
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("bad.pdf"), "%PDF-1.4\n"), &ok));
    EXPECT_FALSE(ok);
    // The error is shown in the text browser, which has no zoom, so the view on screen decides
    // about the controls and not the file's type.
    EXPECT_EQ(P::currentView(*w), P::textBrowser(*w));
    for (const char* name : {"zoomInButton", "zoomOutButton", "fitModeButton"})
        EXPECT_FALSE(button(name)->isVisible()) << name;
    EXPECT_FALSE(P::zoomLabel(*w)->isVisible());
    EXPECT_FALSE(P::outlineButton(*w)->isVisible());
    // The message page's own font change does not render the failed file again.
    EXPECT_EQ(stubs().calls.count(QStringLiteral("PDF:pages:bad.pdf")), 1);
}

TEST_F(PreviewControls, ZoomStepsReachTheCurrentView)
{
    // One step is ten points, so 100% goes to 110% and back. The code and table views must agree
    // on this.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* afterIn;
        const char* afterOut;
    } cases[] = {
        {"code.cpp", "int main() { return 0; }\n", "110%", "100%"},
        {"table.csv", "a,b\n1,2\n", "110%", "100%"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(showFile(*w, fixture(QLatin1String(c.name), c.bytes))) << c.name;
        EXPECT_EQ(P::zoomLabel(*w)->text(), QStringLiteral("100%")) << c.name;
        button("zoomInButton")->click();
        EXPECT_EQ(P::zoomLabel(*w)->text(), QLatin1String(c.afterIn)) << c.name;
        // The step in goes through the button and the step out through the widget's method; both
        // must update the label.
        w->zoomOut();
        EXPECT_EQ(P::zoomLabel(*w)->text(), QLatin1String(c.afterOut)) << c.name;
    }
    // A wheel turn with Ctrl over the code view is followed by the label on the next turn of the loop.
    QWidget* viewport = static_cast<QAbstractScrollArea*>(P::currentView(*w))->viewport();
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("more.cpp"), "int a;\n")));
    // The loop ended on a table, so the view has changed and its viewport is fetched again before
    // the event is sent.
    viewport = static_cast<QAbstractScrollArea*>(P::currentView(*w))->viewport();
    // An angle of 120 is one notch of a usual wheel, which is one zoom step.
    QWheelEvent wheel(QPointF(20, 20), viewport->mapToGlobal(QPoint(20, 20)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_TRUE(QTest::qWaitFor([&] { return P::zoomLabel(*w)->text() == QStringLiteral("110%"); }, 5000));

    // Zoom commands with no zoomable view change nothing.
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("doc.md"), "x")));
    // A Markdown page is on screen, so the command has no view to act on and must not bring the
    // label back.
    w->zoomIn();
    EXPECT_FALSE(P::zoomLabel(*w)->isVisible());
}

TEST_F(PreviewControls, FitModeTogglesBetweenFitWidthAndActualSize)
{
    // At 2000 pixels the picture is far wider than the 800 pixel widget, so fitting it needs a
    // zoom below 100%. A narrow picture could not tell the two modes apart.
    ASSERT_TRUE(showFile(*w, image("wide.png", 2000, 400)));
    QToolButton* fit = button("fitModeButton");
    auto* view = static_cast<ImagePreviewWidget*>(P::imageView(*w));
    ASSERT_EQ(view->zoomMode(), ImagePreviewWidget::FitWidth);
    EXPECT_EQ(fit->toolTip(), QStringLiteral("Fit Width (click for Actual Size)"));
    EXPECT_EQ(P::zoomLabel(*w)->text(), QStringLiteral("%1%").arg(view->zoomPercent()));
    EXPECT_LT(view->zoomPercent(), 100);

    // Leaving the fit mode sets exactly 100%, whatever percentage the fit had given. The mode is
    // then Custom, as there is no separate one for actual size.
    fit->click();
    EXPECT_EQ(view->zoomMode(), ImagePreviewWidget::Custom);
    EXPECT_EQ(P::zoomLabel(*w)->text(), QStringLiteral("100%"));
    EXPECT_EQ(fit->toolTip(), QStringLiteral("Fit Width"));
    fit->click();
    EXPECT_EQ(view->zoomMode(), ImagePreviewWidget::FitWidth);

    // A zoom step also leaves the fit mode. The next click then returns to fitting instead of
    // going to 100%, since the button looks at the mode and not at the percentage.
    w->zoomIn();
    EXPECT_EQ(view->zoomMode(), ImagePreviewWidget::Custom);
    fit->click();
    EXPECT_EQ(view->zoomMode(), ImagePreviewWidget::FitWidth);

    // Images have no find: the bar stays closed and no match is counted.
    EXPECT_EQ(w->setFindQueryForTesting(QStringLiteral("x")), 0);
    EXPECT_FALSE(P::findBar(*w)->isVisible());
}

TEST_F(PreviewControls, LabelFollowsTheLocale)
{
    w->setLocale(QLocale(QLocale::Arabic, QLocale::Egypt));
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("code.cpp"), "int a;\n")));
    w->zoomIn();
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    // The locale supplies both the digits and the percent sign.
    EXPECT_EQ(P::zoomLabel(*w)->text(), arabic.toString(110) + arabic.percent());
    // Guards the check above: if the locale used Latin digits, a label that ignored it would pass
    // as well.
    EXPECT_NE(P::zoomLabel(*w)->text(), QStringLiteral("110%"));
}

TEST_F(PreviewControls, FindCountsStepsAndWraps)
{
    // Five matches for "aa": two in "aaaa", then one in each of the other three lines, with "AA"
    // counted too.
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("text.cpp"), "aaaa\nx AA x\n aa\nend aa\n")));
    EXPECT_EQ(w->setFindQueryForTesting(QStringLiteral("aa")), 5);
    EXPECT_TRUE(P::findBar(*w)->isVisible());
    EXPECT_EQ(counter(), QStringLiteral("1/5"));
    EXPECT_EQ(w->activeMatchTextForTesting(), QStringLiteral("aa"));

    // Going back from the first match wraps to 5/5, and going forward from there wraps to 1/5. The
    // rest walks through the matches once and wraps again.
    const struct {
        bool backwards;
        const char* after;
    } steps[] = {{true, "5/5"}, {false, "1/5"}, {false, "2/5"}, {false, "3/5"}, {false, "4/5"}, {false, "5/5"}, {false, "1/5"}};
    for (const auto& step : steps) {
        EXPECT_TRUE(w->findNextForTesting(step.backwards));
        EXPECT_EQ(counter(), QLatin1String(step.after));
    }
    EXPECT_EQ(w->activeMatchTextForTesting(), QStringLiteral("aa"));

    // Case is ignored, matches never overlap, and a leading blank is part of the query.
    const std::pair<const char*, int> queries[] = {{"AA", 5}, {"aaa", 1}, {" aa", 3}, {"   ", 0}, {"zzz", 0}};
    // In this text "aaa" fits once into "aaaa", as the one letter left over is too short. " aa" is
    // found before "AA", at the start of the third line and after "end". Three blanks in a row do
    // not occur, so that query gives 0.
    for (const auto& [query, count] : queries) {
        EXPECT_EQ(w->setFindQueryForTesting(QLatin1String(query)), count) << query;
        EXPECT_EQ(counter(), count ? QStringLiteral("1/%1").arg(count) : QStringLiteral("0/0")) << query;
        EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("previewFindNext"))->isEnabled(), count > 0) << query;
    }
}

TEST_F(PreviewControls, FindStopsAtItsMatchLimit)
{
    // One match per repeat, so the text holds 500 more than the limit allows.
    const QByteArray text = QByteArray("e ").repeated(PreviewWidget::kMaxTextFindMatches + 500);
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("many.txt"), text)));
    EXPECT_EQ(w->setFindQueryForTesting(QStringLiteral("e")), PreviewWidget::kMaxTextFindMatches);
    // Stepping back from the first match wraps to the last one counted, not to the last one in the
    // text, so position and total are both the limit.
    EXPECT_TRUE(w->findNextForTesting(true));
    EXPECT_EQ(counter(), QStringLiteral("%1/%1").arg(PreviewWidget::kMaxTextFindMatches));
}

TEST_F(PreviewControls, FindKeysAndReopening)
{
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("keys.txt"), "one two one two one")));
    P::showFindBar(*w);
    QLineEdit* field = P::findEdit(*w);
    // The letters arrive one by one as real key events, and the counter is read straight after the
    // last, without a wait.
    QTest::keyClicks(field, QStringLiteral("one"));
    EXPECT_EQ(counter(), QStringLiteral("1/3"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(counter(), QStringLiteral("2/3"));
    // From 2/3 the first step back gives 1/3 and the second wraps to 3/3. Return and the keypad's
    // Enter must act alike.
    QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_Enter, Qt::ShiftModifier);
    EXPECT_EQ(counter(), QStringLiteral("3/3"));
    EXPECT_EQ(field->text(), QStringLiteral("one"));

    // Find with the bar open keeps the current match.
    w->findChild<QToolButton*>(QStringLiteral("findButton"))->click();
    EXPECT_EQ(counter(), QStringLiteral("3/3"));

    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(P::findBar(*w)->isVisible());
    // Closing the bar also has to take its highlights out of the code view, or they would stay
    // over the text with no way to clear them.
    EXPECT_TRUE(static_cast<QPlainTextEdit*>(P::codeView(*w))->extraSelections().isEmpty());
    // Reopening keeps the text, selects it and starts from the first match.
    P::showFindBar(*w);
    EXPECT_EQ(field->text(), QStringLiteral("one"));
    EXPECT_EQ(field->selectedText(), QStringLiteral("one"));
    EXPECT_EQ(counter(), QStringLiteral("1/3"));

    // The open bar searches each new preview, and shows 0/0 over an image.
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("other.md"), "one and one")));
    // The old text "one" is searched in the new file without another key press, and the position
    // starts again at the first match.
    EXPECT_EQ(counter(), QStringLiteral("1/2"));
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(dir + QStringLiteral("/dot.png"));
    ASSERT_TRUE(showFile(*w, dir + QStringLiteral("/dot.png")));
    EXPECT_TRUE(P::findBar(*w)->isVisible());
    EXPECT_EQ(counter(), QStringLiteral("0/0"));
}

TEST_F(PreviewControls, FindHighlightsFollowTheTheme)
{
    // The palette is set before the file is shown, so the highlights are built with dark colours
    // from the start.
    QApplication::setPalette(darkPalette());
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("dark.txt"), "match match match")));
    ASSERT_EQ(w->setFindQueryForTesting(QStringLiteral("match")), 3);
    const QList<QTextEdit::ExtraSelection> selections = static_cast<QPlainTextEdit*>(P::codeView(*w))->extraSelections();
    ASSERT_EQ(selections.size(), 3);
    // The first selection is the current match and uses the palette's own selection colours. The
    // others get a fixed dark pair.
    EXPECT_EQ(selections[0].format.background().color(), QApplication::palette().color(QPalette::Highlight));
    EXPECT_EQ(selections[0].format.foreground().color(), QApplication::palette().color(QPalette::HighlightedText));
    EXPECT_EQ(selections[1].format.background().color(), QColor(QStringLiteral("#6a5422")));
    EXPECT_EQ(selections[1].format.foreground().color(), QColor(QStringLiteral("#f3f4f6")));
    // The current match is also the editor's text selection, so it can be read back from the
    // cursor.
    EXPECT_EQ(static_cast<QPlainTextEdit*>(P::codeView(*w))->textCursor().selectedText(), QStringLiteral("match"));
}

TEST_F(PreviewControls, FindInTheSpreadsheetView)
{
    // Each matching cell counts, without regard to case and also when the word is just part of it,
    // so "Apple pie" is the second of three.
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("sheet.csv"), "apple,pear\nplum,Apple pie\nfig,apple\n")));
    EXPECT_EQ(w->setFindQueryForTesting(QStringLiteral("apple")), 3);
    EXPECT_EQ(counter(), QStringLiteral("1/3"));
    EXPECT_TRUE(w->findNextForTesting(true));
    EXPECT_EQ(counter(), QStringLiteral("3/3"));
    auto* grid = static_cast<SpreadsheetPreviewWidget*>(P::spreadsheetView(*w));
    // The grid counts matches from 0, so its 2 is the 3 in "3/3".
    EXPECT_EQ(grid->currentFindMatch(), 2);
    EXPECT_EQ(w->setFindQueryForTesting(QStringLiteral("kiwi")), 0);
    EXPECT_EQ(counter(), QStringLiteral("0/0"));

    // The two corners are both included, giving a block of two by two cells. Copying puts a tab
    // between columns and a line break between rows, with none at the end.
    EXPECT_TRUE(w->selectSpreadsheetRangeForTesting(0, 0, 1, 1));
    EXPECT_EQ(w->spreadsheetSelectedTextForTesting(), QStringLiteral("apple\tpear\nplum\tApple pie"));
    EXPECT_TRUE(w->copySpreadsheetSelectionForTesting());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("apple\tpear\nplum\tApple pie"));
}
