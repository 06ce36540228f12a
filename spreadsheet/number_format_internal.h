#pragma once

#include <QString>
#include <QStringRef>

#include <vector>

// Pieces of the number-format renderer shared by its two source files.
namespace number_format_detail {

enum DateTokenKind : int {
    Literal = 0,
    Year4 = 1,
    Year2 = 2,
    MonthLong = 3,
    MonthShort = 4,
    Month2 = 5,
    Month1 = 6,
    DayLong = 7,
    DayShort = 8,
    Day2 = 9,
    Day1 = 10,
    Hour2 = 11,
    Hour1 = 12,
    Minute2 = 13,
    Minute1 = 14,
    Second2 = 15,
    Second1 = 16,
    AmPm = 17,
    ElapsedHours = 18,
    ElapsedMinutes = 19,
    ElapsedSeconds = 20,
    SecondFraction = 21, // ".0" to ".000" after seconds: tenths to thousandths
};

struct DateToken {
    int kind = Literal;
    QString text; // Literal and AmPm tokens; the letters of an elapsed one
    int digits = 0; // SecondFraction: how many decimals it shows
};

// What a scan of one section meets at a position besides the characters it
// reads itself: text shown as written (a quoted run or an escaped character),
// a padding pair ("_x") that shows nothing here, a fill ("*x") or a bracketed tag.
struct SectionPiece {
    enum Kind : int {
        Other = 0,    // any other character: the scanner reads it itself
        Text = 1,
        Padding = 2,
        Tag = 3,
        Unclosed = 4, // a quote or bracket that is never closed ends the section
        Fill = 5
    };
    int kind = Other;
    QStringRef text; // Text: what is shown; Tag: what stands between the brackets; Fill: its character
    int next = 0;    // where the scan goes on after a piece
};

// A fill spreads its character over the cell's free width. Text has no width
// to fill: the character shows once where it parts two shown texts ("$ -"
// for an accounting zero) and not at either end. Renderers put the mark and
// the character where the fill stands; resolveFills decides.
constexpr ushort kFillMark = 0xFFFF;
inline QString fillText(const SectionPiece& fill)
{
    return QChar(kFillMark) + fill.text.toString();
}
QString resolveFills(const QString& text);

// A piece that starts with a quote, bracket, backslash, '_' or '*'.
SectionPiece readMarkedPiece(const QString& section, int position);

// Inline for the plain characters: every character of a section passes through here.
inline SectionPiece readSectionPiece(const QString& section, int position)
{
    const ushort u = section.at(position).unicode();
    if (u == '"' || u == '[' || u == '\\' || u == '_' || u == '*')
        return readMarkedPiece(section, position);
    SectionPiece piece;
    piece.next = position + 1;
    return piece;
}

// A code is a date or time code when, outside quotes and escapes, it holds
// "y", "d" or "s" (seconds alone too, as in "ss.00" or "[ss].0"), or "m" with
// "h"; brackets count only for elapsed time.
bool isDateFormatCode(const QString& text);
std::vector<DateToken> tokenizeDateFormat(const QString& section);
QString renderDateTime(double value, const QString& section, bool date1904);

} // namespace number_format_detail
