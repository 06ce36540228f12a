#pragma once

// The COM stand-in the preview handler and its callers share: result codes,
// the plain structures and the abstract interfaces in their virtual-table
// slot order, with the interface ids callers ask for. Reference counting is
// as COM defines it: every interface pointer handed out carries one
// reference, which its holder gives back with Release. Nothing here is
// thread-safe beyond what an implementation makes of its own counts.

#include "platform/com_types.h"

#include <cstdint>

using ULONG = std::uint32_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using BOOL = int;
using LONG = std::int32_t;
using WPARAM = std::uint64_t;
using LPARAM = std::int64_t;
using LRESULT = std::int64_t;
using COLORREF = std::uint32_t;
using LPCWSTR = const wchar_t*;
// A window handle is the 64-bit number of platform/message_window.h and
// platform/x11_window.h; 0 is none.
using HWND = std::uint64_t;
using HACCEL = std::uint64_t;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u);
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);

// Win32 window messages a preview handler sees.
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

struct POINT {
    LONG x = 0;
    LONG y = 0;
};

struct MSG {
    HWND hwnd = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};

// The font a frame hands a handler; no handler here reads one, so it stays opaque.
struct LOGFONTW;

struct PREVIEWHANDLERFRAMEINFO {
    HACCEL haccel = 0;
    UINT cAccelEntries = 0;
};

constexpr IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID IID_IClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID IID_IPreviewHandler = {0x8895B1C6, 0xB41F, 0x4C1C, {0xA5, 0x62, 0x0D, 0x56, 0x42, 0x50, 0x83, 0x6F}};
constexpr IID IID_IInitializeWithFile = {0xB7D14566, 0x0509, 0x4CCE, {0xA7, 0x1F, 0x0A, 0x55, 0x42, 0x33, 0xBD, 0x9B}};
constexpr IID IID_IObjectWithSite = {0xFC4801A3, 0x2BA9, 0x11CF, {0xA2, 0x29, 0x00, 0xAA, 0x00, 0x3D, 0x73, 0x52}};
constexpr IID IID_IOleWindow = {0x00000114, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr IID IID_IPreviewHandlerVisuals
    = {0x196BF9A5, 0xB346, 0x4EF0, {0xAA, 0x1E, 0x5D, 0xCD, 0xB7, 0x67, 0x68, 0xB1}};
constexpr IID IID_IPreviewHandlerFrame = {0xFEC87AAF, 0x35F9, 0x447A, {0xAD, 0xB7, 0x20, 0x23, 0x44, 0x91, 0x40, 0x1A}};

// Slots: QueryInterface, AddRef, Release.
class IUnknown {
public:
    virtual HRESULT QueryInterface(REFIID iid, void** out) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    // Objects go away through Release, never through delete on an interface.
    ~IUnknown() = default;
};

class IClassFactory : public IUnknown {
public:
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** out) = 0;
    virtual HRESULT LockServer(BOOL lock) = 0;

protected:
    ~IClassFactory() = default;
};

class IPreviewHandler : public IUnknown {
public:
    virtual HRESULT SetWindow(HWND parent, const RECT* rect) = 0;
    virtual HRESULT SetRect(const RECT* rect) = 0;
    virtual HRESULT DoPreview() = 0;
    virtual HRESULT Unload() = 0;
    virtual HRESULT SetFocus() = 0;
    virtual HRESULT QueryFocus(HWND* out) = 0;
    virtual HRESULT TranslateAccelerator(MSG* message) = 0;

protected:
    ~IPreviewHandler() = default;
};

class IInitializeWithFile : public IUnknown {
public:
    virtual HRESULT Initialize(LPCWSTR filePath, DWORD mode) = 0;

protected:
    ~IInitializeWithFile() = default;
};

class IObjectWithSite : public IUnknown {
public:
    virtual HRESULT SetSite(IUnknown* site) = 0;
    virtual HRESULT GetSite(REFIID iid, void** out) = 0;

protected:
    ~IObjectWithSite() = default;
};

class IOleWindow : public IUnknown {
public:
    virtual HRESULT GetWindow(HWND* out) = 0;
    virtual HRESULT ContextSensitiveHelp(BOOL enterMode) = 0;

protected:
    ~IOleWindow() = default;
};

class IPreviewHandlerVisuals : public IUnknown {
public:
    virtual HRESULT SetBackgroundColor(COLORREF color) = 0;
    virtual HRESULT SetFont(const LOGFONTW* font) = 0;
    virtual HRESULT SetTextColor(COLORREF color) = 0;

protected:
    ~IPreviewHandlerVisuals() = default;
};

class IPreviewHandlerFrame : public IUnknown {
public:
    virtual HRESULT GetWindowContext(PREVIEWHANDLERFRAMEINFO* info) = 0;
    virtual HRESULT TranslateAccelerator(MSG* message) = 0;

protected:
    ~IPreviewHandlerFrame() = default;
};

// The in-process server's exports, as a caller finds them by name.
using DllGetClassObjectFunction = HRESULT (*)(REFCLSID clsid, REFIID iid, void** out);
using DllCanUnloadNowFunction = HRESULT (*)();
using DllRegisterServerFunction = HRESULT (*)();
using DllUnregisterServerFunction = HRESULT (*)();

namespace platform {
namespace com {

// "0x" and the eight hexadecimal digits in lower case, as log lines write results.
QString hresultText(HRESULT hr);

} // namespace com
} // namespace platform
