#pragma once

#include "core/document_format.h"
#include "legacy_office/legacy_office_parser.h"

#include <QByteArray>
#include <QString>

namespace glimra_test {

// The legacy reader over bytes as a dispatch hands it a file: the bytes
// detected once, the format resolved with the path's suffix.
inline bool parseLegacyBytes(const QByteArray& bytes, const QString& path, LegacyOfficeDocument* out, QString* error)
{
    const FormatDetection detection = detectDocumentFormatInBytes(bytes);
    return LegacyOfficeParser::parseBytes(bytes, path, resolveDocumentFormat(detection, path), detection, out, error);
}

// The same for a file.
inline bool parseLegacyFile(const QString& path, LegacyOfficeDocument* out, QString* error)
{
    const FormatDetection detection = detectDocumentFormat(path);
    return LegacyOfficeParser::parseFile(path, resolveDocumentFormat(detection, path), detection, out, error);
}

} // namespace glimra_test
