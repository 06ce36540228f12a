/*
 * Checks how a number and a format code become text, and which code belongs to a built-in id.
 * Table rows go through expectFormats, which compares strings exactly, so padding blanks and the
 * rounding of the last digit count. Some tests feed the code found for an id straight into
 * formatSpreadsheetNumber, tying the two functions together. A value that cannot be shown must
 * give an empty string.
 */
#include "spreadsheet/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct FormatCase {
    double value;
    const char* code;
    const char* expected;
};

// One call covers one calendar. The message repeats value and code because the reported line is
// the same for each row.
void expectFormats(const std::vector<FormatCase>& cases, bool date1904 = false)
{
    for (const FormatCase& c : cases) {
        EXPECT_EQ(formatSpreadsheetNumber(c.value, QString::fromUtf8(c.code), date1904), QString::fromUtf8(c.expected))
            << "value " << c.value << " code " << c.code;
    }
}

} // namespace

TEST(NumberFormat, ReferenceTable)
{
    // A single section adds the minus itself; a separate negative section gets the bare amount, so
    // -5 with 0;(0) gives (5). The sign follows the value, not the rounded digits: -0.001 shows
    // -0.00, but -0.0 shows 0.00. The serial 0.999999 is 86399.9136 seconds, which rounds to 86400
    // and wraps to 0:00:00.
    expectFormats({
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {0, "#,##0", "0"},
        {0, "#", "0"},
        {-5, "0", "-5"},
        {-5, "0;(0)", "(5)"},
        {-0.001, "0.00", "-0.00"},
        {-0.0, "0.00", "0.00"},
        {0, "0;-0;\"zero\"", "zero"},
        {-3, "0;", ""},
        {150, "[>100]\"big\";0", "big"},
        {50, "[>100]\"big\";0", "50"},
        {-7, "[<0]0;0", "7"},
        {0.256, "0.0%", "25.6%"},
        {1234567, "#,##0,", "1,235"},
        // Commas after the last placeholder scale by 1,000 each, also after the point.
        {1234567, "0.0,,", "1.2"},
        {12345, "0.00E+00", "1.23E+04"},
        {0.00012, "0.0E-0", "1.2E-4"},
        {1234, "##0.0E+0", "1.2E+3"},
        {1, "0.##", "1"},
        {1.5, "0.0?", "1.5 "},
        {5, "?0", " 5"},
        {1234.5, "[$€-407]#,##0.00", "€1,234.50"},
        {1234.5, "[$-409]#,##0.00", "1,234.50"},
        {1e20, "0", "100000000000000000000"},
        {1e20, "General", "1e+20"},
        {2.99999999999, "General", "3"},
        {2.9999999, "General", "2.9999999"},
        {0.1 + 0.2, "General", "0.3"},
        {45000, "yyyy-mm-dd", "2023-03-15"},
        // Serials up to 60 follow the 1900 calendar with its 29 February.
        {60, "d-mmm-yy", "29-Feb-00"},
        {61, "d-mmm-yy", "1-Mar-00"},
        {0.75, "h:mm AM/PM", "6:00 PM"},
        {0.75, "hh:mm a/p", "06:00 P"},
        {0.5, "h am/pm", "12 pm"},
        {0, "h AM/PM", "12 AM"},
        {1.5, "[h]:mm:ss", "36:00:00"},
        // Elapsed hours and minutes alone are times too, zero included.
        {1.5, "[h]:mm", "36:00"},
        {0, "[h]:mm", "0:00"},
        {0, "HH:MM", "00:00"},
        {45000.2736111111, "HH:MM", "06:34"},
        // A time format's zero section of digits is a number, not a time.
        {0, "h:mm:ss AM/PM;h:mm:ss AM/PM;0.0", "0.0"},
        {0.999999, "h:mm:ss", "0:00:00"},
    });
    // The 1904 calendar starts 1462 days later, so the serial shown as 2023-03-15 above moves on
    // by four years and one day.
    EXPECT_EQ(formatSpreadsheetNumber(45000, QStringLiteral("yyyy-mm-dd"), true), QStringLiteral("2027-03-16"));
}

TEST(NumberFormat, NonFiniteAndOutOfRangeGiveNothing)
{
    const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (double value : values) {
        for (const char* code : {"General", "0.00", "yyyy-mm-dd", "\"text\"", ""})
            EXPECT_TRUE(formatSpreadsheetNumber(value, QString::fromLatin1(code), false).isEmpty()) << code;
    }
    // These values are finite but lie outside the dates that can be shown; under the code 0 the
    // same 1e300 appears in full.
    EXPECT_TRUE(formatSpreadsheetNumber(1e300, QStringLiteral("yyyy-mm-dd"), false).isEmpty());
    EXPECT_TRUE(formatSpreadsheetNumber(-1e300, QStringLiteral("h:mm"), false).isEmpty());
}

TEST(NumberFormat, BuiltinCodes)
{
    const std::vector<std::pair<int, const char*>> known = {
        {0, "General"},     {1, "0"},          {2, "0.00"},         {3, "#,##0"},
        {4, "#,##0.00"},    {9, "0%"},         {10, "0.00%"},       {11, "0.00E+00"},
        {12, "# ?/?"},      {13, "# ?\?/??"},   {14, "mm-dd-yy"},    {15, "d-mmm-yy"},
        {16, "d-mmm"},      {17, "mmm-yy"},    {18, "h:mm AM/PM"},  {19, "h:mm:ss AM/PM"},
        {20, "h:mm"},       {21, "h:mm:ss"},   {22, "m/d/yy h:mm"}, {37, "#,##0 ;(#,##0)"},
        {38, "#,##0 ;[Red](#,##0)"},           {39, "#,##0.00;(#,##0.00)"},
        {40, "#,##0.00;[Red](#,##0.00)"},
        {44, "_(\"$\"* #,##0.00_);_(\"$\"* \\(#,##0.00\\);_(\"$\"* \"-\"??_);_(@_)"},
        {45, "mm:ss"},      {46, "[h]:mm:ss"}, {47, "mm:ss.0"},      {48, "##0.0E+0"},
        {49, "@"},
    };
    for (const auto& entry : known)
        EXPECT_EQ(builtinNumberFormatCode(entry.first), QString::fromLatin1(entry.second)) << entry.first;
    for (int id : {-1, 5, 6, 7, 8, 23, 30, 36, 41, 42, 43, 50, 164, 1000})
        EXPECT_TRUE(builtinNumberFormatCode(id).isEmpty()) << id;

    // What the built-in codes show, colour names and padding left out.
    auto builtin = [](int id, double value) { return formatSpreadsheetNumber(value, builtinNumberFormatCode(id), false); };
    EXPECT_EQ(builtin(3, -1234.4), QStringLiteral("-1,234"));
    EXPECT_EQ(builtin(10, 0.12345), QStringLiteral("12.35%"));
    EXPECT_EQ(builtin(14, 45292), QStringLiteral("01-01-24"));
    EXPECT_EQ(builtin(15, 45292), QStringLiteral("1-Jan-24"));
    EXPECT_EQ(builtin(17, 45292), QStringLiteral("Jan-24"));
    EXPECT_EQ(builtin(22, 45292.5), QStringLiteral("1/1/24 12:00"));
    EXPECT_EQ(builtin(37, 1234), QStringLiteral("1,234 "));
    EXPECT_EQ(builtin(38, -1234), QStringLiteral("(1,234)"));
    EXPECT_EQ(builtin(40, -0.5), QStringLiteral("(0.50)"));
    // The fill "* " leaves one blank between the dollar sign and the amount, while the padding
    // asked for by _( and _) does not show.
    EXPECT_EQ(builtin(44, 1234.5), QStringLiteral("$ 1,234.50"));
    EXPECT_EQ(builtin(44, -1234.5), QStringLiteral("$ (1,234.50)"));
    EXPECT_EQ(builtin(44, 0), QStringLiteral("$ -"));
    EXPECT_EQ(builtin(45, 1.0 / 24 / 60 * 5.5), QStringLiteral("05:30"));
    // 1.2 days are 1728 minutes; without brackets only those past the full hour show, 1728 - 28 *
    // 60 = 48.
    EXPECT_EQ(builtin(47, 1.2), QStringLiteral("48:00.0"));
    EXPECT_EQ(builtin(49, 12.5), QStringLiteral("12.5"));
}

TEST(NumberFormat, DateAndTimeCodes)
{
    // Serial 45292 is 2024-01-01. Brackets ask for a total, so 2.25 days are 3240 minutes or
    // 194400 seconds. Without decimals the time rounds to whole seconds: 0.0001 days are 8.64
    // seconds and show 0:00:09. Weekdays before serial 61 are one off from the real calendar,
    // because 29 February 1900 takes up a number.
    expectFormats({
        {45292, "dddd, mmmm d, yyyy", "Monday, January 1, 2024"},
        {45292, "ddd dd mmm yy", "Mon 01 Jan 24"},
        {45292.75, "yyyy-mm-dd hh:mm:ss", "2024-01-01 18:00:00"},
        {45292.75, "m/d/yyyy h:mm", "1/1/2024 18:00"},
        // Minutes next to hours or seconds, months elsewhere; "mm" alone is no date code.
        {45292, "mm", "mm"},
        {45292, "mm-yy", "01-24"},
        {1.0 / 24 / 60 * 7, "h:mm", "0:07"},
        {1.0 / 24 / 60 * 7 + 3.0 / 86400, "mm:ss", "07:03"},
        {45292, "yyy", "24y"},
        {45292, "\"Day\" d", "Day 1"},
        {45292, "d\\d", "1d"},
        {45292, "[$-409]d mmm", "1 Jan"},
        {0.5, "[Red]h:mm", "12:00"},
        {2.25, "d [m]:ss", "2 3240:00"},
        {2.25, "d [s]", "2 194400"},
        {2.25, "[h]", ""},
        // A repeated elapsed letter keeps the total and pads it to that many digits.
        {2.25, "[mm]:ss", "3240:00"},
        {1.0 / 24 / 60 * 5 + 7.0 / 86400, "[mm]:ss", "05:07"},
        {1.0 / 24 + 2.0 / 24 / 60, "[hh]:mm", "01:02"},
        {1.5, "[HH]:mm:ss", "36:00:00"},
        {1.0 / 86400 * 7, "mm:[ss]", "00:07"},
        {0.0001, "h:mm:ss", "0:00:09"},
        {0.5, "h:mm A/P", "12:00 P"},
        {0.25, "h:mm a/p", "6:00 A"},
        // The 1900 calendar before March 1900, weekdays included.
        {1, "yyyy-mm-dd dddd", "1900-01-01 Sunday"},
        {59, "yyyy-mm-dd", "1900-02-28"},
        {60, "yyyy-mm-dd dddd", "1900-02-29 Wednesday"},
        {61, "yyyy-mm-dd dddd", "1900-03-01 Thursday"},
        {0, "yyyy-mm-dd", "1899-12-30"},
    });
    expectFormats({{0, "yyyy-mm-dd", "1904-01-01"}, {1, "d-mmm-yy", "2-Jan-04"}, {60, "d-mmm", "1-Mar"}}, true);
}

// Decimals of seconds: the time is rounded once to the decimals shown.
TEST(NumberFormat, FractionsOfSeconds)
{
    const double second = 1.0 / 86400;
    // 10.63 seconds give 10.6 with one decimal and 11 with none. A carry must reach the larger
    // fields: 59.96 becomes 60.0 and shows 01:00.0, and 0.4 milliseconds before midnight becomes
    // serial 1, so the day shows 1 as well. Four zeros still show three decimals.
    expectFormats({
        {10.63 * second, "mm:ss.0", "00:10.6"},
        {10.63 * second, "mm:ss", "00:11"},
        {10.63 * second, "[ss].0", "10.6"},
        {10.63 * second, "ss.00", "10.63"},
        {0.5 + 1.234 * second, "hh:mm:ss.000", "12:00:01.234"},
        {0.5 + 1.2345 * second, "h:mm:ss.00 AM/PM", "12:00:01.23 PM"},
        {59.96 * second, "mm:ss.0", "01:00.0"},
        {1 - 0.0004 * second, "hh:mm:ss.000", "00:00:00.000"},
        {1 - 0.0004 * second, "d hh:mm:ss.000", "1 00:00:00.000"},
        {2.25 + 0.5 * second, "[mm]:ss.0", "3240:00.5"},
        {3.5 * second, "ss.0000", "03.500"},
        // A point not after seconds is text.
        {0.5, "h:mm.0", "12:00.0"},
        {45292.75, "yyyy-mm-dd hh:mm:ss.000", "2024-01-01 18:00:00.000"},
    });
}

TEST(NumberFormat, Fractions)
{
    // One mark in the denominator allows values up to 9, two up to 99, so 3.14159 becomes 3 14/99.
    // A written denominator is kept unreduced: 0.3 is 2.4 eighths, hence 2/8. If the nearest
    // fraction is a whole, it goes into the integer, as with 2.96. Unused question marks leave
    // blanks, before a numerator and after a denominator.
    expectFormats({
        {1.5, "# ?/?", "1 1/2"},
        {0.75, "# ?/?", "3/4"},
        {3, "# ?/?", "3"},
        {0, "# ?/?", "0"},
        {-1.25, "# ?/?", "-1 1/4"},
        {3.14159, "# ?\?/??", "3 14/99"},
        {0.333, "# ?\?/??", " 1/3 "},
        {2.96, "# ?/?", "3"},
        {1.5, "?/?", "3/2"},
        {0.3, "# ?/8", "2/8"},
        {5.5, "# ?\?/16", "5  8/16"},
        {1234.5, "#,##0 ?/?", "1,234 1/2"},
        {1.5, "0 ?/? \"in\"", "1 1/2 in"},
        {0.5, "0 ?/?", "0 1/2"},
        {1e14, "?\?/?????????", "100000000000000"},
        {1e20, "# ?/?", "100000000000000000000"},
    });
    EXPECT_EQ(formatSpreadsheetNumber(1.5, builtinNumberFormatCode(12), false), QStringLiteral("1 1/2"));
    EXPECT_EQ(formatSpreadsheetNumber(0.1, builtinNumberFormatCode(13), false), QStringLiteral(" 1/10"));
}

TEST(NumberFormat, NumberPatterns)
{
    // Each percent sign multiplies by 100, so two turn 0.5 into 5000. The mantissa of 9.999 rounds
    // to 10.00, which raises the exponent and shows 1.00E+01. A comma right before the point also
    // scales: 1234567 with 0,.0 is 1234.567, shown as 1234.6.
    expectFormats({
        {1234.5678, "0.000", "1234.568"},
        {0.5, "#.##", "0.5"},
        {12, "000", "012"},
        {7, "\"No. \"0", "No. 7"},
        {7, "0 \"kg\"", "7 kg"},
        {7, "0\\ \\k\\g", "7 kg"},
        {7, "#,##0 \"pcs\" 0", "7 pcs 0"},
        {2.5, "0.0_);(0.0)", "2.5"},
        {-2.5, "0.0_);(0.0)", "(2.5)"},
        {0.5, "0%%", "5000%%"},
        {0.5, "%0", "%50"},
        {1e-5, "0.00E+00", "1.00E-05"},
        {0, "0.00E+00", "0.00E+00"},
        {9.999, "0.00E+00", "1.00E+01"},
        {123456789, "0.0E+000", "1.2E+008"},
        {1234567, "#,##0,,\"M\"", "1M"},
        {1234567, "0,.0", "1234.6"},
        {5, "0.0?\"x\"", "5.0 x"},
    });
    // A huge value keeps all of its digits.
    EXPECT_EQ(formatSpreadsheetNumber(1e300, QStringLiteral("0"), false).size(), 301);
}

// A fill shows its character once between two shown texts, never at either
// end; a zero section without a "0" place shows no digits.
TEST(NumberFormat, FillsAndAccountingZeros)
{
    // The sections stand for positive, negative, zero and text. The first code equals built-in 44;
    // the last writes its own minus, since its negative section gets the bare amount.
    const char* accounting = "_(\"$\"* #,##0.00_);_(\"$\"* \\(#,##0.00\\);_(\"$\"* \"-\"??_);_(@_)";
    const char* comma = "_(* #,##0.00_);_(* \\(#,##0.00\\);_(* \"-\"??_);_(@_)";
    const char* wide = "_ * #,##0_ ;_ * \\-#,##0_ ;_ * \"-\"_ ;_ @_ ";
    // The value picks the section before rounding, so 0.001 uses the positive one and shows $
    // 0.00, while 0 shows $ -. In **0 the second star is the fill character, and it disappears
    // because nothing stands before it.
    expectFormats({
        {0, accounting, "$ -"},
        {1234.5, accounting, "$ 1,234.50"},
        {-1234.5, accounting, "$ (1,234.50)"},
        {0.001, accounting, "$ 0.00"},
        {0, comma, "-"},
        {1234.5, comma, "1,234.50"},
        {0, wide, "-"},
        {-7, wide, "-7"},
        {5, "0* ", "5"},
        {5, "0*-\"kg\"", "5-kg"},
        {5, "**0", "5"},
        {0, "0;-0;\"-\"??", "-"},
        {0, "0;-0;0.0\" zero\"", "0.0 zero"},
        // Nothing else to show: the places show as before.
        {0, "0;-0;#", "0"},
        {0, "_-* #,##0_-;\\-* #,##0_-;_-* \"\"??_-;_-@_-", " 0"},
        // Not the zero section: the places show as before.
        {0, "??", " 0"},
        {0, "[=0]??;0;0", " 0"},
        {0, "h* :mm", "0 :00"},
    });
}

TEST(NumberFormat, SectionsConditionsAndText)
{
    // Conditions are tried from the left: 5 fails >=10, passes >1 and shows some. If none holds
    // and no section is left, the first is used, so 1 gives many in the two-section code.
    // Semicolons inside quotes or brackets, or after a backslash, split nothing. An unclosed quote
    // or bracket gives an empty result. The @ stands for the number when alone, but stays a plain
    // @ beside other text.
    expectFormats({
        {5, "0;(0);\"zero\";@", "5"},
        {-5, "0;(0);\"zero\";@", "(5)"},
        {0, "0;(0);\"zero\";@", "zero"},
        {5, "\"always\"", "always"},
        // "General" inside a section stands for the number, quoted it is text.
        {5, "General;-General", "5"},
        {-5, "General;-General", "-5"},
        {-1.5, "[Red]General", "-1.5"},
        {2, "\"Total \"General", "Total 2"},
        {-3, "[<0]\"neg \"General;General", "neg 3"},
        {0.1 + 0.2, "general\%", "0.3%"},
        {5, "\"General\"", "General"},
        {5, "[>=10]\"many\";[>1]\"some\";\"few\"", "some"},
        {12, "[>=10]\"many\";[>1]\"some\";\"few\"", "many"},
        {1, "[>=10]\"many\";[>1]\"some\";\"few\"", "few"},
        {1, "[>=10]\"many\";[>1]\"some\"", "many"},
        {3, "[=3]\"three\";0", "three"},
        {4, "[<>3]\"not three\";0", "not three"},
        {-4, "[<=-4]0.0;0", "4.0"},
        // A condition after a colour is not read (the section is the positive one);
        // a condition without a number is ignored.
        {6, "[Red][>5]\"x\";0", "x"},
        {-6, "[Red][>5]\"x\";0", "6"},
        {6, "[>abc]\"x\";0", "x"},
        {6, "\"semi;colon\"0", "semi;colon6"},
        {6, "[$;-409]0", ";6"},
        {6, "\\;0", ";6"},
        {6, "0_", "6_"},
        {6, "\"open", ""},
        {6, "[Red", ""},
        {6, "@", "6"},
        {6, "\"Total: \"@", "Total: @"},
    });
}

TEST(NumberFormat, HostileCodesStayCheap)
{
    // Over-long codes fall back to General instead of being parsed for every cell.
    const QString longCode = QString(100000, QLatin1Char('0')) + QStringLiteral(".0");
    EXPECT_EQ(formatSpreadsheetNumber(1.5, longCode, false), QStringLiteral("1.5"));
    const QString manySections = QString(1000, QLatin1Char(';'));
    EXPECT_EQ(formatSpreadsheetNumber(-1, manySections, false), QString());
    // The 502 characters are one digit, the point and 500 decimals; places beyond the precision of
    // a double are still written.
    EXPECT_EQ(formatSpreadsheetNumber(1, QStringLiteral("0.") + QString(500, QLatin1Char('0')), false).size(), 502);
    // 400 percent signs scale by 100^400 = 10^800, beyond the range of a double, so nothing shows.
    // The 400 commas below divide by 10^1200, which leaves 0.
    EXPECT_EQ(formatSpreadsheetNumber(5, QStringLiteral("0.0E+0") + QString(400, QLatin1Char('%')), false), QString());
    EXPECT_EQ(formatSpreadsheetNumber(5, QStringLiteral("0") + QString(400, QLatin1Char(',')), false),
              QStringLiteral("0"));
    const QString longElapsed = QLatin1Char('[') + QString(200, QLatin1Char('h')) + QStringLiteral("]:mm");
    // The padding stops at 19 digits, 17 zeros and the 36 hours, although the code repeats its
    // letter 200 times.
    EXPECT_EQ(formatSpreadsheetNumber(1.5, longElapsed, false), QString(17, QLatin1Char('0')) + QStringLiteral("36:00"));
}
