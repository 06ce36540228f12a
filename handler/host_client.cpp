/*
 * Obtains a preview window from a separate host process and keeps it fitted to the pane.
 * launchPreviewHost finds or starts the server window, sends it Create and stores the returned
 * handle in PreviewState; later calls begin with that handle and check that it still names a
 * window. Create, SetRect and Close go to the server window, SetFile to the preview window itself.
 * Payloads are plain text fields joined by newlines, and a request without a reply counts as a
 * reply of 0.
 */
#include "handler/host_client.h"

#include "core/log.h"
#include "handler/handler_module.h"
#include "handler/handler_windows.h"
#include "handler/preview_cache.h"
#include "platform/message_window.h"
#include "platform/process.h"
#include "platform/program_files.h"
#include "platform/win32_error.h"
#include "platform/x11_window.h"

#include <QElapsedTimer>
#include <QFile>

#include <chrono>
#include <thread>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace windows = handler_windows;

namespace host_client {
namespace {

constexpr wchar_t kCategory[] = L"GlimraHandler";
constexpr char kMarkdownModeVariable[] = "GLIMRA_MARKDOWN_MODE";
// The variable counts only with 1 to this many characters.
constexpr int kMaxMarkdownModeLength = 31;
// WS_EX_APPWINDOW | WS_EX_WINDOWEDGE | WS_EX_TOOLWINDOW.
constexpr std::uint32_t kClearedExStyles = 0x40180;

std::uint32_t ownProcessId()
{
    return std::uint32_t(platform::processId());
}

void sleepPoll()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(handler_module::timings().pollMs));
}

int width(const RECT& r)
{
    return r.right - r.left;
}

int height(const RECT& r)
{
    return r.bottom - r.top;
}

} // namespace

void log(const QString& message)
{
    writeLog(kCategory, message);
}

HWND findHostServerWindow()
{
    // The title ends in this process's id, the number startHostProcess passes as --server-owner,
    // so hosts serving other processes do not match. Process 4321 looks for "GlimraHost Server
    // 4321".
    const HWND server = platform::findWindow(QLatin1String(kServerClass),
                                             QStringLiteral("GlimraHost Server ") + QString::number(ownProcessId()));
    log(QStringLiteral("serverWindow found{") + describeHwnd(server) + QLatin1Char('}'));
    return windows::isWindow(server) ? server : 0;
}

QString hostExecutablePath()
{
    TraceSpan span(kCategory, L"hostExecutablePath");
    return handler_module::siblingOfModule(platform::platformFileName(QStringLiteral("GlimraHost.exe")));
}

HRESULT shellExecuteAsDesktop(const QString& file, const QString& arguments)
{
    Q_UNUSED(file);
    Q_UNUSED(arguments);
    // No desktop shell starts programs for others here; the direct start follows.
    const HRESULT hr = REGDB_E_CLASSNOTREG;
    log(QStringLiteral("Explorer desktop automation failed hr=") + platform::com::hresultText(hr));
    return hr;
}

bool startProgram(const QString& program, const QStringList& arguments, std::uint32_t* win32Error)
{
    *win32Error = 0;
    // The file is examined before the start so that the caller gets a telling error: a missing
    // file gives the translated errno, a folder or a file without execute permission gives access
    // denied, and a start that fails after both checks gives bad exe format. stat follows links,
    // so a link to an executable passes.
    const QByteArray path = QFile::encodeName(program);
    struct stat info {};
    if (program.isEmpty() || ::stat(path.constData(), &info) != 0) {
        *win32Error = platform::win32ErrorFromErrno(program.isEmpty() ? ENOENT : errno);
        return false;
    }
    if (!S_ISREG(info.st_mode) || ::access(path.constData(), X_OK) != 0) {
        *win32Error = platform::kErrorAccessDenied;
        return false;
    }
    if (!platform::startDetached(program, arguments)) {
        *win32Error = platform::kErrorBadExeFormat;
        return false;
    }
    return true;
}

// S_OK means the process was started, not that its server window exists yet; callers poll
// findHostServerWindow for that.
HRESULT startHostProcess()
{
    const QString exe = hostExecutablePath();
    if (exe.isEmpty())
        return E_FAIL;
    const QString owner = QString::number(ownProcessId());
    const QString arguments = QStringLiteral("--server-owner ") + owner;
    {
        TraceSpan span(kCategory, L"ShellDispatch.reusableHost", QStringLiteral("host=") + exe);
        if (SUCCEEDED(shellExecuteAsDesktop(exe, arguments)))
            return S_OK;
    }
    log(QStringLiteral("ShellDispatch failed, fallback to CreateProcessW"));
    // Started from an argument list; the quoted form is for the log only.
    log(QStringLiteral("CreateProcessW reusable host commandLine=") + quoteCommandLineArgument(exe) + QLatin1Char(' ')
        + arguments);
    std::uint32_t error = 0;
    {
        TraceSpan span(kCategory, L"CreateProcessW.reusableHost", QStringLiteral("host=") + exe);
        if (startProgram(exe, {QStringLiteral("--server-owner"), owner}, &error))
            return S_OK;
    }
    log(QStringLiteral("CreateProcessW reusable host failed ") + platform::win32ErrorText(error));
    return hresultFromWin32(long(error));
}

HRESULT waitForHostServer()
{
    if (findHostServerWindow())
        return S_OK;
    const HRESULT hr = startHostProcess();
    if (FAILED(hr))
        return hr;
    QElapsedTimer clock;
    clock.start();
    // The time is checked after the search and the sleep, so even a wait of 0 searches once after
    // the start. With 5000 ms and a 15 ms poll it gives up shortly after 5000 ms.
    for (;;) {
        if (findHostServerWindow())
            return S_OK;
        sleepPoll();
        if (clock.elapsed() >= handler_module::timings().serverWaitMs)
            return E_FAIL;
    }
}

HWND createPreviewWindow(PreviewState& state)
{
    const RECT r = effectiveRect(state);
    // The last fallback of effectiveRect is 1x1, below kMinPreviewSide, so a pane without any size
    // yet gets no window and no file is copied for it.
    if (width(r) < kMinPreviewSide || height(r) < kMinPreviewSide) {
        log(QStringLiteral("createPreviewWindow skipped for empty preview rect"));
        return 0;
    }
    QString previewPath;
    if (FAILED(preview_cache::copyPreviewSource(state, &previewPath)))
        return 0;
    // previewPath may name a cache copy, so the original path travels along as the display path.
    const QString payload = buildCreatePreviewPayload(state.parentWindow, ownProcessId(), r,
                                                      markdownModeFromEnvironment(), previewPath, state.filePath);
    log(QStringLiteral("createPreviewWindow request parentChain=") + describeHwndChain(state.parentWindow)
        + QStringLiteral(" rect=") + describeRect(r) + QStringLiteral(" previewPath=") + previewPath);
    const HWND reply = HWND(sendCopyData(findHostServerWindow(), HostCommand::Create, payload));
    // The reply is the new window's handle as a number. Checking it as a window rejects both the 0
    // of a missing reply and a handle that has already gone.
    if (windows::isWindow(reply)) {
        log(QStringLiteral("reusable host created preview child{") + describeHwnd(reply) + QStringLiteral("} parentChain=")
            + describeHwndChain(reply));
        return reply;
    }
    log(QStringLiteral("createPreviewWindow failed result=") + QString::number(reply));
    return 0;
}

HRESULT launchPreviewHost(PreviewState& state)
{
    TraceSpan span(kCategory, L"launchPreviewHost");
    const handler_module::Timings& wait = handler_module::timings();
    HRESULT hr = waitForHostServer();
    if (FAILED(hr))
        return hr;
    // Each failed Create uses up one attempt. If the server has vanished, a new one is awaited and
    // Create is tried again; if it is still there, it is asked to close and replaced before the
    // next try.
    for (int attempt = 0; attempt < kCreateAttempts;) {
        state.previewWindow = createPreviewWindow(state);
        if (state.previewWindow)
            break;
        const HWND server = findHostServerWindow();
        ++attempt;
        if (!server) {
            hr = waitForHostServer();
            if (FAILED(hr))
                return hr;
            continue;
        }
        log(QStringLiteral("createPreviewWindow failed; restarting reusable host attempt=") + QString::number(attempt));
        windows::postClose(server);
        QElapsedTimer clock;
        clock.start();
        bool stillThere = true;
        // The search result is stored before the clock is looked at, so after a timeout stillThere
        // tells whether the last search still found the old server.
        while ((stillThere = findHostServerWindow() != 0) && clock.elapsed() < wait.oldServerWaitMs)
            sleepPoll();
        // A second host is not started beside a living one: both would carry the same class and
        // title, and findHostServerWindow could not tell them apart. The next attempt asks the old
        // server again.
        if (stillThere) {
            log(QStringLiteral("reusable host restart skipped because old server is still alive"));
            continue;
        }
        hr = startHostProcess();
        if (FAILED(hr))
            return hr;
        // The new host gets the whole serverWaitMs, whatever the old one used up while closing.
        clock.restart();
        // Not finding it in time is no error here: the next attempt says so.
        while (!findHostServerWindow() && clock.elapsed() < wait.serverWaitMs)
            sleepPoll();
    }
    if (!state.previewWindow)
        return E_FAIL;
    layoutPreview(state);
    logForegroundFocus(QStringLiteral("launchPreviewHost after reusable create"));
    return S_OK;
}

HWND findHostWindow(const PreviewState& state)
{
    TraceSpan span(kCategory, L"findHostWindow");
    // Only the stored handle is checked; no search for other windows takes place. Once the host
    // has closed the window this gives 0, and callers treat the preview as gone.
    if (windows::isWindow(state.previewWindow)) {
        log(QStringLiteral("findHostWindow cached child{") + describeHwnd(state.previewWindow)
            + QStringLiteral("} parentChain=") + describeHwndChain(state.previewWindow));
        return state.previewWindow;
    }
    log(QStringLiteral("findHostWindow skipped parent=") + QString::number(state.parentWindow)
        + QStringLiteral(" processId=0"));
    return 0;
}

void layoutPreview(PreviewState& state)
{
    TraceSpan span(kCategory, L"layoutPreview");
    logForegroundFocus(QStringLiteral("layoutPreview before find"));
    const HWND window = findHostWindow(state);
    if (!window) {
        logForegroundFocus(QStringLiteral("layoutPreview no child"));
        return;
    }
    const RECT r = effectiveRect(state);
    logForegroundFocus(QStringLiteral("layoutPreview before style"));
    // The child style is set before the window is shown and moved. The log lines around each step
    // show after which one the foreground or focus window changed.
    forceChildWindowStyle(window);
    logForegroundFocus(QStringLiteral("layoutPreview after style"));
    logForegroundFocus(QStringLiteral("layoutPreview before show"));
    windows::showWindow(window, true);
    logForegroundFocus(QStringLiteral("layoutPreview after show"));
    logForegroundFocus(QStringLiteral("layoutPreview before move"));
    windows::moveWindow(window, r.left, r.top, width(r), height(r));
    logForegroundFocus(QStringLiteral("layoutPreview after move"));
}

void forceChildWindowStyle(HWND window)
{
    if (!window || !windows::isWindow(window)
        || windows::className(window).left(127) == QLatin1String(kNoActivateContainerClass))
        return;
    namespace x11 = platform::x11;
    x11::WindowStyle style = x11::windowStyle(window);
    // The style is replaced as a whole, while exStyle only loses the cleared bits: 0x40188 becomes
    // 0x8.
    style.style = x11::kWsChild | x11::kWsVisible | x11::kWsClipSiblings | x11::kWsClipChildren;
    style.exStyle &= ~kClearedExStyles;
    x11::setWindowStyle(window, style);
}

RECT effectiveRect(const PreviewState& state)
{
    const RECT& r = state.previewRect;
    // A previewRect with a positive width and height wins and keeps its origin. One such as
    // 10,10,10,50 has no width, so a 300x200 parent gives 0,0,300,200 instead. A message window as
    // parent has no area and leads on to 1x1.
    if (r.left < r.right && r.top < r.bottom)
        return r;
    RECT client;
    if (state.parentWindow && windows::clientRect(state.parentWindow, &client) && width(client) > 0
        && height(client) > 0) {
        log(QStringLiteral("effectiveRect fallback client=%1x%2").arg(width(client)).arg(height(client)));
        return client;
    }
    log(QStringLiteral("effectiveRect fallback 1x1"));
    RECT one;
    one.right = 1;
    one.bottom = 1;
    return one;
}

HRESULT updatePreviewHost(PreviewState& state)
{
    TraceSpan span(kCategory, L"updatePreviewHost", QStringLiteral("path=") + state.filePath);
    const HWND window = findHostWindow(state);
    if (!windows::isWindow(window))
        return E_FAIL;
    QString previewPath;
    const HRESULT hr = preview_cache::copyPreviewSource(state, &previewPath);
    if (FAILED(hr))
        return hr;
    // To the preview window itself, not to the server.
    const LRESULT reply = sendCopyData(window, HostCommand::SetFile,
                                       markdownModeFromEnvironment() + QLatin1Char('\n') + previewPath
                                           + QLatin1Char('\n') + state.filePath);
    logForegroundFocus(QStringLiteral("updatePreviewHost after send"));
    // Success is a reply of exactly 1; a timeout or a skipped send arrives as 0 and becomes
    // E_FAIL.
    return reply == 1 ? S_OK : E_FAIL;
}

HRESULT updatePreviewHostRect(PreviewState& state)
{
    TraceSpan span(kCategory, L"updatePreviewHostRect");
    const HWND window = findHostWindow(state);
    if (!windows::isWindow(window))
        return E_FAIL;
    const RECT r = effectiveRect(state);
    // Unlike layoutPreview, which moves the window directly, this asks the server to do it and
    // names the window in the payload. A missing server makes the send return 0, hence E_FAIL.
    return sendCopyData(findHostServerWindow(), HostCommand::SetRect, buildSetRectPayload(window, r)) == 1 ? S_OK
                                                                                                          : E_FAIL;
}

void unloadPreviewHost(PreviewState& state)
{
    TraceSpan span(kCategory, L"unloadPreviewHost");
    if (windows::isWindow(state.previewWindow))
        sendCopyData(findHostServerWindow(), HostCommand::Close, QString::number(state.previewWindow));
    // The handle is forgotten even when the host did not answer Close, so later calls find no
    // preview window.
    state.previewWindow = 0;
}

LRESULT sendCopyData(HWND target, HostCommand command, const QString& text)
{
    const std::uint64_t code = std::uint64_t(command);
    if (!target || !windows::isWindow(target)) {
        log(QStringLiteral("sendCopyData skipped command=%1 target{").arg(code) + describeHwnd(target)
            + QLatin1Char('}'));
        return 0;
    }
    const handler_module::Timings& wait = handler_module::timings();
    // With the default timings, Create and SetFile may take 5000 ms, SetRect and Close 2000 ms.
    const int timeoutMs = command == HostCommand::Create || command == HostCommand::SetFile ? wait.createSendMs
                                                                                           : wait.sendMs;
    const std::optional<std::int64_t> reply = platform::sendCopyData(target, code, encodeHostPayload(text), timeoutMs);
    if (!reply)
        log(QStringLiteral("sendCopyData no reply command=%1 target{").arg(code) + describeHwnd(target)
            + QStringLiteral("} timeoutMs=%1").arg(timeoutMs));
    // A result of 0 may be a missing reply or the host's own answer; the "no reply" log line tells
    // the two apart.
    const LRESULT result = reply.value_or(0);
    log(QStringLiteral("sendCopyData command=%1 target{").arg(code) + describeHwnd(target)
        + QStringLiteral("} result=%1").arg(result));
    return result;
}

QString markdownModeFromEnvironment()
{
    // Read anew for each request. "SOURCE" gives "source"; an unset variable, or the word with a
    // blank around it, gives "rendered", since the value is not trimmed.
    const QString value = QString::fromLocal8Bit(qgetenv(kMarkdownModeVariable));
    if (!value.isEmpty() && value.size() <= kMaxMarkdownModeLength
        && value.compare(QLatin1String("source"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("source");
    return QStringLiteral("rendered");
}

QString buildCreatePreviewPayload(HWND parent, std::uint32_t ownerPid, const RECT& rect, const QString& markdownMode,
                                  const QString& previewPath, const QString& displayPath)
{
    return QStringList {QString::number(parent),     QString::number(ownerPid),   QString::number(rect.left),
                        QString::number(rect.top),   QString::number(width(rect)), QString::number(height(rect)),
                        markdownMode,                previewPath,                 displayPath}
        .join(QLatin1Char('\n'));
}

QString buildSetRectPayload(HWND previewWindow, const RECT& rect)
{
    // The window comes first, then the rect as left, top, width and height, as in the Create
    // payload.
    return QStringList {QString::number(previewWindow), QString::number(rect.left), QString::number(rect.top),
                        QString::number(width(rect)), QString::number(height(rect))}
        .join(QLatin1Char('\n'));
}

QString quoteCommandLineArgument(const QString& text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return quoted + QLatin1Char('"');
}

QString describeHwnd(HWND window)
{
    const QString prefix = QStringLiteral("hwnd=") + QString::number(window) + QStringLiteral(" class=");
    return windows::isWindow(window) ? prefix + windows::className(window) : prefix + QStringLiteral("invalid");
}

QString describeHwndChain(HWND window)
{
    if (!window || !windows::isWindow(window))
        return QStringLiteral("empty");
    QStringList parts;
    // Runs from the window outwards, child first. The limit of eight also ends the walk if the
    // parents change while it runs.
    for (HWND current = window; current && parts.size() < kMaxChainWindows && windows::isWindow(current);
         current = windows::parentWindow(current))
        parts.append(describeHwnd(current));
    return parts.join(QStringLiteral(" <- "));
}

QString describeRect(const RECT& r)
{
    return QStringLiteral("%1,%2,%3,%4 size=%5x%6")
        .arg(r.left)
        .arg(r.top)
        .arg(r.right)
        .arg(r.bottom)
        .arg(width(r))
        .arg(height(r));
}

void logForegroundFocus(const QString& label)
{
    // A foreground window that has gone is logged as 0, while a focus window that has gone keeps
    // its number; describeHwnd marks either as invalid.
    HWND foreground = windows::foregroundWindow();
    if (!windows::isWindow(foreground))
        foreground = 0;
    const HWND focus = windows::focusWindow();
    log(label + QStringLiteral(" foreground{") + describeHwnd(foreground) + QStringLiteral("} focus{")
        + describeHwnd(focus) + QLatin1Char('}'));
}

} // namespace host_client
