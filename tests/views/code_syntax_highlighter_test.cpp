/*
 * Runs the highlighter over short documents and reads back the formats that it left in each line's
 * layout. Highlighted owns a document with its highlighter, and turns the colour found at a piece
 * of text into a Kind, so the tests speak of keywords and comments instead of colours. On top of
 * it the tests pin the language lookup, the precedence between rules, comment state carried from
 * line to line, the limit on line length, and the colours chosen for light and dark palettes.
 */
#include "views/code_syntax_highlighter.h"

#include <QCoreApplication>
#include <QPalette>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

enum class Kind { None, Keyword, String, Number, Comment, Preprocessor };

// The table test compares these pointers, not the characters behind them. That works because both
// sides get the same literal from this switch, and a failure then prints a readable name.
const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::None: return "none";
    case Kind::Keyword: return "keyword";
    case Kind::String: return "string";
    case Kind::Number: return "number";
    case Kind::Comment: return "comment";
    case Kind::Preprocessor: return "preprocessor";
    }
    return "?";
}

// Base is the one role set here, so the light and dark colours checked below follow from the
// background alone.
QPalette paletteWithBase(const QColor& base)
{
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    return palette;
}

// Highlights `text` as the language of `fileName` and reports the kind of colour at
// the first character of `needle` on line `line`.
class Highlighted {
public:
    Highlighted(const QString& fileName, const QString& text, const QPalette& palette = paletteWithBase(Qt::white))
        : highlighter(&document)
    {
        // As in the code view; without a layout the document reports no changes.
        document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
        highlighter.language = languageForPath(fileName);
        // Comes after the language is set: the rules are built here, and assigning the field does
        // not rebuild them.
        highlighter.applyPalette(palette);
        QCoreApplication::processEvents(); // the highlighter's first, deferred pass
        // With the deferred pass out of the way, the change signal of this call highlights the
        // text before the constructor returns, so kindAt needs no further event processing.
        document.setPlainText(text);
    }

    // Finds the needle by searching again from one past the previous match; occurrence 0 is the
    // first. A needle that is not on the line gives None, just like uncoloured text, so a case
    // that expects None must use a needle that really occurs there.
    Kind kindAt(int line, const QString& needle, int occurrence = 0) const
    {
        const QTextBlock block = document.findBlockByNumber(line);
        int pos = -1;
        for (int i = 0; i <= occurrence; ++i)
            pos = block.text().indexOf(needle, pos + 1);
        if (pos < 0)
            return Kind::None;
        // A range covers its start but not start + length: one with start 4 and length 3 colours
        // characters 4 to 6.
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            if (pos >= range.start && pos < range.start + range.length)
                return kindOf(range.format);
        }
        return Kind::None;
    }

    QTextCharFormat formatOf(Kind kind) const
    {
        switch (kind) {
        case Kind::Keyword: return highlighter.keywordFormat;
        case Kind::String: return highlighter.stringFormat;
        case Kind::Number: return highlighter.numberFormat;
        case Kind::Comment: return highlighter.commentFormat;
        case Kind::Preprocessor: return highlighter.preprocessorFormat;
        case Kind::None: break;
        }
        return {};
    }

    // Declared before the highlighter, which is constructed on it, and therefore destroyed after
    // it.
    QTextDocument document;
    CodeSyntaxHighlighter highlighter;

private:
    Kind kindOf(const QTextCharFormat& format) const
    {
        // Compares the foreground alone, and the first match wins. Two kinds sharing a colour
        // would both be reported as the earlier one, so the kinds need distinct colours in any
        // palette used here.
        for (Kind k : {Kind::Keyword, Kind::String, Kind::Number, Kind::Comment, Kind::Preprocessor}) {
            if (format.foreground() == formatOf(k).foreground())
                return k;
        }
        return Kind::None;
    }
};

} // namespace

TEST(CodeSyntaxHighlighter, LanguageFromTheLastSuffix)
{
    // Case is ignored and only the last suffix counts: archive.tar.py is Python, while x.py.txt is
    // generic. A name without a suffix is generic too.
    const std::pair<const char*, CodeLanguage> cases[] = {
        {"main.CPP", CodeLanguage::Cpp}, {"x.hh", CodeLanguage::Cpp},       {"a.c", CodeLanguage::Cpp},
        {"App.java", CodeLanguage::Java}, {"archive.tar.py", CodeLanguage::Python},
        {"Makefile", CodeLanguage::Generic}, {"notes.txt", CodeLanguage::Generic}, {"x.py.txt", CodeLanguage::Generic},
    };
    for (const auto& [path, language] : cases)
        EXPECT_EQ(languageForPath(QLatin1String(path)), language) << path;
    // Pins the size of each keyword list, so adding or removing a keyword means changing the
    // number here.
    EXPECT_EQ(keywordsForLanguage(CodeLanguage::Cpp).size(), 61);
    EXPECT_EQ(keywordsForLanguage(CodeLanguage::Java).size(), 50);
    EXPECT_EQ(keywordsForLanguage(CodeLanguage::Python).size(), 35);
    EXPECT_TRUE(keywordsForLanguage(CodeLanguage::Generic).isEmpty());
    // A value outside the enum must give an empty list, as Generic does.
    EXPECT_TRUE(keywordsForLanguage(static_cast<CodeLanguage>(9)).isEmpty());
}

TEST(CodeSyntaxHighlighter, ColoursByTheLanguageRules)
{
    struct Case {
        const char* file;
        const char* text;
        int line;
        const char* needle;
        int occurrence;
        Kind expected;
    };
    const std::vector<Case> cases = {
        {"a.cpp", "return x;", 0, "return", 0, Kind::Keyword},
        {"a.cpp", "int returned;", 0, "returned", 0, Kind::None},          // whole words only
        {"a.cpp", "do double", 0, "double", 0, Kind::Keyword},
        {"a.cpp", "do_it double_x", 0, "do", 0, Kind::None},
        {"a.cpp", "s = \"if // no\";", 0, "if", 0, Kind::String},          // keyword inside a string
        {"a.cpp", "s = \"a // b\" + 1;", 0, "+", 0, Kind::Comment},        // "//" in a string still comments
        {"a.cpp", "char c = '\\'';", 0, "'", 0, Kind::String},
        {"a.cpp", "x = 0x1F;", 0, "0x1F", 0, Kind::None},
        {"a.cpp", "y = 3.14;", 0, "14", 0, Kind::Number},
        {"a.cpp", "#include <a> // note", 0, "note", 0, Kind::Preprocessor},
        {"a.cpp", "  #  define X 1", 0, "define", 0, Kind::Preprocessor},
        {"a.cpp", "a /* b */ c", 0, "c", 0, Kind::None},
        {"a.cpp", "a /* b */ c", 0, "b", 0, Kind::Comment},
        {"a.cpp", "s = \"/* x\"; y", 0, "y", 0, Kind::Comment},             // "/*" in a string opens anyway
        {"a.cpp", "/* one\nint two;\n */ int three;", 1, "int", 0, Kind::Comment},
        {"a.cpp", "/* one\nint two;\n */ int three;", 2, "int", 0, Kind::Keyword},
        {"a.cpp", "/*/ still open\nint x;", 1, "int", 0, Kind::Comment},
        {"a.cpp", "/* a */ x /* b */ y /* c", 0, "y", 0, Kind::None},
        {"a.cpp", "/* a */ x /* b */ y /* c", 0, "c", 0, Kind::Comment},
        {"A.java", "public class A {}", 0, "class", 0, Kind::Keyword},
        {"A.java", "int x; // done", 0, "done", 0, Kind::Comment},
        {"A.java", "#define X", 0, "define", 0, Kind::None},                // no preprocessor in Java
        {"t.py", "def f(): return None", 0, "None", 0, Kind::Keyword},
        {"t.py", "s = \"a#b\"  # real", 0, "b", 0, Kind::Comment},          // "#" inside a string
        {"t.py", "x = 1 // 2", 0, "2", 0, Kind::Number},                   // "//" is no comment in Python
        {"t.py", "/* nah */ x", 0, "nah", 0, Kind::None},
        {"n.txt", "if x then 42 // end", 0, "if", 0, Kind::None},
        {"n.txt", "if x then 42 // end", 0, "42", 0, Kind::Number},
        {"n.txt", "if x then 42 // end", 0, "end", 0, Kind::Comment},
        {"n.txt", "/* no block */ 'q'", 0, "no", 0, Kind::None},
        {"n.txt", "/* no block */ 'q'", 0, "q", 0, Kind::String},
        {"n.txt", "s = \"a \\\" b", 0, "b", 0, Kind::None},            // unclosed: an escaped quote does not end it
        {"n.txt", "\"a\" x \"b", 0, "x", 0, Kind::None},
        {"n.txt", "\"a\" x \"b", 0, "b", 0, Kind::None},
        {"n.txt", "\"\\\\\" x \"y\"", 0, "x", 0, Kind::None},          // an escaped backslash does not escape the quote
        {"n.txt", "\"\\\\\" x \"y\"", 0, "y", 0, Kind::String},
        {"n.txt", "'it\"s' \"q\"", 0, "s", 0, Kind::String},
    };
    for (const Case& c : cases) {
        // A fresh document for each case, so that no comment state is carried over from the one
        // before.
        const Highlighted h(QLatin1String(c.file), QString::fromUtf8(c.text));
        EXPECT_EQ(kindName(h.kindAt(c.line, QString::fromUtf8(c.needle), c.occurrence)), kindName(c.expected))
            << c.file << ": " << c.text;
    }
}

// Long lines of escaped quotes: each line is read once, and strings on it
// are still found.
TEST(CodeSyntaxHighlighter, LongLinesOfEscapedQuotes)
{
    // Just under the length past which lines are left uncoloured.
    const QString escapes = QStringLiteral("\\\"").repeated(16000);
    const QString text = QStringLiteral("\"%1\" x\nx \"%1 y\n").arg(escapes).repeated(20);
    const Highlighted h(QStringLiteral("a.cpp"), text);
    for (int line : {0, 38}) {
        // The needle starts at the last escaped quote, just before the closing one: the string
        // must reach that far, and the x behind it must be plain again.
        EXPECT_EQ(h.kindAt(line, QStringLiteral("\\\"\" x")), Kind::String) << line;
        EXPECT_EQ(h.kindAt(line, QStringLiteral(" x")), Kind::None) << line;
        EXPECT_EQ(h.kindAt(line + 1, QStringLiteral("y")), Kind::None) << line;
    }
}

TEST(CodeSyntaxHighlighter, UnterminatedCommentRunsToTheEnd)
{
    const Highlighted h(QStringLiteral("x.c"), QStringLiteral("a /* open\nint b;\nreturn 0;"));
    EXPECT_EQ(h.kindAt(2, QStringLiteral("return")), Kind::Comment);
    // State 1 marks a line that ends inside an open comment; the next line starts from it.
    EXPECT_EQ(h.document.lastBlock().userState(), 1);
}

TEST(CodeSyntaxHighlighter, OverlongLinesStayPlainButCarryTheirCommentState)
{
    // Minified data: one line far beyond what is coloured, between ordinary lines.
    QString numbers;
    for (int i = 0; numbers.size() < 40000; ++i)
        numbers += QString::number(i % 10) + QLatin1Char(',');
    // The long line has over 40000 characters and opens a comment at its very end, so its state is
    // right only if the whole line is still scanned for comment marks.
    const Highlighted h(QStringLiteral("data.c"),
                        QStringLiteral("int a;\n") + numbers + QStringLiteral(" /* open\nint b;\n*/ int c;"));
    EXPECT_EQ(h.kindAt(0, QStringLiteral("int")), Kind::Keyword);
    EXPECT_TRUE(h.document.findBlockByNumber(1).layout()->formats().isEmpty());
    EXPECT_EQ(h.kindAt(2, QStringLiteral("int")), Kind::Comment); // the comment opened on the long line
    EXPECT_EQ(h.kindAt(3, QStringLiteral("int")), Kind::Keyword);

    // A line just within the allowance is still coloured.
    const Highlighted within(QStringLiteral("data.c"), numbers.left(32 * 1024));
    // At exactly 32 * 1024 = 32768 characters the colours are still there. The commas make every
    // digit a number of its own.
    EXPECT_EQ(within.kindAt(0, QStringLiteral("7")), Kind::Number);
}

TEST(CodeSyntaxHighlighter, FormatsFollowThePalette)
{
    const Highlighted light(QStringLiteral("a.cpp"), QStringLiteral("int"));
    EXPECT_EQ(light.highlighter.keywordFormat.foreground().color(), QColor(9, 105, 218));
    EXPECT_EQ(light.highlighter.keywordFormat.fontWeight(), 63);
    EXPECT_TRUE(light.highlighter.commentFormat.fontItalic());
    // Checks that the property is absent, not merely normal: strings set no weight of their own.
    EXPECT_FALSE(light.highlighter.stringFormat.hasProperty(QTextFormat::FontWeight));
    // The 61 C++ keywords do not get a rule each; the whole set comes to six.
    EXPECT_EQ(light.highlighter.rules.size(), 1u + 5u); // keywords, strings, number, comment, preprocessor

    Highlighted dark(QStringLiteral("a.cpp"), QStringLiteral("int x; // c"), paletteWithBase(QColor(40, 42, 45)));
    // The dark base selects a second set of colours. kindAt looks colours up in the highlighter's
    // current formats, so it works unchanged with either set.
    EXPECT_EQ(dark.highlighter.keywordFormat.foreground().color(), QColor(138, 180, 248));
    EXPECT_EQ(dark.highlighter.preprocessorFormat.foreground().color(), QColor(200, 182, 255));
    EXPECT_EQ(dark.kindAt(0, QStringLiteral("c")), Kind::Comment); // rules rebuilt with the new formats
}
