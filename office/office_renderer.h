#pragma once

#include "core/office_operations.h"
#include "core/renderer.h"

#include <QCoreApplication>
#include <QString>

// Office documents as rendered pages in the page view: DOCX/DOCM, RTF, ODT,
// EPUB and Word 97-2003 documents through the document model, PPTX/PPTM as
// slides, XLSX/XLSM as grid pages, chosen by the format the dispatch found.
// Each render runs on a worker of its own behind the process's one Office
// render lock and delivers its pages as they are painted; with the request's
// dump folder set it renders synchronously and writes the pages as image
// files. DOCX and PPTX files can also be shown as one flowing text document,
// and pages are painted again sharper on zoom.
class OfficeRenderer : public IRenderer, public OfficeRendererOperations {
    Q_DECLARE_TR_FUNCTIONS(OfficeRenderer)

public:
    QString name() const override;
    PreviewTarget target() const override { return PreviewTarget::PdfPreview; }

    using IRenderer::renderFile;
    // True once a render was started (or, when dumping, finished).
    bool renderFile(const RenderRequest& request, PageReceiver& target, QString* error) override;

    // DOCX/DOCM and PPTX/PPTM only, synchronously on the caller's thread.
    bool renderFileAsTextDocument(const RenderRequest& request, QTextEdit* target, QString* error) override;
    // A request without an open document is opened here, with this
    // renderer, which then outlives the refresh and its reload.
    bool refreshDocumentPages(const RenderRequest& request, PageReceiver& view, int firstPage, int lastPage, int width,
                              QString* error) override;
    bool refreshPptxPages(const RenderRequest& request, PageReceiver& view, int firstPage, int lastPage, int width,
                          QString* error) override;
};
