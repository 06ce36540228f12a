#pragma once

class QMenu;

// Turns a freshly made menu into the shared rounded panel, light or dark after
// the palette of the widget it belongs to. Safe to call again; null is ignored.
void applyMenuStyle(QMenu* menu);
