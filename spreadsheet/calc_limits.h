#pragma once

#include <cstddef>
#include <cstdint>

// Limits of the calculation core. Format codes and formulas come from the
// files being previewed, so a hostile or simply huge workbook must not be able
// to exhaust the stack or keep the loader busy for seconds on one cell.
namespace calc_limits {

// Number-format codes longer than this render as General. Spreadsheet programs
// cap custom codes at 255 characters; a code is parsed anew for every cell, so
// an unbounded one would cost its length times the number of cells.
constexpr int kMaxFormatCodeLength = 1024;

// Formula text longer than this is "#VALUE!" (spreadsheet programs write at
// most 8192 characters).
constexpr int kMaxFormulaLength = 8192;
// Parentheses, function calls and signs nested inside each other in one formula.
constexpr int kMaxParseNesting = 128;
// Longest path from the root of one formula's tree to a leaf. Long operator
// chains (A1+A2+...+A900) stay within it; evaluation and the tree's own
// destruction recurse along that path.
constexpr int kMaxTreeHeight = 1024;

// Formulas evaluated inside each other on one thread: the resolver evaluates a
// referenced formula cell, which refers to another, and so on. A chain longer
// than this is "#VALUE!" at the link that passes the limit.
constexpr int kMaxNestedFormulas = 1000;
// Tree levels open at once on one thread, summed over all nested formulas.
constexpr int kMaxEvaluationDepth = 6000;
// Stack one thread's evaluation may use, measured from the outermost formula.
// A backstop for the counts above when frames are larger than usual
// (sanitiser builds) or the resolver's own frames are deep; worker threads
// have at least 2 MiB.
constexpr std::size_t kMaxStackBytes = 1024 * 1024;

// Range cells that one outermost evaluation may visit, nested formulas
// included; beyond it the walk stops and the function is "#VALUE!".
constexpr std::int64_t kMaxCellVisits = 2'000'000;

// Longest text a formula may build ("&", CONCAT, SUBSTITUTE); longer is
// "#VALUE!", as spreadsheet programs do past a cell's 32,767 characters.
// Without it a few chained formula cells could double a text into gigabytes.
constexpr int kMaxTextLength = 32767;

// The grid of the file format: whole-column and whole-row references reach to
// its last row and column, and cell references beyond it are no references.
constexpr int kLastGridRow = 1048575;
constexpr int kLastGridColumn = 16383;
// Range walks are clipped to the sheet's used extent. A caller that does not
// say what it is gets the extent of the spreadsheet model, which never holds
// a cell beyond row 2000 or column 200.
constexpr int kDefaultLastRow = 1999;
constexpr int kDefaultLastColumn = 199;

} // namespace calc_limits
