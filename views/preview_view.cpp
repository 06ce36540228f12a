/*
 * Sets the palette on the scroll area and viewport first, so applyTheme overrides can read it.
 */
#include "views/preview_view.h"

#include <QAbstractScrollArea>
#include <QPalette>

void PreviewView::applyPreviewTheme(const QPalette& palette, const QFont& font)
{
    Q_UNUSED(font);
    QAbstractScrollArea* area = scrollArea();
    area->setPalette(palette);
    area->viewport()->setPalette(palette);
    applyTheme();
}
