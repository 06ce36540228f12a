#include "viewer/dump_commands.h"

#include "core/convert_error.h"
#include "core/document_format.h"
#include "core/reader_warnings.h"
#include "core/renderer.h"
#include "core/renderer_registry.h"
#include "core/settings_store.h"
#include "docmodel/document_json.h"
#include "docmodel/docx_import.h"
#include "legacy_office/legacy_model_json.h"
#include "legacy_office/legacy_office_parser.h"
#include "legacy_office/legacy_word_adapter.h"
#include "legacy_office/legacy_word_html.h"
#include "viewer/viewer_checks.h"
#include "viewer/viewer_options.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

enum class OutputResult { Written, Failed };

void report(const QString& text)
{
    qCritical("%s", text.toLocal8Bit().constData());
}

// Missing folders are made first; a folder that cannot be made shows as a
// failed open. The whole text is written, and a short write or a failed
// flush counts as a failure just like a failed open.
OutputResult writeOutputFile(const QString& output, const QByteArray& bytes)
{
    makeParentFolder(output);
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return OutputResult::Failed;
    if (file.write(bytes) != bytes.size() || !file.flush())
        return OutputResult::Failed;
    file.close();
    return file.error() == QFileDevice::NoError ? OutputResult::Written : OutputResult::Failed;
}

// An output that names the input file itself would truncate the document
// being inspected; it counts as an output that cannot be opened.
bool outputIsInput(const QString& input, const QString& output)
{
    const QString in = QFileInfo(input).canonicalFilePath();
    return !in.isEmpty() && in == QFileInfo(output).canonicalFilePath();
}

int writeOrReport(const char* option, const QString& input, const QString& output, const QByteArray& bytes)
{
    if (!outputIsInput(input, output) && writeOutputFile(output, bytes) == OutputResult::Written)
        return 0;
    report(QStringLiteral("%1: cannot write %2").arg(QLatin1String(option), output));
    return 2;
}

// Usage check (only some commands make it) and input check.
bool checkInput(const char* option, const QString& input, bool usageCheck, int* exitCode)
{
    if (usageCheck && input.isEmpty()) {
        report(QStringLiteral("%1 requires --file").arg(QLatin1String(option)));
        *exitCode = 2;
        return false;
    }
    if (!QFileInfo(input).isFile()) {
        report(QStringLiteral("%1: file not found: %2").arg(QLatin1String(option), input));
        *exitCode = 2;
        return false;
    }
    return true;
}

// Reads the input with the legacy Office reader, handing it the detection
// this entry makes of the file (kept in `detection` for the failure line),
// and tells the reader's warnings; false with its text.
bool readLegacyInput(const QString& input, FormatDetection* detection, LegacyOfficeDocument* document, QString* error)
{
    const QString path = QFileInfo(input).absoluteFilePath();
    *detection = detectDocumentFormat(path);
    if (!LegacyOfficeParser::parseFile(path, resolveDocumentFormat(*detection, path), *detection, document, error))
        return false;
    reader_warnings::print(document->warnings);
    return true;
}

// The line for an input the legacy reader refused: a file of another format
// is named as such (the container reader's complaint would not tell a user
// that the dump is for other files), a damaged 97-2003 file by the reader.
QString legacyParseFailure(const char* option, const QString& input, const FormatDetection& detection,
                           const QString& error)
{
    if (detection.compoundFile || detection.error.isError())
        return QStringLiteral("%1: parse failed: %2").arg(QLatin1String(option), error);
    // The content's format: a suffix would name what the file pretends to be.
    const DocumentFormat format = detection.format;
    const QString kind = format == DocumentFormat::Unknown
        ? QStringLiteral("its format is none of the document formats")
        : QStringLiteral("it is a %1 file").arg(documentFormatName(format).toUpper());
    return QStringLiteral("%1: this dump is for Word, Excel and PowerPoint 97-2003 files; %2 (%3)")
        .arg(QLatin1String(option), QDir::toNativeSeparators(input), kind);
}

} // namespace

int dumpLegacyModel(const QString& input, const QString& output)
{
    int code = 0;
    if (!checkInput("--dump-model", input, true, &code))
        return code;
    FormatDetection detection;
    LegacyOfficeDocument document;
    QString error;
    if (readLegacyInput(input, &detection, &document, &error))
        return writeOrReport("--dump-model", input, output,
                             QJsonDocument(legacyDocumentToJson(document)).toJson(QJsonDocument::Indented));
    // The failure object goes to the output when it can; the parse failure
    // is what is reported either way.
    QJsonObject failure;
    failure.insert(QStringLiteral("error"), error);
    failure.insert(QStringLiteral("kind"), QStringLiteral("Unknown"));
    failure.insert(QStringLiteral("schemaVersion"), 1);
    if (!outputIsInput(input, output))
        writeOutputFile(output, QJsonDocument(failure).toJson(QJsonDocument::Indented));
    report(legacyParseFailure("--dump-model", input, detection, error));
    return 1;
}

int dumpLegacyDocModel(const QString& input, const QString& output)
{
    int code = 0;
    if (!checkInput("--dump-docmodel", input, true, &code))
        return code;
    FormatDetection detection;
    LegacyOfficeDocument document;
    QString error;
    if (readLegacyInput(input, &detection, &document, &error))
        return writeOrReport("--dump-docmodel", input, output,
                             docmodel::documentToJson(adaptLegacyDocument(document)));
    report(legacyParseFailure("--dump-docmodel", input, detection, error));
    return 1;
}

int dumpDocxModel(const QString& input, const QString& output)
{
    int code = 0;
    if (!checkInput("--dump-docx-model", input, false, &code))
        return code;
    docmodel::Document document;
    QString error;
    if (!docmodel::buildDocxPreviewModelFromFile(QFileInfo(input).absoluteFilePath(), &document, &error)) {
        report(QStringLiteral("--dump-docx-model: build failed: %1").arg(error));
        return 1;
    }
    reader_warnings::print(document.warnings);
    return writeOrReport("--dump-docx-model", input, output, docmodel::documentToJson(document));
}

int dumpLegacyHtml(const QString& input, const QString& output, bool modelHtml)
{
    int code = 0;
    if (!checkInput("--dump-html", input, false, &code))
        return code;
    FormatDetection detection;
    LegacyOfficeDocument document;
    QString error;
    if (readLegacyInput(input, &detection, &document, &error)) {
        const QString html = modelHtml ? legacyWordPageHtml(document) : LegacyOfficeParser::toHtml(document);
        return writeOrReport("--dump-html", input, output, html.toUtf8());
    }
    report(legacyParseFailure("--dump-html", input, detection, error));
    return 1;
}

QByteArray formatReportJson(const QString& absolutePath)
{
    const QString suffix = QFileInfo(absolutePath).suffix().toLower();
    const DocumentFormat suffixFormat = documentFormatFromSuffix(suffix);
    const FormatDetection detection = detectDocumentFormat(absolutePath);
    // The window's choice, Office preview mode and switches included.
    const IRenderer* renderer = RendererRegistry::instance().rendererFor(
        RenderRequest::forFile(absolutePath, detection, renderSwitches()), officePreviewMode());

    QJsonObject object;
    object.insert(QStringLiteral("contentFormat"), documentFormatName(detection.format));
    object.insert(QStringLiteral("contentOverridesSuffix"),
                  detection.format != DocumentFormat::Unknown && detection.format != suffixFormat);
    if (detection.error.isError()) {
        object.insert(QStringLiteral("error"), detection.error.message());
        object.insert(QStringLiteral("errorCode"), QLatin1String(detection.error.kindName()));
    }
    object.insert(QStringLiteral("file"), QDir::fromNativeSeparators(absolutePath));
    object.insert(QStringLiteral("renderer"), renderer ? renderer->name() : QString());
    object.insert(QStringLiteral("schemaVersion"), 1);
    object.insert(QStringLiteral("suffix"), suffix);
    object.insert(QStringLiteral("suffixFormat"), documentFormatName(suffixFormat));
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

int dumpFormatReport(const QString& input, const QString& output)
{
    int code = 0;
    if (!checkInput("--dump-format", input, true, &code))
        return code;
    const QByteArray json = formatReportJson(QFileInfo(input).absoluteFilePath());
    if (output.isEmpty() || output == QLatin1String("-")) {
        // Always UTF-8, whatever the locale, so that non-ASCII paths survive.
        const bool written = std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout) == std::size_t(json.size())
            && std::fflush(stdout) == 0;
        if (!written) {
            report(QStringLiteral("--dump-format: cannot write -"));
            return 2;
        }
        return 0;
    }
    return writeOrReport("--dump-format", input, output, json);
}

bool runRequestedDump(const ViewerOptions& options, int* exitCode)
{
    if (!options.dumpModel.isEmpty())
        *exitCode = dumpLegacyModel(options.file, options.dumpModel);
    else if (!options.dumpDocModel.isEmpty())
        *exitCode = dumpLegacyDocModel(options.file, options.dumpDocModel);
    else if (!options.dumpDocxModel.isEmpty())
        *exitCode = dumpDocxModel(options.file, options.dumpDocxModel);
    else if (!options.dumpHtml.isEmpty())
        *exitCode = dumpLegacyHtml(options.file, options.dumpHtml, false);
    else if (!options.dumpModelHtml.isEmpty())
        *exitCode = dumpLegacyHtml(options.file, options.dumpModelHtml, true);
    else if (!options.dumpFormat.isEmpty())
        *exitCode = dumpFormatReport(options.file, options.dumpFormat);
    else
        return false;
    return true;
}
