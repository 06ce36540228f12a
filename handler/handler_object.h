#pragma once

#include "handler/handler_module.h"
#include "platform/com.h"

#include <atomic>

// What the two preview handler classes share: the four interfaces with one
// reference count per object, the site it holds, the window it reports and
// its place in the module's object count. `Handler` names its class and
// gives parentWindow(); its destructor runs on the final Release, before the
// site is let go.
template <class Handler>
class HandlerObject : public IPreviewHandler, public IInitializeWithFile, public IObjectWithSite, public IOleWindow {
public:
    // IUnknown and IPreviewHandler give the primary interface; the others
    // their own, whose IUnknown slots lead back here.
    HRESULT QueryInterface(REFIID iid, void** out) final
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (iid == IID_IUnknown || iid == IID_IPreviewHandler)
            *out = static_cast<IPreviewHandler*>(this);
        else if (iid == IID_IInitializeWithFile)
            *out = static_cast<IInitializeWithFile*>(this);
        else if (iid == IID_IObjectWithSite)
            *out = static_cast<IObjectWithSite*>(this);
        else if (iid == IID_IOleWindow)
            *out = static_cast<IOleWindow*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() final { return ++references_; }
    ULONG Release() final
    {
        const ULONG count = --references_;
        if (count == 0)
            delete static_cast<Handler*>(this);
        return count;
    }

    // IObjectWithSite: the site is held with one reference.
    HRESULT SetSite(IUnknown* site) final
    {
        if (site)
            site->AddRef();
        if (site_)
            site_->Release();
        site_ = site;
        return S_OK;
    }
    HRESULT GetSite(REFIID iid, void** out) final
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        return site_ ? site_->QueryInterface(iid, out) : E_FAIL;
    }

    // IOleWindow: the parent window, E_FAIL while there is none.
    HRESULT GetWindow(HWND* out) final
    {
        if (!out)
            return E_POINTER;
        *out = static_cast<const Handler*>(this)->parentWindow();
        return *out ? S_OK : E_FAIL;
    }
    HRESULT ContextSensitiveHelp(BOOL) final { return E_NOTIMPL; }

protected:
    HandlerObject() { handler_module::objectCreated(); }
    ~HandlerObject()
    {
        SetSite(nullptr);
        handler_module::objectDestroyed();
    }

private:
    std::atomic<ULONG> references_ {1};
    IUnknown* site_ = nullptr;
};
