#pragma once

#include <QtGlobal>

// Limits against hostile or runaway Markdown input, kept in one place.
// Whatever exceeds them is shown as md4c wrote it (the formula or diagram
// source stays as text), so a hostile file costs a bounded amount of time
// and memory and never fails the page.
namespace markdown {

// The TeX reader recurses once per group, script and command argument;
// deeper formulas ("{{{{...", "\frac\frac\frac...") stay as text instead of
// exhausting the stack.
constexpr int kMaxTexNesting = 128;
// Every character of a formula becomes a measured text box (a few
// microseconds each); a formula this long would not fit the widest picture.
constexpr int kMaxTexSourceChars = 4096;
// Formula characters typeset per page, all equations together.
constexpr int kMaxTexCharsPerPage = 256 * 1024;

// Bracket and label searches in a Mermaid statement scan to its end, so a
// long unclosed line costs time quadratic in its length.
constexpr int kMaxMermaidSourceChars = 32768;

// Qt's HTML import and layout cost grows with the square of the element
// nesting depth: a few kilobytes of ">>>>", "- - - -", "****" or "<span>"
// nest thousands of elements deep and block the page for minutes. Elements
// deeper than this lose their tags and their text joins the enclosing one.
constexpr int kMaxHtmlNesting = 48;
// The text view's layout of one list grows with the square of its items:
// forty thousand "- item" lines (under 0.5 MiB) take a minute. Longer bullet
// lists are split into consecutive lists of this many items each.
constexpr int kMaxListItems = 1000;

// The text view's line breaking rescans a run of characters without a break
// opportunity for every line it fills, so its time grows with the square of
// the run: 400 K of one letter (or a file of backtick runs) blocks the window
// for tens of seconds. Longer runs get an invisible break opportunity (a
// zero-width space) every this many characters; source mode and the copied
// Markdown keep the text as it is.
constexpr int kMaxUnbrokenRun = 256;

// Largest picture made for one equation or diagram, in device pixels
// (32 Mi pixels = 128 MiB of ARGB32).
constexpr int kMaxGeneratedImageSide = 16384;
constexpr qint64 kMaxGeneratedImagePixels = qint64(32) * 1024 * 1024;

// Pictures made per page; every one is typeset, painted and PNG-encoded on
// the GUI thread. Later equations and diagrams stay as text.
constexpr int kMaxEquationImagesPerPage = 2000;
constexpr int kMaxDiagramImagesPerPage = 100;

// A local picture larger than this is not embedded into the copied
// Markdown (it stays a path): embedding reads the whole file and grows it by
// a third as base64, on the GUI thread. The text view refuses such files too.
constexpr qint64 kMaxEmbeddedPictureBytes = qint64(64) * 1024 * 1024;
// All pictures embedded into one copied text together, counted in characters
// of their data URIs (room for one picture of the size above): a page that
// shows one picture three thousand times would otherwise copy gigabytes and
// run out of memory. Pictures past it stay paths.
constexpr qint64 kMaxEmbeddedTotalChars = kMaxEmbeddedPictureBytes / 3 * 4 + 1024;

// The text view renders only this much of a Markdown text (UTF-8 bytes);
// a notice at the top of the page tells what was left out. Qt's HTML import
// and layout of ordinary Markdown (headings, inline code, lists, tables,
// fenced code) run at about 1.7 s per MiB on the X11 display (twice that
// offscreen) and grow faster than linearly, all on the GUI thread; this
// size keeps a whole preview near 1.5 s. Copy and source mode keep the
// whole text (the source editor takes about 1.4 s for 10 MiB).
constexpr qint64 kMaxRenderedMarkdownBytes = qint64(768) * 1024;

// Table cells the text view renders, all tables of the page together. It
// lays each table out whole, at about 0.2 ms a cell, on the GUI thread: the
// 80,000 cells of an 800-column table blocked the window for a minute. The
// rows from the one that passes this on are left out, under the notice of
// the byte allowance above.
constexpr qint64 kMaxRenderedTableCells = 1000;

// True when a picture of width x height device pixels may be allocated.
inline bool generatedImageSizeAllowed(double width, double height)
{
    return width >= 1.0 && height >= 1.0 && width <= kMaxGeneratedImageSide
        && height <= kMaxGeneratedImageSide && width * height <= double(kMaxGeneratedImagePixels);
}

} // namespace markdown
