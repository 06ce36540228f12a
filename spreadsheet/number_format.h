#pragma once

#include <QString>

// The text a spreadsheet cell shows for a number under an Excel number-format
// code. Always "." and "," and English month and day names, whatever the
// system locale. Empty for NaN and infinities, for dates outside the calendar
// and for a section that renders to nothing (the second one of "0;"); callers
// then keep the text they had. Reentrant.
QString formatSpreadsheetNumber(double value, const QString& formatCode, bool date1904);

// The code of a built-in number-format id; empty for ids without one.
QString builtinNumberFormatCode(int numFmtId);
