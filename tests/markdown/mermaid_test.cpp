/*
 * Checks the Mermaid flowchart code in three stages: parsing text into a graph, laying the graph
 * out in boxes, and painting it to an image. Parser tests flatten a graph into one string and
 * compare it whole, so node order, labels, shapes and edge flags are pinned together. Layout tests
 * rebuild the expected sizes from font metrics taken at the same 2.0 scale that is passed to the
 * layout. Render tests lay out the same source again and use those coordinates to choose which
 * pixels to sample.
 */
#include "markdown/mermaid_parser.h"
#include "markdown/mermaid_render.h"
#include "tests/markdown/markdown_test_helpers.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// "id:label:shape ..." | "from>to:label:flags ..." where flags are a (arrow) and d (dotted).
QString describe(const MermaidGraph& graph)
{
    // Nodes and edges are written in the order the graph holds them, so a change of order fails a
    // test even when the content is the same.
    QStringList nodes;
    for (const MermaidNode& node : graph.nodes)
        nodes << QStringLiteral("%1:%2:%3").arg(node.id, node.label, node.shape);
    QStringList edges;
    for (const MermaidEdge& edge : graph.edges) {
        // The multi-argument arg() fills all the places in one pass, so a label that contains "%1"
        // is not substituted again. A solid line without an arrow has no flags and ends in a
        // colon, as in "A>B::".
        edges << QStringLiteral("%1>%2:%3:%4%5")
                     .arg(edge.from, edge.to, edge.label, edge.arrow ? QStringLiteral("a") : QString(),
                          edge.dotted ? QStringLiteral("d") : QString());
    }
    return QStringLiteral("%1|%2|%3")
        .arg(graph.horizontal ? QStringLiteral("LR") : QStringLiteral("TD"), nodes.join(QLatin1Char(' ')),
             edges.join(QLatin1Char(' ')));
}

QString parsed(const char* text)
{
    MermaidGraph graph;
    // "fail" cannot be mistaken for a graph, because describe() puts two bars in its result.
    if (!parseMermaid(QString::fromUtf8(text), &graph))
        return QStringLiteral("fail");
    return describe(graph);
}

// Measures labels independently of the layout code, so the tests hold for whatever font the
// machine supplies for Arial. Results are in layout units, which are half a pixel each at scale 2.
struct Metrics {
    Metrics() : image(1, 1, QImage::Format_ARGB32)
    {
        // Two dots per 1/72 inch, in dots per metre: 144 / 0.0254 = 5669.3, rounded to 5669. At
        // this resolution an 11 point font is about 22 pixels tall.
        const int dpm = qRound(2.0 * 72 / 0.0254);
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
    }
    double labelAdvance(const QString& label) const
    {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(11);
        // Passing the image makes Qt resolve the point size at its resolution instead of the
        // screen's. The halving turns pixels back into layout units.
        return QFontMetricsF(font, &image).horizontalAdvance(label) / 2.0;
    }
    double nodeHeight() const
    {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(11);
        // A box is one line of text plus 16 units of vertical padding.
        return QFontMetricsF(font, &image).height() / 2.0 + 16;
    }
    QImage image;
};

} // namespace

// Many cases pin what the subset leaves out. A hyphen belongs to an id, so "A-->B" without spaces
// is a single node "A--". Only the first target before "&" is linked, a tab ends the statement,
// and an unclosed bracket leaves the node with its id as label. A later bare mention such as "B"
// keeps the label and shape given before.
TEST(MermaidParser, ReadsTheFlowchartSubset)
{
    const struct {
        const char* text;
        const char* graph;
    } cases[] = {
        {"graph LR\nA[Start] --> B{Decide}", "LR|A:Start:rect B:Decide:diamond|A>B::a"},
        {"flowchart TD; A --> B", "TD|A:A:rect B:B:rect|A>B::a"},
        {"\r\n%% comment\ngraph TD; A[World]\r\n", "LR|A:World:rect|"},
        {"graph TD\nA-->B", "TD|A--:A--:rect|"},
        {"graph TD\nA --> B & C", "TD|A:A:rect B:B:rect|A>B::a"},
        {"graph TD\nA -.-> B\nA -.- B\nA --- B\nA ==> B\nA === B",
         "TD|A:A:rect B:B:rect|A>B::ad A>B::d A>B:: A>B::a A>B::"},
        {"graph TD\nA -- yes --> B\nA -->|yes| B\nA -- |no| --> B\nA -- maybe --- B",
         "TD|A:A:rect B:B:rect|A>B:yes:a A>B:yes:a A>B:|no|:a A>B:maybe:"},
        {"graph TD\nA((Hub)); B([Pill]); C(Soft); D{{Hex}}; E>Flag]; F[[Sub]]; G[(Db)]",
         "TD|A:Hub:circle B:Pill:stadium C:Soft:round D:Hex:rect E:Flag:rect F:Sub:rect G:Db:rect|"},
        {"graph TD\nretry[/Retry later/] --> B[\\Input\\]; C[/Top\\]; D[\\Base/]; E[/a/b/]",
         "TD|retry:Retry later:rect B:Input:rect C:Top:rect D:Base:rect E:a/b:rect|retry>B::a"},
        // Each slanted box closes at its own nearest bracket, never at a later node's.
        {"graph TD\nA[/In\\] --> B[/Out/]", "TD|A:In:rect B:Out:rect|A>B::a"},
        {"graph TD\nA[\\In/] --> B[\\Mid\\] --> C[/Top\\]",
         "TD|A:In:rect B:Mid:rect C:Top:rect|A>B::a B>C::a"},
        {"graph TD\nA[/In] --> B[/Out/]", "TD|A:/In:rect B:Out:rect|A>B::a"},
        {"graph LR\nA[\\C:\\dir] --> B[x/] --> C[/y\\]", "LR|A:\\C:\\dir:rect B:x/:rect C:y:rect|A>B::a B>C::a"},
        {"graph TD\nA[\"Quoted\"] --> B[\"] --> C[ spaced ]", "TD|A:Quoted:rect B:\":rect C:spaced:rect|A>B::a B>C::a"},
        {"graph TD\nA --> B\nB(Round)\nB", "TD|A:A:rect B:Round:round|A>B::a"},
        {"graph TD\nsubgraph One\nA --> B\nend\nclassDef x fill:#f00\nstyle A fill:#f00\nclass A x\nclick A cb\n"
         "linkStyle 0 stroke:#f00",
         "TD|A:A:rect B:B:rect|A>B::a"},
        {"graph TD\nend;", "TD|end:end:rect|"},
        {"graph TD\nA --> B; style A fill:#f00", "TD|A:A:rect B:B:rect style:style:rect|A>B::a"},
        {"graph TD\nA\t--> B", "TD|A:A:rect|"},
        {"graph TD\nA --> B --> C", "TD|A:A:rect B:B:rect C:C:rect|A>B::a B>C::a"},
        {"graph TD\nA[unclosed --> B", "TD|A:A:rect|"},
        {"graph TD\nA -->", "TD|A:A:rect|"},
        {"graph TD\nλ_1 --> ß-2", "TD|λ_1:λ_1:rect ß-2:ß-2:rect|λ_1>ß-2::a"},
        {"sequenceDiagram\nA->>B: hi", "fail"},
        {"graph TD", "fail"},
        {"", "fail"},
        {"graph TD\n--> ;;", "TD|--:--:rect|"},
        {"graph TD\n+ ;; ()", "fail"},
    };
    // EXPECT lets the remaining cases run after a mismatch, and the streamed source text tells
    // which one failed. Both sides are read as UTF-8 because one case has non-ASCII ids.
    for (const auto& c : cases)
        EXPECT_EQ(parsed(c.text), QString::fromUtf8(c.graph)) << c.text;
}

TEST(MermaidLayout, LayersRowsAndTransposition)
{
    const Metrics metrics;
    const double h = metrics.nodeHeight();
    // Box width is the label plus 30 units of padding.
    auto width = [&](const char* label) { return metrics.labelAdvance(QString::fromUtf8(label)) + 30; };

    MermaidGraph graph;
    ASSERT_TRUE(parseMermaid(QStringLiteral("graph TD\nA[a] --> B[wide label] --> C[c]"), &graph));
    MermaidLayout layout = layoutMermaid(graph, 2.0);
    ASSERT_EQ(layout.nodes.size(), 3u);
    const double widest = width("wide label");
    EXPECT_DOUBLE_EQ(layout.width, widest);
    // Three layers and the two gaps of 44 units between them.
    EXPECT_NEAR(layout.height, 3 * h + 2 * 44, 1e-9);
    // Each layer starts one box and one gap below the last, at 0, h + 44 and 2h + 88. Boxes
    // narrower than the widest are centred across the picture.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(layout.nodes[i].layer, i);
        EXPECT_NEAR(layout.nodes[i].y, i * (h + 44), 1e-9);
        EXPECT_NEAR(layout.nodes[i].x, (widest - layout.nodes[i].width) / 2, 1e-9);
    }
    const QImage image = renderMermaid(QStringLiteral("graph TD\nA[a] --> B[wide label] --> C[c]"), Qt::black,
                                       Qt::gray, Qt::white, 2.0);
    // The image adds 12 units on each side, hence 24, then scales by 2 and rounds up so that a
    // fractional last pixel is not cut off.
    EXPECT_EQ(image.width(), int(std::ceil((widest + 24) * 2)));
    EXPECT_EQ(image.height(), int(std::ceil((3 * h + 88 + 24) * 2)));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);

    // Two unconnected nodes: one centred row, 26 units apart.
    ASSERT_TRUE(parseMermaid(QStringLiteral("graph TD\nA[one]\nB[three]"), &graph));
    // The graph object is reused, so these checks also count on parseMermaid replacing the earlier
    // nodes and edges.
    layout = layoutMermaid(graph, 2.0);
    EXPECT_EQ(layout.nodes[1].layer, 0);
    EXPECT_DOUBLE_EQ(layout.nodes[0].x, 0);
    EXPECT_NEAR(layout.nodes[1].x, width("one") + 26, 1e-9);
    EXPECT_NEAR(layout.width, width("one") + width("three") + 26, 1e-9);
    EXPECT_NEAR(layout.height, h, 1e-9);

    // Left to right the layers run across the picture and every box keeps its
    // own size, so labels show whole; a layer's nodes stack down, centred.
    ASSERT_TRUE(parseMermaid(QStringLiteral("graph LR\nA[a] --> B[wide label] --> C[c]\nB --> D[Process]"), &graph));
    layout = layoutMermaid(graph, 2.0);
    // The layers are A, then B, then C with D, so the last is as wide as the wider of its two
    // boxes. The two gaps make up the 88.
    EXPECT_NEAR(layout.width, width("a") + widest + std::max(width("c"), width("Process")) + 88, 1e-9);
    EXPECT_NEAR(layout.height, 2 * h + 26, 1e-9);
    EXPECT_NEAR(layout.nodes[1].x, width("a") + 44, 1e-9);
    // A is alone in its layer, so it sits in the middle of the 2h + 26 height: (2h + 26 - h) / 2.
    EXPECT_NEAR(layout.nodes[0].y, (h + 26) / 2, 1e-9);
    for (const auto& [index, label] : {std::pair<int, const char*> {1, "wide label"}, {3, "Process"}}) {
        EXPECT_NEAR(layout.nodes[std::size_t(index)].width, width(label), 1e-9) << label;
        EXPECT_NEAR(layout.nodes[std::size_t(index)].height, h, 1e-9) << label;
    }
    EXPECT_NEAR(layout.nodes[3].y, h + 26, 1e-9);
    // C and D differ in width but share a left edge; boxes in one layer are not centred on each
    // other here.
    EXPECT_NEAR(layout.nodes[3].x, layout.nodes[2].x, 1e-9);
}

TEST(MermaidLayout, ShapesSizeTheirBoxes)
{
    const Metrics metrics;
    MermaidGraph graph;
    ASSERT_TRUE(parseMermaid(QStringLiteral("graph TD\nA{Decide}\nB((o))\nC((a very long hub label))"), &graph));
    const MermaidLayout layout = layoutMermaid(graph, 2.0);
    // A diamond narrows towards its tips, so the label's width counts one and a half times: a 40
    // unit label gives 90 instead of 70.
    EXPECT_NEAR(layout.nodes[0].width, metrics.labelAdvance(QStringLiteral("Decide")) * 1.5 + 30, 1e-9);
    // A short label must not make a circle narrower than it is tall.
    EXPECT_GE(layout.nodes[1].width, metrics.nodeHeight());
    // A long label widens the circle without making it taller, so its box is not square.
    EXPECT_NEAR(layout.nodes[2].width, metrics.labelAdvance(QStringLiteral("a very long hub label")) + 30, 1e-9);
    EXPECT_NEAR(layout.nodes[2].height, metrics.nodeHeight(), 1e-9);

    const QRectF box(0, 0, 100, 40);
    EXPECT_EQ(mermaidNodeOutline(QStringLiteral("rect"), box).boundingRect(), box);
    // The point (2, 2) lies near the box corner that a diamond cuts away, while (50, 3) is just
    // under its top tip.
    EXPECT_FALSE(mermaidNodeOutline(QStringLiteral("diamond"), box).contains(QPointF(2, 2)));
    EXPECT_TRUE(mermaidNodeOutline(QStringLiteral("diamond"), box).contains(QPointF(50, 3)));
    EXPECT_FALSE(mermaidNodeOutline(QStringLiteral("stadium"), box).contains(QPointF(3, 3)));
    // The same point is outside a stadium, whose ends are fully rounded, so this pair tells slight
    // rounding from full rounding.
    EXPECT_TRUE(mermaidNodeOutline(QStringLiteral("round"), box).contains(QPointF(3, 3)));
    EXPECT_FALSE(mermaidNodeOutline(QStringLiteral("circle"), box).contains(QPointF(3, 3)));
    // "other" stands for an unknown shape name, which must still give something to draw.
    for (const char* shape : {"rect", "round", "diamond", "circle", "stadium", "other"})
        EXPECT_FALSE(mermaidNodeOutline(QString::fromLatin1(shape), box).isEmpty()) << shape;
}

TEST(MermaidLayout, CyclesAreBrokenNotRunAway)
{
    const struct {
        const char* text;
        // One layer per node in order of first mention, not by name: {0, 2, 1} is A, B, C. B lands
        // on 2 there because the longer path through C decides. In the case before, the nodes are
        // C, D, A, B, and B goes below D, so the edge from B to C is the one that runs backwards.
        std::vector<int> layers;
    } cases[] = {
        {"graph TD\nA --> B\nB --> A", {0, 1}},
        {"graph TD\nA --> B --> C --> A", {0, 1, 2}},
        {"graph TD\nA --> A", {0}},
        {"graph TD\nC --> D\nA --> B --> C\nD --> B", {0, 1, 0, 2}},
        {"graph TD\nA --> B\nA --> C --> B", {0, 2, 1}},
    };
    for (const auto& c : cases) {
        MermaidGraph graph;
        ASSERT_TRUE(parseMermaid(QString::fromLatin1(c.text), &graph));
        const MermaidLayout layout = layoutMermaid(graph, 2.0);
        std::vector<int> layers;
        for (const MermaidNodeLayout& node : layout.nodes)
            layers.push_back(node.layer);
        EXPECT_EQ(layers, c.layers) << c.text;
    }

    // A long cycle would need a canvas beyond the limit: no picture, no hang.
    QString ring = QStringLiteral("graph TD\n");
    // The modulo links n2999 back to n0. With one node per layer the gaps alone take 2999 * 44 =
    // 131956 units, twice that in pixels.
    for (int i = 0; i < 3000; ++i)
        ring += QStringLiteral("n%1 --> n%2\n").arg(i).arg((i + 1) % 3000);
    EXPECT_TRUE(renderMermaid(ring, Qt::black, Qt::gray, Qt::white, 2.0).isNull());
    // So would an over-long source.
    QString wide = QStringLiteral("graph TD\n") + QStringLiteral("A --> ").repeated(10000) + QStringLiteral("B");
    // The text runs to about 60000 characters but names just two nodes, so its length is what is
    // tested, not the number of boxes.
    EXPECT_TRUE(renderMermaid(wide, Qt::black, Qt::gray, Qt::white, 2.0).isNull());
}

TEST(MermaidRender, PaintsEdgesDetoursAndNodes)
{
    // Three distinct opaque colours let a sampled pixel tell which part was painted there.
    const QColor text(10, 10, 10);
    const QColor border(200, 0, 0);
    const QColor fill(0, 0, 200);
    const QString source = QStringLiteral("graph TD\nA[node a] --> B[node b]\nB --> A\nA --> A");
    const QImage image = renderMermaid(source, text, border, fill, 2.0);
    ASSERT_FALSE(image.isNull());
    MermaidGraph graph;
    ASSERT_TRUE(parseMermaid(source, &graph));
    const MermaidLayout layout = layoutMermaid(graph, 2.0);
    const MermaidNodeLayout& a = layout.nodes[0];
    const MermaidNodeLayout& b = layout.nodes[1];
    // Maps layout units to image pixels by adding the 12 unit margin and scaling by 2, so layout
    // (0, 0) is pixel (24, 24).
    auto pixel = [&](double x, double y) { return image.pixel(int((x + 12) * 2), int((y + 12) * 2)); };

    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    // Node fill just inside the left edge of each box.
    EXPECT_EQ(pixel(a.x + 3, a.y + a.height / 2), fill.rgb());
    EXPECT_EQ(pixel(b.x + 3, b.y + b.height / 2), fill.rgb());
    // The forward edge runs from A's bottom centre down to B's top centre.
    EXPECT_EQ(pixel(a.x + a.width / 2, a.y + a.height + 10), border.rgb());
    // The back edge detours 18 units to the right of both ends.
    const double detourX = std::max(a.x + a.width, b.x + b.width) + 18;
    // Sampled halfway between the two box centres. Any paint will do here, since a thin line may
    // cover the pixel only partly; 6 units further out must be clear.
    EXPECT_GT(qAlpha(pixel(detourX, (a.y + a.height / 2 + b.y + b.height / 2) / 2)), 0);
    EXPECT_EQ(qAlpha(pixel(detourX + 6, (a.y + a.height / 2 + b.y + b.height / 2) / 2)), 0);
    // The canvas makes room for the detour beside the widest row.
    EXPECT_NEAR(layout.width, std::max(a.width, b.width) + 18, 1e-9);
    EXPECT_EQ(image.width(), int(std::ceil((layout.width + 24) * 2)));
}

// Unsupported diagrams and empty text give a null image, which callers can test for, not a blank
// canvas.
TEST(MermaidRender, NonFlowchartGivesNullImage)
{
    EXPECT_TRUE(renderMermaid(QStringLiteral("pie\n\"a\": 1"), Qt::black, Qt::gray, Qt::white, 2.0).isNull());
    EXPECT_TRUE(renderMermaid(QString(), Qt::black, Qt::gray, Qt::white, 2.0).isNull());
}
