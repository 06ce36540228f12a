#pragma once

#include "docmodel/chart_model.h"

#include <QByteArray>

// The DOCX import reads chart parts through a parser that the page layout
// provides; the composition root installs it. Without one a chart drawing
// yields no object, as a chart part that does not parse.
namespace docmodel {

// Parses one chart part into *model; false (model untouched) when there is no chart.
using ChartPartParser = bool (*)(const QByteArray& chartPartBytes, chart::Model* model);

void installChartPartParser(ChartPartParser parser);
ChartPartParser chartPartParser();

} // namespace docmodel
