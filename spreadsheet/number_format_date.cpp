/*
 * Turns a spreadsheet serial number into date or time text in two stages. One function reads a
 * format section into a list of tokens, and a renderer walks that list several times: for the
 * finest fraction of a second, for a twelve-hour marker, and to write the text. The date and the
 * clock fields are computed once, between those walks, so all tokens agree on one rounded moment.
 * A separate check decides from the letters of a code whether it is a date code at all. Fill marks
 * travel inside literal text and are still in the result, for resolveFills to settle.
 */
#include "spreadsheet/number_format_internal.h"

#include "spreadsheet/serial_date.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace number_format_detail {
namespace {

// Adjacent literal text is joined into one token, so plain characters arriving one at a time do
// not each add an entry. Empty text adds none.
void appendDateLiteral(std::vector<DateToken>& tokens, const QString& text)
{
    if (text.isEmpty())
        return;
    if (!tokens.empty() && tokens.back().kind == Literal)
        tokens.back().text += text;
    else
        tokens.push_back({Literal, text});
}

// Elapsed hours count too, so the "mm" of "[h]:mm" becomes minutes.
bool isHourKind(int kind)
{
    return kind == Hour2 || kind == Hour1 || kind == ElapsedHours;
}

// Used both to accept decimals directly after a seconds token and to recognise minutes in front of
// one.
bool isSecondKind(int kind)
{
    return kind == Second2 || kind == Second1 || kind == ElapsedSeconds;
}

// Thousandths are the finest a time format shows; more zeros show no more.
constexpr int kMaxSecondDecimals = 3;

// Expects a number that is not negative: -4 would come out as "0-4". Numbers above 99 keep all
// their digits.
QString twoDigits(std::int64_t number)
{
    return number > 9 ? QString::number(number) : QLatin1Char('0') + QString::number(number);
}

// An elapsed total with at least `digits` digits after its sign, at most as
// many as a 64-bit total can have: a long run of letters pads no further.
QString elapsedDigits(std::int64_t number, int digits)
{
    // The sign is taken off before padding, so -5 at two digits gives "-05" and not "-5". Totals
    // from renderDateTime stay below 1e17, so the negation cannot overflow.
    const QString text =
        QString::number(number < 0 ? -number : number).rightJustified(std::min(digits, 19), QLatin1Char('0'));
    return number < 0 ? QLatin1Char('-') + text : text;
}

// Indexed by month minus one. The list is built on the first call and handed out by reference
// after that.
const QStringList& monthNames()
{
    static const QStringList names = {
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return names;
}

// Starts on Sunday because CivilDate counts weekdays from 0 for Sunday.
const QStringList& dayNames()
{
    static const QStringList names = {QStringLiteral("Sunday"),   QStringLiteral("Monday"),
                                      QStringLiteral("Tuesday"),  QStringLiteral("Wednesday"),
                                      QStringLiteral("Thursday"), QStringLiteral("Friday"),
                                      QStringLiteral("Saturday")};
    return names;
}

} // namespace

bool isDateFormatCode(const QString& text)
{
    // The letters outside quotes, brackets and escapes decide; only ASCII letters matter.
    bool y = false, d = false, h = false, s = false, m = false;
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        const ushort u = text.at(i).unicode();
        if (u == '"' || u == '[') {
            const int close = text.indexOf(QLatin1Char(u == '"' ? '"' : ']'), i + 1);
            // An unclosed quote or bracket ends the scan, but letters found before it still count.
            if (close < 0)
                break;
            // Elapsed hours, minutes or seconds ([h], [mm], [ss]) are time parts.
            const QString inside = text.mid(i + 1, close - i - 1).toLower();
            // The content must be one letter repeated, whatever its case: "[hh]" passes, while
            // "[Red]" is skipped whole and its "d" does not make the code a date.
            if (u == '[' && !inside.isEmpty() && inside.count(inside.at(0)) == inside.size()) {
                h = h || inside.at(0) == QLatin1Char('h');
                m = m || inside.at(0) == QLatin1Char('m');
                s = s || inside.at(0) == QLatin1Char('s');
            }
            i = close;
            continue;
        }
        if (u == '\\') {
            // Steps over the escaped character, so the "d" in "\d" is not taken for a day.
            ++i;
            continue;
        }
        // Setting bit 0x20 folds A to Z onto a to z, so one case label serves both.
        switch (u | 0x20) {
        case 'y':
            y = true;
            break;
        case 'd':
            d = true;
            break;
        case 'h':
            h = true;
            break;
        case 's':
            s = true;
            break;
        case 'm':
            m = true;
            break;
        default:
            break;
        }
    }
    // An "m" alone does not decide: "h:mm" passes through the pair, "m/yy" through its "y".
    return y || d || s || (m && h);
}

// Works in two passes: the first splits the section into tokens and treats each "m" or "mm" as a
// month, the second turns some of these into minutes. The second has to wait because the seconds
// in "mm:ss" come after the letters they explain.
std::vector<DateToken> tokenizeDateFormat(const QString& section)
{
    struct Word {
        QLatin1String text;
        int kind;
    };
    // The first match wins, so a longer word must stand before its own beginning: with "yy" ahead
    // of "yyyy", a four-letter year would become two short ones.
    static const Word words[] = {
        {QLatin1String("am/pm"), AmPm},     {QLatin1String("a/p"), AmPm},
        {QLatin1String("yyyy"), Year4},     {QLatin1String("yy"), Year2},
        {QLatin1String("mmmm"), MonthLong}, {QLatin1String("mmm"), MonthShort},
        {QLatin1String("dddd"), DayLong},   {QLatin1String("ddd"), DayShort},
    };

    std::vector<DateToken> tokens;
    const int length = section.size();
    int i = 0;
    while (i < length) {
        const QChar ch = section.at(i);
        const SectionPiece piece = readSectionPiece(section, i);
        // What was read before the unclosed quote or bracket is kept and still goes through the
        // minutes pass.
        if (piece.kind == SectionPiece::Unclosed)
            break;
        if (piece.kind != SectionPiece::Other) {
            if (piece.kind == SectionPiece::Text) {
                appendDateLiteral(tokens, piece.text.toString());
            } else if (piece.kind == SectionPiece::Fill) {
                appendDateLiteral(tokens, fillText(piece));
            } else if (piece.kind == SectionPiece::Tag) {
                // [h], [mm], [sss]: elapsed time; the letter's count is the least number of digits.
                const QString content = piece.text.toString().toLower();
                // The emptiness test comes first because at(0) needs a character.
                if (!content.isEmpty() && content.count(content.at(0)) == content.size()) {
                    const QChar letter = content.at(0);
                    const int kind = letter == QLatin1Char('h') ? ElapsedHours
                        : letter == QLatin1Char('m')            ? ElapsedMinutes
                        : letter == QLatin1Char('s')            ? ElapsedSeconds
                                                                : Literal;
                    // Literal here means the tag is no elapsed time, and such a tag leaves no
                    // token. Padding likewise adds nothing and is only stepped over.
                    if (kind != Literal)
                        tokens.push_back({kind, content});
                }
            }
            i = piece.next;
            continue;
        }

        const QStringRef rest = section.midRef(i);
        bool matched = false;
        for (const Word& word : words) {
            if (rest.startsWith(word.text, Qt::CaseInsensitive)) {
                DateToken token {word.kind, QString()};
                // The spelling is kept because its length and case choose the marker that is
                // shown.
                if (word.kind == AmPm)
                    token.text = section.mid(i, word.text.size());
                tokens.push_back(token);
                i += word.text.size();
                matched = true;
                break;
            }
        }
        if (matched)
            continue;

        // Decimals of the seconds right after them: ".0", ".00" or ".000".
        if (ch == QLatin1Char('.') && i + 1 < length && section.at(i + 1) == QLatin1Char('0') && !tokens.empty()
            && isSecondKind(tokens.back().kind)) {
            // All the zeros are consumed even when fewer are shown: "ss.00000" gives one fraction
            // of three digits and leaves no zeros behind as text.
            int end = i + 1;
            while (end < length && section.at(end) == QLatin1Char('0'))
                ++end;
            DateToken fraction {SecondFraction, QString()};
            fraction.digits = std::min(end - i - 1, kMaxSecondDecimals);
            tokens.push_back(fraction);
            i = end;
            continue;
        }

        const QChar lower = ch.toLower();
        // Compares without case, so "Hh" is one two-digit hour.
        const bool doubled = i + 1 < length && section.at(i + 1).toLower() == lower;
        int kind = Literal;
        if (lower == QLatin1Char('m'))
            kind = doubled ? Month2 : Month1;
        else if (lower == QLatin1Char('d'))
            kind = doubled ? Day2 : Day1;
        else if (lower == QLatin1Char('h'))
            kind = doubled ? Hour2 : Hour1;
        else if (lower == QLatin1Char('s'))
            kind = doubled ? Second2 : Second1;
        if (kind == Literal) {
            appendDateLiteral(tokens, QString(ch));
            ++i;
        } else {
            tokens.push_back({kind, QString()});
            i += doubled ? 2 : 1;
        }
    }

    // "m" next to hours or seconds means minutes.
    const int count = static_cast<int>(tokens.size());
    for (int t = 0; t < count; ++t) {
        if (tokens[t].kind != Month2 && tokens[t].kind != Month1)
            continue;
        // The nearest token that is not literal decides on each side, so separators do not matter.
        // In "d/m/yy h:mm" the first "m" stands between day and year and stays a month, while the
        // "mm" follows an hour and becomes minutes. The value -1 matches no kind and stands for no
        // neighbour.
        int before = -1;
        for (int b = t - 1; b >= 0; --b) {
            if (tokens[b].kind != Literal) {
                before = tokens[b].kind;
                break;
            }
        }
        int after = -1;
        for (int a = t + 1; a < count; ++a) {
            if (tokens[a].kind != Literal) {
                after = tokens[a].kind;
                break;
            }
        }
        if (isHourKind(before) || isSecondKind(after))
            tokens[t].kind = tokens[t].kind == Month2 ? Minute2 : Minute1;
    }
    return tokens;
}

// Returns an empty string for a value that is not finite or whose day has no valid date, even when
// the section shows only a time.
QString renderDateTime(double value, const QString& section, bool date1904)
{
    if (!std::isfinite(value))
        return QString();
    // Rounding down keeps the time of day from going negative: -0.25 is day -1 plus 0.75, which is
    // 18:00.
    const double floored = std::floor(value);
    // Far outside the calendar; keeps the integer conversions below defined.
    if (std::fabs(floored) > 1e12)
        return QString();
    const std::vector<DateToken> tokens = tokenizeDateFormat(section);
    // The time is rounded once, to the finest part shown: "mm:ss.0" on 10.63 s
    // shows 00:10.6, never the seconds rounded to 11 first.
    int decimals = 0;
    for (const DateToken& token : tokens) {
        if (token.kind == SecondFraction)
            decimals = std::max(decimals, token.digits);
    }
    std::int64_t unitsPerSecond = 1;
    for (int k = 0; k < decimals; ++k)
        unitsPerSecond *= 10;
    // The time of day is counted in whole units of the finest part shown: two decimals make 100
    // units a second and 8640000 a day.
    const std::int64_t unitsPerDay = 86400 * unitsPerSecond;
    std::int64_t day = static_cast<std::int64_t>(floored);
    std::int64_t units = std::llround((value - floored) * double(unitsPerDay));
    // Rounding can reach midnight, and the day must then move before the date is looked up. Under
    // "h:mm:ss" 1.999999 rounds to 86400 units, so it becomes day 2 at 0:00:00.
    if (units >= unitsPerDay) {
        ++day;
        units -= unitsPerDay;
    }
    const std::int64_t seconds = units / unitsPerSecond;
    const std::int64_t secondUnits = units % unitsPerSecond;
    const serial_date::CivilDate date = serial_date::fromSerialDay(day, date1904);
    if (!date.valid)
        return QString();
    const std::int64_t hour = seconds / 3600;
    const std::int64_t minute = (seconds % 3600) / 60;
    const std::int64_t second = seconds % 60;
    // Without decimals the whole value is rounded to seconds. With them the total must be the
    // whole seconds that belong to the fraction: 10.63 s under "[ss].0" has 106 tenths, so it
    // shows 10 and .6, where rounding the total would give 11.
    const std::int64_t elapsed = decimals == 0 ? std::llround(value * 86400.0) : day * 86400 + seconds;
    bool twelveHour = false;
    // Searched before any output because the marker usually follows the hour it changes.
    for (const DateToken& token : tokens) {
        if (token.kind == AmPm)
            twelveHour = true;
    }
    // Hours 0 and 12 both show as 12, and 13 shows as 1. Elapsed hours do not use this value.
    const std::int64_t shownHour = twelveHour ? (hour % 12 == 0 ? 12 : hour % 12) : hour;

    QString out;
    for (const DateToken& token : tokens) {
        switch (token.kind) {
        case Literal:
            out += token.text;
            break;
        case Year4:
            // The sign is written apart from the padding, so year -44 gives "-0044" and not
            // "0-44".
            if (date.year < 0)
                out += QLatin1Char('-') + QString::number(-date.year).rightJustified(4, QLatin1Char('0'));
            else
                out += QString::number(date.year).rightJustified(4, QLatin1Char('0'));
            break;
        case Year2:
            // The remainder of a negative year is negative in C++; adding 100 and reducing again
            // keeps it within 0 to 99, as twoDigits needs.
            out += twoDigits(((date.year % 100) + 100) % 100);
            break;
        case MonthLong:
            // The validity check above guarantees a month from 1 to 12, so the index stays inside
            // the list.
            out += monthNames().at(date.month - 1);
            break;
        case MonthShort:
            out += monthNames().at(date.month - 1).left(3);
            break;
        case Month2:
            out += twoDigits(date.month);
            break;
        case Month1:
            out += QString::number(date.month);
            break;
        case DayLong:
            out += dayNames().at(date.dayOfWeek);
            break;
        case DayShort:
            out += dayNames().at(date.dayOfWeek).left(3);
            break;
        case Day2:
            out += twoDigits(date.day);
            break;
        case Day1:
            out += QString::number(date.day);
            break;
        case Hour2:
            out += twoDigits(shownHour);
            break;
        case Hour1:
            out += QString::number(shownHour);
            break;
        case Minute2:
            out += twoDigits(minute);
            break;
        case Minute1:
            out += QString::number(minute);
            break;
        case Second2:
            out += twoDigits(second);
            break;
        case Second1:
            out += QString::number(second);
            break;
        case AmPm: {
            // Taken from the 24-hour value, since shownHour no longer tells morning from
            // afternoon.
            const bool morning = hour < 12;
            // Both spellings contain a slash, so the length separates the three characters of
            // "a/p" from the five of "am/pm".
            if (token.text.contains(QLatin1Char('/')) && token.text.size() <= 3)
                out += morning ? QLatin1Char('A') : QLatin1Char('P');
            else if (token.text == token.text.toLower())
                out += morning ? QLatin1String("am") : QLatin1String("pm");
            else
                out += morning ? QLatin1String("AM") : QLatin1String("PM");
            break;
        }
        case ElapsedHours:
            // Elapsed totals do not wrap at a day: 1.5 under "[h]:mm" shows 36:00.
            out += elapsedDigits(elapsed / 3600, int(token.text.size()));
            break;
        case ElapsedMinutes:
            out += elapsedDigits(elapsed / 60, int(token.text.size()));
            break;
        case ElapsedSeconds:
            out += elapsedDigits(elapsed, int(token.text.size()));
            break;
        case SecondFraction:
            // Padded to the finest precision first, then cut to this token's own digits. With two
            // decimals 5.05 s leaves 5 units, which must read ".05" and not ".5". Cutting does not
            // round again, so a one-digit fraction beside a three-digit one shows .6 for 678
            // thousandths.
            out += QLatin1Char('.')
                + QString::number(secondUnits).rightJustified(decimals, QLatin1Char('0')).left(token.digits);
            break;
        default:
            break;
        }
    }
    return out;
}

} // namespace number_format_detail
