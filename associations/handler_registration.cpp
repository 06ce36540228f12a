#include "associations/handler_registration.h"

#include "core/format_catalog.h"
#include "handler/self_registration.h"
#include "platform/registry.h"

#include <QString>

namespace reg = platform::registry;

namespace {

constexpr wchar_t kProductClsid[] = L"{3C9E1A57-6B2D-4F80-9D13-A2E45B7C0F68}";
constexpr wchar_t kHandlerName[] = L"Glimra Preview Handler";
constexpr wchar_t kPreviewHandlersKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\PreviewHandlers";

QString text(const wchar_t* value)
{
    return QString::fromWCharArray(value);
}

QString classKey(const wchar_t* clsid)
{
    return QStringLiteral("Software\\Classes\\CLSID\\") + text(clsid);
}

QString selectionKey(const QString& extension)
{
    return QStringLiteral("Software\\Classes\\") + extension + QStringLiteral("\\shellex\\") + text(self_registration::kShellexGuid);
}

bool defaultValueIs(reg::Hive hive, const QString& key, const wchar_t* expected)
{
    reg::Value value;
    return reg::getValue(hive, key, QString(), &value) == reg::kSuccess
        && (value.type == reg::REG_SZ || value.type == reg::REG_EXPAND_SZ) && reg::decodeString(value.data) == text(expected);
}

void unlistPreviewHandler(const wchar_t* clsid)
{
    for (const auto& [hive, view] : {std::pair {reg::Hive::CurrentUser, reg::View::Default},
                                     std::pair {reg::Hive::LocalMachine, reg::View::Wow64_64},
                                     std::pair {reg::Hive::LocalMachine, reg::View::Wow64_32}}) {
        reg::Key key;
        if (reg::openKey(hive, text(kPreviewHandlersKey), reg::Access::Write, &key, view) == reg::kSuccess)
            reg::deleteValue(key, text(clsid));
    }
}

// A custom extension is a registry key name: one that could name another key
// ("\" or "..") is never offered.
bool usableExtension(const std::wstring& extension)
{
    const QString name = QString::fromStdWString(extension);
    return name.size() >= 2 && name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1String(".."));
}

std::function<HRESULT(const std::wstring&)>& extensionWriteFault()
{
    static std::function<HRESULT(const std::wstring&)> fault;
    return fault;
}

} // namespace

void setExtensionWriteFaultForTesting(std::function<HRESULT(const std::wstring& extension)> fault)
{
    extensionWriteFault() = std::move(fault);
}

HRESULT registerPreviewHandler(const std::wstring& dllPath)
{
    const QString path = QString::fromStdWString(dllPath);
    const HRESULT hr = self_registration::writeClassRegistration(reg::Hive::CurrentUser, reg::View::Default,
                                                                 text(kProductClsid), text(kHandlerName), path, true);
    if (FAILED(hr))
        return hr;
    listPreviewHandler(kProductClsid, kHandlerName);
    // The 32-bit view also answers for "Software\Classes\WOW6432Node".
    for (reg::View view : {reg::View::Wow64_64, reg::View::Wow64_32})
        self_registration::writeClassRegistration(reg::Hive::LocalMachine, view, text(kProductClsid),
                                                  text(kHandlerName), path, false);
    return S_OK;
}

void listPreviewHandler(const wchar_t* clsid, const wchar_t* displayName)
{
    self_registration::writeRegistryString(reg::Hive::CurrentUser, reg::View::Default, text(kPreviewHandlersKey), text(clsid), text(displayName));
    for (reg::View view : {reg::View::Wow64_64, reg::View::Wow64_32})
        self_registration::writeRegistryString(reg::Hive::LocalMachine, view, text(kPreviewHandlersKey), text(clsid), text(displayName));
}

std::vector<ExtensionRegistration> registrableExtensions()
{
    std::vector<ExtensionRegistration> entries;
    const auto collect = [&](const std::vector<FormatCatalogEntry>& rows) {
        for (const FormatCatalogEntry& row : rows) {
            if (!row.enabled)
                continue;
            for (const std::wstring& extension : row.extensions) {
                if (usableExtension(extension))
                    entries.push_back({extension, row.displayName, row.rendererName, row.custom});
            }
        }
    };
    collect(builtinFormatCatalog());
    collect(loadCustomFormats());
    return entries;
}

HRESULT setPreviewHandlerForExtension(const std::wstring& extension)
{
    if (extensionWriteFault()) {
        const HRESULT injected = extensionWriteFault()(extension);
        if (FAILED(injected))
            return injected;
    }
    return self_registration::writeRegistryString(reg::Hive::CurrentUser, reg::View::Default, selectionKey(QString::fromStdWString(extension)),
                       QString(), text(kProductClsid));
}

HRESULT unregisterServer()
{
    for (const ExtensionRegistration& entry : registrableExtensions()) {
        const QString key = selectionKey(QString::fromStdWString(entry.extension));
        if (defaultValueIs(reg::Hive::CurrentUser, key, kProductClsid))
            reg::deleteTree(reg::Hive::CurrentUser, key);
    }
    unlistPreviewHandler(kProductClsid);
    const QString wowClasses = QStringLiteral("Software\\Classes\\WOW6432Node\\CLSID\\");
    for (const wchar_t* clsid : {kProductClsid, self_registration::kTxtDemoClsid}) {
        reg::deleteTree(reg::Hive::CurrentUser, classKey(clsid));
        reg::deleteTree(reg::Hive::LocalMachine, classKey(clsid));
        reg::deleteTree(reg::Hive::LocalMachine, wowClasses + text(clsid));
    }
    const QString txtKey = selectionKey(QStringLiteral(".txt"));
    if (defaultValueIs(reg::Hive::CurrentUser, txtKey, self_registration::kTxtDemoClsid))
        reg::deleteTree(reg::Hive::CurrentUser, txtKey);
    const QString wowTxtKey = QStringLiteral("Software\\Classes\\WOW6432Node\\.txt\\shellex\\") + text(self_registration::kShellexGuid);
    for (const QString& key : {txtKey, wowTxtKey}) {
        if (defaultValueIs(reg::Hive::LocalMachine, key, self_registration::kTxtDemoClsid))
            reg::deleteTree(reg::Hive::LocalMachine, key);
    }
    unlistPreviewHandler(self_registration::kTxtDemoClsid);
    return S_OK;
}
