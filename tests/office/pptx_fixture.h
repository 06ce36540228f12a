#pragma once

#include "tests/support/pptx_package.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

// What the Office tests add to the deck builder.
namespace pptx_fixture {

// Writes the package into a temporary file and returns its path.
QString write(const Deck& deck, const QString& name = QStringLiteral("deck.pptx"));

// The fraction of the pixels in rect (clipped to the image) that are near colour.
double coverage(const QImage& image, const QRect& rect, const QColor& color, int tolerance = 40);

} // namespace pptx_fixture
