#pragma once

#include <QString>

class PdfPreviewWidget;
class QTextEdit;

// What the preview widget calls of the Office and legacy slide renderers
// beyond IRenderer. Those renderers live in folders above the widget; each
// derives from IRenderer and from the matching class here, and the widget
// finds them from an IRenderer pointer with dynamic_cast.

class OfficeRendererOperations {
public:
    virtual ~OfficeRendererOperations() = default;

    // Replaces the target's document with a flowing text document of a DOCX/DOCM
    // or PPTX/PPTM file, synchronously.
    virtual bool renderFileAsTextDocument(const QString& path, QTextEdit* target, QString* error) = 0;
    // Re-renders pages firstPage..lastPage at `width` on a worker, under a page-refresh token.
    virtual bool refreshDocumentPages(const QString& path, PdfPreviewWidget& view, int firstPage, int lastPage,
                                      int width, QString* error) = 0;
    virtual bool refreshPptxPages(const QString& path, PdfPreviewWidget& view, int firstPage, int lastPage,
                                  int width, QString* error) = 0;
};

class LegacySlideOperations {
public:
    virtual ~LegacySlideOperations() = default;

    // Paints slides firstPage..lastPage at `width` on a worker; refresh selects a
    // page-refresh token instead of a new render.
    virtual bool renderSlidePages(const QString& path, PdfPreviewWidget& view, int firstPage, int lastPage, int width,
                                  bool refresh, QString* error) = 0;
};
