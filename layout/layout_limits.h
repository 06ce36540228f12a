#pragma once

// Limits of the word-processing layout. Every importer can hand it any number
// a file holds, so each quantity that drives work or memory is bounded here.
namespace docmodel::layout_limits {

// Pages laid out per document. Millions of page breaks would otherwise make
// millions of pages; the renderer paints only the first few hundred anyway.
constexpr int kMaxLaidPages = 10000;

// Text columns per section: each one gets an entry and a layout pass.
constexpr int kMaxColumns = 64;

// Page sides in twips (0.1 inch to 200 inches); margins are clamped to the
// page side. Sums are taken in double, so no int twips overflow.
constexpr int kMinPageSideTwips = 144;
constexpr int kMaxPageSideTwips = 288000;

// Font sizes in points that runFont hands to Qt.
constexpr double kMinFontPoints = 0.5;
constexpr double kMaxFontPoints = 1638.0;

// Grid columns one table cell may span.
constexpr int kMaxGridSpan = 1000;

// Tables nested deeper than the import keeps are skipped in cell layout.
constexpr int kMaxTableDepth = 64;

// Exclusion areas per page; further floats are placed but keep no text away.
constexpr int kMaxExclusionsPerPage = 256;

// Spacer lines one line-layout call adds while flowing around floats. Under
// an exact line rule each spacer advances by the rule's height only (0.05 pt
// for one twip), so a tall exclusion would otherwise yield billions of them.
constexpr int kMaxSpacerLinesPerCall = 512;

// Characters without a break opportunity past which a chunk wraps anywhere:
// Qt measures a whole unbroken word again for every line it breaks out of
// it, so a 400,000-letter run took 20 s and longer ones never finished.
constexpr int kMaxUnbrokenRunChars = 2000;

// Format runs Qt lays out together: a longer stretch of a paragraph is laid
// a window of runs at a time, with the same lines. One paragraph of 150,000
// runs took 2 s before its first page.
constexpr int kMaxRunsPerLayout = 4096;

// Qt keeps text positions in 26.6 fixed point: line widths and inline object
// sides stay well inside it (pixels).
constexpr double kMaxQtLength = 1.0e6;

} // namespace docmodel::layout_limits
