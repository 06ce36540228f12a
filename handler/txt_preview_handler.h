#pragma once

#include "handler/handler_object.h"
#include "platform/com.h"

#include <QString>

#include <cstdint>

// A demonstration handler for plain text that never takes the keyboard
// focus: it hands the file and the pane geometry to a separate program,
// GlimraTxtNoFocusHost, over a small protocol of its own, and refuses every
// focus request. It shares nothing with PreviewHandler.
enum class TxtHostCommand : std::uint64_t {
    Create = 0x54445843,  // "TDXC": parent, left, top, width, height, file -> the preview window
    SetRect = 0x54445852, // "TDXR": preview window, left, top, width, height
    Close = 0x5444584C,   // "TDXL": preview window
};

namespace txt_demo {

constexpr char kServerClass[] = "GlimraTxtNoFocusHostServer";
// Beside the library, by its Windows name.
constexpr char kHostProgram[] = "GlimraTxtNoFocusHost.exe";

QString txtHostExecutablePath();

} // namespace txt_demo

class TxtNoFocusPreviewHandler final : public HandlerObject<TxtNoFocusPreviewHandler> {
public:
    TxtNoFocusPreviewHandler() = default;

    HRESULT SetWindow(HWND parent, const RECT* rect) override;
    HRESULT SetRect(const RECT* rect) override;
    HRESULT DoPreview() override;
    HRESULT Unload() override;
    HRESULT SetFocus() override;
    HRESULT QueryFocus(HWND* out) override;
    HRESULT TranslateAccelerator(MSG* message) override;
    HRESULT Initialize(LPCWSTR filePath, DWORD mode) override;

    HWND parentWindow() const { return parentWindow_; }

private:
    friend class HandlerObject<TxtNoFocusPreviewHandler>;
    ~TxtNoFocusPreviewHandler();
    bool hasLivePreview() const;
    RECT previewRect() const;
    HRESULT startTxtHost();
    HWND waitForTxtHostServer(int milliseconds);
    HWND createTxtPreviewWindow();
    void updateTxtPreviewRect();
    void closeTxtPreview();

    HWND parentWindow_ = 0;
    HWND previewWindow_ = 0;
    RECT previewRect_;
    QString filePath_;
    DWORD accessMode_ = 0;
};
