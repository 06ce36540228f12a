// Message pages, the Markdown source view, copying Markdown, notices and
// starting the settings program.

#include "tests/preview/preview_test_support.h"

#include "platform/program_files.h"
#include "tests/support/test_environment.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

using namespace preview_test;
using P = PreviewWidgetProbe;

namespace {

class PreviewText : public PreviewTest {
protected:
    // A stand-in settings program that writes its arguments, one a line, beside itself.
    QString installStandIn(bool executable)
    {
        const QString folder = dir + QStringLiteral("/programs");
        // The script writes args.tmp and then renames it within the same folder, so a test polling
        // for args.txt never reads a half-written list.
        const QString program = glimra_test::writeFile(
            folder + QStringLiteral("/GlimraSettings"),
            "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$(dirname \"$0\")/args.tmp\"\n"
            "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args.txt\"\n");
        // Without the execute bit the program is present but cannot be started, which is a
        // different failure from a missing program.
        QFile::setPermissions(program, executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                  : QFile::ReadOwner | QFile::WriteOwner);
        platform::setProgramFolderForTesting(folder);
        return folder + QStringLiteral("/args.txt");
    }

    static QStringList waitForArguments(const QString& file)
    {
        QStringList arguments;
        const bool started = QTest::qWaitFor(
            [&] {
                QFile f(file);
                if (!f.open(QIODevice::ReadOnly))
                    return false;
                // The output ends in a newline, so splitting "--viewer\n" would add an empty last
                // entry if empty parts were kept.
                arguments = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
                // Removing the file makes the next call wait for a new start instead of reading
                // the old arguments again.
                f.remove();
                return true;
            },
            5000);
        return started ? arguments : QStringList {QStringLiteral("<not started>")};
    }
};

QString popupText(const PreviewWidget& w)
{
    // The panel pointer may be null, so it is tested first. A hidden panel counts as no text, even
    // if its label still holds an old notice.
    return P::popupPanel(w) && P::popupPanel(w)->isVisible() ? P::popupLabel(w)->text() : QString();
}

} // namespace

TEST_F(PreviewText, MessagePageEscapesEverythingItShows)
{
    // The family name holds both kinds of quote because it passes through two layers: the
    // apostrophe needs a backslash inside the CSS string, and the double quote must become &quot;
    // inside the HTML attribute.
    QFont font(QStringLiteral("O'Font\"x"));
    font.setPointSizeF(9);
    // The message contains ${title} to show that text which looks like a placeholder is left as it
    // is and not replaced by the title.
    const QString html = messagePageHtml(QStringLiteral("<b>Title</b>"), QStringLiteral("a <img src=x> & ${title}"),
                                         lightPalette(), font);
    EXPECT_TRUE(html.contains(QStringLiteral("<h3 style=\"margin-top:0;\">&lt;b&gt;Title&lt;/b&gt;</h3>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<p>a &lt;img src=x&gt; &amp; ${title}</p>")));
    EXPECT_TRUE(html.contains(QStringLiteral("font-family:'O\\'Font&quot;x';font-size:9.0pt;background:#ffffff;")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>")));

    // A font set in pixels reports a point size of -1, so the page has to fall back to 10.5pt
    // rather than write a negative size.
    QFont sizeless;
    sizeless.setPixelSize(12);
    EXPECT_TRUE(messagePageHtml(QString(), QString(), darkPalette(), sizeless).contains(QStringLiteral("font-size:10.5pt;")));

    PreviewWidget w;
    P::showMessage(w, QStringLiteral("<b>T</b>"), QStringLiteral("<i>m</i>"));
    // The full round trip: the escaped page, once parsed by the view, must give back the same
    // characters, tags included.
    EXPECT_EQ(P::textBrowser(w)->toPlainText(), QStringLiteral("<b>T</b>\n<i>m</i>"));
    // The log line carries the raw text, not the escaped form, and appears just once.
    EXPECT_EQ(logLinesContaining(QStringLiteral("PreviewWidget.showMessage title=<b>T</b> message=<i>m</i>")).size(), 1);
}

TEST_F(PreviewText, ToggleShowsTheSourceOfTheDocumentOnShow)
{
    const QString first = fixture(QStringLiteral("first.md"), "# First\nbody");
    const QString second = fixture(QStringLiteral("second.md"), "# Second\nother");
    PreviewWidget w;
    w.resize(600, 400);
    w.show();
    w.setRequestDelay(0);
    auto* toggle = w.findChild<QToolButton*>(QStringLiteral("markdownToggleButton"));
    auto source = [&] { return static_cast<QPlainTextEdit*>(P::sourceEdit(w)); };

    ASSERT_TRUE(showFile(w, first));
    EXPECT_TRUE(toggle->isVisible());
    toggle->click();
    EXPECT_EQ(P::currentView(w), source());
    EXPECT_EQ(source()->toPlainText(), QStringLiteral("# First\nbody"));
    EXPECT_TRUE(source()->isReadOnly());
    // A cursor at 0 means that the source opens at its beginning.
    EXPECT_EQ(source()->textCursor().position(), 0);
    EXPECT_TRUE(toggle->isVisible());
    toggle->click();
    EXPECT_EQ(P::currentView(w), P::textBrowser(w));
    // The rendered view shows the same characters as the source because realMarkdown is not set in
    // this test, so the # is not turned into a heading.
    EXPECT_EQ(P::textBrowser(w)->toPlainText(), QStringLiteral("# First\nbody"));

    // After a switch of file the source view follows the new document.
    ASSERT_TRUE(showFile(w, second));
    // The view was switched back to the rendered page before the file changed, so one click is
    // enough to reach the source of the second document.
    toggle->click();
    EXPECT_EQ(source()->toPlainText(), QStringLiteral("# Second\nother"));
    toggle->click();

    // A document without Markdown leaves nothing behind in the editor.
    ASSERT_TRUE(showFile(w, fixture(QStringLiteral("code.txt"), "int x;")));
    // Mode 1 is the source view. It is selected directly here, and the text of second.md must not
    // still be in the editor.
    w.setMarkdownMode(1);
    EXPECT_TRUE(source()->toPlainText().isEmpty());
}

TEST_F(PreviewText, CopyMarkdownPutsTheMarkdownOnTheClipboard)
{
    PreviewWidget w;
    w.setRequestDelay(0);
    // Before a file has been shown there is no Markdown, and the result is empty.
    EXPECT_TRUE(w.copyMarkdownForTesting().isEmpty());
    ASSERT_TRUE(showFile(w, fixture(QStringLiteral("doc.md"), "# Heading\n\ntext")));
    QApplication::clipboard()->clear();
    EXPECT_EQ(w.copyMarkdownForTesting(), QStringLiteral("# Heading\n\ntext"));
    // A second copy gives the same text, so copying must not use up or change the stored Markdown.
    EXPECT_EQ(w.copyMarkdownForTesting(), QStringLiteral("# Heading\n\ntext"));
    w.findChild<QToolButton*>(QStringLiteral("copyMarkdownButton"))->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("# Heading\n\ntext"));

    // A message page has no Markdown: nothing is copied.
    ASSERT_TRUE(showFile(w, fixture(QStringLiteral("x.unknownext"), "?")));
    // A known text is put on the clipboard first, so that an untouched clipboard can be told from
    // one that was cleared or overwritten.
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    P::copyMarkdown(w);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(PreviewText, LongMarkdownShowsItsHeadButCopiesAndShowsSourceWhole)
{
    stubs().realMarkdown = true;
    // Paragraphs are added until the text reaches 1 MiB (1,048,576 bytes), and the closing line
    // goes after them. That line is therefore the first to be lost when the view shows only the
    // head.
    QByteArray text;
    for (int n = 0; text.size() < 1024 * 1024; ++n)
        text += "Paragraph " + QByteArray::number(n) + " of ordinary prose that wraps over a line or so.\n\n";
    text += "The last paragraph.\n";
    const QString path = fixture(QStringLiteral("long.md"), text);
    PreviewWidget w;
    w.resize(600, 400);
    w.show();
    w.setRequestDelay(0);

    ASSERT_TRUE(showFile(w, path, nullptr, 20000));
    const QString shown = P::textBrowser(w)->toPlainText();
    // The notice stands at the top of the page and names the limit that was hit, so the reader
    // learns of the cut before reading on.
    EXPECT_TRUE(shown.trimmed().startsWith(QStringLiteral("resource limit exceeded (markdownBytes): showing the first ")))
        << qPrintable(shown.left(100));
    EXPECT_FALSE(shown.contains(QStringLiteral("The last paragraph.")));
    // Copying and the source view work from the whole text, not from the shortened one that was
    // rendered.
    EXPECT_EQ(w.copyMarkdownForTesting(), QString::fromUtf8(text));
    w.setMarkdownMode(1);
    EXPECT_EQ(static_cast<QPlainTextEdit*>(P::sourceEdit(w))->toPlainText(), QString::fromUtf8(text));
}

TEST_F(PreviewText, ContextMenuOffersCopyMarkdownOnlyWithMarkdown)
{
    PreviewWidget w;
    w.resize(600, 400);
    w.show();
    w.setRequestDelay(0);
    auto menuActions = [&] {
        QStringList texts;
        // The timer has to be set before the signal is emitted. The handler is expected to stay in
        // the menu's own event loop until the menu closes; the timer fires inside that loop,
        // collects the texts and closes the menu. Since texts is captured by reference and
        // returned right after the emit, the timer must have run by then.
        QTimer::singleShot(50, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions())
                    texts << action->text();
                menu->close();
            }
        });
        emit P::textBrowser(w)->customContextMenuRequested(QPoint(10, 10));
        return texts;
    };
    ASSERT_TRUE(showFile(w, fixture(QStringLiteral("doc.md"), "words")));
    EXPECT_TRUE(menuActions().contains(QStringLiteral("Copy Markdown")));
    ASSERT_TRUE(showFile(w, fixture(QStringLiteral("x.unknownext"), "?")));
    const QStringList plain = menuActions();
    // Checked before the absence below, because a menu that never opened would also lack the Copy
    // Markdown entry.
    EXPECT_FALSE(plain.isEmpty());
    EXPECT_FALSE(plain.contains(QStringLiteral("Copy Markdown")));
}

TEST_F(PreviewText, SettingsActionsStartTheSettingsProgram)
{
    const QString argsFile = installStandIn(true);
    PreviewWidget w;
    auto* standalone = w.findChild<QToolButton*>(QStringLiteral("openWindowButton"));
    auto* settings = w.findChild<QToolButton*>(QStringLiteral("settingsButton"));

    standalone->click();
    EXPECT_EQ(waitForArguments(argsFile), QStringList {QStringLiteral("--viewer")});

    settings->click();
    // The settings button passes no arguments, so an empty list is the expected result of a
    // successful start.
    EXPECT_EQ(waitForArguments(argsFile), QStringList());

    // The space in the name shows that the path arrives as one argument and is not split.
    const QString file = fixture(QStringLiteral("a file.md"), "x");
    w.setFile(file);
    standalone->click();
    EXPECT_EQ(waitForArguments(argsFile), (QStringList {QStringLiteral("--viewer"), QStringLiteral("--file"), file}));

    // A display path from the host wins over the real (temporary) path.
    PreviewWidget hosted;
    hosted.setDisplayPath(QStringLiteral("/home/user/Report.md"));
    hosted.setFile(file);
    P::openStandalone(hosted);
    EXPECT_EQ(waitForArguments(argsFile),
              (QStringList {QStringLiteral("--viewer"), QStringLiteral("--file"), QStringLiteral("/home/user/Report.md")}));
    EXPECT_TRUE(popupText(w).isEmpty());
}

TEST_F(PreviewText, SettingsProblemsBecomeNotices)
{
    PreviewWidget w;
    w.resize(600, 400);
    // The window has to be shown, since a child counts as visible only when its window is, and
    // popupText() returns nothing for a hidden panel.
    w.show();
    // This folder holds no program, so both actions report the same notice.
    platform::setProgramFolderForTesting(dir + QStringLiteral("/empty"));
    P::openSettings(w);
    EXPECT_EQ(popupText(w), QStringLiteral("Settings application was not found."));
    P::openStandalone(w);
    EXPECT_EQ(popupText(w), QStringLiteral("Settings application was not found."));

    // Now the program exists but may not be executed. Each action then has its own wording, unlike
    // the missing case above.
    installStandIn(false);
    P::openSettings(w);
    EXPECT_EQ(popupText(w), QStringLiteral("Settings application could not be opened."));
    P::openStandalone(w);
    EXPECT_EQ(popupText(w), QStringLiteral("Standalone preview window could not be opened."));
    EXPECT_FALSE(P::popupBrand(w)->isVisible());
}

TEST_F(PreviewText, PopupIsSizedAndCentred)
{
    const struct {
        int width;
        int panelWidth;
    } cases[] = {{200, 280}, {600, 552}, {1000, 680}};
    for (const auto& c : cases) {
        PreviewWidget w;
        w.resize(c.width, 500);
        w.show();
        P::showPopup(w, QStringLiteral("Saved <b>x</b>"), QString(), false);
        QWidget* panel = P::popupPanel(w);
        EXPECT_EQ(panel->width(), c.panelWidth) << c.width;
        // With a 200 wide window the 280 wide panel would start at -40, so it is held at 0 and its
        // left edge stays in view. The other two cases give 24 and 160.
        EXPECT_EQ(panel->x(), std::max(0, (c.width - c.panelWidth) / 2)) << c.width;
        EXPECT_EQ(panel->y(), std::max(0, (500 - panel->height()) / 2)) << c.width;
        // Plain text format makes the tags in "Saved <b>x</b>" show as characters instead of
        // turning x bold.
        EXPECT_EQ(P::popupLabel(w)->textFormat(), Qt::PlainText);
        EXPECT_FALSE(P::popupLink(w)->isVisible());
        EXPECT_FALSE(P::popupCopy(w)->isVisible());
        w.resize(c.width + 100, 300);
        // Read straight after the resize, so the panel must be moved while the resize is handled.
        // Its current width is used because that may change with the window.
        EXPECT_EQ(panel->x(), std::max(0, (c.width + 100 - panel->width()) / 2)) << c.width;
        EXPECT_GE(panel->y(), 0);
    }
}

TEST_F(PreviewText, PopupLinkIsCopiedAndAboutShowsTheBrand)
{
    PreviewWidget w;
    w.resize(700, 500);
    w.show();
    P::showPopup(w, QStringLiteral("Created."), QStringLiteral("https://docs.example/abc"), false);
    EXPECT_TRUE(P::popupLink(w)->isVisible());
    EXPECT_TRUE(P::popupCopy(w)->isVisible());
    EXPECT_EQ(P::popupCopy(w)->text(), QStringLiteral("Copy Link"));
    P::popupCopy(w)->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("https://docs.example/abc"));
    EXPECT_EQ(P::popupCopy(w)->text(), QStringLiteral("Copied"));
    // A new popup must reset the button, or it would still say "Copied" for a link that has not
    // been copied yet.
    P::showPopup(w, QStringLiteral("Again."), QStringLiteral("https://docs.example/def"), false);
    EXPECT_EQ(P::popupCopy(w)->text(), QStringLiteral("Copy Link"));

    // The previous popup had a link, so this also shows that the about text clears it away.
    w.findChild<QToolButton*>(QStringLiteral("brandInfoButton"))->click();
    EXPECT_TRUE(popupText(w).startsWith(QStringLiteral("A lightweight preview pane for Windows Explorer.\n")));
    EXPECT_TRUE(P::popupBrand(w)->isVisible());
    EXPECT_FALSE(P::popupLink(w)->isVisible());
    w.findChild<QToolButton*>(QStringLiteral("previewPopupCloseButton"))->click();
    EXPECT_FALSE(P::popupPanel(w)->isVisible());
}
