/*
 * Checks how custom file extensions are stored per renderer in the registry and how they show up
 * in the format catalog. The tests seed values through the registry layer, call the add and remove
 * functions, and read the raw value back, so both the result and its stored form are checked.
 * Several tests assume that the key is absent when they start. The status of a read matters as
 * much as its data, since a deleted value and an empty one are different outcomes.
 */
#include "settings/custom_format_store.h"

#include "platform/registry.h"

#include <gtest/gtest.h>

namespace reg = platform::registry;

namespace {

const QString kKey = QStringLiteral("Software\\Glimra\\CustomFormats");

// Callers that expect the value to be gone pass status and look for kFileNotFound, because the
// returned data alone cannot tell a missing value from an empty one.
reg::Value storedValue(const QString& name, long* status = nullptr)
{
    reg::Value value;
    const long result = reg::getValue(reg::Hive::CurrentUser, kKey, name, &value);
    if (status)
        *status = result;
    return value;
}

bool keyExists()
{
    reg::Key key;
    return reg::openKey(reg::Hive::CurrentUser, kKey, reg::Access::Read, &key) == reg::kSuccess;
}

// Writes past the functions under test, so a value can hold entries they would not store
// themselves, such as "RAW" without a dot. A failed ASSERT in here leaves only this helper, not
// the calling test.
void store(const QString& name, const QStringList& strings)
{
    ASSERT_EQ(reg::setKeyValue(reg::Hive::CurrentUser, kKey, name, reg::REG_MULTI_SZ, reg::encodeMultiString(strings)),
              reg::kSuccess);
}

QStringList decoded(const QString& name)
{
    return reg::decodeMultiString(storedValue(name).data);
}

TEST(CustomFormatStoreTest, AddingMergesNormalisesAndSorts)
{
    // Trimming, lower case and the leading dot turn all three spellings into ".log", so one entry
    // remains.
    ASSERT_TRUE(addCustomFormatExtensions(L"CodeRenderer", {L" .LOG ", L".log", L"log"}));
    EXPECT_EQ(decoded(QStringLiteral("CodeRenderer")), QStringList {QStringLiteral(".log")});

    store(QStringLiteral("PdfRenderer"), {QStringLiteral(".xyz")});
    ASSERT_TRUE(addCustomFormatExtensions(L"PdfRenderer", {L".abc"}));
    const reg::Value value = storedValue(QStringLiteral("PdfRenderer"));
    EXPECT_EQ(value.type, reg::REG_MULTI_SZ);
    // .abc NUL .xyz NUL NUL: 11 code units.
    EXPECT_EQ(value.data.size(), 22);
    EXPECT_EQ(decoded(QStringLiteral("PdfRenderer")), (QStringList {QStringLiteral(".abc"), QStringLiteral(".xyz")}));
}

TEST(CustomFormatStoreTest, BlankInputCreatesTheKeyOnlyAndRewritesAStoredValue)
{
    ASSERT_FALSE(keyExists());
    ASSERT_TRUE(addCustomFormatExtensions(L"ImageRenderer", {L"", L"  "}));
    EXPECT_TRUE(keyExists());
    long status = 0;
    storedValue(QStringLiteral("ImageRenderer"), &status);
    EXPECT_EQ(status, reg::kFileNotFound);

    // Blank input adds nothing, yet the stored list is still normalised and written back: RAW
    // becomes .raw and sorts after .heic.
    store(QStringLiteral("ImageRenderer"), {QStringLiteral("RAW"), QStringLiteral(".heic")});
    ASSERT_TRUE(addCustomFormatExtensions(L"ImageRenderer", {L" "}));
    EXPECT_EQ(decoded(QStringLiteral("ImageRenderer")), (QStringList {QStringLiteral(".heic"), QStringLiteral(".raw")}));
}

TEST(CustomFormatStoreTest, UnknownRendererIsRefusedWithoutWriting)
{
    EXPECT_FALSE(addCustomFormatExtensions(L"NoSuchRenderer", {L".x"}));
    // Renderer names are matched with their case, unlike extensions. A refused name must not even
    // create the key.
    EXPECT_FALSE(addCustomFormatExtensions(L"coderenderer", {L".x"}));
    EXPECT_FALSE(keyExists());
}

TEST(CustomFormatStoreTest, RemovingKeepsTheRestAndDeletesAnEmptiedValue)
{
    store(QStringLiteral("CodeRenderer"), {QStringLiteral(".log"), QStringLiteral(".txt")});
    ASSERT_TRUE(removeCustomFormatExtensions(L"CodeRenderer", {L".LOG"}));
    EXPECT_EQ(decoded(QStringLiteral("CodeRenderer")), QStringList {QStringLiteral(".txt")});

    // Removal normalises its input as well, so "txt" matches ".txt". That was the last entry, and
    // the value itself goes with it.
    ASSERT_TRUE(removeCustomFormatExtensions(L"CodeRenderer", {L"txt"}));
    long status = 0;
    storedValue(QStringLiteral("CodeRenderer"), &status);
    EXPECT_EQ(status, reg::kFileNotFound);
    for (const FormatCatalogEntry& row : formatCatalogWithCustomFormats())
        EXPECT_FALSE(row.custom) << QString::fromStdWString(row.rendererName).toStdString();

    // Removal takes any value name, and one without a value is fine.
    store(QStringLiteral("Foreign"), {QStringLiteral(".q")});
    EXPECT_TRUE(removeCustomFormatExtensions(L"Foreign", {L".q"}));
    EXPECT_TRUE(removeCustomFormatExtensions(L"MarkdownRenderer", {L".md"}));
}

TEST(CustomFormatStoreTest, RemovingFromNothingCreatesTheKeyOnly)
{
    // Removal creates the key even when there is nothing to remove, just as blank input does when
    // adding.
    ASSERT_TRUE(removeCustomFormatExtensions(L"CodeRenderer", {L".log"}));
    EXPECT_TRUE(keyExists());
    long status = 0;
    storedValue(QStringLiteral("CodeRenderer"), &status);
    EXPECT_EQ(status, reg::kFileNotFound);
}

TEST(CustomFormatStoreTest, CatalogQueries)
{
    const std::vector<std::wstring> names = catalogRendererNames();
    const std::vector<std::wstring> expected = {L"MarkdownRenderer", L"ImageRenderer",   L"PdfRenderer",
                                                L"OfficeRenderer",   L"CsvRenderer",     L"LegacyOfficeRenderer",
                                                L"LegacySpreadsheetRenderer", L"CodeRenderer"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(formatDisplayNameForRenderer(L"CodeRenderer"), L"Code");
    // A name that is not in the catalog comes back unchanged.
    EXPECT_EQ(formatDisplayNameForRenderer(L"Whatever"), L"Whatever");

    store(QStringLiteral("CodeRenderer"), {QStringLiteral(".trace")});
    const std::vector<FormatCatalogEntry> rows = formatCatalogWithCustomFormats();
    // One renderer with stored extensions adds one row behind the built-in ones. The size is
    // asserted first because back() needs a row to exist.
    ASSERT_EQ(rows.size(), builtinFormatCatalog().size() + 1);
    EXPECT_EQ(rows.back().displayName, L"Code Custom");
    EXPECT_TRUE(rows.back().custom);
    EXPECT_EQ(rows.back().extensions, std::vector<std::wstring> {L".trace"});
}

} // namespace
