#pragma once

#include "platform/com.h"

#include <QString>

// DllRegisterServer's work: the product handler and its extensions through
// the shared association services, then the plain-text demonstration
// handler, which only this library registers.
namespace self_registration {

constexpr wchar_t kTxtDemoName[] = L"Glimra TXT No-Focus Demo Handler";

HRESULT registerServer(const QString& modulePath);

HRESULT registerTxtDemoHandler(const QString& dllPath);
// Machine-wide, errors ignored. ".txt" is pointed at the demonstration class
// only when `selectForTxt` (its host program lies beside the library).
void registerTxtDemoHandlerMachine(const QString& dllPath, bool selectForTxt);
// Whether GlimraTxtNoFocusHost lies beside the library at dllPath.
bool txtDemoHostBeside(const QString& dllPath);

} // namespace self_registration
