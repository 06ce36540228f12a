#include "office/office_file_type.h"

#include "core/compound_file_probe.h"
#include "core/document_format.h"
#include "core/office_open_error.h"
#include "core/shared_file_reader.h"
#include "office/office_renderer.h"

#include <QFileInfo>

QString officeFileType(const QString& path)
{
    const QString canonical = canonicalSuffixForFormat(resolveDocumentFormat(path));
    if (canonical == QLatin1String("docx") || canonical == QLatin1String("pptx") || canonical == QLatin1String("xlsx"))
        return canonical;
    return QFileInfo(path).suffix().toLower();
}

bool isDocxType(const QString& type)
{
    return type == QLatin1String("docx") || type == QLatin1String("docm");
}

bool isPptxType(const QString& type)
{
    return type == QLatin1String("pptx") || type == QLatin1String("pptm");
}

bool isXlsxType(const QString& type)
{
    return type == QLatin1String("xlsx") || type == QLatin1String("xlsm");
}

bool isImportedType(const QString& type)
{
    return type == QLatin1String("rtf") || type == QLatin1String("odt") || type == QLatin1String("epub");
}

bool isLegacyDocType(const QString& type)
{
    return type == QLatin1String("doc") || type == QLatin1String("dot");
}

int importedKind(const QString& type)
{
    if (type == QLatin1String("rtf"))
        return ImportedRtf;
    if (type == QLatin1String("odt"))
        return ImportedOdt;
    return ImportedEpub;
}

bool docViaModelEnabled()
{
    return qgetenv("GLIMRA_DOC_VIA_MODEL") != "0";
}

bool isOleCompoundFile(const QString& path)
{
    QByteArray head;
    return SharedFileReader::readHead(path, kCompoundFileSignatureBytes, &head) && hasCompoundFileSignature(head);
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
