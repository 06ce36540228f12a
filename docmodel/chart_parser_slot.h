#pragma once

#include "core/service_slot.h"
#include "docmodel/chart_model.h"

#include <QByteArray>

// The DOCX import reads chart parts through the chart reader of the page
// layout, which sits above it; the composition root installs it. With the
// slot empty a chart drawing yields no object, as a chart part that does not
// parse.
namespace docmodel {

// Parses one chart part into *model; false (model untouched) when there is no chart.
using ChartPartParser = ServiceSlot<bool(const QByteArray& chartPartBytes, chart::Model* model)>;

ChartPartParser& chartPartParser();

} // namespace docmodel
