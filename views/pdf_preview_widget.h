#pragma once

#include "core/page_receiver.h"
#include "views/page_text_layer.h"
#include "views/preview_view.h"
#include "views/zoom_level.h"

#include <QGraphicsView>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class QGraphicsPathItem;
class QGraphicsPixmapItem;
class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsTextItem;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace pdfium_runtime {
struct PreviewDocument;
}

// The paged page view: page images on a grey desk with a selectable text
// layer, links and a bookmarks panel. Producers deliver pages, text, links and
// the outline from worker threads through queued calls carrying a render token;
// those below the views see the view as its PageReceiver only.
class PdfPreviewWidget : public QGraphicsView, public PreviewView, public PageReceiver {
    Q_OBJECT

public:
    using TextChar = PageTextChar;
    using PageLink = ::PageLink;
    struct OutlineEntry {
        QString title;
        int page = -1;
        std::vector<OutlineEntry> children;
    };
    // False while current; set when a newer render or refresh supersedes it.
    using RenderToken = ::RenderToken;

    enum ZoomMode : int { FitWidth = 0, FitPage = 1, Custom = 2 };
    static constexpr ZoomLevel::Range kZoomRange {0.05, 4.0, 1.2};

    struct TextPosition {
        int page = -1;
        int index = -1;
        bool operator==(const TextPosition& other) const { return page == other.page && index == other.index; }
    };

    explicit PdfPreviewWidget(QWidget* parent = nullptr);
    ~PdfPreviewWidget() override;

    // Delivery and tokens.
    RenderToken beginRender() override;
    RenderToken beginPageRefresh() override;
    // Images are taken by value so a producer can hand over its only reference
    // and the view keeps the pixels without copying them.
    void appendRenderedPage(QImage image, const RenderToken& token) override;
    void replaceRenderedPage(int index, QImage image, const RenderToken& token) override;
    void setPageSizes(const std::vector<QSize>& sizes, double naturalPageWidth, const RenderToken& token) override;
    void setPageText(int page, const std::vector<TextChar>& chars, const RenderToken& token) override;
    // The same for a producer that packs the layer itself, handing it over.
    void setPageTextLayer(int page, PageTextLayer text, const RenderToken& token);
    void setPageLinks(int page, const std::vector<PageLink>& links, const RenderToken& token) override;
    void setOutline(const std::vector<OutlineEntry>& entries, const RenderToken& token);
    void finishRender(const QString& notice, const RenderToken& token) override;
    bool setPages(const std::vector<QImage>& pages, QString* error) override;
    void showPlaceholder(const QString& text);
    std::shared_ptr<std::atomic<int>> renderFocusPage() const override { return focusPage; }
    QObject* receiverObject() override { return this; }

    // Queries for producers and the preview widget.
    QRectF pageRect(int page) const override;
    std::pair<int, int> visiblePageRange() const;
    std::pair<int, int> pagesNeedingRefresh(int targetWidth, int tolerance, int margin) const;
    int renderedPageCount() const { return renderedPageCount_; }
    int pageCount() const { return static_cast<int>(pageRects.size()); }
    int preferredRenderWidth() const override;
    int zoomedRenderWidth() const;
    int defaultRenderWidth() const;
    QSize pageImageSize(int page) const;

    // Page rasters held: what is on screen decides. The view keeps the
    // rasters of the visible pages, kKeptNeighbourPages on each side and the
    // kRecentPages last seen; its byte budget is that many pages of the
    // largest raster it holds, never more than the limit (at most
    // kDefaultRasterBudgetBytes). Other pages give up their raster and show
    // blank paper until a refresh brings them back; their slot, text and
    // links stay.
    static constexpr qint64 kDefaultRasterBudgetBytes = qint64(512) << 20;
    static constexpr int kKeptNeighbourPages = 2;
    static constexpr int kRecentPages = 4;
    qint64 heldRasterBytes() const { return heldRasterBytes_; }
    // The budget in force: what the viewport calls for, within rasterBudget().
    qint64 viewportRasterBudget() const;
    // The ceiling of the budget: kDefaultRasterBudgetBytes, or lower for the
    // current render only (a producer's own limit); the next beginRender
    // returns to kDefaultRasterBudgetBytes.
    void setRenderRasterBudget(qint64 bytes) override;
    qint64 rasterBudget() const;
    qint64 textLayerBytes() const { return textLayerBytes_; }
    bool isPageRasterDropped(int page) const;
    // A fixed budget in place of the derived one.
    void setRasterBudgetForTesting(qint64 bytes);

    // What the preview widget asks: zoom with both fit modes once pages
    // arrived, find, the outline, and dropping an earlier document's pages.
    QAbstractScrollArea* scrollArea() override { return this; }
    bool isZoomable() const override { return true; }
    bool isZoomReady() const override { return renderedPageCount_ > 0; }
    bool hasFitModes() const override { return true; }
    bool fitsWidth() const override { return zoomMode_ == FitWidth; }
    QString findMatchText() const override { return selectedText(); }
    void resetZoom() override { zoomToFitPage(); }
    bool copySelectionToClipboard() override;
    void cancelPendingWork() override { beginRender(); }

    // Zoom and scrolling.
    void applyZoom();
    void reapplyZoom();
    void zoomToFitWidth() override;
    void zoomToActualSize() override;
    // Fit page, then re-applied (the host's Ctrl+0).
    void zoomToFitPage();
    void setCustomZoom(double scale);
    void zoomIn() override;
    void zoomOut() override;
    int zoomPercent() const override;
    int zoomMode() const { return zoomMode_; }
    void setZoomMode(ZoomMode mode) { zoomMode_ = mode; }
    double appliedZoomScale() const { return appliedScale; }
    double naturalScale() const;
    double fitWidthScale() const;
    void setAllowUpscale(bool allow) override;
    void setSmoothTransform(bool smooth) override;
    void scrollToPage(int page);
    void applyTheme() override;

    // Text layer, selection and copy.
    QString selectedText() const;
    void copySelectedText();
    void copySelection() { copySelectedText(); }
    void clearSelection();
    bool selectTextDragForTesting(int startPage, const QPointF& start, int endPage, const QPointF& end);
    bool selectTextRangeForTesting(int page, int start, int count);
    bool selectTextRectForTesting(int page, const QRectF& rect);
    bool selectWordForTesting(int page, double fx, double fy);
    const std::vector<TextPosition>& selectedPositions() const { return selectedChars; }

    // Find.
    int setFindQuery(const QString& query) override;
    int findMatchCount() const override { return static_cast<int>(findResults.size()); }
    bool showFindMatch(int index) override;
    void clearFind() override;
    int currentFindMatch() const { return currentMatch; }

    // Links, outline and password.
    QString linkAt(int page, const QPointF& point) const;
    QString linkAtForTesting(int page, double fx, double fy) const;
    int outlineCount() const override { return outlineEntryCount; }
    void setBookmarksVisible(bool show) override;
    bool bookmarksShown() const override { return bookmarksVisible; }
    QTreeWidget* outlineTreeWidget() const { return outlineTree; }
    QWidget* bookmarksPanelWidget() const { return bookmarksPanel; }
    QWidget* bookmarksResizeHandle() const { return resizeHandle; }
    QString requestPassword(const QString& path, bool* accepted);
    QString rememberedPassword(const QString& path);

    // Reached directly by the PDF renderer; the view only resets and releases them.
    std::shared_ptr<pdfium_runtime::PreviewDocument> pdfDocument;
    std::shared_ptr<std::atomic<int>> focusPage;

signals:
    void renderedContentChanged();
    void zoomChanged();
    void textLayerChanged();
    void outlineChanged();
    // The matches of the query changed as page text arrived (count of them).
    void findMatchesChanged(int matchCount);
    // A link that was not opened, with the reason, for the owner's notice area.
    void linkRefused(const QString& url, const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct PageSlot {
        QGraphicsPixmapItem* imageItem = nullptr;
        QGraphicsRectItem* shadowItem = nullptr;
        QGraphicsRectItem* paperItem = nullptr;
        qint64 rasterBytes = 0;
        // The raster was given up for the budget: the slot needs a sharp one.
        bool rasterDropped = false;
    };

    bool acceptsRenderToken(const RenderToken& token) const;
    void rememberSeenPages();
    void logMemory(const char* event) const;
    bool acceptsAnyToken(const RenderToken& token) const;
    void addPageSlot(const QSize& size);
    void storePageImage(int index, QImage image, const RenderToken& token);
    void keepRastersWithinBudget();
    void dropPageRaster(int index);
    void storePageText(int page, PageTextLayer text);
    void relayoutPages();
    // Forgets the pages with their text, links, selection, find results and zoom.
    void clearPages();
    void growPageLayers(size_t pages);
    void scrollToPendingPage();
    Qt::TransformationMode pageTransformation() const;
    void applyPageTransformation();
    void removePlaceholder();
    void layoutPlaceholder();
    void publishFocusPage();
    int pageIndexAt(const QPointF& scenePoint) const;
    int pageContaining(const QPointF& scenePoint, size_t pageLimit) const;
    void updateSceneRect();

    // Text layer (pdf_preview_text.cpp).
    // Whether a selected position still names a selectable character.
    bool isSelectedCharValid(const TextPosition& pos) const;
    void searchPage(int page, std::vector<std::vector<TextPosition>>* matches) const;
    void mergePageMatches(int page);
    void updateSelectionOverlay();
    void removeSelectionOverlay();
    void updateDragSelection(const QPointF& pressScene, const QPointF& currentScene);
    std::vector<TextPosition> dragSelectionRange(int startPage, const QPointF& startPoint, int endPage,
                                                 const QPointF& endPoint) const;
    bool selectWordAt(int page, const QPointF& point);
    bool isOverText(const QPointF& scenePoint) const;

    // Links, panel, mouse (pdf_preview_interaction.cpp).
    const PageLink* linkHitAt(const QPointF& scenePoint) const;
    bool activateLinkAt(const QPointF& scenePoint);
    void updateHoverCursor(const QPointF& scenePoint);
    void ensureBookmarksPanel();
    void updateBookmarksPanel();
    void applyBookmarksTheme();
    void addOutlineItems(QTreeWidgetItem* parent, const std::vector<OutlineEntry>& entries);
    void onOutlineItemActivated(QTreeWidgetItem* item);
    void closeBookmarks();

    QGraphicsScene* scene_ = nullptr;
    QGraphicsTextItem* placeholderItem = nullptr;
    RenderToken renderToken;
    RenderToken pageRefreshToken;

    std::vector<PageSlot> slots_;
    std::vector<QRectF> pageRects;
    int renderedPageCount_ = 0;
    qint64 heldRasterBytes_ = 0;
    qint64 fixedRasterBudget = -1; // set for tests only
    qint64 largestRasterBytes = 0;
    std::vector<int> recentPages; // most recently seen first
    qint64 textLayerBytes_ = 0;
    qint64 renderRasterBudgetBytes = -1; // -1: the render set none
    bool pageSizesKnown = false;
    std::vector<PageTextLayer> pageTexts;
    std::vector<std::vector<PageLink>> pageLinks;
    int pendingScrollPage = -1;
    double nextPageY = 0;
    double contentWidth = 0;
    double naturalPageWidth = 0;

    double appliedScale = 1;
    // Scene scale of the custom zoom; its range is in factors of the natural size.
    ZoomLevel customZoom {kZoomRange};
    double lastLoggedScale = -1;
    ZoomMode zoomMode_ = FitWidth;
    bool allowUpscale = false;
    bool smoothTransform = false;

    std::vector<TextPosition> selectedChars;
    std::vector<std::vector<TextPosition>> findResults;
    int currentMatch = -1;
    // The query the matches belong to; pages whose text arrives later are
    // searched as they come and their matches merged in page order.
    QString findQuery;
    QGraphicsPathItem* selectionOverlay = nullptr;

    bool selecting = false;
    bool panning = false;
    QPoint pressPos;
    QPointF pressScenePoint;
    QPointF dragScenePoint;
    QPoint lastPanPos;

    QTreeWidget* outlineTree = nullptr;
    QWidget* bookmarksPanel = nullptr;
    QWidget* resizeHandle = nullptr;
    QToolButton* closeButton = nullptr;
    int outlineEntryCount = 0;
    int panelWidth = 0;
    int handleGrabX = -1;
    bool bookmarksVisible = false;

    mutable std::mutex passwordMutex;
    QString lastPasswordPath;
    QString lastPassword;
};
