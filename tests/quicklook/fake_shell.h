#pragma once

// A file manager's side of the selection bridge, for tests: folder windows
// with their selections and a desktop, each step able to fail with a code
// the test chooses. The in-process agent and reader tests use it directly;
// the fake file manager program serves it over the real endpoint.

#include "platform/file_manager_bridge.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace quicklook_test {

struct FakeBrowser {
    std::uint64_t id = 0;
    std::uint64_t window = 0;      // what the window list reports for it
    HRESULT entryStatus = 0; // not S_OK: its list entry cannot be read
    std::vector<platform::SelectedItem> selection;
};

// A step of the shell's way to the selection, by the name the fake file
// manager's "fail" command takes.
enum class FakeStep {
    WindowList,     // "windowlist": the list's code
    Entry,          // "entry": the first folder window's list entry
    Desktop,        // "desktop": the desktop view's code
    DesktopMissing, // "desktop-missing": S_OK but no desktop view
    DesktopBrowser, // "desktop-browser": no browser behind the desktop view
    NullBrowser,    // "null-browser": browsers report id 0
    ActiveView,     // "active-view": the active view's code
    NullView,       // "null-view": S_OK but no view
    FolderView,     // "folder-view"
    SelectedItems,  // "selected-items"
    ShowItems,      // "show-items"
    Caret,          // "caret": the caret query's code
};
bool parseFakeStep(const QString& name, FakeStep* step);

class FakeShell : public platform::FileManagerBridge {
public:
    std::vector<FakeBrowser> windows; // the window list, in order
    FakeBrowser desktopBrowser;       // id 0: no desktop view at all
    // Failures by step; the code a step fails with (S_OK: it does not).
    std::map<FakeStep, HRESULT> failures;
    bool caretBlinks = false;
    // Called for a successful show-items request.
    std::function<void(const QString& folder, const QString& file)> onShowItems;
    int requestCount = 0;

    void fail(FakeStep step, HRESULT code) { failures[step] = code; }
    void clearFailures() { failures.clear(); }
    FakeBrowser* browser(std::uint64_t id);
    // Selected items: a path each, or "-" for an item outside the file system.
    static std::vector<platform::SelectedItem> items(const QStringList& paths);

    HRESULT windowList(std::vector<platform::ShellWindowEntry>* windows) override;
    HRESULT desktopView(platform::DesktopView* view) override;
    HRESULT activeView(std::uint64_t browser, std::uint64_t* view) override;
    HRESULT folderView(std::uint64_t view) override;
    HRESULT selectedItems(std::uint64_t view, std::vector<platform::SelectedItem>* items) override;
    HRESULT showItems(const QString& folder, const QString& file) override;
    HRESULT caretBlinking(std::uint64_t focusWindow, bool* blinking) override;

    // A view's id is its browser's plus this.
    static constexpr std::uint64_t kViewOffset = 1000;

private:
    HRESULT failure(FakeStep step) const;
    bool failing(FakeStep step) const { return failures.count(step) != 0; }
};

} // namespace quicklook_test
