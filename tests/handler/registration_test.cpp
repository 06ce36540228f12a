// Self-registration and unregistration, through a copy of the library as the
// shell would load it, and in process where a registry refusal is scripted.
#include "associations/handler_registration.h"
#include "core/format_catalog.h"
#include "handler/self_registration.h"
#include "platform/registry.h"
#include "tests/handler/handler_test_support.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace handler_test;
namespace reg = platform::registry;

namespace {

// The two class ids registered by the library: the product's handler and the demonstration for
// ".txt".
const QString kProduct = QStringLiteral("{3C9E1A57-6B2D-4F80-9D13-A2E45B7C0F68}");
const QString kDemo = QStringLiteral("{C71D4E02-95A8-4B3F-8E66-1F0B2D9A7C35}");
// The subkey below an extension's "shellex" key whose default value names the class that previews
// it.
const QString kShellex = QStringLiteral("{8895B1C6-B41F-4C1C-A562-0D564250836F}");
const QString kAppId = QStringLiteral("{6D2B5079-2F0B-48DD-AB7F-97CEC514D30B}");

// Numbers are marked "dword:", so that a DWORD 1 and the text "1" give different lines. All other
// values are decoded as text.
QString valueText(const reg::Value& value)
{
    std::uint32_t number = 0;
    if (value.type == reg::REG_DWORD && reg::decodeDword(value.data, &number))
        return QStringLiteral("dword:%1").arg(number);
    return reg::decodeString(value.data);
}

// Every value under the key as "path|name=data", keys in registry order.
void dump(reg::Hive hive, reg::View view, const QString& path, QStringList* out)
{
    // A key that can't be opened adds no lines and raises no error, so a hive without content
    // gives an empty list.
    reg::Key key;
    if (reg::openKey(hive, path, reg::Access::Read, &key, view) != reg::kSuccess)
        return;
    reg::Value value;
    // A default value has an empty name and so reads "path|=data", the form the expected lines
    // use.
    for (std::uint32_t i = 0; reg::enumValue(key, i, &value) == reg::kSuccess; ++i)
        out->append(path + QLatin1Char('|') + value.name + QLatin1Char('=') + valueText(value));
    QString name;
    // Goes down depth first after the key's own values. The root has an empty path, so its
    // children start without a backslash.
    for (std::uint32_t i = 0; reg::enumSubKey(key, i, &name) == reg::kSuccess; ++i)
        dump(hive, view, path.isEmpty() ? name : path + QLatin1Char('\\') + name, out);
}

QStringList dumpHive(reg::Hive hive, reg::View view = reg::View::Default)
{
    QStringList lines;
    dump(hive, view, QString(), &lines);
    return lines;
}

// Reads the class chosen for an extension in one hive and view. An empty result means that no
// selection is there, which the tests compare with an empty string.
QString selection(reg::Hive hive, const QString& extension, reg::View view = reg::View::Default)
{
    reg::Value value;
    if (reg::getValue(hive, QStringLiteral("Software\\Classes\\") + extension + QStringLiteral("\\shellex\\") + kShellex,
                      QString(), &value, view)
        != reg::kSuccess)
        return QString();
    return reg::decodeString(value.data);
}

// The lines one class leaves in a dump: four values on the class key and two on its InprocServer32
// key, where the default value is the library's path.
QStringList classLines(const QString& clsid, const QString& name, const QString& dllPath)
{
    const QString key = QStringLiteral("Software\\Classes\\CLSID\\") + clsid;
    return {key + QStringLiteral("|=") + name,
            key + QStringLiteral("|DisplayName=") + name,
            key + QStringLiteral("|AppID=") + kAppId,
            key + QStringLiteral("|DisableLowILProcessIsolation=dword:1"),
            key + QStringLiteral("\\InprocServer32|=") + dllPath,
            key + QStringLiteral("\\InprocServer32|ThreadingModel=Apartment")};
}

// What one registration writes for the current user.
QStringList expectedUserLayout(const QString& dllPath, bool txtToDemo)
{
    QStringList lines = classLines(kProduct, QStringLiteral("Glimra Preview Handler"), dllPath)
        + classLines(kDemo, QStringLiteral("Glimra TXT No-Focus Demo Handler"), dllPath);
    const QString list = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\PreviewHandlers|");
    lines << list + kProduct + QStringLiteral("=Glimra Preview Handler")
          << list + kDemo + QStringLiteral("=Glimra TXT No-Focus Demo Handler");
    // The extensions come from the catalog itself, so the expectation follows when formats are
    // added. Only ".txt" can point at the demonstration.
    for (const FormatCatalogEntry& row : builtinFormatCatalog()) {
        for (const std::wstring& extension : row.extensions) {
            const QString ext = QString::fromStdWString(extension);
            lines << QStringLiteral("Software\\Classes\\") + ext + QStringLiteral("\\shellex\\") + kShellex
                    + QStringLiteral("|=") + (ext == QLatin1String(".txt") && txtToDemo ? kDemo : kProduct);
        }
    }
    // A dump comes in registry order, so both sides are sorted before they are compared. An
    // extension listed in two rows is still one key with one default value, hence a single line.
    lines.sort();
    lines.removeDuplicates();
    return lines;
}

QStringList sorted(QStringList lines)
{
    lines.sort();
    return lines;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RegistrationTest : public HandlerTest {};

} // namespace

TEST_F(RegistrationTest, RegistersPerUserWithAReadOnlyMachineHiveAndTwiceIsOnce)
{
    // With the machine hive refusing writes, registration still has to succeed on the user's hive
    // alone.
    qputenv("GLIMRA_REGISTRY_HKLM_READONLY", "1");
    HandlerLibrary library;
    ASSERT_TRUE(library.loaded());
    EXPECT_EQ(library.registerServer(), S_OK);
    // Without its host beside, ".txt" keeps the product's selection.
    EXPECT_EQ(sorted(dumpHive(reg::Hive::CurrentUser)), expectedUserLayout(library.path(), false));
    EXPECT_TRUE(dumpHive(reg::Hive::LocalMachine).isEmpty());
    // The raw file is compared, not just the dump, so a second registration must leave the stored
    // hive the same byte for byte.
    const QByteArray once = fileBytes(reg::hiveFilePath(reg::Hive::CurrentUser));
    EXPECT_EQ(library.registerServer(), S_OK);
    EXPECT_EQ(fileBytes(reg::hiveFilePath(reg::Hive::CurrentUser)), once);
    qunsetenv("GLIMRA_REGISTRY_HKLM_READONLY");
}

TEST_F(RegistrationTest, TxtPointsAtTheDemonstrationOnlyWithItsHostBeside)
{
    for (const bool withTxtHost : {false, true}) {
        SCOPED_TRACE(withTxtHost ? "host beside" : "no host");
        // Each round starts without hive files. Otherwise a selection left by one round could pass
        // for the result of the next.
        QFile::remove(reg::hiveFilePath(reg::Hive::CurrentUser));
        QFile::remove(reg::hiveFilePath(reg::Hive::LocalMachine, reg::View::Wow64_64));
        QFile::remove(reg::hiveFilePath(reg::Hive::LocalMachine, reg::View::Wow64_32));
        HandlerLibrary library(HandlerLibrary::Options {false, withTxtHost});
        ASSERT_EQ(library.registerServer(), S_OK);
        const QString expected = withTxtHost ? kDemo : kProduct;
        EXPECT_EQ(selection(reg::Hive::CurrentUser, QStringLiteral(".txt")), expected);
        EXPECT_EQ(sorted(dumpHive(reg::Hive::CurrentUser)), expectedUserLayout(library.path(), withTxtHost));
        // Machine-wide the demonstration class is written in the 32-bit view,
        // the ".txt" selection in both, only with the host.
        const QString machineTxt = withTxtHost ? kDemo : QString();
        // In the round without the host the expected text is empty, so the machine-wide selection
        // must be absent and not point at the product.
        EXPECT_EQ(selection(reg::Hive::LocalMachine, QStringLiteral(".txt"), reg::View::Wow64_64), machineTxt);
        EXPECT_EQ(selection(reg::Hive::LocalMachine, QStringLiteral(".txt"), reg::View::Wow64_32), machineTxt);
        // Checked in both rounds: the demonstration class is registered with or without its host,
        // and only the ".txt" selection depends on it.
        reg::Value value;
        EXPECT_EQ(reg::getValue(reg::Hive::LocalMachine, QStringLiteral("Software\\Classes\\CLSID\\") + kDemo
                                    + QStringLiteral("\\InprocServer32"),
                                QString(), &value, reg::View::Wow64_32),
                  reg::kSuccess);
        EXPECT_EQ(reg::decodeString(value.data), library.path());
    }
}

TEST_F(RegistrationTest, ARefusedFirstExtensionStopsBeforeTheDemonstration)
{
    const std::wstring first = registrableExtensions().front().extension;
    // Win32 error 5, access denied, in its HRESULT form. The same value has to come back from
    // registerServer unchanged.
    const HRESULT refused = hresultFromWin32(5);
    // The callback holds references to the two locals above, so it is taken out again right after
    // the call. It refuses just the first extension; later ones would succeed, so their absence
    // below shows that the loop stopped.
    setExtensionWriteFaultForTesting([&](const std::wstring& extension) { return extension == first ? refused : S_OK; });
    EXPECT_EQ(self_registration::registerServer(moduleFolder + QStringLiteral("/libGlimraHandler.so")), refused);
    setExtensionWriteFaultForTesting(nullptr);
    const QStringList layout = dumpHive(reg::Hive::CurrentUser);
    EXPECT_FALSE(layout.filter(kProduct).isEmpty()); // the class came first
    EXPECT_TRUE(layout.filter(kDemo).isEmpty());
    EXPECT_TRUE(layout.filter(QStringLiteral("\\shellex\\")).isEmpty());
}

TEST_F(RegistrationTest, UnregisterLeavesNothingOfOursAndKeepsForeignSelections)
{
    // With the demonstration's host beside, ".txt" points at the demonstration, so selections of
    // both classes have to be removed.
    HandlerLibrary library(HandlerLibrary::Options {false, true});
    EXPECT_EQ(library.unregisterServer(), S_OK); // a clean registry
    ASSERT_EQ(library.registerServer(), S_OK);
    // Another program took ".md" since.
    const QString foreign = QStringLiteral("{00000000-1111-2222-3333-444444444444}");
    // Overwrites the default value that registration has just set. Unregistering must look at the
    // value and not only at the extension, or it would delete this choice as well.
    reg::setKeyValue(reg::Hive::CurrentUser, QStringLiteral("Software\\Classes\\.md\\shellex\\") + kShellex, QString(),
                     reg::REG_SZ, reg::encodeString(foreign));
    EXPECT_EQ(library.unregisterServer(), S_OK);
    // Joins the user's hive and both machine views. The filters match anywhere in a line, so a
    // class id left in a key path counts as much as one left in a value.
    QStringList left = dumpHive(reg::Hive::CurrentUser) + dumpHive(reg::Hive::LocalMachine, reg::View::Wow64_64)
        + dumpHive(reg::Hive::LocalMachine, reg::View::Wow64_32);
    EXPECT_TRUE(left.filter(kProduct).isEmpty()) << left.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(left.filter(kDemo).isEmpty()) << left.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(selection(reg::Hive::CurrentUser, QStringLiteral(".md")), foreign);
}
