/*
 * Shows a file as code by passing its path to the code view, whose result and error go straight
 * back to the caller.
 */
#include "light_renderers/code_renderer.h"

#include "core/log.h"
#include "views/code_preview_widget.h"

QString CodeRenderer::name() const
{
    static const QString text = QStringLiteral("Code");
    return text;
}

bool CodeRenderer::renderFile(const RenderRequest& request, CodePreviewWidget& view, QString* error)
{
    const QString& path = request.path;
    TraceSpan span(L"GlimraHost", L"CodeRenderer.renderFile", QStringLiteral("path=") + path);
    return view.setCodeFile(path, error);
}
