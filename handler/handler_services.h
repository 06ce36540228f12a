#pragma once

// The registration services the preview handler library links from the
// preview associations (associations/handler_registration.cpp): its
// self-registration writes and removes exactly what the settings program does.

#include "platform/com_types.h"

#include <string>
#include <vector>

// One extension offered for association.
struct ExtensionRegistration {
    std::wstring extension;     // as the catalog row holds it, with its leading '.'
    std::wstring formatName;    // the row's display name
    std::wstring rendererName;  // the row's renderer class name
    bool custom = false;        // the row is a user's custom format
};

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
// product handler) and the demonstration handler's entries; always S_OK.
HRESULT unregisterServer();
