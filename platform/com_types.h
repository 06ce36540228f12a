#pragma once

// The few COM values the registration and association code needs: HRESULT
// with Windows' numbers, GUID and the string forms the shell uses for class
// ids. Kept small on purpose; the full COM stand-in (interfaces, reference
// counting) builds on this header.

#include <QString>

#include <cstdint>

using HRESULT = std::int32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// HRESULT_FROM_WIN32: 0 and negative values pass unchanged, a Win32 error
// code becomes 0x8007xxxx with its low 16 bits.
constexpr HRESULT hresultFromWin32(long code)
{
    return code <= 0 ? static_cast<HRESULT>(code)
                     : static_cast<HRESULT>((static_cast<std::uint32_t>(code) & 0x0000FFFFu) | 0x80070000u);
}

struct GUID {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::uint8_t Data4[8] = {};
};

inline bool operator==(const GUID& a, const GUID& b)
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
        return false;
    for (int i = 0; i < 8; ++i) {
        if (a.Data4[i] != b.Data4[i])
            return false;
    }
    return true;
}
inline bool operator!=(const GUID& a, const GUID& b) { return !(a == b); }

using CLSID = GUID;
using IID = GUID;

namespace platform {
namespace com {

// CLSIDFromString: only the braced form "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}"
// (either case) is a class id; anything else gives E_INVALIDARG (Windows'
// CO_E_CLASSSTRING is not needed by any caller).
HRESULT clsidFromString(const QString& text, GUID* guid);
// StringFromGUID2: braced, upper case.
QString stringFromGuid(const GUID& guid);

} // namespace com
} // namespace platform
