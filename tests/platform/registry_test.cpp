/*
 * Exercises a registry that keeps its hives in files under registryRoot(), both through open Key
 * handles and through the calls that take a hive and a path. The fixture deletes that folder
 * before each test, so a test first writes the keys it wants to read. Several tests also go below
 * these calls: they parse a hive file, overwrite its bytes or compare them before and after. The
 * read-only switch is an environment variable and the log sink is global, so both are reset around
 * each test. Messages arrive through collectLog, which appends to one shared list.
 */
#include "platform/log_sink.h"
#include "platform/registry.h"
#include "platform/registry_store.h"

#include "tests/support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform::registry;

namespace {

QStringList& loggedMessages()
{
    static QStringList messages;
    return messages;
}

void collectLog(const QString& message)
{
    loggedMessages().append(message);
}

QByteArray readFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every test starts from an empty registry, HKLM writable and no log sink.
class Registry : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(registryRoot()).removeRecursively();
        // A test that stops at a failed ASSERT can't undo its own qputenv, and the variable would
        // outlive it in this process. Clearing it here and in TearDown keeps the next test from
        // finding HKLM read-only.
        qunsetenv("GLIMRA_REGISTRY_HKLM_READONLY");
        loggedMessages().clear();
        platform::setLogSink(nullptr);
    }
    void TearDown() override
    {
        qunsetenv("GLIMRA_REGISTRY_HKLM_READONLY");
        platform::setLogSink(nullptr);
    }
};

// Joins the value names in enumeration order, so one string comparison checks both the names and
// their order. The loop stops at the first result other than kSuccess, so a failed read looks like
// the end of the list. The unnamed value is shown as (default), since an empty name would be hard
// to see between commas.
QString valueNames(const Key& key)
{
    QStringList names;
    Value value;
    for (std::uint32_t i = 0; enumValue(key, i, &value) == kSuccess; ++i)
        names.append(value.name.isEmpty() ? QStringLiteral("(default)") : value.name);
    return names.join(QLatin1Char(','));
}

QString subKeyNames(const Key& key)
{
    QStringList names;
    QString name;
    for (std::uint32_t i = 0; enumSubKey(key, i, &name) == kSuccess; ++i)
        names.append(name);
    return names.join(QLatin1Char(','));
}

} // namespace

TEST_F(Registry, TypedValuesRoundTripThroughTheFile)
{
    // The odd cases show that data is stored as bytes, whatever the type says. Unterminated is a
    // REG_SZ of three bytes, one and a half UTF-16 units, and None has no data at all. Binary
    // passes its length because its leading zero byte would otherwise end the literal at once.
    const struct {
        const char* name;
        std::uint32_t type;
        QByteArray data;
    } cases[] = {
        {"", REG_SZ, encodeString(QStringLiteral("Glimra Preview Handler"))},
        {"Expand", REG_EXPAND_SZ, encodeString(QStringLiteral("%HOME%/x"))},
        {"Multi", REG_MULTI_SZ, encodeMultiString({QStringLiteral(".md"), QStringLiteral("\u00e4\U0001F600")})},
        {"Dword", REG_DWORD, encodeDword(0xDEADBEEFu)},
        {"Qword", REG_QWORD, encodeQword(0x0123456789ABCDEFull)},
        {"Binary", REG_BINARY, QByteArray("\0\x01\xff\x00z", 5)},
        {"Unterminated", REG_SZ, QByteArray("a\0b", 3)},
        {"None", REG_NONE, QByteArray()},
    };
    const QString path = QStringLiteral("Software\\Glimra\\Types");
    for (const auto& c : cases)
        ASSERT_EQ(setKeyValue(Hive::CurrentUser, path, QString::fromUtf8(c.name), c.type, c.data), kSuccess) << c.name;

    // What another process would read: the file parsed afresh.
    store::Node root;
    QString error;
    ASSERT_EQ(store::parse(readFileBytes(hiveFilePath(Hive::CurrentUser)), &root, &error), kSuccess) << qPrintable(error);
    const store::Node* node = store::findNode(root, path.split(QLatin1Char('\\')));
    ASSERT_NE(node, nullptr);
    // Checked before the loop, which indexes node->values with the case number. That indexing also
    // requires the file to keep the values in the order they were written.
    ASSERT_EQ(node->values.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        Value value;
        ASSERT_EQ(getValue(Hive::CurrentUser, path, QString::fromUtf8(cases[i].name), &value), kSuccess);
        EXPECT_EQ(value.type, cases[i].type) << cases[i].name;
        EXPECT_EQ(value.data, cases[i].data) << cases[i].name;
        EXPECT_EQ(node->values[i].name, QString::fromUtf8(cases[i].name));
        EXPECT_EQ(node->values[i].data, cases[i].data) << cases[i].name;
    }

    // Decoders read the same bytes back.
    Value value;
    ASSERT_EQ(getValue(Hive::CurrentUser, path, QStringLiteral("Multi"), &value), kSuccess);
    EXPECT_EQ(decodeMultiString(value.data), QStringList({QStringLiteral(".md"), QStringLiteral("\u00e4\U0001F600")}));
    std::uint32_t dword = 0;
    std::uint64_t qword = 0;
    EXPECT_TRUE(decodeDword(encodeDword(7), &dword));
    EXPECT_EQ(dword, 7u);
    EXPECT_FALSE(decodeDword(QByteArray(3, '\0'), &dword));
    // 1 << 40 doesn't fit in 32 bits, so a decoder that read just the lower half would give 0.
    EXPECT_TRUE(decodeQword(encodeQword(1ull << 40), &qword));
    EXPECT_EQ(qword, 1ull << 40);
    // These eight bytes are the units a, b, 0 and c. Decoding ends at the zero unit, so c isn't
    // part of the result.
    EXPECT_EQ(decodeString(QByteArray("a\0b\0\0\0c\0", 8)), QStringLiteral("ab"));
    EXPECT_EQ(decodeString(QByteArray("a\0b", 3)), QStringLiteral("a"));  // odd byte dropped
    EXPECT_EQ(decodeMultiString(QByteArray("a\0\0\0\0\0b\0\0\0", 10)), QStringList {QStringLiteral("a")});  // stops at the empty string
    EXPECT_EQ(decodeMultiString(QByteArray("a\0\0\0b\0", 6)), QStringList({QStringLiteral("a"), QStringLiteral("b")}));  // no final terminator
    EXPECT_EQ(encodeMultiString({}), QByteArray(2, '\0'));

    // The hive stays private.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(hiveFilePath(Hive::CurrentUser)).constData(), &st), 0);
    // st_mode also holds the file type, so the mask leaves the permission bits. 0600 is read and
    // write for the owner alone; the folder below needs 0700, because entering it takes the x bit.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(registryRoot()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(Registry, NamesAreCaseInsensitiveAndCasePreserving)
{
    Key key;
    ASSERT_EQ(createKey(Hive::CurrentUser, QStringLiteral("Software\\Glimra\\MixedCase"), &key), kSuccess);
    ASSERT_EQ(setValue(key, QStringLiteral("First"), REG_SZ, encodeString(QStringLiteral("1"))), kSuccess);
    ASSERT_EQ(setValue(key, QStringLiteral("Second"), REG_SZ, encodeString(QStringLiteral("2"))), kSuccess);

    // The handle other reaches the same key by a different spelling. What it writes has to show up
    // through key, so a handle must not serve values from a copy made when it was opened.
    Key other;
    ASSERT_EQ(createKey(Hive::CurrentUser, QStringLiteral("SOFTWARE\\glimra\\MIXEDCASE"), &other), kSuccess);
    ASSERT_EQ(setValue(other, QStringLiteral("FIRST"), REG_DWORD, encodeDword(1)), kSuccess);

    Key parent;
    ASSERT_EQ(openKey(Hive::CurrentUser, QStringLiteral("software\\GLIMRA"), Access::Read, &parent), kSuccess);
    EXPECT_EQ(subKeyNames(parent), QStringLiteral("MixedCase"));
    EXPECT_EQ(valueNames(key), QStringLiteral("First,Second"));  // overwrite kept name and place

    Value value;
    ASSERT_EQ(queryValue(key, QStringLiteral("first"), &value), kSuccess);
    EXPECT_EQ(value.type, REG_DWORD);
    EXPECT_EQ(value.name, QStringLiteral("First"));
    ASSERT_EQ(deleteValue(other, QStringLiteral("sEcOnD")), kSuccess);
    EXPECT_EQ(queryValue(key, QStringLiteral("Second"), &value), kFileNotFound);
}

TEST_F(Registry, EnumerationOrderAndKeyInfo)
{
    Key key;
    ASSERT_EQ(createKey(Hive::CurrentUser, QStringLiteral("Software\\Order"), &key), kSuccess);
    for (const char* name : {"c", "a", "", "bbbb"})
        ASSERT_EQ(setValue(key, QString::fromLatin1(name), REG_SZ, encodeString(QString::fromLatin1(name))), kSuccess);
    // Overwriting a keeps its second place, whereas deleting c and writing it again, as done
    // below, moves it to the end.
    ASSERT_EQ(setValue(key, QStringLiteral("a"), REG_BINARY, QByteArray(40, 'x')), kSuccess);
    EXPECT_EQ(valueNames(key), QStringLiteral("c,a,(default),bbbb"));
    ASSERT_EQ(deleteValue(key, QStringLiteral("c")), kSuccess);
    ASSERT_EQ(setValue(key, QStringLiteral("c"), REG_SZ, QByteArray()), kSuccess);
    EXPECT_EQ(valueNames(key), QStringLiteral("a,(default),bbbb,c"));

    // Subkeys come back sorted without regard to case, not in creation order. A plain byte
    // comparison would put Zeta-long-name right after A, because capitals sort before small
    // letters.
    for (const char* name : {"b", "A", "c", "Zeta-long-name"}) {
        Key child;
        ASSERT_EQ(createKey(Hive::CurrentUser, QStringLiteral("Software\\Order\\") + QString::fromLatin1(name), &child), kSuccess);
    }
    EXPECT_EQ(subKeyNames(key), QStringLiteral("A,b,c,Zeta-long-name"));

    KeyInfo info;
    ASSERT_EQ(queryInfo(key, &info), kSuccess);
    // The four values are a, the default one, bbbb and c, so the unnamed value counts too. The
    // longest names are Zeta-long-name with 14 characters and bbbb with 4, and the 40 bytes come
    // from the binary data that replaced a.
    EXPECT_EQ(info.subKeyCount, 4u);
    EXPECT_EQ(info.valueCount, 4u);
    EXPECT_EQ(info.maxSubKeyNameLength, 14u);
    EXPECT_EQ(info.maxValueNameLength, 4u);
    EXPECT_EQ(info.maxValueDataBytes, 40u);

    Value value;
    QString name;
    EXPECT_EQ(enumValue(key, 4, &value), kNoMoreItems);
    EXPECT_EQ(enumSubKey(key, 4, &name), kNoMoreItems);
}

TEST_F(Registry, ViewsAndTheWow6432NodeAlias)
{
    const QString guid = QStringLiteral("{3C9E1A57-6B2D-4F80-9D13-A2E45B7C0F68}");
    // Each row writes through one hive and view and then reads through a second pair. A 32-bit
    // write to Software\C in HKLM appears to the 64-bit view as Software\WOW6432Node\C, and row D
    // shows the alias leading back to the 32-bit view, even in small letters. For class ids the
    // alias sits below Classes instead of directly below Software. HKCU shares its keys between
    // the views, so row F is visible without an alias.
    const struct {
        Hive writeHive;
        View writeView;
        QString writePath;
        Hive readHive;
        View readView;
        QString readPath;
        bool visible;
    } cases[] = {
        {Hive::LocalMachine, View::Wow64_64, QStringLiteral("Software\\A"), Hive::LocalMachine, View::Default, QStringLiteral("Software\\A"), true},
        {Hive::LocalMachine, View::Wow64_64, QStringLiteral("Software\\B"), Hive::LocalMachine, View::Wow64_32, QStringLiteral("Software\\B"), false},
        {Hive::LocalMachine, View::Wow64_32, QStringLiteral("Software\\C"), Hive::LocalMachine, View::Wow64_64, QStringLiteral("Software\\WOW6432Node\\C"), true},
        {Hive::LocalMachine, View::Default, QStringLiteral("software\\wow6432node\\D"), Hive::LocalMachine, View::Wow64_32, QStringLiteral("Software\\D"), true},
        {Hive::LocalMachine, View::Wow64_32, QStringLiteral("Software\\Classes\\CLSID\\") + guid, Hive::LocalMachine, View::Wow64_64, QStringLiteral("Software\\Classes\\WOW6432Node\\CLSID\\") + guid, true},
        {Hive::LocalMachine, View::Wow64_32, QStringLiteral("Software\\E"), Hive::LocalMachine, View::Wow64_64, QStringLiteral("Software\\E"), false},
        {Hive::CurrentUser, View::Wow64_32, QStringLiteral("Software\\F"), Hive::CurrentUser, View::Wow64_64, QStringLiteral("Software\\F"), true},
        {Hive::LocalMachine, View::Wow64_64, QStringLiteral("Software\\G"), Hive::CurrentUser, View::Default, QStringLiteral("Software\\G"), false},
    };
    for (const auto& c : cases) {
        // The stored text is the path it was written to, so a successful read also shows which
        // write it found.
        ASSERT_EQ(setKeyValue(c.writeHive, c.writePath, QString(), REG_SZ, encodeString(c.writePath), c.writeView), kSuccess)
            << qPrintable(c.writePath);
        Value value;
        const long result = getValue(c.readHive, c.readPath, QString(), &value, c.readView);
        EXPECT_EQ(result, c.visible ? kSuccess : kFileNotFound) << qPrintable(c.writePath + " -> " + c.readPath);
        if (c.visible) {
            EXPECT_EQ(decodeString(value.data), c.writePath);
        }
    }

    // Deleting through the alias removes the 32-bit view's key.
    EXPECT_EQ(deleteTree(Hive::LocalMachine, QStringLiteral("Software\\Classes\\WOW6432Node\\CLSID\\") + guid), kSuccess);
    Key key;
    EXPECT_EQ(openKey(Hive::LocalMachine, QStringLiteral("Software\\Classes\\CLSID\\") + guid, Access::Read, &key, View::Wow64_32),
              kFileNotFound);
    EXPECT_TRUE(QFileInfo::exists(hiveFilePath(Hive::LocalMachine, View::Wow64_32)));
    // The 32-bit view of HKLM has a hive file of its own, so code that saves, compares or restores
    // HKLM has to handle two files.
    EXPECT_NE(hiveFilePath(Hive::LocalMachine, View::Wow64_32), hiveFilePath(Hive::LocalMachine));
}

TEST_F(Registry, ClassesRootMergesUserOverMachine)
{
    const QString shellex = QStringLiteral("\\shellex\\{8895B1C6-B41F-4C1C-A562-0D564250836F}");
    auto set = [](Hive hive, const QString& path, const QString& name, const QString& text) {
        return setKeyValue(hive, path, name, REG_SZ, encodeString(text));
    };
    // Four situations are set up: .md just in the machine hive, .txt just in the user's, .both in
    // both, and .none in neither. The user's copy is spelled .BOTH, so the merge has to match keys
    // without regard to case.
    ASSERT_EQ(set(Hive::LocalMachine, QStringLiteral("Software\\Classes\\.md") + shellex, QString(), QStringLiteral("machine-md")), kSuccess);
    ASSERT_EQ(set(Hive::LocalMachine, QStringLiteral("Software\\Classes\\.both") + shellex, QString(), QStringLiteral("machine-both")), kSuccess);
    ASSERT_EQ(set(Hive::LocalMachine, QStringLiteral("Software\\Classes\\.both") + shellex, QStringLiteral("OnlyMachine"), QStringLiteral("m")), kSuccess);
    ASSERT_EQ(set(Hive::CurrentUser, QStringLiteral("Software\\Classes\\.BOTH") + shellex, QString(), QStringLiteral("user-both")), kSuccess);
    ASSERT_EQ(set(Hive::CurrentUser, QStringLiteral("Software\\Classes\\.txt") + shellex, QString(), QStringLiteral("user-txt")), kSuccess);

    // Values are merged one by one, not as whole keys: .both gives the user's default value, yet
    // OnlyMachine still comes through from the machine's key of the same path.
    const struct {
        QString path;
        QString name;
        long result;
        QString text;
    } reads[] = {
        {QStringLiteral(".md") + shellex, QString(), kSuccess, QStringLiteral("machine-md")},
        {QStringLiteral(".both") + shellex, QString(), kSuccess, QStringLiteral("user-both")},
        {QStringLiteral(".both") + shellex, QStringLiteral("OnlyMachine"), kSuccess, QStringLiteral("m")},
        {QStringLiteral(".txt") + shellex, QString(), kSuccess, QStringLiteral("user-txt")},
        {QStringLiteral(".none") + shellex, QString(), kFileNotFound, QString()},
    };
    for (const auto& r : reads) {
        Value value;
        EXPECT_EQ(getValue(Hive::ClassesRoot, r.path, r.name, &value), r.result) << qPrintable(r.path);
        if (r.result == kSuccess) {
            EXPECT_EQ(decodeString(value.data), r.text) << qPrintable(r.path + " " + r.name);
        }
    }

    Key root;
    ASSERT_EQ(openKey(Hive::ClassesRoot, QString(), Access::Read, &root), kSuccess);
    // A key present in both hives is listed once, in the user's spelling.
    EXPECT_EQ(subKeyNames(root), QStringLiteral(".BOTH,.md,.txt"));
    Key both;
    ASSERT_EQ(openKey(Hive::ClassesRoot, QStringLiteral(".both") + shellex, Access::ReadWrite, &both), kSuccess);
    EXPECT_EQ(valueNames(both), QStringLiteral("(default),OnlyMachine"));

    // Writes: to the user's key where it exists, to the machine's where only that exists, new keys per user.
    Value value;
    ASSERT_EQ(setValue(both, QStringLiteral("Written"), REG_DWORD, encodeDword(1)), kSuccess);
    // The checks read HKCU and HKLM directly, because a read through HKCR would succeed wherever
    // the write had gone.
    EXPECT_EQ(getValue(Hive::CurrentUser, QStringLiteral("Software\\Classes\\.both") + shellex, QStringLiteral("Written"), &value), kSuccess);
    ASSERT_EQ(set(Hive::ClassesRoot, QStringLiteral(".md") + shellex, QStringLiteral("Written"), QStringLiteral("x")), kSuccess);
    EXPECT_EQ(getValue(Hive::LocalMachine, QStringLiteral("Software\\Classes\\.md") + shellex, QStringLiteral("Written"), &value), kSuccess);
    ASSERT_EQ(set(Hive::ClassesRoot, QStringLiteral(".new") + shellex, QString(), QStringLiteral("n")), kSuccess);
    EXPECT_EQ(getValue(Hive::CurrentUser, QStringLiteral("Software\\Classes\\.new") + shellex, QString(), &value), kSuccess);
    EXPECT_EQ(getValue(Hive::LocalMachine, QStringLiteral("Software\\Classes\\.new") + shellex, QString(), &value), kFileNotFound);

    // Deleting removes the user's copy first, uncovering the machine's.
    ASSERT_EQ(deleteTree(Hive::ClassesRoot, QStringLiteral(".both")), kSuccess);
    ASSERT_EQ(getValue(Hive::ClassesRoot, QStringLiteral(".both") + shellex, QString(), &value), kSuccess);
    EXPECT_EQ(decodeString(value.data), QStringLiteral("machine-both"));

    // A machine-only key under a read-only HKLM cannot be written through HKCR.
    qputenv("GLIMRA_REGISTRY_HKLM_READONLY", "1");
    // .md still has no user copy here, because the write of Written above went to the machine's
    // key. Had it made one, this call would succeed like the one for .txt below, which goes to
    // HKCU and isn't touched by the switch.
    EXPECT_EQ(set(Hive::ClassesRoot, QStringLiteral(".md") + shellex, QString(), QStringLiteral("y")), kAccessDenied);
    EXPECT_EQ(set(Hive::ClassesRoot, QStringLiteral(".txt") + shellex, QString(), QStringLiteral("y")), kSuccess);
}

TEST_F(Registry, DeleteKeyRefusesSubkeysDeleteTreeRemovesThem)
{
    ASSERT_EQ(setKeyValue(Hive::CurrentUser, QStringLiteral("Software\\Del\\Parent\\Child"), QString(), REG_SZ, encodeString(QStringLiteral("c"))), kSuccess);
    ASSERT_EQ(setKeyValue(Hive::CurrentUser, QStringLiteral("Software\\Del\\Parent"), QStringLiteral("v"), REG_DWORD, encodeDword(2)), kSuccess);
    Key child;
    ASSERT_EQ(openKey(Hive::CurrentUser, QStringLiteral("Software\\Del\\Parent\\Child"), Access::ReadWrite, &child), kSuccess);

    // The steps run in order on one tree, and the one that succeeds has to come last because it
    // removes Parent, which is probed after each step. An empty path names no key below the hive,
    // and both calls refuse it with kInvalidParameter instead of reporting that nothing was found.
    const struct {
        bool tree;
        QString path;
        long result;
        bool parentRemains;
    } steps[] = {
        {false, QStringLiteral("Software\\Del\\Parent"), kAccessDenied, true},
        {false, QStringLiteral("Software\\Del\\Missing"), kFileNotFound, true},
        {true, QStringLiteral("Software\\Del\\Missing"), kFileNotFound, true},
        {false, QString(), kInvalidParameter, true},
        {true, QString(), kInvalidParameter, true},
        {true, QStringLiteral("software\\del\\PARENT"), kSuccess, false},
    };
    for (const auto& s : steps) {
        const long result = s.tree ? deleteTree(Hive::CurrentUser, s.path) : deleteKey(Hive::CurrentUser, s.path);
        EXPECT_EQ(result, s.result) << (s.tree ? "tree " : "key ") << qPrintable(s.path);
        Key parent;
        EXPECT_EQ(openKey(Hive::CurrentUser, QStringLiteral("Software\\Del\\Parent"), Access::Read, &parent),
                  s.parentRemains ? kSuccess : kFileNotFound);
    }

    // A handle to a deleted key reports so.
    Value value;
    // Child went away with its parent's tree while this handle was open. kKeyDeleted lets the
    // holder tell this apart from kFileNotFound, which queryValue gives when the key is there but
    // the value isn't.
    EXPECT_EQ(queryValue(child, QString(), &value), kKeyDeleted);
    EXPECT_EQ(setValue(child, QString(), REG_SZ, QByteArray()), kKeyDeleted);

    ASSERT_EQ(setKeyValue(Hive::CurrentUser, QStringLiteral("Software\\Del\\Leaf"), QString(), REG_SZ, QByteArray()), kSuccess);
    EXPECT_EQ(deleteKey(Hive::CurrentUser, QStringLiteral("Software\\Del\\Leaf")), kSuccess);
    Key del;
    ASSERT_EQ(openKey(Hive::CurrentUser, QStringLiteral("Software\\Del"), Access::Read, &del), kSuccess);
    // Del itself stays when its last subkey is deleted, so it can still be opened and lists
    // nothing.
    EXPECT_EQ(subKeyNames(del), QString());
}

TEST_F(Registry, HandlesParametersAndBufferSizes)
{
    Key key;
    Value value;
    EXPECT_EQ(queryValue(key, QString(), &value), kInvalidHandle);
    EXPECT_EQ(setValue(key, QString(), REG_SZ, QByteArray()), kInvalidHandle);

    ASSERT_EQ(setKeyValue(Hive::CurrentUser, QStringLiteral("Software\\H"), QStringLiteral("v"), REG_BINARY, QByteArray(100, 'x')), kSuccess);
    Key reader;
    Key writer;
    ASSERT_EQ(openKey(Hive::CurrentUser, QStringLiteral("Software\\H"), Access::Read, &reader), kSuccess);
    ASSERT_EQ(openKey(Hive::CurrentUser, QStringLiteral("Software\\H\\"), Access::Write, &writer), kSuccess);
    // The access asked for when opening limits the handle later, in both directions: reader can't
    // set or delete values, and writer can't read them.
    EXPECT_EQ(setValue(reader, QStringLiteral("v"), REG_SZ, QByteArray()), kAccessDenied);
    EXPECT_EQ(deleteValue(reader, QStringLiteral("v")), kAccessDenied);
    EXPECT_EQ(queryValue(writer, QStringLiteral("v"), &value), kAccessDenied);
    EXPECT_EQ(setValue(writer, QStringLiteral("w"), REG_SZ, QByteArray()), kSuccess);

    std::uint32_t needed = 0;
    // The limit is one byte below the 100 stored. The call still reports the type and the size
    // needed but leaves data empty, so a caller can ask again with a larger limit. The next query
    // shows that a limit equal to the size is enough.
    EXPECT_EQ(queryValue(reader, QStringLiteral("v"), &value, 99, &needed), kMoreData);
    EXPECT_EQ(needed, 100u);
    EXPECT_EQ(value.type, REG_BINARY);
    EXPECT_TRUE(value.data.isEmpty());
    EXPECT_EQ(queryValue(reader, QStringLiteral("v"), &value, 100, &needed), kSuccess);
    EXPECT_EQ(value.data.size(), 100);

    // A leading backslash and a doubled one both make an empty name, and a name of 256 characters
    // is too long. A single trailing backslash, as used for writer above, is accepted.
    for (const QString& bad : {QStringLiteral("\\Software"), QStringLiteral("Software\\\\H"), QStringLiteral("Software\\") + QString(256, 'k')}) {
        EXPECT_EQ(createKey(Hive::CurrentUser, bad, &key), kInvalidParameter) << qPrintable(bad.left(20));
        EXPECT_EQ(openKey(Hive::CurrentUser, bad, Access::Read, &key), kInvalidParameter);
    }
    EXPECT_EQ(setValue(writer, QString(16384, 'n'), REG_SZ, QByteArray()), kInvalidParameter);
    EXPECT_EQ(openKey(Hive::CurrentUser, QStringLiteral("Software\\H"), Access::Read, nullptr), kInvalidParameter);
    reader.close();
    EXPECT_FALSE(reader.isOpen());
    EXPECT_EQ(queryValue(reader, QStringLiteral("v"), &value), kInvalidHandle);
}

// Several processes, with two threads each, write to the same hive at once. A write changes one
// entry but has to keep everything the others stored: if two writers started from the same old
// state, the later one would wipe out the other's entry. Counting what is left at the end reveals
// such a loss even where the calls reported kSuccess.
TEST_F(Registry, ConcurrentProcessesAndThreadsLoseNothing)
{
    constexpr int kProcesses = 4;
    constexpr int kThreads = 2;
    constexpr int kValuesPerThread = 20;
    const QString path = QStringLiteral("Software\\Glimra\\Concurrency");

    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // A failed expectation in a child wouldn't reach the parent's results, so the child
            // reports through its exit code, and _exit keeps it from returning into the test
            // runner.
            int failures = 0;
            std::vector<std::thread> threads;
            std::vector<int> threadFailures(kThreads, 0);
            for (int t = 0; t < kThreads; ++t) {
                // t is captured by value because the loop goes on while the thread runs. p can be
                // captured by reference, since the child leaves through _exit before the outer
                // loop could change it.
                threads.emplace_back([&, t] {
                    for (int v = 0; v < kValuesPerThread; ++v) {
                        // For p 3, t 1 and v 19 the name is p3t1v19. No two writers share a name,
                        // so nothing may be overwritten.
                        const QString name = QStringLiteral("p%1t%2v%3").arg(p).arg(t).arg(v);
                        if (setKeyValue(Hive::CurrentUser, path, name, REG_DWORD, encodeDword(static_cast<std::uint32_t>(v))) != kSuccess)
                            ++threadFailures[t];
                        if (setKeyValue(Hive::CurrentUser, path + QStringLiteral("\\") + name, QString(), REG_SZ, encodeString(name)) != kSuccess)
                            ++threadFailures[t];
                    }
                });
            }
            for (int t = 0; t < kThreads; ++t) {
                threads[t].join();
                failures += threadFailures[t];
            }
            ::_exit(failures == 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    Key key;
    ASSERT_EQ(openKey(Hive::CurrentUser, path, Access::Read, &key), kSuccess);
    KeyInfo info;
    ASSERT_EQ(queryInfo(key, &info), kSuccess);
    // 4 processes times 2 threads times 20 values makes 160. The subkeys give the same number,
    // since the threads also make one key per name.
    EXPECT_EQ(info.valueCount, static_cast<std::uint32_t>(kProcesses * kThreads * kValuesPerThread));
    EXPECT_EQ(info.subKeyCount, static_cast<std::uint32_t>(kProcesses * kThreads * kValuesPerThread));
    for (int p = 0; p < kProcesses; ++p) {
        for (int t = 0; t < kThreads; ++t) {
            for (int v = 0; v < kValuesPerThread; ++v) {
                const QString name = QStringLiteral("p%1t%2v%3").arg(p).arg(t).arg(v);
                Value value;
                std::uint32_t number = 0;
                ASSERT_EQ(queryValue(key, name, &value), kSuccess) << qPrintable(name);
                ASSERT_TRUE(decodeDword(value.data, &number));
                EXPECT_EQ(number, static_cast<std::uint32_t>(v));
            }
        }
    }
    // No temporary file is left behind.
    EXPECT_EQ(QDir(registryRoot()).entryList({QStringLiteral("*.tmp.*")}, QDir::Files), QStringList());
}

TEST_F(Registry, CorruptHiveIsReportedAndNeverReplaced)
{
    ASSERT_EQ(setKeyValue(Hive::CurrentUser, QStringLiteral("Software\\Glimra\\Keep"), QStringLiteral("a"), REG_SZ, encodeString(QStringLiteral("x"))), kSuccess);
    const QByteArray valid = readFileBytes(hiveFilePath(Hive::CurrentUser));
    ASSERT_FALSE(valid.isEmpty());
    // v and V are one name to the registry, so a file holding both counts as corrupt and neither
    // value is picked.
    const QByteArray duplicateValue = QByteArray(
        "{\"format\":\"glimra-registry\",\"version\":1,\"keys\":[{\"path\":\"K\",\"values\":["
        "{\"name\":\"v\",\"type\":1,\"data\":\"\"},{\"name\":\"V\",\"type\":1,\"data\":\"\"}]}]}");
    // The bad base64 case relies on the writer putting a space after the colon; without a match
    // the bytes would stay valid and the expectations below would fail. In the bad key path, the
    // JSON string decodes to a, two backslashes and b, which leaves an empty name in the middle.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"garbage", QByteArray("{not json")},
        {"empty file", QByteArray()},
        {"torn write", valid.left(valid.size() / 2)},
        {"other format", QByteArray("{\"format\":\"other\",\"version\":1,\"keys\":[]}")},
        {"bad base64", QByteArray(valid).replace("\"data\": \"", "\"data\": \"*")},
        {"bad key path", QByteArray("{\"format\":\"glimra-registry\",\"version\":1,\"keys\":[{\"path\":\"a\\\\\\\\b\",\"values\":[]}]}")},
        {"duplicate value", duplicateValue},
    };
    platform::setLogSink(&collectLog);
    const QString file = hiveFilePath(Hive::CurrentUser);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        loggedMessages().clear();
        // The file is written directly and not through the registry, so the next call has to
        // notice the new content by itself.
        glimra_test::writeFile(file, c.bytes);
        Value value;
        Key key;
        EXPECT_EQ(getValue(Hive::CurrentUser, QStringLiteral("Software\\Glimra\\Keep"), QStringLiteral("a"), &value), kInvalidData);
        EXPECT_EQ(openKey(Hive::CurrentUser, QStringLiteral("Software"), Access::Read, &key), kInvalidData);
        EXPECT_EQ(createKey(Hive::CurrentUser, QStringLiteral("Software\\New"), &key), kInvalidData);
        EXPECT_EQ(setKeyValue(Hive::CurrentUser, QStringLiteral("Software\\Glimra\\Keep"), QStringLiteral("a"), REG_SZ, QByteArray()), kInvalidData);
        EXPECT_EQ(deleteTree(Hive::CurrentUser, QStringLiteral("Software")), kInvalidData);
        // HKCR merges the user's hive, so the damage must surface here too instead of an answer
        // from the machine's hive alone.
        EXPECT_EQ(getValue(Hive::ClassesRoot, QStringLiteral(".md"), QString(), &value), kInvalidData);
        // Three of the calls above would change the hive. The damaged bytes must survive them,
        // since saving a fresh hive would destroy what could still be recovered.
        EXPECT_EQ(readFileBytes(file), c.bytes);
        // Six calls failed on the same content, yet one message is logged. The different content
        // of the next round is reported again.
        ASSERT_EQ(loggedMessages().size(), 1) << qPrintable(loggedMessages().join(QLatin1Char('\n')));
        EXPECT_TRUE(loggedMessages().first().startsWith(QStringLiteral("Registry.readHive path=") + file));
        EXPECT_TRUE(loggedMessages().first().contains(QStringLiteral("status=13")));
        // Other hives are not affected.
        EXPECT_EQ(setKeyValue(Hive::LocalMachine, QStringLiteral("Software\\Ok"), QString(), REG_SZ, QByteArray()), kSuccess);
    }

    // Once the file is whole again, the hive works.
    glimra_test::writeFile(file, valid);
    Value value;
    EXPECT_EQ(getValue(Hive::CurrentUser, QStringLiteral("Software\\Glimra\\Keep"), QStringLiteral("a"), &value), kSuccess);
}

TEST_F(Registry, ReadOnlyMachineHiveGivesAccessDenied)
{
    ASSERT_EQ(setKeyValue(Hive::LocalMachine, QStringLiteral("Software\\Existing"), QStringLiteral("v"), REG_SZ, encodeString(QStringLiteral("old"))), kSuccess);
    ASSERT_EQ(setKeyValue(Hive::LocalMachine, QStringLiteral("Software\\Existing32"), QString(), REG_SZ, QByteArray(), View::Wow64_32), kSuccess);
    const QByteArray before64 = readFileBytes(hiveFilePath(Hive::LocalMachine));
    const QByteArray before32 = readFileBytes(hiveFilePath(Hive::LocalMachine, View::Wow64_32));
    Key writable;
    // Opened while HKLM was still writable. The switch must also stop this handle, so it has to be
    // checked when writing and not just when a key is opened.
    ASSERT_EQ(openKey(Hive::LocalMachine, QStringLiteral("Software\\Existing"), Access::ReadWrite, &writable), kSuccess);

    qputenv("GLIMRA_REGISTRY_HKLM_READONLY", "1");
    Key key;
    Value value;
    EXPECT_EQ(createKey(Hive::LocalMachine, QStringLiteral("Software\\New"), &key), kAccessDenied);
    EXPECT_EQ(createKey(Hive::LocalMachine, QStringLiteral("Software\\Existing"), &key), kAccessDenied);
    EXPECT_EQ(setKeyValue(Hive::LocalMachine, QStringLiteral("Software\\Existing"), QStringLiteral("v"), REG_SZ, QByteArray()), kAccessDenied);
    // The 32-bit view is covered both when it is asked for by name and when it is reached through
    // the alias.
    EXPECT_EQ(setKeyValue(Hive::LocalMachine, QStringLiteral("Software\\X"), QString(), REG_SZ, QByteArray(), View::Wow64_32), kAccessDenied);
    EXPECT_EQ(setKeyValue(Hive::LocalMachine, QStringLiteral("Software\\WOW6432Node\\X"), QString(), REG_SZ, QByteArray()), kAccessDenied);
    EXPECT_EQ(openKey(Hive::LocalMachine, QStringLiteral("Software\\Existing"), Access::Write, &key), kAccessDenied);
    EXPECT_EQ(setValue(writable, QStringLiteral("v"), REG_SZ, QByteArray()), kAccessDenied);
    EXPECT_EQ(deleteValue(writable, QStringLiteral("v")), kAccessDenied);
    EXPECT_EQ(deleteKey(Hive::LocalMachine, QStringLiteral("Software\\Existing")), kAccessDenied);
    EXPECT_EQ(deleteTree(Hive::LocalMachine, QStringLiteral("Software\\Existing32"), View::Wow64_32), kAccessDenied);
    // A key that doesn't exist is reported as such even now, so the lookup comes before the check
    // for write access.
    EXPECT_EQ(deleteTree(Hive::LocalMachine, QStringLiteral("Software\\Missing")), kFileNotFound);

    // Reading HKLM and writing HKCU still work.
    ASSERT_EQ(openKey(Hive::LocalMachine, QStringLiteral("Software\\Existing"), Access::Read, &key), kSuccess);
    ASSERT_EQ(queryValue(key, QStringLiteral("v"), &value), kSuccess);
    EXPECT_EQ(decodeString(value.data), QStringLiteral("old"));
    EXPECT_EQ(setKeyValue(Hive::CurrentUser, QStringLiteral("Software\\Existing"), QString(), REG_SZ, QByteArray()), kSuccess);
    EXPECT_EQ(readFileBytes(hiveFilePath(Hive::LocalMachine)), before64);
    EXPECT_EQ(readFileBytes(hiveFilePath(Hive::LocalMachine, View::Wow64_32)), before32);
}

TEST_F(Registry, AssociationChangeIsLogged)
{
    platform::setLogSink(&collectLog);
    notifyAssociationChanged();
    ASSERT_EQ(loggedMessages().size(), 1);
    EXPECT_TRUE(loggedMessages().first().startsWith(QStringLiteral("Registry.notifyAssociationChanged")));
    platform::setLogSink(nullptr);
    // With the sink removed this second notice must not reach the list, so the count stays at 1.
    notifyAssociationChanged();
    EXPECT_EQ(loggedMessages().size(), 1);
}
