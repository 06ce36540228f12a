#pragma once

#include "handler/handler_object.h"
#include "handler/host_client.h"

// The product's preview handler object: keeps what the shell gives it (file,
// pane, rect, site) and turns each call into host-client requests. Draws
// nothing; the host creates, owns and destroys the preview window. Called on
// the shell's one apartment thread; only the reference count is interlocked.
class PreviewHandler final : public HandlerObject<PreviewHandler> {
public:
    PreviewHandler();

    HRESULT SetWindow(HWND parent, const RECT* rect) override;
    HRESULT SetRect(const RECT* rect) override;
    HRESULT DoPreview() override;
    HRESULT Unload() override;
    HRESULT SetFocus() override;
    HRESULT QueryFocus(HWND* out) override;
    HRESULT TranslateAccelerator(MSG* message) override;
    HRESULT Initialize(LPCWSTR filePath, DWORD mode) override;

    HWND parentWindow() const { return state_.parentWindow; }

private:
    friend class HandlerObject<PreviewHandler>;
    ~PreviewHandler();
    bool hasLivePreview() const;

    PreviewState state_;
};
