#pragma once

#include "core/renderer.h"

struct SpreadsheetWorkbook;

// Comma- and tab-separated files as a one-sheet workbook in the spreadsheet view.
class CsvRenderer : public IRenderer {
public:
    QString name() const override;
    PreviewTarget target() const override { return PreviewTarget::SpreadsheetPreview; }
    using IRenderer::renderFile;
    bool renderFile(const RenderRequest& request, SpreadsheetPreviewWidget& view, QString* error) override;

    // Reads, decodes and splits the file into a one-sheet workbook.
    static bool loadDelimitedSheet(const QString& path, SpreadsheetWorkbook* workbook, QString* error);
};
