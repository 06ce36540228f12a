#pragma once

#include <QString>

// What the Office renderer makes of a file: one lower-case type string from
// its content and suffix, and the refusal texts for legacy binary content
// behind an Office Open XML suffix.

// "docx", "pptx" or "xlsx" when the content is such a package (whatever the
// suffix), else the file's own suffix in lower case.
QString officeFileType(const QString& path);

bool isDocxType(const QString& type);
bool isPptxType(const QString& type);
bool isXlsxType(const QString& type);
bool isImportedType(const QString& type);
bool isLegacyDocType(const QString& type);

// What the imported-document loader reads.
enum ImportedKind : int { ImportedRtf = 0, ImportedOdt = 1, ImportedEpub = 2, ImportedLegacyDoc = 3 };
int importedKind(const QString& type);

// False only when GLIMRA_DOC_VIA_MODEL is "0".
bool docViaModelEnabled();

// The first 8 bytes are the OLE compound-file signature.
bool isOleCompoundFile(const QString& path);

// The refusal of a compound file behind the suffix: the encrypted-document
// message when it holds an encrypted package, else the legacy-binary one.
// Reads only the container's header, FAT and directory, never the whole file.
QString legacyContentMessage(const QString& path, const QString& suffix);
