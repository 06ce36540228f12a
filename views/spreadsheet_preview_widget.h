#pragma once

#include "core/background_work.h"
#include "core/document_format.h"
#include "core/spreadsheet_model.h"
#include "core/workbook_reader.h"
#include "views/preview_view.h"
#include "views/zoom_level.h"

#include <QColor>
#include <QTableView>

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QTabBar;
class SpreadsheetTableModel;

// The spreadsheet grid: one sheet of a workbook at a time, a tab bar of all
// sheets along the bottom, frozen panes, zoom, find, selection and copy.
class XlsxBackend;

class SpreadsheetPreviewWidget : public QTableView, public PreviewView {
    Q_OBJECT
public:
    // Shared with background loads, which must never touch the view itself.
    struct LoadState {
        std::atomic<int> serial {0};
        std::atomic<int> requestedSheet {0};
    };

    static constexpr ZoomLevel::Range kZoomRange {0.5, 3.0, 1.1};

    explicit SpreadsheetPreviewWidget(QWidget* parent = nullptr);
    ~SpreadsheetPreviewWidget() override;

    bool setWorkbook(const SpreadsheetWorkbook& workbook, QString* error);
    bool loadWorkbook(const SpreadsheetWorkbook& workbook, QString* error);
    // Makes the reader of each load: the spreadsheet engine's session unless
    // another is set here (an empty factory restores it).
    using WorkbookReaderFactory = std::function<std::unique_ptr<SpreadsheetWorkbookReader>()>;
    void setWorkbookReaderFactory(WorkbookReaderFactory factory) { makeReader = std::move(factory); }
    // Empties the view and reads the workbook on a worker thread with a
    // reader of the factory: first the first `firstRows` rows of sheet 0, then its
    // rest, then the other sheets (a clicked one first). Failures arrive as
    // loadFailed. `firstColumns` is not used: a snapshot spans all columns.
    // `detection` is the dispatch's, handed to the reader.
    bool loadXlsxAsync(const QString& path, const FormatDetection& detection, int firstRows, int firstColumns,
                       QString* error);
    // The same from the file's backend (its open document's), whose session
    // is opened once and serves every load and the sheets' pictures.
    bool loadXlsxAsync(std::shared_ptr<XlsxBackend> backend, int firstRows, int firstColumns, QString* error);
    void showSheet(int index);
    void setCurrentSheet(int index);
    int currentSheetIndex() const { return currentSheet; }
    const SpreadsheetWorkbook& currentWorkbook() const { return workbook; }

    // Drops results of earlier background loads and stops their workers.
    void cancelPendingLoad();
    void cancelBackgroundLoads();
    int loadSerial() const { return loadState->serial.load(); }
    std::shared_ptr<LoadState> sharedLoadState() const { return loadState; }

    // What the preview widget asks: zoom, find, and dropping earlier loads.
    QAbstractScrollArea* scrollArea() override { return this; }
    bool isZoomable() const override { return true; }
    void cancelPendingWork() override { cancelPendingLoad(); }

    void updateFrozenPanes();
    void zoomIn() override;
    void zoomOut() override;
    int zoomPercent() const override;
    double zoomFactor() const { return zoom.factor(); }

    int setFindQuery(const QString& query) override;
    bool showFindMatch(int index) override;
    void clearFind() override;
    int findMatchCount() const override { return int(findMatches.size()); }
    int currentFindMatch() const { return currentMatch; }
    QString selectedText() const;
    bool copySelection();
    bool copySelectionForTesting() { return copySelection(); }
    QString selectedTextForTesting() const { return selectedText(); }
    bool selectRangeForTesting(int row1, int column1, int row2, int column2);

    void applyTheme() override;
    QColor tableBackgroundColour() const;
    QColor tableTextColour() const;
    // What the readers of the workbook warned, as the strip above the sheet
    // tabs shows it (core/reader_warnings.h); empty when it is hidden.
    QString noticeText() const;

signals:
    void workbookReady();
    void zoomChanged();
    void findMatchesChanged(int matchCount);
    void loadFailed(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct PlacedPicture {
        QWidget* widget;
        SpreadsheetImage picture;
        // Its copies over the corner, top and left frozen panes, made when
        // its anchor lies in their frozen rows or columns.
        std::array<QWidget*, 3> frozenCopies {};
    };
    struct FindMatch {
        int sheet;
        int row;
        int column;
    };

    struct XlsxParseJob;
    struct SheetImageLoad;

    void clearSheetPictures();
    // Shows a decoded picture over the cells it is anchored to; the rows and
    // columns keep the sizes the sheet gives them.
    void placeSheetImage(const SpreadsheetImage& picture);
    // Its box in viewport pixels at the current zoom and scroll position.
    QRect pictureRect(const SpreadsheetImage& picture) const;
    void layoutSheetPictures();
    // Background loading (spreadsheet_preview_loading.cpp) and pictures
    // (spreadsheet_preview_pictures.cpp); results come back through the
    // application object and are dropped when stale.
    static void runXlsxParse(const XlsxParseJob& job);
    void applyFirstSnapshot(int firstRows, const SpreadsheetWorkbook& snapshot);
    void applyFirstSheetRest(const std::unordered_map<SpreadsheetCellKey, SpreadsheetCell>& cells,
                             const std::map<int, int>& rowHeights, const std::vector<SpreadsheetImage>& pictures,
                             int lastRow, int lastColumn);
    void applyLoadedSheet(int index, const SpreadsheetSheet& sheet);
    void refreshFind();
    void loadSheetImagesAsync(int sheet);
    static void decodeSheetImages(const SheetImageLoad& job);
    void applySheetImage(int sheet, int index, const QImage& image, const QSize& sourceSize);
    void ensureFrozenViews();
    QTableView* createFrozenView(const char* name);
    void applyZoom();
    void syncHorizontalScroll(int value);
    void syncVerticalScroll(int value);
    void rebuildFindMatches();
    void refreshFindHighlights();
    void styleCornerButton();
    void applyModelColours();
    // The notice strip (spreadsheet_preview_notice.cpp): its text from the
    // workbook's and its sheets' warnings, its place above the tabs, its colours.
    void updateNotice();
    int noticeHeight() const;
    void placeNotice(int tabBarTop);
    void styleNotice(bool light);

    bool inGeometryUpdate = false;
    QTableView* frozenCorner = nullptr;
    QTableView* frozenTop = nullptr;
    QTableView* frozenLeft = nullptr;
    SpreadsheetWorkbook workbook;
    SpreadsheetTableModel* sheetModel = nullptr;
    QTabBar* sheetTabs = nullptr;
    QLabel* noticeLabel = nullptr;
    std::vector<PlacedPicture> placedPictures;
    int currentSheet = -1;
    RenderToken imageCancel;
    std::shared_ptr<std::atomic<int>> imageFocusRow;
    QColor tableBackground;
    QColor tableText;
    QColor headerBackground;
    QColor gridColour;
    QWidget* cornerButton = nullptr;
    ZoomLevel zoom {kZoomRange};
    std::map<int, int> baseColumnWidths;
    std::map<int, int> baseRowHeights;
    std::vector<FindMatch> findMatches;
    int currentMatch = -1;
    QString findQuery;
    std::shared_ptr<LoadState> loadState = std::make_shared<LoadState>();
    WorkbookReaderFactory makeReader;
    // The backend of the workbook shown (or loading): its package serves the pictures.
    std::shared_ptr<XlsxBackend> shownWorkbook;
};
