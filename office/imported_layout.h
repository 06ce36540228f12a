#pragma once

#include "layout/layout_cache.h"

#include <QString>

#include <atomic>
#include <memory>

// RTF, OpenDocument text, EPUB and Word 97-2003 documents through the
// document model, laid out and kept by the page view's layout cache.

// Which importer reads a document: RTF 0, ODT 1, EPUB 2, legacy Word 3
// (any value other than 0, 1 and 2 is legacy Word).
constexpr int kImportedLegacyDoc = 3;

// The importer of the kind is installed in this build.
bool importedKindAvailable(int kind);

// The cache's builder for the kind. Legacy Word refuses Excel and PowerPoint
// files and documents without content.
docmodel::DocxLayoutCache::PathBuilder importBuilder(int kind);

// The laid document of the file through `cache` (a cache of this call when
// null) under the kind "imported:<kind>"; null with the importer's or the
// cache's message, or on cancellation. cacheHit may be null.
std::shared_ptr<const docmodel::LaidDocument>
loadImportedLayout(const QString& path, int kind, const std::shared_ptr<docmodel::DocxLayoutCache>& cache,
                   QString* error, const std::shared_ptr<std::atomic<bool>>& cancel, bool* cacheHit,
                   const docmodel::DocxLayoutCache::PageFinished& pageFinished =
                       docmodel::DocxLayoutCache::PageFinished());
