#pragma once

#include "core/office_operations.h"
#include "core/renderer.h"

#include <QCoreApplication>
#include <QString>

class PdfPreviewWidget;

// The renderer for PDF files: opens and rasterises pages on a detached worker
// and delivers them to the page view, nearest to the page the user looks at.
class PdfRenderer : public IRenderer, public PageRefreshOperations {
    Q_DECLARE_TR_FUNCTIONS(PdfRenderer)

public:
    using IRenderer::renderFile;

    QString name() const override;
    PreviewTarget target() const override;
    // The page view only: another page receiver is refused.
    bool renderFile(const RenderRequest& request, PageReceiver& view, QString* markdownOut, QString* error) override;
    bool renderFile(const RenderRequest& request, PageReceiver& view, QString* error) override;
    bool renderPdf(const QString& path, PdfPreviewWidget& view, QString* markdownOut, QString* error);

    // Re-rasterises pages firstPage..lastPage at `width` under a page-refresh token.
    bool refreshPages(const QString& path, PdfPreviewWidget& view, int firstPage, int lastPage, int width,
                      QString* error);
    bool refreshShownPages(const RenderRequest& request, PageReceiver& view, int firstPage, int lastPage, int width,
                           QString* error) override;
};

