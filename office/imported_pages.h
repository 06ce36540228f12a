#pragma once

#include "layout/layout_cache.h"
#include "office/office_render_request.h"

#include <QString>

#include <atomic>
#include <memory>

// RTF, OpenDocument text, EPUB and Word 97-2003 documents through the
// document model, laid out and kept by the page view's layout cache.

// Which importer reads a document is an ImportedKind (office_file_type.h):
// RTF 0, ODT 1, EPUB 2; any other value is legacy Word.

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

// Pages of an RTF, ODT or EPUB file (kind 0 to 2) appended through onPage in
// page order, page 1 as soon as pagination has made it; text and links
// through onText. False with the importer's message, "The document produced
// no pages." when none was painted, or none when cancelled.
bool renderImportedPages(const QString& path, int widthPx, const PageImageCallback& onPage,
                         const OfficePageOptions& options, QString* error, const PageTextCallback& onText, int kind,
                         const std::shared_ptr<docmodel::DocxLayoutCache>& cache, const RenderToken& cancel);
// The same for a Word 97-2003 document.
bool renderLegacyDocPages(const QString& path, int widthPx, const PageImageCallback& onPage,
                          const OfficePageOptions& options, QString* error, const PageTextCallback& onText,
                          const std::shared_ptr<docmodel::DocxLayoutCache>& cache, const RenderToken& cancel);

// The dump entries: every page into the dump folder, and into the view
// unless the dump leaves it alone.
bool renderImported(const RenderRequest& request, PageReceiver& target, QString* error, int kind);
bool renderLegacyDoc(const RenderRequest& request, PageReceiver& target, QString* error);
