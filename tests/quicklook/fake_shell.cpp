/*
 * Answers the bridge's requests from data held in memory that a test or the fake program fills in
 * and changes between calls. A caller gets a browser's id from the window list or the desktop
 * view, trades it for a view's id and passes that back for the selection, so the only link between
 * the steps is arithmetic on ids. Each request counts itself before anything else, then lets a
 * code stored for its step decide the answer ahead of the data.
 */
#include "tests/quicklook/fake_shell.h"

namespace quicklook_test {


// The match is exact and case-sensitive; for an unknown name the result is false and *step keeps
// its old value.
bool parseFakeStep(const QString& name, FakeStep* step)
{
    static const std::map<QString, FakeStep> names = {
        {QStringLiteral("windowlist"), FakeStep::WindowList},
        {QStringLiteral("entry"), FakeStep::Entry},
        {QStringLiteral("desktop"), FakeStep::Desktop},
        {QStringLiteral("desktop-missing"), FakeStep::DesktopMissing},
        {QStringLiteral("desktop-browser"), FakeStep::DesktopBrowser},
        {QStringLiteral("null-browser"), FakeStep::NullBrowser},
        {QStringLiteral("active-view"), FakeStep::ActiveView},
        {QStringLiteral("null-view"), FakeStep::NullView},
        {QStringLiteral("folder-view"), FakeStep::FolderView},
        {QStringLiteral("selected-items"), FakeStep::SelectedItems},
        {QStringLiteral("show-items"), FakeStep::ShowItems},
        {QStringLiteral("caret"), FakeStep::Caret},
    };
    const auto it = names.find(name);
    if (it == names.end())
        return false;
    *step = it->second;
    return true;
}

FakeBrowser* FakeShell::browser(std::uint64_t id)
{
    // Id 0 stands for no desktop, so without this test a lookup of 0 would find the absent
    // desktop's entry.
    if (id && desktopBrowser.id == id)
        return &desktopBrowser;
    for (FakeBrowser& candidate : windows) {
        if (candidate.id == id)
            return &candidate;
    }
    return nullptr;
}

std::vector<platform::SelectedItem> FakeShell::items(const QStringList& paths)
{
    std::vector<platform::SelectedItem> result;
    for (const QString& path : paths) {
        platform::SelectedItem item;
        item.hasPath = path != QLatin1String("-");
        if (item.hasPath)
            item.path = path;
        result.push_back(item);
    }
    return result;
}

HRESULT FakeShell::failure(FakeStep step) const
{
    const auto it = failures.find(step);
    // Whether a step is failing depends on an entry being present, not on its code. DesktopMissing
    // or NullView stored with S_OK therefore reports success and still hands back nothing.
    return it == failures.end() ? S_OK : it->second;
}

HRESULT FakeShell::windowList(std::vector<platform::ShellWindowEntry>* list)
{
    ++requestCount;
    if (failing(FakeStep::WindowList))
        return failure(FakeStep::WindowList);
    list->clear();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const FakeBrowser& entry = windows[i];
        // Only the first entry takes the Entry code; later ones keep their own entryStatus. The
        // unreadable entry stays in the list, so positions do not shift.
        const HRESULT status = i == 0 && failing(FakeStep::Entry) ? failure(FakeStep::Entry) : entry.entryStatus;
        list->push_back({status, entry.window, failing(FakeStep::NullBrowser) ? 0 : entry.id});
    }
    return S_OK;
}

HRESULT FakeShell::desktopView(platform::DesktopView* view)
{
    ++requestCount;
    if (failing(FakeStep::Desktop))
        return failure(FakeStep::Desktop);
    view->found = desktopBrowser.id != 0 && !failing(FakeStep::DesktopMissing);
    // A missing browser is reported inside the view, while the call itself can still return S_OK.
    view->browserStatus = failure(FakeStep::DesktopBrowser);
    view->browser = failing(FakeStep::NullBrowser) ? 0 : desktopBrowser.id;
    return failing(FakeStep::DesktopMissing) ? failure(FakeStep::DesktopMissing) : S_OK;
}

HRESULT FakeShell::activeView(std::uint64_t id, std::uint64_t* view)
{
    ++requestCount;
    if (failing(FakeStep::ActiveView))
        return failure(FakeStep::ActiveView);
    // An unknown browser fails here, so a view id is only given for one that exists: browser 1 has
    // view 1001, browser 2 has view 1002.
    if (!browser(id))
        return E_FAIL;
    *view = failing(FakeStep::NullView) ? 0 : id + kViewOffset;
    return failing(FakeStep::NullView) ? failure(FakeStep::NullView) : S_OK;
}

HRESULT FakeShell::folderView(std::uint64_t view)
{
    ++requestCount;
    if (failing(FakeStep::FolderView))
        return failure(FakeStep::FolderView);
    // Undoes the offset: view 1002 leads back to browser 2. A view below the offset wraps to a
    // huge unsigned id, which finds no ordinary browser.
    return browser(view - kViewOffset) ? S_OK : E_FAIL;
}

HRESULT FakeShell::selectedItems(std::uint64_t view, std::vector<platform::SelectedItem>* items)
{
    ++requestCount;
    if (failing(FakeStep::SelectedItems))
        return failure(FakeStep::SelectedItems);
    const FakeBrowser* owner = browser(view - kViewOffset);
    if (!owner)
        return E_FAIL;
    *items = owner->selection;
    return S_OK;
}

HRESULT FakeShell::showItems(const QString& folder, const QString& file)
{
    ++requestCount;
    if (failing(FakeStep::ShowItems))
        return failure(FakeStep::ShowItems);
    // The first folder window takes the file whatever folder was asked for, and does so before the
    // callback, which thus sees the new selection.
    if (!windows.empty())
        windows.front().selection = items({file});
    if (onShowItems)
        onShowItems(folder, file);
    return S_OK;
}

HRESULT FakeShell::caretBlinking(std::uint64_t focusWindow, bool* blinking)
{
    ++requestCount;
    if (failing(FakeStep::Caret))
        return failure(FakeStep::Caret);
    *blinking = caretBlinks && focusWindow != 0;
    return S_OK;
}

} // namespace quicklook_test
