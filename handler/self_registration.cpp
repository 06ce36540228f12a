/*
 * Writes the registry entries that make the shell use the library: the product class first, then
 * its extensions, then the demonstration class. The first reported failure ends the work, and
 * nothing here undoes what was written before it. The demonstration class takes over .txt only if
 * its host program is found beside the library.
 */
#include "handler/self_registration.h"

#include "handler/handler_services.h"
#include "handler/host_client.h"
#include "handler/txt_preview_handler.h"
#include "platform/program_files.h"
#include "platform/registry.h"
#include "platform/win32_error.h"

#include <QFileInfo>

namespace reg = platform::registry;

namespace self_registration {
namespace {

using handler_registration::kTxtDemoClsid;

std::wstring txtSelectionKey()
{
    return std::wstring(L"Software\\Classes\\.txt\\shellex\\") + handler_registration::kShellexGuid;
}

} // namespace

bool txtDemoHostBeside(const QString& dllPath)
{
    // For /opt/g/lib.so the last slash is at 6, so the first 7 characters, /opt/g/, are kept.
    // Without a slash the index is -1, nothing is kept and the host is looked for in the current
    // folder.
    const int separator = dllPath.lastIndexOf(QLatin1Char('/'));
    const QFileInfo host(dllPath.left(separator + 1)
                         + platform::platformFileName(QLatin1String(txt_demo::kHostProgram)));
    return host.isFile() && host.isExecutable();
}

HRESULT registerServer(const QString& modulePath)
{
    if (modulePath.isEmpty())
        return hresultFromWin32(long(platform::kErrorFileNotFound));
    HRESULT hr = registerPreviewHandler(modulePath.toStdWString());
    if (FAILED(hr))
        return hr;
    for (const ExtensionRegistration& entry : registrableExtensions()) {
        hr = setPreviewHandlerForExtension(entry.extension);
        if (FAILED(hr))
            return hr;
    }
    return registerTxtDemoHandler(modulePath);
}

HRESULT registerTxtDemoHandler(const QString& dllPath)
{
    const HRESULT hr =
        writeClassValues(reg::Hive::CurrentUser, reg::View::Default, kTxtDemoClsid, kTxtDemoName, dllPath.toStdWString(), true);
    if (FAILED(hr))
        return hr;
    listPreviewHandler(kTxtDemoClsid, kTxtDemoName);
    // Without its host the demonstration class would show nothing, so ".txt"
    // keeps whatever previews it now.
    const bool selectForTxt = txtDemoHostBeside(dllPath);
    // Returns nothing, so a refused machine-wide write does not stop the per-user selection below.
    registerTxtDemoHandlerMachine(dllPath, selectForTxt);
    if (!selectForTxt) {
        host_client::log(QStringLiteral("registerTxtDemoHandler .txt left unchanged: no demonstration host beside ")
                         + dllPath);
        return S_OK;
    }
    return writeRegistryString(reg::Hive::CurrentUser, txtSelectionKey(), std::wstring(), kTxtDemoClsid);
}

void registerTxtDemoHandlerMachine(const QString& dllPath, bool selectForTxt)
{
    // The class goes into the 32-bit view only, but the .txt selection below goes into both.
    writeClassValues(reg::Hive::LocalMachine, reg::View::Wow64_32, kTxtDemoClsid, kTxtDemoName, dllPath.toStdWString(), false);
    if (!selectForTxt)
        return;
    for (reg::View view : {reg::View::Wow64_64, reg::View::Wow64_32})
        writeRegistryString(reg::Hive::LocalMachine, txtSelectionKey(), std::wstring(), kTxtDemoClsid, view);
}

} // namespace self_registration
