/*
 * Turns a file or its bytes into a LegacyOfficeDocument, or into a refusal that names the reason.
 * parseFile reads the bytes and hands them to parseContents, which runs parseBytes on a local
 * document, corrects its enumeration values and only then moves it to the caller. parseBytes makes
 * the checks that need no reader first (older Excel, container, encryption, older PowerPoint) and
 * then picks one reader by format. The order decides which message the user sees when several
 * would apply.
 */
#include "legacy_office/legacy_office_parser.h"

#include "core/convert_error.h"
#include "core/office_open_error.h"
#include "core/shared_file_reader.h"
#include "legacy_office/compound_file.h"
#include "legacy_office/excel_reader.h"
#include "legacy_office/legacy_bytes.h"

namespace {

// An empty stream counts as absent, as it does for the format detection.
bool hasStream(const CompoundFile& file, const char* name)
{
    const CompoundFileEntry* entry = file.findStream(QLatin1String(name));
    return entry && entry->size > 0;
}

LegacyOfficeKind legacyKindOf(DocumentFormat format)
{
    switch (format) {
    case DocumentFormat::Doc:
        return LegacyKindWord;
    case DocumentFormat::Xls:
        return LegacyKindExcel;
    case DocumentFormat::Ppt:
        return LegacyKindPowerPoint;
    default:
        return LegacyKindUnknown;
    }
}

// PowerPoint 4.0 keeps its slides in a "PP40" stream; PowerPoint 95 has a
// "PowerPoint Document" stream of its own layout beside a "Header" stream,
// and no current user record of the 97 format.
QString olderPowerPointFormat(const CompoundFile& file)
{
    if (hasStream(file, kPowerPointDocumentStream)) {
        const QByteArray user = file.stream(QStringLiteral("Current User"));
        // The type of the first record sits at offset 2, after its two-byte version and instance
        // field.
        const bool user97 = legacy_bytes::u16(user, 2) == 0x0FF6;
        // Both signs are needed for PowerPoint 95. An empty result means no older format was
        // recognised, and parsing goes on.
        return hasStream(file, "Header") && !user97 ? QStringLiteral("PowerPoint 95") : QString();
    }
    return hasStream(file, "PP40") ? QStringLiteral("PowerPoint 4.0") : QString();
}

// Values outside their enumerations never reach callers.
void normalise(LegacyOfficeDocument* document)
{
    // The range test relies on the Word, Excel and PowerPoint kinds being consecutive enumerators,
    // as the block test below does for the block types.
    if (document->kind < LegacyKindWord || document->kind > LegacyKindPowerPoint)
        document->kind = LegacyKindUnknown;
    for (LegacyOfficeBlock& block : document->blocks)
        if (block.type < LegacyBlockHeading || block.type > LegacyBlockSlideText)
            block.type = LegacyBlockParagraph;
    for (LegacySlideImage& image : document->slideImages)
        if (image.fillMode != LegacyFillTile)
            image.fillMode = LegacyFillStretch;
}

} // namespace

bool LegacyOfficeParser::parseBytes(const QByteArray& bytes, const QString& path, DocumentFormat format,
                                    const FormatDetection& detection, LegacyOfficeDocument* out, QString* error)
{
    if (error)
        error->clear();
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (!out)
        return fail(tr("The legacy Office parser output is null."));
    *out = LegacyOfficeDocument();
    if (bytes.isEmpty())
        return fail(tr("The legacy Office file is empty."));

    // Excel 2.x to 4.0 wrote bare record streams, no compound file.
    if (!detection.compoundFile) {
        // Asked before the container is opened, because open would refuse a bare record stream
        // without naming the Excel version. An empty answer falls through to open, which then
        // reports the failure.
        const QString older = olderExcelFormat(bytes);
        if (!older.isEmpty())
            return fail(olderFormatMessage(older, LegacyKindExcel));
    }
    CompoundFile file;
    if (!file.open(bytes, error))
        return false;

    // Tested after open, so a broken container is reported as such, and before the readers, which
    // would otherwise meet encrypted streams.
    if (detection.encrypted()) {
        OfficeOpenError reason;
        reason.kind = OfficeOpenError::Encrypted;
        return fail(reason.message());
    }

    // Runs whatever `format` says, so an older presentation gets its own message even if it was
    // resolved to another kind.
    const QString olderPowerPoint = olderPowerPointFormat(file);
    if (!olderPowerPoint.isEmpty())
        return fail(olderFormatMessage(olderPowerPoint, LegacyKindPowerPoint));

    switch (legacyKindOf(format)) {
    case LegacyKindWord:
        return readWordDocument(file, path, out, error);
    case LegacyKindExcel:
        return readExcelWorkbook(file, path, out, error);
    case LegacyKindPowerPoint:
        return readPowerPointDocument(file, path, out, error);
    default:
        return fail(tr("The OLE file does not contain a supported WordDocument, Workbook or PowerPoint Document stream."));
    }
}

bool LegacyOfficeParser::parseFile(const QString& path, DocumentFormat format, const FormatDetection& detection,
                                   LegacyOfficeDocument* out, QString* error)
{
    QByteArray bytes;
    if (!SharedFileReader::readAll(path, &bytes, error)) {
        // parseContents is not reached on this path, so the reset of `out` has to happen here.
        if (out)
            *out = LegacyOfficeDocument();
        return false;
    }
    return parseContents(bytes, path, format, detection, out, error);
}

bool LegacyOfficeParser::parseContents(const QByteArray& bytes, const QString& path, DocumentFormat format,
                                       const FormatDetection& detection, LegacyOfficeDocument* out, QString* error)
{
    // A local target lets the caller pass a null `out`, which parseBytes refuses, and keeps a
    // half-filled document from a failed reader away from the caller.
    LegacyOfficeDocument parsed;
    if (!parseBytes(bytes, path, format, detection, &parsed, error)) {
        if (out)
            *out = LegacyOfficeDocument();
        return false;
    }
    normalise(&parsed);
    if (out)
        *out = std::move(parsed);
    return true;
}
