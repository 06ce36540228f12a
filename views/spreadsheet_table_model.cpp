/*
 * Serves one sheet of a workbook to a table view and paints its cells. A cell is looked up by its
 * row and column key, its format is fetched from the workbook by index, and data() merges the two
 * into item roles that the delegate reads back when painting. The model keeps a bare pointer, so
 * the workbook must outlive it or be replaced through setSource. Edits made to the sheet in place
 * need notifyAllCellsChanged before they show. Find highlights and theme colours live in the model
 * and reach the view through dataChanged.
 */
#include "views/spreadsheet_table_model.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QPainter>

#include <cmath>

namespace {

const QColor kDarkText(QStringLiteral("#111827"));
const QColor kLightText(QStringLiteral("#f8fafc"));
const QColor kCurrentMatch(240, 150, 50);
const QColor kOtherMatch(255, 224, 130);

const SpreadsheetCellFormat& defaultFormat()
{
    static const SpreadsheetCellFormat format;
    return format;
}

// Counts in base 26 without a zero digit, hence the n - 1 at each step. Section 27 gives n = 28:
// 27 % 26 = 1 is B, then n = 1 gives A, so the result is "AB".
QString columnLetters(int section)
{
    QString letters;
    long long n = static_cast<long long>(section) + 1;
    while (n > 0) {
        letters.prepend(QChar(u'A' + int((n - 1) % 26)));
        n = (n - 1) / 26;
    }
    return letters;
}

} // namespace

QColor contrastTextColour(const QColor& background)
{
    // A tie goes to the dark text.
    return contrastRatio(background, kDarkText) >= contrastRatio(background, kLightText) ? kDarkText : kLightText;
}

SpreadsheetTableModel::SpreadsheetTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

const SpreadsheetSheet* SpreadsheetTableModel::sheet() const
{
    // Null covers both no workbook and an index outside its sheets; the callers treat it as an
    // empty table.
    if (!sourceWorkbook || currentSheet < 0 || currentSheet >= int(sourceWorkbook->sheets.size()))
        return nullptr;
    return &sourceWorkbook->sheets[size_t(currentSheet)];
}

int SpreadsheetTableModel::rowCount(const QModelIndex& parent) const
{
    const SpreadsheetSheet* s = parent.isValid() ? nullptr : sheet();
    // lastRow is a zero-based index, hence the + 1. A sheet without cells still gets one row,
    // while a valid parent gets none because table cells have no children.
    return s ? std::max(s->lastRow + 1, 1) : 0;
}

int SpreadsheetTableModel::columnCount(const QModelIndex& parent) const
{
    const SpreadsheetSheet* s = parent.isValid() ? nullptr : sheet();
    return s ? std::max(s->lastColumn + 1, 1) : 0;
}

void SpreadsheetTableModel::setSource(const SpreadsheetWorkbook* workbook, int sheetIndex)
{
    // The reset makes the view drop its selection and stored indexes. Find highlights survive it,
    // and their keys hold just row and column, so they must be set anew when the sheet changes.
    beginResetModel();
    sourceWorkbook = workbook;
    currentSheet = sheetIndex;
    endResetModel();
}

const SpreadsheetCell* SpreadsheetTableModel::cellAt(int row, int column) const
{
    const SpreadsheetSheet* s = sheet();
    if (!s)
        return nullptr;
    // Empty positions have no entry, so null is an ordinary result. The pointer leads into the
    // sheet's own map and must not be kept across changes to it.
    const auto it = s->cells.find(cellKey(row, column));
    return it == s->cells.end() ? nullptr : &it->second;
}

namespace {

// A cell that does not wrap shows its text on one line, a space for each
// line break; one that wraps starts a line at each break.
QString displayedText(const QString& text, bool wrap)
{
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString shown = text;
    // Pairs go first so that "a\r\nb" ends up with one break; replacing the lone \r first would
    // leave two.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!wrap)
        shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return shown;
}

} // namespace

const SpreadsheetCellFormat& SpreadsheetTableModel::formatFor(const SpreadsheetCell& cell) const
{
    // An index outside the format table falls back to the shared default, so callers can use the
    // reference without a check.
    if (!sourceWorkbook || cell.formatIndex < 0 || cell.formatIndex >= int(sourceWorkbook->cellFormats.size()))
        return defaultFormat();
    return sourceWorkbook->cellFormats[size_t(cell.formatIndex)];
}

QVariant SpreadsheetTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const SpreadsheetCell* cell = cellAt(index.row(), index.column());
    // A position without a cell answers no role at all, so it cannot show a find highlight either.
    if (!cell)
        return {};
    const SpreadsheetCellFormat& format = formatFor(*cell);
    const SpreadsheetCellKey key = cellKey(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return displayedText(cell->text, format.wrapText);
    case Qt::EditRole:
        return cell->text;
    case WrapTextRole:
        return format.wrapText;
    case DataBarRole: {
        // A negative fraction means the cell has no bar; zero is still a bar.
        if (cell->dataBarFraction < 0)
            return {};
        QVariantMap bar;
        bar.insert(QStringLiteral("barFraction"), cell->dataBarFraction);
        bar.insert(QStringLiteral("barColor"), cell->dataBarColor);
        return bar;
    }
    case Qt::FontRole: {
        if (!format.bold && !cell->conditionalBold)
            return {};
        // Only the weight is set, so the view's (zoomed) font supplies the rest.
        QFont font;
        font.setWeight(QFont::Bold);
        return font;
    }
    case Qt::TextAlignmentRole:
        // Numbers go right unless the format sets a horizontal alignment of its own.
        if (cell->isNumber && !format.hasHorizontalAlignment)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return format.alignment;
    case Qt::BackgroundRole:
        // The order is the priority: find highlight, then conditional fill, then the format's
        // fill. With none of them the view's own background shows.
        if (highlightKeys.count(key))
            return QBrush(currentMatchKey && *currentMatchKey == key ? kCurrentMatch : kOtherMatch);
        if (cell->hasConditionalFill)
            return QBrush(cell->conditionalFill);
        if (format.hasFill)
            return QBrush(format.fillColor);
        return {};
    case Qt::ForegroundRole: {
        if (highlightKeys.count(key))
            return QBrush(currentMatchKey && *currentMatchKey == key ? QColor(Qt::white) : QColor(Qt::black));
        if (cell->hasConditionalFontColor)
            return QBrush(cell->conditionalFontColor);
        if (format.hasFill) {
            const QColor candidate =
                format.fontColor.isValid() ? format.fontColor : contrastTextColour(format.fillColor);
            // The format's font colour stays only if it reaches a contrast of 3 against the fill.
            // White on a white fill fails and becomes the dark text colour.
            return QBrush(contrastRatio(format.fillColor, candidate) >= 3.0 ? candidate
                                                                            : contrastTextColour(format.fillColor));
        }
        // Without a fill the text lies on the theme's background, so a black font is replaced when
        // the theme is dark.
        if (format.fontColor.isValid())
            return QBrush(readableTextColour(backgroundColour(), format.fontColor));
        return QBrush(textColour());
    }
    default:
        return {};
    }
}

QVariant SpreadsheetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    return columnLetters(section);
}

Qt::ItemFlags SpreadsheetTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void SpreadsheetTableModel::emitColoursChanged()
{
    const int rows = rowCount();
    const int columns = columnCount();
    // The size check keeps invalid indexes out of the signal. Naming the two roles tells views
    // that text and fonts are unchanged.
    if (rows > 0 && columns > 0)
        emit dataChanged(index(0, 0), index(rows - 1, columns - 1), {Qt::BackgroundRole, Qt::ForegroundRole});
}

void SpreadsheetTableModel::notifyAllCellsChanged()
{
    const int rows = rowCount();
    const int columns = columnCount();
    if (rows > 0 && columns > 0)
        emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
}

void SpreadsheetTableModel::setFindHighlights(std::unordered_set<SpreadsheetCellKey> keys,
                                              std::optional<SpreadsheetCellKey> current)
{
    // The current match must also be among the keys, since data() looks at it only after finding
    // the cell there.
    highlightKeys = std::move(keys);
    currentMatchKey = current;
    emitColoursChanged();
}

void SpreadsheetTableModel::clearFindHighlights()
{
    // Leaving early spares a repaint of the sheet when nothing is highlighted.
    if (highlightKeys.empty())
        return;
    highlightKeys.clear();
    currentMatchKey.reset();
    emitColoursChanged();
}

void SpreadsheetTableModel::setColours(const QColor& newBackground, const QColor& newText)
{
    background = newBackground;
    text = newText;
    emitColoursChanged();
}

QColor SpreadsheetTableModel::backgroundColour() const
{
    return background.isValid() ? background : QColor(QStringLiteral("#ffffff"));
}

QColor SpreadsheetTableModel::textColour() const
{
    return text.isValid() ? text : kDarkText;
}

QColor SpreadsheetTableModel::readableTextColour(const QColor& base, const QColor& preferred) const
{
    // Tries the preferred colour, then the theme's text colour, and last whichever of dark and
    // light contrasts more with the base, so a colour always comes back.
    const QColor candidate = preferred.isValid() ? preferred : textColour();
    if (contrastRatio(base, candidate) >= 3.0)
        return candidate;
    if (contrastRatio(base, textColour()) >= 3.0)
        return textColour();
    return contrastTextColour(base);
}

// Every paint of a cell lays out its whole text before eliding it, and a
// cell of a delimited file may hold megabytes; no cell is wide enough to
// show more than this many characters, so only they are laid out.
constexpr int kMaxPaintedCellChars = 4096;

void SpreadsheetItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // The base call fills in text and features, so the changes below must follow it.
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(WrapTextRole).toBool())
        option->features |= QStyleOptionViewItem::WrapText;
    if (option->text.size() > kMaxPaintedCellChars) {
        // Shortens only the painted copy; the model still returns the whole text for copying or
        // finding.
        option->text.truncate(kMaxPaintedCellChars);
        option->text.append(QChar(0x2026));
    }
}

void SpreadsheetItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const QVariantMap bar = index.data(DataBarRole).toMap();
    const double fraction = bar.contains(QStringLiteral("barFraction"))
        ? bar.value(QStringLiteral("barFraction")).toDouble()
        : -1.0;
    if (fraction < 0) {
        // The base paint calls initStyleOption itself, so wrapping and the length limit hold here
        // too.
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cellOption(option);
    initStyleOption(&cellOption, index);
    // The text is taken out so that the style draws just the background and selection; the bar
    // goes over that and the text on top.
    const QString text = cellOption.text;
    cellOption.text.clear();
    // The base class paint would fill the option from the index again, text
    // included, and that copy would show beside the bar.
    const QWidget* widget = cellOption.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cellOption, painter, widget);

    const QVariant colourValue = bar.value(QStringLiteral("barColor"));
    const QColor colour = colourValue.canConvert<QColor>() ? colourValue.value<QColor>() : QColor();
    if (colour.isValid()) {
        const QRect r = option.rect.adjusted(1, 2, -1, -2);
        QRect barRect = r;
        // In a cell 100 pixels wide the inset leaves 98, so a fraction of 0.5 gives 49. A fraction
        // of 0 still shows one pixel.
        barRect.setWidth(std::max(1, int(r.width() * fraction)));
        painter->fillRect(barRect, colour);
    }
    if (!text.isEmpty()) {
        // The painter is shared with the other cells, so font and pen must be put back.
        painter->save();
        painter->setFont(cellOption.font);
        const bool selected = cellOption.state & QStyle::State_Selected;
        painter->setPen(cellOption.palette.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
        const QRect textRect = option.rect.adjusted(3, 0, -3, 0);
        const QString elided = QFontMetrics(cellOption.font).elidedText(text, cellOption.textElideMode, textRect.width());
        painter->drawText(textRect, int(cellOption.displayAlignment), elided);
        painter->restore();
    }
}
