#pragma once

#include "core/page_raster_limits.h"
#include "docmodel/chart_limits.h"

// Limits of the drawing side of the page layout: chart parts, pictures and
// page rasters. Chart parts and pictures come straight from documents, and a
// page's size comes from the file, so every quantity that drives work or
// memory while painting is bounded here.
namespace drawing_limits {

// Chart parts: docmodel/chart_limits.h, beside their reader.

// Pictures are decoded through core/bounded_image.h (kMaxPixels, 64 Mi). The
// size they are decoded for is the drawn size, each side at most this many
// pixels: a picture drawn larger lies mostly off the page anyway.
constexpr int kMaxDecodeTargetSide = 1 << 15;

// Page rasters hold at most page_raster::kMaxPagePixels, the page view's
// limit for PDF pages too: a thin, tall page at a wide zoom is painted at a
// lower scale.

} // namespace drawing_limits
