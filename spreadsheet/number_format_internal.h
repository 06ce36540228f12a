#pragma once

#include <QString>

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
};

struct DateToken {
    int kind = Literal;
    QString text; // Literal and AmPm tokens
};

// A code is a date or time code when, outside quotes, brackets and escapes, it
// holds "y" or "d", both "h" and "s", or "m" with "h" or "s".
bool isDateFormatCode(const QString& text);
std::vector<DateToken> tokenizeDateFormat(const QString& section);
QString renderDateTime(double value, const QString& section, bool date1904);

} // namespace number_format_detail
