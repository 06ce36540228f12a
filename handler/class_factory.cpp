/*
 * Hands out the library's COM objects. DllGetClassObject turns a class id into a factory of one
 * kind, and that factory's CreateInstance makes the matching handler. Factories count themselves
 * in handler_module, and DllCanUnloadNow reads that count together with the locks taken through
 * LockServer.
 */
#include "handler/class_factory.h"

#include "handler/handler_module.h"
#include "handler/handler_services.h"
#include "handler/preview_handler.h"
#include "handler/self_registration.h"
#include "handler/txt_preview_handler.h"

#include <new>

ClassFactory::ClassFactory(Kind kind) : kind_(kind)
{
    handler_module::objectCreated();
}

ClassFactory::~ClassFactory()
{
    handler_module::objectDestroyed();
}

HRESULT ClassFactory::QueryInterface(REFIID iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    // The result is already null here, so a refused interface leaves the caller no stale pointer.
    if (iid != IID_IUnknown && iid != IID_IClassFactory)
        return E_NOINTERFACE;
    *out = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
}

ULONG ClassFactory::AddRef()
{
    return ++references_;
}

ULONG ClassFactory::Release()
{
    // The count is kept in a local because references_ is gone after delete this.
    const ULONG count = --references_;
    if (count == 0)
        delete this;
    return count;
}

HRESULT ClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    // Each new object holds one reference; QueryInterface adds the caller's,
    // the Release drops the first (and the object, for an interface it lacks).
    IUnknown* object = nullptr;
    // A failed nothrow new leaves object null and becomes E_OUTOFMEMORY instead of an exception
    // crossing the COM call. The cast names IPreviewHandler because the handler has several
    // IUnknown bases and a direct conversion would be ambiguous.
    if (kind_ == TxtDemoHandler) {
        if (auto* handler = new (std::nothrow) TxtNoFocusPreviewHandler())
            object = static_cast<IPreviewHandler*>(handler);
    } else if (auto* handler = new (std::nothrow) PreviewHandler()) {
        object = static_cast<IPreviewHandler*>(handler);
    }
    if (!object)
        return E_OUTOFMEMORY;
    const HRESULT hr = object->QueryInterface(iid, out);
    object->Release();
    return hr;
}

HRESULT ClassFactory::LockServer(BOOL lock)
{
    handler_module::lockServer(lock != 0);
    return S_OK;
}

HRESULT DllCanUnloadNow()
{
    // Either count alone keeps the library loaded: no objects but one lock still gives S_FALSE.
    return handler_module::objectCount() != 0 || handler_module::lockCount() != 0 ? S_FALSE : S_OK;
}

HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    ClassFactory::Kind kind;
    if (clsid == kProductClsid)
        kind = ClassFactory::ProductHandler;
    else if (clsid == kTxtDemoClsid)
        kind = ClassFactory::TxtDemoHandler;
    else
        return CLASS_E_CLASSNOTAVAILABLE;
    auto* factory = new (std::nothrow) ClassFactory(kind);
    if (!factory)
        return E_OUTOFMEMORY;
    // The factory starts at one reference. A supported iid makes it 2 and Release leaves the
    // caller's 1; an unsupported one stays at 1, so Release deletes the factory and hr carries
    // E_NOINTERFACE.
    const HRESULT hr = factory->QueryInterface(iid, out);
    factory->Release();
    return hr;
}

HRESULT DllRegisterServer()
{
    return self_registration::registerServer(handler_module::moduleFilePath());
}

HRESULT DllUnregisterServer()
{
    return unregisterServer();
}
