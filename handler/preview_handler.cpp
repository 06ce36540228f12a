/*
 * Turns the shell's preview calls into requests to a separate host, with state_ as what the calls
 * share. Initialize, SetWindow and SetRect store the file, the pane and the rect there, and
 * DoPreview acts on them: it reloads a live preview window or launches a new one. When the rect is
 * too small, DoPreview returns S_OK without launching, and a later SetRect does it. The focus and
 * key calls need a live window and return early without one.
 */
#include "handler/preview_handler.h"

#include "core/log.h"
#include "handler/handler_module.h"
#include "handler/handler_windows.h"
#include "handler/preview_cache.h"
#include "platform/key_events.h"
#include "platform/win32_error.h"

namespace windows = handler_windows;
using namespace host_client;

namespace {

constexpr wchar_t kCategory[] = L"GlimraHandler";

// One short side is enough. A rect with left 20 and right 5 has width -15, so an inverted rect
// also counts as too small under any positive minimum.
bool rectBelowMinimum(const RECT& r)
{
    return r.right - r.left < kMinPreviewSide || r.bottom - r.top < kMinPreviewSide;
}

} // namespace

PreviewHandler::PreviewHandler()
{
    // Old copies go once per object; the folder itself is made only for a copy.
    preview_cache::pruneExistingPreviewCache();
}

PreviewHandler::~PreviewHandler()
{
    // The host is told to unload first; deleting the copies before that could take away a file it
    // still reads.
    unloadPreviewHost(state_);
    preview_cache::deletePreviewCopies(state_);
}

// The window belongs to the host and may be gone while its id is still stored, so the window
// system is asked each time.
bool PreviewHandler::hasLivePreview() const
{
    return state_.previewWindow != 0 && windows::isWindow(state_.previewWindow);
}

HRESULT PreviewHandler::SetWindow(HWND parent, const RECT* rect)
{
    TraceSpan span(kCategory, L"SetWindow");
    log(QStringLiteral("SetWindow parentChain=") + describeHwndChain(parent) + QStringLiteral(" rect=")
        + (rect ? describeRect(*rect) : QStringLiteral("null")));
    logForegroundFocus(QStringLiteral("SetWindow before"));
    state_.parentWindow = parent;
    // A null rect is allowed here and keeps the earlier one, while SetRect refuses it.
    if (rect)
        state_.previewRect = *rect;
    layoutPreview(state_);
    logForegroundFocus(QStringLiteral("SetWindow after"));
    return S_OK;
}

HRESULT PreviewHandler::SetRect(const RECT* rect)
{
    TraceSpan span(kCategory, L"SetRect");
    logForegroundFocus(QStringLiteral("SetRect before"));
    if (!rect)
        return E_INVALIDARG;
    log(QStringLiteral("SetRect parentChain=") + describeHwndChain(state_.parentWindow) + QStringLiteral(" rect=")
        + describeRect(*rect));
    // Stored before the launch test because launchPreviewHost is given only state_, and kept even
    // when too small.
    state_.previewRect = *rect;
    // Completes a DoPreview that waited for a usable rect.
    if (!hasLivePreview() && !state_.filePath.isEmpty() && state_.parentWindow && !rectBelowMinimum(*rect)) {
        const HRESULT hr = launchPreviewHost(state_);
        logForegroundFocus(QStringLiteral("SetRect after launch"));
        return hr;
    }
    layoutPreview(state_);
    updatePreviewHostRect(state_);
    logForegroundFocus(QStringLiteral("SetRect after"));
    return S_OK;
}

HRESULT PreviewHandler::DoPreview()
{
    TraceSpan span(kCategory, L"DoPreview");
    log(QStringLiteral("DoPreview state file=") + state_.filePath + QStringLiteral(" parentChain=")
        + describeHwndChain(state_.parentWindow) + QStringLiteral(" rect=") + describeRect(effectiveRect(state_)));
    logForegroundFocus(QStringLiteral("DoPreview before"));
    if (state_.filePath.isEmpty() || !state_.parentWindow)
        return E_FAIL;
    if (rectBelowMinimum(effectiveRect(state_))) {
        log(QStringLiteral("DoPreview deferred for empty preview rect"));
        logForegroundFocus(QStringLiteral("DoPreview deferred after"));
        return S_OK;
    }
    // Stays a failure when there is no live window, so the test below leads on to a launch.
    HRESULT rc = E_FAIL;
    {
        TraceSpan reuse(kCategory, L"reusePreviewHost");
        if (hasLivePreview()) {
            forceChildWindowStyle(state_.previewWindow);
            // Unload hides the window, so one that is reused has to be shown again.
            windows::showWindow(state_.previewWindow, true);
            layoutPreview(state_);
            updatePreviewHostRect(state_);
            rc = updatePreviewHost(state_);
        }
    }
    if (SUCCEEDED(rc)) {
        logForegroundFocus(QStringLiteral("DoPreview after reuse"));
        return S_OK;
    }
    // A window that would not reload is closed before its successor is made.
    if (hasLivePreview())
        unloadPreviewHost(state_);
    const HRESULT hr = launchPreviewHost(state_);
    logForegroundFocus(QStringLiteral("DoPreview after launch"));
    return hr;
}

HRESULT PreviewHandler::Unload()
{
    TraceSpan span(kCategory, L"Unload");
    if (hasLivePreview())
        windows::showWindow(state_.previewWindow, false);
    unloadPreviewHost(state_);
    return S_OK;
}

HRESULT PreviewHandler::SetFocus()
{
    if (!hasLivePreview())
        return E_FAIL;
    // Shift held: the focus arrives backwards.
    const bool reverse = handler_module::isKeyDown(platform::vk::kShift);
    // The text is the window number, a newline and the direction: window 41 with Shift held gives
    // 41, newline, 1. A reply of 0 is the failure.
    const LRESULT reply = sendCopyData(findHostServerWindow(), HostCommand::FocusIn,
                                       QString::number(state_.previewWindow) + QLatin1Char('\n')
                                           + (reverse ? QLatin1Char('1') : QLatin1Char('0')));
    return reply == 0 ? E_FAIL : S_OK;
}

HRESULT PreviewHandler::QueryFocus(HWND* out)
{
    if (!out)
        return E_POINTER;
    *out = 0;
    if (!hasLivePreview())
        return E_FAIL;
    if (!windows::canReadFocus())
        return hresultFromWin32(long(platform::kErrorInvalidWindowHandle));
    const HWND focus = windows::focusWindow();
    // Focus elsewhere ends in S_FALSE with *out still 0. S_FALSE passes SUCCEEDED, so a caller has
    // to compare with S_OK.
    if (focus != 0 && (focus == state_.previewWindow || windows::isChild(state_.previewWindow, focus))) {
        *out = focus;
        return S_OK;
    }
    return S_FALSE;
}

HRESULT PreviewHandler::TranslateAccelerator(MSG* message)
{
    // Control is read from the keyboard state, as wParam carries only the key itself.
    if (!message || message->message != WM_KEYDOWN || !handler_module::isKeyDown(platform::vk::kControl))
        return S_FALSE;
    const WPARAM key = message->wParam;
    if (key != WPARAM(platform::vk::kA) && key != WPARAM(platform::vk::kC) && key != WPARAM(platform::vk::kF))
        return S_FALSE;
    if (!hasLivePreview())
        return S_FALSE;
    const LRESULT reply = sendCopyData(findHostServerWindow(), HostCommand::KeyEvent,
                                       QString::number(state_.previewWindow) + QLatin1Char('\n')
                                           + QString::number(key));
    // Only a key the host took counts as handled; the shell keeps the rest.
    return reply == 1 ? S_OK : S_FALSE;
}

HRESULT PreviewHandler::Initialize(LPCWSTR filePath, DWORD mode)
{
    TraceSpan span(kCategory, L"Initialize");
    if (!filePath)
        return E_INVALIDARG;
    const QString path = QString::fromWCharArray(filePath);
    log(QStringLiteral("Initialize file=") + path + QStringLiteral(" previous=") + state_.filePath
        + QStringLiteral(" mode=") + QString::number(mode));
    // Only the copies go on a switch. The window id stays, so the next DoPreview can load the new
    // file into the same window. Paths that differ only in case do not count as a switch.
    if (!state_.filePath.isEmpty() && state_.filePath.compare(path, Qt::CaseInsensitive) != 0) {
        log(QStringLiteral("Initialize detected file switch; reusing existing preview child"));
        preview_cache::deletePreviewCopies(state_);
    }
    state_.filePath = path;
    // Forgotten even when the path is unchanged, so a copy made after the previous Initialize does
    // not stay the current one.
    state_.currentPreviewCopy.clear();
    state_.accessMode = mode;
    return S_OK;
}
