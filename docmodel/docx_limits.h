#pragma once

#include "core/zip_archive.h"

#include <cstdint>

// Limits of the DOCX import against hostile or broken packages, in one place.
// Deep structures are walked iteratively where the format lets content nest
// without bound (content controls, custom XML, inline wrappers, row
// containers, descendant searches); the recursion that remains (tables in
// cells, text boxes in runs) stops at the depths below.
namespace docmodel::docx_limits {

// Tables nested deeper than this are flattened into one cell of plain text.
constexpr int kMaxTableDepth = 64;
// Text boxes nested deeper than this keep their content as one paragraph of
// plain text. Real documents nest two or three; each level costs a story walk
// on the stack.
constexpr int kMaxTextBoxDepth = 8;
// WordprocessingML list levels are 0..8; other levels give no label, so the
// counters never grow from a hostile ilvl.
constexpr int kMaxListLevel = 8;
// Columns derived from a table's first row when it has no grid; a hostile
// gridSpan could otherwise ask for billions.
constexpr int kMaxDerivedGridColumns = 4096;
// Table styles followed along one table's basedOn chain (each table walks
// its own; real documents chain two or three). 20,000 tables on a chain of
// 20,000 styles would otherwise take 400 million steps.
constexpr int kMaxTableStyleChain = 64;
// Parent steps counted for a diagram point's indent.
constexpr int kMaxDiagramDepth = 8;
// XML parts whose declared size exceeds the package reader's own part limit
// are not parsed (the parsed tree takes a few times the text). The main part
// then fails the import.
constexpr std::uint64_t kMaxXmlPartBytes = ZipArchive::kMaxEntryBytes;
// Pictures read eagerly (in-memory packages) share this budget per build, so
// a package of many highly compressed picture entries cannot exhaust memory.
// A part used many times is read and counted once.
constexpr std::uint64_t kMaxEagerImageBytes = 256ull * 1024 * 1024;

} // namespace docmodel::docx_limits
