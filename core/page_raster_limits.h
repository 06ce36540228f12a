#pragma once

// The largest page raster the page view is handed, whoever paints it (PDF
// pages, Office pages): 64 Mi pixels, 256 MiB at 32 bits. A page far taller
// than wide is painted narrower rather than past it.
namespace page_raster {

constexpr double kMaxPagePixels = 64.0 * 1024 * 1024;

} // namespace page_raster
