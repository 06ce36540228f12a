/*
 * Keeps the user's own extensions for each renderer in the registry and joins them to the built-in
 * catalog. Adding and removing follow the same path: the stored list is read with
 * readCustomFormatValue, changed in memory and normalised, and the whole result goes back through
 * writeCustomFormatValue, which replaces the old value or deletes it.
 */
#include "settings/custom_format_store.h"

#include "platform/registry.h"

#include <QSet>
#include <QString>

#include <algorithm>

namespace registry = platform::registry;

namespace {

QString customFormatsKey()
{
    return QStringLiteral("Software\\Glimra\\CustomFormats");
}

} // namespace

std::vector<FormatCatalogEntry> formatCatalogWithCustomFormats()
{
    std::vector<FormatCatalogEntry> rows = builtinFormatCatalog();
    std::vector<FormatCatalogEntry> custom = loadCustomFormats();
    // Custom rows go behind the built-in ones, so a search that stops at the first match prefers a
    // built-in row. The rows can be moved because custom is a local that is not read again.
    rows.insert(rows.end(), std::make_move_iterator(custom.begin()), std::make_move_iterator(custom.end()));
    return rows;
}

std::vector<std::wstring> catalogRendererNames()
{
    std::vector<std::wstring> names;
    for (const FormatCatalogEntry& row : builtinFormatCatalog()) {
        // The linear search keeps catalog order, which a sorted set would lose: rows for renderers
        // A, B, A give A, B.
        if (std::find(names.begin(), names.end(), row.rendererName) == names.end())
            names.push_back(row.rendererName);
    }
    return names;
}

std::wstring formatDisplayNameForRenderer(const std::wstring& rendererName)
{
    for (const FormatCatalogEntry& row : builtinFormatCatalog()) {
        if (row.rendererName == rendererName)
            return row.displayName;
    }
    return rendererName;
}

std::vector<std::wstring> readCustomFormatValue(const std::wstring& rendererName)
{
    registry::Key key;
    // A key that cannot be opened reads as an empty list, so the first extension can be added
    // before the key exists.
    if (registry::openKey(registry::Hive::CurrentUser, customFormatsKey(), registry::Access::Read, &key)
        != registry::kSuccess)
        return std::vector<std::wstring>();
    return readMultiStringValue(key, rendererName);
}

bool writeMultiStringValue(const registry::Key& key, const std::wstring& valueName,
                           const std::vector<std::wstring>& strings)
{
    QStringList texts;
    for (const std::wstring& text : strings)
        texts.append(QString::fromStdWString(text));
    // encodeMultiString leaves out empty strings and ends with the extra NUL,
    // so an all-empty list is a single NUL.
    return registry::setValue(key, QString::fromStdWString(valueName), registry::REG_MULTI_SZ,
                              registry::encodeMultiString(texts))
        == registry::kSuccess;
}

bool writeCustomFormatValue(const std::wstring& rendererName, const std::vector<std::wstring>& extensions)
{
    registry::Key key;
    if (registry::createKey(registry::Hive::CurrentUser, customFormatsKey(), &key) != registry::kSuccess)
        return false;
    // This case comes before the write, which would otherwise store a value without strings. A
    // value that is already absent counts as success, because the wanted state is reached.
    if (extensions.empty()) {
        const long status = registry::deleteValue(key, QString::fromStdWString(rendererName));
        return status == registry::kSuccess || status == registry::kFileNotFound;
    }
    return writeMultiStringValue(key, rendererName, extensions);
}

bool addCustomFormatExtensions(const std::wstring& rendererName, const std::vector<std::wstring>& extensions)
{
    const std::vector<std::wstring> names = catalogRendererNames();
    // The name is checked before the registry is touched, so a refused name does not even create
    // the key.
    if (std::find(names.begin(), names.end(), rendererName) == names.end())
        return false;
    std::vector<std::wstring> combined = readCustomFormatValue(rendererName);
    combined.insert(combined.end(), extensions.begin(), extensions.end());
    // Old and new entries are normalised together, so adding an extension that is already stored
    // leaves one copy.
    return writeCustomFormatValue(rendererName, normalizeExtensions(combined));
}

bool removeCustomFormatExtensions(const std::wstring& rendererName, const std::vector<std::wstring>& extensions)
{
    QSet<QString> removed;
    for (const std::wstring& extension : extensions) {
        const std::wstring normalized = normalizeExtension(extension);
        if (!normalized.empty())
            removed.insert(QString::fromStdWString(normalized));
    }
    std::vector<std::wstring> kept;
    // Stored strings are normalised before the comparison, so a differently spelled entry still
    // matches, and one that normalises to nothing is dropped. With A and B stored, removing B
    // writes A back; removing both leaves kept empty.
    for (const std::wstring& stored : readCustomFormatValue(rendererName)) {
        const std::wstring normalized = normalizeExtension(stored);
        if (!normalized.empty() && !removed.contains(QString::fromStdWString(normalized)))
            kept.push_back(normalized);
    }
    return writeCustomFormatValue(rendererName, normalizeExtensions(kept));
}
