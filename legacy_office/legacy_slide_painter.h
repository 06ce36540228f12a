#pragma once

#include "legacy_office/legacy_office_document.h"
#include "core/page_receiver.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

// One painted slide: the card image and where each of its text characters went.
struct LegacyRenderedSlide {
    QImage image;
    std::vector<PageTextChar> textChars;
};

// Receives each slide as soon as it is painted; returns false to stop.
using LegacySlideSink = std::function<bool(LegacyRenderedSlide&& slide)>;

// Paints slide positions firstPage..lastPage (lastPage < 0: to the end) of
// the document's slide text as 16:9 cards of about `width` pixels, handing
// each to `sink` in slide order. Slide 1 begins with the notices of what
// the reader left out (docmodel/notice_band.h). Stops between slides when
// `cancel` (may be null) turns true or the sink refuses. Returns the number painted.
int paintLegacySlides(const LegacyOfficeDocument& document, int width, int firstPage, int lastPage,
                      const RenderToken& cancel, const LegacySlideSink& sink);
// The same, collected.
std::vector<LegacyRenderedSlide> paintLegacySlides(const LegacyOfficeDocument& document, int width, int firstPage,
                                                   int lastPage, const RenderToken& cancel);

// Draws prefix + text inside `box` from line top *y, wrapped at break
// opportunities (a word wider than the box between its characters), advances *y and records the drawn characters in `chars` (may be
// null). False when nothing could be drawn or the text did not fit.
bool drawWrappedSlideText(QPainter* painter, const QString& text, const QRectF& box, double* y, const QFont& font,
                          const QColor& colour, std::vector<PageTextChar>* chars, const QString& prefix);
