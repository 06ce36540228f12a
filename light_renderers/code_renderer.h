#pragma once

#include "core/renderer.h"

// Source and text files in the code view.
class CodeRenderer : public IRenderer {
public:
    QString name() const override;
    PreviewTarget target() const override { return PreviewTarget::CodePreview; }
    using IRenderer::renderFile;
    bool renderFile(const RenderRequest& request, CodePreviewWidget& view, QString* error) override;
};
