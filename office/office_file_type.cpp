#include "office/office_file_type.h"

#include "core/compound_file_probe.h"
#include "core/office_open_error.h"
#include "office/office_renderer.h"

#include <QFileInfo>

int importedKindOf(DocumentFormat format)
{
    switch (format) {
    case DocumentFormat::Rtf:
        return ImportedRtf;
    case DocumentFormat::Odt:
        return ImportedOdt;
    case DocumentFormat::Epub:
        return ImportedEpub;
    case DocumentFormat::Doc:
        return ImportedLegacyDoc;
    default:
        return -1;
    }
}

QString officeTypeName(DocumentFormat format, const QString& path)
{
    if (format == DocumentFormat::Docx || format == DocumentFormat::Pptx || format == DocumentFormat::Xlsx)
        return documentFormatName(format);
    return QFileInfo(path).suffix().toLower();
}

bool hasLegacyWordSuffix(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("doc") || suffix == QLatin1String("dot");
}

QString legacyContentMessage(const QString& path, const QString& suffix)
{
    if (detectCompoundFileKindOfFile(path) == CompoundEncrypted) {
        OfficeOpenError encrypted;
        encrypted.kind = OfficeOpenError::Encrypted;
        return encrypted.message();
    }
    return OfficeRenderer::tr("This file has a .%1 extension, but its content is a legacy Office binary "
                                       "document. Native preview currently supports standard OOXML packages only; "
                                       "macros are never executed.")
        .arg(suffix);
}
