#pragma once

#include "preview/document_service_client.h"

#include <QJsonObject>
#include <QString>

// The online document made by one upload.
struct OtlUploadResult {
    QString fileId;
    // The share link, else the document's own link; may be empty.
    QString linkUrl;
    QString name;
};

struct OtlDocumentText {
    QString title;
    QString body;
};

// Uploads Markdown as a new online document of the document service, fills
// it and shares it with the user's company. Blocks the calling thread (a
// worker's) until the upload has ended.
class OtlMarkdownUploader {
public:
    // titleHint is the fallback title (the previewed file's base name).
    static bool uploadMarkdown(const QString& titleHint, const QString& markdown, OtlUploadResult* result,
                               QString* error);
    // The same with other waits (tests use short ones).
    static bool uploadMarkdown(const QString& titleHint, const QString& markdown, OtlUploadResult* result,
                               QString* error, const document_service::McpTiming& timing);
};

// Steps of the upload, each used by it alone.
namespace otl_upload {

// The access token from the setting "otl/token", else KDOC_TOKEN, else
// KINGSOFT_DOCS_TOKEN; every value trimmed. Never stored or logged.
QString resolveOtlToken(QString* error);
// The first level-1 heading, when it is the first non-blank line, is the
// title and leaves the body; else the hint (or "Markdown Document").
OtlDocumentText splitLeadingTitle(const QString& titleHint, const QString& markdown);
// The first non-empty "file"."drive_id" among the search payload's items.
QString extractDriveId(const QJsonObject& searchPayload);
// The document name sent to the service: ".otl" appended unless present.
QString otlFileName(const QString& title);

} // namespace otl_upload
