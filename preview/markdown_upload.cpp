/*
 * Creates an online document from Markdown by a chain of tool calls on one McpSession: search for
 * a drive id, create the file, insert the text, share it. Each call needs an id returned by an
 * earlier one, so the order is fixed. Token and endpoint are settled before the session exists,
 * and the text is sanitized and split into title and body before the file is created. A failure up
 * to and including the insertion ends the upload with false, while a failed share merely leaves
 * the link from the creation reply.
 */
#include "preview/markdown_upload.h"

#include "core/settings_store.h"
#include "preview/markdown_upload_sanitize.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QRegularExpression>
#include <QStringList>

using document_service::McpSession;
using document_service::McpTiming;
using document_service::Repeat;

namespace {

// The upload's texts belong to the uploader.
struct UploaderTexts {
    Q_DECLARE_TR_FUNCTIONS(OtlMarkdownUploader)
};

// Callers may pass a null error when they don't want the text.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Tells whether a call has already explained its failure. A null error counts as no text, and the
// fallback message then goes to setError, which ignores null.
bool hasText(const QString* error)
{
    return error && !error->isEmpty();
}

const QRegularExpression& levelOneHeadingPattern()
{
    // Whitespace must follow a single '#': "  # Plan  " captures "Plan", while "## Plan" and
    // "#Plan" don't match.
    static const QRegularExpression pattern(QStringLiteral("^\\s*#\\s+(.+?)\\s*$"));
    return pattern;
}

// A missing member or one that isn't a string gives an empty string, so a numeric "id" reads as
// absent.
QString stringMember(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

// Returns the creation reply's data object; the caller judges success by its "id" and also takes
// "link_url" and "name" from it.
QJsonObject createOtlFile(McpSession& session, const QString& token, const QString& driveId, const QString& parentId,
                          const QString& name, QString* error)
{
    QJsonObject arguments;
    arguments.insert(QStringLiteral("drive_id"), driveId);
    arguments.insert(QStringLiteral("parent_id"), parentId);
    arguments.insert(QStringLiteral("file_type"), QStringLiteral("file"));
    arguments.insert(QStringLiteral("name"), otl_upload::otlFileName(name));
    // A second creation after a lost reply would leave a duplicate document.
    const QJsonObject payload = document_service::callMcpToolWithRetry(
        session, token, QStringLiteral("create_file"), arguments, error, Repeat::OnlyIfNotSent);
    return document_service::unwrapDataObject(payload);
}

bool insertOtlMarkdown(McpSession& session, const QString& token, const QString& fileId, const QString& title,
                       const QString& content, QString* error)
{
    QJsonObject arguments;
    arguments.insert(QStringLiteral("file_id"), fileId);
    arguments.insert(QStringLiteral("title"), title);
    arguments.insert(QStringLiteral("content"), content);
    arguments.insert(QStringLiteral("format"), QStringLiteral("markdown"));
    arguments.insert(QStringLiteral("mode"), QStringLiteral("prepend"));
    // Kept apart from the caller's error, which may be null and would then hide that the call
    // failed.
    QString callError;
    // Prepending twice would double the content.
    const QJsonObject payload = document_service::callMcpToolWithRetry(
        session, token, QStringLiteral("otl.insert_content"), arguments, &callError, Repeat::OnlyIfNotSent);
    if (!callError.isEmpty()) {
        setError(error, callError);
        return false;
    }
    // Only an explicit "ok" or an explicit code 0 counts as accepted.
    const QJsonObject data = document_service::unwrapDataObject(payload);
    const QJsonValue code = data.value(QLatin1String("code"));
    return stringMember(data, "result") == QLatin1String("ok") || (code.isDouble() && code.toDouble() == 0.0);
}

// Returns the share link, or an empty string on failure. The error text stays in here because the
// document is already written and the upload still succeeds.
QString shareOtlFile(McpSession& session, const QString& token, const QString& driveId, const QString& fileId)
{
    QJsonObject options;
    options.insert(QStringLiteral("allow_perm_apply"), true);
    options.insert(QStringLiteral("close_after_expire"), false);
    options.insert(QStringLiteral("expire_period"), 0);
    options.insert(QStringLiteral("expire_time"), 0);
    QJsonObject arguments;
    arguments.insert(QStringLiteral("drive_id"), driveId);
    arguments.insert(QStringLiteral("file_id"), fileId);
    arguments.insert(QStringLiteral("role_id"), QStringLiteral("17224744"));
    arguments.insert(QStringLiteral("scope"), QStringLiteral("company"));
    arguments.insert(QStringLiteral("opts"), options);
    QString shareError;
    const QJsonObject payload =
        document_service::callMcpToolWithRetry(session, token, QStringLiteral("share_file"), arguments, &shareError);
    if (!shareError.isEmpty())
        return QString();
    return stringMember(document_service::unwrapDataObject(payload), "url").trimmed();
}

} // namespace

namespace otl_upload {

QString resolveOtlToken(QString* error)
{
    QString token;
    {
        QSettings settings = openSettings();
        token = settings.value(QLatin1String(settings_keys::kOtlToken)).toString().trimmed();
    }
    // Values are trimmed before each test, so a setting holding just spaces falls through to the
    // environment variables.
    if (token.isEmpty())
        token = qEnvironmentVariable("KDOC_TOKEN").trimmed();
    if (token.isEmpty())
        token = qEnvironmentVariable("KINGSOFT_DOCS_TOKEN").trimmed();
    // An empty return is the failure signal, and the error is written in that case alone.
    if (token.isEmpty())
        setError(error, UploaderTexts::tr("Missing OTL token. Configure \"otl/token\" in the settings or the "
                                          "KDOC_TOKEN environment variable."));
    return token;
}

OtlDocumentText splitLeadingTitle(const QString& titleHint, const QString& markdown)
{
    OtlDocumentText text;
    text.title = titleHint.trimmed();
    if (text.title.isEmpty())
        text.title = UploaderTexts::tr("Markdown Document");
    // Stays the whole text unless a leading heading is found.
    text.body = markdown;

    QStringList lines = markdown.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch heading = levelOneHeadingPattern().match(lines.at(i));
        if (heading.hasMatch()) {
            text.title = heading.captured(1).trimmed();
            // Shortening the list while looping over it by index works because the loop is left
            // right afterwards. A text that is nothing but the heading ends with an empty body.
            lines = lines.mid(i + 1);
            while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
                lines.removeFirst();
            text.body = lines.join(QLatin1Char('\n'));
            break;
        }
        // The first non-blank line decides: "Intro\n# Plan" keeps the hint as title and the
        // heading in the body.
        if (!lines.at(i).trimmed().isEmpty())
            break;
    }
    return text;
}

QString extractDriveId(const QJsonObject& searchPayload)
{
    const QJsonArray items = document_service::unwrapDataObject(searchPayload).value(QLatin1String("items")).toArray();
    for (const QJsonValue& item : items) {
        // Missing or wrongly typed members turn into empty values along this chain, so a malformed
        // item is skipped rather than ending the search.
        const QString driveId =
            item.toObject().value(QLatin1String("file")).toObject().value(QLatin1String("drive_id")).toString().trimmed();
        if (!driveId.isEmpty())
            return driveId;
    }
    return QString();
}

// The extension test ignores case: "Plan" becomes "Plan.otl", and "Plan.OTL" stays as it is.
QString otlFileName(const QString& title)
{
    if (title.endsWith(QLatin1String(".otl"), Qt::CaseInsensitive))
        return title;
    return title + QStringLiteral(".otl");
}

} // namespace otl_upload

bool OtlMarkdownUploader::uploadMarkdown(const QString& titleHint, const QString& markdown, OtlUploadResult* result,
                                         QString* error)
{
    return uploadMarkdown(titleHint, markdown, result, error, McpTiming());
}

bool OtlMarkdownUploader::uploadMarkdown(const QString& titleHint, const QString& markdown, OtlUploadResult* result,
                                         QString* error, const McpTiming& timing)
{
    // Reset before any early return, so a failed upload never leaves an earlier upload's values
    // with the caller.
    if (result)
        *result = OtlUploadResult();
    if (markdown.trimmed().isEmpty()) {
        setError(error, UploaderTexts::tr("Markdown content is empty."));
        return false;
    }
    const QString token = otl_upload::resolveOtlToken(error);
    if (token.isEmpty())
        return false;
    const QUrl endpoint = document_service::configuredEndpoint(error);
    if (endpoint.isEmpty())
        return false;

    McpSession session(endpoint, timing);
    // The steps below read this text to see whether a call has explained its failure; leftover
    // text would suppress their own messages.
    setError(error, QString());

    QJsonObject search;
    search.insert(QStringLiteral("type"), QStringLiteral("all"));
    // One hit is enough, since the search serves just to learn a drive_id.
    search.insert(QStringLiteral("page_size"), 1);
    const QJsonObject searchPayload =
        document_service::callMcpToolWithRetry(session, token, QStringLiteral("search_files"), search, error);
    if (searchPayload.isEmpty())
        return false;
    const QString driveId = otl_upload::extractDriveId(searchPayload);
    if (driveId.isEmpty()) {
        setError(error, UploaderTexts::tr("Unable to parse drive_id."));
        return false;
    }

    // Sanitizing comes before the split because it parses the document as a whole and leaves the
    // '\n' line ends that the split relies on. Title and body thus both come from the sanitized
    // text.
    const QString prepared = otl_markdown::prepareForUpload(markdown);
    const OtlDocumentText document = otl_upload::splitLeadingTitle(titleHint, prepared);

    const QJsonObject created = createOtlFile(session, token, driveId, QStringLiteral("0"), document.title, error);
    const QString fileId = stringMember(created, "id").trimmed();
    if (fileId.isEmpty()) {
        // A message from the call itself is more specific, so the general one fills in only when
        // there is none.
        if (!hasText(error))
            setError(error, UploaderTexts::tr("Unable to create OTL document."));
        return false;
    }
    if (!insertOtlMarkdown(session, token, fileId, document.title, document.body, error)) {
        if (!hasText(error))
            setError(error, UploaderTexts::tr("Unable to write Markdown to OTL."));
        return false;
    }

    // The fallback link; a non-empty share link replaces it below. Both may be empty, and the
    // upload still returns true.
    QString link = stringMember(created, "link_url").trimmed();
    const QString shared = shareOtlFile(session, token, driveId, fileId);
    if (!shared.isEmpty())
        link = shared;

    if (result) {
        result->fileId = fileId;
        result->linkUrl = link;
        result->name = stringMember(created, "name");
    }
    return true;
}
