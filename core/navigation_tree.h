#pragma once

#include <QColor>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QFont>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QTreeWidget>

class QPainter;
class QWidget;

// The colours shared by the folder tree, the outline tree, and the path bar
// and outline panel around them.
struct NavigationTreeColors {
    QColor surface;
    QColor text;
    QColor mutedText;
    QColor border;
    QColor hover;
    QColor selection;
    QColor accent;
    QColor accentSurface;
};

// The light set when the palette's Base colour is light, else the dark set.
NavigationTreeColors navigationTreeColors(const QPalette& palette);
// Gives a tree the surface colour as Base and the tree and scroll-bar style sheet;
// owners call it again on every palette change.
void applyNavigationTreeStyle(QWidget* tree, const QPalette& palette);
// The 18 by 18 file or folder glyph with its top left at topLeft.
void drawNavigationGlyph(QPainter* painter, QPoint topLeft, bool folder, const NavigationTreeColors& colors);

namespace navigation_tree {

// A tree view with full-width rounded row highlights, its own chevrons and
// guide lines, and a RowDelegate. Colours come from its palette at each paint.
template <typename Base>
class Tree : public Base {
public:
    explicit Tree(QWidget* parent = nullptr);
    ~Tree() override;

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
};

extern template class Tree<QTreeView>;
extern template class Tree<QTreeWidget>;

// How RowDelegate lays out one row: what it shows where (rectangles in the
// option's coordinates, already mirrored for right-to-left layout).
struct RowContent {
    QString name;
    QString badge;          // extension or page label; empty when none is drawn
    QFont badgeFont;
    bool fileSystem = false;
    bool folder = false;
    bool boldName = false;
    QRect glyphRect;        // file-system rows only
    QRect badgeRect;
    QRect nameRect;
};

// Paints a glyph (folder trees), the name and a small badge: the file's
// extension, or the outline item's page label (item role Qt::UserRole + 1).
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static RowContent layoutRow(const QStyleOptionViewItem& option, const QModelIndex& index);
};

} // namespace navigation_tree
