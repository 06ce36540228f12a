#pragma once

#include <QDate>

#include <cstdint>

// Day numbers of spreadsheet serial dates. The 1900 system counts 1 January
// 1900 as day 1 and keeps the 29 February 1900 that never was (day 60), so
// the number formats and the date functions show the same date for a serial.
namespace serial_date {

struct CivilDate {
    bool valid = false;
    int year = 0;
    int month = 0;
    int day = 0;
    int dayOfWeek = 0; // 0 Sunday .. 6 Saturday
};

// The date of a whole serial day. In the 1900 system days 1 to 60 follow its
// calendar (weekdays included); days from 61 on and days below 1 count from
// 30 December 1899. The 1904 system counts from 1 January 1904. Invalid when
// the date lies outside the calendar's range.
CivilDate fromSerialDay(std::int64_t day, bool date1904);

// The 1900-system serial of a date: days since 30 December 1899 from 1 March
// 1900 on, days since 31 December 1899 before it.
double toSerial(const QDate& date);

} // namespace serial_date
