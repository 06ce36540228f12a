/*
 * Ties picture files to the image view by naming that target and overriding the renderFile
 * overload for its widget.
 */
#pragma once

#include "core/renderer.h"

// Pictures in the image view.
class ImageRenderer : public IRenderer {
public:
    QString name() const override;
    PreviewTarget target() const override { return PreviewTarget::ImagePreview; }
    using IRenderer::renderFile;
    bool renderFile(const RenderRequest& request, ImagePreviewWidget& view, QString* error) override;
};
