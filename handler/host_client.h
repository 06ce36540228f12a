#pragma once

#include "host/host_command.h"
#include "platform/com.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The preview handler's half of the host protocol: finds or starts the host
// server of this process, asks it for a preview window in the pane, moves,
// reloads, focuses and closes that window. Runs on the caller's thread; every
// request waits for its reply at most as long as handler_module::timings()
// allows, so a hung host costs time, never the caller's thread.

// What one preview handler object holds for its pane.
struct PreviewState {
    HWND parentWindow = 0;
    HWND previewWindow = 0; // the host's container; never owned here
    RECT previewRect;
    QString filePath;
    QString currentPreviewCopy;
    QStringList previewCopies;
    DWORD accessMode = 0;
};

namespace host_client {

constexpr char kServerClass[] = "GlimraHostServer";
// A container class that keeps its own window styles.
constexpr char kNoActivateContainerClass[] = "GlimraNoActivateContainer";
// Smaller rects are treated as not laid out yet.
constexpr int kMinPreviewSide = 2;
constexpr int kCreateAttempts = 2;

// "GlimraHandler" log lines and spans.
void log(const QString& message);

HWND findHostServerWindow();
QString hostExecutablePath();
HRESULT shellExecuteAsDesktop(const QString& file, const QString& arguments);
HRESULT startHostProcess();
HRESULT waitForHostServer();
HWND createPreviewWindow(PreviewState& state);
HRESULT launchPreviewHost(PreviewState& state);
HWND findHostWindow(const PreviewState& state);
void layoutPreview(PreviewState& state);
void forceChildWindowStyle(HWND window);
RECT effectiveRect(const PreviewState& state);
HRESULT updatePreviewHost(PreviewState& state);
HRESULT updatePreviewHostRect(PreviewState& state);
void unloadPreviewHost(PreviewState& state);

// One WM_COPYDATA request; the reply, or 0 when nothing was sent or no reply
// came in time (Create and SetFile wait longer than the rest).
LRESULT sendCopyData(HWND target, HostCommand command, const QString& text);

// "source" when GLIMRA_MARKDOWN_MODE holds 1 to 31 characters that read
// "source" in any case; else "rendered".
QString markdownModeFromEnvironment();
QString buildCreatePreviewPayload(HWND parent, std::uint32_t ownerPid, const RECT& rect, const QString& markdownMode,
                                  const QString& previewPath, const QString& displayPath);
QString buildSetRectPayload(HWND previewWindow, const RECT& rect);
// The text in double quotes, each inner double quote preceded by a backslash.
QString quoteCommandLineArgument(const QString& text);

// Starts a program without waiting for it; on failure *win32Error says why.
bool startProgram(const QString& program, const QStringList& arguments, std::uint32_t* win32Error);

QString describeHwnd(HWND window);
// At most kMaxChainWindows windows from `window` up through its parents.
constexpr int kMaxChainWindows = 8;
QString describeHwndChain(HWND window);
QString describeRect(const RECT& rect);
void logForegroundFocus(const QString& label);

} // namespace host_client
