#pragma once

#include "core/renderer.h"

#include <QString>

// The Office Markdown preview mode: a Word, PowerPoint or Excel package
// converted to Markdown and shown like a Markdown file. Stateless.
class OfficeMarkdownRenderer : public IRenderer {
public:
    QString name() const override;
    PreviewTarget target() const override;

    using IRenderer::renderFile;
    bool renderFile(const RenderRequest& request, QTextBrowser& view, QString* error) override;
    // On success *markdownOut (when given) receives the Markdown with the
    // cached pictures embedded as data URIs, for copying and upload. On
    // failure neither the view nor *markdownOut is touched.
    bool renderFile(const RenderRequest& request, QTextBrowser& view, QString* markdownOut, QString* error) override;
};
