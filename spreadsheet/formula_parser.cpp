/*
 * Turns formula text into a tree of Nodes in two steps: tokenize cuts the text into a flat list
 * closed by End, and Parser walks that list by recursive descent. Each binary precedence level
 * calls the next tighter one for its operands, from comparison down to power, with signs, percent
 * and primaries below. The methods share `position`, which advances past recognised tokens, and
 * the `failed` flag; they return a node even on failure, so callers need no null checks. Nesting
 * and tree height are both capped, and parseFormula drops the tree if anything failed or is left
 * over.
 */
#include "spreadsheet/formula_parser.h"

#include "spreadsheet/calc_limits.h"
#include "spreadsheet/formula_engine.h"

#include <cmath>

namespace formula {
namespace {

// QChar::isLetter accepts letters of all scripts, but the column arithmetic in readColumnLetters
// works for A to Z alone.
bool isAsciiLetter(QChar ch)
{
    const ushort u = ch.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool isAsciiDigit(QChar ch)
{
    const ushort u = ch.unicode();
    return u >= '0' && u <= '9';
}

// The dollar sign is included so that "$A$1" starts a single token. Code units from 0x80 up count
// as well, surrogate halves among them, which keeps characters outside the basic plane whole.
bool startsIdentifier(QChar ch)
{
    return ch.isLetter() || ch == QLatin1Char('_') || ch == QLatin1Char('\\') || ch == QLatin1Char('$')
           || ch.unicode() >= 0x80;
}

// Digits and the dot may follow, so B12 and rate.2024 are one token each. The colon and "!" are
// left out, which splits A1:B2 into three tokens and sets a sheet name apart from its reference.
bool continuesIdentifier(QChar ch)
{
    return ch.isLetterOrNumber() || ch == QLatin1Char('_') || ch == QLatin1Char('.') || ch == QLatin1Char('$')
           || ch == QLatin1Char('\\') || ch.unicode() >= 0x80;
}

// Reads [$]letters at `i`; the one-based column, 0 when there are none or too many.
int readColumnLetters(const QString& text, int* i)
{
    if (*i < text.size() && text.at(*i) == QLatin1Char('$'))
        ++*i;
    // Base 26 with A as 1 and no zero digit: "AB" gives 1 * 26 + 2 = 28. Three letters reach at
    // most ZZZ, 18278, so the int cannot overflow.
    int column = 0;
    int letters = 0;
    while (*i < text.size() && text.at(*i).isLetter()) {
        const QChar ch = text.at(*i);
        // A fourth letter rejects the text as a whole instead of ending the column early, so a
        // name such as "total" is not mistaken for one.
        if (!isAsciiLetter(ch) || ++letters > 3)
            return 0;
        column = column * 26 + (ch.toUpper().unicode() - 64);
        ++*i;
    }
    return column;
}

// Reads [$]digits at `i`; the one-based row, 0 when there are none or it lies beyond the grid.
int readRowDigits(const QString& text, int* i)
{
    if (*i < text.size() && text.at(*i) == QLatin1Char('$'))
        ++*i;
    std::int64_t row = 0;
    int digits = 0;
    while (*i < text.size() && isAsciiDigit(text.at(*i))) {
        row = row * 10 + (text.at(*i).unicode() - '0');
        ++digits;
        ++*i;
        // Tested after each digit, so a long run of digits is abandoned before `row` can overflow.
        if (row > calc_limits::kLastGridRow + 1)
            return 0;
    }
    // A written row 0 also comes out as 0, so callers refuse "A0" with the same test that catches
    // missing digits.
    return digits > 0 ? static_cast<int>(row) : 0;
}

} // namespace

std::vector<Token> tokenize(const QString& text, bool* ok)
{
    std::vector<Token> tokens;
    bool good = true;
    const int length = text.size();
    int i = 0;
    while (i < length) {
        const QChar ch = text.at(i);
        if (ch.isSpace()) {
            ++i;
            continue;
        }
        if (ch == QLatin1Char('"') || ch == QLatin1Char('\'')) {
            QString value;
            int j = i + 1;
            bool closed = false;
            while (j < length) {
                // A doubled quote stands for one quote character, so "a""b" yields a"b.
                // Single-quoted sheet names follow the same rule.
                if (text.at(j) == ch) {
                    if (j + 1 < length && text.at(j + 1) == ch) {
                        value += ch;
                        j += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                value += text.at(j++);
            }
            if (!closed) {
                good = false;
                break;
            }
            Token token;
            token.kind = ch == QLatin1Char('"') ? Token::String : Token::QuotedName;
            token.text = value;
            tokens.push_back(token);
            i = j + 1;
            continue;
        }
        // A dot starts a number only when a digit follows. Any other dot at the start of a token
        // matches no branch below and fails the text.
        if (isAsciiDigit(ch) || (ch == QLatin1Char('.') && i + 1 < length && isAsciiDigit(text.at(i + 1)))) {
            int j = i;
            while (j < length && (isAsciiDigit(text.at(j)) || text.at(j) == QLatin1Char('.')))
                ++j;
            // The exponent is taken only if a digit follows the letter and its optional sign. In
            // "2e+3" `j` moves to the end and the value is 2000; in "2e+x" it stays at the letter,
            // giving the number 2 and then the identifier e.
            if (j < length && (text.at(j) == QLatin1Char('e') || text.at(j) == QLatin1Char('E'))) {
                int k = j + 1;
                if (k < length && (text.at(k) == QLatin1Char('+') || text.at(k) == QLatin1Char('-')))
                    ++k;
                if (k < length && isAsciiDigit(text.at(k))) {
                    while (k < length && isAsciiDigit(text.at(k)))
                        ++k;
                    j = k;
                }
            }
            Token token;
            token.kind = Token::Number;
            token.number = text.mid(i, j - i).toDouble();
            tokens.push_back(token);
            i = j;
            continue;
        }
        if (startsIdentifier(ch)) {
            int j = i + 1;
            while (j < length && continuesIdentifier(text.at(j)))
                ++j;
            Token token;
            token.kind = Token::Identifier;
            token.text = text.mid(i, j - i);
            tokens.push_back(token);
            i = j;
            continue;
        }
        // Pairs are tried before single characters; otherwise "<=" would come out as "<" and "=",
        // and the parser would look for an operand at the "=".
        if (i + 1 < length) {
            const QString pair = text.mid(i, 2);
            if (pair == QLatin1String("<=") || pair == QLatin1String(">=") || pair == QLatin1String("<>")) {
                Token token;
                token.kind = Token::Operator;
                token.text = pair;
                tokens.push_back(token);
                i += 2;
                continue;
            }
        }
        if (QStringLiteral("+-*/^&%(),:!<>=").contains(ch)) {
            Token token;
            token.kind = Token::Operator;
            token.text = QString(ch);
            tokens.push_back(token);
            ++i;
            continue;
        }
        good = false;
        break;
    }
    tokens.push_back(Token());
    if (ok)
        *ok = good;
    return tokens;
}

// The whole text has to fit the pattern. "$AB$12" reads as column 28 and row 12 and is reported
// zero-based, as column 27 and row 11.
bool parseCellReference(const QString& text, int* row, int* column)
{
    if (text.isEmpty() || text == QLatin1String("$"))
        return false;
    int i = 0;
    const int columnNumber = readColumnLetters(text, &i);
    if (columnNumber <= 0)
        return false;
    // The dollar sign is consumed here and a digit demanded next, because readRowDigits would skip
    // one more "$" and let "A$$1" pass.
    if (i < text.size() && text.at(i) == QLatin1Char('$'))
        ++i;
    if (i >= text.size() || !isAsciiDigit(text.at(i)))
        return false;
    const int rowNumber = readRowDigits(text, &i);
    // Reaching the end matters as much as the row itself: "A1B" has a valid start but is a name.
    // The outputs are untouched on this path.
    if (rowNumber <= 0 || i != text.size())
        return false;
    if (row)
        *row = rowNumber - 1;
    if (column)
        *column = columnNumber - 1;
    return true;
}

bool parseColumnReference(const QString& text, int* column)
{
    int i = 0;
    const int columnNumber = readColumnLetters(text, &i);
    // Anything after the letters disqualifies the text, so "A1" is no column reference.
    if (columnNumber <= 0 || i != text.size())
        return false;
    if (column)
        *column = columnNumber - 1;
    return true;
}

bool parseRowReference(const QString& text, int* row)
{
    int i = 0;
    const int rowNumber = readRowDigits(text, &i);
    if (rowNumber <= 0 || i != text.size())
        return false;
    if (row)
        *row = rowNumber - 1;
    return true;
}

Parser::Parser(std::vector<Token> tokenList)
    : tokens(std::move(tokenList))
{
    // peek falls back on tokens.back(), so the list must not be empty and has to close with End.
    if (tokens.empty() || tokens.back().kind != Token::End)
        tokens.push_back(Token());
}

const Token& Parser::current() const
{
    return peek(0);
}

const Token& Parser::peek(std::size_t ahead) const
{
    // Looking beyond the list gives the closing End token, so the look-ahead tests need no bounds
    // check of their own.
    const std::size_t index = position + ahead;
    return index < tokens.size() ? tokens[index] : tokens.back();
}

bool Parser::atOperator(const char* op) const
{
    return atOperator(0, op);
}

bool Parser::atOperator(std::size_t ahead, const char* op) const
{
    const Token& token = peek(ahead);
    return token.kind == Token::Operator && token.text == QLatin1String(op);
}

std::unique_ptr<Node> Parser::fail()
{
    // The blank node stands in for null: binary, unary and the argument loop read `height` from
    // whatever they receive while the parse unwinds.
    failed = true;
    return std::make_unique<Node>();
}

std::unique_ptr<Node> Parser::binary(QString op, std::unique_ptr<Node> left, std::unique_ptr<Node> right)
{
    auto node = std::make_unique<Node>();
    node->kind = Node::Binary;
    node->text = std::move(op);
    // The heights have to be read before the operands are moved into `children`, which leaves both
    // pointers null.
    node->height = std::max(left->height, right->height) + 1;
    node->children.push_back(std::move(left));
    node->children.push_back(std::move(right));
    // The operator loops build left-deep trees without recursing: 1+1+1+1 gains a level per
    // operator while nesting_ stays the same. The height limit bounds such trees, whose
    // destruction, for one, recurses through the children.
    if (node->height > calc_limits::kMaxTreeHeight)
        failed = true;
    return node;
}

std::unique_ptr<Node> Parser::unary(QString op, std::unique_ptr<Node> operand)
{
    auto node = std::make_unique<Node>();
    node->kind = Node::Unary;
    node->text = std::move(op);
    node->height = operand->height + 1;
    node->children.push_back(std::move(operand));
    // This also covers percent signs, which parsePostfix stacks in a loop without raising
    // nesting_.
    if (node->height > calc_limits::kMaxTreeHeight)
        failed = true;
    return node;
}

std::unique_ptr<Node> Parser::parseComparison()
{
    // Every way of nesting (parentheses, arguments, signs) passes through here or parseUnary.
    struct Nesting {
        // The constructor raises the shared counter and the destructor lowers it on each way out,
        // the failing return included.
        int& depth;
        explicit Nesting(int& d) : depth(++d) {}
        ~Nesting() { --depth; }
    } nesting(nesting_);
    // The current level is already counted here, and fail() parses nothing further, so the
    // recursion ends at the limit.
    if (failed || nesting_ > calc_limits::kMaxParseNesting || stackExhausted())
        return fail();

    auto left = parseConcatenation();
    // The order is free, because atOperator compares the token's whole text and "<" does not match
    // a "<=" token.
    static const char* const operators[] = {"=", "<>", "<", ">", "<=", ">="};
    while (!failed) {
        const char* matched = nullptr;
        for (const char* op : operators) {
            if (atOperator(op)) {
                matched = op;
                break;
            }
        }
        if (!matched)
            break;
        ++position;
        left = binary(QString::fromLatin1(matched), std::move(left), parseConcatenation());
    }
    return left;
}

std::unique_ptr<Node> Parser::parseConcatenation()
{
    // Operands are whole sums, so "a"&1+2 joins a with the result of 1+2. Comparison sits one
    // level above, so in "a"&"b"="ab" the joined text is compared.
    auto left = parseAdditive();
    while (!failed && atOperator("&")) {
        ++position;
        left = binary(QStringLiteral("&"), std::move(left), parseAdditive());
    }
    return left;
}

std::unique_ptr<Node> Parser::parseAdditive()
{
    auto left = parseMultiplicative();
    while (!failed && (atOperator("+") || atOperator("-"))) {
        // The operator is copied before `position` moves, since current() then refers to the
        // operand.
        QString op = current().text;
        ++position;
        // Folding each result into `left` groups from the left: 8-3-2 becomes (8-3)-2.
        left = binary(std::move(op), std::move(left), parseMultiplicative());
    }
    return left;
}

std::unique_ptr<Node> Parser::parseMultiplicative()
{
    auto left = parsePower();
    while (!failed && (atOperator("*") || atOperator("/"))) {
        QString op = current().text;
        ++position;
        // The operands come from the power level, so 2*3^2 multiplies 2 by 3^2.
        left = binary(std::move(op), std::move(left), parsePower());
    }
    return left;
}

std::unique_ptr<Node> Parser::parsePower()
{
    // Both operands come from parseUnary, so a sign binds tighter than the power: -2^2 is (-2)^2,
    // and 2^-1 needs no parentheses. The loop groups from the left, making 2^3^2 equal to (2^3)^2.
    auto left = parseUnary();
    while (!failed && atOperator("^")) {
        ++position;
        left = binary(QStringLiteral("^"), std::move(left), parseUnary());
    }
    return left;
}

std::unique_ptr<Node> Parser::parseUnary()
{
    if (failed)
        return fail();
    if (atOperator("-") || atOperator("+")) {
        QString op = current().text;
        ++position;
        // A run of signs such as ----1 recurses here without passing parseComparison, so it is
        // counted by hand. Both ways out must give the level back, or later siblings would start
        // with less room.
        if (++nesting_ > calc_limits::kMaxParseNesting || stackExhausted()) {
            --nesting_;
            return fail();
        }
        auto operand = parseUnary();
        --nesting_;
        return unary(std::move(op), std::move(operand));
    }
    return parsePostfix();
}

std::unique_ptr<Node> Parser::parsePostfix()
{
    // Percent binds tighter than a sign, so -5% is the negative of 5%. Repeated signs nest: 5%%
    // has two unary nodes.
    auto node = parsePrimary();
    while (!failed && atOperator("%")) {
        ++position;
        node = unary(QStringLiteral("%"), std::move(node));
    }
    return node;
}

bool Parser::readRowCorner(const Token& token, int* row) const
{
    // A dollar sign makes "$3" an identifier, while a plain 3 is a number token, so a row corner
    // can arrive as either kind.
    if (token.kind == Token::Identifier)
        return parseRowReference(token.text, row);
    // The number must be whole and on the grid before it is cast: 3 gives row 2, while 3.5 is
    // refused.
    if (token.kind != Token::Number || token.number != std::floor(token.number) || token.number < 1
        || token.number > calc_limits::kLastGridRow + 1)
        return false;
    *row = static_cast<int>(token.number) - 1;
    return true;
}

std::unique_ptr<Node> Parser::parsePrimary()
{
    if (failed)
        return fail();
    const Token& token = current();
    int row = 0;
    int column = 0;
    switch (token.kind) {
    case Token::Number: {
        // A number is a row corner only with a colon after it, as in 3:5. Nothing is consumed yet,
        // since parseReference starts from this same token.
        if (atOperator(1, ":") && readRowCorner(token, &row))
            return parseReference(QString());
        auto node = std::make_unique<Node>();
        node->kind = Node::NumberLiteral;
        node->number = token.number;
        ++position;
        return node;
    }
    case Token::String: {
        auto node = std::make_unique<Node>();
        node->kind = Node::StringLiteral;
        node->text = token.text;
        ++position;
        return node;
    }
    case Token::Operator:
        // Parentheses leave no node of their own; the grouping survives in the shape of the tree.
        if (token.text == QLatin1String("(")) {
            ++position;
            auto inner = parseComparison();
            if (atOperator(")"))
                ++position;
            else
                failed = true;
            return inner;
        }
        return fail();
    case Token::Identifier:
    case Token::QuotedName:
        break;
    default:
        return fail();
    }

    // The sheet test precedes the other readings of an identifier, so in A1!B2 the first part is a
    // sheet name and not a cell.
    if (atOperator(1, "!")) {
        const QString sheet = token.text;
        position += 2;
        return parseReference(sheet);
    }
    // A single-quoted name has a meaning only in front of "!".
    if (token.kind != Token::Identifier)
        return fail();

    const QString upper = token.text.toUpper();
    if (upper == QLatin1String("TRUE") || upper == QLatin1String("FALSE")) {
        auto node = std::make_unique<Node>();
        node->kind = Node::BooleanLiteral;
        node->number = upper == QLatin1String("TRUE") ? 1 : 0;
        ++position;
        return node;
    }
    if (parseCellReference(token.text, nullptr, nullptr))
        return parseReference(QString());
    // Letters alone may be a name, so the colon decides: A:C is a range of columns, while A by
    // itself becomes a Name node.
    if (atOperator(1, ":") && (parseColumnReference(token.text, &column) || parseRowReference(token.text, &row)))
        return parseReference(QString());
    if (atOperator(1, "(")) {
        auto node = std::make_unique<Node>();
        node->kind = Node::FunctionCall;
        node->function = upper;
        position += 2;
        if (atOperator(")")) {
            ++position;
            return node;
        }
        while (!failed) {
            // Arguments start again at the loosest level, which also counts them as nesting. Once
            // a comma is consumed another argument must follow, so SUM(1,) fails at the closing
            // parenthesis.
            auto argument = parseComparison();
            // The tallest argument sets the height: for F(1, 2+3) the arguments have heights 1 and
            // 2, so the call gets 3. A call without arguments keeps 1.
            node->height = std::max(node->height, argument->height + 1);
            node->children.push_back(std::move(argument));
            if (!atOperator(","))
                break;
            ++position;
        }
        if (node->height > calc_limits::kMaxTreeHeight)
            failed = true;
        if (atOperator(")"))
            ++position;
        else
            failed = true;
        return node;
    }
    auto node = std::make_unique<Node>();
    node->kind = Node::Name;
    node->text = token.text;
    ++position;
    return node;
}

void Parser::skipSheetPrefix()
{
    // The second corner may carry a sheet name too, as in Sheet1!A1:Sheet1!B2. It is stepped over,
    // and the node keeps the sheet passed in for the first corner.
    const Token& token = current();
    if ((token.kind == Token::Identifier || token.kind == Token::QuotedName) && atOperator(1, "!"))
        position += 2;
}

std::unique_ptr<Node> Parser::parseReference(const QString& sheet)
{
    const Token& first = current();
    auto node = std::make_unique<Node>();
    node->sheet = sheet;
    int row = 0;
    int column = 0;

    if (first.kind == Token::Identifier && parseCellReference(first.text, &row, &column)) {
        ++position;
        node->kind = Node::CellReference;
        // The first corner is stored before the second is parsed, because `row` and `column` are
        // then reused.
        node->row = row;
        node->column = column;
        if (!atOperator(":"))
            return node;
        ++position;
        skipSheetPrefix();
        const Token& second = current();
        if (second.kind != Token::Identifier || !parseCellReference(second.text, &row, &column))
            return fail();
        ++position;
        node->kind = Node::RangeReference;
        // Corners are kept in the order written: B2:A1 gives row 1 and lastRow 0, so users of the
        // node must not assume that row is the smaller.
        node->lastRow = row;
        node->lastColumn = column;
        return node;
    }

    // Whole columns (A:C) and whole rows (3:5) reach to the grid's edge; walks clip them.
    if (!atOperator(1, ":"))
        return fail();
    // A:C gives columns 0 to 2 with the full span of rows. Both sides must be bare columns, so
    // A:C5 fails.
    if (first.kind == Token::Identifier && parseColumnReference(first.text, &column)) {
        position += 2;
        skipSheetPrefix();
        int lastColumn = 0;
        if (current().kind != Token::Identifier || !parseColumnReference(current().text, &lastColumn))
            return fail();
        ++position;
        node->kind = Node::RangeReference;
        node->row = 0;
        node->column = column;
        node->lastRow = calc_limits::kLastGridRow;
        node->lastColumn = lastColumn;
        return node;
    }
    // 3:5 gives rows 2 to 4 with the full span of columns. Number and dollar forms may be mixed,
    // as in $3:5.
    if (readRowCorner(first, &row)) {
        position += 2;
        skipSheetPrefix();
        int lastRow = 0;
        if (!readRowCorner(current(), &lastRow))
            return fail();
        ++position;
        node->kind = Node::RangeReference;
        node->row = row;
        node->column = 0;
        node->lastRow = lastRow;
        node->lastColumn = calc_limits::kLastGridColumn;
        return node;
    }
    return fail();
}

std::unique_ptr<Node> parseFormula(const QString& text)
{
    bool ok = false;
    std::vector<Token> tokens = tokenize(text, &ok);
    if (!ok)
        return nullptr;
    Parser parser(std::move(tokens));
    auto root = parser.parseComparison();
    // Parsing can stop early without setting `failed`: for "1 2" the root is the literal 1 and the
    // current token is 2. Requiring End turns that into null.
    if (parser.failed || parser.current().kind != Token::End)
        return nullptr;
    return root;
}

} // namespace formula
