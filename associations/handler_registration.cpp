/*
 * Writes, reads and removes the registry entries that make a DLL the preview handler for file
 * extensions. Registering goes from the class values to the PreviewHandlers entry and then to one
 * selection per enabled extension; unregistering starts from the extensions and ends at the class.
 * Only per-user steps can fail either job, while the machine-wide copies are attempted in the
 * 64-bit and 32-bit views and their errors dropped. A selection is deleted only when its value
 * names the expected class id, so another program's previewer stays. The one piece of shared state
 * is a test hook that can make an extension's selection fail.
 */
#include "associations/handler_registration.h"

#include "associations/association_journal.h"
#include "platform/program_files.h"
#include "settings/custom_format_store.h"

#include <QFileInfo>

namespace reg = platform::registry;

namespace handler_registration {

QString productClsid()
{
    return QString::fromWCharArray(kProductClsid);
}

QString shellexGuid()
{
    return QString::fromWCharArray(kShellexGuid);
}

QString extensionKey(const QString& extension)
{
    return QStringLiteral("Software\\Classes\\") + extension + QStringLiteral("\\shellex\\") + shellexGuid();
}

QString classKey(const QString& clsid)
{
    return QStringLiteral("Software\\Classes\\CLSID\\") + clsid;
}

// Removes the per-user key at path and then each parent below
// "Software\Classes" while it holds neither values nor subkeys.
void removeEmptyKeysUpToClasses(QString path)
{
    // The length test stops the walk at this key, so it is not deleted itself. Starting at
    // "Software\Classes\.md\shellex", the passes try that key, then "Software\Classes\.md", and
    // then the path is no longer than this one and the loop ends.
    const QString classes = QStringLiteral("Software\\Classes");
    while (path.size() > classes.size() && path.startsWith(classes + QLatin1Char('\\'), Qt::CaseInsensitive)) {
        reg::Key key;
        if (reg::openKey(reg::Hive::CurrentUser, path, reg::Access::Read, &key) != reg::kSuccess)
            return;
        reg::KeyInfo info;
        // A failed query counts as not empty, so a key whose contents are unknown is kept and the
        // walk ends there.
        const bool empty = reg::queryInfo(key, &info) == reg::kSuccess && info.subKeyCount == 0 && info.valueCount == 0;
        // The read handle is given up before the deletion, so this function does not hold open the
        // key it is about to remove.
        key.close();
        if (!empty || reg::deleteKey(reg::Hive::CurrentUser, path) != reg::kSuccess)
            return;
        path.truncate(path.lastIndexOf(QLatin1Char('\\')));
    }
}

} // namespace handler_registration

namespace {

namespace hr = handler_registration;

QString q(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

QString inprocKey(const QString& clsid)
{
    return hr::classKey(clsid) + QStringLiteral("\\InprocServer32");
}

// The value as a string, or empty when it is not exactly that.
bool defaultValueIs(reg::Hive root, const QString& subKey, const wchar_t* expected, reg::View view = reg::View::Default)
{
    // A missing key or a value of another type reads as an empty string and so does not match a
    // class id. Callers use this as the guard before they delete a tree.
    return readRegistryString(root, subKey.toStdWString(), std::wstring(), view) == expected;
}

// Keeps the first failed per-user removal; a key or value already gone is none.
void noteRemoval(HRESULT* first, long status)
{
    if (status != reg::kSuccess && status != reg::kFileNotFound && SUCCEEDED(*first))
        *first = hresultFromWin32(status);
}

} // namespace

std::wstring readRegistryString(reg::Hive root, const std::wstring& subKey, const std::wstring& valueName, reg::View view)
{
    reg::Key key;
    if (reg::openKey(root, q(subKey), reg::Access::Read, &key, view) != reg::kSuccess)
        return std::wstring();
    reg::Value value;
    if (reg::queryValue(key, q(valueName), &value) != reg::kSuccess)
        return std::wstring();
    // Both string types are accepted, and a REG_EXPAND_SZ text is returned without expanding its
    // variables here. Callers cannot tell a missing value from an empty one.
    if ((value.type != reg::REG_SZ && value.type != reg::REG_EXPAND_SZ) || value.data.isEmpty())
        return std::wstring();
    // size / 2 characters, every trailing NUL removed (an odd last byte is dropped).
    QString text(reinterpret_cast<const QChar*>(value.data.constData()), value.data.size() / 2);
    // Six bytes holding A, B and a NUL give three characters and end as "AB"; a value made of NULs
    // alone ends as an empty string.
    while (!text.isEmpty() && text.back() == QChar(0))
        text.chop(1);
    return text.toStdWString();
}

// Creates the key when it is missing. If that fails, no value is written and the creation status
// becomes the result. An empty valueName addresses the key's default value.
HRESULT writeRegistryString(reg::Hive root, const std::wstring& subKey, const std::wstring& valueName,
                            const std::wstring& value, reg::View view)
{
    reg::Key key;
    long status = reg::createKey(root, q(subKey), &key, view);
    if (status == reg::kSuccess)
        status = reg::setValue(key, q(valueName), reg::REG_SZ, reg::encodeString(q(value)));
    return hresultFromWin32(status);
}

// Writes six values across the class key and its InprocServer32 subkey. With stopAtFailure the
// first error ends the work and the later values stay unwritten; without it every write is tried.
// Either way the first error is the result, and values already written are not rolled back.
HRESULT writeClassValues(reg::Hive root, reg::View view, const wchar_t* clsid, const wchar_t* name,
                         const std::wstring& dllPath, bool stopAtFailure)
{
    const std::wstring clsKey = hr::classKey(QString::fromWCharArray(clsid)).toStdWString();
    const std::wstring inproc = inprocKey(QString::fromWCharArray(clsid)).toStdWString();
    HRESULT first = S_OK;
    // Returns whether to go on, which is not the same as success: with stopAtFailure false it
    // returns true even for a failed write, after recording the error in first.
    auto step = [&](HRESULT result) {
        if (FAILED(result) && SUCCEEDED(first))
            first = result;
        return SUCCEEDED(result) || !stopAtFailure;
    };
    if (!step(writeRegistryString(root, clsKey, std::wstring(), name, view)))
        return first;
    if (!step(writeRegistryString(root, inproc, std::wstring(), dllPath, view)))
        return first;
    if (!step(writeRegistryString(root, inproc, L"ThreadingModel", L"Apartment", view)))
        return first;
    if (!step(writeRegistryString(root, clsKey, L"DisplayName", name, view)))
        return first;
    if (!step(writeRegistryString(root, clsKey, L"AppID", hr::kSurrogateAppId, view)))
        return first;
    step(writeRegistryDword(root, clsKey, L"DisableLowILProcessIsolation", 1, view));
    return first;
}

HRESULT writeRegistryDword(reg::Hive root, const std::wstring& subKey, const std::wstring& valueName,
                           std::uint32_t value, reg::View view)
{
    reg::Key key;
    long status = reg::createKey(root, q(subKey), &key, view);
    if (status == reg::kSuccess)
        status = reg::setValue(key, q(valueName), reg::REG_DWORD, reg::encodeDword(value));
    return hresultFromWin32(status);
}

// The per-user class must be complete before the handler is listed, so a failure here leaves no
// new PreviewHandlers entry pointing at a half-written class. The results of the listing and of
// the machine-wide copies do not change the S_OK.
HRESULT registerPreviewHandler(const std::wstring& dllPath)
{
    const HRESULT result =
        writeClassValues(reg::Hive::CurrentUser, reg::View::Default, hr::kProductClsid, hr::kHandlerName, dllPath, true);
    if (FAILED(result))
        return result;
    listPreviewHandler(hr::kProductClsid, hr::kHandlerName);
    writeClassRegistration(dllPath);
    return S_OK;
}

void writeClassRegistration(const std::wstring& dllPath)
{
    // stopAtFailure is false, so a refused value in one view keeps neither the other values nor
    // the other view from being tried.
    for (reg::View view : {reg::View::Wow64_64, reg::View::Wow64_32})
        writeClassValues(reg::Hive::LocalMachine, view, hr::kProductClsid, hr::kHandlerName, dllPath, false);
}

// The class id is the value's name and displayName its data. readPreviewHandlerRegistration()
// compares that data with kHandlerName, so an entry with another text counts as not listed.
void listPreviewHandler(const wchar_t* clsid, const wchar_t* displayName)
{
    const std::wstring key = hr::kPreviewHandlersKey;
    writeRegistryString(reg::Hive::CurrentUser, key, clsid, displayName);
    writeRegistryString(reg::Hive::LocalMachine, key, clsid, displayName, reg::View::Wow64_64);
    writeRegistryString(reg::Hive::LocalMachine, key, clsid, displayName, reg::View::Wow64_32);
}

HRESULT unlistPreviewHandler(const wchar_t* clsid)
{
    HRESULT perUser = S_OK;
    const struct {
        reg::Hive hive;
        reg::View view;
    } places[] = {{reg::Hive::CurrentUser, reg::View::Default},
                  {reg::Hive::LocalMachine, reg::View::Wow64_64},
                  {reg::Hive::LocalMachine, reg::View::Wow64_32}};
    for (const auto& place : places) {
        reg::Key key;
        // Opened for writing rather than created, so removal does not leave behind a new empty
        // list key. A key that is absent gives kFileNotFound, which noteRemoval() does not count
        // as a failure.
        long status = reg::openKey(place.hive, QString::fromWCharArray(hr::kPreviewHandlersKey), reg::Access::Write,
                                   &key, place.view);
        if (status == reg::kSuccess)
            status = reg::deleteValue(key, QString::fromWCharArray(clsid));
        if (place.hive == reg::Hive::CurrentUser)
            noteRemoval(&perUser, status);
    }
    return perUser;
}

namespace {

// Holds the hook in a function-local static, built on first use. An empty function tests as false
// and means that no fault is set.
std::function<HRESULT(const std::wstring&)>& extensionWriteFault()
{
    static std::function<HRESULT(const std::wstring&)> fault;
    return fault;
}

} // namespace

// Replaces any earlier hook and stays in force for the whole process until it is set again;
// passing an empty function turns it off.
void setExtensionWriteFaultForTesting(std::function<HRESULT(const std::wstring& extension)> fault)
{
    extensionWriteFault() = std::move(fault);
}

HRESULT setPreviewHandlerForExtension(const std::wstring& extension)
{
    // A hook that returns success does not replace the write: only a failure code returns early,
    // so a test can fail one extension and let the others reach the registry.
    if (extensionWriteFault()) {
        const HRESULT injected = extensionWriteFault()(extension);
        if (FAILED(injected))
            return injected;
    }
    return writeRegistryString(reg::Hive::CurrentUser, hr::extensionKey(q(extension)).toStdWString(), std::wstring(),
                               hr::kProductClsid);
}

HRESULT removePreviewHandlerForExtension(const std::wstring& extension)
{
    const QString key = hr::extensionKey(q(extension));
    reg::Value value;
    HRESULT result = S_OK;
    // A selection that cannot be read cannot be told to be the product's.
    noteRemoval(&result, reg::getValue(reg::Hive::CurrentUser, key, QString(), &value));
    // An absent selection leaves result at S_OK but reads as empty, so it does not match and
    // nothing is deleted. An unreadable one has already set result and skips the block.
    if (SUCCEEDED(result) && defaultValueIs(reg::Hive::CurrentUser, key, hr::kProductClsid)) {
        noteRemoval(&result, reg::deleteTree(reg::Hive::CurrentUser, key));
        // The "shellex" and extension keys made with the selection go too
        // when nothing else is in them.
        hr::removeEmptyKeysUpToClasses(key.left(key.lastIndexOf(QLatin1Char('\\'))));
    }
    return result;
}

// Lists the extensions of enabled formats in catalog order, built-in and custom alike. Registering
// and unregistering both work from this list, so a format missing from it is touched by neither.
std::vector<ExtensionRegistration> registrableExtensions()
{
    std::vector<ExtensionRegistration> entries;
    for (const FormatCatalogEntry& row : formatCatalogWithCustomFormats()) {
        if (!row.enabled)
            continue;
        for (const std::wstring& extension : row.extensions) {
            // A hand-edited custom value could hold "\" or "..", which would
            // make the selection land under another key.
            if (!isValidExtension(q(extension)))
                continue;
            entries.push_back({extension, row.displayName, row.rendererName, row.custom});
        }
    }
    return entries;
}

HRESULT registerAllFormats(const std::wstring& dllPath)
{
    // The class comes first so that no extension is pointed at the handler when its per-user class
    // could not be written.
    const HRESULT registered = registerPreviewHandler(dllPath);
    if (FAILED(registered))
        return registered;
    for (const ExtensionRegistration& entry : registrableExtensions()) {
        const HRESULT result = setPreviewHandlerForExtension(entry.extension);
        if (FAILED(result))
            return result;
    }
    return S_OK;
}

HRESULT unregisterServer()
{
    // Every step is tried; the first per-user removal that failed is the
    // result (the machine-wide copies may be out of reach, as when written).
    HRESULT result = S_OK;
    // Keeps the first error among HRESULT steps, as noteRemoval() does for raw registry statuses.
    // Both write to result, so the earliest failure wins whichever way it was reported.
    const auto keepFirst = [&result](HRESULT step) {
        if (FAILED(step) && SUCCEEDED(result))
            result = step;
    };
    // Selections go before the class, so a run that is cut short is less likely to leave
    // extensions naming a class that no longer exists.
    for (const ExtensionRegistration& entry : registrableExtensions())
        keepFirst(removePreviewHandlerForExtension(entry.extension));
    keepFirst(unlistPreviewHandler(hr::kProductClsid));
    const QString productKey = hr::classKey(hr::productClsid());
    noteRemoval(&result, reg::deleteTree(reg::Hive::CurrentUser, productKey));
    reg::deleteTree(reg::Hive::LocalMachine, productKey);
    // writeClassRegistration() reached the 32-bit copy through a registry view; here the same copy
    // is named by its WOW6432Node path.
    reg::deleteTree(reg::Hive::LocalMachine, QStringLiteral("Software\\Classes\\WOW6432Node\\CLSID\\") + hr::productClsid());

    // The plain-text demonstration handler.
    const QString demo = QString::fromWCharArray(hr::kTxtDemoClsid);
    const QString txtKey = hr::extensionKey(QStringLiteral(".txt"));
    // The loop above removes a .txt selection only when it names the product class, so one that
    // names the demonstration class is still present here and needs its own test.
    if (defaultValueIs(reg::Hive::CurrentUser, txtKey, hr::kTxtDemoClsid))
        noteRemoval(&result, reg::deleteTree(reg::Hive::CurrentUser, txtKey));
    keepFirst(unlistPreviewHandler(hr::kTxtDemoClsid));
    const QString wowTxtKey = QStringLiteral("Software\\Classes\\WOW6432Node\\.txt\\shellex\\") + hr::shellexGuid();
    // The machine-wide .txt selection may belong to another program, so each of the two places is
    // checked on its own before its tree is deleted.
    for (const QString& key : {txtKey, wowTxtKey}) {
        if (defaultValueIs(reg::Hive::LocalMachine, key, hr::kTxtDemoClsid))
            reg::deleteTree(reg::Hive::LocalMachine, key);
    }
    reg::deleteTree(reg::Hive::LocalMachine, QStringLiteral("Software\\Classes\\WOW6432Node\\CLSID\\") + demo);
    noteRemoval(&result, reg::deleteTree(reg::Hive::CurrentUser, hr::classKey(demo)));
    return result;
}

PreviewHandlerRegistration readPreviewHandlerRegistration()
{
    PreviewHandlerRegistration registration;
    {
        reg::Key key;
        // Only the class key has to open for this flag. It says nothing about the DLL path, AppID
        // or listing, which are read separately below and stay empty or false when absent.
        registration.registered = reg::openKey(reg::Hive::CurrentUser, hr::classKey(hr::productClsid()),
                                               reg::Access::Read, &key)
            == reg::kSuccess;
    }
    registration.dllPath = readRegistryString(reg::Hive::CurrentUser, inprocKey(hr::productClsid()).toStdWString(),
                                              std::wstring());
    registration.appId = readRegistryString(reg::Hive::CurrentUser, hr::classKey(hr::productClsid()).toStdWString(),
                                            L"AppID");
    registration.listed = readRegistryString(reg::Hive::CurrentUser, hr::kPreviewHandlersKey, hr::kProductClsid)
        == hr::kHandlerName;
    const std::wstring hostName = platform::platformFileName(QStringLiteral("GlimraHost.exe")).toStdWString();
    const std::size_t separator = registration.dllPath.find_last_of(L"\\/");
    // Keeps everything up to and including the last slash of either kind. For "/opt/g/h.so" the
    // separator is at index 6, so the first seven characters, "/opt/g/", are put before hostName.
    // Without a separator, as with an empty dllPath, hostPath is the bare name.
    registration.hostPath = separator == std::wstring::npos ? hostName
                                                            : registration.dllPath.substr(0, separator + 1) + hostName;
    registration.hostExists = QFileInfo::exists(q(registration.hostPath));
    return registration;
}

RepairResult repairStoreRegistration(const std::wstring& dllPath, bool flag)
{
    Q_UNUSED(dllPath);
    Q_UNUSED(flag);
    // Nothing to repair here, but a registry file or journal that cannot be
    // read leaves a registration nobody can vouch for.
    AssociationJournal journal;
    // The journal is loaded only to learn whether it can be read; its contents are dropped. An
    // unreadable registry file already decides the result, and then the journal is not loaded.
    if (!reg::unreadableHiveFiles().isEmpty() || FAILED(loadAssociationJournal(&journal)))
        return RepairResult {hresultFromWin32(reg::kInvalidData)};
    return RepairResult {S_OK};
}
