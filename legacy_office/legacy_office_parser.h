#pragma once

#include "legacy_office/legacy_office_document.h"

#include <QCoreApplication>
#include <QString>

class CompoundFile;

// Reads Word, Excel and PowerPoint 97-2003 files into a LegacyOfficeDocument.
// Also the translation context of every message of the legacy readers.
class LegacyOfficeParser {
    Q_DECLARE_TR_FUNCTIONS(LegacyOfficeParser)

public:
    static QString kindDisplayName(LegacyOfficeKind kind);

    // Fills `out` (never null) from the streams of an open compound file
    // holding a WordDocument stream. False with a message in `error` (may be
    // null) when the document cannot be shown.
    static bool readWordDocument(const CompoundFile& file, const QString& path, LegacyOfficeDocument* out,
                                 QString* error);
};
