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

QString text(const wchar_t* value)
{
    return QString::fromWCharArray(value);
}

QString txtSelectionKey()
{
    return QStringLiteral("Software\\Classes\\.txt\\shellex\\") + text(kShellexGuid);
}

} // namespace

HRESULT writeRegistryString(reg::Hive hive, reg::View view, const QString& key, const QString& name,
                            const QString& value)
{
    return hresultFromWin32(reg::setKeyValue(hive, key, name, reg::REG_SZ, reg::encodeString(value), view));
}

HRESULT writeClassRegistration(reg::Hive hive, reg::View view, const QString& clsid, const QString& name,
                               const QString& dllPath, bool stopAtFailure)
{
    const QString key = QStringLiteral("Software\\Classes\\CLSID\\") + clsid;
    const QString inproc = key + QStringLiteral("\\InprocServer32");
    const struct {
        QString key;
        QString name;
        QString value;
    } strings[] = {{key, QString(), name},
                   {inproc, QString(), dllPath},
                   {inproc, QStringLiteral("ThreadingModel"), QStringLiteral("Apartment")},
                   {key, QStringLiteral("DisplayName"), name},
                   {key, QStringLiteral("AppID"), text(kSurrogateAppId)}};
    HRESULT first = S_OK;
    for (const auto& value : strings) {
        const HRESULT hr = writeRegistryString(hive, view, value.key, value.name, value.value);
        if (FAILED(hr) && SUCCEEDED(first))
            first = hr;
        if (FAILED(hr) && stopAtFailure)
            return hr;
    }
    const HRESULT hr = hresultFromWin32(reg::setKeyValue(hive, key, QStringLiteral("DisableLowILProcessIsolation"),
                                                         reg::REG_DWORD, reg::encodeDword(1), view));
    return SUCCEEDED(first) ? hr : first;
}

bool txtDemoHostBeside(const QString& dllPath)
{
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
    const HRESULT hr = writeClassRegistration(reg::Hive::CurrentUser, reg::View::Default, text(kTxtDemoClsid),
                                              text(kTxtDemoName), dllPath, true);
    if (FAILED(hr))
        return hr;
    listPreviewHandler(kTxtDemoClsid, kTxtDemoName);
    // Without its host the demonstration class would show nothing, so ".txt"
    // keeps whatever previews it now.
    const bool selectForTxt = txtDemoHostBeside(dllPath);
    registerTxtDemoHandlerMachine(dllPath, selectForTxt);
    if (!selectForTxt) {
        host_client::log(QStringLiteral("registerTxtDemoHandler .txt left unchanged: no demonstration host beside ")
                         + dllPath);
        return S_OK;
    }
    return writeRegistryString(reg::Hive::CurrentUser, reg::View::Default, txtSelectionKey(), QString(), text(kTxtDemoClsid));
}

void registerTxtDemoHandlerMachine(const QString& dllPath, bool selectForTxt)
{
    writeClassRegistration(reg::Hive::LocalMachine, reg::View::Wow64_32, text(kTxtDemoClsid), text(kTxtDemoName), dllPath,
                           false);
    if (!selectForTxt)
        return;
    for (reg::View view : {reg::View::Wow64_64, reg::View::Wow64_32})
        writeRegistryString(reg::Hive::LocalMachine, view, txtSelectionKey(), QString(), text(kTxtDemoClsid));
}

} // namespace self_registration
