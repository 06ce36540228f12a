#pragma once

#include "platform/com.h"

#include <atomic>
#include <cstdint>

// The server's one class-object type: kind 0 makes the product's preview
// handler, kind 1 the plain-text demonstration handler. A fresh factory
// serves each DllGetClassObject call.
class ClassFactory final : public IClassFactory {
public:
    enum Kind : std::uint32_t { ProductHandler = 0, TxtDemoHandler = 1 };

    explicit ClassFactory(Kind kind);

    HRESULT QueryInterface(REFIID iid, void** out) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** out) override;
    HRESULT LockServer(BOOL lock) override;

private:
    ~ClassFactory();

    Kind kind_;
    std::atomic<ULONG> references_ {1};
};

// The four exports, by name, with C linkage; the library shows nothing else.
#define GLIMRA_HANDLER_EXPORT extern "C" __attribute__((visibility("default")))
GLIMRA_HANDLER_EXPORT HRESULT DllCanUnloadNow();
GLIMRA_HANDLER_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** out);
GLIMRA_HANDLER_EXPORT HRESULT DllRegisterServer();
GLIMRA_HANDLER_EXPORT HRESULT DllUnregisterServer();
