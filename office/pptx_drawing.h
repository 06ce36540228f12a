#pragma once

#include "core/ooxml.h"
#include "core/page_receiver.h"
#include "core/zip_archive.h"
#include "office/pptx_styles.h"

#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSize>

#include <pugixml.hpp>

#include <vector>

class QPainter;

// The drawing pieces of a PPTX slide: shape rectangles, pictures, the body
// of a shape (preset outline, picture or solid fill, solid line) and charts.
// Lengths are EMU times `scale` (slide pixels per EMU).

// The rectangle of the first xfrm below the node (off and ext), in slide
// pixels; a null rectangle without xfrm, off or ext. Rotation and flips are
// not applied.
QRectF pptxShapeRect(const pugi::xml_node& node, double scale);

// The picture of the first blip below the node through its embed
// relationship, decoded for `targetSize` (empty: full size) through the
// bounded decoder; null when missing, external or undecodable.
QImage pptxBlipImage(const ZipArchive& package, const ooxml::Relationships& relationships, const pugi::xml_node& node,
                     const QSize& targetSize);

// The size a picture drawn into `rect` occupies on the painter's device,
// within the decoder's target limit.
QSize pptxDeviceSize(const QPainter* painter, const QRectF& rect);

namespace pptx_limits {
// Commands of one shape's custom geometry past this are not drawn.
constexpr int kMaxCustomPathCommands = 20000;
} // namespace pptx_limits

// The outline of spPr's custom geometry (custGeom/pathLst): each path's
// moveTo, lnTo, arcTo, quadBezTo, cubicBezTo and close, its w x h space
// stretched over rect; empty without one. Points named by guides count as 0.
QPainterPath pptxCustomPath(const pugi::xml_node& spPr, const QRectF& rect);

// The outline of spPr's preset geometry in rect, or of its custom geometry
// when it has no preset; empty for neither and for "rect" (the caller then
// uses the plain rectangle).
QPainterPath pptxPresetPath(const pugi::xml_node& spPr, const QRectF& rect);

// The body of a shape: its picture, solid or gradient fill, then its solid
// outline (w / 12700 px, at least 1 px, whatever the scale); fill and
// outline come from the shape's style references where its spPr names none.
void paintPptxShapeGeometry(QPainter* painter, const ZipArchive& package, const ooxml::Relationships& relationships,
                            const pugi::xml_node& sp, const QRectF& rect,
                            const PptxThemeFormats& formats = PptxThemeFormats());

// A line or straight connector: its outline stroked from one corner of its
// box to the other (flips choose the corners), even when the box has no
// height or width. False for any other shape, which the caller paints.
bool paintPptxLineShape(QPainter* painter, const pugi::xml_node& sp, const QRectF& rect,
                        const PptxThemeFormats& formats = PptxThemeFormats());

// A graphic frame's chart (any kind) through the chart reader and painter,
// its drawn texts as selectable characters in slide pixels. `chars` may be null.
void drawBarChart(QPainter* painter, const ZipArchive& package, const ooxml::Relationships& relationships,
                  const pugi::xml_node& graphicFrame, double scale, std::vector<PageTextChar>* chars);
// The same in a frame the caller placed (slide pixels), as a group puts it.
void drawBarChart(QPainter* painter, const ZipArchive& package, const ooxml::Relationships& relationships,
                  const pugi::xml_node& graphicFrame, const QRectF& rect, double scale,
                  std::vector<PageTextChar>* chars);
