#include "markdown/markdown_head.h"

namespace markdown {

namespace {

// UTF-8 bytes of the UTF-16 unit at i: a surrogate pair counts four on its
// first unit; a lone surrogate counts three, as a replacement character.
int utf8Bytes(const QString& text, int i)
{
    const ushort unit = text.at(i).unicode();
    if (unit < 0x80)
        return 1;
    if (unit < 0x800)
        return 2;
    if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode()))
        return 4;
    if (QChar::isLowSurrogate(unit) && i > 0 && QChar::isHighSurrogate(text.at(i - 1).unicode()))
        return 0;
    return 3;
}

qint64 utf8Size(const QString& text)
{
    qint64 bytes = 0;
    for (int i = 0; i < text.size(); ++i)
        bytes += utf8Bytes(text, i);
    return bytes;
}

// A fence line: up to three spaces, then three or more backticks or tildes.
struct Fence {
    QChar marker;
    int length = 0;
    bool bare = false; // nothing but spaces after the run (a closing fence)
};

Fence fenceAt(const QString& text, int start, int end)
{
    int i = start;
    while (i < end && i - start < 3 && text.at(i) == QLatin1Char(' '))
        ++i;
    Fence fence;
    if (i >= end || (text.at(i) != QLatin1Char('`') && text.at(i) != QLatin1Char('~')))
        return fence;
    const QChar marker = text.at(i);
    int run = 0;
    while (i < end && text.at(i) == marker)
        ++i, ++run;
    if (run < 3)
        return fence;
    fence.marker = marker;
    fence.length = run;
    fence.bare = true;
    for (; i < end; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\r')) {
            fence.bare = false;
            break;
        }
    }
    return fence;
}

// The columns of a table's delimiter row ("| --- | :-: |"), 0 for any other
// line. Block quote markers before it count as md4c reads tables in them.
int delimiterColumns(const QString& text, int start, int end)
{
    int i = start;
    for (int spaces = 0; i < end && text.at(i) == QLatin1Char(' '); ++i) {
        if (++spaces > 3)
            return 0;
    }
    while (i < end && (text.at(i) == QLatin1Char('>') || text.at(i) == QLatin1Char(' ')))
        ++i;
    int columns = 0;
    bool pipe = false;
    bool dash = false;
    bool inCell = false;
    for (; i < end; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('-')) {
            dash = inCell = true;
        } else if (c == QLatin1Char(':')) {
            inCell = true;
        } else if (c == QLatin1Char('|')) {
            if (inCell && !dash)
                return 0;
            columns += inCell ? 1 : 0;
            pipe = true;
            dash = inCell = false;
        } else if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\r')) {
            return 0;
        }
    }
    if (inCell) {
        if (!dash)
            return 0;
        ++columns;
    }
    return pipe ? columns : 0;
}

// Counts the table cells of the text line by line (outside fenced code) and
// moves the head's end before the row that passes maxCells, if that comes
// before the end it has.
void limitTableCells(const QString& text, qint64 maxCells, MarkdownHead& head)
{
    if (!text.contains(QLatin1Char('|')))
        return;
    int columns = 0; // of the table the lines are in, 0 outside one
    int previousStart = -1;
    bool previousHasPipe = false;
    Fence open;
    bool inFence = false;
    qint64 cells = 0;
    int cutAt = -1;
    const int size = text.size();
    for (int start = 0; start < size;) {
        int end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = size;
        const bool hasPipe = text.midRef(start, end - start).contains(QLatin1Char('|'));
        int rowCells = 0;
        int rowStart = start;
        const Fence fence = fenceAt(text, start, end);
        if (inFence) {
            if (fence.marker == open.marker && fence.length >= open.length && fence.bare)
                inFence = false;
        } else if (fence.length > 0) {
            open = fence;
            inFence = true;
            columns = 0;
        } else if (!hasPipe) {
            columns = 0; // a blank line, or any line without a pipe, ends a table
        } else if (columns > 0) {
            rowCells = columns;
        } else if (previousHasPipe) {
            // A delimiter row under a row with pipes starts a table at that row.
            columns = delimiterColumns(text, start, end);
            rowCells = columns;
            rowStart = previousStart;
        }
        if (rowCells > 0) {
            if (cutAt < 0 && cells + rowCells > maxCells && rowStart < head.length)
                cutAt = rowStart;
            cells += rowCells;
            if (cutAt < 0 && rowStart < head.length)
                head.shownTableCells = cells;
        }
        previousStart = start;
        previousHasPipe = !inFence && hasPipe;
        start = end + 1;
    }
    head.totalTableCells = cells;
    if (cutAt < 0)
        return;
    head.cutAtTableCells = true;
    head.length = cutAt;
    head.shownBytes = utf8Size(text.left(cutAt));
}

} // namespace

namespace {

MarkdownHead bytesHead(const QString& markdown, qint64 maxBytes)
{
    MarkdownHead head;
    head.length = markdown.size();
    // Every UTF-16 unit is one to three UTF-8 bytes (a pair is four).
    if (qint64(markdown.size()) * 3 <= maxBytes) {
        head.totalBytes = head.shownBytes = utf8Size(markdown);
        return head;
    }
    if (qint64(markdown.size()) <= maxBytes) {
        head.totalBytes = head.shownBytes = utf8Size(markdown);
        if (head.totalBytes <= maxBytes)
            return head;
    } else {
        head.totalBytes = utf8Size(markdown);
    }

    // Walk whole lines while they fit, keeping track of an open fence.
    int lineStart = 0;
    qint64 bytes = 0;
    int lastLineEnd = 0;
    qint64 lastLineEndBytes = 0;
    Fence open;
    int openStart = -1;
    qint64 openStartBytes = 0;
    int openAtLastLineEnd = -1;
    qint64 openBytesAtLastLineEnd = 0;
    int i = 0;
    while (i < markdown.size()) {
        const int width = utf8Bytes(markdown, i);
        if (bytes + width > maxBytes)
            break;
        bytes += width;
        if (markdown.at(i) == QLatin1Char('\n')) {
            const Fence fence = fenceAt(markdown, lineStart, i);
            if (openStart < 0 && fence.length > 0) {
                open = fence;
                openStart = lineStart;
                openStartBytes = lastLineEndBytes;
            } else if (openStart >= 0 && fence.marker == open.marker && fence.length >= open.length && fence.bare) {
                openStart = -1;
            }
            lineStart = i + 1;
            lastLineEnd = i + 1;
            lastLineEndBytes = bytes;
            openAtLastLineEnd = openStart;
            openBytesAtLastLineEnd = openStartBytes;
        }
        ++i;
    }

    if (lastLineEnd == 0) {
        // One line longer than the whole allowance: stop between characters
        // (a surrogate pair is counted whole on its first unit).
        head.length = i;
        head.shownBytes = bytes;
        return head;
    }
    head.length = lastLineEnd;
    head.shownBytes = lastLineEndBytes;
    if (openAtLastLineEnd >= 0 && openBytesAtLastLineEnd * 2 >= maxBytes) {
        head.length = openAtLastLineEnd;
        head.shownBytes = openBytesAtLastLineEnd;
    }
    return head;
}

} // namespace

MarkdownHead markdownHead(const QString& markdown, qint64 maxBytes, qint64 maxTableCells)
{
    MarkdownHead head = bytesHead(markdown, maxBytes);
    limitTableCells(markdown, maxTableCells, head);
    return head;
}

} // namespace markdown
