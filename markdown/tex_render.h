#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// Typesets one LaTeX math formula (without its dollar signs) into a
// transparent ARGB32 picture with devicePixelRatio pixels per point. Null when
// there is nothing to draw, or when the formula is too deep or too large to
// typeset safely (the caller then keeps its source text).
QImage renderTex(const QString& tex, double fontSize, const QColor& color, bool display, double devicePixelRatio);
