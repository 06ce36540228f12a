#pragma once

// Helpers of neighbouring components that the page view uses (password
// dialog, menu style, navigation-tree look, themed icons), behind one small
// seam so the page view reads the same whichever build provides them.

#include <QColor>
#include <QIcon>
#include <QString>

class QMenu;
class QPalette;
class QTreeWidget;
class QWidget;

namespace page_view_support {

struct TreeColors {
    QColor surface, text, mutedText, border, hover, selection;
};

QString askPassword(QWidget* parent, const QString& title, const QString& text, bool* accepted);
void styleMenu(QMenu* menu);
QTreeWidget* createOutlineTree(QWidget* parent);
TreeColors treeColors(const QPalette& palette);
void styleTree(QTreeWidget* tree, const QPalette& palette);
QIcon themedIcon(const QString& name, bool lightVariant);

} // namespace page_view_support
