#pragma once

#include "core/zip_archive.h"

#include <cstdint>

// Limits of the workbook reader. Everything it reads comes from the file being
// previewed, so a hostile or simply enormous workbook must not exhaust memory
// or the stack, nor keep the loader thread busy for minutes.
namespace xlsx_limits {

// XML parts whose declared (uncompressed) size is larger are not parsed: the
// parsed tree costs a few times the text, and the grid shows 2000 rows anyway.
// A worksheet over it fails with a safety-limit message; a decoration part
// (styles, drawings, charts, relationships) counts as absent. It is the
// package reader's own part limit, so no road through a workbook skips it.
constexpr std::uint64_t kMaxXmlPartBytes = ZipArchive::kMaxEntryBytes;

// Worksheets listed; the tab bar of a view cannot usefully hold more.
constexpr int kMaxSheets = 1024;

// Formula cells without a cached value evaluated per sheet, in row order.
constexpr int kMaxPendingFormulas = 20000;
// Formula cells evaluated inside each other on the thread's stack. A longer
// chain continues from the evaluator's work list, so a chain as long as the
// sheet is evaluated without the stack growing with it.
constexpr int kMaxInlineFormulaDepth = 32;
// Cell lookups the formulas of one sheet may make together (conditional
// formats included); once spent, the formulas not yet evaluated keep their
// stored text and conditional formats stop looking at values.
constexpr std::int64_t kMaxCellLookupsPerSheet = 50'000'000;

// Per sheet: merged ranges, conditional-format rules, the ranges those rules
// cover (sqref parts, all rules together), drawing anchors and painted charts
// (each chart image is up to 1200 x 900 pixels).
constexpr int kMaxMergedRanges = 10000;
constexpr int kMaxConditionalRules = 256;
constexpr int kMaxConditionalRanges = 2048;
constexpr int kMaxDrawingAnchors = 2000;
constexpr int kMaxCharts = 32;
// Offsets and extents of a drawing anchor beyond this many pixels are taken
// as this many: no cell is that wide, and a picture that large covers the
// view anyway.
constexpr double kMaxAnchorPixels = 16384;

} // namespace xlsx_limits
