#pragma once

// Limits of the chart part reader. A part can cache millions of points; a
// chart drawn into a few hundred pixels shows nothing more past these, and
// each point costs a bar, a marker or an elided label. They belong to the
// drawing limits of the page layout (layout/drawing_limits.h), which the
// reader sits below.
namespace drawing_limits {

constexpr int kMaxChartSeries = 64;          // series read per chart
constexpr int kMaxChartPoints = 4096;        // points read per cache (values and categories)
constexpr int kMaxChartLabelLength = 256;    // title, series name and category text, in UTF-16 units

} // namespace drawing_limits
