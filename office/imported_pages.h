#pragma once

#include "layout/layout_cache.h"
#include "office/office_render_request.h"

#include <QString>

#include <atomic>
#include <memory>

// RTF, OpenDocument text, EPUB and Word 97-2003 documents through the
// document model, laid out and kept by the page view's layout cache. The
// format the dispatch found chooses the importer.

// The importers are installed in this build.
bool documentImportersAvailable();

// The cache's builder for the format. Documents without content are refused.
docmodel::DocxLayoutCache::PathBuilder importBuilder(DocumentFormat format);

// The laid document of the file through `cache` (a cache of this call when
// null) under the kind "imported:<format name>"; null with the importer's or
// the cache's message, or on cancellation. cacheHit may be null.
std::shared_ptr<const docmodel::LaidDocument>
loadImportedLayout(const QString& path, DocumentFormat format, const std::shared_ptr<docmodel::DocxLayoutCache>& cache,
                   QString* error, const std::shared_ptr<std::atomic<bool>>& cancel, bool* cacheHit,
                   const docmodel::DocxLayoutCache::PageFinished& pageFinished =
                       docmodel::DocxLayoutCache::PageFinished());

// Pages of an imported document appended through onPage in page order,
// page 1 as soon as pagination has made it; text and links through onText.
// False with the importer's message, "The document produced no pages." when
// none was painted, or none when cancelled.
bool renderImportedPages(const QString& path, int widthPx, const PageImageCallback& onPage,
                         const OfficePageOptions& options, QString* error, const PageTextCallback& onText,
                         DocumentFormat format, const std::shared_ptr<docmodel::DocxLayoutCache>& cache,
                         const RenderToken& cancel);

// The dump entry: every page into the dump folder, and into the view unless
// the dump leaves it alone.
bool renderImported(const RenderRequest& request, PageReceiver& target, QString* error);
