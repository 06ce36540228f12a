#pragma once

#include "core/background_work.h"
#include "docmodel/document.h"

#include <QString>

class ZipArchive;

// The EPUB import: the container leads to the package document, whose spine
// gives the reading order; the body of each content document is walked in
// that order with a page break between documents. Paragraphs, headings,
// list items, block quotations, bold, italic, super- and subscript, links,
// line breaks and pictures stored in the package are kept; CSS, metadata and
// page geometry are not read (one Letter section).
//
// Both entries fill a local document and move it into *document only on
// success; on failure *document is untouched and *error (may be null) holds
// a fixed English message. No state is kept between calls. Once `cancel` is
// set the import stops before the next chapter and fails.
namespace docmodel {

// Opens the package file, then imports from it.
bool buildEpubPreviewModel(const QString& path, Document* document, QString* error,
                           const RenderToken& cancel = nullptr);
// Imports from an open package (a file or bytes in memory).
bool buildEpubPreviewModelFromArchive(const ZipArchive& archive, Document* document, QString* error,
                                      const RenderToken& cancel = nullptr);

// The package entry name an href names relative to a folder: the fragment
// goes, "." and ".." segments are applied, a leading "/" starts at the root.
QString resolveEpubHref(const QString& baseDirectory, const QString& href);

} // namespace docmodel
