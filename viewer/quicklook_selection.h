#pragma once

#include "viewer/quicklook_desktop.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// Whether the foreground window is a file manager's folder window or the
// desktop, whether a text field there has the keys, and which local files
// are selected in it. GUI thread only; nothing is kept between calls.
namespace quicklook {

struct ExplorerSelection {
    // Existing local files, in selection order, each once.
    QStringList paths;
    // Empty on success; otherwise why nothing was read (fixed English text).
    QString error;
};

// The window's class, as Windows reads it into 128 characters; empty when it has none.
QString windowClassName(Desktop& desktop, WindowHandle window);
// A folder window ("CabinetWClass", "ExploreWClass") or the desktop
// ("WorkerW", "Progman" with a "SHELLDLL_DefView" child). *isDesktop, when
// given, is set for a desktop match only.
bool isExplorerOrDesktopWindow(Desktop& desktop, WindowHandle window, bool* isDesktop = nullptr);
// The keyboard focus lies in a text field inside the root window: a focus
// window whose class holds "Edit" or "Input" (any case), or one in which the
// file manager reports a blinking caret.
bool isTextInputActive(Desktop& desktop, WindowHandle rootWindow);
ExplorerSelection readExplorerSelection(Desktop& desktop, WindowHandle foregroundWindow);
// "text (0x0000abcd)": the code as 8 lower-case hexadecimal digits.
QString formatHResultError(const QString& text, HRESULT code);

} // namespace quicklook
