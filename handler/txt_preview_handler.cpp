/*
 * Shows a text file in the pane through a separate host process, which creates the preview window
 * and is steered by copy-data messages. SetWindow, SetRect and Initialize gather the parent,
 * rectangle and file; DoPreview finds or starts the host, sends Create and keeps the returned
 * handle in previewWindow_. Later rectangle changes go to that window, and Unload, a new
 * Initialize or the destructor closes it. The host's server window is looked up again for each
 * request, so no connection is held between calls.
 */
#include "handler/txt_preview_handler.h"

#include "core/log.h"
#include "handler/handler_module.h"
#include "handler/handler_windows.h"
#include "handler/host_client.h"
#include "platform/message_window.h"
#include "platform/program_files.h"

#include <QElapsedTimer>
#include <QStringList>

#include <chrono>
#include <thread>

namespace windows = handler_windows;

namespace {

constexpr wchar_t kCategory[] = L"TxtNoFocusPreviewHandler";

void txtLog(const QString& message)
{
    writeLog(kCategory, message);
}

HWND findTxtServer()
{
    return platform::findWindowOfClass(QLatin1String(txt_demo::kServerClass));
}

// Gives 0 for a missing target and for a send that yields no reply, so callers see a failure and a
// zero reply as the same thing. Create has a timeout of its own.
LRESULT sendTxtCopyData(HWND target, TxtHostCommand command, const QString& text)
{
    if (!target || !windows::isWindow(target))
        return 0;
    const handler_module::Timings& wait = handler_module::timings();
    const int timeoutMs = command == TxtHostCommand::Create ? wait.createSendMs : wait.sendMs;
    return platform::sendCopyData(target, std::uint64_t(command), encodeHostPayload(text), timeoutMs).value_or(0);
}

QString describeTxtWindow(HWND window)
{
    QString name = window ? windows::className(window) : QString();
    if (name.isEmpty())
        name = QStringLiteral("invalid");
    return QStringLiteral("hwnd=") + QString::number(window) + QStringLiteral(" class=") + name;
}

void logTxtForegroundFocus(const QString& label)
{
    txtLog(label + QStringLiteral(" foreground{") + describeTxtWindow(windows::foregroundWindow())
           + QStringLiteral("} focus{") + describeTxtWindow(windows::focusWindow()) + QLatin1Char('}'));
}

QString rectLines(const RECT& r)
{
    return QString::number(r.left) + QLatin1Char('\n') + QString::number(r.top) + QLatin1Char('\n')
        + QString::number(r.right - r.left) + QLatin1Char('\n') + QString::number(r.bottom - r.top);
}

} // namespace

QString txt_demo::txtHostExecutablePath()
{
    return handler_module::siblingOfModule(platform::platformFileName(QLatin1String(kHostProgram)));
}

TxtNoFocusPreviewHandler::~TxtNoFocusPreviewHandler()
{
    closeTxtPreview();
}

// A stored handle is not enough, since the host can end and take the window with it; hence the
// question to the window system.
bool TxtNoFocusPreviewHandler::hasLivePreview() const
{
    return previewWindow_ != 0 && windows::isWindow(previewWindow_);
}

RECT TxtNoFocusPreviewHandler::previewRect() const
{
    // An empty or inverted rectangle counts as not set, so 0,0,0,0 falls through to the parent's
    // client area.
    if (previewRect_.left < previewRect_.right && previewRect_.top < previewRect_.bottom)
        return previewRect_;
    RECT r;
    r.right = 1;
    r.bottom = 1;
    // The parent's client area wins even when it is empty: the demonstration
    // host has no minimum size.
    RECT client;
    if (parentWindow_ && windows::clientRect(parentWindow_, &client))
        r = client;
    return r;
}

HRESULT TxtNoFocusPreviewHandler::SetWindow(HWND parent, const RECT* rect)
{
    logTxtForegroundFocus(QStringLiteral("SetWindow before"));
    parentWindow_ = parent;
    // Without a rectangle the former one stays in force. The parent handle itself travels only in
    // a Create message.
    if (rect)
        previewRect_ = *rect;
    updateTxtPreviewRect();
    logTxtForegroundFocus(QStringLiteral("SetWindow after"));
    return S_OK;
}

HRESULT TxtNoFocusPreviewHandler::SetRect(const RECT* rect)
{
    if (!rect)
        return E_INVALIDARG;
    previewRect_ = *rect;
    updateTxtPreviewRect();
    return S_OK;
}

HRESULT TxtNoFocusPreviewHandler::DoPreview()
{
    logTxtForegroundFocus(QStringLiteral("DoPreview before"));
    if (!parentWindow_)
        return E_FAIL;
    // A second call while the window lives only sends the geometry again; a handle whose window is
    // gone leads to a new Create.
    if (hasLivePreview()) {
        updateTxtPreviewRect();
        return S_OK;
    }
    if (!findTxtServer()) {
        HRESULT hr = startTxtHost();
        // A successful start says only that the process was launched, so its server window must
        // appear before Create can be sent.
        if (SUCCEEDED(hr))
            hr = waitForTxtHostServer(handler_module::timings().txtServerWaitMs) ? S_OK : E_FAIL;
        if (FAILED(hr))
            return hr;
    }
    previewWindow_ = createTxtPreviewWindow();
    if (!previewWindow_)
        return E_FAIL;
    updateTxtPreviewRect();
    logTxtForegroundFocus(QStringLiteral("DoPreview after create via reusable host"));
    return S_OK;
}

HRESULT TxtNoFocusPreviewHandler::Unload()
{
    closeTxtPreview();
    return S_OK;
}

HRESULT TxtNoFocusPreviewHandler::SetFocus()
{
    txtLog(QStringLiteral("SetFocus ignored"));
    logTxtForegroundFocus(QStringLiteral("SetFocus ignored snapshot"));
    return S_OK;
}

HRESULT TxtNoFocusPreviewHandler::QueryFocus(HWND* out)
{
    if (!out)
        return E_POINTER;
    // The focus window of the display; no focus is no error.
    *out = windows::focusWindow();
    return S_OK;
}

HRESULT TxtNoFocusPreviewHandler::TranslateAccelerator(MSG*)
{
    // S_FALSE tells the caller that the key was not used here.
    return S_FALSE;
}

HRESULT TxtNoFocusPreviewHandler::Initialize(LPCWSTR filePath, DWORD mode)
{
    if (!filePath)
        return E_INVALIDARG;
    // Without this, DoPreview would find the old window alive and keep showing the former file.
    if (previewWindow_)
        closeTxtPreview();
    filePath_ = QString::fromWCharArray(filePath);
    accessMode_ = mode;
    return S_OK;
}

HRESULT TxtNoFocusPreviewHandler::startTxtHost()
{
    const QString exe = txt_demo::txtHostExecutablePath();
    if (exe.isEmpty())
        return E_FAIL;
    std::uint32_t error = 0;
    if (!host_client::startProgram(exe, QStringList(), &error))
        return hresultFromWin32(long(error));
    txtLog(QStringLiteral("started reusable txt host process"));
    return S_OK;
}

HWND TxtNoFocusPreviewHandler::waitForTxtHostServer(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    // Looks at least once, even for a wait of 0, and blocks the calling thread between looks.
    do {
        if (const HWND server = findTxtServer()) {
            txtLog(QStringLiteral("reusable host server found ") + describeTxtWindow(server));
            return server;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(handler_module::timings().pollMs));
    } while (clock.elapsed() < milliseconds);
    txtLog(QStringLiteral("reusable host server wait timeout"));
    return 0;
}

HWND TxtNoFocusPreviewHandler::createTxtPreviewWindow()
{
    const HWND server = findTxtServer();
    if (!server)
        return 0;
    const HWND reply = HWND(sendTxtCopyData(server, TxtHostCommand::Create,
                                            QString::number(parentWindow_) + QLatin1Char('\n')
                                                + rectLines(previewRect()) + QLatin1Char('\n') + filePath_));
    if (!windows::isWindow(reply))
        return 0;
    txtLog(QStringLiteral("preview window created by reusable host ") + describeTxtWindow(reply));
    return reply;
}

void TxtNoFocusPreviewHandler::updateTxtPreviewRect()
{
    // Lets SetWindow and SetRect come before DoPreview; Create then carries the stored rectangle.
    if (!hasLivePreview())
        return;
    if (const HWND server = findTxtServer())
        sendTxtCopyData(server, TxtHostCommand::SetRect,
                        QString::number(previewWindow_) + QLatin1Char('\n') + rectLines(previewRect()));
}

// With no server to ask, a surviving window gets a close message directly. The handle is dropped
// in either case, so a repeated call, such as the destructor after Unload, has no effect.
void TxtNoFocusPreviewHandler::closeTxtPreview()
{
    if (!previewWindow_)
        return;
    if (const HWND server = findTxtServer())
        sendTxtCopyData(server, TxtHostCommand::Close, QString::number(previewWindow_));
    else if (windows::isWindow(previewWindow_))
        windows::postClose(previewWindow_);
    previewWindow_ = 0;
}
