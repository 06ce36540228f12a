#pragma once

#include "docmodel/chart_model.h"

#include <QByteArray>
#include <QColor>

// The reader of DrawingML chart parts: the values cached in the part itself,
// never the workbook behind it. Stateless; safe on several threads at once.
namespace chart {

// Reads one chart part. True with every field of *model overwritten; false,
// *model untouched, when the bytes hold no chart this model can show (no
// chart or plot area, no bar, line, area, pie or scatter group, no series).
// Series, points and label lengths are capped (docmodel/chart_limits.h).
bool parseChart(const QByteArray& bytes, Model* model);

// The part's text without the "pt" elements parseChart would pass over (past
// the first kMaxChartPoints children of one element), so a part caching
// millions of points is never parsed into a tree whole; the bytes themselves
// when nothing is dropped.
QByteArray withoutPointsPastLimit(const QByteArray& bytes);
// The six-colour series palette by position (accent1 .. accent6); any index,
// taken modulo 6.
QColor defaultSeriesColor(int index);

} // namespace chart
