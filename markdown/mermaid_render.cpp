/*
 * Turns flowchart text into a picture. renderMermaid checks its input, has parseMermaid fill a
 * graph, lets layoutMermaid size and place a box for each node in units without margin or scale,
 * and then paints edges first and boxes over them. The layout points into the graph's nodes, so
 * the graph must outlive it and stay unchanged. Text is measured on an image with the same dot
 * density as the painted one, which keeps the labels within the boxes computed for them.
 */
#include "markdown/mermaid_render.h"

#include "markdown/markdown_limits.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <utility>

namespace {

// Layout constants, in units.
constexpr double kLabelPadding = 30;
constexpr double kLinePadding = 16;
constexpr double kNodeGap = 26;
constexpr double kLayerGap = 44;
constexpr double kMargin = 12;
constexpr double kLineWidth = 1.2;
// Used twice: as the distance a detouring edge runs out from its boxes and as the extra room
// layoutMermaid reserves for it. Both must stay equal, or the detour is cut off at the border.
constexpr double kDetour = 18;
constexpr double kArrowLength = 8;
constexpr double kArrowHalfWidth = 3.4;
constexpr double kEdgeLabelLift = 3;
// A diamond narrows above and below its middle, so its label needs a wider box: an advance of 40
// gives 40 * 1.5 + 30 = 90 units, where a rectangle gets 70.
constexpr double kDiamondWidening = 1.5;

// Carries only a dot density for font metrics. At 72 dots per inch times the ratio, one font point
// covers ratio pixels: ratio 2 gives 2 * 72 / 0.0254, rounded to 5669 dots per metre.
QImage measuringImage(double ratio)
{
    const int dotsPerMeter = qRound(ratio * 72 / 0.0254);
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

// The size is set in points, not pixels, so the density of the measured or painted image scales
// the text with the ratio.
QFont nodeFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(11);
    return font;
}

QFont edgeFont()
{
    QFont font = nodeFont();
    font.setPointSize(9);
    return font;
}

// Longest-path layers over the graph without its self-loops and without the
// edges that close a cycle (found by a depth-first walk in node order), so a
// cyclic graph still gets at most one layer per node.
std::vector<int> assignLayers(const MermaidGraph& graph, const std::map<QString, std::size_t>& index)
{
    const std::size_t count = graph.nodes.size();
    std::vector<std::vector<std::size_t>> successors(count);
    for (const MermaidEdge& edge : graph.edges) {
        if (edge.from == edge.to)
            continue;
        // at() throws for an id that has no node, so both ends of each edge must be listed in
        // graph.nodes.
        successors[index.at(edge.from)].push_back(index.at(edge.to));
    }

    enum : char { Unseen, OnPath, Done };
    std::vector<char> state(count, Unseen);
    std::vector<std::vector<std::size_t>> forward(count);
    // An explicit stack instead of recursion, so a long chain of nodes cannot exhaust the call
    // stack. The second number tells where to go on once a successor is finished.
    std::vector<std::pair<std::size_t, std::size_t>> stack; // node, next successor
    for (std::size_t root = 0; root < count; ++root) {
        if (state[root] != Unseen)
            continue;
        state[root] = OnPath;
        stack.emplace_back(root, 0);
        while (!stack.empty()) {
            // These references point into the stack and may dangle after pop_back or emplace_back,
            // so neither is used again in the same round after such a call.
            auto& [node, next] = stack.back();
            if (next == successors[node].size()) {
                state[node] = Done;
                stack.pop_back();
                continue;
            }
            const std::size_t target = successors[node][next++];
            // With A to B, B to C and C to A, the walk reaches C while A is still on the path, so
            // C to A is dropped and the layers become 0, 1 and 2. An edge to a node already Done
            // is kept, since it cannot lead back to the current path.
            if (state[target] == OnPath)
                continue; // closes a cycle
            forward[node].push_back(target);
            if (state[target] == Unseen) {
                state[target] = OnPath;
                stack.emplace_back(target, 0);
            }
        }
    }

    // Counts only the kept edges. They form no cycle, so the queue below reaches each node and the
    // counts come down to zero.
    std::vector<int> incoming(count, 0);
    for (const auto& targets : forward) {
        for (std::size_t target : targets)
            ++incoming[target];
    }
    std::vector<int> layers(count, 0);
    std::deque<std::size_t> ready;
    for (std::size_t node = 0; node < count; ++node) {
        if (incoming[node] == 0)
            ready.push_back(node);
    }
    while (!ready.empty()) {
        const std::size_t node = ready.front();
        ready.pop_front();
        for (std::size_t target : forward[node]) {
            // The deepest predecessor wins: with A to B, B to C and A to C, C first gets 1 from A
            // and then 2 from B. A node is queued only when its last predecessor is done, so its
            // layer is final before it is passed on.
            layers[target] = std::max(layers[target], layers[node] + 1);
            if (--incoming[target] == 0)
                ready.push_back(target);
        }
    }
    return layers;
}

// The step from layout units to pixels. The margin is added before scaling, so unit (0, 0) lands
// at (12, 12) for ratio 1 and at (24, 24) for ratio 2.
QPointF mapPoint(double x, double y, double ratio)
{
    return QPointF((x + kMargin) * ratio, (y + kMargin) * ratio);
}

QPointF bottomCentre(const MermaidNodeLayout& n, double ratio)
{
    return mapPoint(n.x + n.width / 2, n.y + n.height, ratio);
}

QPointF topCentre(const MermaidNodeLayout& n, double ratio)
{
    return mapPoint(n.x + n.width / 2, n.y, ratio);
}

QPointF rightMiddle(const MermaidNodeLayout& n, double ratio)
{
    return mapPoint(n.x + n.width, n.y + n.height / 2, ratio);
}

QPointF leftMiddle(const MermaidNodeLayout& n, double ratio)
{
    return mapPoint(n.x, n.y + n.height / 2, ratio);
}

void paintEdge(QPainter& painter, const MermaidEdge& edge, const MermaidNodeLayout& from, const MermaidNodeLayout& to,
               bool horizontal, double ratio, const QColor& textColor, const QColor& borderColor,
               const QFontMetricsF& edgeMetrics)
{
    // An edge within one layer counts as not forward, so it leaves and enters on the same side as
    // a back edge: the right side, or the bottom in a horizontal graph. layoutMermaid reserves its
    // extra room by the same test.
    const bool forward = to.layer > from.layer;
    QPointF start;
    QPointF end;
    if (!horizontal) {
        start = forward ? bottomCentre(from, ratio) : rightMiddle(from, ratio);
        end = forward ? topCentre(to, ratio) : rightMiddle(to, ratio);
    } else {
        start = forward ? rightMiddle(from, ratio) : bottomCentre(from, ratio);
        end = forward ? leftMiddle(to, ratio) : bottomCentre(to, ratio);
    }

    QPen pen(borderColor, kLineWidth * ratio, edge.dotted ? Qt::DotLine : Qt::SolidLine);
    painter.setPen(pen);
    // drawPath fills with the current brush, so without this the detour would become a filled
    // area.
    painter.setBrush(Qt::NoBrush);
    if (forward || edge.from == edge.to) {
        painter.drawLine(start, end);
    } else {
        const QPointF shift = horizontal ? QPointF(0, kDetour * ratio) : QPointF(kDetour * ratio, 0);
        QPainterPath detour(start);
        detour.lineTo(start + shift);
        detour.lineTo(end + shift);
        detour.lineTo(end);
        painter.drawPath(detour);
    }

    if (edge.arrow) {
        const QPointF d = end - start;
        const double length = std::hypot(d.x(), d.y());
        // Ends that coincide, as in a self-loop, have no direction to divide by, so the head is
        // left out.
        if (length > 1) {
            // u points along the edge and n across it. At ratio 1, an edge from (50, 56) to (50,
            // 100) has u = (0, 1), the base of the head at (50, 92) and its corners at x = 46.6
            // and 53.4.
            const QPointF u = d / length;
            const QPointF n(-u.y(), u.x());
            const QPointF back = end - u * (kArrowLength * ratio);
            QPolygonF head;
            head << end << back + n * (kArrowHalfWidth * ratio) << back - n * (kArrowHalfWidth * ratio);
            // Without an outline pen the head keeps its exact size, and a dotted edge leaves no
            // dots around it.
            painter.setPen(Qt::NoPen);
            painter.setBrush(borderColor);
            painter.drawPolygon(head);
            painter.setBrush(Qt::NoBrush);
        }
    }

    if (!edge.label.isEmpty()) {
        painter.setFont(edgeFont());
        painter.setPen(textColor);
        const QPointF middle = (start + end) / 2;
        const double advance = edgeMetrics.horizontalAdvance(edge.label);
        // The point given to drawText is the left end of the baseline. The advance is already in
        // pixels, because edgeMetrics was made for the scaled density; only the lift needs the
        // ratio.
        painter.drawText(QPointF(middle.x() - advance / 2, middle.y() - kEdgeLabelLift * ratio), edge.label);
    }
}

} // namespace

// A shape name not listed here falls through to the plain rectangle.
QPainterPath mermaidNodeOutline(const QString& shape, const QRectF& box)
{
    QPainterPath path;
    if (shape == QLatin1String("round")) {
        const double radius = 0.16667 * std::min(box.width(), box.height());
        path.addRoundedRect(box, radius, radius);
    } else if (shape == QLatin1String("stadium")) {
        path.addRoundedRect(box, box.height() / 2, box.height() / 2);
    } else if (shape == QLatin1String("circle")) {
        path.addEllipse(box);
    } else if (shape == QLatin1String("diamond")) {
        QPolygonF polygon;
        polygon << QPointF(box.center().x(), box.top()) << QPointF(box.right(), box.center().y())
                << QPointF(box.center().x(), box.bottom()) << QPointF(box.left(), box.center().y());
        path.addPolygon(polygon);
        // The polygon stops at its fourth corner, so closing the path draws the last side back to
        // the top.
        path.closeSubpath();
    } else {
        path.addRect(box);
    }
    return path;
}

MermaidLayout layoutMermaid(const MermaidGraph& graph, double ratio)
{
    MermaidLayout layout;
    const QImage measuring = measuringImage(ratio);
    const QFontMetricsF metrics(nodeFont(), &measuring);

    std::map<QString, std::size_t> index;
    for (const MermaidNode& node : graph.nodes) {
        MermaidNodeLayout record;
        record.node = &node;
        // The metrics give pixels at the ratio's density; dividing by the ratio brings them back
        // to units.
        const double advance = metrics.horizontalAdvance(node.label) / ratio;
        record.width = (node.shape == QLatin1String("diamond") ? advance * kDiamondWidening : advance) + kLabelPadding;
        record.height = metrics.height() / ratio + kLinePadding;
        // Only the minimum is enforced: a short label gives a true circle, a long one an ellipse
        // as wide as the text needs.
        if (node.shape == QLatin1String("circle"))
            record.width = std::max(record.width, record.height);
        // The index is the position in graph.nodes, layout.nodes and the layers alike, so the
        // three must keep the same order. For a repeated id emplace keeps the first entry.
        index.emplace(node.id, layout.nodes.size());
        layout.nodes.push_back(record);
    }

    const std::vector<int> layers = assignLayers(graph, index);
    int layerCount = 0;
    for (std::size_t i = 0; i < layout.nodes.size(); ++i) {
        layout.nodes[i].layer = layers[i];
        layerCount = std::max(layerCount, layers[i] + 1);
    }

    // Layers run down (left to right for a horizontal graph); the nodes of a
    // layer stand side by side across that direction. Boxes keep their own
    // width and height either way, so a label is never cut.
    const bool horizontal = graph.horizontal;
    const auto across = [horizontal](const MermaidNodeLayout& r) { return horizontal ? r.height : r.width; };
    const auto along = [horizontal](const MermaidNodeLayout& r) { return horizontal ? r.width : r.height; };
    std::vector<double> length(layerCount, 0.0);
    std::vector<double> thickness(layerCount, 0.0);
    for (const MermaidNodeLayout& record : layout.nodes) {
        // Each node brings a gap, one more than lies between them, so kNodeGap is taken off again
        // below: widths 60 and 80 sum to 192, and the row is 166 wide.
        length[record.layer] += across(record) + kNodeGap;
        thickness[record.layer] = std::max(thickness[record.layer], along(record));
    }
    double widest = 0;
    double depth = 0;
    std::vector<double> offset(layerCount, 0.0);
    std::vector<double> start(layerCount, 0.0);
    for (int k = 0; k < layerCount; ++k) {
        widest = std::max(widest, length[k] - kNodeGap);
        offset[k] = depth;
        depth += thickness[k] + kLayerGap;
    }
    // Takes off the gap after the last layer. This relies on at least one node, which parseMermaid
    // requires for success.
    depth -= kLayerGap;
    // Centres each layer in the widest one: a single box of 60 in a picture 166 wide starts at
    // (166 - 60) / 2 = 53. The next loop then uses start as a running position, so nodes of a
    // layer follow in node order.
    for (int k = 0; k < layerCount; ++k)
        start[k] = (widest - (length[k] - kNodeGap)) / 2;
    for (MermaidNodeLayout& record : layout.nodes) {
        const double side = start[record.layer];
        start[record.layer] += across(record) + kNodeGap;
        record.x = horizontal ? offset[record.layer] : side;
        record.y = horizontal ? side : offset[record.layer];
    }

    // A back or sideways edge detours beside its ends; without room for it
    // the detour of a node at the row's end would fall off the picture.
    bool detours = false;
    for (const MermaidEdge& edge : graph.edges) {
        if (edge.from != edge.to && layers[index.at(edge.to)] <= layers[index.at(edge.from)])
            detours = true;
    }
    if (detours)
        widest += kDetour;
    layout.width = horizontal ? depth : widest;
    layout.height = horizontal ? widest : depth;
    return layout;
}

QImage renderMermaid(const QString& text, const QColor& textColor, const QColor& borderColor, const QColor& fillColor,
                     double ratio)
{
    // The negated comparison also refuses a NaN ratio, for which a plain ratio <= 0 would be
    // false.
    if (text.size() > markdown::kMaxMermaidSourceChars || !(ratio > 0) || !std::isfinite(ratio))
        return QImage();
    MermaidGraph graph;
    if (!parseMermaid(text, &graph))
        return QImage();
    const MermaidLayout layout = layoutMermaid(graph, ratio);

    // Kept as doubles until the size check has passed, so an enormous layout is refused before the
    // conversion to int could overflow. A width of 166 at ratio 1.5 gives (166 + 24) * 1.5 = 285
    // pixels.
    const double pixelWidth = std::ceil((layout.width + 2 * kMargin) * ratio);
    const double pixelHeight = std::ceil((layout.height + 2 * kMargin) * ratio);
    if (!markdown::generatedImageSizeAllowed(pixelWidth, pixelHeight))
        return QImage();
    const QImage measuring = measuringImage(ratio);
    // Painted premultiplied (translucent text blends wrongly into ARGB32).
    QImage image(int(pixelWidth), int(pixelHeight), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return QImage();
    // The painter sizes point fonts by this density. Were it different from the one used for
    // measuring, labels would no longer fit their boxes.
    image.setDotsPerMeterX(measuring.dotsPerMeterX());
    image.setDotsPerMeterY(measuring.dotsPerMeterY());
    image.fill(Qt::transparent);

    std::map<QString, std::size_t> index;
    for (std::size_t i = 0; i < graph.nodes.size(); ++i)
        index.emplace(graph.nodes[i].id, i);
    const QFontMetricsF edgeMetrics(edgeFont(), &measuring);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Edges go first, so the boxes lie on top where a line crosses them.
    for (const MermaidEdge& edge : graph.edges) {
        paintEdge(painter, edge, layout.nodes[index.at(edge.from)], layout.nodes[index.at(edge.to)], graph.horizontal,
                  ratio, textColor, borderColor, edgeMetrics);
    }

    const QFont labelFont = nodeFont();
    for (const MermaidNodeLayout& record : layout.nodes) {
        const QRectF box(mapPoint(record.x, record.y, ratio), QSizeF(record.width * ratio, record.height * ratio));
        const QPainterPath outline = mermaidNodeOutline(record.node->shape, box);
        painter.setPen(QPen(QBrush(borderColor), kLineWidth * ratio, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(QBrush(fillColor));
        if (outline.isEmpty())
            painter.drawRect(box);
        else
            painter.drawPath(outline);
        painter.setFont(labelFont);
        painter.setPen(textColor);
        painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, record.node->label);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}
