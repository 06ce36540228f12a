#pragma once

#include "core/compound_file_probe.h"
#include "core/convert_error.h"

#include <QString>

// The document kinds the previewer tells apart. The numbers are stable.
enum class DocumentFormat : int {
    Unknown = 0,
    Pdf = 1,
    Rtf = 2,
    Doc = 3,
    Docx = 4,
    Ppt = 5,
    Pptx = 6,
    Xls = 7,
    Xlsx = 8,
    Odt = 9,
    Ods = 10,
    Odp = 11,
    Epub = 12,
    Csv = 13,
};

struct FormatDetection {
    DocumentFormat format = DocumentFormat::Unknown;
    // io with the reader's message when the file could not be read; then
    // `format` is the suffix's format.
    ConvertError error;
    // The content starts with the compound-file signature (a 97-2003 document,
    // or an encrypted Office Open XML package stored in such a container).
    bool compoundFile = false;
    // What the container's directory holds (CompoundNone without one).
    CompoundFileKind compoundKind = CompoundNone;
    // The container holds only an encrypted package: no reader can show it.
    bool encrypted() const { return compoundKind == CompoundEncrypted; }
};

// What the first bytes of the file say it is; the suffix only when reading
// fails. The dispatch's one look at a file: everything below it is handed
// this detection (core/render_request.h) and never detects again.
FormatDetection detectDocumentFormat(const QString& path);
// The same for a whole file held in memory (fuzz targets, tests).
FormatDetection detectDocumentFormatInBytes(const QByteArray& bytes);
// The detected format, or the suffix's format of the file at path when the
// content said nothing.
DocumentFormat resolveDocumentFormat(const FormatDetection& detection, const QString& path);

// Where "{\\rtf" starts after a byte-order mark and white space; -1 when
// the bytes do not open as RTF. The detection and the RTF reader share it.
int rtfContentStart(const QByteArray& bytes);

DocumentFormat documentFormatFromSuffix(const QString& suffix);
// "pdf", "docx", ...; "unknown" for Unknown and any other value.
QString documentFormatName(DocumentFormat format);
// The registry key whose renderer serves the format, for the seven formats
// that have one; empty otherwise.
QString canonicalSuffixForFormat(DocumentFormat format);
