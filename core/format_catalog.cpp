/*
 * Pairs renderer names with the file extensions they preview, joining a fixed table to rows read
 * from the current user's registry. The table is built on first use and shared by reference, while
 * custom rows are built anew and returned by value. Registry strings are decoded, normalised,
 * sorted and stripped of duplicates before they become a row. Built-in rows skip that path, so
 * their extensions have to be typed in normalised form already.
 */
#include "core/format_catalog.h"

#include "platform/registry.h"

#include <QString>

#include <algorithm>

namespace registry = platform::registry;

namespace {

const wchar_t kCustomFormatsKey[] = L"Software\\Glimra\\CustomFormats";

// Leaves enabled and custom at their defaults, true and false; custom staying false is what marks
// the row as built in.
FormatCatalogEntry builtinRow(const wchar_t* displayName, const wchar_t* rendererName,
                              std::vector<std::wstring> extensions)
{
    FormatCatalogEntry entry;
    entry.displayName = displayName;
    entry.rendererName = rendererName;
    entry.extensions = std::move(extensions);
    return entry;
}

std::vector<FormatCatalogEntry> makeBuiltinCatalog()
{
    // Lookups compare renderer names exactly, so renaming one here cuts it off from registry
    // values stored under the old name.
    return {
        builtinRow(L"Markdown", L"MarkdownRenderer", {L".md", L".markdown"}),
        builtinRow(L"Image", L"ImageRenderer",
                   {L".svg", L".png", L".jpg", L".jpeg", L".gif", L".bmp", L".webp", L".tif", L".tiff", L".ico"}),
        builtinRow(L"PDF", L"PdfRenderer", {L".pdf"}),
        builtinRow(L"Native Office Preview", L"OfficeRenderer",
                   {L".pptx", L".docx", L".xlsx", L".pptm", L".docm", L".xlsm", L".rtf", L".odt", L".epub"}),
        builtinRow(L"Delimited Spreadsheet", L"CsvRenderer", {L".csv", L".tsv"}),
        // Describes these formats to the user and to Explorer only; the renderer
        // registry serves them through the legacy Word and PowerPoint renderers.
        builtinRow(L"Legacy Word and PowerPoint", L"LegacyOfficeRenderer", {L".doc", L".dot", L".ppt", L".pps", L".pot"}),
        builtinRow(L"Legacy Excel Spreadsheet", L"LegacySpreadsheetRenderer", {L".xls", L".xlt"}),
        builtinRow(L"Code", L"CodeRenderer",
                   {L".c",     L".cc",   L".cpp",   L".cxx",   L".h",      L".hpp",    L".hh",    L".java",  L".py",
                    L".js",    L".jsx",  L".ts",    L".tsx",   L".cs",     L".go",     L".rs",    L".php",   L".rb",
                    L".swift", L".kt",   L".kts",   L".m",     L".mm",     L".sql",    L".json",  L".xml",   L".html",
                    L".htm",   L".css",  L".scss",  L".sass",  L".less",   L".sh",     L".bash",  L".ps1",   L".yml",
                    L".yaml",  L".toml", L".ini",   L".cfg",   L".conf",   L".log",    L".txt",   L".vue",   L".svelte",
                    L".lua",   L".dart", L".gradle", L".cmake"}),
    };
}

// The strings of REG_MULTI_SZ data up to its first empty string; empty for another type.
std::vector<std::wstring> multiStrings(const registry::Value& value)
{
    std::vector<std::wstring> strings;
    // The decoder is handed bare bytes without their type, so data of another type has to be
    // turned away before it.
    if (value.type != registry::REG_MULTI_SZ || value.data.isEmpty())
        return strings;
    // decodeMultiString stops at the first empty string and copes with data
    // that lacks its final terminators.
    for (const QString& text : registry::decodeMultiString(value.data))
        strings.push_back(text.toStdWString());
    return strings;
}

// Falls back to the renderer name itself, so a custom row has a title even when no built-in row
// matches: "CsvRenderer" leads to "Delimited Spreadsheet Custom", an unlisted "FooRenderer" to
// "FooRenderer Custom".
std::wstring builtinDisplayName(const std::wstring& rendererName)
{
    for (const FormatCatalogEntry& entry : builtinFormatCatalog()) {
        if (entry.rendererName == rendererName)
            return entry.displayName;
    }
    return rendererName;
}

} // namespace

const std::vector<FormatCatalogEntry>& builtinFormatCatalog()
{
    // Initialisation of a local static runs once even when several threads make the first call
    // together, and the returned reference outlives the call.
    static const std::vector<FormatCatalogEntry> catalog = makeBuiltinCatalog();
    return catalog;
}

std::vector<FormatCatalogEntry> loadCustomFormats()
{
    std::vector<FormatCatalogEntry> rows;
    registry::Key key;
    // A key that cannot be opened counts as having no custom formats; the caller sees an empty
    // list, not an error.
    if (registry::openKey(registry::Hive::CurrentUser, QString::fromWCharArray(kCustomFormatsKey),
                          registry::Access::Read, &key) != registry::kSuccess)
        return rows;
    registry::KeyInfo info;
    if (registry::queryInfo(key, &info) != registry::kSuccess)
        return rows;
    for (std::uint32_t index = 0; index < info.valueCount; ++index) {
        registry::Value value;
        // An unreadable value or one of another type costs only its own row; the loop goes on with
        // the next index.
        if (registry::enumValue(key, index, &value) != registry::kSuccess || value.type != registry::REG_MULTI_SZ)
            continue;
        // The value's name is the renderer name and its data the extensions. The name is not
        // checked against the built-in table.
        const std::wstring rendererName = value.name.toStdWString();
        std::vector<std::wstring> extensions = normalizeExtensions(multiStrings(value));
        if (extensions.empty())
            continue;
        FormatCatalogEntry row;
        row.displayName = builtinDisplayName(rendererName) + L" Custom";
        row.rendererName = rendererName;
        row.extensions = std::move(extensions);
        row.enabled = true;
        row.custom = true;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::wstring> extensionsForRenderer(const std::wstring& rendererName)
{
    std::vector<std::wstring> extensions;
    auto collect = [&](const std::vector<FormatCatalogEntry>& rows) {
        for (const FormatCatalogEntry& row : rows) {
            if (row.rendererName == rendererName)
                extensions.insert(extensions.end(), row.extensions.begin(), row.extensions.end());
        }
    };
    // With a custom value "CsvRenderer" holding "TSV", the result is .csv, .tsv, .tsv: the custom
    // row's normalised entry is appended without a look at what is there.
    collect(builtinFormatCatalog());
    collect(loadCustomFormats());
    return extensions;
}

std::wstring normalizeExtension(const std::wstring& extension)
{
    // Through QString so that white space and case follow Unicode rather than
    // the C library's locale.
    QString text;
    // Drops white space inside the text as well as around it, so " M D " ends up as ".md".
    for (const QChar c : QString::fromStdWString(extension)) {
        if (!c.isSpace())
            text.append(c);
    }
    // Has to come before at(0), which needs at least one character.
    if (text.isEmpty())
        return std::wstring();
    if (text.at(0) != QLatin1Char('.'))
        text.prepend(QLatin1Char('.'));
    return text.toLower().toStdWString();
}

std::vector<std::wstring> normalizeExtensions(const std::vector<std::wstring>& extensions)
{
    // wchar_t holds UTF-32 here; comparing as QString keeps the UTF-16 order.
    std::vector<QString> normalized;
    for (const std::wstring& extension : extensions) {
        const std::wstring text = normalizeExtension(extension);
        if (!text.empty())
            normalized.push_back(QString::fromStdWString(text));
    }
    // std::unique removes only neighbouring equals, hence the sort first. As the entries are
    // normalised by now, "MD", ".md" and " .Md" collapse into one ".md".
    std::sort(normalized.begin(), normalized.end());
    normalized.erase(std::unique(normalized.begin(), normalized.end()), normalized.end());
    std::vector<std::wstring> result;
    result.reserve(normalized.size());
    for (const QString& text : normalized)
        result.push_back(text.toStdWString());
    return result;
}

// Gives the strings as stored; unlike loadCustomFormats, it leaves normalising to the caller.
std::vector<std::wstring> readMultiStringValue(const registry::Key& key, const std::wstring& valueName)
{
    registry::Value value;
    if (registry::queryValue(key, QString::fromStdWString(valueName), &value) != registry::kSuccess)
        return std::vector<std::wstring>();
    return multiStrings(value);
}
