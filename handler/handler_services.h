#pragma once

// The registration services the preview handler library links from the
// preview associations (associations/handler_registration.cpp): its
// self-registration writes and removes exactly what the settings program does.

#include "platform/com_types.h"
#include "platform/registry.h"

#include <string>
#include <vector>

namespace handler_registration {

// Braced, upper case.
constexpr wchar_t kTxtDemoClsid[] = L"{C71D4E02-95A8-4B3F-8E66-1F0B2D9A7C35}";
// The preview handler interface id, the shellex subkey name.
constexpr wchar_t kShellexGuid[] = L"{8895B1C6-B41F-4C1C-A562-0D564250836F}";

} // namespace handler_registration

// One extension offered for association.
struct ExtensionRegistration {
    std::wstring extension;     // as the catalog row holds it, with its leading '.'
    std::wstring formatName;    // the row's display name
    std::wstring rendererName;  // the row's renderer class name
    bool custom = false;        // the row is a user's custom format
};

// An in-process class under "Software\Classes\CLSID\<clsid>" of one root and
// view: its name, the library, "Apartment", the display name, the preview
// surrogate's AppID and DisableLowILProcessIsolation 1, in that order. With
// `stopAtFailure` the first failure ends it; otherwise every value is tried.
// The first failure, else S_OK.
HRESULT writeClassValues(platform::registry::Hive root, platform::registry::View view, const wchar_t* clsid,
                         const wchar_t* name, const std::wstring& dllPath, bool stopAtFailure);
// One REG_SZ value, the key created when missing, as an HRESULT.
HRESULT writeRegistryString(platform::registry::Hive root, const std::wstring& subKey, const std::wstring& valueName,
                            const std::wstring& value,
                            platform::registry::View view = platform::registry::View::Default);

// Per-user class registration of the product handler (HKCU), then, with
// errors ignored, its listing among the preview handlers and the machine-wide
// copies. S_OK once the per-user writes succeeded.
HRESULT registerPreviewHandler(const std::wstring& dllPath);
// The PreviewHandlers value named by the class id in HKCU and both HKLM views;
// errors are ignored.
void listPreviewHandler(const wchar_t* clsid, const wchar_t* displayName);
// One entry per extension of every enabled catalog row (custom formats read
// now), in catalog order; extensions that could name another registry key are
// left out.
std::vector<ExtensionRegistration> registrableExtensions();
// Selects the product handler for one extension (HKCU).
HRESULT setPreviewHandlerForExtension(const std::wstring& extension);
// Removes what registration wrote (selections only where they still name the
// product handler) and the demonstration handler's entries. Every step is
// tried; the first per-user entry that could not be read or removed gives
// the result (machine-wide ones are tried with errors ignored).
HRESULT unregisterServer();
