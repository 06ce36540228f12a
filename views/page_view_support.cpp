/*
 * Gives the page view a password prompt, a menu style, an outline tree with its colours, and
 * themed icons. The prompt and the menu style depend on the build: when the neighbouring header is
 * found the call goes there, otherwise a Qt input dialog is used and the menu is left unchanged.
 * createOutlineTree() sets behaviour only, and styleTree() adds the colours, which are fixed at
 * the time of the call.
 */
#include "views/page_view_support.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPointer>
#include <QTreeWidget>

#if __has_include("views/preview_dialog.h")
#include "views/preview_dialog.h"
#define GLIMRA_HAVE_PREVIEW_DIALOG 1
#endif
#if __has_include("core/menu_style.h")
#include "core/menu_style.h"
#define GLIMRA_HAVE_MENU_STYLE 1
#endif

namespace page_view_support {

QString askPassword(QWidget* parent, const QString& title, const QString& text, bool* accepted)
{
#if defined(GLIMRA_HAVE_PREVIEW_DIALOG)
    return PreviewDialog::getPassword(parent, title, text, accepted);
#else
    // Heap-allocated under a guard: the parent may be deleted while the dialog runs.
    QPointer<QInputDialog> dialog = new QInputDialog(parent);
    dialog->setWindowTitle(title);
    dialog->setLabelText(text);
    dialog->setTextEchoMode(QLineEdit::Password);
    // The guard is tested after exec() returns, because it turns null if the dialog was deleted
    // meanwhile; that counts as a refusal with an empty value.
    const bool ok = dialog->exec() == QDialog::Accepted && dialog;
    const QString value = ok ? dialog->textValue() : QString();
    if (dialog)
        dialog->deleteLater();
    if (accepted)
        *accepted = ok;
    return value;
#endif
}

void styleMenu(QMenu* menu)
{
#if defined(GLIMRA_HAVE_MENU_STYLE)
    applyMenuStyle(menu);
#else
    (void)menu;
#endif
}

QTreeWidget* createOutlineTree(QWidget* parent)
{
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderHidden(true);
    tree->setFrameShape(QFrame::NoFrame);
    tree->setIndentation(22);
    // Lets Qt measure one row for all of them, so no item may need a taller row.
    tree->setUniformRowHeights(true);
    tree->setMouseTracking(true);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    return tree;
}

TreeColors treeColors(const QPalette& palette)
{
    // Lightness runs from 0 to 255, so a white base (255) is light and #202020 (32) is dark.
    const bool light = palette.color(QPalette::Base).lightness() >= 128;
    if (light)
        return {QColor("#f6f8fc"), QColor("#253245"), QColor("#586a81"), QColor("#d8e0ec"), QColor("#eaf0f8"),
                QColor("#deebfd")};
    // The values follow the field order of TreeColors: surface, text, mutedText, border, hover,
    // selection.
    return {QColor("#20252d"), QColor("#e2e8f0"), QColor("#a7b4c5"), QColor("#373f4d"), QColor("#2a323e"),
            QColor("#2b4058")};
}

void styleTree(QTreeWidget* tree, const QPalette& palette)
{
    if (!tree)
        return;
    const TreeColors colors = treeColors(palette);
    QPalette treePalette = palette;
    treePalette.setColor(QPalette::Base, colors.surface);
    tree->setPalette(treePalette);
    // The two-argument arg() replaces each %1 and %2 in a single pass, however often they occur.
    tree->setStyleSheet(QStringLiteral(
        "QTreeView { outline: 0; background: %1; }QTreeView::item, QTreeView::item:selected, QTreeView::branch { background: transparent; }"
        "QScrollBar:vertical { width: 8px; border: 0; background: transparent; }QScrollBar::handle:vertical { background: %2; min-height: 24px; border: 2px solid %1; border-radius: 4px; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }")
                            .arg(colors.surface.name(), colors.mutedText.name()));
}

QIcon themedIcon(const QString& name, bool lightVariant)
{
    // For example, "zoom" with lightVariant set gives ":/preview/icons/zoom-light.svg".
    return QIcon(QStringLiteral(":/preview/icons/%1-%2.svg").arg(name, lightVariant ? QStringLiteral("light") : QStringLiteral("dark")));
}

} // namespace page_view_support
