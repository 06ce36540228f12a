#pragma once

#include "core/page_receiver.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <vector>

// The selectable characters of a text that a painter draws with
// drawText(rect, flags, text): lines split at line feeds, no wrapping, laid out
// as drawText lays them, so each box sits over its glyph. `transform` maps the
// painter's coordinates to image pixels. Characters cut away by the rectangle
// give nothing, characters cut partly give their visible part; each line's
// first character starts a run.
void appendDrawnTextChars(std::vector<PageTextChar>* out, const QString& text, const QFont& font,
                          const QRectF& rect, int flags, const QTransform& transform);
