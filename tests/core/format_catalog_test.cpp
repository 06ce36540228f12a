/*
 * Checks the built-in format table, the cleaning of extensions and the reading of custom formats
 * from the registry. The custom cases write raw value bytes under one key of the current user's
 * hive, load them back as catalog rows and compare these with rows written out by hand.
 * seedCustomFormats deletes that key before writing, so one case's values are gone before the next
 * case loads. The same key then serves the direct reads of single values, where the stored type
 * and bytes decide the result.
 */
#include "core/format_catalog.h"

#include "platform/registry.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace registry = platform::registry;

namespace {

// Each seeding deletes this key with its whole subtree, so nothing that must outlive a test run
// may be kept under it.
const QString kCustomFormats = QStringLiteral("Software\\Glimra\\CustomFormats");

// One registry value to write. Type and bytes are stored as given, so a case can pair a type with
// data that does not fit it, such as REG_MULTI_SZ with no bytes.
struct Seed {
    const wchar_t* name;
    std::uint32_t type;
    QByteArray data;
};

// The strings stay apart because encodeString ends each with its own null. {a, "", b} becomes the
// UTF-16 units a, 0, 0, b, 0, 0, where a reader meets the end of the list right after a.
QByteArray multi(std::initializer_list<const wchar_t*> strings)
{
    // Raw REG_MULTI_SZ bytes, empty strings kept where the test puts them.
    QByteArray bytes;
    for (const wchar_t* text : strings)
        bytes.append(registry::encodeString(QString::fromWCharArray(text)));
    // The null that closes the list is one UTF-16 unit, hence two bytes.
    bytes.append(2, '\0');
    return bytes;
}

// A failed ASSERT leaves only this function: the test is marked as failed, but the caller carries
// on with whatever the key then holds.
void seedCustomFormats(const std::vector<Seed>& seeds)
{
    const long cleared = registry::deleteTree(registry::Hive::CurrentUser, kCustomFormats);
    // The key may be absent, as after a case without seeds, so "not found" is as good as deleted.
    ASSERT_TRUE(cleared == registry::kSuccess || cleared == registry::kFileNotFound);
    // Written in the order given, because one case expects its rows back in that order.
    for (const Seed& seed : seeds) {
        ASSERT_EQ(registry::setKeyValue(registry::Hive::CurrentUser, kCustomFormats, QString::fromWCharArray(seed.name),
                                        seed.type, seed.data),
                  registry::kSuccess);
    }
}

// Returns a copy of the first matching row's list, or an empty list when no row has that renderer
// name.
std::vector<std::wstring> builtinExtensions(const std::wstring& rendererName)
{
    for (const FormatCatalogEntry& row : builtinFormatCatalog()) {
        if (row.rendererName == rendererName)
            return row.extensions;
    }
    return {};
}

// The first list is taken by value, so the caller's own list stays unchanged and can serve several
// cases.
std::vector<std::wstring> concat(std::vector<std::wstring> a, const std::vector<std::wstring>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// Pins the order of the rows and, for each list, its length and both ends. An entry in between is
// checked only for being in normalized form.
TEST(FormatCatalog, BuiltinRows)
{
    const std::vector<FormatCatalogEntry>& rows = builtinFormatCatalog();
    const struct {
        const wchar_t* displayName;
        const wchar_t* rendererName;
        size_t extensionCount;
        const wchar_t* first;
        const wchar_t* last;
    } expected[] = {
        {L"Markdown", L"MarkdownRenderer", 2, L".md", L".markdown"},
        {L"Image", L"ImageRenderer", 10, L".svg", L".ico"},
        {L"PDF", L"PdfRenderer", 1, L".pdf", L".pdf"},
        {L"Native Office Preview", L"OfficeRenderer", 9, L".pptx", L".epub"},
        {L"Delimited Spreadsheet", L"CsvRenderer", 2, L".csv", L".tsv"},
        {L"Legacy Word and PowerPoint", L"LegacyOfficeRenderer", 5, L".doc", L".pot"},
        {L"Legacy Excel Spreadsheet", L"LegacySpreadsheetRenderer", 2, L".xls", L".xlt"},
        {L"Code", L"CodeRenderer", 49, L".c", L".cmake"},
    };
    // Must stop the test on a mismatch, since the loop uses the same index for both tables.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].displayName, expected[i].displayName);
        EXPECT_EQ(rows[i].rendererName, expected[i].rendererName);
        // Also guards the next two lines: front() and back() are undefined on an empty list.
        ASSERT_EQ(rows[i].extensions.size(), expected[i].extensionCount);
        EXPECT_EQ(rows[i].extensions.front(), expected[i].first);
        EXPECT_EQ(rows[i].extensions.back(), expected[i].last);
        EXPECT_TRUE(rows[i].enabled);
        EXPECT_FALSE(rows[i].custom);
        for (const std::wstring& extension : rows[i].extensions)
            EXPECT_EQ(normalizeExtension(extension), extension);
    }
    // Compares addresses: a second call must hand out the same object, not an equal copy.
    EXPECT_EQ(&builtinFormatCatalog(), &rows);
}

TEST(FormatCatalog, NormalizesExtensions)
{
    // Whitespace goes wherever it stands, letters become lower case, and a dot is put in front
    // only if none is there: "ta b\t" gives ".tab", while "..md" stays. The no-break and
    // ideographic spaces count as whitespace, and lower case reaches beyond ASCII. Blank input
    // gives an empty string, not a lone dot.
    const struct {
        std::wstring in;
        std::wstring out;
    } single[] = {
        {L" MD ", L".md"},
        {L"TXT", L".txt"},
        {L"..md", L"..md"},
        {L".Md", L".md"},
        {L"ta b\t", L".tab"},
        {L"\u00a0x\u3000", L".x"},
        {L"\u00c4", L".\u00e4"},
        {L"", L""},
        {L" \t\r\n", L""},
    };
    for (const auto& c : single)
        EXPECT_EQ(normalizeExtension(c.in), c.out) << QString::fromStdWString(c.in).toStdString();

    // Five inputs leave two: the blanks drop out, "hcl" and "HCL" merge once normalized, and
    // sorting puts .hcl before .vue.
    EXPECT_EQ(normalizeExtensions({L" .VUE", L"hcl", L"HCL", L"", L"  "}), (std::vector<std::wstring> {L".hcl", L".vue"}));
    // Sorted by UTF-16 code units: a surrogate pair (0xD83D...) comes before U+FFFD.
    EXPECT_EQ(normalizeExtensions({L".\ufffd", L".\U0001F600", L".b"}),
              (std::vector<std::wstring> {L".b", L".\U0001F600", L".\ufffd"}));
    EXPECT_TRUE(normalizeExtensions({}).empty());
}

TEST(FormatCatalog, CustomFormatsFromTheRegistry)
{
    const std::vector<std::wstring> code = builtinExtensions(L"CodeRenderer");
    // A row's display name is the built-in one plus " Custom", or the renderer name plus " Custom"
    // if no built-in row matches it exactly. In the case without terminators, left(2) keeps just
    // the single UTF-16 unit of "x", which must still be read.
    const struct {
        const char* what;
        std::vector<Seed> seeds;
        // Each row needs at least its two names, as the comparison below takes the extensions from
        // index 2 on.
        std::vector<std::vector<std::wstring>> rows;  // display name, renderer name, extensions...
        std::wstring askRenderer;
        std::vector<std::wstring> extensions;
    } cases[] = {
        {"no custom key", {}, {}, L"PdfRenderer", {L".pdf"}},
        {"code extensions added",
         {{L"CodeRenderer", registry::REG_MULTI_SZ, multi({L" .VUE", L"hcl", L"HCL"})}},
         {{L"Code Custom", L"CodeRenderer", L".hcl", L".vue"}},
         L"CodeRenderer",
         concat(code, {L".hcl", L".vue"})},
        {"strings after an empty one are not read",
         {{L"PdfRenderer", registry::REG_MULTI_SZ, multi({L"a", L"", L"b"})}},
         {{L"PDF Custom", L"PdfRenderer", L".a"}},
         L"PdfRenderer",
         {L".pdf", L".a"}},
        {"data without terminators",
         {{L"PdfRenderer", registry::REG_MULTI_SZ, registry::encodeString(QStringLiteral("x")).left(2)}},
         {{L"PDF Custom", L"PdfRenderer", L".x"}},
         L"PdfRenderer",
         {L".pdf", L".x"}},
        {"unknown renderer keeps its own name",
         {{L"FooRenderer", registry::REG_MULTI_SZ, multi({L"foo"})}},
         {{L"FooRenderer Custom", L"FooRenderer", L".foo"}},
         L"FooRenderer",
         {L".foo"}},
        {"other types and blank lists are ignored",
         {{L"CodeRenderer", registry::REG_SZ, registry::encodeString(QStringLiteral(".hcl"))},
          {L"PdfRenderer", registry::REG_MULTI_SZ, multi({L" ", L"\t"})},
          {L"ImageRenderer", registry::REG_MULTI_SZ, QByteArray()},
          {L"CsvRenderer", registry::REG_BINARY, multi({L"psv"})}},
         {},
         L"CodeRenderer",
         code},
        {"renderer names compare case-sensitively",
         {{L"coderenderer", registry::REG_MULTI_SZ, multi({L"hcl"})}},
         {{L"coderenderer Custom", L"coderenderer", L".hcl"}},
         L"CodeRenderer",
         code},
        {"rows in value order, duplicates of built-ins stay",
         {{L"PdfRenderer", registry::REG_MULTI_SZ, multi({L"PDF", L"ai"})},
          {L"LegacyOfficeRenderer", registry::REG_MULTI_SZ, multi({L"wps"})},
          {L"MarkdownRenderer", registry::REG_MULTI_SZ, multi({L"mdx"})}},
         {{L"PDF Custom", L"PdfRenderer", L".ai", L".pdf"},
          {L"Legacy Word and PowerPoint Custom", L"LegacyOfficeRenderer", L".wps"},
          {L"Markdown Custom", L"MarkdownRenderer", L".mdx"}},
         L"PdfRenderer",
         {L".pdf", L".ai", L".pdf"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        seedCustomFormats(c.seeds);
        const std::vector<FormatCatalogEntry> rows = loadCustomFormats();
        ASSERT_EQ(rows.size(), c.rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].displayName, c.rows[i][0]);
            EXPECT_EQ(rows[i].rendererName, c.rows[i][1]);
            EXPECT_EQ(rows[i].extensions, std::vector<std::wstring>(c.rows[i].begin() + 2, c.rows[i].end()));
            EXPECT_TRUE(rows[i].enabled);
            EXPECT_TRUE(rows[i].custom);
        }
        // Built-in extensions come first, then the sorted custom ones, with repeats kept: .pdf
        // followed by the custom .ai and .pdf gives three entries.
        EXPECT_EQ(extensionsForRenderer(c.askRenderer), c.extensions);
    }
    EXPECT_EQ(builtinFormatCatalog().size(), 8u);  // custom rows never join the built-in list
}

// A wrong type, empty data and a missing value all give an empty list, so a caller cannot tell
// them apart by the result.
TEST(FormatCatalog, ReadMultiStringValueRefusesOtherValues)
{
    seedCustomFormats({
        {L"Multi", registry::REG_MULTI_SZ, multi({L"one", L"two"})},
        {L"Text", registry::REG_SZ, registry::encodeString(QStringLiteral("one"))},
        {L"Empty", registry::REG_MULTI_SZ, QByteArray()},
        {L"OddBytes", registry::REG_MULTI_SZ, QByteArray("a\0b", 3)},
    });
    // Opened after seeding, because seeding deletes the key and creates it anew.
    registry::Key key;
    ASSERT_EQ(registry::openKey(registry::Hive::CurrentUser, kCustomFormats, registry::Access::Read, &key), registry::kSuccess);
    // Value names match in any case, so "multi" finds "Multi". OddBytes holds three bytes: the
    // first two form the unit "a" and the odd last one is dropped.
    const struct {
        const wchar_t* name;
        std::vector<std::wstring> strings;
    } cases[] = {
        {L"Multi", {L"one", L"two"}},
        {L"multi", {L"one", L"two"}},
        {L"Text", {}},
        {L"Empty", {}},
        {L"Missing", {}},
        {L"OddBytes", {L"a"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readMultiStringValue(key, c.name), c.strings) << QString::fromWCharArray(c.name).toStdString();

    // A key that was never opened must read as empty too.
    registry::Key closed;
    EXPECT_TRUE(readMultiStringValue(closed, L"Multi").empty());
}
