#pragma once

#include "handler/handler_services.h"
#include "platform/registry.h"

#include <QString>

#include <functional>
#include <string>

// The registry layout that makes the handler library the preview handler of
// the file manager's preview pane, written per user, with machine-wide copies
// attempted on top (their errors ignored, as for an unelevated user).
namespace handler_registration {

// Braced, upper case (the demonstration class id and the shellex subkey name
// are the services header's).
constexpr wchar_t kProductClsid[] = L"{3C9E1A57-6B2D-4F80-9D13-A2E45B7C0F68}";
constexpr wchar_t kSurrogateAppId[] = L"{6D2B5079-2F0B-48DD-AB7F-97CEC514D30B}";
constexpr wchar_t kHandlerName[] = L"Glimra Preview Handler";
constexpr wchar_t kPreviewHandlersKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\PreviewHandlers";

QString productClsid();
QString shellexGuid();
// "Software\Classes\<ext>\shellex\{8895…}"
QString extensionKey(const QString& extension);
// "Software\Classes\CLSID\<clsid>"
QString classKey(const QString& clsid);
// Removes the per-user key at path and then each parent below
// "Software\Classes" while it holds neither values nor subkeys.
void removeEmptyKeysUpToClasses(QString path);

} // namespace handler_registration

// What the registry holds for the current user.
struct PreviewHandlerRegistration {
    bool registered = false;   // the HKCU class key opens
    bool listed = false;       // the HKCU PreviewHandlers value is the handler name
    bool hostExists = false;   // something exists at hostPath
    std::wstring dllPath;      // HKCU InprocServer32 default value
    std::wstring hostPath;     // the host program beside dllPath
    std::wstring appId;        // HKCU class "AppID"
};

struct RepairResult {
    HRESULT status = S_OK;
};

// registerPreviewHandler, then setPreviewHandlerForExtension for every
// registrable extension in order; the first failure is returned and what was
// written before it stays.
HRESULT registerAllFormats(const std::wstring& dllPath);
// Deletes the HKCU selection (with its subkeys) only when it names the product
// class id exactly (case-sensitive). S_OK also when there is none; a
// selection that cannot be read or deleted gives the registry's error.
HRESULT removePreviewHandlerForExtension(const std::wstring& extension);
// Removes the class id's PreviewHandlers value in HKCU and both HKLM views;
// only the HKCU removal can fail the call.
HRESULT unlistPreviewHandler(const wchar_t* clsid);
// The machine-wide class registration in both HKLM views, errors ignored.
void writeClassRegistration(const std::wstring& dllPath);
PreviewHandlerRegistration readPreviewHandlerRegistration();
// Nothing to repair on this platform: S_OK without any work, unless a
// registry file or the association journal cannot be read (13 as HRESULT).
RepairResult repairStoreRegistration(const std::wstring& dllPath, bool flag);

// The default (empty name) or named string value of a key; empty for any
// failure, another type or an empty value. Trailing NULs are removed.
std::wstring readRegistryString(platform::registry::Hive root, const std::wstring& subKey,
                                const std::wstring& valueName,
                                platform::registry::View view = platform::registry::View::Default);
HRESULT writeRegistryDword(platform::registry::Hive root, const std::wstring& subKey, const std::wstring& valueName,
                           std::uint32_t value, platform::registry::View view = platform::registry::View::Default);

// Tests make the selection of chosen extensions fail as a registry refusal
// would (root may write every file, so permissions cannot stand in): the
// function's failure code is returned instead of writing.
void setExtensionWriteFaultForTesting(std::function<HRESULT(const std::wstring& extension)> fault);
