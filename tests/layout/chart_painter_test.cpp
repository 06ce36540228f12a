/*
 * Paints small chart models into an off-screen image and checks two results: pixel colours, and
 * the texts handed to a callback that records them without drawing. paint() returns both in one
 * record, and the tests pick texts out by string or by alignment flags, since the flags tell value
 * labels, category names and legend entries apart. Several tests work the plot area back from the
 * label rectangles to find the pixel for a value, which needs a value axis that shows a 0. The
 * last test starts from chart XML instead and also covers input that must be refused.
 */
#include "layout/chart_painter.h"
#include "docmodel/chart_reader.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using chart::Model;
using chart::Series;

// One call of the text callback. The rectangle is the box the text is aligned in, not the extent
// of its glyphs: the category names of horizontal bars get a box 62 wide whether they are long or
// short.
struct Drawn {
    QString text;
    double pointSize;
    QRectF rect;
    int flags;
};

struct Painted {
    QImage image;
    std::vector<Drawn> texts;

    // Compares the whole flag value, not single bits, so a text centred both ways is not found by
    // Qt::AlignHCenter alone. Painting order is kept, and plotFrom() relies on that when it takes
    // the last value label as the top of the axis.
    std::vector<QString> textsWithFlags(int flags) const
    {
        std::vector<QString> out;
        for (const Drawn& d : texts) {
            if (d.flags == flags)
                out.push_back(d.text);
        }
        return out;
    }
    // Returns the first exact match, or null if the text was not painted. The pointer leads into
    // texts, so it is valid only while this record lives and the list stays unchanged.
    const Drawn* find(const QString& text) const
    {
        for (const Drawn& d : texts) {
            if (d.text == text)
                return &d;
        }
        return nullptr;
    }
};

Painted paint(const Model& model, const QSize& size, const QRectF& rect = QRectF())
{
    Painted out;
    out.image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    out.image.fill(Qt::transparent);
    QPainter painter(&out.image);
    // Differs from the painter's default black pen, so a pen that is reset rather than restored
    // shows up in the check below.
    const QPen pen(Qt::red);
    painter.setPen(pen);
    // A null rectangle stands for the whole image; a test passes its own to show that positions
    // are relative to it.
    chart::paintChart(&painter, model, rect.isNull() ? QRectF(QPointF(0, 0), size) : rect,
                      [&out](const QString& text, const QFont& font, const QRectF& r, int flags) {
                          out.texts.push_back({text, font.pointSizeF(), r, flags});
                      });
    EXPECT_EQ(painter.pen(), pen); // the caller's state comes back
    return out;
}

Series series(std::vector<double> values, QString name = QString())
{
    Series s;
    s.values = std::move(values);
    // An empty name becomes "S", so a series that a test leaves unnamed still has a name to show.
    s.name = name.isEmpty() ? QStringLiteral("S") : name;
    return s;
}

Model model(int kind, std::vector<Series> list, std::vector<QString> categories = {})
{
    Model m;
    m.kind = kind;
    m.series = std::move(list);
    m.categories = std::move(categories);
    return m;
}

// Value labels of vertical charts carry these flags. With horizontal bars the category names carry
// them instead, and the value labels are only centred horizontally.
constexpr int kValueLabel = Qt::AlignRight | Qt::AlignVCenter;
constexpr int kLegendText = Qt::AlignLeft | Qt::AlignTop;

std::vector<QString> strings(std::initializer_list<const char*> list)
{
    std::vector<QString> out;
    for (const char* s : list)
        out.push_back(QString::fromLatin1(s));
    return out;
}

TEST(ChartPainter, NiceCeiling)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Values round up to a round number and exact ones stay: 12 gives 20, 100 stays 100. Zero,
    // negative and non-finite input gives 1, so an axis never gets an empty or endless range.
    const std::vector<std::pair<double, double>> cases = {
        {0.3, 0.5}, {7, 10}, {12, 20}, {100, 100}, {1, 1}, {0, 1}, {-5, 1},
        {std::nan(""), 1}, {inf, 1}, {-inf, 1}};
    for (const auto& [x, expected] : cases)
        EXPECT_DOUBLE_EQ(chart::niceCeiling(x), expected) << x;
}

TEST(ChartPainter, SizeThresholdsAndBaseFont)
{
    const Model column = model(Model::kColumn, {series({3, 7, 12})});
    // One pixel short of the 40 that the next case uses: not even the background is painted, so
    // the pixel stays transparent.
    const Painted narrow = paint(column, QSize(39, 300));
    EXPECT_TRUE(narrow.texts.empty());
    EXPECT_EQ(qAlpha(narrow.image.pixel(20, 150)), 0);

    // 40 x 40: the background, but a plot under 30 x 30 draws nothing else.
    const Painted tiny = paint(column, QSize(40, 40));
    EXPECT_EQ(tiny.image.pixel(20, 20), qRgb(255, 255, 255));
    EXPECT_TRUE(tiny.texts.empty());

    EXPECT_TRUE(paint(Model(), QSize(300, 300)).texts.empty()); // no series

    // The font follows the chart's height at equal width: 300 gives 9 points, 500 gives 11 and 200
    // gives 7. With no title set, the first text painted shows the base size.
    for (const auto& [height, points] : std::vector<std::pair<int, double>> {{500, 11}, {200, 7}, {300, 9}}) {
        const Painted p = paint(column, QSize(400, height));
        ASSERT_FALSE(p.texts.empty()) << height;
        EXPECT_DOUBLE_EQ(p.texts.front().pointSize, points) << height;
    }
    Model titled = column;
    titled.title = QStringLiteral("Title");
    const Painted withTitle = paint(titled, QSize(400, 200));
    ASSERT_NE(withTitle.find(QStringLiteral("Title")), nullptr);
    // The title is set larger than the base font: 7 points at this height times 1.25 is 8.75.
    EXPECT_DOUBLE_EQ(withTitle.find(QStringLiteral("Title"))->pointSize, 8.75);
    EXPECT_EQ(withTitle.find(QStringLiteral("Title"))->flags, Qt::AlignHCenter | Qt::AlignVCenter);
}

TEST(ChartPainter, ValueAxisRanges)
{
    struct Case {
        int kind;
        bool stacked;
        std::vector<Series> list;
        std::vector<QString> labels;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Six labels split the range into five equal steps. For 3, 7 and 12 the maximum rounds up to
    // 20, so the step is 4. For -3 and 8 the range is -5 to 10 and the step 3, which is why 0 is
    // not among the labels. In the stacked case the -2 opens no range below zero.
    const std::vector<Case> cases = {
        {Model::kColumn, false, {series({3, 7, 12})}, strings({"0", "4", "8", "12", "16", "20"})},
        {Model::kLine, false, {series({0.2, 0.4})}, strings({"0", "0.1", "0.2", "0.3", "0.4", "0.5"})},
        {Model::kColumn, false, {series({-3, 8})}, strings({"-5", "-2", "1", "4", "7", "10"})},
        {Model::kArea, false, {series({0, 0})}, strings({"0", "0.2", "0.4", "0.6", "0.8", "1"})},
        {Model::kColumn, true, {series({5}), series({-2})}, strings({"0", "1", "2", "3", "4", "5"})},
        // Values that are no finite number count as 0.
        {Model::kColumn, false, {series({inf, 5, std::nan("")})}, strings({"0", "1", "2", "3", "4", "5"})},
        // Sums past the double range: no finite axis, so no grid and no data.
        {Model::kColumn, true, {series({1e308}), series({1e308})}, {}},
        // A finite range whose multiples are not: every grid position stays finite.
        {Model::kBar, false, {series({1e308})}, {}},
    };
    for (const Case& c : cases) {
        Model m = model(c.kind, c.list);
        m.stacked = c.stacked;
        m.showLegend = false;
        const Painted p = paint(m, QSize(400, 300));
        // The horizontal bar case expects an empty list because its value labels have other flags
        // and it has no category names. What it really tests is the finite positions below.
        EXPECT_EQ(p.textsWithFlags(kValueLabel), c.labels) << c.labels.size();
        for (const Drawn& d : p.texts)
            EXPECT_TRUE(std::isfinite(d.rect.x()) && std::isfinite(d.rect.y())) << d.text.toStdString();
    }
}

// Plot edges from the value labels: they end 4 left of the plot; the plot ends 6 left of the chart's right edge.
QRectF plotFrom(const Painted& p, const QRectF& chart)
{
    // Value labels are centred vertically on their grid lines, so the centre of 0 gives the plot's
    // bottom and that of the last label its top. This holds only for a vertical chart whose axis
    // starts at 0, so callers must choose their values to suit.
    const Drawn* zero = p.find(QStringLiteral("0"));
    const Drawn* top = p.find(p.textsWithFlags(kValueLabel).back());
    const double left = zero->rect.right() + 4;
    return QRectF(QPointF(left, top->rect.center().y()), QPointF(chart.right() - 6, zero->rect.center().y()));
}

TEST(ChartPainter, StackedBarsStepBackDownTheStack)
{
    Model m = model(Model::kColumn, {series({5}), series({-2})});
    m.stacked = true;
    m.showLegend = false;
    const Painted p = paint(m, QSize(400, 300));
    const QRectF plot = plotFrom(p, QRectF(0, 0, 400, 300));
    // Turns an axis value into a pixel in the middle of the only bar. The axis runs from 0 to 5
    // and image rows count downwards, so 4 lies four fifths of the plot's height above its bottom.
    const auto at = [&](double value) {
        return p.image.pixel(int(plot.center().x()), int(plot.bottom() - plot.height() * value / 5));
    };
    EXPECT_EQ(at(1), chart::defaultSeriesColor(0).rgb());
    EXPECT_EQ(at(2.5), chart::defaultSeriesColor(0).rgb());
    EXPECT_EQ(at(4), chart::defaultSeriesColor(1).rgb());   // 5 down to 3 over the first bar
    EXPECT_EQ(at(4.8), chart::defaultSeriesColor(1).rgb());
}

TEST(ChartPainter, HorizontalBarsKeepFixedLabelMargins)
{
    Model m = model(Model::kBar, {series({1, 2})},
                    {QStringLiteral("a very long category name that cannot fit"), QStringLiteral("b")});
    // The chart is set in by 10 on each side, so the margins checked below must be measured from
    // the chart's rectangle and not from the image.
    const Painted p = paint(m, QSize(400, 300), QRectF(10, 10, 380, 280));
    const Drawn* zero = p.find(QStringLiteral("0"));
    ASSERT_NE(zero, nullptr);
    EXPECT_DOUBLE_EQ(zero->rect.center().x(), 10 + 2 + 66); // value labels centre on the grid lines
    EXPECT_EQ(zero->flags, Qt::AlignHCenter);
    const std::vector<QString> categories = p.textsWithFlags(kValueLabel);
    ASSERT_EQ(categories.size(), 2u);
    // A name too long for its box is cut and ends in an ellipsis.
    EXPECT_TRUE(categories[0].endsWith(QChar(0x2026)));
    for (const Drawn& d : p.texts) {
        if (d.flags == kValueLabel) {
            // The box runs from 14 to 76 and so ends 2 short of the plot, which starts at 78. The
            // long name does not widen it.
            EXPECT_DOUBLE_EQ(d.rect.left(), 10 + 2 + 2);
            EXPECT_DOUBLE_EQ(d.rect.width(), 62);
        }
    }
}

TEST(ChartPainter, LegendRules)
{
    // A lone column series gets no legend, even though it is named.
    const Model single = model(Model::kColumn, {series({1, 2}, QStringLiteral("Only"))});
    EXPECT_TRUE(paint(single, QSize(400, 300)).textsWithFlags(kLegendText).empty());
    // A pie lists its categories rather than its series, so one series is enough for a legend.
    Model pie = model(Model::kPie, {series({1, 2}, QStringLiteral("Only"))}, strings({"North", "South"}));
    EXPECT_EQ(paint(pie, QSize(400, 300)).textsWithFlags(kLegendText), strings({"North", "South"}));
    pie.showLegend = false;
    EXPECT_TRUE(paint(pie, QSize(400, 300)).textsWithFlags(kLegendText).empty());

    // Twelve names cannot fit beside each other in a chart 300 wide, so the legend has to stop
    // early. The names are distinct because find() looks the entries up by text.
    std::vector<Series> many;
    for (int i = 0; i < 12; ++i)
        many.push_back(series({1}, QStringLiteral("Series number %1").arg(i)));
    const Painted crowded = paint(model(Model::kLine, many), QSize(300, 200));
    const std::vector<QString> legend = crowded.textsWithFlags(kLegendText);
    ASSERT_GE(legend.size(), 1u);
    ASSERT_LT(legend.size(), many.size());
    // Every item but the last starts left of the edge; the last one is the first that crosses it.
    const Drawn* last = crowded.find(legend.back());
    // The limit is 298, 2 inside the right edge, and 12 is added to the text's right edge before
    // comparing. The item that crosses the limit is still painted, and none follows it.
    EXPECT_GT(last->rect.right() + 12, 300 - 2);
    const Drawn* before = legend.size() > 1 ? crowded.find(legend[legend.size() - 2]) : nullptr;
    if (before) {
        EXPECT_LE(before->rect.right() + 12, 300 - 2);
    }
}

TEST(ChartPainter, LineWithOneCategorySitsInTheMiddle)
{
    // A single category leaves no distance to spread points over, so it needs a place of its own.
    // One point also makes no line segment: the pixel check shows that the point itself is
    // painted, at 4 on an axis up to 5.
    Model m = model(Model::kLine, {series({4})}, strings({"Only"}));
    const Painted p = paint(m, QSize(400, 300));
    const QRectF plot = plotFrom(p, QRectF(0, 0, 400, 300));
    const Drawn* label = p.find(QStringLiteral("Only"));
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->rect.center().x(), plot.center().x(), 1e-9);
    EXPECT_EQ(p.image.pixel(int(plot.center().x()), int(plot.bottom() - plot.height() * 4 / 5)),
              chart::defaultSeriesColor(0).rgb());
}

TEST(ChartPainter, PieSlicesRunClockwiseFromTheTop)
{
    // The values add up to 4, so the slices take 90, 90 and 180 degrees.
    const Painted p = paint(model(Model::kPie, {series({1, 1, 2})}), QSize(300, 300));
    const QPointF c(150, 150); // no title, no categories: no legend row
    const auto at = [&](double dx, double dy) { return p.image.pixel(int(c.x() + dx), int(c.y() + dy)); };
    EXPECT_EQ(at(60, -60), chart::defaultSeriesColor(0).rgb());  // top right quarter
    EXPECT_EQ(at(60, 60), chart::defaultSeriesColor(1).rgb());   // bottom right quarter
    EXPECT_EQ(at(-60, 60), chart::defaultSeriesColor(2).rgb());  // the left half
    EXPECT_EQ(at(-60, -60), chart::defaultSeriesColor(2).rgb());

    // A series colour fills a pie of one slice. With two slices it would make them look alike, so
    // the default colours apply.
    Series coloured = series({3});
    coloured.color = QColor(10, 200, 30);
    coloured.hasColor = true;
    EXPECT_EQ(paint(model(Model::kPie, {coloured}), QSize(300, 300)).image.pixel(120, 120), coloured.color.rgb());
    coloured.values = {1, 1};
    EXPECT_EQ(paint(model(Model::kPie, {coloured}), QSize(300, 300)).image.pixel(200, 100),
              chart::defaultSeriesColor(0).rgb());
}

TEST(ChartPainter, ScatterMapsXOntoTheRoundedMaximum)
{
    // The largest x is 3 and the axis rounds it up to 5, so the last point lies at three fifths of
    // the width and nothing is painted at four fifths. Every y is 2, which is already round, so
    // the points lie on the plot's top edge.
    Series s = series({2, 2, 2});
    s.xValues = {1, 2, 3};
    Model m = model(Model::kScatter, {s});
    const Painted p = paint(m, QSize(400, 300));
    const QRectF plot = plotFrom(p, QRectF(0, 0, 400, 300));
    const int y = int(std::round(plot.bottom() - plot.height() * 2 / 2));
    EXPECT_EQ(p.image.pixel(int(std::round(plot.left() + plot.width() * 3 / 5)), y), chart::defaultSeriesColor(0).rgb());
    EXPECT_NE(p.image.pixel(int(std::round(plot.left() + plot.width() * 4 / 5)), y), chart::defaultSeriesColor(0).rgb());
}

} // namespace

namespace {

TEST(ChartPainter, ChartPartsPaintOverAWholeImage)
{
    // One value makes one slice that fills the whole pie, so a pixel inside it has the first
    // default colour whatever its angle.
    const QByteArray part("<c:chartSpace xmlns:c=\"urn:c\"><c:chart><c:plotArea><c:pieChart><c:ser><c:val><c:numRef>"
                          "<c:numCache><c:pt idx=\"0\"><c:v>1</c:v></c:pt></c:numCache></c:numRef></c:val></c:ser>"
                          "</c:pieChart></c:plotArea></c:chart></c:chartSpace>");
    QImage image(200, 150, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    ASSERT_TRUE(chart::paintChartPart(part, &image));
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(70, 70), chart::defaultSeriesColor(0).rgb());

    // A part without a chart is refused before anything is painted: the image stays transparent,
    // without even the white background. A null pointer and a null image are refused too.
    QImage untouched(200, 150, QImage::Format_ARGB32_Premultiplied);
    untouched.fill(Qt::transparent);
    EXPECT_FALSE(chart::paintChartPart("<c:chartSpace/>", &untouched));
    EXPECT_EQ(qAlpha(untouched.pixel(100, 75)), 0);
    EXPECT_FALSE(chart::paintChartPart(part, nullptr));
    QImage none;
    EXPECT_FALSE(chart::paintChartPart(part, &none));
}

} // namespace
