#pragma once

#include <QString>
#include <QtGlobal>

namespace markdown {

// How much of a Markdown text the text view renders.
struct MarkdownHead {
    // UTF-16 units of the text that are rendered.
    int length = 0;
    // UTF-8 sizes of the rendered part and of the whole text.
    qint64 shownBytes = 0;
    qint64 totalBytes = 0;

    bool isCut() const { return shownBytes < totalBytes; }
};

// The longest head of the text whose UTF-8 form fits in maxBytes and ends
// at a line break (inside one overlong line: at a character boundary). A
// fenced code block still open at that point is left out whole when it
// began in the second half of the head, so the page does not end in half a
// block; a longer block is cut (md4c closes it at the end of the text).
MarkdownHead markdownHead(const QString& markdown, qint64 maxBytes);

} // namespace markdown
