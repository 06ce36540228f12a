/*
 * Checks the layer that writes and removes the handler's registry entries, along with the shell
 * lookups that decide which previewer takes effect. The tests call that layer directly and read
 * the result back as raw values, as whole hive files or through the read-back functions. There is
 * no fixture: several tests rely on starting without any product keys, and each builds the
 * selections it needs. Single selections, the registration of all formats and its removal are
 * covered apart from the journal, so a failed run here leaves its earlier writes in place.
 */
#include "tests/associations/association_test_support.h"

#include "platform/shell_association.h"
#include "settings/custom_format_store.h"
#include "tests/support/test_environment.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace association_test;

namespace {

// The class id is spelled out instead of being taken from productClsid(). If the two ever differ,
// the layout checks fail.
const QString kClassKey = QStringLiteral("Software\\Classes\\CLSID\\{3C9E1A57-6B2D-4F80-9D13-A2E45B7C0F68}");
const QString kListing = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\PreviewHandlers");

// The returned value alone does not tell a missing entry from an empty one. Callers that care
// about absence pass status and may ignore the value.
reg::Value valueAt(reg::Hive hive, const QString& key, const QString& name, reg::View view = reg::View::Default,
                   long* status = nullptr)
{
    reg::Value value;
    const long result = reg::getValue(hive, key, name, &value, view);
    if (status)
        *status = result;
    return value;
}

// Builds the stored form of a string: two bytes per UTF-16 unit plus a two-byte terminator. ".md"
// gives 3 * 2 + 2 = 8 bytes. The terminator counts as part of the data, so a writer that leaves it
// out fails the comparison.
QByteArray utf16z(const QString& text)
{
    QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    bytes.append(2, '\0');
    return bytes;
}

// Reads the file behind a hive whole, so a comparison also notices changes in keys that no test
// names.
QByteArray hiveBytes(reg::Hive hive, reg::View view = reg::View::Default)
{
    QFile file(reg::hiveFilePath(hive, view));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

TEST(HandlerRegistrationTest, LayoutWithExactBytesInEveryPlace)
{
    const QString dll = QStringLiteral("/opt/glimra/libGlimraHandler.so");
    ASSERT_EQ(registerPreviewHandler(dll.toStdWString()), S_OK);

    struct Expected {
        QString key;
        QString name;
        std::uint32_t type;
        QByteArray data;
    };
    // The DWORD 1 is stored low byte first as 01 00 00 00. Its length is given explicitly because
    // a QByteArray built from the literal alone would end at the first zero byte.
    const std::vector<Expected> classValues = {
        {kClassKey, QString(), reg::REG_SZ, utf16z(QStringLiteral("Glimra Preview Handler"))},
        {kClassKey + QStringLiteral("\\InprocServer32"), QString(), reg::REG_SZ, utf16z(dll)},
        {kClassKey + QStringLiteral("\\InprocServer32"), QStringLiteral("ThreadingModel"), reg::REG_SZ,
         utf16z(QStringLiteral("Apartment"))},
        {kClassKey, QStringLiteral("DisplayName"), reg::REG_SZ, utf16z(QStringLiteral("Glimra Preview Handler"))},
        {kClassKey, QStringLiteral("AppID"), reg::REG_SZ, utf16z(QStringLiteral("{6D2B5079-2F0B-48DD-AB7F-97CEC514D30B}"))},
        {kClassKey, QStringLiteral("DisableLowILProcessIsolation"), reg::REG_DWORD, QByteArray("\x01\0\0\0", 4)},
    };
    // 32-bit and 64-bit programs see separate machine-wide trees, so the same entries must be
    // present in both views as well as under the user.
    const struct {
        reg::Hive hive;
        reg::View view;
        const char* name;
    } places[] = {{reg::Hive::CurrentUser, reg::View::Default, "HKCU"},
                  {reg::Hive::LocalMachine, reg::View::Wow64_64, "HKLM 64"},
                  {reg::Hive::LocalMachine, reg::View::Wow64_32, "HKLM 32"}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        for (const Expected& expected : classValues) {
            SCOPED_TRACE((expected.key + QLatin1Char(':') + expected.name).toStdString());
            const reg::Value value = valueAt(place.hive, expected.key, expected.name, place.view);
            EXPECT_EQ(value.type, expected.type);
            EXPECT_EQ(value.data, expected.data);
        }
        // In the list of previewers the class id is the name of the value and the display name is
        // its data, the reverse of what one might look for.
        const reg::Value listed = valueAt(place.hive, kListing, productClsid(), place.view);
        EXPECT_EQ(listed.data, utf16z(QStringLiteral("Glimra Preview Handler")));
    }

    // Twice is the same as once, byte for byte.
    const QByteArray user = hiveBytes(reg::Hive::CurrentUser);
    const QByteArray machine = hiveBytes(reg::Hive::LocalMachine, reg::View::Wow64_64);
    ASSERT_EQ(registerPreviewHandler(dll.toStdWString()), S_OK);
    EXPECT_EQ(hiveBytes(reg::Hive::CurrentUser), user);
    EXPECT_EQ(hiveBytes(reg::Hive::LocalMachine, reg::View::Wow64_64), machine);

    // Registering the class selects it for no extension in this test's checks; the selection is a
    // call of its own and stores the class id as a per-user value.
    ASSERT_EQ(setPreviewHandlerForExtension(L".md"), S_OK);
    EXPECT_EQ(valueAt(reg::Hive::CurrentUser, handler_registration::extensionKey(QStringLiteral(".md")), QString()).data,
              utf16z(productClsid()));
}

TEST(HandlerRegistrationTest, ReadOnlyMachineHiveStillRegistersTheUser)
{
    qputenv("GLIMRA_REGISTRY_HKLM_READONLY", "1");
    const HRESULT result = registerPreviewHandler(L"/opt/libGlimraHandler.so");
    // The variable is removed before the first check, so it affects neither the reads below nor a
    // later test in the same process.
    qunsetenv("GLIMRA_REGISTRY_HKLM_READONLY");
    EXPECT_EQ(result, S_OK);
    long status = 0;
    valueAt(reg::Hive::CurrentUser, kClassKey, QStringLiteral("AppID"), reg::View::Default, &status);
    EXPECT_EQ(status, reg::kSuccess);
    valueAt(reg::Hive::LocalMachine, kClassKey, QStringLiteral("AppID"), reg::View::Wow64_64, &status);
    // Success was reported although the machine-wide write did not happen. The per-user entries
    // are what decides the result.
    EXPECT_EQ(status, reg::kFileNotFound);
}

TEST(HandlerRegistrationTest, RemovalTouchesOnlyTheProductsOwnSelection)
{
    struct Case {
        const char* extension;
        QString value;
        bool removed;
    };
    // The comparison is by exact text. The .txt value is the same class id in lower case, yet it
    // counts as foreign and stays, although the id parser accepts lower case.
    const std::vector<Case> cases = {
        {".md", productClsid(), true},
        {".pdf", QStringLiteral("{11111111-2222-3333-4444-555555555555}"), false},
        {".txt", productClsid().toLower(), false},
    };
    for (const Case& c : cases)
        selectPreviewer(QLatin1String(c.extension), c.value);
    // A selection with further subkeys goes with them.
    setString(reg::Hive::CurrentUser, handler_registration::extensionKey(QStringLiteral(".md")) + QStringLiteral("\\Extra"),
              QString(), QStringLiteral("x"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        // Leaving a foreign selection alone is a success too, so the return code does not tell
        // whether something was removed.
        EXPECT_EQ(removePreviewHandlerForExtension(QString::fromLatin1(c.extension).toStdWString()), S_OK);
        reg::Key key;
        // Opening the key, rather than reading its value, shows that removal takes the whole key
        // with its subkeys and does not merely clear the selection.
        const bool exists = reg::openKey(reg::Hive::CurrentUser, handler_registration::extensionKey(QLatin1String(c.extension)),
                                         reg::Access::Read, &key)
            == reg::kSuccess;
        EXPECT_EQ(exists, !c.removed);
    }
}

TEST(HandlerRegistrationTest, ReadBackWithNothingRegisteredAndHostPaths)
{
    const PreviewHandlerRegistration nothing = readPreviewHandlerRegistration();
    EXPECT_FALSE(nothing.registered);
    EXPECT_FALSE(nothing.listed);
    EXPECT_FALSE(nothing.hostExists);
    EXPECT_TRUE(nothing.dllPath.empty());
    EXPECT_TRUE(nothing.appId.empty());
    // With no library path the folder part is empty, and the host's bare file name is what
    // remains.
    EXPECT_EQ(nothing.hostPath, L"GlimraHost");

    const HandlerFolder folder = makeHandlerFolder();
    // The second form of the path has each slash replaced by a backslash, as a Windows path would
    // have it. The host path has to be derived from either form.
    for (const QString& dll : {folder.dll, QString(folder.dll).replace(QLatin1Char('/'), QLatin1Char('\\'))}) {
        ASSERT_EQ(registerPreviewHandler(dll.toStdWString()), S_OK);
        const PreviewHandlerRegistration read = readPreviewHandlerRegistration();
        EXPECT_TRUE(read.registered);
        EXPECT_TRUE(read.listed);
        EXPECT_EQ(read.appId, L"{6D2B5079-2F0B-48DD-AB7F-97CEC514D30B}");
        const QChar separator = dll.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
        // The host path keeps everything up to and including the last separator:
        // "/a/libGlimraHandler.so" becomes "/a/GlimraHost".
        EXPECT_EQ(QString::fromStdWString(read.hostPath),
                  dll.left(dll.lastIndexOf(separator) + 1) + QStringLiteral("GlimraHost"));
        // On the file system these tests run on, a backslash is an ordinary character. The path is
        // derived correctly but names no existing file.
        EXPECT_EQ(read.hostExists, separator == QLatin1Char('/'));
    }
}

TEST(HandlerRegistrationTest, RegistrableExtensionsFollowTheCatalogAndDropUnsafeNames)
{
    // The custom formats are written straight into the registry, so the names reach the listing
    // unfiltered. A backslash separates registry keys, so ".a\b" would address a nested key, and
    // ".tar.gz" has a second dot.
    reg::setKeyValue(reg::Hive::CurrentUser, QStringLiteral("Software\\Glimra\\CustomFormats"), QStringLiteral("CodeRenderer"),
                     reg::REG_MULTI_SZ,
                     reg::encodeMultiString({QStringLiteral(".trace"), QStringLiteral(".a\\b"), QStringLiteral(".tar.gz")}));
    const std::vector<ExtensionRegistration> entries = registrableExtensions();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().extension, L".md");
    EXPECT_EQ(entries.front().formatName, L"Markdown");
    EXPECT_FALSE(entries.front().custom);
    // Custom extensions follow the built-in catalog. Of the three stored names just ".trace"
    // survives, so it is the last entry.
    EXPECT_EQ(entries.back().extension, L".trace");
    EXPECT_TRUE(entries.back().custom);
    EXPECT_EQ(entries.back().formatName, L"Code Custom");
    for (const ExtensionRegistration& entry : entries) {
        EXPECT_NE(entry.extension, L".a\\b");
        EXPECT_NE(entry.extension, L".tar.gz");
    }
}

TEST(HandlerRegistrationTest, RegisterAllStopsAtTheFirstFailureAndKeepsWhatWasWritten)
{
    const HRESULT refused = hresultFromWin32(reg::kAccessDenied);
    setExtensionWriteFaultForTesting([refused](const std::wstring& extension) {
        return extension == L".pdf" ? refused : S_OK;
    });
    // Unlike a journal batch, which goes on past a refused extension, this run ends at .pdf and
    // returns the hook's code. Nothing is rolled back.
    const HRESULT result = registerAllFormats(L"/opt/libGlimraHandler.so");
    setExtensionWriteFaultForTesting(nullptr);
    EXPECT_EQ(result, refused);
    // The catalog lists Markdown and images before PDF, Office after it.
    EXPECT_TRUE(currentValue(QStringLiteral(".md")).isProductClsid());
    EXPECT_TRUE(currentValue(QStringLiteral(".png")).isProductClsid());
    EXPECT_FALSE(currentValue(QStringLiteral(".pdf")).present);
    EXPECT_FALSE(currentValue(QStringLiteral(".docx")).present);
}

TEST(HandlerRegistrationTest, UnregisterRemovesEverythingOwnAndSparesOthers)
{
    EXPECT_EQ(unregisterServer(), S_OK);  // a clean registry stays clean
    ASSERT_EQ(registerAllFormats(L"/opt/libGlimraHandler.so"), S_OK);
    // Another program takes .pdf after the registration. Unregistering must judge by the current
    // value, not by what was once written.
    selectPreviewer(QStringLiteral(".pdf"), QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
    // A second class counts as the product's own as well. It is selected for .txt per user and
    // machine-wide and is listed, so that removal has to find it in each of these places.
    const QString demo = QString::fromWCharArray(handler_registration::kTxtDemoClsid);
    selectPreviewer(QStringLiteral(".txt"), demo);
    setString(reg::Hive::LocalMachine, handler_registration::extensionKey(QStringLiteral(".txt")), QString(), demo);
    listPreviewHandler(handler_registration::kTxtDemoClsid, L"Demo");

    EXPECT_EQ(unregisterServer(), S_OK);
    EXPECT_FALSE(currentValue(QStringLiteral(".md")).keyExists);
    EXPECT_FALSE(currentValue(QStringLiteral(".txt")).keyExists);
    EXPECT_EQ(valueText(currentValue(QStringLiteral(".pdf"))), QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
    EXPECT_FALSE(readPreviewHandlerRegistration().registered);
    for (const QString& name : {productClsid(), demo}) {
        long status = 0;
        valueAt(reg::Hive::CurrentUser, kListing, name, reg::View::Default, &status);
        EXPECT_EQ(status, reg::kFileNotFound);
        // The 32-bit view is read here because an entry left there would not show up in the
        // per-user check above.
        valueAt(reg::Hive::LocalMachine, kListing, name, reg::View::Wow64_32, &status);
        EXPECT_EQ(status, reg::kFileNotFound);
    }
    reg::Key key;
    EXPECT_EQ(reg::openKey(reg::Hive::LocalMachine, kClassKey, reg::Access::Read, &key, reg::View::Wow64_32), reg::kFileNotFound);
    EXPECT_EQ(reg::openKey(reg::Hive::LocalMachine, handler_registration::extensionKey(QStringLiteral(".txt")),
                           reg::Access::Read, &key),
              reg::kFileNotFound);

    // A per-user registry that cannot be read: nothing can be told removed.
    ASSERT_EQ(registerAllFormats(L"/opt/libGlimraHandler.so"), S_OK);
    // This step comes last because it overwrites the per-user hive's file with text that cannot be
    // parsed. An unreadable hive must not be taken for an empty one, which would report success.
    glimra_test::writeFile(reg::hiveFilePath(reg::Hive::CurrentUser), "{torn");
    EXPECT_EQ(unregisterServer(), hresultFromWin32(reg::kInvalidData));
    EXPECT_EQ(removePreviewHandlerForExtension(L".md"), hresultFromWin32(reg::kInvalidData));
}

TEST(ShellAssociationTest, ProgIdFirstThenTheExtensionTheBufferBoundAndTheClassLibrary)
{
    QString text;
    EXPECT_EQ(platform::shell::queryShellExtension(QStringLiteral(".md"), handler_registration::shellexGuid(), &text),
              static_cast<HRESULT>(0x80070483u));
    selectPreviewer(QStringLiteral(".md"), productClsid());
    EXPECT_EQ(platform::shell::queryShellExtension(QStringLiteral(".md"), handler_registration::shellexGuid(), &text), S_OK);
    EXPECT_EQ(text, productClsid());
    // The user's own selection for .md is still in place, but the machine-wide ProgID wins. This
    // is the order that can leave a written selection without effect.
    machineProgIdPreviewer(QStringLiteral(".md"), QStringLiteral("Other.Markdown"), QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}"));
    EXPECT_EQ(platform::shell::queryShellExtension(QStringLiteral(".md"), handler_registration::shellexGuid(), &text), S_OK);
    EXPECT_EQ(text, QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}"));
    // The lookup has room for 64 characters including the terminator. 64 letters need 65 and fail,
    // while the 63 tried next need exactly 64 and pass. A class id in braces has 38 and fits.
    selectPreviewer(QStringLiteral(".csv"), QString(64, QLatin1Char('x')));
    EXPECT_EQ(platform::shell::queryShellExtension(QStringLiteral(".csv"), handler_registration::shellexGuid(), &text),
              E_POINTER);
    selectPreviewer(QStringLiteral(".csv"), QString(63, QLatin1Char('x')));
    EXPECT_EQ(platform::shell::queryShellExtension(QStringLiteral(".csv"), handler_registration::shellexGuid(), &text), S_OK);

    // The class's library: the per-user registration over the machine's.
    QString library;
    EXPECT_EQ(platform::shell::inprocServerPath(productClsid(), &library), static_cast<HRESULT>(0x80040154u));
    setString(reg::Hive::LocalMachine, kClassKey + QStringLiteral("\\InprocServer32"), QString(), QStringLiteral("/machine/lib.so"));
    EXPECT_EQ(platform::shell::inprocServerPath(productClsid(), &library), S_OK);
    EXPECT_EQ(library, QStringLiteral("/machine/lib.so"));
    // The machine-wide path is still there, so this shows precedence and not merely a fallback.
    setString(reg::Hive::CurrentUser, kClassKey + QStringLiteral("\\InprocServer32"), QString(), QStringLiteral("/user/libGlimraHandler.so"));
    EXPECT_EQ(platform::shell::inprocServerPath(productClsid(), &library), S_OK);
    EXPECT_EQ(library, QStringLiteral("/user/libGlimraHandler.so"));

    GUID guid;
    // Parsing ignores case, and formatting gives upper case with braces. Text that went through
    // both can therefore be compared exactly with productClsid().
    EXPECT_EQ(platform::com::clsidFromString(productClsid().toLower(), &guid), S_OK);
    EXPECT_EQ(platform::com::stringFromGuid(guid), productClsid());
    // The braces are required, and so is the full number of digits: the second entry is one digit
    // short.
    for (const char* bad : {"3C9E1A57-6B2D-4F80-9D13-A2E45B7C0F68", "{3C9E1A57-6B2D-4F80-9D13-A2E45B7C0F6}", "{nonsense}", ""})
        EXPECT_EQ(platform::com::clsidFromString(QLatin1String(bad), &guid), E_INVALIDARG) << bad;
    EXPECT_EQ(hresultFromWin32(2), static_cast<HRESULT>(0x80070002u));
    // Zero must map to S_OK. Adding the 0x80070000 prefix without a special case would turn
    // success into a failure code.
    EXPECT_EQ(hresultFromWin32(0), S_OK);
}

} // namespace
