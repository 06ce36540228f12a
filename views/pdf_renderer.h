#pragma once

#include "core/renderer.h"

#include <QCoreApplication>
#include <QString>

// The renderer for PDF files: opens and rasterises pages on a detached worker
// and delivers them to the page view, nearest to the page the user looks at.
class PdfRenderer : public IRenderer {
    Q_DECLARE_TR_FUNCTIONS(PdfRenderer)

public:
    using IRenderer::renderFile;

    QString name() const override;
    PreviewTarget target() const override;
    bool renderFile(const QString& path, PdfPreviewWidget& view, QString* markdownOut, QString* error) override;
    bool renderFile(const QString& path, PdfPreviewWidget& view, QString* error) override;

    // Re-rasterises pages firstPage..lastPage at `width` under a page-refresh token.
    bool refreshPages(const QString& path, PdfPreviewWidget& view, int firstPage, int lastPage, int width,
                      QString* error);

    // The Markdown output embeds local images through the Markdown renderer's
    // helper, which sits in a higher layer; the composition root installs it.
    using ImageEmbedder = QString (*)(const QString& markdown, const QString& baseDir);
    static void installImageEmbedder(ImageEmbedder embedder);
};
