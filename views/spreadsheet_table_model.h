#pragma once

#include "core/color_value.h"
#include "core/spreadsheet_model.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStyledItemDelegate>

#include <optional>
#include <unordered_set>

// Item role under which a cell's data bar reaches the delegate:
// a QVariantMap {"barFraction": double, "barColor": QColor}.
constexpr int DataBarRole = Qt::UserRole + 7;
// True for a cell whose format wraps its text: its line breaks start new
// lines (within the row height the sheet gives) and long lines wrap.
constexpr int WrapTextRole = Qt::UserRole + 8;

using color_value::contrastRatio;
using color_value::relativeLuminance;
QColor contrastTextColour(const QColor& background);

// One sheet of the view's workbook, read in place (cells are never copied).
class SpreadsheetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SpreadsheetTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Resets the model onto a workbook (not owned) and one of its sheets.
    void setSource(const SpreadsheetWorkbook* workbook, int sheetIndex);
    const SpreadsheetWorkbook* workbook() const { return sourceWorkbook; }
    int sheetIndex() const { return currentSheet; }

    const SpreadsheetCell* cellAt(int row, int column) const;
    void setFindHighlights(std::unordered_set<SpreadsheetCellKey> keys, std::optional<SpreadsheetCellKey> current);
    void clearFindHighlights();
    // Every cell of the sheet may show something new (merged in place, no reset).
    void notifyAllCellsChanged();
    void setColours(const QColor& background, const QColor& text);
    QColor backgroundColour() const;
    QColor textColour() const;
    QColor readableTextColour(const QColor& base, const QColor& preferred) const;

private:
    const SpreadsheetSheet* sheet() const;
    const SpreadsheetCellFormat& formatFor(const SpreadsheetCell& cell) const;
    void emitColoursChanged();

    std::unordered_set<SpreadsheetCellKey> highlightKeys;
    std::optional<SpreadsheetCellKey> currentMatchKey;
    const SpreadsheetWorkbook* sourceWorkbook = nullptr;
    int currentSheet = -1;
    QColor background {QStringLiteral("#ffffff")};
    QColor text {QStringLiteral("#111827")};
};

// Paints the cells, with a data bar under the text where a cell has one.
class SpreadsheetItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
