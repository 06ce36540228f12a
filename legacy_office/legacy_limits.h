#pragma once

#include "core/spreadsheet_model.h"

#include <cstddef>
#include <cstdint>

// Limits of the legacy readers against damaged and hostile files, in one
// place. Files from real producers stay far below each of them.
namespace legacy_limits {

// Word reader.
constexpr std::uint64_t kMaxWordDocumentBytes = 0x10000000; // declared size of the WordDocument stream
constexpr std::uint32_t kMaxPieces = 0x10000000;
constexpr int kMaxRecoveredFragments = 600;
constexpr int kMaxFonts = 4096;
constexpr int kMaxStyles = 4096;
constexpr int kMaxUpxPerStyle = 8;
constexpr int kMaxStyleNameChars = 255;
constexpr int kMaxTableCells = 63;     // cells a table definition may declare
// Table cells of a document, counted apart as what the rows hold and as the
// empty cells their definitions pad them out with; rows past either bound
// are left out. 20,000 one-letter rows that declare 63 cells each took
// 1.2 GB for the model and 2.4 GB for the pages. What rows hold may reach
// far more than the preview's 300 pages show of a 20-column table.
constexpr int kMaxDocumentTableCells = 1 << 19;
constexpr int kMaxDocumentPaddingCells = 65536;
constexpr int kMaxShadedCell = 62;     // last cell index shading reaches
constexpr int kMaxGridColumns = 252;   // grid lines a table's rows may add up to
constexpr int kMaxShapeAnchors = 32;
constexpr int kMaxFloatingPictures = 4096; // drawing anchors read for pictures
constexpr int kMaxStoredPictures = 4096;   // picture store entries
constexpr int kMaxTextBoxBreaks = 64;
constexpr int kMaxDrawingDepth = 24;
constexpr int kMaxPlainTextBlocks = 12000;
// Characters of Word 6.0/95 text, which comes out as plain paragraphs: a
// 20 MB file of one paragraph took 14 s and 1 GB for its pages.
constexpr int kMaxWord6TextChars = 1 << 20;
// Word documents embedded as objects: read one level deep, a few per document.
constexpr int kMaxEmbeddingDepth = 1;
constexpr int kMaxEmbeddedDocuments = 16;
constexpr int kMaxParagraphFkpEntries = 29;
// Stretches of bin-table entries within pieces: a sound file has about one
// per entry plus one per piece boundary, so pieces and entries that overlap
// each other many times over stop at twice that, and never pass this.
constexpr std::size_t kMaxBinSegments = 1000000;
constexpr std::int64_t kMaxSections = 100000;
constexpr int kMaxSepxBytes = 4096; // section properties read for the break type
constexpr int kWordDefaultSizeHalfPoints = 20; // text no style sizes
constexpr int kMaxCharacterFkpEntries = 100;
// Overlapping character runs make every paragraph visit every run; real
// files visit each run about once, so past this many visits in one document
// the remaining text keeps its paragraph's character formatting.
constexpr std::int64_t kMaxRunVisits = 1000000;
// Inline pictures: each picture location is extracted once and shared, and
// a document holds at most this many picture runs and picture bytes.
constexpr int kMaxPictureRuns = 1000;
constexpr std::int64_t kMaxPictureBytes = std::int64_t(128) * 1024 * 1024;

// OfficeArt picture extraction.
constexpr int kMaxBlipDepth = 16;
constexpr int kMaxPicfBytes = 0x800000; // PICF data taken when its length field is unusable
constexpr int kMaxJpegCandidates = 64;  // failed FF D8 FF starts tried per search

// Excel reader: the grid a sheet shows, the sheet directory and the shared
// string table. Records themselves are bounded only by the stream cap.
constexpr int kMaxSheetRows = kSpreadsheetMaxRows;       // 2,000
constexpr int kMaxSheetColumns = kSpreadsheetMaxColumns; // 200
constexpr int kMaxSheets = 128;
constexpr int kMaxSharedStrings = 200000;

// PowerPoint reader.
constexpr int kMaxSlideTextDepth = 20;
constexpr int kMaxSlidePictureDepth = 24;
constexpr int kMaxSlideLists = 500;       // slides whose text is kept apart
constexpr int kMaxStringsPerSlide = 200;    // text lines, and text bodies the slide list gives a slide
// Text bodies the slide list holds, in characters: a deck of 90 MB of text
// atoms took 800 MB.
constexpr std::int64_t kMaxSlideListTextChars = 4 * 1024 * 1024;
constexpr int kMaxSlideBlocks = 12000;
constexpr int kMaxSlideCoordinate = 46080; // 80 inches in master units
// Pictures placed on slides; each can be a picture of up to the decoder's
// pixel limit, so a deck of thousands of placements is cut here.
constexpr int kMaxPicturesPerSlide = 64;
constexpr int kMaxPicturesPerDocument = 2048;

// Slide painter.
constexpr int kMaxSlideImageWidth = 4096;
constexpr int kMinSlideImageWidth = 960;
constexpr int kMaxTilesPerSide = 128;

} // namespace legacy_limits
