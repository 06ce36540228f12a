/*
 * Shows one sheet of a workbook at a time in a table, with the sheet tabs in a strip below the
 * cells. setWorkbook copies the workbook, fills the tabs and calls showSheet, which points the
 * model at the sheet, sizes rows and columns, sets merges, places pictures already decoded and
 * starts loading the rest. A click on a tab takes the same path from showSheet on.
 * updateGeometries keeps tabs, notice, frozen panes and pictures in place, while applyTheme
 * colours the view, its scroll bars, the corner button and the model.
 */
#include "views/spreadsheet_preview_widget.h"

#include "core/appearance.h"
#include "core/log.h"
#include "views/spreadsheet_table_model.h"
#include "views/xlsx_backend.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTabBar>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTabBarHeight = 30;
constexpr int kDefaultColumnWidth = 96;
constexpr int kMinColumnWidth = 36;
constexpr int kMaxColumnWidth = 360;
constexpr int kDefaultRowHeight = 28;
constexpr int kMinRowHeight = 20;
constexpr int kMaxRowHeight = 180;

// Filled by position in the two tables below, so a moved or added field needs the same change in
// both; as the fields share one type, the compiler would not notice a swap.
struct ThemeColours {
    const char* background;
    const char* text;
    const char* window;
    const char* header;
    const char* grid;
    const char* selection;
    const char* selectionText;
    const char* track;
    const char* handle;
    const char* handleHover;
    const char* tabBar;
    const char* tab;
    const char* tabText;
    const char* tabHover;
};

constexpr ThemeColours kLightTheme {"#ffffff", "#111827", "#f8fafc", "#f8fafc", "#cbd5e1", "#22c55e", "#ffffff",
                                    "#f1f3f4", "#c5c9ce", "#aeb4ba", "#f3f4f6", "#e5e7eb", "#374151", "#dbe4ef"};
constexpr ThemeColours kDarkTheme {"#202124", "#e8eaed", "#181a1f", "#24272e", "#3b4048", "#34a853", "#ffffff",
                                   "#16181d", "#5f6368", "#7a7f85", "#1b1d22", "#2a2d34", "#d7dbe2", "#343943"};

// A column's width or a row's height at zoom 1: the sheet's own within the
// limits, else the default.
int sectionBaseSize(const std::map<int, int>& sizes, int index, int fallback, int low, int high)
{
    const auto it = sizes.find(index);
    // With the column limits, a stated 500 becomes 360 and a stated 10 becomes 36; a column with
    // no entry gets 96.
    return it == sizes.end() ? fallback : std::clamp(it->second, low, high);
}

// The placeholder numbers follow the order of the arguments in applyTheme: one call there fills %1
// to %9, a second fills %10.
const QString& viewStyleTemplate()
{
    static const QString text = QStringLiteral(
        "QTableView { background:%1; color:%2; border:0; gridline-color:%3; }"
        "QTableView > QWidget { background:%1; }"
        "QTableView::item:selected { background:%4; color:%5; }"
        "QAbstractScrollArea::corner { background:%6; border:0; }"
        "QTableCornerButton::section { background:%6; border:0; border-right:1px solid %3; border-bottom:1px solid %3; }"
        "QTableView QTableCornerButton::section { background:%6; border:0; border-right:1px solid %3;"
        " border-bottom:1px solid %3; }"
        "QHeaderView::section { background:%6; color:%2; padding:4px 6px; border:0; border-right:1px solid %3;"
        " border-bottom:1px solid %3; }"
        "QTabBar { background:%7; border-top:1px solid %3; }"
        "QTabBar::tab { background:%8; color:%9; padding:5px 14px; margin:0 1px 0 0; border:0; }"
        "QTabBar::tab:selected { background:%4; color:%5; font-weight:600; }"
        "QTabBar::tab:hover:!selected { background:%10; color:%2; }");
    return text;
}

// The style sheet draws the selected tab in a heavier weight than the one the
// tab is measured in, which would clip the name at both ends; each tab is
// made wide enough for its name in that weight.
class SheetTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        QFont selectedFont = font();
        // Must match the font-weight of 600 that the style sheet gives the selected tab.
        selectedFont.setWeight(QFont::DemiBold);
        const QString text = tabText(index);
        // The width is added whether or not the tab is selected, so tabs do not shift when the
        // selection moves. A name of 60 pixels that takes 66 in the heavier weight adds 6.
        const int extra = QFontMetrics(selectedFont).horizontalAdvance(text) - fontMetrics().horizontalAdvance(text);
        if (extra > 0)
            size.rwidth() += extra;
        return size;
    }
};

} // namespace

SpreadsheetPreviewWidget::SpreadsheetPreviewWidget(QWidget* parent)
    : QTableView(parent)
{
    sheetModel = new SpreadsheetTableModel(this);
    setModel(sheetModel);
    setItemDelegate(new SpreadsheetItemDelegate(this));

    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) { syncHorizontalScroll(v); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) { syncVerticalScroll(v); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { updateFrozenPanes(); });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] { updateFrozenPanes(); });

    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setAlternatingRowColors(false);
    setWordWrap(false);
    setShowGrid(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Per-pixel scrolling makes the view's offsets pixel counts, as layoutSheetPictures needs when
    // it adds them to a picture's box.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Sizes are the sheet's (clamped and zoomed here), not the style's minimum.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);

    setViewportMargins(0, 0, 0, kTabBarHeight);

    sheetTabs = new SheetTabBar(this);
    sheetTabs->setObjectName(QStringLiteral("sheetTabs"));
    sheetTabs->setFocusPolicy(Qt::NoFocus);
    sheetTabs->setDrawBase(false);
    sheetTabs->setExpanding(false);
    sheetTabs->setUsesScrollButtons(true);
    // The index is -1 when no tab is left, hence the lower bound.
    connect(sheetTabs, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && index < int(workbook.sheets.size()))
            showSheet(index);
    });

    writeLog(L"GlimraHost", QStringLiteral("SpreadsheetPreviewWidget.viewEngine engine=tableview-model base=QTableView "
                                           "model=QAbstractTableModel legacyItems=0"));
    applyTheme();
}

SpreadsheetPreviewWidget::~SpreadsheetPreviewWidget()
{
    ++loadState->serial;
    cancelBackgroundLoads();
}

void SpreadsheetPreviewWidget::cancelPendingLoad()
{
    ++loadState->serial;
    cancelBackgroundLoads();
}

// Tells a running worker to stop, without waiting for it: the worker shares the flag and ends at
// its next test. Dropping the pointer alone would let it run on.
void SpreadsheetPreviewWidget::cancelBackgroundLoads()
{
    if (imageCancel) {
        imageCancel->store(true);
        imageCancel.reset();
    }
    imageFocusRow.reset();
}

// Shows a workbook handed over as a value. With the backend dropped, decodeSheetImages finds no
// package and ends at once, so just the pictures that come already decoded are shown.
bool SpreadsheetPreviewWidget::loadWorkbook(const SpreadsheetWorkbook& input, QString* error)
{
    cancelPendingLoad();
    shownWorkbook.reset(); // a given workbook has no package behind it
    return setWorkbook(input, error);
}

// Replaces the workbook and shows its first sheet. An input without sheets is refused before
// anything is changed here, so the earlier cells stay; error may be null.
bool SpreadsheetPreviewWidget::setWorkbook(const SpreadsheetWorkbook& input, QString* error)
{
    if (input.sheets.empty()) {
        if (error)
            *error = QCoreApplication::translate("SpreadsheetPreviewWidget", "XLSX has no previewable worksheets");
        return false;
    }
    clearSheetPictures();
    currentSheet = -1;
    // The caller's value may go away at once; the model reads this copy.
    if (&input != &workbook)
        workbook = input;
    sheetModel->setSource(&workbook, -1);
    writeLog(L"GlimraHost",
             QStringLiteral("SpreadsheetPreviewWidget.setWorkbook engine=tableview-model sheets=%1").arg(workbook.sheets.size()));

    {
        // Adding the first tab makes it current and would emit currentChanged, running showSheet
        // before the tabs are complete; the call further down does it once.
        const QSignalBlocker blocker(sheetTabs);
        while (sheetTabs->count() > 0)
            sheetTabs->removeTab(sheetTabs->count() - 1);
        for (const SpreadsheetSheet& sheet : workbook.sheets)
            sheetTabs->addTab(sheet.name.isEmpty() ? tr("Sheet") : sheet.name);
        sheetTabs->setCurrentIndex(0);
        sheetTabs->setVisible(sheetTabs->count() > 0);
    }
    updateNotice();
    showSheet(0);
    updateGeometries();
    styleCornerButton();
    updateGeometries();
    emit workbookReady();
    return true;
}

// The order matters: old pictures and spans go before the model changes sheet, sizes come before
// merges and pictures, and loading starts once the scroll position is settled. Showing the current
// sheet again rebuilds it.
void SpreadsheetPreviewWidget::showSheet(int index)
{
    if (index < 0 || index >= int(workbook.sheets.size()))
        return;
    loadState->requestedSheet.store(index);
    cancelBackgroundLoads();
    clearSheetPictures();
    currentSheet = index;

    // Holds painting back until the sheet is complete. A return added before the matching call
    // below would leave the view without repaints.
    setUpdatesEnabled(false);
    clearSpans();
    sheetModel->setSource(&workbook, index);

    const SpreadsheetSheet& sheet = workbook.sheets[size_t(index)];
    // The last indices are inclusive: a lastRow of 41 gives 42 rows, and -1 still gives one.
    const int rows = std::max(sheet.lastRow + 1, 1);
    const int columns = std::max(sheet.lastColumn + 1, 1);
    writeLog(L"GlimraHost", QStringLiteral("SpreadsheetPreviewWidget.showSheet engine=tableview-model sheet=%1 rows=%2 "
                                           "columns=%3 cells=%4 images=%5")
                                .arg(index)
                                .arg(rows)
                                .arg(columns)
                                .arg(sheet.cells.size())
                                .arg(sheet.images.size()));

    baseColumnWidths.clear();
    baseRowHeights.clear();
    {
        // One frozen-pane update after all sizes, not one per section.
        const QSignalBlocker h(horizontalHeader());
        const QSignalBlocker v(verticalHeader());
        for (int c = 0; c < columns; ++c) {
            const int base =
                sectionBaseSize(sheet.columnWidths, c, kDefaultColumnWidth, kMinColumnWidth, kMaxColumnWidth);
            // Kept as it was before the zoom, so that a new size can be worked out from it and not
            // from a rounded one.
            baseColumnWidths[c] = base;
            setColumnWidth(c, zoom.scaledLength(base));
        }
        for (int r = 0; r < rows; ++r) {
            const int base = sectionBaseSize(sheet.rowHeights, r, kDefaultRowHeight, kMinRowHeight, kMaxRowHeight);
            baseRowHeights[r] = base;
            setRowHeight(r, zoom.scaledLength(base));
        }
    }
    // With the header signals blocked the view has not heard of the new sizes, so its scroll
    // ranges are renewed here.
    updateGeometries();
    for (const SpreadsheetMergeRange& merge : sheet.merges) {
        // Both ends belong to the merge: rows 2 to 4 span 3.
        const int rowSpan = merge.lastRow - merge.firstRow + 1;
        const int columnSpan = merge.lastColumn - merge.firstColumn + 1;
        if (rowSpan > 1 || columnSpan > 1)
            setSpan(merge.firstRow, merge.firstColumn, rowSpan, columnSpan);
    }
    // Pictures decoded on an earlier visit are placed at once; the others follow from
    // loadSheetImagesAsync.
    for (const SpreadsheetImage& image : sheet.images) {
        if (!image.image.isNull() && image.row >= 0 && image.row < rows && image.column >= 0 && image.column < columns)
            placeSheetImage(image);
    }

    setUpdatesEnabled(true);
    viewport()->update();
    // Returns to the top left before loading starts, because the worker's first focus row is read
    // from the middle of the view.
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());

    updateFrozenPanes();
    loadSheetImagesAsync(index);
    if (!findQuery.isEmpty())
        refreshFindHighlights();
}

void SpreadsheetPreviewWidget::setCurrentSheet(int index)
{
    if (index < 0 || index >= int(workbook.sheets.size()))
        return;
    // Changing the tab emits currentChanged, which calls showSheet; a tab already current emits
    // nothing, so the sheet is then shown directly.
    if (sheetTabs->currentIndex() != index)
        sheetTabs->setCurrentIndex(index);
    else
        showSheet(index);
}

void SpreadsheetPreviewWidget::updateGeometries()
{
    // Setting the margins lays the view out again and can call back into this method; the flag
    // stops the recursion and is restored on leaving.
    if (inGeometryUpdate)
        return;
    const QScopedValueRollback<bool> guard(inGeometryUpdate, true);

    QTableView::updateGeometries();
    if (!sheetTabs)
        return;
    // The base class has just set the margins for its headers. Those are kept, and the bottom one,
    // for tabs and notice, is set again after each base call.
    const QMargins margins = viewportMargins();
    setViewportMargins(margins.left(), margins.top(), margins.right(), kTabBarHeight + noticeHeight());
    const int scrollBarHeight = horizontalScrollBar()->isVisible() ? horizontalScrollBar()->sizeHint().height() : 0;
    // The tabs sit just above the horizontal scroll bar: at height 600 with a bar of 8 they start
    // at 562, without it at 570. In a very low view they start at 0.
    const int tabBarTop = std::max(0, height() - scrollBarHeight - kTabBarHeight);
    sheetTabs->setGeometry(0, tabBarTop, width(), kTabBarHeight);
    placeNotice(tabBarTop);
    updateFrozenPanes();
    layoutSheetPictures();
    // Comes last, so that neither the notice nor a picture covers the tabs.
    sheetTabs->raise();
}

void SpreadsheetPreviewWidget::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    styleCornerButton();
    updateGeometries();
}

void SpreadsheetPreviewWidget::applyTheme()
{
    // Asks the application's palette, because this widget's own is overwritten further down. Being
    // a reference, c also tells by its address which theme was chosen.
    const ThemeColours& c = isLightPalette(QApplication::palette()) ? kLightTheme : kDarkTheme;
    tableBackground = QColor(QLatin1String(c.background));
    tableText = QColor(QLatin1String(c.text));
    headerBackground = QColor(QLatin1String(c.header));
    gridColour = QColor(QLatin1String(c.grid));

    QPalette pal = QApplication::palette();
    const std::pair<QPalette::ColorRole, const char*> roles[] = {
        {QPalette::Base, c.background}, {QPalette::Text, c.text},          {QPalette::Window, c.window},
        {QPalette::WindowText, c.text}, {QPalette::Highlight, c.selection}, {QPalette::HighlightedText, c.selectionText}};
    for (const auto& role : roles)
        pal.setBrush(QPalette::All, role.first, QBrush(QColor(QLatin1String(role.second))));
    const auto name = [](const char* colour) { return QColor(QLatin1String(colour)).name(); };
    // The grid's bars: a thin one along the sheet tabs, a wider one beside the rows.
    ScrollBarStyle bars;
    bars.width = 12;
    bars.height = 8;
    bars.radius = 6;
    bars.horizontalRadius = 4;
    bars.minimumLength = 32;
    bars.track = name(c.track);
    bars.handle = name(c.handle);
    bars.hover = name(c.handleHover);
    const QString sheet = viewStyleTemplate()
                              .arg(name(c.background), name(c.text), name(c.grid), name(c.selection),
                                   name(c.selectionText), name(c.header), name(c.tabBar), name(c.tab), name(c.tabText))
                              .arg(name(c.tabHover))
        + scrollBarStyleSheet(bars);
    // The style sheet first: re-polishing restores the palette it found, so
    // the palette set before it would be lost.
    setStyleSheet(sheet);
    horizontalScrollBar()->setStyleSheet(sheet);
    verticalScrollBar()->setStyleSheet(sheet);
    setPalette(pal);
    viewport()->setPalette(pal);
    // The same 8 as bars.height; the two have to change together.
    horizontalScrollBar()->setFixedHeight(8);
    styleCornerButton();
    styleNotice(&c == &kLightTheme);
    applyModelColours();
}

void SpreadsheetPreviewWidget::styleCornerButton()
{
    // Qt gives no public access to the corner button, so it is found by class name and then
    // remembered, with the event filter installed once. If it is not there yet, a later call, such
    // as the one on resize, searches again.
    if (!cornerButton) {
        for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
            if (qstrcmp(button->metaObject()->className(), "QTableCornerButton") == 0) {
                cornerButton = button;
                cornerButton->installEventFilter(this);
                break;
            }
        }
        if (!cornerButton)
            return;
    }
    QPalette pal = cornerButton->palette();
    for (QPalette::ColorRole role : {QPalette::Button, QPalette::Window, QPalette::Base})
        pal.setBrush(QPalette::All, role, QBrush(headerBackground));
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText})
        pal.setBrush(QPalette::All, role, QBrush(tableText));
    cornerButton->setPalette(pal);
    cornerButton->setAutoFillBackground(true);
    cornerButton->setStyleSheet(QStringLiteral("QAbstractButton { background:%1; border:0; border-right:1px solid %2;"
                                               " border-bottom:1px solid %2; }")
                                    .arg(headerBackground.name(), gridColour.name()));
    cornerButton->update();
}

// Paints the corner button itself, in the header's colour with grid lines at the right and bottom.
// Returning true keeps the button's own painting from covering this; other events go to the base
// class.
bool SpreadsheetPreviewWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (cornerButton && watched == cornerButton && event->type() == QEvent::Paint) {
        QPainter painter(cornerButton);
        const QRect r = cornerButton->rect();
        painter.fillRect(r, headerBackground);
        painter.setPen(gridColour);
        const QRect edge = r.adjusted(0, 0, -1, -1);
        painter.drawLine(edge.topRight(), edge.bottomRight());
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void SpreadsheetPreviewWidget::applyModelColours()
{
    sheetModel->setColours(tableBackgroundColour(), tableTextColour());
    viewport()->update();
}

// Falls back to the light theme's background while no valid colour has been set, as
// tableTextColour does with that theme's text colour.
QColor SpreadsheetPreviewWidget::tableBackgroundColour() const
{
    return tableBackground.isValid() ? tableBackground : QColor(QStringLiteral("#ffffff"));
}

QColor SpreadsheetPreviewWidget::tableTextColour() const
{
    return tableText.isValid() ? tableText : QColor(QStringLiteral("#111827"));
}
