#pragma once

#include "core/document_format.h"

#include <QString>

// What the Office renderer makes of the format the dispatch found: which
// producer reads it, its name in texts and logs, and the refusal texts for
// legacy binary content behind an Office Open XML suffix.

// What the imported-document loader reads.
enum ImportedKind : int { ImportedRtf = 0, ImportedOdt = 1, ImportedEpub = 2, ImportedLegacyDoc = 3 };

// RTF, ODT, EPUB and Word 97-2003 documents as their ImportedKind; -1 for any other format.
int importedKindOf(DocumentFormat format);

// The name of the file's type in the renderer's texts and logs: "docx",
// "pptx" or "xlsx" for those packages (whatever the suffix), else the
// file's own suffix in lower case.
QString officeTypeName(DocumentFormat format, const QString& path);

// The suffix of a Word 97-2003 file (.doc, .dot), whose compound content is
// the renderer's own.
bool hasLegacyWordSuffix(const QString& path);

// The refusal of a compound file behind the suffix: the encrypted-document
// message when it holds an encrypted package, else the legacy-binary one.
// Reads only the container's header, FAT and directory, never the whole file.
QString legacyContentMessage(const QString& path, const QString& suffix);
