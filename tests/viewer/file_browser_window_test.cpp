/*
 * Drives a real file browser window over a small temporary folder tree and checks how the folder,
 * the tree selection, the path editor and the preview stay in step. Opening a folder and loading
 * its rows finish later in the event loop, so tests wait for the pending root to clear or for a
 * row count before they look at the tree. Previews are counted through the process log, which
 * shows a second, unwanted preview that the window itself would not. Settings and the application
 * palette are shared by the whole process, so tests set the values they depend on.
 */
#include "core/appearance.h"
#include "core/settings_store.h"
#include "tests/support/test_environment.h"
#include "tests/viewer/viewer_test_support.h"
#include "viewer/file_browser_window.h"
#include "viewer/folder_path_button.h"
#include "viewer/viewer_options.h"
#include "viewer/viewer_probes.h"

#include <QAction>
#include <QApplication>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedLayout>
#include <QStandardPaths>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

// Gives the tests direct access to the window's widgets and internal steps, so they can call a
// step such as committing a path without going through key events and focus.
struct FileBrowserWindowProbe {
    static QLineEdit* pathEdit(FileBrowserWindow& w) { return w.pathEdit; }
    static QLabel* pathHint(FileBrowserWindow& w) { return w.pathHint; }
    static QStackedLayout* pathStack(FileBrowserWindow& w) { return w.pathStack; }
    static FolderPathButton* folderButton(FileBrowserWindow& w) { return w.folderButton; }
    static QMenu* folderMenu(FileBrowserWindow& w) { return w.folderMenu; }
    static QPushButton* themeButton(FileBrowserWindow& w) { return w.themeButton; }
    static QPushButton* maximizeButton(FileBrowserWindow& w) { return w.maximizeButton; }
    // The pending path is non-empty while a folder switch is under way; once it is empty, the
    // tree's root can be compared with the current folder.
    static bool idle(FileBrowserWindow& w) { return w.pendingRootPath.isEmpty(); }
    static QString resolve(FileBrowserWindow& w, const QString& text)
    {
        // The resolver reads the editor and takes no argument, so the text goes in first. Setting
        // it also runs the editor's validation, so the hint may change as a side effect.
        w.pathEdit->setText(text);
        return w.resolveTypedPath();
    }
    static void beginEdit(FileBrowserWindow& w) { w.beginPathEdit(); }
    static void commit(FileBrowserWindow& w) { w.commitTypedPath(); }
    static void rebuildMenu(FileBrowserWindow& w) { w.rebuildFolderMenu(); }
    static void selectFile(FileBrowserWindow& w, const QString& path) { w.selectFile(path); }
};

namespace {

using Probe = FileBrowserWindowProbe;

// Counts the previews begun so far, not those of one window, so tests compare the number before
// and after an action.
int previewLogCount()
{
    return glimra_test::processLogLines(QCoreApplication::applicationPid())
        .filter(QStringLiteral("FileBrowser.previewFile begin"))
        .size();
}

class FileBrowserWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The theme test changes the palette of the whole application, so each test starts from
        // light; the first tooltip and style checks rely on it.
        QApplication::setPalette(paletteForTheme(ThemeMode::Light));
        // Paths are compared as strings with what the window reports. A symbolic link in the
        // temporary path would make two spellings of one folder unequal, so the canonical form is
        // used.
        folder_ = QDir(glimra_test::makeTempDir(QStringLiteral("browse"))).canonicalPath();
        glimra_test::writeFile(folder_ + QStringLiteral("/b.txt"), "bee");
        glimra_test::writeFile(folder_ + QStringLiteral("/a.txt"), "ay");
        // The top level ends up with three entries, a.txt, b.txt and sub, which is the row count
        // other tests wait for. The nested file also supplies the two folder levels.
        glimra_test::writeFile(folder_ + QStringLiteral("/sub/inner/deep.txt"), "deep");
    }

    // Opens a window the way the program does, from options, and returns it once it is active and
    // its first folder switch is finished. Key events need the active window. The waits are
    // EXPECTs, so a timeout is recorded but the caller still gets a window.
    std::unique_ptr<FileBrowserWindow> open(const QString& file)
    {
        ViewerOptions options;
        options.file = file;
        auto window = std::make_unique<FileBrowserWindow>(options);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Probe::idle(*window); }, 5000));
        return window;
    }

    // QFileSystemModel reads folders on another thread, so rows appear some time after the root is
    // set. The count covers the direct children of the root only.
    bool waitForRows(FileBrowserWindow& window, int rows)
    {
        return QTest::qWaitFor(
            [&] { return window.model()->rowCount(window.tree()->rootIndex()) == rows; }, 5000);
    }

    QString folder_;
};

TEST_F(FileBrowserWindowTest, AFileOpensItsFolderAndIsPreviewedOnce)
{
    const QString file = folder_ + QStringLiteral("/b.txt");
    auto window = open(file);
    EXPECT_EQ(window->currentFolder(), folder_);
    EXPECT_EQ(window->model()->filePath(window->tree()->rootIndex()), folder_);
    EXPECT_EQ(window->model()->filePath(window->tree()->currentIndex()), file);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Glimra - ") + file);
    // The containing folder is remembered, not the file, so the next start without a file returns
    // to this folder.
    EXPECT_EQ(openSettings().value(QLatin1String(settings_keys::kLastBrowserPath)).toString(), folder_);
    EXPECT_EQ(Probe::folderButton(*window)->text(), QFileInfo(folder_).fileName());
    EXPECT_EQ(Probe::folderButton(*window)->iconKind(), QStringLiteral("folder"));
    EXPECT_EQ(previewLogCount(), 1);

    // The file that is already current is previewed again, once.
    Probe::selectFile(*window, file);
    EXPECT_EQ(previewLogCount(), 2);

    // A folder selected in the tree leaves the preview alone.
    window->tree()->setCurrentIndex(window->model()->index(folder_ + QStringLiteral("/sub")));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Glimra - ") + file);
    EXPECT_EQ(previewLogCount(), 2);
}

TEST_F(FileBrowserWindowTest, InitialFolderRules)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A remembered folder that no longer exists is ignored in favour of the documents folder.
    openSettings().setValue(QLatin1String(settings_keys::kLastBrowserPath), folder_ + QStringLiteral("/gone"));
    EXPECT_EQ(initialBrowserFolder(QString()), documents);
    openSettings().setValue(QLatin1String(settings_keys::kLastBrowserPath), folder_ + QStringLiteral("/sub"));
    EXPECT_EQ(initialBrowserFolder(QString()), folder_ + QStringLiteral("/sub"));
    EXPECT_EQ(initialBrowserFolder(folder_ + QStringLiteral("/sub")), folder_ + QStringLiteral("/sub"));
    // The remembered folder is still "/sub" here, yet the file's own folder wins: the setting
    // counts only when no path is given.
    EXPECT_EQ(initialBrowserFolder(folder_ + QStringLiteral("/a.txt")), folder_);
    // A missing file opens the nearest folder above it that exists.
    EXPECT_EQ(initialBrowserFolder(folder_ + QStringLiteral("/none/x.txt")), folder_);
    // Three parts are missing below "sub": the search climbs past x.pdf, "deeper" and "gone" and
    // stops at the first folder that exists.
    EXPECT_EQ(initialBrowserFolder(folder_ + QStringLiteral("/sub/gone/deeper/x.pdf")), folder_ + QStringLiteral("/sub"));

    // A folder in the options opens and nothing is previewed.
    auto window = open(folder_ + QStringLiteral("/sub"));
    EXPECT_EQ(window->currentFolder(), folder_ + QStringLiteral("/sub"));
    // The bare title shows that nothing was previewed, since a preview adds the file's path to it.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Glimra"));
}

// A file that is not there opens the nearest existing folder, and the pane
// names it as missing rather than as a file of its kind that would not open.
TEST_F(FileBrowserWindowTest, AMissingFileIsNamedAsMissing)
{
    // Covers a missing parent folder, a missing file in an existing folder and a missing file in a
    // subfolder. The expected folders are the base folder twice and then "sub".
    for (const char* name : {"/gone/x.pdf", "/x.pdf", "/sub/y.docx"}) {
        const QString missing = folder_ + QLatin1String(name);
        auto window = open(missing);
        EXPECT_EQ(window->currentFolder(), initialBrowserFolder(missing)) << name;
        // The message gives the file name without its folder, so only that part is appended to the
        // expected log text.
        const QString shown = QStringLiteral("PreviewWidget.showMessage title=Preview Failed message=File not found: ")
            + QFileInfo(missing).fileName();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return !glimra_test::processLogLines(QCoreApplication::applicationPid()).filter(shown).isEmpty(); },
            5000))
            << name;
        // Two of the names end in .pdf, so this shows that the missing file was noticed before the
        // PDF code tried to open it.
        EXPECT_TRUE(glimra_test::processLogLines(QCoreApplication::applicationPid())
                        .filter(QStringLiteral("Unable to open PDF"))
                        .isEmpty());
    }
}

TEST_F(FileBrowserWindowTest, FoldersSwitchOnlyToExistingFolders)
{
    auto window = open(folder_ + QStringLiteral("/a.txt"));
    // A file and a missing path are both ignored: the current folder stays, and neither is
    // replaced by its nearest existing parent as happens at start-up.
    window->openFolder(folder_ + QStringLiteral("/a.txt"));
    window->openFolder(folder_ + QStringLiteral("/missing"));
    EXPECT_EQ(window->currentFolder(), folder_);

    // The index of "sub" is looked up next, so the model must have read the folder first.
    ASSERT_TRUE(waitForRows(*window, 3));
    const QModelIndex sub = window->model()->index(folder_ + QStringLiteral("/sub"));
    // The signal is emitted directly, which avoids depending on where the row is painted or on
    // double-click timing.
    emit window->tree()->doubleClicked(sub);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Probe::idle(*window); }, 5000));
    EXPECT_EQ(window->currentFolder(), folder_ + QStringLiteral("/sub"));
    EXPECT_EQ(window->model()->filePath(window->tree()->rootIndex()), folder_ + QStringLiteral("/sub"));
    EXPECT_EQ(Probe::folderButton(*window)->text(), QStringLiteral("sub"));
    // The editor shows the platform's separators, while the paths held by the window use forward
    // slashes.
    EXPECT_EQ(Probe::pathEdit(*window)->text(), QDir::toNativeSeparators(folder_ + QStringLiteral("/sub")));
}

TEST_F(FileBrowserWindowTest, TypedPathsResolveAgainstTheCurrentFolder)
{
    auto window = open(folder_ + QStringLiteral("/a.txt"));
    const QString home = QDir::homePath();
    // Only "~" alone or before a slash means the home folder; "~docs" is an ordinary name. Outer
    // spaces are trimmed, "inner/../inner" collapses to "inner", and a trailing slash is removed.
    // A backslash stays part of the name, as this platform allows. Blank input gives an empty
    // string, not the current folder, so callers can tell it from a real path.
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("~"), home},
        {QStringLiteral("~/docs"), home + QStringLiteral("/docs")},
        {QStringLiteral("~docs"), folder_ + QStringLiteral("/~docs")},
        {QStringLiteral("  sub/inner/../inner  "), folder_ + QStringLiteral("/sub/inner")},
        {QStringLiteral("sub\\inner"), folder_ + QStringLiteral("/sub\\inner")},
        {QStringLiteral(".."), QFileInfo(folder_).absolutePath()},
        {folder_ + QStringLiteral("/sub/"), folder_ + QStringLiteral("/sub")},
        {QStringLiteral("   "), QString()},
    };
    for (const auto& [typed, expected] : cases) {
        SCOPED_TRACE(typed.toStdString());
        EXPECT_EQ(Probe::resolve(*window, typed), expected);
    }
}

TEST_F(FileBrowserWindowTest, AFolderNamedWithABackslashCanBeTyped)
{
    const QString named = folder_ + QStringLiteral("/back\\slash");
    // On systems where only "/" separates folders, this makes a single folder with a backslash in
    // its name, not two nested ones.
    ASSERT_TRUE(QDir().mkpath(named));
    auto window = open(folder_ + QStringLiteral("/a.txt"));
    Probe::beginEdit(*window);
    Probe::pathEdit(*window)->setText(QStringLiteral("back\\slash"));
    // Validation runs on every text change, before any commit, and has to use the same resolving
    // rules as the commit that follows.
    EXPECT_FALSE(Probe::pathEdit(*window)->property("invalidPath").toBool());
    Probe::commit(*window);
    EXPECT_EQ(window->currentFolder(), named);
}

TEST_F(FileBrowserWindowTest, PathEditorMessagesAndPages)
{
    auto window = open(folder_ + QStringLiteral("/a.txt"));
    QLineEdit* edit = Probe::pathEdit(*window);
    QLabel* hint = Probe::pathHint(*window);
    QStackedLayout* stack = Probe::pathStack(*window);
    const QString enterPath = QStringLiteral("Enter a folder path.");
    const QString missing = QStringLiteral("Folder does not exist. Check the path, then press Enter.");

    // Ctrl+L switches the stack from page 0, the folder button, to page 1, the editor, and fills
    // in the current folder with no hint showing.
    QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(stack->currentIndex(), 1);
    EXPECT_EQ(edit->text(), QDir::toNativeSeparators(folder_));
    EXPECT_FALSE(hint->isVisible());

    // An empty editor is marked invalid at once, with a milder hint than a wrong path gets.
    edit->clear();
    EXPECT_TRUE(edit->property("invalidPath").toBool());
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), enterPath);
    // Committing the empty text changes the hint to the "does not exist" message and keeps the
    // editor open, so a failed Enter does not lose the user's place.
    Probe::commit(*window);
    EXPECT_EQ(hint->text(), missing);
    EXPECT_EQ(stack->currentIndex(), 1);

    // Typed as key events into the emptied editor, so validation sees each intermediate text.
    // "sub" is valid on the way, but the finished "sub/none" is not.
    QTest::keyClicks(edit, QStringLiteral("sub/none"));
    EXPECT_EQ(hint->text(), missing);
    // Escape discards the typed text as well as the error state, so opening the editor later does
    // not show an old mistake.
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(stack->currentIndex(), 0);
    EXPECT_EQ(edit->text(), QDir::toNativeSeparators(folder_));
    EXPECT_FALSE(edit->property("invalidPath").toBool());
    EXPECT_FALSE(hint->isVisible());

    Probe::beginEdit(*window);
    // A relative name is checked against the current folder, so "sub" is valid as it stands and
    // Return opens it and goes back to page 0.
    edit->setText(QStringLiteral("sub"));
    EXPECT_FALSE(edit->property("invalidPath").toBool());
    EXPECT_FALSE(hint->isVisible());
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(window->currentFolder(), folder_ + QStringLiteral("/sub"));
    EXPECT_EQ(stack->currentIndex(), 0);
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(FileBrowserWindowTest, FolderMenuListsTheAncestors)
{
    auto window = open(folder_ + QStringLiteral("/sub/inner/deep.txt"));
    Probe::rebuildMenu(*window);
    QStringList texts;
    // Separators are turned into "|", so one list comparison checks both the texts and where the
    // divider sits.
    for (QAction* action : Probe::folderMenu(*window)->actions())
        texts.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    QStringList expected = {QStringLiteral("Edit path"), QStringLiteral("|")};
    // The window is in sub/inner, so the list begins with its parent and climbs. For
    // /tmp/x/sub/inner it would be "sub", "x", "tmp", "/". The root is added by its full path
    // because its dirName() is empty, and the loop ends after adding it.
    for (QDir dir(folder_ + QStringLiteral("/sub")); ; dir.cdUp()) {
        expected.append(dir.isRoot() ? QDir::toNativeSeparators(dir.absolutePath()) : dir.dirName());
        if (dir.isRoot())
            break;
    }
    EXPECT_EQ(texts, expected);

    // Triggering an ancestor opens it.
    Probe::folderMenu(*window)->actions().at(2)->trigger();
    EXPECT_EQ(window->currentFolder(), folder_ + QStringLiteral("/sub"));

    // At the root: the drive's path with the drive icon, and "Edit path" alone.
    window->openFolder(QDir::rootPath());
    EXPECT_EQ(Probe::folderButton(*window)->text(), QDir::toNativeSeparators(QDir::rootPath()));
    EXPECT_EQ(Probe::folderButton(*window)->iconKind(), QStringLiteral("drive"));
    Probe::rebuildMenu(*window);
    // With no ancestors to list, the separator is left out too; otherwise there would be two
    // actions.
    ASSERT_EQ(Probe::folderMenu(*window)->actions().size(), 1);
    EXPECT_EQ(Probe::folderMenu(*window)->actions().at(0)->text(), QStringLiteral("Edit path"));
}

TEST_F(FileBrowserWindowTest, BrowseListAndRapidSwitch)
{
    auto window = open(folder_ + QStringLiteral("/a.txt"));
    ASSERT_TRUE(waitForRows(*window, 3));
    // The rows can arrive before they are sorted, so having three of them is not enough. The list
    // below needs folders first, and "sub" in the first row shows that the sort is done.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window->model()->index(0, 0, window->tree()->rootIndex()).data().toString() == "sub"; }, 5000));
    // Written beside the browsed folder, not in it, because the model watches that folder and a
    // new file would add a fourth row.
    const QString list = folder_ + QStringLiteral("/../list.txt");
    dumpBrowserListForTesting(window.get(), list);
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // One name per line with no newline at the end. The contents of "sub" are absent, as it is not
    // expanded.
    EXPECT_EQ(file.readAll(), QByteArray("sub\na.txt\nb.txt"));

    // A path the model cannot index keeps the tree's item and is previewed all the same.
    const int before = previewLogCount();
    const QString missing = folder_ + QStringLiteral("/gone.txt");
    rapidSwitchSetFile(window->previewWidget(), window.get(), missing, 3);
    // Tree and title differ on purpose here: the selection stays on a.txt while the title names
    // the path that was asked for.
    EXPECT_EQ(window->model()->filePath(window->tree()->currentIndex()), folder_ + QStringLiteral("/a.txt"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Glimra - ") + missing);
    EXPECT_EQ(previewLogCount(), before + 1);
    EXPECT_EQ(glimra_test::processLogLines(QCoreApplication::applicationPid())
                  .filter(QStringLiteral("rapidSwitch setFile index=3 size=0 suffix=txt path=") + missing)
                  .size(),
              1);

    // A file in the tree becomes current without a second preview.
    const QString b = folder_ + QStringLiteral("/b.txt");
    // Making b.txt current triggers a preview through the selection, so the switch must not start
    // another. The total goes from before + 1 to before + 2.
    rapidSwitchSetFile(window->previewWidget(), window.get(), b, 4);
    EXPECT_EQ(window->model()->filePath(window->tree()->currentIndex()), b);
    EXPECT_EQ(previewLogCount(), before + 2);
}

TEST_F(FileBrowserWindowTest, ThemeToggleSavesAndRestyles)
{
    auto window = open(folder_ + QStringLiteral("/a.txt"));
    QPushButton* theme = Probe::themeButton(*window);
    EXPECT_EQ(theme->toolTip(), QStringLiteral("Switch to Dark Mode"));
    EXPECT_TRUE(window->styleSheet().contains(QStringLiteral("#eef3f8")));

    theme->click();
    EXPECT_EQ(openSettings().value(QLatin1String(settings_keys::kTheme)).toString(), QStringLiteral("dark"));
    // Lightness runs from 0 to 255, so below 128 is the dark half; the check does not depend on
    // the exact colour.
    EXPECT_LT(QApplication::palette().color(QPalette::Window).lightness(), 128);
    EXPECT_EQ(theme->toolTip(), QStringLiteral("Switch to Light Mode"));
    EXPECT_TRUE(window->styleSheet().contains(QStringLiteral("#2a2d2e")));
    // The open window has to take over the new palette, not just the windows created after the
    // switch.
    EXPECT_EQ(window->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));

    // The second click shows that the button works from the current theme, so it goes back to
    // light and saves that as well.
    theme->click();
    EXPECT_EQ(openSettings().value(QLatin1String(settings_keys::kTheme)).toString(), QStringLiteral("light"));
    EXPECT_EQ(theme->toolTip(), QStringLiteral("Switch to Dark Mode"));
}

TEST_F(FileBrowserWindowTest, MaximizeButtonFollowsTheWindowState)
{
    auto window = open(folder_ + QStringLiteral("/a.txt"));
    QPushButton* maximize = Probe::maximizeButton(*window);
    EXPECT_EQ(maximize->property("svgIconName").toString(), QStringLiteral("maximize"));
    // Maximized by a call and not by the button, so the icon must follow the window's state rather
    // than the click.
    window->showMaximized();
    // The window system applies the change in its own time, so the icon is read only after the
    // state has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }, 2000));
    EXPECT_EQ(maximize->property("svgIconName").toString(), QStringLiteral("restore"));
    maximize->click();
    EXPECT_EQ(maximize->property("svgIconName").toString(), QStringLiteral("maximize"));
}

TEST(BrowserWindowStyleTest, PlaceholdersFilledFromThePalette)
{
    const QPalette light = paletteForTheme(ThemeMode::Light);
    const QPalette dark = paletteForTheme(ThemeMode::Dark);
    // The sheet is built from the palette passed in, not the application's, so both themes can be
    // checked side by side without changing the running one.
    const QString lightSheet = browserWindowStyleSheet(light);
    const QString darkSheet = browserWindowStyleSheet(dark);
    for (const QString& sheet : {lightSheet, darkSheet})
        EXPECT_FALSE(sheet.contains(QStringLiteral("${")));
    // The expected colour is read from the same palette, so this follows a theme change, while the
    // checks below pin fixed colours.
    EXPECT_TRUE(lightSheet.contains(QStringLiteral("QMainWindow { background: %1;").arg(light.color(QPalette::Window).name())));
    EXPECT_TRUE(lightSheet.contains(QStringLiteral("QWidget#titleBar QPushButton:hover { background: #eef3f8; }")));
    EXPECT_TRUE(lightSheet.contains(QStringLiteral("QSplitter::handle { background: #e0e3e7; }")));
    EXPECT_TRUE(darkSheet.contains(QStringLiteral("QSplitter::handle { background: #3c3f43; }")));
    EXPECT_TRUE(darkSheet.contains(QStringLiteral("QWidget#fileNavigationPanel { background: #20252d; }")));
    EXPECT_TRUE(darkSheet.contains(QStringLiteral("QLineEdit#pathEdit[invalidPath=\"true\"] { border-bottom: 1px solid #d13438; }")));
    EXPECT_TRUE(darkSheet.contains(QStringLiteral("QWidget#titleBar QPushButton#closeButton:hover { background: #c42b1c;")));
}

} // namespace
