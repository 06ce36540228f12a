#include "light_renderers/image_renderer.h"

#include "core/log.h"
#include "views/image_preview_widget.h"

QString ImageRenderer::name() const
{
    static const QString text = QStringLiteral("Image");
    return text;
}

bool ImageRenderer::renderFile(const QString& path, ImagePreviewWidget& view, QString* error)
{
    TraceSpan span(L"GlimraHost", L"ImageRenderer.renderFile", QStringLiteral("path=") + path);
    return view.setImageFile(path, error);
}
