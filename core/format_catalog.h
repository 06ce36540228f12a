#pragma once

#include <string>
#include <vector>

namespace platform {
namespace registry {
class Key;
} // namespace registry
} // namespace platform

// One row of the format catalog: a renderer family and the extensions it
// previews, built in or added by the user.
struct FormatCatalogEntry {
    std::wstring displayName;
    std::wstring rendererName;              // an IRenderer class name, compared exactly
    std::vector<std::wstring> extensions;   // lower case, each with its leading '.'
    bool enabled = true;
    bool custom = false;
};

// The eight built-in rows, built once and never changed.
const std::vector<FormatCatalogEntry>& builtinFormatCatalog();

// The user's rows from HKCU "Software\Glimra\CustomFormats", read afresh on
// every call: one row per REG_MULTI_SZ value that holds a usable extension.
std::vector<FormatCatalogEntry> loadCustomFormats();

// Every extension of every row (built-in rows first, then custom ones) whose
// renderer name equals rendererName exactly, in row order; duplicates stay.
std::vector<std::wstring> extensionsForRenderer(const std::wstring& rendererName);

// White space removed, a leading '.' added when missing, lower case; blank
// input gives the empty string.
std::wstring normalizeExtension(const std::wstring& extension);
// Each normalised, empty ones dropped, duplicates removed, sorted by UTF-16 code units.
std::vector<std::wstring> normalizeExtensions(const std::vector<std::wstring>& extensions);

// The strings of a REG_MULTI_SZ value up to its first empty string; empty for
// another type, an empty value or any error.
std::vector<std::wstring> readMultiStringValue(const platform::registry::Key& key, const std::wstring& valueName);
