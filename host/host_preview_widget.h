#pragma once

#include "host/host_windows.h"
#include "preview/preview_widget.h"

#include <QByteArray>
#include <QPointer>
#include <QWindow>

#include <cstdint>
#include <functional>

// Win32 message numbers the host's windows answer.
namespace host_message {
constexpr std::uint32_t kWmSize = 0x0005;
constexpr std::uint32_t kWmActivate = 0x0006;
constexpr std::uint32_t kWmSetFocus = 0x0007;
constexpr std::uint32_t kWmClose = 0x0010;
constexpr std::uint32_t kWmCopyData = 0x004A;
constexpr std::uint32_t kWmMouseActivate = 0x0021;
constexpr std::uint32_t kBoundsChanged = 0x8465; // WM_APP + 0x465
constexpr std::int64_t kMaActivate = 1;
constexpr std::int64_t kMaNoActivate = 3;
} // namespace host_message

// The host's preview widget: its native window (the content window) lives
// inside a container in another process's window. X11 events of that window
// stand for the Win32 messages the design reacts to: the first button press
// for WM_MOUSEACTIVATE, FocusIn for WM_SETFOCUS, ConfigureNotify for WM_SIZE.
// Messages from other processes arrive through the container.
class HostPreviewWidget : public PreviewWidget {
    Q_OBJECT

public:
    HostPreviewWidget();
    ~HostPreviewWidget() override;

    // WM_COPYDATA (SetRect, SetFile), WM_CLOSE and the bounds-changed message
    // sent or posted to the content window; false in *handled means default
    // processing (reply 0).
    std::int64_t handleWindowMessage(std::uint32_t message, std::uint64_t dwData, const QByteArray& data,
                                     bool* handled);
    // What WM_CLOSE does after hiding the widget (runs on a later pass):
    // the server closes this preview, single-preview mode quits.
    void setCloseAction(std::function<void()> action) { closeAction_ = std::move(action); }
    Hwnd contentWindow() const;

protected:
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;

private:
    std::int64_t handleCopyData(std::uint64_t dwData, const QByteArray& data, bool* handled);
    std::function<void()> closeAction_;
    bool mouseActivatePending_ = true;
};

// The container window ("GlimraHostContainer"): a native window of ours,
// child of the pane. Its content window is set once the widget is embedded
// (never in single-preview mode).
class HostContainerWindow : public QWindow {
    Q_OBJECT

public:
    explicit HostContainerWindow(QWindow* pane);
    Hwnd handle() const { return Hwnd(winId()); }
    void setContent(HostPreviewWidget* widget) { content_ = widget; }
    // The host sized the container (and its content) itself to this.
    void setAppliedSize(const QSize& size) { appliedSize_ = size; }
    HostPreviewWidget* content() const { return content_; }
    // The container's procedure for messages from other processes.
    std::int64_t handleWindowMessage(std::uint32_t message, std::uint64_t dwData, const QByteArray& data);

protected:
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<HostPreviewWidget> content_;
    QSize appliedSize_;
};

// FocusIn and the mouse: focus the widget's first tab stop (last when
// reverse) after making it Qt's active window.
void focusPreviewWidget(PreviewWidget* widget, bool reverse);
// After a click: take the focus only while the pane's window is foreground.
void takeMouseFocus(PreviewWidget* widget);
void logFocusSnapshot(const QString& label);
