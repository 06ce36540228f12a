#pragma once

#include "handler/handler_object.h"
#include "handler/host_client.h"
#include "platform/com.h"

#include <atomic>

// The product's preview handler object: keeps what the shell gives it (file,
// pane, rect, site) and turns each call into host-client requests. Draws
// nothing; the host creates, owns and destroys the preview window. Called on
// the shell's one apartment thread; only the reference count is interlocked.
class PreviewHandler final : public IPreviewHandler,
                             public IInitializeWithFile,
                             public IObjectWithSite,
                             public IOleWindow {
public:
    PreviewHandler();

    // IUnknown (the secondary interfaces forward here: one count per object).
    HRESULT QueryInterface(REFIID iid, void** out) override;
    ULONG AddRef() override;
    ULONG Release() override;

    // IPreviewHandler
    HRESULT SetWindow(HWND parent, const RECT* rect) override;
    HRESULT SetRect(const RECT* rect) override;
    HRESULT DoPreview() override;
    HRESULT Unload() override;
    HRESULT SetFocus() override;
    HRESULT QueryFocus(HWND* out) override;
    HRESULT TranslateAccelerator(MSG* message) override;

    // IInitializeWithFile
    HRESULT Initialize(LPCWSTR filePath, DWORD mode) override;

    // IObjectWithSite
    HRESULT SetSite(IUnknown* site) override;
    HRESULT GetSite(REFIID iid, void** out) override;

    // IOleWindow
    HRESULT GetWindow(HWND* out) override;
    HRESULT ContextSensitiveHelp(BOOL enterMode) override;

    const PreviewState& stateForTesting() const { return state_; }

private:
    ~PreviewHandler();
    bool hasLivePreview() const;

    std::atomic<ULONG> references_ {1};
    PreviewState state_;
    handler_object::Site site_;
};
