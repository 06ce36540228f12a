#pragma once

#include <QString>
#include <QtGlobal>

#include <limits>

namespace markdown {

// How much of a Markdown text the text view renders.
struct MarkdownHead {
    // UTF-16 units of the text that are rendered.
    int length = 0;
    // UTF-8 sizes of the rendered part and of the whole text.
    qint64 shownBytes = 0;
    qint64 totalBytes = 0;
    // Table cells of the rendered part and of the whole text, as md4c makes
    // them: every row of a table has as many as its delimiter row.
    qint64 shownTableCells = 0;
    qint64 totalTableCells = 0;
    // The head ends before a table row that would pass the cell allowance
    // (not at the byte allowance).
    bool cutAtTableCells = false;

    bool isCut() const { return shownBytes < totalBytes; }
};

// The longest head of the text whose UTF-8 form fits in maxBytes and ends
// at a line break (inside one overlong line: at a character boundary). A
// fenced code block still open at that point is left out whole when it
// began in the second half of the head, so the page does not end in half a
// block; a longer block is cut (md4c closes it at the end of the text).
// Within that, the head ends before the first table row (a header row with
// its table) whose cells would pass maxTableCells, counting every table.
MarkdownHead markdownHead(const QString& markdown, qint64 maxBytes,
                          qint64 maxTableCells = std::numeric_limits<qint64>::max());

} // namespace markdown
