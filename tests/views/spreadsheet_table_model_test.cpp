/*
 * Checks how a spreadsheet workbook reaches a Qt table view, first through the model's roles and
 * then through the delegate that draws its cells. The workbook tests build a small book in memory,
 * hand its address to the model with setSource and read the answers back by index and role. The
 * delegate tests pass those same indexes on, either painting them into a QImage or asking for the
 * filled style option. The model reads the book through the pointer, so cell edits made after
 * setSource show up in the next data call, and the book has to stay alive while the model is read.
 * A QApplication must already exist, because the tests create widgets and use the application
 * font.
 */
#include "views/spreadsheet_table_model.h"

#include "tests/views/spreadsheet_fixtures.h"

#include <QApplication>
#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QTableView>

#include <gtest/gtest.h>

using namespace spreadsheet_test;

namespace {

QColor foreground(const SpreadsheetTableModel& model, int row, int column)
{
    return model.index(row, column).data(Qt::ForegroundRole).value<QBrush>().color();
}

} // namespace

TEST(SpreadsheetTableModel, ExtentHeadersAndFlags)
{
    SpreadsheetTableModel model;
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);

    SpreadsheetWorkbook book = workbookOf({SpreadsheetSheet()});
    model.setSource(&book, 0);
    EXPECT_EQ(model.rowCount(), 1); // an empty sheet is one empty cell
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_FALSE(model.index(0, 0).data().isValid());
    // The book holds one sheet, so index 3 is out of range and the model reports no rows, unlike
    // the valid but empty sheet above, which gives one.
    model.setSource(&book, 3);
    EXPECT_EQ(model.rowCount(), 0);

    // Letters count without a zero digit, so each width starts right after the last: 26 single
    // letters take sections 0 to 25, 676 pairs take 26 to 701, and 702 starts the triples.
    const std::pair<int, const char*> columns[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {27, "AB"}, {701, "ZZ"}, {702, "AAA"}};
    for (const auto& [section, letters] : columns)
        EXPECT_EQ(model.headerData(section, Qt::Horizontal).toString(), QLatin1String(letters)) << section;
    EXPECT_EQ(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
    EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::ToolTipRole).isValid());

    book.sheets[0] = sheetOf(QString(), {{"x"}});
    model.setSource(&book, 0);
    // The whole flag set is compared, so a cell that became editable would fail here.
    EXPECT_EQ(model.flags(model.index(0, 0)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    EXPECT_EQ(model.flags(QModelIndex()), Qt::NoItemFlags);
}

TEST(SpreadsheetTableModel, FormatsAlignmentAndColours)
{
    SpreadsheetWorkbook book = workbookOf({sheetOf(QString(), {{"1", "2", "text", "bold", "out"}})});
    SpreadsheetCellFormat centred;
    centred.alignment = int(Qt::AlignHCenter | Qt::AlignVCenter);
    centred.hasHorizontalAlignment = true;
    SpreadsheetCellFormat whiteOnWhite;
    whiteOnWhite.hasFill = true;
    whiteOnWhite.fillColor = QColor(Qt::white);
    whiteOnWhite.fontColor = QColor(Qt::white);
    SpreadsheetCellFormat darkBlue;
    darkBlue.hasFill = true;
    darkBlue.fillColor = QColor(0, 0, 128);
    darkBlue.bold = true;
    // A cell's formatIndex is a position in this list, so the order matters: 0 is the default, 1
    // centred, 2 white on white, 3 dark blue.
    book.cellFormats = {SpreadsheetCellFormat(), centred, whiteOnWhite, darkBlue};
    // Holding a reference lets later steps change cells in place; the model sees the change
    // without another setSource.
    auto& cells = book.sheets[0].cells;
    cells[cellKey(0, 0)].isNumber = true;          // default format: right-aligned
    cells[cellKey(0, 1)].isNumber = true;
    cells[cellKey(0, 1)].formatIndex = 1;          // explicit centre stays
    cells[cellKey(0, 2)].formatIndex = 2;          // white text on white fill
    cells[cellKey(0, 3)].formatIndex = 3;          // dark-blue fill without font colour
    cells[cellKey(0, 4)].formatIndex = 99;         // beyond the table: default format

    SpreadsheetTableModel model;
    model.setSource(&book, 0);
    EXPECT_EQ(model.index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(model.index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    // This cell is not marked as a number, so it does not get the right alignment that the default
    // format gives cell 0.
    EXPECT_EQ(model.index(0, 4).data(Qt::TextAlignmentRole).toInt(), 129);
    // White on white has a contrast of 1, so the format's own font colour gives way to the dark
    // text colour.
    EXPECT_EQ(foreground(model, 0, 2), QColor(QStringLiteral("#111827")));
    EXPECT_EQ(foreground(model, 0, 3), QColor(QStringLiteral("#f8fafc")));
    EXPECT_EQ(model.index(0, 3).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0, 0, 128));
    // Bold sets the weight only: the view's zoomed font supplies family and size.
    const QFont bold = model.index(0, 3).data(Qt::FontRole).value<QFont>();
    EXPECT_TRUE(bold.bold());
    QFont zoomed = QApplication::font();
    // QFont::resolve fills in only the attributes that were not set explicitly. The size of 30
    // comes through because the model's font leaves its own size unset; a font with a fixed size
    // would ignore the zoom.
    zoomed.setPointSizeF(30);
    EXPECT_EQ(bold.resolve(zoomed).pointSizeF(), 30);
    EXPECT_FALSE(model.index(0, 4).data(Qt::FontRole).isValid());
    EXPECT_FALSE(model.index(0, 4).data(Qt::BackgroundRole).isValid());
    EXPECT_EQ(foreground(model, 0, 4), QColor(QStringLiteral("#111827")));

    // On a dark table a dark font colour without fill falls back to the readable text colour.
    SpreadsheetCellFormat darkFont;
    darkFont.fontColor = QColor(QStringLiteral("#101010"));
    book.cellFormats.push_back(darkFont);
    // The list had four entries before the push, so the new format sits at index 4 and this cell
    // now finds it instead of falling back to the default.
    cells[cellKey(0, 4)].formatIndex = 4;
    model.setColours(QColor(QStringLiteral("#202124")), QColor(QStringLiteral("#e8eaed")));
    EXPECT_EQ(foreground(model, 0, 4), QColor(QStringLiteral("#e8eaed")));

    // Find highlights win over every format; conditional colours over the format's.
    cells[cellKey(0, 0)].hasConditionalFill = true;
    cells[cellKey(0, 0)].conditionalFill = QColor(Qt::green);
    cells[cellKey(0, 0)].hasConditionalFontColor = true;
    cells[cellKey(0, 0)].conditionalFontColor = QColor(Qt::blue);
    EXPECT_EQ(model.index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::green));
    EXPECT_EQ(foreground(model, 0, 0), QColor(Qt::blue));
    // The first argument is the set of matches and the second the current one. Cell 0 is in both
    // and takes the stronger orange with white text, while cell 3 is only a match and takes yellow
    // with black text.
    model.setFindHighlights({cellKey(0, 0), cellKey(0, 3)}, cellKey(0, 0));
    EXPECT_EQ(model.index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(240, 150, 50));
    EXPECT_EQ(foreground(model, 0, 0), QColor(Qt::white));
    EXPECT_EQ(model.index(0, 3).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 224, 130));
    EXPECT_EQ(foreground(model, 0, 3), QColor(Qt::black));
    // Clearing uncovers the format's own fill again, so highlights are laid over the cell's
    // colours and do not replace them.
    model.clearFindHighlights();
    EXPECT_EQ(model.index(0, 3).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0, 0, 128));
}

TEST(SpreadsheetTableModel, ContrastHelpers)
{
    // The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance, so black and white
    // give 1.05 / 0.05 = 21, and equal colours give 1.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    EXPECT_EQ(contrastTextColour(Qt::white), QColor(QStringLiteral("#111827")));
    EXPECT_EQ(contrastTextColour(Qt::black), QColor(QStringLiteral("#f8fafc")));
}

TEST(SpreadsheetItemDelegate, PaintsDataBarsUnderTheText)
{
    SpreadsheetWorkbook book = workbookOf({sheetOf(QString(), {{"", "", "t"}})});
    auto& cells = book.sheets[0].cells;
    cells[cellKey(0, 0)].dataBarFraction = 0.0; // zero is a bar of one pixel
    cells[cellKey(0, 0)].dataBarColor = QColor(Qt::red);
    cells[cellKey(0, 1)].dataBarFraction = 0.5;
    cells[cellKey(0, 1)].dataBarColor = QColor(Qt::red);
    cells[cellKey(0, 2)].dataBarFraction = 1.0; // no colour: text only
    SpreadsheetTableModel model;
    model.setSource(&book, 0);
    EXPECT_FALSE(model.index(0, 0).data(DataBarRole).toMap().isEmpty());
    // A negative fraction means no bar at all, whereas zero still yields bar data. The value is
    // put back to zero below for the painting check.
    cells[cellKey(0, 0)].dataBarFraction = -1;
    EXPECT_FALSE(model.index(0, 0).data(DataBarRole).isValid());
    cells[cellKey(0, 0)].dataBarFraction = 0.0;

    QTableView table;
    table.setModel(&model);
    SpreadsheetItemDelegate delegate;
    // Paints one cell on a white canvas and counts the pure red pixels along row 10, the middle of
    // the 20-pixel height, which gives the bar's width.
    const auto redColumns = [&](int column) {
        QImage canvas(100, 20, QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        QStyleOptionViewItem option;
        option.initFrom(&table);
        option.rect = QRect(0, 0, 100, 20);
        delegate.paint(&painter, option, model.index(0, column));
        // Painting has to be finished before the pixels are read back.
        painter.end();
        int count = 0;
        for (int x = 0; x < 100; ++x)
            count += canvas.pixelColor(x, 10) == QColor(Qt::red) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(redColumns(0), 1);
    EXPECT_EQ(redColumns(1), 49); // half of the 98 pixels inside the 1-pixel inset
    EXPECT_EQ(redColumns(2), 0);
}

TEST(SpreadsheetItemDelegate, DataBarCellsDrawTheirTextOnce)
{
    // Records the text the style is asked to draw with each cell.
    struct TextRecorder : QProxyStyle {
        QStringList texts;
        void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const override
        {
            // Only whole-item draws are recorded, and only for them is the cast to the view item
            // option valid. The const_cast is needed because drawControl is const.
            if (element == CE_ItemViewItem)
                const_cast<TextRecorder*>(this)->texts << static_cast<const QStyleOptionViewItem*>(option)->text;
            QProxyStyle::drawControl(element, option, painter, widget);
        }
    };
    SpreadsheetWorkbook book = workbookOf({sheetOf(QString(), {{"42", "7"}})});
    book.sheets[0].cells[cellKey(0, 0)].dataBarFraction = 0.5;
    book.sheets[0].cells[cellKey(0, 0)].dataBarColor = QColor(Qt::red);
    SpreadsheetTableModel model;
    model.setSource(&book, 0);
    QTableView table;
    auto* style = new TextRecorder;
    table.setStyle(style);
    table.setModel(&model);
    SpreadsheetItemDelegate delegate;
    QImage canvas(100, 20, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    for (int column : {0, 1}) {
        QStyleOptionViewItem option;
        option.initFrom(&table);
        // initFrom does not fill in this field. The delegate finds the style through it, and
        // without it the application style would draw and the recorder would stay empty.
        option.widget = &table;
        option.rect = QRect(0, 0, 100, 20);
        delegate.paint(&painter, option, model.index(0, column));
    }
    // The bar cell's text is drawn over its bar by the delegate alone; a
    // second copy from the style shows through beside the bar, offset.
    EXPECT_EQ(style->texts, (QStringList {QString(), QStringLiteral("7")}));
    // setStyle does not take ownership, so the table is detached from the style before the test
    // deletes it; the recorded texts must be read before that.
    table.setStyle(nullptr);
    delete style;
}

TEST(SpreadsheetItemDelegate, LaysOutOnlyTheHeadOfAHugeCell)
{
    // The using declaration makes the protected initStyleOption callable, so the prepared text can
    // be checked without painting.
    struct Probe : SpreadsheetItemDelegate {
        using SpreadsheetItemDelegate::initStyleOption;
    };
    // Five million characters, against a limit of 4096 that the delegate will lay out.
    const QString huge = QStringLiteral("0123456789").repeated(500000);
    const QString head = huge.left(4096);
    SpreadsheetWorkbook book = workbookOf({sheetOf(QString(), {{"short"}})});
    book.sheets[0].cells[cellKey(0, 1)].text = huge;
    book.sheets[0].cells[cellKey(0, 2)].text = head;
    // The two cells above were written straight into the container, so the last column is raised
    // by hand to bring columns 1 and 2 into the sheet.
    book.sheets[0].lastColumn = 2;
    SpreadsheetTableModel model;
    model.setSource(&book, 0);
    Probe delegate;
    const std::pair<int, QString> cases[] = {
        {0, QStringLiteral("short")},
        {1, head + QChar(0x2026)}, // cut, and shown as cut
        {2, head},                 // exactly at the allowance: whole
    };
    for (const auto& [column, shown] : cases) {
        QStyleOptionViewItem option;
        delegate.initStyleOption(&option, model.index(0, column));
        EXPECT_EQ(option.text, shown) << column;
    }
    // The model still hands out the whole text, for copy and find.
    EXPECT_EQ(model.index(0, 1).data().toString(), huge);
}

// A cell that wraps starts a line at each break; any other shows one line.
TEST(SpreadsheetItemDelegate, WrappedCellsKeepTheirLineBreaks)
{
    struct Probe : SpreadsheetItemDelegate {
        using SpreadsheetItemDelegate::initStyleOption;
    };
    // Both cells also hold a double space, which must survive: only the line break may be changed,
    // not other white space.
    SpreadsheetWorkbook book = workbookOf({sheetOf(QString(), {{"one\r\ntwo  three", "one\ntwo  three"}})});
    SpreadsheetCellFormat wraps;
    wraps.wrapText = true;
    book.cellFormats = {SpreadsheetCellFormat(), wraps};
    book.sheets[0].cells[cellKey(0, 0)].formatIndex = 1;
    SpreadsheetTableModel model;
    model.setSource(&book, 0);
    Probe delegate;
    // With wrapping, the CR LF pair becomes a single break, not two. Without it, the break turns
    // into one space.
    const struct {
        int column;
        QString shown;
        bool wraps;
    } cases[] = {{0, QStringLiteral("one\ntwo  three"), true}, {1, QStringLiteral("one two  three"), false}};
    for (const auto& c : cases) {
        QStyleOptionViewItem option;
        delegate.initStyleOption(&option, model.index(0, c.column));
        // The style lays a line separator out as a new line.
        EXPECT_EQ(option.text, QString(c.shown).replace(QLatin1Char('\n'), QChar::LineSeparator)) << c.column;
        EXPECT_EQ(bool(option.features & QStyleOptionViewItem::WrapText), c.wraps) << c.column;
    }
    // The conversion is for display only; editing still gets the original CR LF, so opening a cell
    // does not alter its content.
    EXPECT_EQ(model.index(0, 0).data(Qt::EditRole).toString(), QStringLiteral("one\r\ntwo  three"));
}
