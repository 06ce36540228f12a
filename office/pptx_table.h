#pragma once

#include "core/page_receiver.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <pugixml.hpp>

#include <vector>

class QPainter;

// A graphic frame's table as a plain grid: grid columns stretched to the
// frame, 8 pt text centred in each cell, cell fills (the first row blue by
// default) and thin grey borders; gridSpan is the only merge read.
void paintPptxTable(QPainter* painter, const pugi::xml_node& graphicFrame, double scale,
                    std::vector<PageTextChar>* chars);
// The same in a frame the caller placed (slide pixels), as a group puts it.
void paintPptxTable(QPainter* painter, const pugi::xml_node& graphicFrame, const QRectF& rect, double scale,
                    std::vector<PageTextChar>* chars);

// The characters of `text` drawn centred (both ways) in rect, a line per line
// feed, without wrapping; the number appended.
int appendCenteredTextChars(std::vector<PageTextChar>* chars, const QString& text, const QFont& font,
                            const QRectF& rect);
