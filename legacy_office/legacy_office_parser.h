#pragma once

#include "core/document_format.h"
#include "legacy_office/legacy_office_document.h"

#include <QCoreApplication>
#include <QString>

class CompoundFile;

// Reads Word, Excel and PowerPoint 97-2003 files into a LegacyOfficeDocument.
// Also the translation context of every message of the legacy readers.
// Re-entrant: nothing is kept between calls.
class LegacyOfficeParser {
    Q_DECLARE_TR_FUNCTIONS(LegacyOfficeParser)

public:
    static QString kindDisplayName(LegacyOfficeKind kind);
    // The refusal of a file in a format before 97 that shares the kind's
    // suffixes, e.g. format "PowerPoint 95".
    static QString olderFormatMessage(const QString& format, LegacyOfficeKind kind);

    // The one entry for files: reads the whole file, opens the compound file
    // and runs the reader of `format`, the format the dispatch (or a dump's
    // entry) resolved from `detection`, which it made of the file. On success
    // `out` (may be null) is replaced by the document; on failure it is
    // reset to a default document and `error` (may be null) holds the reason.
    static bool parseFile(const QString& path, DocumentFormat format, const FormatDetection& detection,
                          LegacyOfficeDocument* out, QString* error);
    // The file's whole content already read (a backend's): as parseFile,
    // without reading the file.
    static bool parseContents(const QByteArray& bytes, const QString& path, DocumentFormat format,
                              const FormatDetection& detection, LegacyOfficeDocument* out, QString* error);
    // The same for bytes in memory; `path` only gives the title.
    static bool parseBytes(const QByteArray& bytes, const QString& path, DocumentFormat format,
                           const FormatDetection& detection, LegacyOfficeDocument* out, QString* error);

public:
    // The readers of one kind. Each fills `out` (never null) from an open
    // compound file; false with a message in `error` (may be null).
    static bool readWordDocument(const CompoundFile& file, const QString& path, LegacyOfficeDocument* out,
                                 QString* error);
    static bool readExcelWorkbook(const CompoundFile& file, const QString& path, LegacyOfficeDocument* out,
                                  QString* error);
    static bool readPowerPointDocument(const CompoundFile& file, const QString& path, LegacyOfficeDocument* out,
                                       QString* error);

    // The warning of a Word 6.0/95 file, whose text is shown without its formatting.
    static QString word6PlainTextWarning();

    // The document as one self-styled HTML page; never fails.
    static QString toHtml(const LegacyOfficeDocument& document);
};
