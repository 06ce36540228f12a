/*
 * Colours Markdown source one line at a time. highlightBlock tests for an open fence, a new fence,
 * indented code, a heading and a rule, in that order, and the first match settles the whole line.
 * Other lines may get a quote or list marker format, and highlightInline then scans their text
 * from left to right. All that passes between lines is the block state: 0, or an open fence's
 * marker and length packed by fenceState. buildFormats must have filled the formats table before
 * any highlighting.
 */
#include "preview/markdown_highlighter.h"

#include <QFont>
#include <QHash>

#include <algorithm>

namespace {

// Leading blanks of a line, counting a tab as four columns.
int indentOf(const QString& text, int* firstNonBlank)
{
    // The result is in columns but *firstNonBlank is a character index: a tab before "#" gives 4
    // and 1. On a blank line the index equals text.size(), which callers must check before reading
    // there.
    int columns = 0;
    int i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) {
        columns += text[i] == QLatin1Char('\t') ? 4 : 1;
        ++i;
    }
    *firstNonBlank = i;
    return columns;
}

int runLength(const QString& text, int from, QChar c)
{
    int end = from;
    while (end < text.size() && text[end] == c)
        ++end;
    return end - from;
}

// A thematic break: three or more of one of - * _ with only blanks between.
bool isRule(const QString& text, int from)
{
    if (from >= text.size())
        return false;
    const QChar c = text[from];
    if (c != QLatin1Char('-') && c != QLatin1Char('*') && c != QLatin1Char('_'))
        return false;
    int count = 0;
    // "- - -" counts three and passes; "--a" stops at the letter.
    for (int i = from; i < text.size(); ++i) {
        if (text[i] == c)
            ++count;
        else if (text[i] != QLatin1Char(' ') && text[i] != QLatin1Char('\t'))
            return false;
    }
    return count >= 3;
}

// Length of a list marker ("- ", "* ", "+ ", "12. ", "3) ") at from, 0 when none.
int listMarkerLength(const QString& text, int from)
{
    if (from >= text.size())
        return 0;
    const QChar c = text[from];
    // The length includes the blank after the marker, so inline text starts right behind it. A
    // marker at the very end of the line does not count.
    if ((c == QLatin1Char('-') || c == QLatin1Char('*') || c == QLatin1Char('+')) && from + 1 < text.size()
        && text[from + 1] == QLatin1Char(' '))
        return 2;
    int i = from;
    while (i < text.size() && i - from < 9 && text[i].isDigit())
        ++i;
    // For "12. x" two digits are passed and the result is 2 + 2 = 4. After nine digits the scan
    // stops, so a tenth one fails the test for a dot or parenthesis.
    if (i > from && i + 1 < text.size() && (text[i] == QLatin1Char('.') || text[i] == QLatin1Char(')'))
        && text[i + 1] == QLatin1Char(' '))
        return i - from + 2;
    return 0;
}

} // namespace

MarkdownHighlighter::MarkdownHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    buildFormats();
}

MarkdownHighlighter::~MarkdownHighlighter() = default;

int MarkdownHighlighter::fenceState(QChar marker, int length)
{
    // The low two bits hold the marker and the rest the length: three backticks give 3 * 4 + 1 =
    // 13, four tildes 4 * 4 + 2 = 18. The value is always above 0, which is how highlightBlock
    // recognises an open fence.
    return (length << 2) | (marker == QLatin1Char('`') ? 1 : 2);
}

void MarkdownHighlighter::setDarkTheme(bool isDark)
{
    if (dark == isDark)
        return;
    dark = isDark;
    // The formats must be rebuilt first, since rehighlight() reads them for each line.
    buildFormats();
    rehighlight();
}

void MarkdownHighlighter::buildFormats()
{
    // Colour pairs chosen for contrast on the editor's light (#ffffff) and dark (#282a2d) Base.
    struct Pair {
        const char* light;
        const char* dark;
    };
    // The row position is the Kind value, so the rows must keep the order of that enum.
    const Pair colours[KindCount] = {
        {"#0550ae", "#79c0ff"}, // Heading
        {"#1f2328", "#e6edf3"}, // Emphasis
        {"#1f2328", "#e6edf3"}, // Strong
        {"#6e7781", "#8b949e"}, // Strike
        {"#953800", "#ffa657"}, // InlineCode
        {"#57606a", "#a5b0bc"}, // CodeBlock
        {"#0969da", "#8ab4f8"}, // Link
        {"#6e7781", "#8b949e"}, // Url
        {"#57606a", "#a5b0bc"}, // Quote
        {"#cf222e", "#ff7b72"}, // ListMarker
        {"#8c959f", "#6e7681"}, // Rule
    };
    for (int kind = 0; kind < KindCount; ++kind) {
        QTextCharFormat format;
        format.setForeground(QColor(QLatin1String(dark ? colours[kind].dark : colours[kind].light)));
        formats[kind] = format;
    }
    // Font traits come after the loop, which replaces each format as a whole.
    formats[Heading].setFontWeight(QFont::Bold);
    formats[Strong].setFontWeight(QFont::Bold);
    formats[Emphasis].setFontItalic(true);
    formats[Strike].setFontStrikeOut(true);
    formats[Link].setFontUnderline(true);
}

void MarkdownHighlighter::highlightBlock(const QString& text)
{
    const int previous = previousBlockState();
    int first = 0;
    const int indent = indentOf(text, &first);

    // The first line of a document has the previous state -1, which counts as no fence, like 0.
    if (previous > 0) {
        // Inside a fence: it closes on a run of the same marker at least as long.
        const QChar marker = (previous & 3) == 1 ? QLatin1Char('`') : QLatin1Char('~');
        const int length = previous >> 2;
        // A fence opened with four backticks is not closed by three, nor by a run with text after
        // it; trailing blanks are allowed.
        const bool closes = indent < 4 && runLength(text, first, marker) >= length
            && text.mid(first + runLength(text, first, marker)).trimmed().isEmpty();
        setFormat(0, text.size(), formats[CodeBlock]);
        // Passing the same state on keeps the following lines in the fence; a changed state makes
        // QSyntaxHighlighter redo the next line as well.
        setCurrentBlockState(closes ? 0 : previous);
        return;
    }
    // Set before the early returns below, so that each of them leaves the fence state closed.
    setCurrentBlockState(0);

    if (indent < 4 && first < text.size()) {
        const QChar c = text[first];
        if (c == QLatin1Char('`') || c == QLatin1Char('~')) {
            const int length = runLength(text, first, c);
            // A backtick fence's info string may not hold backticks.
            if (length >= 3 && !(c == QLatin1Char('`') && text.indexOf(c, first + length) >= 0)) {
                setFormat(0, text.size(), formats[CodeBlock]);
                setCurrentBlockState(fenceState(c, length));
                return;
            }
        }
    }
    if (indent >= 4 && !text.trimmed().isEmpty()) {
        setFormat(0, text.size(), formats[CodeBlock]);
        return;
    }
    if (first < text.size() && text[first] == QLatin1Char('#')) {
        const int hashes = runLength(text, first, QLatin1Char('#'));
        // A lone "#" is a heading, but "#tag" and a run of seven are not.
        if (hashes <= 6 && (first + hashes == text.size() || text[first + hashes] == QLatin1Char(' '))) {
            setFormat(0, text.size(), formats[Heading]);
            return;
        }
    }
    // Tested before list markers, because "- - -" also begins like a list item.
    if (isRule(text, first)) {
        setFormat(0, text.size(), formats[Rule]);
        return;
    }
    int inlineFrom = first;
    if (first < text.size() && text[first] == QLatin1Char('>')) {
        // The whole line gets the quote format first; inline formats set later replace it piece by
        // piece.
        setFormat(0, text.size(), formats[Quote]);
        inlineFrom = first + 1;
    } else if (const int marker = listMarkerLength(text, first)) {
        setFormat(first, marker, formats[ListMarker]);
        inlineFrom = first + marker;
    }
    // Longer lines keep their line format but get no inline scan, which bounds the work per line.
    if (text.size() <= kMaxInlineScanLength)
        highlightInline(text, inlineFrom);
}

void MarkdownHighlighter::highlightInline(const QString& text, int from)
{
    // Remembers, per closing text, the last search: a later search that starts
    // between that start and the match found gives the same answer. This keeps
    // lines such as "[[[[ ... ]" or "* * * ..." linear instead of quadratic.
    struct Search {
        int from = -1;
        int found = -2;
    };
    QHash<QString, Search> searches;
    auto indexOf = [&](const QString& needle, int start) {
        Search& last = searches[needle];
        // In "[[[]" the search for "]" from 1 finds 3, so a search from 2 returns 3 without
        // scanning. A miss holds for all later starts, and -2 marks a text not searched yet.
        if (last.found != -2 && start >= last.from && (last.found == -1 || start <= last.found))
            return last.found;
        last.from = start;
        last.found = text.indexOf(needle, start);
        return last.found;
    };

    const int n = text.size();
    int i = from;
    while (i < n) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\')) {
            // Skips the escaped character too. After a backslash at the end of the line i passes
            // n, which still ends the loop.
            i += 2;
            continue;
        }
        if (c == QLatin1Char('`')) {
            const int ticks = runLength(text, i, c);
            const int close = indexOf(QString(ticks, c), i + ticks);
            if (close < 0) {
                // An unclosed run is skipped as a whole, so its shorter tails are not tried as
                // openers.
                i += ticks;
                continue;
            }
            setFormat(i, close + ticks - i, formats[InlineCode]);
            i = close + ticks;
            continue;
        }
        if (c == QLatin1Char('*') || c == QLatin1Char('_') || c == QLatin1Char('~')) {
            const int run = std::min(runLength(text, i, c), 3);
            // A marker before a blank or at the end of the line opens nothing, so "2 * 3" stays
            // plain, as does a single tilde.
            if ((c == QLatin1Char('~') && run < 2) || i + run >= n || text[i + run].isSpace()) {
                i += run;
                continue;
            }
            // The extra 1 demands at least one character between the markers. In "**a**" the
            // search starts at 3 and finds 3, so 3 + 2 - 0 = 5 characters are formatted.
            const int close = indexOf(QString(run, c), i + run + 1);
            if (close < 0) {
                i += run;
                continue;
            }
            const Kind kind = c == QLatin1Char('~') ? Strike : run >= 2 ? Strong : Emphasis;
            QTextCharFormat format = formats[kind];
            // Three asterisks or underscores take the Strong format and turn it italic as well.
            if (run == 3)
                format.setFontItalic(true);
            setFormat(i, close + run - i, format);
            i = close + run;
            continue;
        }
        if (c == QLatin1Char('[') || (c == QLatin1Char('!') && i + 1 < n && text[i + 1] == QLatin1Char('['))) {
            const int open = c == QLatin1Char('!') ? i + 1 : i;
            const int closeBracket = indexOf(QStringLiteral("]"), open + 1);
            if (closeBracket > open && closeBracket + 1 < n && text[closeBracket + 1] == QLatin1Char('(')) {
                const int closeParen = indexOf(QStringLiteral(")"), closeBracket + 2);
                if (closeParen > closeBracket) {
                    // In "![a](b)" the brackets are at 1 and 3 and the closing parenthesis at 6:
                    // Link covers 4 characters from 0, Url the 3 from 4.
                    setFormat(i, closeBracket + 1 - i, formats[Link]);
                    setFormat(closeBracket + 1, closeParen - closeBracket, formats[Url]);
                    i = closeParen + 1;
                    continue;
                }
            }
            // Without a complete link only the bracket is passed, so the text inside is still
            // scanned for other markup.
            i = open + 1;
            continue;
        }
        if (c == QLatin1Char('<')) {
            // An autolink holds no blank and no '<', so this scan stops early.
            int end = i + 1;
            while (end < n && text[end] != QLatin1Char('>') && text[end] != QLatin1Char('<') && !text[end].isSpace())
                ++end;
            if (end < n && text[end] == QLatin1Char('>')) {
                const QStringRef inner = text.midRef(i + 1, end - i - 1);
                // Requiring "://" or "@" leaves tags such as "<b>" plain.
                if (inner.contains(QLatin1String("://")) || inner.contains(QLatin1Char('@'))) {
                    setFormat(i, end + 1 - i, formats[Url]);
                    i = end + 1;
                    continue;
                }
            }
            // Resumes at the character that stopped the scan, since a "<" there may open an
            // autolink of its own.
            i = end;
            continue;
        }
        ++i;
    }
}
