#pragma once

#include "docmodel/document.h"

#include <QString>

class ZipArchive;

// The OpenDocument text import: paragraphs, headings, lists (bulleted and
// indented), sections and tables of the body; character and paragraph
// formatting from named and automatic styles with their parents; links;
// inline pictures of the package's "Pictures/" folder; the page size and
// margins of the first page layout. One section.
//
// Both entries fill a local document and move it into *document only on
// success; on failure *document is untouched and *error (may be null) holds
// a fixed English message. No state is kept between calls.
namespace docmodel {

// Opens the package file, then imports from it.
bool buildOdtPreviewModel(const QString& path, Document* document, QString* error);
// Imports from an open package (a file or bytes in memory).
bool buildOdtPreviewModelFromArchive(const ZipArchive& archive, Document* document, QString* error);

} // namespace docmodel
