#pragma once

#include "core/renderer.h"

#include <QCoreApplication>
#include <QString>

// Office documents as rendered pages in the page view: DOCX/DOCM through the
// document model, XLSX/XLSM as grid pages. Each render runs on a worker of its
// own behind the process's one Office render lock and delivers its pages as
// they are painted; with GLIMRA_OFFICE_DUMP_DIR set it renders synchronously
// and writes the pages as image files.
class OfficeRenderer : public IRenderer {
    Q_DECLARE_TR_FUNCTIONS(OfficeRenderer)

public:
    QString name() const override;
    PreviewTarget target() const override { return PreviewTarget::PdfPreview; }

    using IRenderer::renderFile;
    // True once a render was started (or, when dumping, finished).
    bool renderFile(const QString& path, PdfPreviewWidget& target, QString* error) override;
};
