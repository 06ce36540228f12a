#pragma once

#include "platform/com_types.h"

#include <QString>

// AssocQueryString(ASSOCSTR_SHELLEXTENSION) over the registry stand-in's
// HKEY_CLASSES_ROOT: which shell extension the shell would use for a file
// type. The extension's ProgID (its key's default value) is asked first,
// then the extension key itself. And the class lookup that finds the
// extension's library.
namespace platform {
namespace shell {

// The buffer the callers hand the query, in characters with the terminator.
constexpr int kShellExtensionBufferChars = 64;

// S_OK with the default value of "<ProgID>\shellex\<handler>" or else of
// "<ext>\shellex\<handler>"; 0x80070483 (ERROR_NO_ASSOCIATION) when neither
// names one; E_POINTER when the text would not fit the caller's buffer
// (more than bufferChars - 1 characters).
HRESULT queryShellExtension(const QString& extension, const QString& handlerId, QString* text,
                            int bufferChars = kShellExtensionBufferChars);

// The library of an in-process class as the shell's class lookup finds it:
// the default value of HKCR "CLSID\<clsid>\InprocServer32" (clsid braced);
// REGDB_E_CLASSNOTREG (0x80040154) when there is none.
HRESULT inprocServerPath(const QString& clsid, QString* library);

// SHLoadIndirectString: "@resource" strings have no resources to load here.
QString loadIndirectString(const QString& source);

} // namespace shell
} // namespace platform
