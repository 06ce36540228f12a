// The selection reader against a scripted desktop and shell: every failure
// text in its own case, the window classes, the order of the selection and
// the folder window found through its tab.

#include "tests/quicklook/fake_desktop.h"
#include "tests/quicklook/quicklook_test_support.h"
#include "viewer/quicklook_selection.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

using namespace quicklook;
using namespace quicklook_test;

namespace {

// The folder window has a.txt selected and the desktop b.txt, so the path in an answer shows which
// of the two was read. Each test gets a new FakeDesktop, and what it changes there ends with it.
class SelectionReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = glimra_test::makeTempDir(QStringLiteral("qlselection"));
        a = glimra_test::writeFile(folder + QStringLiteral("/a.txt"), "a");
        b = glimra_test::writeFile(folder + QStringLiteral("/b.txt"), "b");
        desktop.shell.windows.front().selection = FakeShell::items({a});
        desktop.shell.desktopBrowser.selection = FakeShell::items({b});
    }
    FakeDesktop desktop;
    QString folder;
    QString a;
    QString b;
};

TEST_F(SelectionReaderTest, EachFailureHasItsOwnText)
{
    struct Case {
        const char* expected;
        // Chooses the window that is read: a folder window is looked up in the window list, while
        // the desktop goes through steps of its own, so some failures can occur on one side only.
        bool onDesktop;
        // Breaks one thing in an otherwise working desktop, so the text can be traced to that
        // step.
        std::function<void(FakeDesktop&, const QString& folder)> setUp;
    };
    // The number in brackets is the status of the failed step. A success status does not help when
    // the result is missing: S_FALSE without a desktop view is told as 0x00000001, and S_OK with a
    // null view as 0x00000000. A failure while reading the selected items gives the same text as
    // an empty selection, without a number.
    const Case cases[] = {
        {"Foreground window is not Explorer or Desktop", false,
         [](FakeDesktop& d, const QString&) { d.foreground = d.other; }},
        {"Cannot create IShellWindows (0x80040154)", false, [](FakeDesktop& d, const QString&) { d.bridgeAvailable = false; }},
        {"Cannot locate desktop Shell view (0x800705b4)", true,
         [](FakeDesktop& d, const QString&) { d.shell.fail(FakeStep::Desktop, platform::kBridgeTimeout); }},
        {"Cannot locate desktop Shell view (0x00000001)", true,
         [](FakeDesktop& d, const QString&) { d.shell.fail(FakeStep::DesktopMissing, S_FALSE); }},
        {"Desktop Shell browser is unavailable", true,
         [](FakeDesktop& d, const QString&) { d.shell.fail(FakeStep::DesktopBrowser, E_FAIL); }},
        {"Cannot enumerate Explorer windows (0x8007000d)", false,
         [](FakeDesktop& d, const QString&) { d.shell.fail(FakeStep::WindowList, platform::kBridgeInvalidData); }},
        {"Cannot locate the active Explorer tab", false,
         [](FakeDesktop& d, const QString&) { d.shell.fail(FakeStep::Entry, E_FAIL); }},
        {"Shell browser is unavailable", true,
         [](FakeDesktop& d, const QString&) { d.shell.fail(FakeStep::NullBrowser, S_OK); }},
        {"Cannot read active Explorer view (0x80004005)", false,
         [](FakeDesktop& d, const QString&) { d.shell.fail(FakeStep::ActiveView, E_FAIL); }},
        {"Cannot read active Explorer view (0x00000000)", false,
         [](FakeDesktop& d, const QString&) { d.shell.fail(FakeStep::NullView, S_OK); }},
        {"Active Explorer view does not expose IFolderView", false,
         [](FakeDesktop& d, const QString&) { d.shell.fail(FakeStep::FolderView, E_NOINTERFACE); }},
        {"No selected Explorer item", false,
         [](FakeDesktop& d, const QString&) { d.shell.fail(FakeStep::SelectedItems, platform::kBridgeTimeout); }},
        {"No selected Explorer item", true, [](FakeDesktop& d, const QString&) { d.shell.desktopBrowser.selection.clear(); }},
        {"The selected item is not a local file", false,
         [](FakeDesktop& d, const QString& folder) {
             // The path names a file that exists, so only the failed status can rule this item
             // out.
             platform::SelectedItem unreadable;
             unreadable.status = E_FAIL;
             unreadable.hasPath = true;
             unreadable.path = folder + QStringLiteral("/a.txt");
             // None of these items may count, among them a folder, a file that is not there and an
             // empty path. As something is selected, the text differs from the one for an empty
             // selection.
             d.shell.windows.front().selection = FakeShell::items({folder, QStringLiteral("-"), folder + "/gone.txt", ""});
             d.shell.windows.front().selection.push_back(unreadable);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The fixture's desktop is left alone here, because a failure set for one case would carry
        // over to the next. Both selections are filled first, so without the fault the read would
        // succeed.
        FakeDesktop fresh;
        fresh.shell.windows.front().selection = FakeShell::items({a});
        fresh.shell.desktopBrowser.selection = FakeShell::items({b});
        // This has to come before setUp, since the first case replaces the foreground window with
        // a foreign one.
        fresh.foreground = c.onDesktop ? fresh.desktop : fresh.cabinet;
        c.setUp(fresh, folder);
        const ExplorerSelection selection = readExplorerSelection(fresh, fresh.foreground);
        EXPECT_TRUE(selection.paths.isEmpty());
        EXPECT_EQ(selection.error, QString::fromLatin1(c.expected));
    }
}

TEST_F(SelectionReaderTest, FolderWindowAndDesktopSelectionsInOrderWithoutRepeats)
{
    // The same file by a path relative to the current folder, to show that a different spelling
    // does not get past the check for repeats.
    const QString relativeB = QDir::current().relativeFilePath(b);
    // The folder and "-" drop out, b comes first and a second. Then relativeB resolves to b,
    // /./a.txt to a, and the last a is a plain repeat, which leaves b, a in the order of selection
    // and not of the alphabet.
    desktop.shell.windows.front().selection =
        FakeShell::items({folder, b, QStringLiteral("-"), a, relativeB, folder + QStringLiteral("/./a.txt"), a});
    const ExplorerSelection selection = readExplorerSelection(desktop, desktop.cabinet);
    // Items that are passed over cause no error as long as one file remains.
    EXPECT_TRUE(selection.error.isEmpty());
    // Repeats are told apart by their absolute paths.
    EXPECT_EQ(selection.paths, QStringList({b, a}));

    const ExplorerSelection onDesktop = readExplorerSelection(desktop, desktop.desktop);
    EXPECT_EQ(onDesktop.paths, QStringList({b}));
}

TEST_F(SelectionReaderTest, TheActiveWindowIsFoundByItselfOrItsFirstTab)
{
    // Two folder windows: the list names the second by its top-level window
    // and the first by its tab; neither may answer for the other.
    const WindowHandle second = desktop.addWindow(QStringLiteral("ExploreWClass"));
    // This entry carries the handle of the top-level window itself, unlike the fixture's entry,
    // which carries that of a tab.
    desktop.shell.windows.push_back({7, second, 0, FakeShell::items({b})});
    EXPECT_EQ(readExplorerSelection(desktop, desktop.cabinet).paths, QStringList({a}));
    EXPECT_EQ(readExplorerSelection(desktop, second).paths, QStringList({b}));

    // A window whose tab is not its first tab child is not matched by it.
    const WindowHandle third = desktop.addWindow(QStringLiteral("CabinetWClass"));
    desktop.addWindow(QStringLiteral("ShellTabWindowClass"), third);
    const WindowHandle laterTab = desktop.addWindow(QStringLiteral("ShellTabWindowClass"), third);
    desktop.shell.windows.push_back({8, laterTab, 0, FakeShell::items({a})});
    // A lookup that accepted any tab child would answer with a.txt here instead of the error.
    EXPECT_EQ(readExplorerSelection(desktop, third).error, QStringLiteral("Cannot locate the active Explorer tab"));
}

TEST_F(SelectionReaderTest, WindowClassesDecideExplorerAndDesktop)
{
    struct Case {
        const char* className;
        bool withViewChild;
        bool explorer;
        bool isDesktop;
    };
    // The two folder window classes count by name alone, with exact case. WorkerW and Progman
    // count only with a SHELLDLL_DefView child, and then as desktop too; that child does not turn
    // another class such as Notepad into one.
    const Case cases[] = {
        {"CabinetWClass", false, true, false}, {"ExploreWClass", false, true, false},
        {"WorkerW", true, true, true},         {"Progman", true, true, true},
        {"WorkerW", false, false, false},      {"Progman", false, false, false},
        {"cabinetwclass", false, false, false}, {"Notepad", true, false, false},
        {"", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        const WindowHandle window = desktop.addWindow(QString::fromLatin1(c.className));
        if (c.withViewChild)
            desktop.addWindow(QStringLiteral("SHELLDLL_DefView"), window);
        // Starts as true so that a refusal has to write false; a function that left it untouched
        // would fail the cases that expect false.
        bool isDesktop = true;
        EXPECT_EQ(isExplorerOrDesktopWindow(desktop, window, &isDesktop), c.explorer);
        EXPECT_EQ(isDesktop, c.isDesktop);
    }
    // The null handle is refused, and the call shows that the desktop flag may be left out.
    EXPECT_FALSE(isExplorerOrDesktopWindow(desktop, 0));
    // A view child further down does not make a desktop.
    const WindowHandle worker = desktop.addWindow(QStringLiteral("WorkerW"));
    // The inner call makes Holder a child of the worker, the outer one puts the view below Holder,
    // two levels down.
    desktop.addWindow(QStringLiteral("SHELLDLL_DefView"), desktop.addWindow(QStringLiteral("Holder"), worker));
    EXPECT_FALSE(isExplorerOrDesktopWindow(desktop, worker));
    // The reader goes by the same rule, so this window is refused before any selection is read.
    EXPECT_EQ(readExplorerSelection(desktop, worker).error, QStringLiteral("Foreground window is not Explorer or Desktop"));
}

TEST_F(SelectionReaderTest, TextFieldsByClassOrCaretInsideTheRootOnly)
{
    struct Case {
        const char* focusClass;
        bool caret;
        bool insideCabinet;
        bool textInput;
    };
    // The class name need only contain the word for an input field, in any case, as searchINPUTbox
    // shows. For other classes a blinking caret decides. Neither counts when the focus lies
    // outside the window asked about, as in the last two cases.
    const Case cases[] = {
        {"Edit", false, true, true},          {"RICHEDIT50W", false, true, true},
        {"searchINPUTbox", false, true, true}, {"DirectUIHWND", false, true, false},
        {"DirectUIHWND", true, true, true},    {"Edit", false, false, false},
        {"DirectUIHWND", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focusClass);
        desktop.shell.caretBlinks = c.caret;
        // A child of the tab lies inside the folder window without being its direct child; a child
        // of `other` lies outside.
        desktop.focus = desktop.addWindow(QString::fromLatin1(c.focusClass), c.insideCabinet ? desktop.tab : desktop.other);
        EXPECT_EQ(isTextInputActive(desktop, desktop.cabinet), c.textInput);
    }
    // The caret still blinks from the last case, so the refusal comes from the missing focus
    // alone.
    desktop.focus = 0;
    EXPECT_FALSE(isTextInputActive(desktop, desktop.cabinet));
    // Without a bridge a blinking caret cannot be told.
    desktop.shell.caretBlinks = true;
    desktop.focus = desktop.tab;
    desktop.bridgeAvailable = false;
    EXPECT_FALSE(isTextInputActive(desktop, desktop.cabinet));
}

} // namespace
