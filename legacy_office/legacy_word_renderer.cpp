/*
 * Shows a legacy Word file in a text browser. The request's backend hands over the parsed record,
 * a check makes sure its kind is Word, and the record is then turned into one HTML page that
 * replaces whatever the browser held. When no Word record comes back the browser keeps its
 * content, because nothing in it is touched before the check has passed.
 */
#include "legacy_office/legacy_renderers.h"

#include "core/log.h"
#include "core/open_document.h"
#include "legacy_office/legacy_backend.h"
#include "legacy_office/legacy_office_parser.h"
#include "legacy_office/legacy_word_html.h"

#include <QFont>
#include <QTextBrowser>
#include <QTextCursor>

std::shared_ptr<const LegacyOfficeDocument> readLegacyFileOfKind(const RenderRequest& request, LegacyOfficeKind kind,
                                                                 const QString& wrongKind, QString* error)
{
    // A null record is returned as it came, so wrongKind is written only for a file that was read
    // but is of another kind.
    std::shared_ptr<const LegacyOfficeDocument> document = backendFor<LegacyBackend>(request)->document(error);
    if (!document || document->kind == kind)
        return document;
    if (error)
        *error = wrongKind;
    return nullptr;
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
    const std::shared_ptr<const LegacyOfficeDocument> document = readLegacyFileOfKind(
        request, LegacyKindWord, tr("The selected file is not a supported legacy Word document."), error);
    if (!document)
        return false;
    browser.clear();
    browser.document()->setDefaultFont(QFont(QStringLiteral("Segoe UI"), 10));
    browser.document()->setDocumentMargin(20);
    browser.setOpenExternalLinks(true);
    browser.setHtml(legacyWordPageHtml(*document));
    browser.moveCursor(QTextCursor::Start);
    return true;
}
