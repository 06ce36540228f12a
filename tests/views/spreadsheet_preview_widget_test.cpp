/*
 * Drives the sheet view with workbooks built in memory and checks what a user would see: tabs,
 * sizes, zoom, frozen panes, find, copying, colours and notices. Each test gets a fresh, shown
 * view, installs a workbook with a direct load and then acts through calls, signals or synthetic
 * events. Results are read from the model, from child widgets found by object name, or from
 * grabbed pixels. Font, palette and clipboard belong to the whole application, and the tests that
 * change the palette put it back at their end.
 */
#include "views/spreadsheet_preview_widget.h"

#include "tests/views/spreadsheet_fixtures.h"
#include "views/spreadsheet_pictures.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>

using namespace spreadsheet_test;

namespace {

// The view is shown before a test starts because child widgets do not count as visible, and panes
// cannot be compared by position, until their window is up.
class SpreadsheetViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view = std::make_unique<SpreadsheetPreviewWidget>();
        view->resize(800, 600);
        view->show();
    }

    // Installs the workbook before returning, so tests can check the view on the next line. The
    // result is returned so that ASSERT_TRUE can end the calling test.
    bool load(const SpreadsheetWorkbook& book)
    {
        QString error;
        const bool ok = view->loadWorkbook(book, &error);
        EXPECT_TRUE(ok) << error.toStdString();
        return ok;
    }

    // Tabs and panes are looked up by object name; a renamed child gives null here.
    QTabBar* tabs() const { return view->findChild<QTabBar*>(QStringLiteral("sheetTabs")); }
    QTableView* frozen(const char* name) const { return view->findChild<QTableView*>(QLatin1String(name)); }
    // A cell without a background also yields a colour, that of a default brush. Tests for a
    // missing highlight therefore ask whether the data is valid instead of calling this.
    QColor background(int row, int column) const
    {
        return view->model()->index(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
    }

    std::unique_ptr<SpreadsheetPreviewWidget> view;
};

// Runs `action` on the menu that the view opens, once it is shown.
void onNextPopup(const std::function<void(QMenu*)>& action)
{
    // Must be called before the menu is opened: opening it blocks until it closes, and this timer
    // fires inside the menu's own event loop.
    QTimer::singleShot(0, [action] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failed assertion leaves only this lambda, not the test that queued it.
        ASSERT_NE(menu, nullptr);
        action(menu);
    });
}

void openContextMenu(QWidget* view)
{
    // Carries the same point twice, in the widget's coordinates and on the screen; the two have to
    // agree.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(40, 40), view->mapToGlobal(QPoint(40, 40)));
    QApplication::sendEvent(view, &event);
}

} // namespace

TEST_F(SpreadsheetViewTest, InstallsWorkbooksAndNamesTabs)
{
    QString error;
    QSignalSpy ready(view.get(), &SpreadsheetPreviewWidget::workbookReady);
    // A workbook without sheets is refused with a text and without a workbookReady signal.
    EXPECT_FALSE(view->loadWorkbook(SpreadsheetWorkbook(), &error));
    EXPECT_EQ(error, QStringLiteral("XLSX has no previewable worksheets"));
    EXPECT_EQ(ready.count(), 0);

    ASSERT_TRUE(load(workbookOf({sheetOf(QStringLiteral("First"), {{"a"}}), sheetOf(QString(), {{"b"}})})));
    EXPECT_EQ(ready.count(), 1);
    ASSERT_EQ(tabs()->count(), 2);
    EXPECT_EQ(tabs()->tabText(0), QStringLiteral("First"));
    EXPECT_EQ(tabs()->tabText(1), QStringLiteral("Sheet"));
    EXPECT_EQ(view->currentSheetIndex(), 0);

    // Changes the tab the way a click would, through the tab bar, and expects the view to follow.
    tabs()->setCurrentIndex(1);
    EXPECT_EQ(view->currentSheetIndex(), 1);
    EXPECT_EQ(view->model()->index(0, 0).data().toString(), QStringLiteral("b"));
    view->setCurrentSheet(7); // ignored
    EXPECT_EQ(view->currentSheetIndex(), 1);

    // The view keeps its own copy: the caller's workbook may go away.
    {
        // Destroyed at the end of this block, before the model is read again.
        SpreadsheetWorkbook temporary = workbookOf({sheetOf(QStringLiteral("T"), {{"kept"}})});
        ASSERT_TRUE(load(temporary));
    }
    EXPECT_EQ(view->model()->index(0, 0).data().toString(), QStringLiteral("kept"));
}

TEST_F(SpreadsheetViewTest, SelectedTabHoldsItsNameInTheHeavierWeight)
{
    const QStringList names = {QStringLiteral("unterminated"), QStringLiteral("WWWWWWWWWWWW"), QStringLiteral("i")};
    ASSERT_TRUE(load(workbookOf({sheetOf(names[0], {{"a"}}), sheetOf(names[1], {{"b"}}), sheetOf(names[2], {{"c"}})})));
    QFont selectedFont = tabs()->font();
    selectedFont.setWeight(QFont::DemiBold);
    // Each tab is measured while it is the selected one. The names range from very wide letters to
    // a single narrow one, so a width that only fits the lighter weight or an average letter would
    // show.
    for (int i = 0; i < names.size(); ++i) {
        tabs()->setCurrentIndex(i);
        // 14 px of padding on each side around the name as the selected tab draws it.
        EXPECT_GE(tabs()->tabRect(i).width(), QFontMetrics(selectedFont).horizontalAdvance(names[i]) + 28)
            << names[i].toStdString();
    }
}

TEST_F(SpreadsheetViewTest, SizesSpansAndEmptySheets)
{
    SpreadsheetSheet sheet = sheetOf(QStringLiteral("S"), {{"a", "b", "c"}, {"d", "e", "f"}});
    // Column 0 is stored with width 0 and column 2 with 1000, while column 1 has no entry. They
    // come out as 36, 96 and 360: the minimum, the default and the maximum.
    sheet.columnWidths = {{0, 0}, {2, 1000}};
    sheet.rowHeights = {{1, 5}};
    // Each merge is first row, first column, last row, last column. {0, 1, 1, 2} covers rows 0 to
    // 1 and columns 1 to 2, a span of two each way.
    sheet.merges = {{0, 0, 0, 0}, {0, 1, 1, 2}};
    ASSERT_TRUE(load(workbookOf({sheet, SpreadsheetSheet()})));
    EXPECT_EQ(view->columnWidth(0), 36);   // hidden column shown at the minimum
    EXPECT_EQ(view->columnWidth(1), 96);   // no stored width
    EXPECT_EQ(view->columnWidth(2), 360);  // clamped
    EXPECT_EQ(view->rowHeight(0), 28);
    // The stored height of 5 is raised to 20; row 0 has no stored height and gets 28.
    EXPECT_EQ(view->rowHeight(1), 20);
    EXPECT_EQ(view->rowSpan(0, 0), 1);     // a one-cell merge sets no span
    EXPECT_EQ(view->rowSpan(0, 1), 2);
    EXPECT_EQ(view->columnSpan(0, 1), 2);

    // A sheet without any cells still shows as one empty cell.
    view->setCurrentSheet(1);
    EXPECT_EQ(view->model()->rowCount(), 1);
    EXPECT_EQ(view->model()->columnCount(), 1);
}

TEST_F(SpreadsheetViewTest, ZoomStepsLimitsAndFont)
{
    // Sets a known size of 10 points, from which the zoomed font size below is worked out.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    ASSERT_TRUE(load(workbookOf({sheetOf(QStringLiteral("S"), {{"a"}})})));
    QSignalSpy zoomed(view.get(), &SpreadsheetPreviewWidget::zoomChanged);
    for (int i = 0; i < 8; ++i)
        view->zoomIn();
    // Eight steps of 1.1 multiply to 2.1435888.
    EXPECT_NEAR(view->zoomFactor(), 2.1435888, 1e-6);
    EXPECT_EQ(view->zoomPercent(), 214);
    // Sizes are rounded to the nearest pixel: 96 times 2.1435888 is 205.78, which gives 206.
    EXPECT_EQ(view->columnWidth(0), int(std::floor(96 * view->zoomFactor() + 0.5)));
    EXPECT_NEAR(view->font().pointSizeF(), 10 * view->zoomFactor(), 0.01);
    // Eleven steps would be 2.853 and twelve 3.138, so the last one is cut to 300 percent. It is
    // still signalled, which makes twelve signals.
    for (int i = 0; i < 4; ++i)
        view->zoomIn();
    EXPECT_EQ(view->zoomPercent(), 300);
    EXPECT_EQ(zoomed.count(), 12); // also at the limit

    // Zoom survives a new workbook: sizes follow it.
    while (view->zoomPercent() > 150)
        view->zoomOut();
    const double factor = view->zoomFactor();
    ASSERT_TRUE(load(workbookOf({sheetOf(QStringLiteral("S"), {{"a"}})})));
    EXPECT_EQ(view->columnWidth(0), int(std::floor(96 * factor + 0.5)));
    // More steps than needed, so that the lower limit of 50 percent is what stops the zoom.
    for (int i = 0; i < 20; ++i)
        view->zoomOut();
    EXPECT_EQ(view->zoomPercent(), 50);

    // Ctrl + wheel zooms and never scrolls; a horizontal-only turn does nothing.
    const int before = view->zoomPercent();
    QWheelEvent horizontal(QPointF(10, 10), view->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(120, 0), Qt::NoButton,
                           Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &horizontal);
    EXPECT_EQ(view->zoomPercent(), before);
    // One wheel notch upward is a single zoom step: 50 percent times 1.1 gives 55.
    QWheelEvent up(QPointF(10, 10), view->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &up);
    EXPECT_EQ(view->zoomPercent(), 55);
}

TEST_F(SpreadsheetViewTest, FrozenPanesFollowTheSheet)
{
    SpreadsheetSheet sheet = sheetOf(QStringLiteral("S"), {{"a", "b"}, {"c", "d"}, {"e", "f"}, {"g", "h"}});
    sheet.frozenRows = 2;
    SpreadsheetSheet corner = sheet;
    corner.frozenRows = 9; // more than there are: all rows frozen
    corner.frozenColumns = 1;
    // Three kinds of sheet in one workbook: frozen rows only, rows and columns, and nothing
    // frozen. Switching between them must show and hide the panes to match.
    ASSERT_TRUE(load(workbookOf({sheet, corner, SpreadsheetSheet()})));
    ASSERT_NE(frozen("frozenTop"), nullptr);
    EXPECT_TRUE(frozen("frozenTop")->isVisible());
    EXPECT_FALSE(frozen("frozenLeft")->isVisible());
    EXPECT_FALSE(frozen("frozenCorner")->isVisible());
    // Two frozen rows of the default height of 28.
    EXPECT_EQ(frozen("frozenTop")->height(), 56);
    // Beside the grid, over its row labels: the frozen rows' own labels.
    EXPECT_EQ(frozen("frozenTop")->viewport()->width(), view->viewport()->width());
    // The pane is a second table on the same model and selection, with the rows after the frozen
    // ones hidden; row 2 is the first of those.
    EXPECT_TRUE(frozen("frozenTop")->isRowHidden(2));
    EXPECT_EQ(frozen("frozenTop")->model(), view->model());
    EXPECT_EQ(frozen("frozenTop")->selectionModel(), view->selectionModel());

    view->setCurrentSheet(1);
    EXPECT_TRUE(frozen("frozenCorner")->isVisible());
    // Over the grid's row and column labels: the frozen sections' own.
    EXPECT_EQ(frozen("frozenCorner")->viewport()->height(), 4 * 28);
    EXPECT_EQ(frozen("frozenCorner")->viewport()->width(), 96);
    EXPECT_TRUE(frozen("frozenLeft")->isVisible());
    // The left pane takes the height that the frozen rows leave over.
    EXPECT_EQ(frozen("frozenLeft")->height(), view->viewport()->height() - 4 * 28);

    view->setCurrentSheet(2);
    EXPECT_FALSE(frozen("frozenTop")->isVisible());
    EXPECT_FALSE(frozen("frozenCorner")->isVisible());
}

// The frozen rows cover the top of the grid: they must show their merged
// cells, the pictures anchored in them and their own row labels, scrolled or
// not, in the top pane alone and beside frozen columns.
TEST_F(SpreadsheetViewTest, FrozenRowsShowTheirMergesPicturesAndLabels)
{
    SpreadsheetSheet sheet = sheetOf(QStringLiteral("S"), {{"A title across four columns", "", "", "", "", "", "t"}});
    for (int r = 1; r < 120; ++r) {
        SpreadsheetCell cell;
        cell.text = QString::number(r);
        sheet.cells.emplace(cellKey(r, 0), cell);
    }
    // The rows were added to the cells directly, past sheetOf, so the extent has to be set by
    // hand.
    sheet.lastRow = 119;
    sheet.frozenRows = 2;
    sheet.merges.push_back({0, 0, 0, 3});
    QImage logo(60, 40, QImage::Format_ARGB32);
    logo.fill(Qt::red);
    SpreadsheetImage picture;
    // Stands in column E, just right of the merged title. It is 40 px high over rows of 28, so it
    // reaches into row 1 but stays inside the two frozen rows.
    picture.row = 0;
    picture.column = 4;
    picture.image = logo;
    sheet.images.push_back(picture);
    SpreadsheetSheet withColumn = sheet;
    withColumn.frozenColumns = 1;
    ASSERT_TRUE(load(workbookOf({sheet, withColumn})));

    // The index is the tab and also the number of frozen columns there. The name is the pane
    // expected to show the row labels: the top pane alone, or the corner once a column is frozen.
    for (const auto& [index, labelled] : {std::pair<int, const char*> {0, "frozenTop"}, {1, "frozenCorner"}}) {
        view->setCurrentSheet(index);
        QTableView* top = frozen("frozenTop");
        ASSERT_TRUE(top->isVisible()) << index;
        // The title spans A1:D1 (B1:D1 beside a frozen column A).
        EXPECT_EQ(top->columnSpan(0, index), 4 - index) << index;
        if (index == 1) {
            // The corner shows only column A of the title, so its share of the merge is a single
            // column.
            EXPECT_EQ(frozen("frozenCorner")->columnSpan(0, 0), 1);
        }

        // The picture over the top pane stands where it does in the grid, whole.
        const auto paneCopy = [&] { return top->viewport()->findChildren<SheetPictureWidget*>(); };
        ASSERT_EQ(paneCopy().size(), 1) << index;
        const QRect inGrid = view->viewport()->findChildren<SheetPictureWidget*>().front()->geometry();
        // Each geometry is relative to its own viewport. This is the distance between the two
        // viewports, which makes both comparable.
        const QPoint paneOrigin = top->viewport()->mapTo(view.get(), QPoint()) - view->viewport()->mapTo(view.get(), QPoint());
        EXPECT_EQ(paneCopy().front()->geometry().translated(paneOrigin), inGrid) << index;
        EXPECT_EQ(paneCopy().front()->size(), QSize(60, 40));

        // Scrolled far down, the frozen rows keep the picture and their labels.
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
        // Makes sure the grid has really moved below the panes; otherwise the checks after it
        // would prove nothing.
        ASSERT_GT(view->rowAt(0), 10);
        // The grid position was taken before scrolling, so equality means that the copy in the
        // pane stayed where it was.
        EXPECT_EQ(paneCopy().front()->geometry().translated(paneOrigin), inGrid) << index;
        EXPECT_TRUE(paneCopy().front()->isVisible());
        QTableView* withLabels = frozen(labelled);
        // Exactly one pane may show row labels; two would draw them twice.
        for (QTableView* pane : {frozen("frozenTop"), frozen("frozenCorner"), frozen("frozenLeft")})
            EXPECT_EQ(pane->verticalHeader()->isVisible(), pane == withLabels) << pane->objectName().toStdString();
        EXPECT_EQ(withLabels->verticalHeader()->width(), view->verticalHeader()->width());
        EXPECT_EQ(withLabels->mapTo(view.get(), QPoint()).x(), view->verticalHeader()->mapTo(view.get(), QPoint()).x());
        // Two pixels down lies in row 0, and two pixels past its height in row 1: the labels start
        // at the top although the grid is scrolled.
        EXPECT_EQ(withLabels->verticalHeader()->logicalIndexAt(2), 0) << index;
        EXPECT_EQ(withLabels->verticalHeader()->logicalIndexAt(withLabels->rowHeight(0) + 2), 1) << index;
        // The next round takes its picture position from the grid, which must be at the top for
        // that.
        view->verticalScrollBar()->setValue(0);
    }
}

// Over frozen columns the column labels stay those of the frozen columns
// while the rest scroll: at every point of the label band the label shown is
// that of the column whose cells show beneath it.
TEST_F(SpreadsheetViewTest, FrozenColumnsKeepTheirLabels)
{
    SpreadsheetSheet sheet;
    for (int r = 0; r < 40; ++r) {
        for (int c = 0; c < 60; ++c) {
            SpreadsheetCell cell;
            // Different for each cell, since there are fewer than 100 columns: row 3, column 7
            // reads 307.
            cell.text = QString::number(r * 100 + c);
            sheet.cells.emplace(cellKey(r, c), cell);
        }
    }
    sheet.lastRow = 39;
    sheet.lastColumn = 59;
    struct Case {
        const char* name;
        int frozenRows;
        int frozenColumns;
    };
    // The position in this list is also the sheet index, and the click test at the end relies on
    // entry 1 having both rows and columns frozen.
    const Case cases[] = {{"columns", 0, 2}, {"rows and columns", 3, 2}, {"rows", 3, 0}};
    SpreadsheetWorkbook book;
    for (const Case& c : cases) {
        sheet.name = QLatin1String(c.name);
        sheet.frozenRows = c.frozenRows;
        sheet.frozenColumns = c.frozenColumns;
        book.sheets.push_back(sheet);
    }
    ASSERT_TRUE(load(book));

    // The item view painting at `at` (view coordinates), and that point in its viewport.
    const auto viewAt = [&](QPoint at) -> std::pair<QAbstractItemView*, QPoint> {
        // childAt gives the innermost widget at the point, often a viewport, so the search climbs
        // to the item view owning it. Headers are item views as well, so a point over the labels
        // ends at a header and one over cells at a table.
        QWidget* widget = view->childAt(at);
        while (widget && !qobject_cast<QAbstractItemView*>(widget))
            widget = widget->parentWidget();
        auto* items = qobject_cast<QAbstractItemView*>(widget);
        return {items, items ? items->viewport()->mapFrom(view.get(), at) : QPoint()};
    };
    const auto label = [&](int column) {
        return view->model()->headerData(column, Qt::Horizontal).toString().toStdString();
    };
    const auto labelShownAt = [&](int x) {
        const auto [items, at] = viewAt(QPoint(x, view->horizontalHeader()->geometry().center().y()));
        auto* header = qobject_cast<QHeaderView*>(items);
        // The text for a miss differs from the one used for cells, so that two misses at the same
        // x do not count as a match.
        return header ? label(header->logicalIndexAt(at.x())) : std::string("no header");
    };
    const auto cellLabelAt = [&](int x, int y) {
        const auto [items, at] = viewAt(QPoint(x, y));
        auto* table = qobject_cast<QTableView*>(items);
        return table ? label(table->columnAt(at.x())) : std::string("no cells");
    };

    // Zoom is kept when the sheet changes, so two steps at the start of the second round hold for
    // the three sheets.
    for (const bool zoomed : {false, true}) {
        if (zoomed) {
            view->zoomIn();
            view->zoomIn();
            ASSERT_GT(view->zoomPercent(), 100);
        }
        for (int index = 0; index < int(std::size(cases)); ++index) {
            view->setCurrentSheet(index);
            for (const bool scrolled : {false, true}) {
                view->horizontalScrollBar()->setValue(scrolled ? view->horizontalScrollBar()->maximum() / 2 : 0);
                const std::string where = std::string(cases[index].name) + (zoomed ? " zoomed" : "")
                    + (scrolled ? " scrolled right" : "");
                if (scrolled) {
                    // Looks just right of two column widths: a column beyond 5 there shows that
                    // the grid has scrolled and is not still at its start.
                    ASSERT_GT(view->columnAt(view->columnWidth(0) * 2 + 2), 5) << where;
                }
                const QRect band = view->horizontalHeader()->geometry();
                const int left = view->viewport()->geometry().left();
                // Moves right by one column width at a time and ends at the edge between the
                // frozen columns and the scrolling ones.
                int frozenRight = left;
                for (int c = 0; c < cases[index].frozenColumns; ++c) {
                    const int middle = frozenRight + view->columnWidth(c) / 2;
                    EXPECT_EQ(labelShownAt(middle), label(c)) << where;
                    frozenRight += view->columnWidth(c);
                }
                // Just past that edge the label has to be the one of the column the grid itself
                // shows there.
                EXPECT_EQ(labelShownAt(frozenRight + 3), label(view->columnAt(frozenRight + 3 - left))) << where;

                // The band showing the labels lies where the grid's own does.
                QAbstractItemView* cover = viewAt(QPoint(left + 3, band.center().y())).first;
                ASSERT_NE(cover, nullptr) << where;
                EXPECT_EQ(cover->mapTo(view.get(), QPoint()).y(), band.top()) << where;
                EXPECT_EQ(cover->height(), band.height()) << where;

                const int firstRow = view->viewport()->geometry().top() + view->rowHeight(0) / 2;
                // Walks along the band in steps of 5 px, far narrower than a column here, and
                // compares each label with the cells below it. It stops at the first difference,
                // since the following points would mostly repeat it.
                for (int x = left; x < band.right(); x += 5) {
                    if (labelShownAt(x) != cellLabelAt(x, firstRow)) {
                        ADD_FAILURE() << where << ": label " << labelShownAt(x) << " over column "
                                      << cellLabelAt(x, firstRow) << " at x " << x;
                        break;
                    }
                }
            }
        }
    }

    // Scrolled right beside frozen rows, a click on a frozen column's label
    // selects that column, and one on the corner the whole sheet.
    view->setCurrentSheet(1);
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum() / 2);
    const auto click = [&](QPoint at) {
        // Sends the click to whichever widget lies on top at that point, as a real one would go,
        // so a pane covering the grid's header gets it.
        QWidget* target = view->childAt(at);
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(view.get(), at));
    };
    const QRect band = view->horizontalHeader()->geometry();
    click(QPoint(view->viewport()->geometry().left() + view->columnWidth(0) / 2, band.center().y()));
    EXPECT_TRUE(view->selectionModel()->isColumnSelected(0, QModelIndex()));
    EXPECT_EQ(view->selectionModel()->selectedColumns().size(), 1);
    click(QPoint(2, 2));
    // The corner selects the 2400 cells of the sheet, including those scrolled out of sight.
    EXPECT_EQ(view->selectionModel()->selectedIndexes().size(), 40 * 60);
}

TEST_F(SpreadsheetViewTest, FindOrdersMatchesAndHighlights)
{
    ASSERT_TRUE(load(workbookOf({sheetOf(QStringLiteral("A"), {{"xAbc", "no"}}),
                                 sheetOf(QStringLiteral("B"), {{"ab"}, {"zz"}}),
                                 sheetOf(QStringLiteral("C"), {{"AB", "ab"}})})));
    QSignalSpy changed(view.get(), &SpreadsheetPreviewWidget::findMatchesChanged);
    view->setCurrentSheet(2);
    // Case is ignored: one match on sheet A, one on B and two on C. The order starts with the
    // shown sheet C and goes on with A and B.
    EXPECT_EQ(view->setFindQuery(QStringLiteral("ab")), 4);
    EXPECT_EQ(changed.takeLast().at(0).toInt(), 4);
    EXPECT_EQ(view->currentSheetIndex(), 2); // the shown sheet's matches come first
    // The first match becomes the current one and has the stronger colour; other matches on the
    // sheet are pale.
    EXPECT_EQ(background(0, 0), QColor(240, 150, 50));
    EXPECT_EQ(background(0, 1), QColor(255, 224, 130));

    // Matches count from 0 and sheet C holds 0 and 1, so number 2 is the one on sheet A, and the
    // view switches there.
    view->showFindMatch(2); // the first match on sheet 0
    EXPECT_EQ(view->currentSheetIndex(), 0);
    EXPECT_EQ(background(0, 0), QColor(240, 150, 50));
    EXPECT_FALSE(view->model()->index(0, 1).data(Qt::BackgroundRole).isValid());
    view->showFindMatch(9); // ignored
    EXPECT_EQ(view->currentFindMatch(), 2);

    // Showing a sheet with matches but not the current one: pale highlights only.
    view->setCurrentSheet(2);
    EXPECT_EQ(background(0, 0), QColor(255, 224, 130));
    EXPECT_EQ(background(0, 1), QColor(255, 224, 130));

    EXPECT_EQ(view->setFindQuery(QStringLiteral(" ab")), 0); // the blank is searched too
    EXPECT_EQ(view->setFindQuery(QStringLiteral("zz")), 1);
    EXPECT_EQ(view->currentSheetIndex(), 1); // all matches elsewhere: switch there
    // A query of nothing but blanks counts as no query, and the highlight left by the previous one
    // has to go.
    EXPECT_EQ(view->setFindQuery(QStringLiteral("   ")), 0);
    EXPECT_EQ(changed.takeLast().at(0).toInt(), 0);
    EXPECT_FALSE(view->model()->index(1, 0).data(Qt::BackgroundRole).isValid());

    // Searches again so that clearFind has a match and a highlight to remove.
    view->setFindQuery(QStringLiteral("zz"));
    view->clearFind();
    EXPECT_EQ(view->findMatchCount(), 0);
    EXPECT_FALSE(view->model()->index(1, 0).data(Qt::BackgroundRole).isValid());
}

TEST_F(SpreadsheetViewTest, SelectionCopiesAsTabSeparatedText)
{
    // Without a workbook there is nothing to select or copy, and both calls have to say so.
    SpreadsheetPreviewWidget empty;
    EXPECT_FALSE(empty.selectRangeForTesting(0, 0, 1, 1));
    EXPECT_FALSE(empty.copySelectionForTesting());

    ASSERT_TRUE(load(workbookOf({sheetOf(QStringLiteral("S"), {{"a", "b", "c"}, {"d", "", "f"}, {"g", "h", "i"}})})));
    // The corners are given in reverse and reach past the sheet. They are put in order and cut to
    // its three rows and columns.
    EXPECT_TRUE(view->selectRangeForTesting(5, 5, 0, 0));
    // The empty cell keeps its place between two tabs, so columns stay aligned when the text is
    // pasted.
    EXPECT_EQ(view->selectedTextForTesting(), QStringLiteral("a\tb\tc\nd\t\tf\ng\th\ti"));

    view->selectRangeForTesting(0, 0, 0, 1);
    // Adds a second, separate area. Row 1 has no selected cell and is left out, and row 2 starts
    // with its selected cell without tabs for the columns before it.
    view->selectionModel()->select(QItemSelection(view->model()->index(2, 2), view->model()->index(2, 2)),
                                   QItemSelectionModel::Select);
    EXPECT_EQ(view->selectedText(), QStringLiteral("a\tb\ni"));
    ASSERT_TRUE(view->copySelectionForTesting());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\tb\ni"));

    view->selectRangeForTesting(2, 1, 2, 1);
    // Goes through the keyboard shortcut instead of the direct call.
    QTest::keySequence(view.get(), QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("h"));
}

TEST_F(SpreadsheetViewTest, ContextMenuCopiesAndSurvivesTheViewGoing)
{
    ASSERT_TRUE(load(workbookOf({sheetOf(QStringLiteral("S"), {{"a", "b"}})})));
    view->selectionModel()->clearSelection();
    // Starts as true, so the check below also fails if the action on the menu never ran.
    bool enabled = true;
    onNextPopup([&](QMenu* menu) {
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Copy Selection"));
        enabled = menu->actions().first()->isEnabled();
        // Without this the menu would stay open and the call that opened it would not return.
        menu->close();
    });
    openContextMenu(view->viewport());
    EXPECT_FALSE(enabled);

    view->selectRangeForTesting(0, 0, 0, 1);
    onNextPopup([](QMenu* menu) {
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // Emptied first, so that text left from an earlier copy cannot pass for the menu's work.
    QGuiApplication::clipboard()->clear();
    openContextMenu(view->viewport());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a\tb"));

    QPointer<SpreadsheetPreviewWidget> guard(view.get());
    // Deletes the view, and with it the viewport that received the event, while the menu is still
    // open. The code that opened the menu has to return without using either again.
    onNextPopup([this](QMenu*) { view.reset(); });
    openContextMenu(guard->viewport());
    EXPECT_TRUE(guard.isNull());
}

TEST_F(SpreadsheetViewTest, ThemeFollowsTheApplicationPalette)
{
    const QPalette original = QApplication::palette();
    ASSERT_TRUE(load(workbookOf({sheetOf(QStringLiteral("S"), {{"text", "1"}})})));
    const auto withBase = [](int lightness) {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Base, QColor::fromHsl(0, 0, lightness));
        return palette;
    };
    // The theme follows the lightness of the palette's base colour, and the limit lies between
    // these two values: 128 gives the light theme and 127 the dark one.
    QApplication::setPalette(withBase(128));
    view->applyTheme();
    EXPECT_EQ(view->tableBackgroundColour(), QColor(QStringLiteral("#ffffff")));
    EXPECT_TRUE(view->styleSheet().startsWith(
        QStringLiteral("QTableView { background:#ffffff; color:#111827; border:0; gridline-color:#cbd5e1; }")));

    QApplication::setPalette(withBase(127));
    view->applyTheme();
    EXPECT_EQ(view->tableBackgroundColour(), QColor(QStringLiteral("#202124")));
    EXPECT_EQ(view->palette().color(QPalette::Highlight), QColor(QStringLiteral("#34a853")));
    EXPECT_EQ(view->model()->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color(),
              QColor(QStringLiteral("#e8eaed")));
    EXPECT_EQ(view->horizontalScrollBar()->height(), 8);

    // The corner button is painted by the view in the header colour with grid edges.
    auto buttons = view->findChildren<QAbstractButton*>();
    QAbstractButton* corner = nullptr;
    for (QAbstractButton* b : buttons) {
        // The button's class is private to Qt, so it can only be recognised by its class name.
        if (qstrcmp(b->metaObject()->className(), "QTableCornerButton") == 0)
            corner = b;
    }
    ASSERT_NE(corner, nullptr);
    const QImage shot = corner->grab().toImage();
    ASSERT_GT(shot.width(), 2);
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(QStringLiteral("#24272e")));
    // Edges of the rectangle shrunk by one pixel at the right and bottom.
    EXPECT_EQ(shot.pixelColor(shot.width() - 2, 0), QColor(QStringLiteral("#3b4048")));
    EXPECT_EQ(shot.pixelColor(0, shot.height() - 2), QColor(QStringLiteral("#3b4048")));
    // The palette belongs to the application; left dark, it would colour the views of later tests.
    QApplication::setPalette(original);
}

TEST_F(SpreadsheetViewTest, LoadSerialDropsEarlierLoads)
{
    // Shared with the view, so the serial can still be read after the view is destroyed.
    const std::shared_ptr<SpreadsheetPreviewWidget::LoadState> state = view->sharedLoadState();
    const int start = state->serial.load();
    view->cancelPendingLoad();
    EXPECT_EQ(state->serial.load(), start + 1);
    view->cancelPendingLoad(); // safe with nothing loading
    // Installing a workbook raises the serial by one, just as each of the two cancels did: 1 + 1 +
    // 1 gives start + 3.
    load(workbookOf({sheetOf(QStringLiteral("S"), {{"a"}}), sheetOf(QStringLiteral("T"), {{"b"}})}));
    EXPECT_EQ(state->serial.load(), start + 3);
    view->setCurrentSheet(1);
    // The shown sheet is also noted in the shared state, where a background load can see which one
    // is wanted next.
    EXPECT_EQ(state->requestedSheet.load(), 1);
    view.reset();
    EXPECT_EQ(state->serial.load(), start + 4); // a late result addressed to the dead view is stale
}

// What a reader left out of the workbook or of one of its sheets is said in
// a strip just above the sheet tabs, in the notice colours of each theme; a
// workbook read whole shows none.
TEST_F(SpreadsheetViewTest, CutWorkbooksSayItAboveTheTabsInBothThemes)
{
    const QPalette original = QApplication::palette();
    const QString limit = QStringLiteral("Part of this document was left out because it goes past a limit of the preview.");
    const QString note = QStringLiteral("Version 1 reads BIFF worksheet values and merged ranges.");
    view->resize(640, 400);
    SpreadsheetWorkbook whole = workbookOf({sheetOf(QStringLiteral("S"), {{"a"}})});
    // This note alone does not open the strip. It appears only beside a warning that something was
    // left out.
    whole.warnings = QStringList {note};
    ASSERT_TRUE(load(whole));
    EXPECT_TRUE(view->noticeText().isEmpty());

    SpreadsheetWorkbook cut = workbookOf({sheetOf(QStringLiteral("S"), {{"a"}}), sheetOf(QStringLiteral("T"), {{"b"}})});
    cut.warnings = QStringList {note};
    // The cut sheet is not the one shown: the notice speaks for the whole workbook, with the
    // workbook's own warnings first and those of its sheets after them.
    cut.sheets[1].warnings = QStringList {limit};
    ASSERT_TRUE(load(cut));
    EXPECT_EQ(view->noticeText(), note + QLatin1Char('\n') + limit);
    auto* strip = view->findChild<QLabel*>(QStringLiteral("sheetNotice"));
    ASSERT_NE(strip, nullptr);
    // QRect::bottom is the last row inside the rectangle, so one more is where the tabs must
    // begin, with no gap between.
    EXPECT_EQ(strip->geometry().bottom() + 1, tabs()->geometry().top());
    EXPECT_LE(view->viewport()->geometry().bottom(), strip->geometry().top());

    // Switches the theme through the palette's lightness and returns one pixel near the right edge
    // at half height, which has to be the strip's plain fill.
    const auto fillOf = [&](int lightness) {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Base, QColor::fromHsl(0, 0, lightness));
        QApplication::setPalette(palette);
        view->applyTheme();
        const QImage shot = strip->grab().toImage();
        return shot.pixelColor(shot.width() - 2, shot.height() / 2);
    };
    EXPECT_EQ(fillOf(255), QColor(QStringLiteral("#fdf3e1")));
    EXPECT_EQ(fillOf(20), QColor(QStringLiteral("#3a3020")));
    QApplication::setPalette(original);

    // Loading a workbook that was read whole must also remove the notice left by the one before.
    ASSERT_TRUE(load(whole));
    EXPECT_TRUE(view->noticeText().isEmpty());
}
