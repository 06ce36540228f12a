/*
 * Evaluates the text functions of formulas and registers them by name in a FunctionTable. A
 * function gets the call node and the evaluation context, pulls its arguments through shared
 * helpers and returns a Value, with failures returned as error Values too. Functions that begin
 * with a text argument go through firstText, which leaves either the text or the error to hand
 * back. Numeric arguments are range-checked as doubles before truncateToInt makes them ints, and
 * joins and substitutions refuse to build text longer than calc_limits::kMaxTextLength.
 */
#include "spreadsheet/formula_functions.h"

#include "spreadsheet/calc_limits.h"
#include "spreadsheet/number_format.h"

#include <climits>

namespace formula {
namespace {

// Reads a1 as text after the n = 0 check that every text function starts with.
bool firstText(const Node& call, EvaluationContext& context, QString* text, Value* error)
{
    if (argumentCount(call) == 0) {
        *error = valueError();
        return false;
    }
    // Callers return *error as their own result whenever this is false, so a failing path has to
    // fill it.
    return argumentText(call, 0, context, text, error);
}

Value functionLen(const Node& call, EvaluationContext& context)
{
    QString text;
    Value error;
    if (!firstText(call, context, &text, &error))
        return error;
    // QString counts UTF-16 code units, so a character outside the basic plane counts as two.
    // LEFT, RIGHT, MID and FIND use the same unit, which keeps lengths and positions consistent.
    return Value::makeNumber(text.size());
}

Value functionUpper(const Node& call, EvaluationContext& context)
{
    QString text;
    Value error;
    if (!firstText(call, context, &text, &error))
        return error;
    return Value::makeText(text.toUpper());
}

Value functionLower(const Node& call, EvaluationContext& context)
{
    QString text;
    Value error;
    if (!firstText(call, context, &text, &error))
        return error;
    return Value::makeText(text.toLower());
}

Value leftOrRight(const Node& call, EvaluationContext& context, bool left)
{
    QString text;
    Value error;
    if (!firstText(call, context, &text, &error))
        return error;
    int count = 1;
    if (argumentCount(call) >= 2) {
        bool ok = false;
        const double n = argumentNumber(call, 1, context, &ok);
        // The negated comparison also rejects NaN, which "n < 0" would let through. Zero is
        // accepted and gives empty text.
        if (!ok || !(n >= 0))
            return valueError();
        count = truncateToInt(n);
    }
    return Value::makeText(left ? text.left(count) : text.right(count));
}

Value functionLeft(const Node& call, EvaluationContext& context)
{
    return leftOrRight(call, context, true);
}

Value functionRight(const Node& call, EvaluationContext& context)
{
    return leftOrRight(call, context, false);
}

Value functionMid(const Node& call, EvaluationContext& context)
{
    QString text;
    Value error;
    if (!firstText(call, context, &text, &error))
        return error;
    if (argumentCount(call) < 3)
        return valueError();
    bool ok = false;
    const double start = argumentNumber(call, 1, context, &ok);
    if (!ok)
        return valueError();
    const double length = argumentNumber(call, 2, context, &ok);
    if (!ok || !(start >= 1) || !(length >= 0))
        return valueError();
    // Formula positions count from 1 and QString from 0: MID("spreadsheet", 7, 5) reads from index
    // 6 and gives "sheet".
    const int from = truncateToInt(start) - 1;
    // A start behind the end is empty text here, whereas FIND treats it as an error.
    if (from >= text.size())
        return Value::makeText(QString());
    return Value::makeText(text.mid(from, truncateToInt(length)));
}

Value concatenate(const Node& call, EvaluationContext& context)
{
    QString text;
    bool tooLong = false;
    auto append = [&text, &tooLong](const QString& part) {
        // The size is tested before appending, so text stays within the limit, and a result of
        // exactly the limit is accepted. Once a part does not fit, the visitor callback returns
        // false and the partial text is given up for an error.
        if (text.size() + part.size() > calc_limits::kMaxTextLength)
            tooLong = true;
        else
            text += part;
    };
    const Value failure = visitArgumentValues(call, context, [&](const Value& value, bool) {
        append(value.toText());
        return !tooLong;
    });
    if (failure.isError())
        return failure;
    return tooLong ? valueError() : Value::makeText(text);
}

// A built text within the length limit, else "#VALUE!".
Value boundedText(const QString& text)
{
    return text.size() > calc_limits::kMaxTextLength ? valueError() : Value::makeText(text);
}

Value functionText(const Node& call, EvaluationContext& context)
{
    if (argumentCount(call) != 2)
        return valueError();
    const Value value = argument(call, 0, context);
    if (value.isError())
        return value;
    const Value format = argument(call, 1, context);
    if (format.isError())
        return format;
    // The format is evaluated before this test, so an error in it surfaces even when the value is
    // not a number and the format goes unused.
    if (value.type != Value::Number)
        return Value::makeText(value.toText());
    const QString text = formatSpreadsheetNumber(value.number, format.toText(), false);
    // The formatter returns an empty string when it has nothing to show, for example when percent
    // signs overflow the number; the plain text of the value stands in.
    return Value::makeText(text.isEmpty() ? value.toText() : text);
}

Value functionValue(const Node& call, EvaluationContext& context)
{
    QString text;
    Value error;
    if (!firstText(call, context, &text, &error))
        return error;
    const QString s = text.trimmed();
    double number = 0;
    // "12.5%" becomes 0.125. Text that ends in "%" without a readable number before it falls
    // through both later attempts and ends as an error.
    if (s.endsWith(QLatin1Char('%')) && readNumberText(s.left(s.size() - 1), &number))
        return Value::makeNumber(number / 100);
    if (readNumberText(s, &number))
        return Value::makeNumber(number);
    const QDate date = QDate::fromString(s, QStringLiteral("yyyy-MM-dd"));
    if (date.isValid() && date.year() >= 1900)
        return Value::makeNumber(dateToSerial(date));
    return valueError();
}

Value functionTrim(const Node& call, EvaluationContext& context)
{
    QString text;
    Value error;
    if (!firstText(call, context, &text, &error))
        return error;
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        // A space is kept only after a kept character that is not a space, so "  a  b " becomes "a
        // b ". At most one space can then be left at the end, which is why a single chop is
        // enough. Tabs and other white space are not touched.
        if (ch == QLatin1Char(' ') && (out.isEmpty() || out.endsWith(QLatin1Char(' '))))
            continue;
        out += ch;
    }
    if (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return Value::makeText(out);
}

Value functionSubstitute(const Node& call, EvaluationContext& context)
{
    QString text;
    Value error;
    if (!firstText(call, context, &text, &error))
        return error;
    if (argumentCount(call) < 3)
        return valueError();
    const Value oldValue = argument(call, 1, context);
    const Value newValue = argument(call, 2, context);
    if (oldValue.isError())
        return oldValue;
    if (newValue.isError())
        return newValue;
    const QString oldText = oldValue.toText();
    const QString newText = newValue.toText();
    if (argumentCount(call) >= 4) {
        bool ok = false;
        const double instance = argumentNumber(call, 3, context, &ok);
        // The instance is validated before the shortcut for an empty search text, so an instance
        // of 0 is an error even when there is nothing to search for.
        if (!ok || !(instance >= 1))
            return valueError();
        if (oldText.isEmpty())
            return Value::makeText(text);
        const int wanted = truncateToInt(instance);
        int from = 0;
        for (int found = 1;; ++found) {
            const int at = text.indexOf(oldText, from, Qt::CaseSensitive);
            if (at < 0)
                return Value::makeText(text);
            if (found == wanted)
                return boundedText(text.left(at) + newText + text.mid(at + oldText.size()));
            // Matches do not overlap: searching "aaaa" for "aa" finds index 0 and then index 2.
            // When the text runs out before the wanted match, it is returned unchanged.
            from = at + oldText.size();
        }
    }
    if (oldText.isEmpty())
        return Value::makeText(text);
    // Bound the result before building it: every occurrence may grow the text.
    qint64 occurrences = 0;
    // The search moves on by the length of the old text, so an empty one would loop forever; the
    // early return above rules that out.
    for (int at = text.indexOf(oldText); at >= 0; at = text.indexOf(oldText, at + oldText.size()))
        ++occurrences;
    // The cast makes the arithmetic 64-bit, and the difference may be negative when the text
    // shrinks. Ten characters with three matches of length 1 replaced by length 4 give 10 + 3 * 3
    // = 19.
    if (text.size() + occurrences * (qint64(newText.size()) - oldText.size()) > calc_limits::kMaxTextLength)
        return valueError();
    return Value::makeText(QString(text).replace(oldText, newText, Qt::CaseSensitive));
}

Value functionFind(const Node& call, EvaluationContext& context)
{
    QString find;
    Value error;
    if (!firstText(call, context, &find, &error))
        return error;
    if (argumentCount(call) < 2)
        return valueError();
    QString within;
    if (!argumentText(call, 1, context, &within, &error))
        return error;
    double start = 1;
    if (argumentCount(call) >= 3) {
        bool ok = false;
        start = argumentNumber(call, 2, context, &ok);
        if (!ok || !(start >= 1))
            return valueError();
    }
    const int from = truncateToInt(start) - 1;
    // A start one past the last character is let through, so that empty search text still matches
    // there: FIND("", "abc", 4) gives 4.
    if (from > within.size())
        return valueError();
    const int at = within.indexOf(find, from, Qt::CaseSensitive);
    if (at < 0)
        return valueError();
    return Value::makeNumber(at + 1);
}

} // namespace

// The functions above have internal linkage, so other code reaches them only through this table; a
// new one needs an entry here.
void addTextFunctions(FunctionTable& table)
{
    table.insert(QStringLiteral("LEN"), functionLen);
    table.insert(QStringLiteral("UPPER"), functionUpper);
    table.insert(QStringLiteral("LOWER"), functionLower);
    table.insert(QStringLiteral("LEFT"), functionLeft);
    table.insert(QStringLiteral("RIGHT"), functionRight);
    table.insert(QStringLiteral("MID"), functionMid);
    table.insert(QStringLiteral("CONCAT"), concatenate);
    table.insert(QStringLiteral("CONCATENATE"), concatenate);
    table.insert(QStringLiteral("TEXT"), functionText);
    table.insert(QStringLiteral("VALUE"), functionValue);
    table.insert(QStringLiteral("TRIM"), functionTrim);
    table.insert(QStringLiteral("SUBSTITUTE"), functionSubstitute);
    table.insert(QStringLiteral("FIND"), functionFind);
}

} // namespace formula
