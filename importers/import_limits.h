#pragma once

#include <cstdint>

// Limits of the RTF, ODT and EPUB imports and of the model's HTML page
// against hostile or broken files, in one place. Real documents stay far
// below every one of them.
namespace import_limits {

// RTF groups open at once that save and restore the formatting state. Each
// level holds a copy of the state; a group opened deeper is only counted
// and read as part of the deepest one (its text stays, with one warning).
constexpr int kMaxRtfGroupDepth = 1024;
// RTF numeric parameters are read in 64 bits and saturate at the int range,
// so a parameter of a thousand digits neither overflows nor wraps.
constexpr std::int64_t kMaxRtfParameter = 2147483647;
constexpr std::int64_t kMinRtfParameter = -2147483647 - 1;
// RTF text characters kept, all paragraphs and cells together, and table
// cells kept; what follows is left out with one warning. A 20 MB paragraph
// took seconds and a gigabyte to lay out, 100,000 cells 300 MB.
constexpr std::int64_t kMaxRtfTextChars = 1 << 20;
constexpr std::int64_t kMaxRtfCells = 1 << 14;

// RTF font table entries kept; text in a later font takes the default one,
// with the warning. Every font named in the text is looked up among the
// system's fonts while laying out (about half a millisecond each): 70,000
// fonts used once each took 7 s.
constexpr int kMaxRtfFonts = 2048;

// Bytes one ODT or EPUB import may inflate from its package, all entries
// together (each entry also stays within the archive's own 128 MiB). Only
// the entries the import needs are read, each once.
constexpr std::uint64_t kMaxPackageReadBytes = 512ull * 1024 * 1024;

// Chapters an EPUB spine contributes. Each starts a page, and the layout lays
// at most 10,000 pages; a spine naming one chapter 10,000 times took 18 s and
// 840 MB (a chapter named again is imported once in any case).
constexpr int kMaxEpubSpineChapters = 10000;

// XML levels the block and inline walks of the ODT and EPUB imports follow;
// content nested deeper is skipped. Descendant searches are iterative.
constexpr int kMaxXmlDepth = 256;
// Lists nested in lists, and tables nested in table cells (ODT), beyond
// which the nested content is skipped.
constexpr int kMaxNestedLists = 64;
constexpr int kMaxNestedTables = 64;
// ODT table columns: "number-columns-repeated" and the derived column count
// stop here, and a cell spans at most the columns of its table.
constexpr int kMaxTableColumns = 1024;
// ODT "text:s" spaces: at most this many per element, and this many for the
// whole document (a small package can ask for billions otherwise).
constexpr int kMaxRepeatedSpaces = 1024;
constexpr std::int64_t kMaxSpacesPerDocument = 1 << 20;

// An EPUB chapter that is not well-formed XHTML is read by the tolerant HTML
// parser only up to this size; a larger one is left out with a warning. Before that parser
// sees it, elements nested deeper than kMaxTolerantHtmlDepth lose their tags
// (their text stays): the parser searches its stack of open elements at
// every block tag, so a hostile nesting made it quadratic (a 200 KB chapter
// took a minute). With both bounds a chapter takes a few seconds at worst.
constexpr int kMaxTolerantHtmlBytes = 2 * 1024 * 1024;
constexpr int kMaxTolerantHtmlDepth = 64;
// All chapters of one book that the tolerant parser reads stay within this
// many bytes together; later ones are left out with the same warning.
constexpr std::int64_t kMaxTolerantHtmlBookBytes = kMaxTolerantHtmlBytes;

// Tables and text boxes nested in one another that the HTML page writes;
// deeper content is left out (the importers never nest this deep).
constexpr int kMaxHtmlNesting = 128;

} // namespace import_limits
