#pragma once

#include "core/page_raster_limits.h"

// Limits of the drawing side of the page layout: chart parts, pictures and
// page rasters. Chart parts and pictures come straight from documents, and a
// page's size comes from the file, so every quantity that drives work or
// memory while painting is bounded here.
namespace drawing_limits {

// Chart parts. A part can cache millions of points; a chart drawn into a few
// hundred pixels shows nothing more past these, and each point costs a bar,
// a marker or an elided label.
constexpr int kMaxChartSeries = 64;          // series read per chart
constexpr int kMaxChartPoints = 4096;        // points read per cache (values and categories)
constexpr int kMaxChartLabelLength = 256;    // title, series name and category text, in UTF-16 units

// Pictures are decoded through core/bounded_image.h (kMaxPixels, 64 Mi). The
// size they are decoded for is the drawn size, each side at most this many
// pixels: a picture drawn larger lies mostly off the page anyway.
constexpr int kMaxDecodeTargetSide = 1 << 15;

// Page rasters hold at most page_raster::kMaxPagePixels, the page view's
// limit for PDF pages too: a thin, tall page at a wide zoom is painted at a
// lower scale.

} // namespace drawing_limits
