/*
 * Draws the rows of navigation trees by hand, in colours that navigationTreeColors picks from the
 * palette. For each row Tree::drawRow first paints a background across the viewport, then the base
 * class calls drawBranches for guide lines and chevron and RowDelegate::paint for glyph, name and
 * badge. The style sheet must keep items and branches transparent, or it would cover that
 * background. RowDelegate::layoutRow decides what a row shows and where, and paint draws its
 * result. Files of a QFileSystemModel get a glyph and an extension badge, rows of other models a
 * badge from the model's data.
 */
#include "core/navigation_tree.h"

#include "core/appearance.h"

#include <QFileSystemModel>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include <algorithm>

namespace {

// Row layout, in pixels.
constexpr int kRowInset = 6;             // rounded highlight inset from the viewport edges
constexpr int kContentLeftInset = 3;
constexpr int kContentRightInset = 14;
constexpr int kGlyphSize = 18;
constexpr int kGlyphAdvance = 25;
constexpr int kMinTreeWidthForExtension = 118;
constexpr int kMaxExtensionLength = 8;
constexpr int kMinContentWidthForBadge = 66;
constexpr int kMinNameWidthBesideBadge = 38;
constexpr int kBadgeHeight = 19;
constexpr int kBadgePadding = 10;
constexpr int kMinBadgeWidth = 28;
constexpr int kBadgeGap = 8;
constexpr int kMinRowHeight = 32;

QString treeStyleSheet(const NavigationTreeColors& colors)
{
    ScrollBarStyle bars;
    bars.horizontal = false;
    bars.minimumLength = 24;
    bars.handle = colors.mutedText.name();
    // The border in the tree's colour keeps the thumb off the bar's edges.
    bars.handleBorder = QStringLiteral("2px solid ") + colors.surface.name();
    return QStringLiteral("QTreeView { outline: 0; background: %1; }"
                          "QTreeView::item, QTreeView::item:selected, QTreeView::branch { background: transparent; }")
               .arg(colors.surface.name())
        + scrollBarStyleSheet(bars);
}

// The full-width row background with its rounded highlight; nothing is drawn
// for a highlight that would not be a valid rectangle.
void paintRowBackground(QPainter* painter, int y, int height, int viewportWidth, bool selected, bool hovered,
                        const NavigationTreeColors& colors)
{
    // x runs from 0 to the viewport's width, not over the item's rectangle, so the indentation is
    // covered too. In a 32 pixel row the highlight is 28 high, and selection wins over hover.
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(colors.surface);
    painter->drawRect(QRect(0, y, viewportWidth, height));
    if (selected || hovered) {
        const QRect highlight(kRowInset, y + 2, viewportWidth - 2 * kRowInset, height - 4);
        if (highlight.isValid()) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setBrush(selected ? colors.selection : colors.hover);
            painter->drawRoundedRect(highlight, 6, 6);
        }
    }
    painter->restore();
}

} // namespace

NavigationTreeColors navigationTreeColors(const QPalette& palette)
{
    if (isLightPalette(palette)) {
        return {QColor(0xf6, 0xf8, 0xfc), QColor(0x25, 0x32, 0x45), QColor(0x58, 0x6a, 0x81),
                QColor(0xd8, 0xe0, 0xec), QColor(0xea, 0xf0, 0xf8), QColor(0xde, 0xeb, 0xfd),
                QColor(0x92, 0x63, 0x21), QColor(0xf3, 0xdf, 0xb8)};
    }
    return {QColor(0x20, 0x25, 0x2d), QColor(0xe2, 0xe8, 0xf0), QColor(0xa7, 0xb4, 0xc5),
            QColor(0x37, 0x3f, 0x4d), QColor(0x2a, 0x32, 0x3e), QColor(0x2b, 0x40, 0x58),
            QColor(0xed, 0xbd, 0x77), QColor(0x69, 0x54, 0x34)};
}

void applyNavigationTreeStyle(QWidget* tree, const QPalette& palette)
{
    if (!tree)
        return;
    const NavigationTreeColors colors = navigationTreeColors(palette);
    // The palette is set as well as the style sheet because drawRow and drawBranches work out
    // their colours from it again at each paint; otherwise the two could disagree on light or
    // dark.
    QPalette treePalette = palette;
    treePalette.setColor(QPalette::Base, colors.surface);
    tree->setPalette(treePalette);
    tree->setStyleSheet(treeStyleSheet(colors));
}

void drawNavigationGlyph(QPainter* painter, QPoint topLeft, bool folder, const NavigationTreeColors& colors)
{
    painter->save();
    // Both shapes are drawn in an 18 by 18 box and centred on (9, 9); save and restore undo the
    // shift and the pen for the caller.
    painter->translate(topLeft);
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPen pen(folder ? colors.accent : colors.mutedText, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter->setPen(pen);
    if (folder) {
        painter->setBrush(colors.accentSurface);
        QPainterPath path;
        path.moveTo(2, 5);
        path.lineTo(2, 4);
        path.quadTo(2, 3, 3, 3);
        path.lineTo(7, 3);
        path.lineTo(9, 5);
        path.lineTo(15, 5);
        path.quadTo(16, 5, 16, 6);
        path.lineTo(16, 13.5);
        path.quadTo(16, 15, 14.5, 15);
        path.lineTo(3.5, 15);
        path.quadTo(2, 15, 2, 13.5);
        path.closeSubpath();
        painter->drawPath(path);
    } else {
        painter->setBrush(Qt::NoBrush);
        QPainterPath page;
        page.moveTo(4, 2.5);
        page.lineTo(10.5, 2.5);
        page.lineTo(14, 6);
        page.lineTo(14, 15.5);
        page.lineTo(4, 15.5);
        page.closeSubpath();
        painter->drawPath(page);
        QPainterPath corner;
        corner.moveTo(10.5, 2.5);
        corner.lineTo(10.5, 6);
        corner.lineTo(14, 6);
        painter->drawPath(corner);
        painter->drawLine(QPointF(7, 9), QPointF(11, 9));
        painter->drawLine(QPointF(7, 12), QPointF(11, 12));
    }
    painter->restore();
}

namespace navigation_tree {

template <typename Base>
Tree<Base>::Tree(QWidget* parent)
    : Base(parent)
{
    this->setHeaderHidden(true);
    this->setFrameShape(QFrame::NoFrame);
    this->setIndentation(22);
    // Lets the view measure one row for all; this holds because sizeHint derives the height from
    // the font alone.
    this->setUniformRowHeights(true);
    this->setMouseTracking(true);
    this->setSelectionBehavior(QAbstractItemView::SelectRows);
    this->setEditTriggers(QAbstractItemView::NoEditTriggers);
    this->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    this->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // setItemDelegate does not take ownership; the tree as parent deletes the delegate.
    this->setItemDelegate(new RowDelegate(this));
}

template <typename Base>
Tree<Base>::~Tree() = default;

template <typename Base>
void Tree<Base>::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const NavigationTreeColors colors = navigationTreeColors(this->palette());
    const QItemSelectionModel* selection = this->selectionModel();
    const bool selected = selection && selection->isSelected(index);
    const bool hovered = option.state & QStyle::State_MouseOver;
    paintRowBackground(painter, option.rect.y(), option.rect.height(), this->viewport()->width(), selected, hovered,
                       colors);
    Base::drawRow(painter, option, index);
}

template <typename Base>
void Tree<Base>::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    const NavigationTreeColors colors = navigationTreeColors(this->palette());
    const int indent = this->indentation();
    const bool rightToLeft = this->layoutDirection() == Qt::RightToLeft;
    // The middle of the innermost branch column, where the chevron goes; step leads one level
    // outward. With an indentation of 22 and a rect whose right() is 43, x is 32 and the parent's
    // column is 10.
    const int x = rightToLeft ? rect.left() + indent / 2 : rect.right() - indent / 2;
    const int step = rightToLeft ? indent : -indent;
    const int y = rect.center().y();

    painter->save();
    // Styles that decorate selected branches fill this area with their own
    // highlight before it gets here; put the row's own background back.
    const QItemSelectionModel* selection = this->selectionModel();
    if (selection && selection->isSelected(index)) {
        painter->save();
        // paintRowBackground covers the whole row width; the clip limits it to the branch area,
        // and the highlight still lines up with the rest of the row.
        painter->setClipRect(rect, Qt::IntersectClip);
        paintRowBackground(painter, rect.y(), rect.height(), this->viewport()->width(), true, false, colors);
        painter->restore();
    }
    painter->setPen(colors.border);
    int column = x + step;
    // One line for each ancestor shown, starting under the parent's chevron. Stopping at rootIndex
    // matters for a tree rooted at a folder, whose own ancestors are not displayed; a top-level
    // row gets no line.
    for (QModelIndex ancestor = index.parent(); ancestor.isValid() && ancestor != this->rootIndex();
         ancestor = ancestor.parent(), column += step) {
        painter->drawLine(column, rect.top(), column, rect.bottom());
    }

    const QAbstractItemModel* model = this->model();
    if (model && model->hasChildren(index)) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(colors.mutedText, 1.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        QPainterPath chevron;
        if (this->isExpanded(index)) {
            chevron.moveTo(x - 3, y - 1.5);
            chevron.lineTo(x, y + 1.5);
            chevron.lineTo(x + 3, y - 1.5);
        } else {
            const int d = rightToLeft ? -1 : 1;
            chevron.moveTo(x - d, y - 3);
            chevron.lineTo(x + 2 * d, y);
            chevron.lineTo(x - d, y + 3);
        }
        painter->drawPath(chevron);
    }
    painter->restore();
}

// The member definitions are in this file, so these instantiations are what other files link to;
// another base class needs its own line here.
template class Tree<QTreeView>;
template class Tree<QTreeWidget>;

RowContent RowDelegate::layoutRow(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    RowContent row;
    // The model's type decides the kind of row. The cast gives null for any other model, a proxy
    // over a file system model included, and such rows get no glyph.
    const auto* fileSystemModel = qobject_cast<const QFileSystemModel*>(index.model());
    row.fileSystem = fileSystemModel != nullptr;
    row.folder = fileSystemModel && fileSystemModel->isDir(index);
    const QString displayName = index.data(Qt::DisplayRole).toString();
    row.name = displayName;
    if (!row.fileSystem)
        row.badge = index.data(Qt::UserRole + 1).toString();

    if (row.fileSystem && !row.folder) {
        // photo.jpeg has its dot at 5 and 10 - 5 - 1 = 4 letters after it, giving the badge JPEG
        // and the name photo. dot > 0 leaves .bashrc whole, and archive.tar.gz gives up only GZ.
        const int dot = displayName.lastIndexOf(QLatin1Char('.'));
        if (dot > 0 && displayName.size() - dot - 1 <= kMaxExtensionLength
            && option.rect.width() >= kMinTreeWidthForExtension) {
            row.badge = displayName.mid(dot + 1).toUpper();
            row.name = displayName.left(dot);
        }
    }

    // Laid out left to right, mirrored at the end.
    QRect content = option.rect.adjusted(kContentLeftInset, 0, -kContentRightInset, 0);
    if (row.fileSystem) {
        row.glyphRect = QRect(content.left(), content.center().y() - 8, kGlyphSize, kGlyphSize);
        content.setLeft(content.left() + kGlyphAdvance);
    }

    bool badgeShown = false;
    if (!row.badge.isEmpty() && content.width() >= kMinContentWidthForBadge) {
        row.badgeFont = option.font;
        // pointSizeF is -1 for a font sized in pixels, which then keeps its size. Otherwise 10pt
        // becomes 9pt, and nothing goes below 7pt.
        if (option.font.pointSizeF() > 0)
            row.badgeFont.setPointSizeF(std::max(7.0, option.font.pointSizeF() - 1));
        const int badgeWidth
            = std::max(kMinBadgeWidth, QFontMetrics(row.badgeFont).horizontalAdvance(row.badge) + kBadgePadding);
        // A file row 200 wide has 200 - 3 - 14 - 25 = 158 for content; a 28 wide badge leaves 130,
        // above the minimum of 38, and the name gets 158 - 28 - 8 = 122.
        if (content.width() - badgeWidth >= kMinNameWidthBesideBadge) {
            row.badgeRect = QRect(content.right() - badgeWidth + 1, content.center().y() - 9, badgeWidth, kBadgeHeight);
            content.setRight(content.right() - (badgeWidth + kBadgeGap));
            badgeShown = true;
        }
    }
    // paint takes an empty badge as none. The full name comes back, or a file's extension would
    // vanish from the row.
    if (!badgeShown) {
        row.badge.clear();
        if (row.fileSystem)
            row.name = displayName;
    }

    if (content.width() < 0)
        content.setWidth(0);
    row.nameRect = content;
    row.boldName = row.fileSystem ? row.folder : (index.model() && index.model()->hasChildren(index));

    const Qt::LayoutDirection direction = option.direction;
    if (row.fileSystem)
        row.glyphRect = QStyle::visualRect(direction, option.rect, row.glyphRect);
    if (badgeShown)
        row.badgeRect = QStyle::visualRect(direction, option.rect, row.badgeRect);
    row.nameRect = QStyle::visualRect(direction, option.rect, row.nameRect);
    return row;
}

// QStyledItemDelegate::paint is not called: the selection and hover background is already there
// from Tree::drawRow, and the base would draw its own text.
void RowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const NavigationTreeColors colors = navigationTreeColors(option.palette);
    const RowContent row = layoutRow(option, index);

    painter->save();
    painter->setClipRect(option.rect, Qt::IntersectClip);
    if (row.fileSystem)
        drawNavigationGlyph(painter, row.glyphRect.topLeft(), row.folder, colors);

    if (!row.badge.isEmpty()) {
        // Only extension badges get a filled pill; the badge text of other models stands on the
        // row's background.
        if (row.fileSystem) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            painter->setPen(Qt::NoPen);
            painter->setBrush(colors.hover);
            painter->drawRoundedRect(row.badgeRect, 4, 4);
        }
        painter->setFont(row.badgeFont);
        painter->setPen(colors.mutedText);
        painter->drawText(row.badgeRect, Qt::AlignCenter, row.badge);
    }

    QFont nameFont = option.font;
    if (row.boldName)
        nameFont.setWeight(QFont::DemiBold);
    painter->setFont(nameFont);
    painter->setPen(colors.text);
    const QString elided = QFontMetrics(nameFont).elidedText(row.name, Qt::ElideRight, row.nameRect.width());
    // Turns AlignLeft into AlignRight for right-to-left rows, to match the mirrored nameRect.
    const Qt::Alignment alignment = QStyle::visualAlignment(option.direction, Qt::AlignLeft | Qt::AlignVCenter);
    painter->drawText(row.nameRect, int(alignment), elided);
    painter->restore();
}

QSize RowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A font 16 pixels high gives 26 and is raised to 32; one 30 high gives 40.
    size.setHeight(std::max(kMinRowHeight, QFontMetrics(option.font).height() + 10));
    return size;
}

} // namespace navigation_tree
