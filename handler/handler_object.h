#pragma once

#include "platform/com.h"

// What the two preview handler classes share: the interfaces they answer,
// the site they hold and the window they report.
namespace handler_object {

// IUnknown and IPreviewHandler give the primary interface; IInitializeWithFile,
// IObjectWithSite and IOleWindow their own; anything else E_NOINTERFACE.
template <class Handler>
HRESULT queryInterface(Handler* handler, REFIID iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid == IID_IUnknown || iid == IID_IPreviewHandler)
        *out = static_cast<IPreviewHandler*>(handler);
    else if (iid == IID_IInitializeWithFile)
        *out = static_cast<IInitializeWithFile*>(handler);
    else if (iid == IID_IObjectWithSite)
        *out = static_cast<IObjectWithSite*>(handler);
    else if (iid == IID_IOleWindow)
        *out = static_cast<IOleWindow*>(handler);
    else
        return E_NOINTERFACE;
    handler->AddRef();
    return S_OK;
}

// The site given to SetSite, held with one reference.
class Site {
public:
    Site() = default;
    ~Site() { set(nullptr); }
    Site(const Site&) = delete;
    Site& operator=(const Site&) = delete;

    HRESULT set(IUnknown* site)
    {
        if (site)
            site->AddRef();
        if (site_)
            site_->Release();
        site_ = site;
        return S_OK;
    }
    HRESULT get(REFIID iid, void** out) const
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        return site_ ? site_->QueryInterface(iid, out) : E_FAIL;
    }

private:
    IUnknown* site_ = nullptr;
};

// IOleWindow::GetWindow: the parent window, E_FAIL while there is none.
inline HRESULT window(HWND parent, HWND* out)
{
    if (!out)
        return E_POINTER;
    *out = parent;
    return parent ? S_OK : E_FAIL;
}

} // namespace handler_object
