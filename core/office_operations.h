#pragma once

#include "core/render_request.h"

#include <QString>

class PageReceiver;
class QTextEdit;

// What the preview widget asks of renderers beyond IRenderer. A renderer
// derives from IRenderer and from the classes here whose operations it
// offers; the widget finds them from an IRenderer pointer with dynamic_cast.
// They sit beside IRenderer so that renderer folders never include the
// widget's folder.

// Sharper pages after zoom, scroll and resize: the one capability the widget
// uses for PDF, Office and legacy slide pages alike.
class PageRefreshOperations {
public:
    virtual ~PageRefreshOperations() = default;

    // Re-renders pages firstPage..lastPage of the document on show (the
    // request it was rendered with) at `width` on a worker, under a
    // page-refresh token. True once the work started.
    virtual bool refreshShownPages(const RenderRequest& request, PageReceiver& view, int firstPage, int lastPage,
                                   int width, QString* error) = 0;

    // The pages a refresh delivers count as made at its width.
    virtual bool refreshSetsRasterWidth() const { return false; }
    // The first words of the log line of a failed refresh; empty when a
    // failure is not logged.
    virtual QString refreshFailureLog(DocumentFormat format) const
    {
        Q_UNUSED(format);
        return QString();
    }
};

class OfficeRendererOperations : public PageRefreshOperations {
public:
    // Replaces the target's document with a flowing text document of a DOCX/DOCM
    // or PPTX/PPTM file, synchronously.
    virtual bool renderFileAsTextDocument(const RenderRequest& request, QTextEdit* target, QString* error) = 0;
    // Re-renders pages firstPage..lastPage at `width` on a worker, under a page-refresh token.
    virtual bool refreshDocumentPages(const RenderRequest& request, PageReceiver& view, int firstPage, int lastPage,
                                      int width, QString* error) = 0;
    virtual bool refreshPptxPages(const RenderRequest& request, PageReceiver& view, int firstPage, int lastPage,
                                  int width, QString* error) = 0;

    // Presentations through refreshPptxPages, every other document through refreshDocumentPages.
    bool refreshShownPages(const RenderRequest& request, PageReceiver& view, int firstPage, int lastPage, int width,
                           QString* error) override
    {
        return request.format == DocumentFormat::Pptx
            ? refreshPptxPages(request, view, firstPage, lastPage, width, error)
            : refreshDocumentPages(request, view, firstPage, lastPage, width, error);
    }
    bool refreshSetsRasterWidth() const override { return true; }
    QString refreshFailureLog(DocumentFormat format) const override
    {
        return format == DocumentFormat::Pptx ? QStringLiteral("PPTX visible page refresh skipped")
                                              : QStringLiteral("Document visible page refresh skipped");
    }
};

class LegacySlideOperations : public PageRefreshOperations {
public:
    // Paints slides firstPage..lastPage at `width` on a worker; refresh selects a
    // page-refresh token instead of a new render.
    virtual bool renderSlidePages(const RenderRequest& request, PageReceiver& view, int firstPage, int lastPage,
                                  int width, bool refresh, QString* error) = 0;

    // A refresh is a render of the slides in refresh mode; it leaves the
    // raster width to the next full render and logs nothing.
    bool refreshShownPages(const RenderRequest& request, PageReceiver& view, int firstPage, int lastPage, int width,
                           QString* error) override
    {
        if (firstPage < 0 || lastPage < firstPage || width < 1)
            return false;
        return renderSlidePages(request, view, firstPage, lastPage, width, true, error);
    }
};
