#pragma once

#include "platform/com.h"
#include "platform/registry.h"

#include <QString>

// DllRegisterServer's work: the product handler and its extensions through
// the shared association services, then the plain-text demonstration
// handler, which only this library registers.
namespace self_registration {

constexpr wchar_t kTxtDemoClsid[] = L"{C71D4E02-95A8-4B3F-8E66-1F0B2D9A7C35}";
constexpr wchar_t kTxtDemoName[] = L"Glimra TXT No-Focus Demo Handler";
// The preview handler interface id, the name of the shellex subkey.
constexpr wchar_t kShellexGuid[] = L"{8895B1C6-B41F-4C1C-A562-0D564250836F}";
constexpr wchar_t kSurrogateAppId[] = L"{6D2B5079-2F0B-48DD-AB7F-97CEC514D30B}";

HRESULT registerServer(const QString& modulePath);

// One REG_SZ value (the key made when missing), as an HRESULT.
HRESULT writeRegistryString(platform::registry::Hive hive, platform::registry::View view, const QString& key,
                            const QString& name, const QString& value);
// An in-process class under "Software\Classes\CLSID\<clsid>": its name,
// the library, "Apartment", the display name, the surrogate's AppID and
// DisableLowILProcessIsolation 1, in that order. With `stopAtFailure` the
// first failure ends it; otherwise every value is tried. The first failure.
HRESULT writeClassRegistration(platform::registry::Hive hive, platform::registry::View view, const QString& clsid,
                               const QString& name, const QString& dllPath, bool stopAtFailure);
HRESULT registerTxtDemoHandler(const QString& dllPath);
// Machine-wide, errors ignored. ".txt" is pointed at the demonstration class
// only when `selectForTxt` (its host program lies beside the library).
void registerTxtDemoHandlerMachine(const QString& dllPath, bool selectForTxt);
// Whether GlimraTxtNoFocusHost lies beside the library at dllPath.
bool txtDemoHostBeside(const QString& dllPath);

} // namespace self_registration
