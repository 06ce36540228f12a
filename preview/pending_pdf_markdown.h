/*
 * Gives a page view, a PDF renderer and a Markdown converter inline bodies that answer as if
 * nothing were loaded: no pages, no matches, no selection, and false from each refresh or
 * conversion call. A caller reads a page range starting at -1 as no range and takes its early
 * return, and false tells it that no output was written. The signals are declared for connecting,
 * but none of the bodies here emits them.
 */
#pragma once

// Temporary: the page view, the PDF renderer and its Markdown converter as
// the views folder will provide them; removed once they land.

#include "core/renderer.h"

#include <QGraphicsView>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <utility>

class PdfPreviewWidget : public QGraphicsView {
    Q_OBJECT

public:
    using RenderToken = std::shared_ptr<std::atomic<bool>>;
    enum ZoomMode : int { FitWidth = 0, FitPage = 1, Custom = 2 };

    explicit PdfPreviewWidget(QWidget* parent = nullptr) : QGraphicsView(parent) {}
    ~PdfPreviewWidget() override = default;

    // Each call makes a fresh flag holding false. Ownership is shared, so a worker can keep its
    // copy after the caller has let go. The view keeps none itself, so a later call leaves earlier
    // tokens unchanged.
    RenderToken beginRender() { return std::make_shared<std::atomic<bool>>(false); }
    std::pair<int, int> visiblePageRange() const { return {-1, -1}; }
    // A negative first page means that no page has to be rendered again.
    std::pair<int, int> pagesNeedingRefresh(int, int, int) const { return {-1, -1}; }
    int renderedPageCount() const { return 0; }
    int preferredRenderWidth() const { return 0; }
    int zoomedRenderWidth() const { return 0; }
    void zoomToFitWidth() {}
    void zoomToActualSize() {}
    void zoomIn() {}
    void zoomOut() {}
    int zoomPercent() const { return 100; }
    ZoomMode zoomMode() const { return FitWidth; }
    void applyTheme() {}
    QString selectedText() const { return QString(); }
    void copySelection() {}
    bool selectTextDragForTesting(int, const QPointF&, int, const QPointF&) { return false; }
    bool selectTextRangeForTesting(int, int, int) { return false; }
    bool selectTextRectForTesting(int, const QRectF&) { return false; }
    bool selectWordForTesting(int, double, double) { return false; }
    int setFindQuery(const QString&) { return 0; }
    int findMatchCount() const { return 0; }
    bool showFindMatch(int) { return false; }
    void clearFind() {}
    QString linkAtForTesting(int, double, double) const { return QString(); }
    int outlineCount() const { return 0; }
    void setBookmarksVisible(bool) {}
    bool bookmarksShown() const { return false; }

signals:
    void zoomChanged();
    void textLayerChanged();
    void outlineChanged();
    void linkRefused(const QString& url, const QString& message);
};

class PdfRenderer : public IRenderer {
public:
    QString name() const override { return QStringLiteral("PDF"); }
    PreviewTarget target() const override { return PreviewTarget::PdfPreview; }
    bool refreshPages(const QString&, PdfPreviewWidget&, int, int, int, QString*) { return false; }
};

namespace office_markdown {
struct ConversionResult {
    QString markdown;
    QString assetDirectory;
    QStringList warnings;
};
} // namespace office_markdown

class PdfiumMarkdownConverter {
public:
    static bool isAvailable() { return false; }
    // Returns false without writing to the result or the error, so a caller that wants to show a
    // reason has to supply its own text.
    static bool convertFileToMarkdown(const QString&, office_markdown::ConversionResult*, QString*) { return false; }
};
