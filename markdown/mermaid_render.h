#pragma once

#include "markdown/mermaid_parser.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

#include <vector>

// One laid-out node, in layout units (one unit = one point of the label fonts).
struct MermaidNodeLayout {
    const MermaidNode* node = nullptr;
    double width = 0;
    double height = 0;
    double x = 0;
    double y = 0;
    int layer = 0;
};

struct MermaidLayout {
    std::vector<MermaidNodeLayout> nodes; // in node order
    double width = 0;  // canvas without the margins, with room for detours
    double height = 0;
};

// Measures, layers and places the graph's nodes for a picture at the ratio.
// Edges that close a cycle are left out of the layering, so every node ends
// in a layer no deeper than the node count.
MermaidLayout layoutMermaid(const MermaidGraph& graph, double devicePixelRatio);

// Outline of a node box by shape ("rect", "round", "diamond", "circle", "stadium").
QPainterPath mermaidNodeOutline(const QString& shape, const QRectF& box);

// The flowchart as a transparent ARGB32 picture of devicePixelRatio device
// pixels per unit; null when the text is no flowchart or the picture would be
// too large.
QImage renderMermaid(const QString& text, const QColor& textColor, const QColor& borderColor,
                     const QColor& fillColor, double devicePixelRatio);
