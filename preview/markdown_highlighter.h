#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// Markdown syntax colours for the source editor. The only state carried from
// one line to the next is the open code fence, kept as the block state (a
// value), so an edit re-highlights only until a line's state matches again.
class MarkdownHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    // Lines longer than this get only their block colour: inline scanning of a
    // megabyte-long line would stall the view for no readable gain.
    static constexpr int kMaxInlineScanLength = 20000;

    explicit MarkdownHighlighter(QTextDocument* document);
    ~MarkdownHighlighter() override;

    // Light or dark colour set; re-highlights only when it changes.
    void setDarkTheme(bool dark);
    bool isDarkTheme() const { return dark; }

    // Block states: -1 or 0 outside a fence; inside one, the fence character
    // and its length packed as (length << 2) | (1 for '`', 2 for '~').
    static int fenceState(QChar marker, int length);

protected:
    void highlightBlock(const QString& text) override;

private:
    enum Kind { Heading, Emphasis, Strong, Strike, InlineCode, CodeBlock, Link, Url, Quote, ListMarker, Rule, KindCount };

    void buildFormats();
    void highlightInline(const QString& text, int from);

    bool dark = false;
    QTextCharFormat formats[KindCount];
};
