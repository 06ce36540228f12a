/*
 * Colours source text one line at a time, first with a list of rules and then, for C++ and Java,
 * with a scan for block comments. rebuildRules turns the current language and formats into that
 * list, and highlightBlock runs it in order, so a later rule paints over an earlier one. Rules
 * hold copies of the formats: after a change of language or format the list must be rebuilt, and
 * text already shown must be highlighted again. Whether a block comment is still open passes from
 * line to line through Qt's block state.
 */
#include "views/code_syntax_highlighter.h"

#include "core/appearance.h"

#include <QFileInfo>
#include <QPalette>

namespace {

// Stored as Qt's block state. A block that never had one reports -1, which is not InsideComment,
// so the first line counts as outside.
enum BlockState { OutsideComment = 0, InsideComment = 1 };

// Qt lays out a line in time that grows with the square of its number of
// colour changes: one 4 MiB line of minified JSON carries about half a
// million of them and blocks the view for seconds. Longer lines stay plain;
// their comment state still carries over to the next line.
constexpr int kMaxHighlightedLineChars = 32 * 1024;

QTextCharFormat makeCodeFormat(const QColor& colour, bool demiBold, bool italic)
{
    QTextCharFormat format;
    format.setForeground(QBrush(colour));
    // Without demiBold the weight stays unset and the document font's own weight applies.
    if (demiBold)
        format.setFontWeight(QFont::DemiBold);
    format.setFontItalic(italic);
    return format;
}

QStringList wordList(std::initializer_list<const char*> words)
{
    QStringList list;
    list.reserve(int(words.size()));
    for (const char* word : words)
        list.append(QLatin1String(word));
    return list;
}

} // namespace

CodeLanguage languageForPath(const QString& path)
{
    // suffix is the part after the last dot, in lower case here: "Main.CPP" gives "cpp" and
    // "a.test.py" gives "py". A name without a dot ends up as Generic.
    const QString suffix = QFileInfo(path).suffix().toLower();
    static const QStringList cpp {QStringLiteral("c"), QStringLiteral("cc"), QStringLiteral("cpp"),
                                  QStringLiteral("cxx"), QStringLiteral("h"), QStringLiteral("hpp"),
                                  QStringLiteral("hh")};
    if (cpp.contains(suffix))
        return CodeLanguage::Cpp;
    if (suffix == QLatin1String("java"))
        return CodeLanguage::Java;
    if (suffix == QLatin1String("py"))
        return CodeLanguage::Python;
    return CodeLanguage::Generic;
}

// The words are matched with case, so Python's "True" is listed as it is written. They must
// consist of word characters, because the pattern built from them relies on word boundaries at
// both ends.
QStringList keywordsForLanguage(CodeLanguage language)
{
    switch (language) {
    case CodeLanguage::Cpp:
        return wordList({"alignas", "alignof", "auto", "bool", "break", "case", "catch", "char", "class",
                         "concept", "const", "constexpr", "continue", "decltype", "default", "delete", "do",
                         "double", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
                         "friend", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept",
                         "nullptr", "operator", "private", "protected", "public", "return", "short", "signed",
                         "sizeof", "static", "struct", "switch", "template", "this", "throw", "true", "try",
                         "typedef", "typename", "union", "unsigned", "using", "virtual", "void", "volatile",
                         "while"});
    case CodeLanguage::Java:
        return wordList({"abstract", "assert", "boolean", "break", "byte", "case", "catch", "char", "class",
                         "const", "continue", "default", "do", "double", "else", "enum", "extends", "final",
                         "finally", "float", "for", "goto", "if", "implements", "import", "instanceof", "int",
                         "interface", "long", "native", "new", "package", "private", "protected", "public",
                         "return", "short", "static", "strictfp", "super", "switch", "synchronized", "this",
                         "throw", "throws", "transient", "try", "void", "volatile", "while"});
    case CodeLanguage::Python:
        return wordList({"False", "None", "True", "and", "as", "assert", "async", "await", "break", "class",
                         "continue", "def", "del", "elif", "else", "except", "finally", "for", "from", "global",
                         "if", "import", "in", "is", "lambda", "nonlocal", "not", "or", "pass", "raise",
                         "return", "try", "while", "with", "yield"});
    // No keywords: the empty list makes rebuildRules leave the keyword rule out.
    case CodeLanguage::Generic:
        break;
    }
    return {};
}

CodeSyntaxHighlighter::CodeSyntaxHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
}

CodeSyntaxHighlighter::~CodeSyntaxHighlighter() = default;

void CodeSyntaxHighlighter::applyPalette(const QPalette& palette)
{
    const bool light = isLightPalette(palette);
    keywordFormat = makeCodeFormat(light ? QColor(9, 105, 218) : QColor(138, 180, 248), true, false);
    stringFormat = makeCodeFormat(light ? QColor(163, 21, 21) : QColor(242, 139, 130), false, false);
    numberFormat = makeCodeFormat(light ? QColor(152, 103, 0) : QColor(253, 214, 99), false, false);
    commentFormat = makeCodeFormat(light ? QColor(106, 153, 85) : QColor(129, 201, 149), false, true);
    preprocessorFormat = makeCodeFormat(light ? QColor(121, 94, 38) : QColor(200, 182, 255), false, false);
    // The new formats reach the text in two steps: the rules take fresh copies, then the document
    // is coloured again with them.
    rebuildRules();
    rehighlight();
}

// Changes only the rule list. The caller has to highlight the text afterwards, as applyPalette
// does with rehighlight and the code view does by setting new text.
void CodeSyntaxHighlighter::rebuildRules()
{
    rules.clear();
    // One alternation of whole words marks exactly the words that one pattern per
    // keyword would (keywords are word characters only, so two matches never
    // overlap), in one pass over the line instead of one per keyword.
    QStringList escaped;
    for (const QString& word : keywordsForLanguage(language))
        escaped.append(QRegularExpression::escape(word));
    // With no words the pattern would be an empty group between two boundaries, matching nothing
    // of use at each word edge, so the rule is skipped.
    if (!escaped.isEmpty())
        rules.push_back({QRegularExpression(QStringLiteral("\\b(?:%1)\\b").arg(escaped.join(QLatin1Char('|')))),
                         keywordFormat, QChar()});
    // Strings are scanned, not matched: a pattern for them backtracks from
    // every quote of a line such as "\"\"\"... to its end (most of a second
    // per line of 30,000 characters) and gives up on longer lines.
    rules.push_back({QRegularExpression(), stringFormat, QLatin1Char('"')});
    // The two quote characters are scanned in separate passes, each blind to the other.
    rules.push_back({QRegularExpression(), stringFormat, QLatin1Char('\'')});
    // The boundaries keep digits inside names plain: "3.14" is one match, while the 1 in "x1" has
    // no boundary before it.
    rules.push_back({QRegularExpression(QStringLiteral("\\b\\d+(\\.\\d+)?\\b")), numberFormat, QChar()});
    // Placed after keywords, strings and numbers, so a keyword or number inside a line comment
    // takes the comment colour. Languages other than Python, Generic included, use the two
    // slashes.
    rules.push_back({QRegularExpression(language == CodeLanguage::Python ? QStringLiteral("#[^\\n]*")
                                                                          : QStringLiteral("//[^\\n]*")),
                     commentFormat, QChar()});
    // Last in the list and matching to the line's end, so a line such as "#  define N 4" takes
    // this one format throughout.
    if (language == CodeLanguage::Cpp)
        rules.push_back({QRegularExpression(QStringLiteral("^\\s*#\\s*\\w+.*$")), preprocessorFormat, QChar()});
}

// Walks from an opening quote to its partner and jumps behind it, so the line is passed over once.
// In a "b\"c" d the quote is at 2; i goes 3, 4, then 6 over the escaped quote, and stops at 7.
// Characters 2 to 7 are formatted and the search goes on at 8.
void CodeSyntaxHighlighter::highlightQuoted(const QString& text, QChar quote, const QTextCharFormat& format)
{
    const int n = text.size();
    for (int start = text.indexOf(quote); start >= 0;) {
        int i = start + 1;
        // A backslash as the last character takes i to n + 1, past the end, which is why the test
        // below is for at least n.
        while (i < n && text.at(i) != quote)
            i += text.at(i) == QLatin1Char('\\') ? 2 : 1;
        // Unclosed: a later quote lies inside this string or after an
        // escape, so no string starting there closes either.
        if (i >= n)
            return;
        setFormat(start, i + 1 - start, format);
        start = text.indexOf(quote, i + 1);
    }
}

// Qt calls this for each line in document order, with the line's earlier formats cleared. What it
// needs from the line before comes only through previousBlockState.
void CodeSyntaxHighlighter::highlightBlock(const QString& text)
{
    const bool colour = text.size() <= kMaxHighlightedLineChars;
    for (const HighlightRule& rule : rules) {
        if (!colour)
            break;
        if (!rule.quote.isNull()) {
            highlightQuoted(text, rule.quote, rule.format);
            continue;
        }
        QRegularExpressionMatchIterator it = rule.pattern.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            setFormat(match.capturedStart(), match.capturedLength(), rule.format);
        }
    }
    // Python and Generic have no comments that span lines here, so their block state is never set.
    if (language != CodeLanguage::Cpp && language != CodeLanguage::Java)
        return;

    // Set before the early return below, so a line without a comment ends an earlier InsideComment
    // state. Qt goes on to the next line by itself when a line's state has changed.
    setCurrentBlockState(OutsideComment);
    const QString open = QStringLiteral("/*");
    const QString close = QStringLiteral("*/");
    int start = 0;
    int searchFrom = 0;
    // The comment began on an earlier line: the whole start of this line belongs to it, and a
    // closing mark may stand at column 0.
    if (previousBlockState() == InsideComment) {
        start = 0;
        searchFrom = 0;
    } else {
        start = text.indexOf(open);
        if (start < 0)
            return;
        searchFrom = start + 2;
    }
    while (start >= 0) {
        const int end = text.indexOf(close, searchFrom);
        int length = 0;
        if (end < 0) {
            setCurrentBlockState(InsideComment);
            length = text.length() - start;
        } else {
            length = end + 2 - start;
        }
        // For an overlong line only the painting is skipped; the scan still runs to find the state
        // for the next line.
        if (colour)
            setFormat(start, length, commentFormat);
        if (end < 0)
            break;
        start = text.indexOf(open, start + length);
        searchFrom = start + 2;
    }
}
