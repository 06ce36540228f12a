/*
 * Turns an Office package into Markdown and shows it in a text browser. The conversion runs first,
 * then its Markdown is set in the view, and only then is the optional copy for the caller written.
 * A step that fails returns false before the next one starts, with the caller's error pointer
 * handed on to it.
 */
#include "markdown/office_markdown_renderer.h"

#include "core/log.h"
#include "markdown/markdown_renderer.h"
#include "markdown/office_markdown.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

QString OfficeMarkdownRenderer::name() const
{
    return QStringLiteral("Office Markdown");
}

PreviewTarget OfficeMarkdownRenderer::target() const
{
    return PreviewTarget::TextBrowser;
}

bool OfficeMarkdownRenderer::renderFile(const RenderRequest& request, QTextBrowser& view, QString* error)
{
    return renderFile(request, view, nullptr, error);
}

bool OfficeMarkdownRenderer::renderFile(const RenderRequest& request, QTextBrowser& view, QString* markdownOut,
                                        QString* error)
{
    const QString& path = request.path;
    TraceSpan span(L"GlimraHost", L"OfficeMarkdownRenderer.renderFile", QStringLiteral("path=") + path);
    office_markdown::ConversionResult result;
    if (!office_markdown::convert(path, request.format, &result, error))
        return false;
    // Relative links resolve against this folder; without cached pictures that is the document's
    // own. The slash added below matters, since URL resolution drops a last segment without one.
    const QString baseFolder = result.assetDirectory.isEmpty() ? QFileInfo(path).absolutePath()
                                                               : QFileInfo(result.assetDirectory).absoluteFilePath();
    if (!MarkdownRenderer::setHtml(result.markdown, QUrl::fromLocalFile(baseFolder + QLatin1Char('/')), view, error))
        return false;
    if (markdownOut) {
        // Only the conversion's own pictures travel with the copy or upload.
        *markdownOut = result.assetDirectory.isEmpty()
            ? result.markdown
            : MarkdownRenderer::embedLocalImagesWithin(result.markdown, baseFolder, baseFolder);
    }
    return true;
}
