#include "legacy_office/legacy_renderers.h"

#include "core/log.h"
#include "legacy_office/legacy_office_parser.h"
#include "legacy_office/legacy_word_html.h"

#include <QFont>
#include <QTextBrowser>
#include <QTextCursor>

bool readLegacyFileOfKind(const RenderRequest& request, LegacyOfficeKind kind, const QString& wrongKind,
                          LegacyOfficeDocument* document, QString* error)
{
    if (!LegacyOfficeParser::parseFile(request.path, request.format, request.detection, document, error))
        return false;
    if (document->kind == kind)
        return true;
    if (error)
        *error = wrongKind;
    return false;
}

QString LegacyWordRenderer::name() const
{
    static const QString text = QStringLiteral("Legacy Word Document");
    return text;
}

bool LegacyWordRenderer::renderFile(const RenderRequest& request, QTextBrowser& browser, QString* error)
{
    const QString& path = request.path;
    TraceSpan span(L"GlimraHost", L"LegacyWordRenderer.renderFile", QStringLiteral("path=") + path);
    LegacyOfficeDocument document;
    if (!readLegacyFileOfKind(request, LegacyKindWord, tr("The selected file is not a supported legacy Word document."),
                              &document, error))
        return false;
    browser.clear();
    browser.document()->setDefaultFont(QFont(QStringLiteral("Segoe UI"), 10));
    browser.document()->setDocumentMargin(20);
    browser.setOpenExternalLinks(true);
    browser.setHtml(legacyWordPageHtml(document));
    browser.moveCursor(QTextCursor::Start);
    return true;
}
