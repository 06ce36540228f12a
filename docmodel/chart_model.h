#pragma once

#include <QColor>
#include <QString>

#include <vector>

// The chart data the document model holds by value, as the chart part reader
// (docmodel/chart_reader.h) fills it; the painter lives with the page layout.
namespace chart {

struct Series {
    QString name;
    std::vector<double> values;  // point order; the y values of a scatter chart
    std::vector<double> xValues; // scatter charts only
    QColor color;                // invalid when the chart part gives none
    bool hasColor = false;       // color came from the chart part
};

struct Model {
    // Chart kinds.
    static constexpr int kColumn = 0;
    static constexpr int kBar = 1;
    static constexpr int kLine = 2;
    static constexpr int kArea = 3;
    static constexpr int kPie = 4;
    static constexpr int kScatter = 5;

    int kind = kColumn;
    QString title;                   // empty = no title
    std::vector<QString> categories; // shared by every series, point order
    std::vector<Series> series;
    bool showLegend = true;
    bool stacked = false;
};

} // namespace chart
