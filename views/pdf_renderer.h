#pragma once

#include "core/office_operations.h"
#include "core/renderer.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

class PdfPreviewWidget;
namespace pdfium_runtime {
struct PreviewDocument;
}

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
    // The same into the document of the request's backend (its open
    // document's, or one for this render alone).
    bool renderPdf(const RenderRequest& request, PdfPreviewWidget& view, QString* markdownOut, QString* error);

    // Re-rasterises pages firstPage..lastPage at `width` under a page-refresh
    // token, from the document the view's last render loaded.
    bool refreshPages(const QString& path, PdfPreviewWidget& view, int firstPage, int lastPage, int width,
                      QString* error);
    bool refreshShownPages(const RenderRequest& request, PageReceiver& view, int firstPage, int lastPage, int width,
                           QString* error) override;

private:
    static bool refreshFrom(const RenderRequest& request, PdfPreviewWidget& view,
                            std::shared_ptr<pdfium_runtime::PreviewDocument> document, int firstPage, int lastPage,
                            int width, QString* error);
};

