/*
 * Supplies the default of every render overload: refuse with a message naming the target. A
 * renderer overrides just the overloads for the views it can fill, and a call with any other view
 * then fails cleanly instead of drawing.
 */
#include "core/renderer.h"

namespace {

// Returns false so that callers can refuse in one statement; a null error drops the message.
bool refuse(QString* error, const char* text)
{
    if (error)
        *error = QString::fromLatin1(text);
    return false;
}

} // namespace

QString previewTargetName(PreviewTarget target)
{
    switch (target) {
    case PreviewTarget::TextBrowser: return QStringLiteral("TextBrowser");
    case PreviewTarget::ImagePreview: return QStringLiteral("ImagePreview");
    case PreviewTarget::CodePreview: return QStringLiteral("CodePreview");
    case PreviewTarget::PdfPreview: return QStringLiteral("PdfPreview");
    case PreviewTarget::SpreadsheetPreview: return QStringLiteral("SpreadsheetPreview");
    }
    // Reached for a number cast to the enum that matches none of its values.
    return QStringLiteral("Unknown");
}

bool IRenderer::renderFile(const RenderRequest&, SpreadsheetPreviewWidget&, QString* error)
{
    return refuse(error, "Renderer does not support spreadsheet preview target");
}

// Falls back to the overload without Markdown, which is virtual, so a renderer that overrides that
// one serves both. The output is cleared first, so a caller never reads text left from an earlier
// file.
bool IRenderer::renderFile(const RenderRequest& request, PageReceiver& view, QString* markdownOut, QString* error)
{
    if (markdownOut)
        markdownOut->clear();
    return renderFile(request, view, error);
}

bool IRenderer::renderFile(const RenderRequest&, PageReceiver&, QString* error)
{
    return refuse(error, "Renderer does not support PDF preview target");
}

bool IRenderer::renderFile(const RenderRequest&, CodePreviewWidget&, QString* error)
{
    return refuse(error, "Renderer does not support code preview target");
}

bool IRenderer::renderFile(const RenderRequest&, ImagePreviewWidget&, QString* error)
{
    return refuse(error, "Renderer does not support image preview target");
}

bool IRenderer::renderFile(const RenderRequest&, QTextBrowser&, QString* error)
{
    return refuse(error, "Renderer does not support text preview target");
}

// Same fallback as for the page view: empty Markdown, then the plain text overload.
bool IRenderer::renderFile(const RenderRequest& request, QTextBrowser& view, QString* markdownOut, QString* error)
{
    if (markdownOut)
        markdownOut->clear();
    return renderFile(request, view, error);
}
