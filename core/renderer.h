#pragma once

#include "core/render_request.h"

#include <QString>

class QTextBrowser;
class CodePreviewWidget;
class ImagePreviewWidget;
class PageReceiver;
class SpreadsheetPreviewWidget;

// The kind of view a renderer draws into.
enum class PreviewTarget : int {
    TextBrowser = 0,
    ImagePreview = 1,
    CodePreview = 2,
    PdfPreview = 3,
    SpreadsheetPreview = 4,
};

// "TextBrowser", "ImagePreview", ... as the preview widget logs them; "Unknown" otherwise.
QString previewTargetName(PreviewTarget target);

// One file format family. Renderers hold no state: every render lives in the
// view it fills or in the workers it starts, so instances are interchangeable.
//
// A render gets the request of the dispatch (the format found there and the
// entry's switches). The page view (`PdfPreviewWidget`) is reached through
// its producer side, PageReceiver.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual QString name() const = 0;
    virtual PreviewTarget target() const = 0;

    virtual bool renderFile(const RenderRequest& request, SpreadsheetPreviewWidget& view, QString* error);
    virtual bool renderFile(const RenderRequest& request, PageReceiver& view, QString* markdownOut, QString* error);
    virtual bool renderFile(const RenderRequest& request, PageReceiver& view, QString* error);
    virtual bool renderFile(const RenderRequest& request, CodePreviewWidget& view, QString* error);
    virtual bool renderFile(const RenderRequest& request, ImagePreviewWidget& view, QString* error);
    virtual bool renderFile(const RenderRequest& request, QTextBrowser& view, QString* error);
    virtual bool renderFile(const RenderRequest& request, QTextBrowser& view, QString* markdownOut, QString* error);
};
