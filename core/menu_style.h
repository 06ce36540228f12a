#pragma once

class QMenu;
class QPoint;

// Turns a freshly made menu into the shared rounded panel, light or dark after
// the palette of the widget it belongs to. Safe to call again; null is ignored.
void applyMenuStyle(QMenu* menu);

// Shows a view's context menu (a child of the view, already filled) in the
// shared style at globalPos, then deletes it. The view may be destroyed while
// the menu runs its own event loop, and the menu goes with it: the result is
// then -1 and the caller must not touch itself any more. Otherwise it is the
// position of the chosen action in the menu's actions(), -1 for none.
int execContextMenu(QMenu* menu, const QPoint& globalPos);
