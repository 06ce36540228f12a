#pragma once

#include <QString>

class FileBrowserWindow;
class PreviewWidget;
class QWidget;
struct ViewerOptions;

// The scripted actions, in the order they are scheduled; actions with equal
// due times fire in this order.
enum class ViewerAction {
    OpenFolder,
    DumpBrowserList,
    SelectSheet,
    Scroll,
    Zoom,
    Resize,
    Checks,      // PDF selection and probe, copy, find and spreadsheet checks
    Screenshot,  // screenshot and quit
    OfficeQuit,  // the quit after an Office page folder given with another format
};

// Delay of one action in milliseconds, derived from the base delay unless an
// option gives its own.
int viewerActionDelayMs(ViewerAction action, const ViewerOptions& options);

// Turns the options into single-shot timers bound to the top window, so none
// fires after the window is gone. browser is null in the debug shell.
void scheduleViewerActions(const ViewerOptions& options, QWidget* window, PreviewWidget* preview,
                           FileBrowserWindow* browser);

// Grabs the window (frame excluded) into the image file; false when it
// cannot be written, after a critical message.
bool saveWindowScreenshot(QWidget* window, const QString& path);
