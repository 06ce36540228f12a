/*
 * Turns the results of the formula tokenizer and parser into text and compares it with tables of
 * expected strings. A formula goes through parsed, which calls parseFormula and lets showTree walk
 * the tree; a null root becomes "<fails>", so success and failure share one comparison. Token
 * lists go through showTokens instead. The tables depend on the exact output of these helpers, so
 * both must change together.
 */
#include "spreadsheet/formula_parser.h"

#include <QStringList>

#include <gtest/gtest.h>

using formula::Node;
using formula::Token;

namespace {

// Tokens as "kind:text" (numbers as "N:value"), joined by blanks, End left out.
QString showTokens(const QString& text, bool* ok)
{
    QStringList parts;
    for (const Token& token : formula::tokenize(text, ok)) {
        switch (token.kind) {
        case Token::Number:
            parts << QStringLiteral("N:") + QString::number(token.number, 'g', 17);
            break;
        case Token::String:
            parts << QStringLiteral("S:") + token.text;
            break;
        case Token::Identifier:
            parts << QStringLiteral("I:") + token.text;
            break;
        case Token::QuotedName:
            parts << QStringLiteral("Q:") + token.text;
            break;
        case Token::Operator:
            parts << QStringLiteral("O:") + token.text;
            break;
        default:
            break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

QString corner(int row, int column)
{
    return QStringLiteral("r%1c%2").arg(row).arg(column);
}

// The tree in prefix form: (op a b), NAME(a,b), r0c0 for A1, sheet!r0c0:r1c1 for ranges.
QString showTree(const Node& node)
{
    // Cells and ranges print this prefix, a range just once because its node holds one sheet for
    // both corners.
    const QString sheet = node.sheet.isEmpty() ? QString() : node.sheet + QLatin1Char('!');
    switch (node.kind) {
    case Node::NumberLiteral:
        return QString::number(node.number, 'g', 17);
    case Node::StringLiteral:
        return QLatin1Char('"') + node.text + QLatin1Char('"');
    case Node::BooleanLiteral:
        return node.number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Node::CellReference:
        return sheet + corner(node.row, node.column);
    case Node::RangeReference:
        return sheet + corner(node.row, node.column) + QLatin1Char(':') + corner(node.lastRow, node.lastColumn);
    case Node::Name:
        return QStringLiteral("name:") + node.text;
    case Node::Unary:
        return QStringLiteral("(%1 %2)").arg(node.text, showTree(*node.children[0]));
    case Node::Binary:
        // One arg call fills the markers in a single pass. Chained calls would search inserted
        // text again, so a "%3" in a string literal on the left would also be replaced by the
        // right operand. Both children must exist.
        return QStringLiteral("(%1 %2 %3)").arg(node.text, showTree(*node.children[0]), showTree(*node.children[1]));
    case Node::FunctionCall: {
        QStringList arguments;
        for (const auto& child : node.children)
            arguments << showTree(*child);
        return node.function + QLatin1Char('(') + arguments.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    default:
        return QStringLiteral("?");
    }
}

QString parsed(const QString& text)
{
    const auto root = formula::parseFormula(text);
    return root ? showTree(*root) : QStringLiteral("<fails>");
}

} // namespace

TEST(FormulaTokenizer, Tokens)
{
    // An exponent counts only when digits follow: 1e is the number 1 and the identifier e, while
    // 1e3 is 1000. Dollar signs and points stay inside an identifier, so $B$2 is one token.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"1+2.5*3", "N:1 O:+ N:2.5 O:* N:3"},
        {" A1 <= $B$2 ", "I:A1 O:<= I:$B$2"},
        {"a<>b>=c<d", "I:a O:<> I:b O:>= I:c O:< I:d"},
        {"\"say \"\"hi\"\"\"&'My ''Sheet'''!A1", "S:say \"hi\" O:& Q:My 'Sheet' O:! I:A1"},
        {".5 1e3 1E+2 2e-1 1.2.3", "N:0.5 N:1000 N:100 N:0.20000000000000001 N:0"},
        {"1e", "N:1 I:e"},
        {"1ex", "N:1 I:ex"},
        {"Sheet1.A1 _x \\y \u00e9t\u00e9", "I:Sheet1.A1 I:_x I:\\y I:\u00e9t\u00e9"},
        {"SUM(A1:B2,-3%)", "I:SUM O:( I:A1 O:: I:B2 O:, O:- N:3 O:% O:)"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of what is expected, so the check passes only if tokenize writes
        // the flag; the failing inputs below start from true for the same reason.
        bool ok = false;
        EXPECT_EQ(showTokens(QString::fromUtf8(c.first), &ok), QString::fromUtf8(c.second)) << c.first;
        EXPECT_TRUE(ok) << c.first;
    }
    for (const char* bad : {"#N/A", "1;2", "{1}", "A[1]", "\"open", "'open", ". 5", "1 @ 2"}) {
        bool ok = true;
        const std::vector<Token> tokens = formula::tokenize(QString::fromLatin1(bad), &ok);
        EXPECT_FALSE(ok) << bad;
        // Calling back() on an empty vector is undefined, so the test stops here first. A failed
        // run must still finish with End.
        ASSERT_FALSE(tokens.empty());
        EXPECT_EQ(tokens.back().kind, Token::End) << bad;
    }
}

TEST(FormulaTokenizer, CellReferences)
{
    // Row and column count from zero. Letters work in base 26 with A as 1: ZZZ is 17576 + 676 + 26
    // = 18278, index 18277. It is accepted although it lies beyond XFD, because columns are
    // limited to three letters, while rows stop at 1048576.
    const std::vector<std::tuple<const char*, int, int>> good = {
        {"A1", 0, 0},      {"a1", 0, 0},          {"$B$3", 2, 1},        {"B$3", 2, 1},
        {"$B3", 2, 1},     {"Z10", 9, 25},        {"AA1", 0, 26},        {"XFD1048576", 1048575, 16383},
        {"ZZZ1", 0, 18277}, {"A0001", 0, 0},
    };
    for (const auto& c : good) {
        int row = -1;
        int column = -1;
        EXPECT_TRUE(formula::parseCellReference(QString::fromLatin1(std::get<0>(c)), &row, &column)) << std::get<0>(c);
        EXPECT_EQ(row, std::get<1>(c)) << std::get<0>(c);
        EXPECT_EQ(column, std::get<2>(c)) << std::get<0>(c);
    }
    // Both outputs are optional, for a caller that only asks whether the text is a reference.
    EXPECT_TRUE(formula::parseCellReference(QStringLiteral("C7"), nullptr, nullptr));
    // Rows beyond the grid are no references (and never overflow).
    for (const char* bad : {"", "$", "A", "1", "1A", "A1B", "AAAA1", "A0", "$$A1", "A$$1", "A1048577",
                            "A99999999999999999999", "\u00e91", "A1.5", "A-1"}) {
        EXPECT_FALSE(formula::parseCellReference(QString::fromUtf8(bad), nullptr, nullptr)) << bad;
    }

    int index = -1;
    EXPECT_TRUE(formula::parseColumnReference(QStringLiteral("$C"), &index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(formula::parseColumnReference(QStringLiteral("C1"), &index));
    EXPECT_FALSE(formula::parseColumnReference(QStringLiteral("ABCD"), &index));
    EXPECT_TRUE(formula::parseRowReference(QStringLiteral("$12"), &index));
    EXPECT_EQ(index, 11);
    EXPECT_FALSE(formula::parseRowReference(QStringLiteral("0"), &index));
    EXPECT_FALSE(formula::parseRowReference(QStringLiteral("1048577"), &index));
}

TEST(FormulaParser, PrecedenceAndShape)
{
    // Unary minus binds tighter than ^, so -2^2 means (-2)^2 = 4, and ^ groups from the left, so
    // 2^3^2 is 8^2 = 64. Corners keep their written order, as in B3:A1. AAAA1 and Sheet1 have more
    // than three letters before the digit, so they are names.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"1+2*3", "(+ 1 (* 2 3))"},
        {"(1+2)*3", "(* (+ 1 2) 3)"},
        {"2^3^2", "(^ (^ 2 3) 2)"},
        {"-2^2", "(^ (- 2) 2)"},
        {"2^-1", "(^ 2 (- 1))"},
        {"--3", "(- (- 3))"},
        {"+-3", "(+ (- 3))"},
        {"5%%", "(% (% 5))"},
        {"-5%", "(- (% 5))"},
        {"1+2&3", "(& (+ 1 2) 3)"},
        {"1&2=12", "(= (& 1 2) 12)"},
        {"1<2=TRUE", "(= (< 1 2) TRUE)"},
        {"a1-b2-c3", "(- (- r0c0 r1c1) r2c2)"},
        {"8/4/2", "(/ (/ 8 4) 2)"},
        {"true+False", "(+ TRUE FALSE)"},
        {"\"x\"&\"y\"", "(& \"x\" \"y\")"},
        {"sum(1,a1:b2,if(1,2))", "SUM(1,r0c0:r1c1,IF(1,2))"},
        {"NOW()", "NOW()"},
        {"Sheet2!B2", "Sheet2!r1c1"},
        {"'My Sheet'!A1:B3", "My Sheet!r0c0:r2c1"},
        {"Sheet1!A1:Sheet2!B2", "Sheet1!r0c0:r1c1"},
        {"B3:A1", "r2c1:r0c0"},
        {"FOO", "name:FOO"},
        {"Sheet1", "name:Sheet1"},
        {"AAAA1", "name:AAAA1"},
        // Whole columns and rows reach to the grid's edge.
        {"A:A", "r0c0:r1048575c0"},
        {"$B:D", "r0c1:r1048575c3"},
        {"3:5", "r2c0:r4c16383"},
        {"$3:$3", "r2c0:r2c16383"},
        {"Data!C:C", "Data!r0c2:r1048575c2"},
        {"'A b'!2:2", "A b!r1c0:r1c16383"},
        {"SUM(A:B)", "SUM(r0c0:r1048575c1)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parsed(QString::fromUtf8(c.first)), QString::fromUtf8(c.second)) << c.first;
}

TEST(FormulaParser, Failures)
{
    // The whole text must be used up: 1 2 and 1) start well but leave tokens over. Empty arguments
    // and a leading = are refused, and both ends of a range must be of one kind.
    for (const char* bad : {"", "=1+1", "1 2", "SUM(1", "SUM(1,,2)", "IF(A1,,1)", "(1", "1)", "TRUE()", "+",
                            "1+", "A1:", "A1:B", "A1:3", "A:1", "1:A", "3:3.5", "0:1", "Sheet1!", "Sheet1!1+1",
                            "'quoted'", "*2", "1,2", "A:", "(,)", "SUM(A1:B2:C3)"}) {
        EXPECT_EQ(parsed(QString::fromLatin1(bad)), QStringLiteral("<fails>")) << bad;
    }
}

TEST(FormulaParser, NestingLimits)
{
    // Deep nesting fails cleanly instead of exhausting the stack.
    for (int depth : {100000, 5000}) {
        // Parentheses, signs and calls nest inwards, while percent signs and additions build a
        // tree that leans left and grows one level per operator. showTree calls itself for each
        // level, so a root returned here would need as many stack frames.
        EXPECT_EQ(parsed(QString(depth, QLatin1Char('(')) + QLatin1Char('1') + QString(depth, QLatin1Char(')'))),
                  QStringLiteral("<fails>"));
        EXPECT_EQ(parsed(QString(depth, QLatin1Char('-')) + QLatin1Char('1')), QStringLiteral("<fails>"));
        EXPECT_EQ(parsed(QLatin1Char('1') + QString(depth, QLatin1Char('%'))), QStringLiteral("<fails>"));
        EXPECT_EQ(parsed(QStringLiteral("ABS(").repeated(depth) + QLatin1Char('1') + QString(depth, QLatin1Char(')'))),
                  QStringLiteral("<fails>"));
        EXPECT_EQ(parsed(QStringLiteral("1") + QStringLiteral("+1").repeated(depth)), QStringLiteral("<fails>"));
    }
    // Ordinary depths parse.
    EXPECT_NE(parsed(QString(50, QLatin1Char('(')) + QLatin1Char('1') + QString(50, QLatin1Char(')'))),
              QStringLiteral("<fails>"));
    // With 900 additions passing and 5000 refused above, the limit for chains lies in between.
    EXPECT_NE(parsed(QStringLiteral("A1") + QStringLiteral("+A1").repeated(900)), QStringLiteral("<fails>"));
    // The 5001 arguments are siblings at one depth, so their number does not count as nesting.
    EXPECT_NE(parsed(QStringLiteral("SUM(") + QStringLiteral("1,").repeated(5000) + QStringLiteral("1)")),
              QStringLiteral("<fails>"));
}
