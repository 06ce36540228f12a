#pragma once

#include "core/renderer.h"

class QAbstractScrollArea;

// XLSX and XLSM workbooks in the spreadsheet view, which reads them on its
// own worker threads; this only checks the content and sizes the first screen.
class XlsxRenderer : public IRenderer {
public:
    QString name() const override;
    PreviewTarget target() const override { return PreviewTarget::SpreadsheetPreview; }
    using IRenderer::renderFile;
    bool renderFile(const RenderRequest& request, SpreadsheetPreviewWidget& view, QString* error) override;

    struct FirstScreen {
        int rows = 60;
        int columns = 16;
    };
    // Rows and columns that fill the view's visible area, with a margin.
    static FirstScreen firstScreenOf(const QAbstractScrollArea& view);
};
