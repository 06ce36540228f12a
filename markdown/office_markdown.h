#pragma once

#include "core/conversion_result.h"
#include "core/document_format.h"

#include <QString>

// Word, PowerPoint and Excel packages as Markdown, with their pictures copied
// into a cache folder per file version, for the Office Markdown preview mode,
// Copy Markdown and the upload.
namespace office_markdown {

// Converts the package at path by `format`, the kind the dispatch found in
// it (docx, pptx, xlsx and their macro-enabled forms). On failure *error
// holds the reason and *result stays cleared; either pointer may be null.
// The package is read part by part over the file, never whole.
bool convert(const QString& path, DocumentFormat format, ConversionResult* result, QString* error);

// "office-markdown-cache/<sha1 of absolutePath|size|mtimeMs>" below the cache
// base, as an absolute path; not created.
QString cacheDirectory(const QString& path);
// The cache base for a given application-local data folder: that folder, or
// the per-user temporary folder when it is empty.
QString cacheBaseFolder(const QString& appLocalDataFolder);

} // namespace office_markdown
