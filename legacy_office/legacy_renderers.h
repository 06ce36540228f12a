#pragma once

#include "core/office_operations.h"
#include "core/renderer.h"
#include "legacy_office/legacy_office_document.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

// The three renderers of Word, Excel and PowerPoint 97-2003 files. They hold
// no state; the PowerPoint renderer parses and paints on a worker thread per
// call and hands the slides to the page view one by one.

// The parsed document of a request's file that must be of `kind`, from the
// backend of its open document (read once) or read for this call: null with
// the parser's message when it cannot be read, `wrongKind` when it is
// another kind.
std::shared_ptr<const LegacyOfficeDocument> readLegacyFileOfKind(const RenderRequest& request, LegacyOfficeKind kind,
                                                                 const QString& wrongKind, QString* error);

class LegacyWordRenderer : public IRenderer {
    Q_DECLARE_TR_FUNCTIONS(LegacyWordRenderer)

public:
    QString name() const override;
    PreviewTarget target() const override { return PreviewTarget::TextBrowser; }
    using IRenderer::renderFile;
    bool renderFile(const RenderRequest& request, QTextBrowser& browser, QString* error) override;
};

class LegacySpreadsheetRenderer : public IRenderer {
    Q_DECLARE_TR_FUNCTIONS(LegacySpreadsheetRenderer)

public:
    QString name() const override;
    PreviewTarget target() const override { return PreviewTarget::SpreadsheetPreview; }
    using IRenderer::renderFile;
    bool renderFile(const RenderRequest& request, SpreadsheetPreviewWidget& view, QString* error) override;
};

class LegacyPowerPointRenderer : public IRenderer, public LegacySlideOperations {
    Q_DECLARE_TR_FUNCTIONS(LegacyPowerPointRenderer)

public:
    QString name() const override;
    PreviewTarget target() const override { return PreviewTarget::PdfPreview; }
    using IRenderer::renderFile;
    bool renderFile(const RenderRequest& request, PageReceiver& view, QString* error) override;
    bool renderSlidePages(const RenderRequest& request, PageReceiver& view, int firstPage, int lastPage, int width,
                          bool refresh, QString* error) override
    {
        return renderPages(request, view, firstPage, lastPage, width, refresh, error);
    }

    // Starts a worker that paints slides firstPage..lastPage (lastPage < 0:
    // to the end) at `width`: appended as new pages, or with `refresh` put
    // into the pages that exist. True once the worker runs; parse and paint
    // failures arrive as the render's finish notice.
    static bool renderPages(const RenderRequest& request, PageReceiver& target, int firstPage, int lastPage,
                            int width, bool refresh, QString* error);
};
