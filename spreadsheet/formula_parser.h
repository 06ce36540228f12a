#pragma once

#include <QString>

#include <memory>
#include <vector>

// Tokenizer and parser of the formula engine.
namespace formula {

struct Token {
    enum Kind : int {
        Number = 0,     // `number` holds the value
        String = 1,     // a double-quoted literal without its quotes
        Identifier = 2, // names, references, unquoted sheet names, TRUE, FALSE
        QuotedName = 3, // a single-quoted sheet name without its quotes
        Operator = 4,   // one of "+-*/^&%(),:!<>=" or "<=", ">=", "<>"
        End = 5,        // always the last token
    };
    int kind = End;
    double number = 0;
    QString text;
};

// The tokens of a formula, ending with End in every case; *ok is false for an
// unterminated quote or a character that is no part of a formula.
std::vector<Token> tokenize(const QString& text, bool* ok);

// [$]letters[$]digits, at most three letters and a row within the grid; the
// zero-based row and column. Either pointer may be null.
bool parseCellReference(const QString& text, int* row, int* column);
// [$]letters: one side of a whole-column reference such as A:C.
bool parseColumnReference(const QString& text, int* column);
// [$]digits: one side of a whole-row reference such as 3:5.
bool parseRowReference(const QString& text, int* row);

struct Node {
    enum Kind : int {
        NumberLiteral = 0,
        StringLiteral = 1,
        BooleanLiteral = 2,
        CellReference = 3,
        RangeReference = 4,
        Name = 5,
        Unary = 6, // prefix "-", "+"; postfix "%"
        Binary = 7,
        FunctionCall = 8,
    };

    int kind = NumberLiteral;
    double number = 0;
    QString text;     // string value; name as written; operator
    QString sheet;    // of a reference, empty when unqualified
    int row = 0;      // first corner, zero-based
    int column = 0;
    int lastRow = -1; // second corner of a range
    int lastColumn = -1;
    QString function; // upper-cased name of a call
    std::vector<std::unique_ptr<Node>> children;
    // Longest path to a leaf; the parser keeps it within the tree-height limit.
    int height = 1;
};

// Recursive descent over the tokens. A failure sets `failed` and the parse
// winds down quickly; the caller looks at the flag at the end.
struct Parser {
    explicit Parser(std::vector<Token> tokenList);

    std::unique_ptr<Node> parseComparison();
    std::unique_ptr<Node> parseConcatenation();
    std::unique_ptr<Node> parseAdditive();
    std::unique_ptr<Node> parseMultiplicative();
    std::unique_ptr<Node> parsePower();
    std::unique_ptr<Node> parseUnary();
    std::unique_ptr<Node> parsePostfix();
    std::unique_ptr<Node> parsePrimary();
    std::unique_ptr<Node> parseReference(const QString& sheet);
    const Token& current() const;

    std::vector<Token> tokens;
    std::size_t position = 0;
    bool failed = false;

private:
    const Token& peek(std::size_t ahead) const;
    bool atOperator(const char* op) const;
    bool atOperator(std::size_t ahead, const char* op) const;
    std::unique_ptr<Node> fail();
    std::unique_ptr<Node> binary(QString op, std::unique_ptr<Node> left, std::unique_ptr<Node> right);
    std::unique_ptr<Node> unary(QString op, std::unique_ptr<Node> operand);
    bool readRowCorner(const Token& token, int* row) const;
    void skipSheetPrefix();

    int nesting_ = 0;
};

// Tokenizes and parses a whole formula (already trimmed); null when it does
// not parse or text is left over.
std::unique_ptr<Node> parseFormula(const QString& text);

} // namespace formula
