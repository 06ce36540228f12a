#include "spreadsheet/serial_date.h"

namespace serial_date {
namespace {

// The range of QDate's Julian days.
constexpr std::int64_t kMinJulianDay = -784350574879LL;
constexpr std::int64_t kMaxJulianDay = 784354017364LL;

CivilDate fromJulianDay(std::int64_t julian)
{
    CivilDate result;
    if (julian < kMinJulianDay || julian > kMaxJulianDay)
        return result;
    const QDate date = QDate::fromJulianDay(julian);
    if (!date.isValid())
        return result;
    result.valid = true;
    result.year = date.year();
    result.month = date.month();
    result.day = date.day();
    result.dayOfWeek = date.dayOfWeek() % 7;
    return result;
}

} // namespace

CivilDate fromSerialDay(std::int64_t day, bool date1904)
{
    // Keep the additions below far from overflow; such days lie outside the calendar anyway.
    if (day < kMinJulianDay || day > kMaxJulianDay)
        return {};
    if (date1904)
        return fromJulianDay(QDate(1904, 1, 1).toJulianDay() + day);
    if (day >= 1 && day <= 60) {
        CivilDate result;
        result.valid = true;
        result.year = 1900;
        // Day 1 is a Sunday in this calendar; the true weekdays resume on 1 March.
        result.dayOfWeek = static_cast<int>((day - 1) % 7);
        if (day == 60) {
            result.month = 2;
            result.day = 29;
        } else {
            const QDate date = QDate(1900, 1, 1).addDays(day - 1);
            result.month = date.month();
            result.day = date.day();
        }
        return result;
    }
    return fromJulianDay(QDate(1899, 12, 30).toJulianDay() + day);
}

double toSerial(const QDate& date)
{
    const QDate base = date >= QDate(1900, 3, 1) ? QDate(1899, 12, 30) : QDate(1899, 12, 31);
    return static_cast<double>(base.daysTo(date));
}

} // namespace serial_date
