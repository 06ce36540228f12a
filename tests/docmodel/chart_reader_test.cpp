/*
 * Tests turning chart XML into a chart::Model, and the filter that cuts surplus points from the
 * raw bytes. Small helpers nest into each other to build the input: numCache() makes points,
 * values() and series() wrap them, and chartPart() adds the outer document. parsed() then runs
 * parseChart() and hands back the model for comparison. The tests pin down which chart group is
 * chosen, how text, numbers, colours and missing data are read, and that a refused part leaves the
 * model alone. The last two use inputs just past the values in drawing_limits, so they follow
 * those constants when they change.
 */
#include "docmodel/chart_reader.h"
#include "docmodel/chart_limits.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace {

using chart::Model;
using chart::parseChart;

// A chart part in the usual chart-space wrapper; `plot` is the plot area's content.
QByteArray chartPart(const QString& plot, const QString& beforePlot = QString(), bool legend = true)
{
    // All three arguments go into one arg() call, so a percent sign followed by a digit inside the
    // inserted XML is not taken for a placeholder. The legend carries a delete child on purpose;
    // the legend test below expects it to be shown all the same.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<c:chartSpace xmlns:c=\"urn:c\" xmlns:a=\"urn:a\"><c:chart>%1<c:plotArea><c:layout/>%2"
                          "</c:plotArea>%3</c:chart></c:chartSpace>")
        .arg(beforePlot, plot, legend ? QStringLiteral("<c:legend><c:delete val=\"1\"/></c:legend>") : QString())
        .toUtf8();
}

// Points are written in the order given, so a test can shuffle their indexes. The declared count
// is 99 whatever is passed, which means a reader that trusted ptCount would fail the size checks
// below.
QString numCache(const std::vector<std::pair<int, QString>>& points)
{
    QString xml = QStringLiteral("<c:numRef><c:f>Sheet1!A1</c:f><c:numCache><c:ptCount val=\"99\"/>");
    for (const auto& [idx, text] : points)
        xml += QStringLiteral("<c:pt idx=\"%1\"><c:v>%2</c:v></c:pt>").arg(idx).arg(text);
    return xml + QStringLiteral("</c:numCache></c:numRef>");
}

QString series(const QString& inner)
{
    return QStringLiteral("<c:ser>%1</c:ser>").arg(inner);
}

// Wraps the points as c:val, the element used for values outside scatter charts; the scatter test
// builds c:xVal and c:yVal itself.
QString values(const std::vector<std::pair<int, QString>>& points)
{
    return QStringLiteral("<c:val>%1</c:val>").arg(numCache(points));
}

// Uses EXPECT because ASSERT needs a function returning void. After a failed parse the caller
// still gets a default model, so its own checks may fail as well, and the XML printed here shows
// the cause.
Model parsed(const QByteArray& bytes)
{
    Model model;
    EXPECT_TRUE(parseChart(bytes, &model)) << bytes.constData();
    return model;
}

TEST(ChartReader, KindStackingAndGroupChoice)
{
    struct Case {
        QString plot;
        int kind;
        bool stacked;
        std::size_t seriesCount;
    };
    const QString one = series(values({{0, QStringLiteral("1")}}));
    // A bar chart without a direction reads as columns, and percentStacked counts as stacked,
    // whereas stacked on an area chart does not set the flag. The series counts show which group
    // was read: in the combination case the line group has one series and the bar group two, so 1
    // proves that they were not merged.
    const std::vector<Case> cases = {
        {QStringLiteral("<c:barChart><c:barDir val=\"bar\"/>%1</c:barChart>").arg(one), Model::kBar, false, 1},
        {QStringLiteral("<c:barChart><c:barDir val=\"col\"/><c:grouping val=\"percentStacked\"/>%1</c:barChart>")
             .arg(one),
         Model::kColumn, true, 1},
        {QStringLiteral("<c:barChart>%1</c:barChart>").arg(one), Model::kColumn, false, 1},
        {QStringLiteral("<c:areaChart><c:grouping val=\"stacked\"/>%1</c:areaChart>").arg(one), Model::kArea, false, 1},
        {QStringLiteral("<c:pieChart>%1</c:pieChart>").arg(one), Model::kPie, false, 1},
        // The first supported group wins; a later group of a combination chart is ignored.
        {QStringLiteral("<c:lineChart><c:grouping val=\"stacked\"/>%1</c:lineChart><c:barChart>%1%1</c:barChart>")
             .arg(one),
         Model::kLine, true, 1},
        // 3-D and doughnut groups are passed over.
        {QStringLiteral("<c:bar3DChart>%1%1</c:bar3DChart><c:scatterChart>%1</c:scatterChart>").arg(one),
         Model::kScatter, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plot.toStdString());
        const Model model = parsed(chartPart(c.plot));
        EXPECT_EQ(model.kind, c.kind);
        EXPECT_EQ(model.stacked, c.stacked);
        EXPECT_EQ(model.series.size(), c.seriesCount);
    }
}

TEST(ChartReader, RefusalsLeaveTheModelUntouched)
{
    const QString one = series(values({{0, QStringLiteral("1")}}));
    // From top to bottom: no data, broken XML, no chart element, a chart without a plot area, two
    // group kinds that are not supported, and a supported group without series. A single usable
    // series is therefore the least a chart needs.
    const std::vector<QByteArray> refused = {
        QByteArray(),
        QByteArray("<c:chartSpace><c:chart>"), // malformed
        QByteArray("<c:chartSpace xmlns:c=\"urn:c\"/>"),
        QByteArray("<c:chartSpace xmlns:c=\"urn:c\"><c:chart><c:title/></c:chart></c:chartSpace>"),
        chartPart(QStringLiteral("<c:bar3DChart>%1</c:bar3DChart>").arg(one)),
        chartPart(QStringLiteral("<c:doughnutChart>%1</c:doughnutChart>").arg(one)),
        chartPart(QStringLiteral("<c:barChart><c:barDir val=\"bar\"/></c:barChart>")),
    };
    for (const QByteArray& bytes : refused) {
        Model model;
        // Values other than the defaults, so that a parser which reset or half filled the model
        // before refusing would be noticed.
        model.title = QStringLiteral("kept");
        model.kind = Model::kPie;
        EXPECT_FALSE(parseChart(bytes, &model)) << bytes.constData();
        EXPECT_EQ(model.title, QStringLiteral("kept"));
        EXPECT_EQ(model.kind, Model::kPie);
        EXPECT_TRUE(model.series.empty());
    }
    // The chart itself is readable here; a null model alone makes the call return false.
    EXPECT_FALSE(parseChart(chartPart(QStringLiteral("<c:barChart>%1</c:barChart>").arg(one)), nullptr));
}

TEST(ChartReader, TitleLegendAndTheFirstChartElement)
{
    const QString bar = QStringLiteral("<c:barChart>%1</c:barChart>").arg(series(values({{0, QStringLiteral("1")}})));
    // Three runs in two paragraphs. They are joined with nothing between them, neither a space nor
    // a line break, so "Sales ", "by" and "year" become "Sales byyear".
    const QString title = QStringLiteral("<c:title><c:tx><c:rich><a:p><a:r><a:t>Sales </a:t></a:r><a:r><a:t>by"
                                         "</a:t></a:r></a:p><a:p><a:r><a:t>year</a:t></a:r></a:p></c:rich></c:tx>"
                                         "</c:title>");
    struct Case {
        QString beforePlot;
        QString title;
    };
    const std::vector<Case> cases = {
        {title, QStringLiteral("Sales byyear")},
        {QStringLiteral("<c:autoTitleDeleted val=\"1\"/>") + title, QString()},
        {QStringLiteral("<c:autoTitleDeleted val=\"true\"/>") + title, QStringLiteral("Sales byyear")},
        // A title given by a cell reference has no runs.
        {QStringLiteral("<c:title><c:tx><c:strRef><c:f>A1</c:f></c:strRef></c:tx></c:title>"), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parsed(chartPart(bar, c.beforePlot)).title, c.title) << c.beforePlot.toStdString();

    // showLegend follows the presence of the legend element; its delete child does not turn it
    // off.
    EXPECT_TRUE(parsed(chartPart(bar)).showLegend);
    EXPECT_FALSE(parsed(chartPart(bar, QString(), false)).showLegend);

    // Two chart elements: the first in document order is read.
    QByteArray twice = chartPart(bar, QStringLiteral("<c:title><a:t>first</a:t></c:title>"));
    // Puts a second complete chart in front of the closing tag, with the same bar group, so that
    // the title alone tells which one was read. Both titles hold a bare text run without the usual
    // wrappers, which is enough for the title to be found.
    twice.replace("</c:chartSpace>",
                  "<c:chart><c:title><a:t>second</a:t></c:title><c:plotArea>" + bar.toUtf8()
                      + "</c:plotArea></c:chart></c:chartSpace>");
    EXPECT_EQ(parsed(twice).title, QStringLiteral("first"));
}

TEST(ChartReader, SeriesNamesPointsAndCategories)
{
    // Index 1 stands before index 0 in the document, yet the name must be "Revenue": the index
    // decides, not the position.
    const QString strName = QStringLiteral("<c:tx><c:strRef><c:strCache><c:pt idx=\"1\"><c:v>later</c:v></c:pt>"
                                           "<c:pt idx=\"0\"><c:v>Revenue</c:v></c:pt></c:strCache></c:strRef></c:tx>");
    const QString strCats = QStringLiteral("<c:cat><c:strRef><c:strCache><c:pt idx=\"0\"><c:v>Q1</c:v></c:pt>"
                                           "<c:pt idx=\"1\"><c:v>Q2</c:v></c:pt></c:strCache></c:strRef></c:cat>");
    const QString numCats = QStringLiteral("<c:cat>%1</c:cat>")
                                .arg(numCache({{0, QStringLiteral("1")}, {1, QStringLiteral("2.5")}}));
    // Each of the four series covers another rule. The first has its points out of order (2, 0, 1)
    // and must come back sorted as 10, 20, 30. The second jumps from index 0 to 5 and yields just
    // two values. The third holds text that is no finite number, with 1e400 too large for a
    // double. The fourth has a literal list in place of a cache.
    const QString plot =
        QStringLiteral("<c:barChart>%1%2%3%4</c:barChart>")
            .arg(series(strName + strCats
                        + values({{2, QStringLiteral("30")}, {0, QStringLiteral("10")}, {1, QStringLiteral("20")}})),
                 series(QStringLiteral("<c:tx><c:v>Literal</c:v></c:tx>") + numCats
                        + values({{0, QStringLiteral("1")}, {5, QStringLiteral("6")}})),
                 series(values({{0, QStringLiteral("x")}, {1, QString()}, {2, QStringLiteral("inf")},
                                {3, QStringLiteral("-nan")}, {4, QStringLiteral("1e400")}, {5, QStringLiteral("-2")}})),
                 series(QStringLiteral("<c:val><c:numLit><c:pt idx=\"0\"><c:v>4</c:v></c:pt></c:numLit></c:val>")));
    const Model model = parsed(chartPart(plot));
    ASSERT_EQ(model.series.size(), 4u);
    // Series without a name get one from their position counted from 1, so the third and fourth
    // become "Series 3" and "Series 4" further down.
    EXPECT_EQ(model.series[0].name, QStringLiteral("Revenue"));
    EXPECT_EQ(model.series[0].values, (std::vector<double> {10, 20, 30}));
    EXPECT_EQ(model.series[1].name, QStringLiteral("Literal"));
    EXPECT_EQ(model.series[1].values, (std::vector<double> {1, 6})); // gaps are not filled
    // Text that is no finite number reads as 0, "inf" and "nan" included.
    EXPECT_EQ(model.series[2].name, QStringLiteral("Series 3"));
    // Unreadable points keep their place as 0 and are not dropped, so the last value stays at
    // index 5.
    EXPECT_EQ(model.series[2].values, (std::vector<double> {0, 0, 0, 0, 0, -2}));
    // Literal number lists are not read.
    EXPECT_EQ(model.series[3].name, QStringLiteral("Series 4"));
    EXPECT_TRUE(model.series[3].values.empty());
    // The first series with categories gives them; later ones are ignored.
    EXPECT_EQ(model.categories, (std::vector<QString> {QStringLiteral("Q1"), QStringLiteral("Q2")}));

    const Model numeric = parsed(chartPart(
        QStringLiteral("<c:lineChart>%1</c:lineChart>").arg(series(numCats + values({{0, QStringLiteral("1")}})))));
    // Numeric categories keep the text of the cache, here "2.5", and are not formatted again.
    EXPECT_EQ(numeric.categories, (std::vector<QString> {QStringLiteral("1"), QStringLiteral("2.5")}));

    const Model scatter = parsed(chartPart(
        QStringLiteral("<c:scatterChart>%1</c:scatterChart>")
            .arg(series(QStringLiteral("<c:xVal>%1</c:xVal><c:yVal>%2</c:yVal>")
                            .arg(numCache({{0, QStringLiteral("1")}, {1, QStringLiteral("3")}}),
                                 numCache({{0, QStringLiteral("5")}, {1, QStringLiteral("7")}}))))));
    // Scatter charts fill xValues from c:xVal, while c:yVal goes into the same values list that
    // other kinds fill from c:val.
    EXPECT_EQ(scatter.series[0].xValues, (std::vector<double> {1, 3}));
    EXPECT_EQ(scatter.series[0].values, (std::vector<double> {5, 7}));
}

TEST(ChartReader, SeriesColours)
{
    struct Case {
        QString fill;
        bool hasColor;
        QColor color;
    };
    // The brightness modifier inside the first colour is ignored, so FF0000 stays pure red. A
    // theme accent is resolved to a fixed colour, but tx1 is not and leaves the series without
    // one, as does an unreadable hex value. In the last case the solid fill belongs to the
    // outline, which must not pass for the fill of the series.
    const std::vector<Case> cases = {
        {QStringLiteral("<a:solidFill><a:srgbClr val=\"FF0000\"><a:lumMod val=\"50000\"/></a:srgbClr></a:solidFill>"),
         true, QColor(255, 0, 0)},
        {QStringLiteral("<a:solidFill><a:schemeClr val=\"accent2\"/></a:solidFill>"), true, QColor(237, 125, 49)},
        {QStringLiteral("<a:solidFill><a:schemeClr val=\"tx1\"/></a:solidFill>"), false, QColor()},
        {QStringLiteral("<a:solidFill><a:srgbClr val=\"zz\"/></a:solidFill>"), false, QColor()},
        {QStringLiteral("<a:gradFill/><a:ln><a:solidFill><a:srgbClr val=\"00FF00\"/></a:solidFill></a:ln>"), false,
         QColor()},
    };
    for (const Case& c : cases) {
        const Model model = parsed(chartPart(QStringLiteral("<c:barChart>%1</c:barChart>")
                                                 .arg(series(QStringLiteral("<c:spPr>%1</c:spPr>").arg(c.fill)
                                                             + values({{0, QStringLiteral("1")}})))));
        EXPECT_EQ(model.series[0].hasColor, c.hasColor) << c.fill.toStdString();
        // Without a colour of its own the series keeps an invalid QColor, so hasColor has to be
        // checked before this field is used.
        EXPECT_EQ(model.series[0].color, c.color) << c.fill.toStdString();
    }
    EXPECT_EQ(chart::defaultSeriesColor(0), QColor(68, 114, 196));
    EXPECT_EQ(chart::defaultSeriesColor(11), QColor(112, 173, 71));
    // A negative index is accepted and gives the same colour as index 11 above.
    EXPECT_EQ(chart::defaultSeriesColor(-1), QColor(112, 173, 71));
}

TEST(ChartReader, PointsPastTheLimitAreDroppedBeforeParsing)
{
    using drawing_limits::kMaxChartPoints;
    // Repeats the form count times with each # replaced by the running number. The expected output
    // can then be built from the same form with a smaller count, and the comparison is exact to
    // the byte.
    const auto points = [](int count, const char* form) {
        QByteArray xml;
        for (int i = 0; i < count; ++i)
            xml += QByteArray(form).replace("#", QByteArray::number(i));
        return xml;
    };
    // Fifty points over the limit; the filter must keep the first ones and remove the rest whole,
    // with their closing tags and values.
    const QByteArray full = points(kMaxChartPoints + 50, "<c:pt idx=\"#\"><c:v>#</c:v></c:pt>");
    const QByteArray kept = points(kMaxChartPoints, "<c:pt idx=\"#\"><c:v>#</c:v></c:pt>");
    const QByteArray bare = points(kMaxChartPoints + 3, "<pt idx='#'/>");
    // Other elements between the points count for nothing; comments, CDATA
    // and attribute values that look like points are not points.
    const QByteArray mixed = points(kMaxChartPoints + 3, "<c:pt idx=\"#\" a=\"<c:pt>\"/><c:x/><!-- <c:pt/> -->");
    // Only the three surplus points disappear; the c:x elements and comments that stood beside
    // them remain, which is why three shorter groups follow the full ones. The quoted attribute
    // holds a ">" that must not end the tag early, and counting it or the comment as a point would
    // cut the list too soon.
    const QByteArray mixedKept = points(kMaxChartPoints, "<c:pt idx=\"#\" a=\"<c:pt>\"/><c:x/><!-- <c:pt/> -->")
        + points(3, "<c:x/><!-- <c:pt/> -->");
    // The two caches show that counting starts afresh in each parent element: both keep the full
    // limit although together they hold twice as many. Points in CDATA are plain text and pass
    // through even when there are too many, and input that is no XML comes back unchanged.
    const struct {
        const char* name;
        QByteArray in;
        QByteArray out;
    } cases[] = {
        {"within the limit", "<r><c:numCache><c:pt idx=\"0\"><c:v>1</c:v></c:pt></c:numCache></r>",
         "<r><c:numCache><c:pt idx=\"0\"><c:v>1</c:v></c:pt></c:numCache></r>"},
        {"two caches, each cut", "<r><a>" + full + "</a><b>" + full + "</b></r>",
         "<r><a>" + kept + "</a><b>" + kept + "</b></r>"},
        {"self-closing points without prefix", "<r>" + bare + "</r>",
         "<r>" + points(kMaxChartPoints, "<pt idx='#'/>") + "</r>"},
        {"look-alikes", "<r>" + mixed + "</r>", "<r>" + mixedKept + "</r>"},
        {"CDATA", "<r><![CDATA[" + full + "]]></r>", "<r><![CDATA[" + full + "]]></r>"},
        {"not XML", "<<<>>", "<<<>>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chart::withoutPointsPastLimit(c.in), c.out) << c.name;
}

TEST(ChartReader, HugePartsAreReadOnlyUpToTheLimits)
{
    using namespace drawing_limits;
    QString points;
    // Ten more points than allowed; the same list later serves as categories and as values, so one
    // string tests both limits.
    for (int i = 0; i < kMaxChartPoints + 10; ++i)
        points += QStringLiteral("<c:pt idx=\"%1\"><c:v>%1</c:v></c:pt>").arg(i);
    // Four times the allowed label length, used for the series name and for the chart title.
    const QString longName(kMaxChartLabelLength * 4, QLatin1Char('n'));
    const QString oneSeries = QStringLiteral("<c:ser><c:tx><c:v>%1</c:v></c:tx><c:cat><c:strRef><c:strCache>%2"
                                             "</c:strCache></c:strRef></c:cat><c:val><c:numCache>%2</c:numCache>"
                                             "</c:val></c:ser>")
                                  .arg(longName, points);
    QString many;
    // Just the first series is oversized. The others have one point each, which is enough to pass
    // the series limit by five without multiplying the size of the input.
    for (int i = 0; i < kMaxChartSeries + 5; ++i)
        many += i == 0 ? oneSeries : series(values({{0, QStringLiteral("1")}}));
    const Model model = parsed(chartPart(QStringLiteral("<c:barChart>%1</c:barChart>").arg(many),
                                         QStringLiteral("<c:title><a:t>%1</a:t></c:title>").arg(longName)));
    // Input over a limit is cut and not refused: parsing succeeds, and each list or text ends
    // exactly at its limit.
    EXPECT_EQ(int(model.series.size()), kMaxChartSeries);
    EXPECT_EQ(int(model.series[0].values.size()), kMaxChartPoints);
    EXPECT_EQ(int(model.categories.size()), kMaxChartPoints);
    EXPECT_EQ(model.series[0].name.size(), kMaxChartLabelLength);
    EXPECT_EQ(model.title.size(), kMaxChartLabelLength);
}

} // namespace
