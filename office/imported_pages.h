#pragma once

#include "layout/layout_cache.h"
#include "office/page_job.h"

#include <QString>

#include <memory>

// RTF, OpenDocument text, EPUB and Word 97-2003 documents through the
// document model, laid out and kept by the page view's layout cache. The
// format the dispatch found chooses the importer.

// The cache's builder for the job's format, handing the .doc reader what the
// dispatch found. Documents without content are refused.
docmodel::DocxLayoutCache::PathBuilder importBuilder(const OfficePageJob& job);

// The laid document of the job's file through its layout cache under the
// kind "imported:<format name>"; null with the importer's or the cache's
// message, or on cancellation. cacheHit may be null.
std::shared_ptr<const docmodel::LaidDocument> loadImportedLayout(const OfficePageJob& job, QString* error,
                                                                 bool* cacheHit);

// Pages of an imported document appended through onPage in page order,
// page 1 as soon as pagination has made it; text and links through onText.
// The pages never go into the slots of the job's render. False with the
// importer's message, "The document produced no pages." when none was
// painted, or none when cancelled.
bool renderImportedPages(const OfficePageJob& job, QString* error);

// The dump entry: every page into the dump folder, and into the view unless
// the dump leaves it alone.
bool renderImported(const RenderRequest& request, PageReceiver& target, QString* error);
