#pragma once

#include "core/document_format.h"

#include <QString>

// What the Office renderer makes of the format the dispatch found: its name
// in texts and logs, and the refusal texts for compound content it cannot show.

// Read through the document importers: RTF, OpenDocument text, EPUB and Word 97-2003.
bool isImportedDocument(DocumentFormat format);
// Pages from a laid document (DOCX and the imported formats), kept for refreshes.
bool isLaidOutDocument(DocumentFormat format);

// The name of the file's type in the renderer's texts and logs: "docx",
// "pptx" or "xlsx" for those packages (whatever the suffix), else the
// file's own suffix in lower case.
QString officeTypeName(DocumentFormat format, const QString& path);

// The refusal of a compound file behind the suffix: the encrypted-document
// message when the dispatch found an encrypted package, else the
// legacy-binary one.
QString legacyContentMessage(const FormatDetection& detection, const QString& suffix);
