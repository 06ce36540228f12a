/*
 * Turns a number and a spreadsheet format code into the text a cell shows. formatSpreadsheetNumber
 * splits the code at semicolons, picks one section by condition or sign, and sends it to the
 * literal, date, fraction or digit renderer. The literal, fraction and digit renderers work on the
 * absolute value, and a minus sign goes in front at the end only if chooseSection asked for it.
 * Their readers share one piece reader, so quotes, brackets and escapes mean the same in each, and
 * fills stay marked in the output until resolveFills settles them.
 */
#include "spreadsheet/number_format.h"

#include "spreadsheet/calc_limits.h"
#include "spreadsheet/number_format_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace number_format_detail;

// Reads the piece that starts at position, which must be a valid index, and sets next to the first
// character behind it. For "ab"c with its quotes, the closing quote is at index 3, the text is ab
// and next is 4. The text is a reference into section, so section has to outlive the piece.
SectionPiece number_format_detail::readMarkedPiece(const QString& section, int position)
{
    SectionPiece piece;
    const int length = section.size();
    const QChar ch = section.at(position);
    if (ch == QLatin1Char('"') || ch == QLatin1Char('[')) {
        const bool quoted = ch == QLatin1Char('"');
        // The first closing character ends the piece: brackets do not nest, and a backslash inside
        // quotes escapes nothing.
        const int close = section.indexOf(QLatin1Char(quoted ? '"' : ']'), position + 1);
        if (close < 0) {
            // next is not set here, so callers must stop at an unclosed piece instead of moving on
            // to next.
            piece.kind = SectionPiece::Unclosed;
            return piece;
        }
        piece.kind = quoted ? SectionPiece::Text : SectionPiece::Tag;
        piece.text = section.midRef(position + 1, close - position - 1);
        piece.next = close + 1;
    } else if (ch == QLatin1Char('\\') && position + 1 < length) {
        piece.kind = SectionPiece::Text;
        piece.text = section.midRef(position + 1, 1);
        piece.next = position + 2;
    } else if ((ch == QLatin1Char('_') || ch == QLatin1Char('*')) && position + 1 < length) {
        piece.kind = ch == QLatin1Char('*') ? SectionPiece::Fill : SectionPiece::Padding;
        piece.text = section.midRef(position + 1, 1);
        piece.next = position + 2;
    } else {
        // A backslash, underscore or asterisk at the very end has no character to act on and also
        // lands here as an ordinary character.
        piece.next = position + 1;
    }
    return piece;
}

QString number_format_detail::resolveFills(const QString& text)
{
    if (!text.contains(QChar(kFillMark)))
        return text;
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).unicode() != kFillMark) {
            out += text.at(i);
            continue;
        }
        // Shown once between texts; nothing at either end.
        const int after = i + 2;
        // A fill directly followed by another fill gives way to it: text a, fill x, fill y, text b
        // comes out as "ayb".
        const bool textAfter = after < text.size() && text.at(after).unicode() != kFillMark;
        if (!out.isEmpty() && textAfter)
            out += text.at(i + 1);
        // A fill takes two characters, the mark and the one to repeat. The loop steps over the
        // first and this over the second, so the repeated character is not copied as text.
        ++i;
    }
    return out;
}

namespace {

struct FormatSection {
    QString text; // as written between the separators
    // The operator and value below mean something only while this is true.
    bool hasCondition = false;
    QString conditionOperator;
    double conditionValue = 0;
};

// The parsed form of a digit section. "$#,##0.00%" gives the prefix "$", the integer pattern
// "###0" with grouping on, the fraction pattern "00", one percent and the suffix "%". While
// numeric is false no placeholder was found, and the section has to be rendered as literal text.
struct NumberPattern {
    QString prefix;
    QString suffix;
    QString integerPattern;
    QString fractionPattern;
    bool hasDecimalPoint = false;
    bool groupThousands = false;
    int scaleCount = 0;
    int percentCount = 0;
    bool scientific = false;
    bool exponentPlus = false;
    int exponentDigits = 2;
    bool numeric = false;
};

bool isPlaceholder(QChar ch)
{
    return ch == QLatin1Char('#') || ch == QLatin1Char('0') || ch == QLatin1Char('?');
}

double powerOfTen(int exponent)
{
    return std::pow(10.0, exponent);
}

QString formatGeneralNumber(double value)
{
    if (!std::isfinite(value))
        return QString();
    const double rounded = std::round(value);
    // A value within 1e-10 of a whole number prints as that number, so 5.00000000001 shows as 5.
    // The upper bound stays below 2^53, where whole doubles are exact, and keeps the cast in
    // range.
    if (std::fabs(value - rounded) < 1e-10 && std::fabs(value) < 9e15)
        return QString::number(static_cast<qint64>(rounded));
    return QString::number(value, 'g', 15);
}

// Reads a leading "[<op><number>]" of a section into its condition.
void readSectionCondition(FormatSection& section)
{
    // The two-character operators must come first: "<" would also match the start of "<=5" and
    // leave "=5", which is not a number.
    static const QLatin1String operators[] = {QLatin1String("<="), QLatin1String(">="), QLatin1String("<>"),
                                              QLatin1String("<"),  QLatin1String(">"),  QLatin1String("=")};
    const QString trimmed = section.text.trimmed();
    const int close = trimmed.indexOf(QLatin1Char(']'));
    // A closing bracket at index 1 means "[]" and -1 means none, so neither can hold a condition.
    if (!trimmed.startsWith(QLatin1Char('[')) || close < 2)
        return;
    const QString inner = trimmed.mid(1, close - 1).trimmed();
    for (const QLatin1String& op : operators) {
        if (!inner.startsWith(op))
            continue;
        bool ok = false;
        const double threshold = inner.mid(op.size()).trimmed().toDouble(&ok);
        if (ok) {
            section.hasCondition = true;
            section.conditionOperator = op;
            section.conditionValue = threshold;
        }
        // The first operator that matches settles the matter, even if no number follows it.
        // "[<=100]0" yields "<=" and 100, while a tag such as "[Red]" matches no operator and
        // leaves the section without a condition.
        return;
    }
}

// The result holds at least one section, even for an empty code, and chooseSection relies on that
// when it takes the first one unchecked.
std::vector<FormatSection> splitFormatSections(const QString& code)
{
    std::vector<FormatSection> sections;
    int start = 0;
    bool inQuotes = false;
    bool inBrackets = false;
    const int length = code.size();
    for (int i = 0; i < length; ++i) {
        const QChar ch = code.at(i);
        if (inQuotes) {
            if (ch == QLatin1Char('"'))
                inQuotes = false;
        } else if (ch == QLatin1Char('\\')) {
            // Skipping the escaped character keeps "\;" from splitting the code and an escaped
            // quote from opening a quotation.
            ++i;
        } else if (ch == QLatin1Char('"')) {
            inQuotes = true;
        } else if (ch == QLatin1Char('[')) {
            inBrackets = true;
        } else if (ch == QLatin1Char(']')) {
            inBrackets = false;
        } else if (ch == QLatin1Char(';') && !inBrackets) {
            FormatSection section;
            section.text = code.mid(start, i - start);
            sections.push_back(section);
            start = i + 1;
        }
    }
    FormatSection last;
    // A code of one section is kept whole; Qt shares the text instead of copying it.
    last.text = start == 0 ? code : code.mid(start);
    sections.push_back(last);
    for (FormatSection& section : sections)
        readSectionCondition(section);
    return sections;
}

bool matchesSectionCondition(const FormatSection& section, double value)
{
    const QString& op = section.conditionOperator;
    const double t = section.conditionValue;
    if (op == QLatin1String("<"))
        return value < t;
    if (op == QLatin1String("<="))
        return value <= t;
    if (op == QLatin1String(">"))
        return value > t;
    if (op == QLatin1String(">="))
        return value >= t;
    if (op == QLatin1String("="))
        return value == t;
    if (op == QLatin1String("<>"))
        return !(value == t);
    return false;
}

// Picks the section for a value; *minus tells whether a "-" is to be put in front.
const FormatSection& chooseSection(const std::vector<FormatSection>& sections, double value, bool* minus)
{
    *minus = false;
    // A single condition anywhere switches off the choice by sign. The first matching section
    // wins, then the first one without a condition: with "[>=100]0;0.0", 250 takes "0" and 7.5
    // takes "0.0". The result refers to an element of sections, so the vector must outlive it.
    const bool anyCondition =
        std::any_of(sections.begin(), sections.end(), [](const FormatSection& s) { return s.hasCondition; });
    if (anyCondition) {
        const FormatSection* firstUnconditioned = nullptr;
        for (const FormatSection& section : sections) {
            if (!section.hasCondition) {
                if (!firstUnconditioned)
                    firstUnconditioned = &section;
            } else if (matchesSectionCondition(section, value)) {
                return section;
            }
        }
        return firstUnconditioned ? *firstUnconditioned : sections.front();
    }
    if (value > 0)
        return sections[0];
    if (value < 0) {
        // A separate negative section writes its own sign, so "0;(0)" shows -5 as "(5)". Only when
        // the first section has to serve negative numbers as well is a minus requested.
        if (sections.size() >= 2)
            return sections[1];
        *minus = true;
        return sections[0];
    }
    return sections.size() >= 3 ? sections[2] : sections[0];
}

// Decides whether a section goes to the number renderer. Placeholders that are quoted or escaped
// are literal text and do not count.
bool hasDigitPlaceholder(const QString& text)
{
    bool inQuotes = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('"'))
            inQuotes = !inQuotes;
        else if (inQuotes)
            continue;
        else if (ch == QLatin1Char('\\'))
            ++i;
        else if (isPlaceholder(ch))
            return true;
    }
    return false;
}

// The literal text of a section. With a general number given, an unquoted
// "General" (any case) stands for it, as in "[Blue]General" or "General;-General";
// *replaced tells whether that happened.
QString renderLiteralSection(const QString& text, const QString& generalNumber = QString(),
                             bool* replaced = nullptr)
{
    static const QLatin1String general("General");
    QString out;
    const int length = text.size();
    for (int i = 0; i < length;) {
        const SectionPiece piece = readSectionPiece(text, i);
        // An unclosed quote or bracket ends the section; what was rendered before it is kept.
        if (piece.kind == SectionPiece::Unclosed)
            break;
        // Tags and padding add nothing to the literal text, so "[Blue]" vanishes. Fills are still
        // unresolved in the result, and it has to pass through resolveFills before it is shown.
        if (piece.kind != SectionPiece::Other) {
            if (piece.kind == SectionPiece::Text)
                out += piece.text;
            else if (piece.kind == SectionPiece::Fill)
                out += fillText(piece);
            // A null string means that no general number was given, and the word then stays
            // ordinary text.
            i = piece.next;
        } else if (!generalNumber.isNull() && text.midRef(i, general.size()).compare(general, Qt::CaseInsensitive) == 0) {
            out += generalNumber;
            i += general.size();
            if (replaced)
                *replaced = true;
        } else {
            out += text.at(i++);
        }
    }
    return out;
}

// A coarse test that is also true for the word inside quotes. Whether it was really replaced is
// known only from the flag of renderLiteralSection.
bool mentionsGeneral(const QString& text)
{
    return text.contains(QLatin1String("general"), Qt::CaseInsensitive);
}

// The currency text of a "[$...]" tag: after "$" up to the first "-".
QString currencyText(const QString& content)
{
    // The search starts behind the "$". "$€-407" gives "€", and "$-409", with the dash at index 1,
    // gives empty text, so a tag that names only a locale shows nothing.
    const int dash = content.indexOf(QLatin1Char('-'), 1);
    return dash < 0 ? content.mid(1) : content.mid(1, dash - 1);
}

// Appends what a piece shows beside the digits: its text, or a currency tag's symbol.
void appendShownText(QString* out, const SectionPiece& piece)
{
    if (piece.kind == SectionPiece::Text)
        out->append(piece.text);
    else if (piece.kind == SectionPiece::Fill)
        out->append(fillText(piece));
    else if (piece.kind == SectionPiece::Tag && piece.text.startsWith(QLatin1Char('$')))
        out->append(currencyText(piece.text.toString()));
}

// Works in two stages. The loop sorts the characters into prefix, pattern and suffix; the pattern
// is then taken apart by removing percent signs, the exponent and scaling commas, in that order,
// before it is split at the decimal point. Each step relies on the earlier ones having removed
// their characters.
NumberPattern parseNumberPattern(const QString& section)
{
    NumberPattern p;
    QString digits;
    digits.reserve(section.size());
    bool placeholderSeen = false;
    bool patternEnded = false;
    QString* target = &p.prefix;
    const int length = section.size();
    for (int i = 0; i < length;) {
        const SectionPiece piece = readSectionPiece(section, i);
        if (piece.kind == SectionPiece::Unclosed)
            break;
        if (piece.kind != SectionPiece::Other) {
            appendShownText(target, piece);
            i = piece.next;
            continue;
        }
        const QChar ch = section.at(i++);
        // An "E" before the first placeholder is plain text, so "EUR 0" keeps its prefix whole.
        const bool exponentLetter = (ch == QLatin1Char('E') || ch == QLatin1Char('e')) && placeholderSeen;
        const ushort u = ch.unicode();
        if (isPlaceholder(ch) || u == '.' || u == ',' || u == '%' || u == '/' || exponentLetter) {
            // Once an unmarked literal has followed a placeholder, the digit pattern is closed and
            // later pattern characters are suffix text.
            if (patternEnded) {
                target->append(ch);
            } else {
                digits += ch;
                if (isPlaceholder(ch))
                    placeholderSeen = true;
                // From the first pattern character on, literals belong behind the number, so the
                // target moves from prefix to suffix.
                target = &p.suffix;
            }
            continue;
        }
        // A sign belongs to the exponent only directly after the "E"; elsewhere, as in "-0", it is
        // literal text.
        if ((ch == QLatin1Char('+') || ch == QLatin1Char('-')) && !patternEnded
            && (digits.endsWith(QLatin1Char('E')) || digits.endsWith(QLatin1Char('e')))) {
            digits += ch;
            continue;
        }
        target->append(ch);
        if (placeholderSeen)
            patternEnded = true;
    }
    if (!placeholderSeen)
        return p;
    p.numeric = true;

    // Percent signs multiply; they show where they stand relative to the digits.
    int firstPlaceholder = -1;
    for (int i = 0; i < digits.size(); ++i) {
        if (isPlaceholder(digits.at(i))) {
            firstPlaceholder = i;
            break;
        }
    }
    if (digits.contains(QLatin1Char('%'))) {
        QString leadingPercents;
        QString trailingPercents;
        QString stripped;
        for (int i = 0; i < digits.size(); ++i) {
            if (digits.at(i) == QLatin1Char('%')) {
                ++p.percentCount;
                (i < firstPlaceholder ? leadingPercents : trailingPercents) += QLatin1Char('%');
            } else {
                stripped += digits.at(i);
            }
        }
        p.prefix += leadingPercents;
        // The percent signs were read before the literals already in the suffix, so they go in
        // front of them: a percent sign followed by a quoted " x" shows as "% x".
        p.suffix.prepend(trailingPercents);
        digits = stripped;
    }

    int firstE = -1;
    for (int i = 0; i < digits.size(); ++i) {
        if (digits.at(i) == QLatin1Char('E') || digits.at(i) == QLatin1Char('e')) {
            firstE = i;
            break;
        }
    }
    // For "0.00E+00" the pattern keeps "0.00", the plus is noted and the exponent gets two digits.
    // A negative exponent shows its minus whichever sign the code has; the plus only makes
    // positive ones show theirs.
    if (firstE >= 0) {
        p.scientific = true;
        QString exponent = digits.mid(firstE + 1);
        digits.truncate(firstE);
        p.exponentPlus = exponent.startsWith(QLatin1Char('+'));
        exponent.remove(QLatin1Char('+'));
        exponent.remove(QLatin1Char('-'));
        p.exponentDigits = std::max(1, static_cast<int>(exponent.count(QLatin1Char('0'))));
    }

    // Commas after the last digit placeholder scale by 1,000 each, wherever the point stands.
    int lastPlaceholder = -1;
    for (int i = digits.size() - 1; i >= 0; --i) {
        if (isPlaceholder(digits.at(i))) {
            lastPlaceholder = i;
            break;
        }
    }
    // Going backwards keeps the indices still to be visited valid while characters are removed.
    // "0.0,," ends as "0.0" with a scale count of 2.
    for (int i = digits.size() - 1; i > lastPlaceholder; --i) {
        if (digits.at(i) == QLatin1Char(',')) {
            ++p.scaleCount;
            digits.remove(i, 1);
        }
    }

    if (digits.contains(QLatin1Char('/'))) {
        // A fraction without a usable denominator: a fixed-point number with two decimals.
        QString integer = digits.left(digits.indexOf(QLatin1Char('/')));
        integer.remove(QLatin1Char(','));
        integer.remove(QLatin1Char('.'));
        p.integerPattern = integer;
        p.fractionPattern = QStringLiteral("00");
        p.hasDecimalPoint = true;
        return p;
    }

    const int point = digits.indexOf(QLatin1Char('.'));
    QString integer = digits;
    if (point >= 0) {
        p.hasDecimalPoint = true;
        p.fractionPattern = digits.mid(point + 1);
        integer = digits.left(point);
    }
    // Commas right before the decimal point scale too, so "0,.0" divides by 1,000. They must be
    // gone before the grouping test below, which would otherwise take them for thousands
    // separators.
    while (integer.endsWith(QLatin1Char(','))) {
        integer.chop(1);
        ++p.scaleCount;
    }
    // Any comma still left switches grouping on, wherever it stands; separators are later placed
    // by digit count and not by the pattern.
    p.groupThousands = integer.contains(QLatin1Char(','));
    integer.remove(QLatin1Char(','));
    p.integerPattern = integer;
    return p;
}

// Integer digits laid into a placeholder pattern: "0" pads with zeros, "?" with spaces.
QString layIntegerDigits(QString digits, const QString& pattern)
{
    // A number with more digits than the pattern is kept in full; the pattern can only add
    // characters in front.
    const int zeros = pattern.count(QLatin1Char('0'));
    if (digits.size() < zeros)
        digits = QString(zeros - digits.size(), QLatin1Char('0')) + digits;
    if (pattern.size() > digits.size()) {
        QString lead;
        const int extra = pattern.size() - digits.size();
        for (int i = 0; i < extra; ++i) {
            const QChar ch = pattern.at(i);
            if (ch == QLatin1Char('?'))
                lead += QLatin1Char(' ');
            else if (ch == QLatin1Char('0'))
                lead += QLatin1Char('0');
        }
        digits = lead + digits;
    }
    return digits;
}

QString insertGroupSeparators(const QString& digits)
{
    QString out;
    const int length = digits.size();
    for (int i = 0; i < length; ++i) {
        // A comma goes in front of a digit when the count of digits from there to the end is a
        // multiple of 3: "1234567" breaks at indices 1 and 4 into "1,234,567". The input must be
        // digits only, which is why callers skip text padded with spaces.
        if (i > 0 && (length - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits.at(i);
    }
    return out;
}

// x (>= 0) rounded half away from zero to `decimals` places, in fixed notation.
QString fixedDigits(double x, int decimals)
{
    const double factor = powerOfTen(decimals);
    const double scaled = std::round(x * factor);
    // Below 2^53 the rounded value is an exact integer whose digits are the answer.
    if (std::isfinite(scaled) && scaled < 9007199254740992.0 && decimals <= 17) {
        QString digits = QString::number(static_cast<qint64>(scaled));
        if (decimals == 0)
            return digits;
        // The zeros make sure that a digit stands before the point. For 0.05 with two decimals the
        // scaled value is 5, padded to "005", and the point goes in at index 1.
        if (digits.size() <= decimals)
            digits.prepend(QString(decimals + 1 - digits.size(), QLatin1Char('0')));
        digits.insert(digits.size() - decimals, QLatin1Char('.'));
        return digits;
    }
    return QString::number(x, 'f', decimals);
}

QString renderNumberPattern(double x, const QString& section, bool zeroSection = false);

// ---- Fractions -------------------------------------------------------------

struct FractionPattern {
    QString prefix;
    QString integerPattern; // empty: an improper fraction
    bool groupThousands = false;
    QString separator;      // literal text between the whole part and the numerator
    QString numeratorPattern;
    QString denominatorPattern; // placeholders, or empty with a fixed denominator
    std::int64_t fixedDenominator = 0;
    QString suffix;
};

// One piece of a section: a placeholder, "/", or literal text.
struct FractionItem {
    enum Kind { Placeholder, Slash, Literal } kind;
    QString text;
};

// Splits a section into items the way the number pattern reads it; false when it is no fraction code.
bool parseFractionPattern(const QString& section, FractionPattern* out)
{
    if (!section.contains(QLatin1Char('/')))
        return false;
    std::vector<FractionItem> items;
    // Adjoining literal text becomes one item. The search for the whole part depends on this,
    // because it expects a single literal between the whole part and the numerator.
    auto literal = [&items](const QString& text) {
        if (text.isEmpty())
            return;
        if (!items.empty() && items.back().kind == FractionItem::Literal)
            items.back().text += text;
        else
            items.push_back({FractionItem::Literal, text});
    };
    const int length = section.size();
    for (int i = 0; i < length;) {
        const SectionPiece piece = readSectionPiece(section, i);
        if (piece.kind == SectionPiece::Unclosed)
            break;
        if (piece.kind != SectionPiece::Other) {
            QString shown;
            appendShownText(&shown, piece);
            literal(shown);
            i = piece.next;
            continue;
        }
        const QChar ch = section.at(i++);
        // Filing such a comma as a placeholder keeps the run unbroken for the backward walks
        // below; it is taken out of the patterns afterwards.
        if (isPlaceholder(ch) || (ch == QLatin1Char(',') && !items.empty()
                                             && items.back().kind == FractionItem::Placeholder)) {
            // A comma between placeholders groups the whole part.
            items.push_back({FractionItem::Placeholder, QString(ch)});
        } else if (ch == QLatin1Char('/')) {
            items.push_back({FractionItem::Slash, QString(ch)});
        } else {
            literal(QString(ch));
        }
    }

    int slash = -1;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (items[i].kind == FractionItem::Slash) {
            slash = i;
            break;
        }
    }
    // The first slash decides. It needs a placeholder directly before it and something after it;
    // otherwise the section is left to the number pattern reader.
    if (slash <= 0 || slash + 1 >= static_cast<int>(items.size())
        || items[slash - 1].kind != FractionItem::Placeholder)
        return false;

    FractionPattern p;
    int end = slash + 1;
    if (items[end].kind == FractionItem::Placeholder) {
        while (end < static_cast<int>(items.size()) && items[end].kind == FractionItem::Placeholder)
            p.denominatorPattern += items[end++].text;
    } else {
        // A fixed denominator: the digits right after "/".
        const QString& text = items[end].text;
        int digits = 0;
        while (digits < text.size() && text.at(digits).isDigit() && text.at(digits).unicode() < 0x80)
            ++digits;
        if (digits == 0 || digits > 9)
            return false;
        p.fixedDenominator = text.left(digits).toLongLong();
        if (p.fixedDenominator <= 0)
            return false;
        items[end].text = text.mid(digits);
        if (items[end].text.isEmpty())
            ++end;
    }
    for (int i = end; i < static_cast<int>(items.size()); ++i)
        p.suffix += items[i].text;

    // The unbroken run of placeholders before the slash is the numerator, found by walking
    // backwards from it.
    int start = slash - 1;
    while (start > 0 && items[start - 1].kind == FractionItem::Placeholder)
        --start;
    for (int i = start; i < slash; ++i)
        p.numeratorPattern += items[i].text;
    p.numeratorPattern.remove(QLatin1Char(','));
    p.denominatorPattern.remove(QLatin1Char(','));

    // A whole part exists only if a literal and another run of placeholders stand before the
    // numerator. "# ?/?" gives the whole part "#", the separator " " and the numerator "?", while
    // "?/?" has no whole part and shows an improper fraction.
    int integerEnd = start;
    if (integerEnd > 0 && items[integerEnd - 1].kind == FractionItem::Literal) {
        int integerStart = integerEnd - 1;
        if (integerStart > 0 && items[integerStart - 1].kind == FractionItem::Placeholder) {
            p.separator = items[integerStart].text;
            integerEnd = integerStart;
            integerStart = integerEnd;
            while (integerStart > 0 && items[integerStart - 1].kind == FractionItem::Placeholder)
                --integerStart;
            for (int i = integerStart; i < integerEnd; ++i)
                p.integerPattern += items[i].text;
            p.groupThousands = p.integerPattern.contains(QLatin1Char(','));
            p.integerPattern.remove(QLatin1Char(','));
            integerEnd = integerStart;
        }
    }
    // Placeholders before the whole part have no digits to show.
    for (int i = 0; i < integerEnd; ++i) {
        if (items[i].kind == FractionItem::Literal)
            p.prefix += items[i].text;
    }
    *out = p;
    return true;
}

// The closest fraction to v (v >= 0) whose denominator is at most maxDenominator.
void closestFraction(double v, std::int64_t maxDenominator, std::int64_t* numerator, std::int64_t* denominator)
{
    // Continued-fraction convergents; the last step may take a semiconvergent.
    std::int64_t p0 = 0, q0 = 1, p1 = 1, q1 = 0;
    // p1/q1 is the current approximation and p0/q0 the one before it; every step combines them
    // into a closer one with a larger denominator until the limit is reached.
    double x = v;
    for (int step = 0; step < 64; ++step) {
        const double a = std::floor(x);
        const std::int64_t ai = static_cast<std::int64_t>(a);
        const std::int64_t q2 = q0 + ai * q1;
        // The next denominator would be too large, so the largest multiple k that still fits is
        // tried and taken only if it comes closer. For 0.14159 with a limit of 99, the next
        // denominator after 1/7 would be 106; k = 14 gives 14/99, which beats 1/7. The test of q1
        // prevents a division by zero.
        if (q1 > 0 && q2 > maxDenominator) {
            const std::int64_t k = (maxDenominator - q0) / q1;
            const std::int64_t pk = p0 + k * p1;
            const std::int64_t qk = q0 + k * q1;
            if (k > 0 && std::fabs(v - double(pk) / double(qk)) < std::fabs(v - double(p1) / double(q1))) {
                p1 = pk;
                q1 = qk;
            }
            break;
        }
        const std::int64_t p2 = p0 + ai * p1;
        p0 = p1;
        q0 = q1;
        p1 = p2;
        q1 = q2;
        const double rest = x - a;
        // Stops once the fraction is as good as exact, before the reciprocal of a tiny rest brings
        // in rounding noise; 0.25 ends here with 1/4.
        if (rest < 1e-12 || std::fabs(v - double(p1) / double(q1)) < 1e-15)
            break;
        x = 1.0 / rest;
        // Keeps the next whole step small enough for the cast to a 64-bit integer.
        if (!std::isfinite(x) || x > 1e15)
            break;
    }
    *numerator = p1;
    *denominator = q1;
}

// The denominator text padded to its pattern on the right ("?" and "0" pad with spaces).
QString layDenominator(const QString& digits, const QString& pattern)
{
    // Numerators are padded on the left and denominators on the right, so the slash keeps its
    // column.
    QString out = digits;
    for (int i = digits.size(); i < pattern.size(); ++i) {
        if (pattern.at(i) != QLatin1Char('#'))
            out += QLatin1Char(' ');
    }
    return out;
}

QString renderFraction(double x, const FractionPattern& p)
{
    const bool mixed = !p.integerPattern.isEmpty();
    const int places = std::min(9, static_cast<int>(p.denominatorPattern.size()));
    const std::int64_t maxDenominator = p.fixedDenominator > 0
                                            ? p.fixedDenominator
                                            : std::max<std::int64_t>(1, std::int64_t(powerOfTen(places)) - 1);
    // Numerators must stay exact 64-bit integers; beyond that the number shows whole.
    if (x >= 1e15 || (!mixed && x * double(maxDenominator) >= 1e17))
        return p.prefix + layIntegerDigits(fixedDigits(x, 0), mixed ? p.integerPattern : p.numeratorPattern)
               + p.suffix;
    double whole = mixed ? std::floor(x) : 0;
    const double part = x - whole;
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    if (p.fixedDenominator > 0) {
        denominator = p.fixedDenominator;
        numerator = static_cast<std::int64_t>(std::llround(part * double(denominator)));
    } else {
        closestFraction(part, maxDenominator, &numerator, &denominator);
    }
    // Rounding can fill a whole unit. With "# ?/?", 2.97 has a fractional part whose closest
    // fraction is 1/1, so the whole part becomes 3 and the fraction disappears.
    if (mixed && numerator >= denominator) {
        whole += 1;
        numerator -= denominator;
    }

    QString text = p.prefix;
    if (mixed) {
        // A zero whole part shows no digit of its own beside a fraction, so 0.5 with "# ?/?" reads
        // "1/2". A "0" in the whole pattern still pads, and "0 ?/?" gives "0 1/2".
        const QString wholeDigits = whole == 0 && numerator != 0 ? QString() : fixedDigits(whole, 0);
        QString wholeText = layIntegerDigits(wholeDigits, p.integerPattern);
        if (p.groupThousands && !wholeText.contains(QLatin1Char(' ')))
            wholeText = insertGroupSeparators(wholeText);
        text += wholeText;
        if (numerator == 0)
            return text + p.suffix;
        // The separator appears only between two visible parts, so a blank whole part brings no
        // extra gap.
        if (!wholeText.trimmed().isEmpty())
            text += p.separator;
    }
    text += layIntegerDigits(QString::number(numerator), p.numeratorPattern);
    text += QLatin1Char('/');
    const QString denominatorDigits = QString::number(denominator);
    text += p.fixedDenominator > 0 ? denominatorDigits : layDenominator(denominatorDigits, p.denominatorPattern);
    return text + p.suffix;
}

// ---- Numbers ---------------------------------------------------------------

// `zeroSection`: the section was chosen for a zero, as the third of three or four.
QString renderNumberPattern(double x, const QString& section, bool zeroSection)
{
    // Fractions are tried first because the number pattern reader turns any remaining slash into
    // two fixed decimals.
    FractionPattern fraction;
    if (parseFractionPattern(section, &fraction))
        return renderFraction(x, fraction);

    const NumberPattern p = parseNumberPattern(section);
    // A placeholder seen by hasDigitPlaceholder may turn out to be the width character of padding,
    // as in "_0". Nothing numeric is left then, and the section is rendered as text.
    if (!p.numeric)
        return renderLiteralSection(section, mentionsGeneral(section) ? formatGeneralNumber(x) : QString());
    // A zero section without a "0" place has no digit to show: the accounting
    // zero's "-"?? is the dash alone, its places only keep the column aligned.
    // A section with nothing else to show keeps its digits, so that it never
    // renders to nothing (callers would show the stored text instead).
    if (zeroSection && !p.scientific && !p.integerPattern.contains(QLatin1Char('0'))
        && !p.fractionPattern.contains(QLatin1Char('0'))
        && !resolveFills(p.prefix + p.suffix).trimmed().isEmpty())
        return p.prefix + p.suffix;

    // Scaling comes before rounding, so the decimals apply to the number as shown: 0.125 with
    // "0.0%" becomes 12.5.
    for (int i = 0; i < p.percentCount; ++i)
        x *= 100;
    for (int i = 0; i < p.scaleCount; ++i)
        x /= 1000;
    // Enough percent signs overflow the number: nothing to show, as for infinities.
    if (!std::isfinite(x))
        return QString();

    const int decimals = p.fractionPattern.size();
    int exponent = 0;
    if (p.scientific) {
        // The logarithm of zero is not finite, so zero and extremely small values are shown as 0
        // with exponent 0.
        if (x < 1e-300) {
            x = 0;
        } else {
            exponent = static_cast<int>(std::floor(std::log10(x)));
            x = x / powerOfTen(exponent);
            const double factor = powerOfTen(decimals);
            // Rounding may lift the mantissa to 10. With "0.00E+00", 9996 has the mantissa 9.996,
            // which would show as 10.00; moving one power up gives 1.00E+04.
            if (std::round(x * factor) / factor >= 10) {
                ++exponent;
                x /= 10;
            }
        }
    }

    // The result has exactly as many fraction digits as asked for, and the loop below depends on
    // that when it reads both strings by the same index.
    const QString fixed = fixedDigits(x, decimals);
    const int point = fixed.indexOf(QLatin1Char('.'));
    const QString integerDigits = point < 0 ? fixed : fixed.left(point);
    const QString fractionDigits = point < 0 ? QString() : fixed.mid(point + 1);

    QString integerText = layIntegerDigits(integerDigits, p.integerPattern);
    if (p.groupThousands && !integerText.contains(QLatin1Char(' ')))
        integerText = insertGroupSeparators(integerText);

    QString fractionText;
    if (p.hasDecimalPoint && decimals > 0) {
        // Finds the last place that must show a digit: a nonzero one, or any digit under a "0".
        // For 1.5 with "0.0##" the digits are "500" and only the first is kept.
        int lastKept = -1;
        for (int i = 0; i < decimals; ++i) {
            if (fractionDigits.at(i) != QLatin1Char('0') || p.fractionPattern.at(i) == QLatin1Char('0'))
                lastKept = i;
        }
        fractionText = fractionDigits.left(lastKept + 1);
        bool padded = false;
        // Dropped places under "?" become spaces to keep columns aligned, while those under "#"
        // take no room.
        for (int i = lastKept + 1; i < decimals; ++i) {
            if (p.fractionPattern.at(i) == QLatin1Char('?')) {
                fractionText += QLatin1Char(' ');
                padded = true;
            }
        }
        // The point is shown only if something stands behind it, so 3 with "0.##" is "3".
        if (lastKept >= 0 || padded)
            fractionText.prepend(QLatin1Char('.'));
    }

    QString text = p.prefix + integerText + fractionText;
    // The sign is written separately and the digits come from the absolute exponent, so zero
    // padding cannot end up before the minus: 0.00012 with "0.00E+00" gives "1.20E-04".
    if (p.scientific) {
        text += QLatin1Char('E');
        if (exponent < 0)
            text += QLatin1Char('-');
        else if (p.exponentPlus)
            text += QLatin1Char('+');
        text += QString::number(std::abs(exponent)).rightJustified(p.exponentDigits, QLatin1Char('0'));
    }
    return text + p.suffix;
}

} // namespace

// Non-finite values give an empty string, which callers can take as nothing to show. Overlong
// codes are not parsed at all and fall back to the general form. date1904 matters only for date
// sections.
QString formatSpreadsheetNumber(double value, const QString& formatCode, bool date1904)
{
    if (!std::isfinite(value))
        return QString();
    if (formatCode.isEmpty() || formatCode == QLatin1String("General") || formatCode == QLatin1String("@")
        || formatCode.size() > calc_limits::kMaxFormatCodeLength)
        return formatGeneralNumber(value);

    const std::vector<FormatSection> sections = splitFormatSections(formatCode);
    bool minus = false;
    const FormatSection& section = chooseSection(sections, value, &minus);
    const bool dateCode = isDateFormatCode(formatCode);
    // With a single section the whole code is that section, so the answer already found is reused.
    const bool dateSection = sections.size() == 1 ? dateCode : isDateFormatCode(section.text);
    if (!hasDigitPlaceholder(section.text) && !dateSection) {
        if (!mentionsGeneral(section.text))
            return resolveFills(renderLiteralSection(section.text));
        bool replaced = false;
        const QString text =
            resolveFills(renderLiteralSection(section.text, formatGeneralNumber(std::fabs(value)), &replaced));
        // The sign is added only when the number really appears. With "[Blue]General" -5 shows as
        // "-5", but a section that merely quotes the word "general" stays without a sign.
        return replaced && value < 0 && minus ? QLatin1Char('-') + text : text;
    }
    // The chosen section decides: a time format's number section is no date.
    if (dateSection)
        return resolveFills(renderDateTime(value, section.text, date1904));
    // Comparing addresses tells whether the third section itself was chosen, even if another has
    // the same text. Conditions rule this out because sections are then not assigned by sign.
    const bool zeroSection = value == 0 && sections.size() >= 3 && &section == &sections[2]
        && std::none_of(sections.begin(), sections.end(), [](const FormatSection& s) { return s.hasCondition; });
    // Fills are settled before the sign is added, and the sign goes in front of the prefix: -5
    // with "$0" shows as "-$5".
    const QString text = resolveFills(renderNumberPattern(std::fabs(value), section.text, zeroSection));
    return value < 0 && minus ? QLatin1Char('-') + text : text;
}

QString builtinNumberFormatCode(int numFmtId)
{
    static const std::vector<std::pair<int, QString>> codes = {
        {0, QStringLiteral("General")},
        {1, QStringLiteral("0")},
        {2, QStringLiteral("0.00")},
        {3, QStringLiteral("#,##0")},
        {4, QStringLiteral("#,##0.00")},
        {9, QStringLiteral("0%")},
        {10, QStringLiteral("0.00%")},
        {11, QStringLiteral("0.00E+00")},
        {12, QStringLiteral("# ?/?")},
        {13, QStringLiteral("# ?\?/?\?")},
        {14, QStringLiteral("mm-dd-yy")},
        {15, QStringLiteral("d-mmm-yy")},
        {16, QStringLiteral("d-mmm")},
        {17, QStringLiteral("mmm-yy")},
        {18, QStringLiteral("h:mm AM/PM")},
        {19, QStringLiteral("h:mm:ss AM/PM")},
        {20, QStringLiteral("h:mm")},
        {21, QStringLiteral("h:mm:ss")},
        {22, QStringLiteral("m/d/yy h:mm")},
        {37, QStringLiteral("#,##0 ;(#,##0)")},
        {38, QStringLiteral("#,##0 ;[Red](#,##0)")},
        {39, QStringLiteral("#,##0.00;(#,##0.00)")},
        {40, QStringLiteral("#,##0.00;[Red](#,##0.00)")},
        {44, QStringLiteral("_(\"$\"* #,##0.00_);_(\"$\"* \\(#,##0.00\\);_(\"$\"* \"-\"?\?_);_(@_)")},
        {45, QStringLiteral("mm:ss")},
        {46, QStringLiteral("[h]:mm:ss")},
        {47, QStringLiteral("mm:ss.0")},
        {48, QStringLiteral("##0.0E+0")},
        {49, QStringLiteral("@")},
    };
    for (const auto& entry : codes) {
        if (entry.first == numFmtId)
            return entry.second;
    }
    return QString();
}
