#pragma once

#include "layout/layout_cache.h"
#include "office/page_job.h"

#include <QString>

#include <memory>

// RTF, OpenDocument text, EPUB and Word 97-2003 documents through the
// document model, laid out and kept by the file's backend
// (ImportedTextBackend, office/office_backends.h), whose format chooses the
// importer.

// The laid document the job's backend keeps; null with the importer's or
// the reader's message, or on cancellation. cacheHit may be null.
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
