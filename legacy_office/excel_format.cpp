/*
 * Turns a cell's number into display text, using its XF index and the workbook's number formats.
 * formatExcelCellValue finds the format code, then tries time-only, date and general number
 * formatting in that order; a step that yields no text falls through to the next, and plainNumber
 * comes last. The format code tests classify a code by the date and time letters found outside its
 * quotes and brackets.
 */
#include "legacy_office/excel_reader.h"

#include "spreadsheet/number_format.h"

#include <QDate>
#include <QLocale>
#include <QTime>

#include <cmath>

namespace {

bool isBuiltinDateIndex(int index)
{
    return (index >= 14 && index <= 22) || (index >= 45 && index <= 47);
}

bool isTimeOnlyIndex(int index)
{
    return (index >= 18 && index <= 21) || (index >= 45 && index <= 47);
}

QString plainNumber(double value)
{
    if (!std::isfinite(value))
        return QString();
    // Values within 1e-10 of a whole number are written as that number, so 3.00000000001 gives
    // "3". Below 9e15 a double still holds whole numbers exactly and the qint64 conversion cannot
    // overflow.
    const double nearest = std::round(value);
    if (std::fabs(value - nearest) < 1e-10 && std::fabs(value) < 9e15)
        return QString::number(qint64(nearest));
    return QString::number(value, 'g', 15);
}

} // namespace

QString formatExcelCellValue(double value, int xfIndex, const ExcelFormatContext& context)
{
    // An XF index outside the table falls back to format 0. A code defined by the workbook takes
    // precedence over the built-in one for the same index.
    const int formatIndex = xfIndex >= 0 && std::size_t(xfIndex) < context.xfFormatIndexes.size()
        ? context.xfFormatIndexes[std::size_t(xfIndex)]
        : 0;
    const auto custom = context.formatCodes.find(formatIndex);
    const bool hasCustom = custom != context.formatCodes.end();
    const QString code = hasCustom ? custom->second : builtinNumberFormatCode(formatIndex);
    // A format of time parts alone shows the time as it writes it, for any day.
    if (isTimeOnlyFormatCode(code)) {
        const QString text = formatSpreadsheetNumber(value, code, context.date1904);
        if (!text.isEmpty())
            return text;
    }
    const bool date = hasCustom ? isDateFormatCode(custom->second) : isBuiltinDateIndex(formatIndex);
    if (date) {
        const QString text = formatExcelSerialDate(value, context.date1904, formatIndex);
        if (!text.isEmpty())
            return text;
    }
    if (!code.isEmpty() && code != QLatin1String("General") && code != QLatin1String("@")) {
        const QString text = formatSpreadsheetNumber(value, code, context.date1904);
        if (!text.isEmpty())
            return text;
    }
    return plainNumber(value);
}

namespace {

struct DateLetters {
    bool y = false, m = false, d = false, h = false, s = false;
    bool elapsed = false; // [h], [mm] or [ss]
};

// "[h]", "[mm]", "[ss]": elapsed time, not a colour or a condition.
bool isElapsedBracket(const QString& code, int open, int close)
{
    if (close - open < 2)
        return false;
    const QChar first = code.at(open + 1).toLower();
    if (first != QLatin1Char('h') && first != QLatin1Char('m') && first != QLatin1Char('s'))
        return false;
    for (int i = open + 1; i < close; ++i)
        if (code.at(i).toLower() != first)
            return false;
    return true;
}

// The date and time letters of a code outside its quotes and brackets.
DateLetters dateLettersOf(const QString& code)
{
    DateLetters letters;
    bool& y = letters.y;
    bool& m = letters.m;
    bool& d = letters.d;
    bool& h = letters.h;
    bool& s = letters.s;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('"')) {
            const int close = code.indexOf(QLatin1Char('"'), i + 1);
            if (close < 0)
                break;
            i = close;
            continue;
        }
        // Brackets are skipped whole, so the d in [Red] does not count as a day. An unclosed one
        // ends the scan with the letters found so far.
        if (c == QLatin1Char('[')) {
            const int close = code.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0)
                break;
            letters.elapsed = letters.elapsed || isElapsedBracket(code, i, close);
            i = close;
            continue;
        }
        // The backslash itself is skipped; the character after it is looked at.
        if (c == QLatin1Char('\\'))
            continue;
        switch (c.toLower().unicode()) {
        case 'y': y = true; break;
        case 'm': m = true; break;
        case 'd': d = true; break;
        case 'h': h = true; break;
        case 's': s = true; break;
        default: break;
        }
    }
    return letters;
}

} // namespace

bool isDateFormatCode(const QString& code)
{
    // Hours need minutes or seconds beside them: "h:mm" passes, while "mm:ss" fails here and is
    // caught by isTimeOnlyFormatCode.
    const DateLetters l = dateLettersOf(code);
    return l.y || l.d || (l.h && l.s) || (l.m && l.h);
}

bool isTimeOnlyFormatCode(const QString& code)
{
    // The letter m is left out of the test because it can mean months or minutes.
    const DateLetters l = dateLettersOf(code);
    return (l.h || l.s || l.elapsed) && !l.y && !l.d;
}

QString formatExcelSerialDate(double serial, bool date1904, int formatIndex)
{
    if (!std::isfinite(serial))
        return QString();
    // floor keeps the fraction positive for negative serials: -0.25 becomes day -1 plus 0.75,
    // which is 18:00 on the day before the base.
    const double dayPart = std::floor(serial);
    // QDate spans about +-7.8e11 days; a larger serial (1e300) would not fit
    // the day count at all, so it is refused before any conversion.
    constexpr double kMaxDayCount = 7.8e11;
    if (std::fabs(dayPart) > kMaxDayCount)
        return QString();
    // Excel's 1900 system counts a 29 February 1900 that never existed. Starting at 1899-12-30
    // makes serial 61 come out as 1900-03-01, as Excel shows it.
    const QDate base = date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    const QDate date = base.addDays(qint64(dayPart));
    if (!date.isValid())
        return QString();
    const double fraction = serial - dayPart;
    // Without the upper bound a fraction such as 0.9999999999 would round to 24:00, which QTime
    // wraps to 00:00 of the same day.
    const qint64 ms = qBound<qint64>(0, std::llround(fraction * 86400000.0), 86399999);
    const QTime time = QTime(0, 0).addMSecs(int(ms));
    // Digits as written, whatever the system locale.
    const QLocale c = QLocale::c();
    if (isTimeOnlyIndex(formatIndex) && std::fabs(dayPart) < 1e-9)
        return c.toString(time, QStringLiteral("HH:mm:ss"));
    const QString day = c.toString(date, QStringLiteral("yyyy-MM-dd"));
    // Format 22 shows the time even at midnight; other formats show it only when the serial has a
    // real fraction.
    if (formatIndex == 22 || fraction > 1e-10)
        return day + QLatin1Char(' ') + c.toString(time, QStringLiteral("HH:mm"));
    return day;
}
