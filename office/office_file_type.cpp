/*
 * Sorts formats into imported and laid-out ones, the second group being the first plus DOCX, and
 * words the type names and refusals for a file. No state is kept between calls.
 */
#include "office/office_file_type.h"

#include "core/office_open_error.h"
#include "office/office_texts.h"

#include <QFileInfo>

bool isImportedDocument(DocumentFormat format)
{
    return format == DocumentFormat::Rtf || format == DocumentFormat::Odt || format == DocumentFormat::Epub
        || format == DocumentFormat::Doc;
}

bool isLaidOutDocument(DocumentFormat format)
{
    return format == DocumentFormat::Docx || isImportedDocument(format);
}

QString officeTypeName(DocumentFormat format, const QString& path)
{
    // An RTF file named Notes.TXT gives "txt", and a name without a suffix gives an empty string.
    if (format == DocumentFormat::Docx || format == DocumentFormat::Pptx || format == DocumentFormat::Xlsx)
        return documentFormatName(format);
    return QFileInfo(path).suffix().toLower();
}

QString legacyContentMessage(const FormatDetection& detection, const QString& suffix)
{
    // Encryption is checked first because its message replaces the legacy one entirely; `suffix`
    // is then unused.
    if (detection.encrypted()) {
        OfficeOpenError encrypted;
        encrypted.kind = OfficeOpenError::Encrypted;
        return encrypted.message();
    }
    return OfficeTexts::tr("This file has a .%1 extension, but its content is a legacy Office binary "
                                       "document. Native preview currently supports standard OOXML packages only; "
                                       "macros are never executed.")
        .arg(suffix);
}
