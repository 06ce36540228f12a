/*
 * Builds, converts and compares the tagged Value that formulas compute with. The type says which
 * field counts: number, text or boolean, with an error keeping its literal in the text field.
 * Conversions report failure through a flag or a bool result instead of producing an error Value,
 * so callers decide what a failure means.
 */
#include "spreadsheet/formula.h"
#include "spreadsheet/formula_engine.h"

#include <cmath>

namespace formula {

Value Value::makeNumber(double number)
{
    Value value;
    value.type = Number;
    value.number = number;
    return value;
}

Value Value::makeText(const QString& text)
{
    Value value;
    value.type = Text;
    value.text = text;
    return value;
}

Value Value::makeBoolean(bool boolean)
{
    Value value;
    value.type = Boolean;
    value.boolean = boolean;
    return value;
}

Value Value::makeError(const QString& literal)
{
    Value value;
    value.type = Error;
    value.text = literal;
    return value;
}

Value Value::makeEmpty()
{
    return Value();
}

QString Value::toText() const
{
    switch (type) {
    case Number:
        // The bound keeps the cast within qint64. Larger whole numbers take the 15-digit form
        // below, so 1e15 shows as "1e+15".
        if (number == std::floor(number) && std::fabs(number) < 1e15)
            return QString::number(static_cast<qint64>(number));
        return QString::number(number, 'g', 15);
    case Text:
    case Error:
        return text;
    case Boolean:
        return boolean ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    default:
        return QString();
    }
}

// Empty counts as a valid false, and text is accepted only as TRUE or FALSE in any case, so the
// text "1" fails. A failure also returns false, which makes *ok the only way to tell the two
// apart.
bool Value::toBoolean(bool* ok) const
{
    bool good = true;
    bool result = false;
    switch (type) {
    case Empty:
        break;
    case Number:
        result = number != 0;
        break;
    case Text: {
        const QString upper = text.trimmed().toUpper();
        if (upper == QLatin1String("TRUE"))
            result = true;
        else if (upper != QLatin1String("FALSE"))
            good = false;
        break;
    }
    case Boolean:
        result = boolean;
        break;
    default:
        good = false;
        break;
    }
    if (ok)
        *ok = good;
    return result;
}

bool readNumberText(const QString& text, double* number)
{
    bool ok = false;
    // The output is written only after both checks pass, so a caller's earlier value survives a
    // failure.
    const double value = text.trimmed().toDouble(&ok);
    // "inf" and "nan" read as numbers in the C locale, but no spreadsheet takes them as such.
    if (!ok || !std::isfinite(value))
        return false;
    *number = value;
    return true;
}

bool readNumber(const Value& value, double* number)
{
    switch (value.type) {
    case Value::Number:
        *number = value.number;
        return true;
    case Value::Text:
        return readNumberText(value.text, number);
    case Value::Boolean:
        *number = value.boolean ? 1 : 0;
        return true;
    case Value::Empty:
        *number = 0;
        return true;
    default:
        return false;
    }
}

int compareValues(const Value& a, const Value& b)
{
    // An empty value takes on the zero of the other side's type, so it equals 0, empty text and
    // FALSE alike.
    auto zeroOf = [](const Value& other) {
        if (other.type == Value::Text)
            return Value::makeText(QString());
        if (other.type == Value::Boolean)
            return Value::makeBoolean(false);
        return Value::makeNumber(0);
    };
    const bool aEmpty = a.type == Value::Empty;
    const bool bEmpty = b.type == Value::Empty;
    const Value left = aEmpty && !bEmpty ? zeroOf(b) : a;
    const Value right = bEmpty && !aEmpty ? zeroOf(a) : b;

    // Different types are ordered by rank alone: numbers come before text and text before
    // booleans, so 99 is less than the text "1".
    auto rank = [](const Value& v) {
        if (v.type == Value::Text)
            return 1;
        if (v.type == Value::Boolean)
            return 2;
        return 0;
    };
    const int leftRank = rank(left);
    const int rightRank = rank(right);
    if (leftRank != rightRank)
        return leftRank < rightRank ? -1 : 1;
    if (leftRank == 1) {
        // Case is ignored, so "abc" equals "ABC" here, although FIND and SUBSTITUTE tell them
        // apart.
        const int c = QString::compare(left.text, right.text, Qt::CaseInsensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    if (leftRank == 2)
        return left.boolean == right.boolean ? 0 : (left.boolean ? 1 : -1);
    const double difference = left.number - right.number;
    if (difference < 0)
        return -1;
    if (difference > 0)
        return 1;
    return 0;
}

} // namespace formula
