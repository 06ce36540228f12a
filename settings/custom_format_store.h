#pragma once

#include "core/format_catalog.h"

#include <string>
#include <vector>

namespace platform {
namespace registry {
class Key;
} // namespace registry
} // namespace platform

// The writing side of the user's custom formats under HKCU
// "Software\Glimra\CustomFormats" (one REG_MULTI_SZ value per renderer name,
// holding normalised, sorted, distinct extensions) and the catalog queries
// around it. Nothing is cached: every call reads or writes the registry.
// Widget-free, so the preview handler can link it too.

// Every built-in row in order, then every custom row in its order.
std::vector<FormatCatalogEntry> formatCatalogWithCustomFormats();
// The distinct renderer names of the built-in catalog, first occurrence order.
std::vector<std::wstring> catalogRendererNames();
// Display name of the first built-in row of that renderer; the name itself otherwise.
std::wstring formatDisplayNameForRenderer(const std::wstring& rendererName);

// Merges the extensions into the stored list of a built-in renderer name;
// false (nothing written) for any other name or a registry failure.
bool addCustomFormatExtensions(const std::wstring& rendererName, const std::vector<std::wstring>& extensions);
// Removes the extensions (compared in normalised form) from the stored list of
// any renderer name; an emptied list deletes the value.
bool removeCustomFormatExtensions(const std::wstring& rendererName, const std::vector<std::wstring>& extensions);

// The strings stored for a renderer; empty when the key or value is missing
// or of another type.
std::vector<std::wstring> readCustomFormatValue(const std::wstring& rendererName);
// Stores the list as given (an empty list deletes the value).
bool writeCustomFormatValue(const std::wstring& rendererName, const std::vector<std::wstring>& extensions);
// One REG_MULTI_SZ value: every non-empty string with its NUL, then one more NUL.
bool writeMultiStringValue(const platform::registry::Key& key, const std::wstring& valueName,
                           const std::vector<std::wstring>& strings);
