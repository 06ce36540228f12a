/*
 * Hands the requested path to the image view and returns its result, inside a trace span that
 * lasts until the view's call is done.
 */
#include "light_renderers/image_renderer.h"

#include "core/log.h"
#include "views/image_preview_widget.h"

QString ImageRenderer::name() const
{
    static const QString text = QStringLiteral("Image");
    return text;
}

bool ImageRenderer::renderFile(const RenderRequest& request, ImagePreviewWidget& view, QString* error)
{
    const QString& path = request.path;
    TraceSpan span(L"GlimraHost", L"ImageRenderer.renderFile", QStringLiteral("path=") + path);
    return view.setImageFile(path, error);
}
