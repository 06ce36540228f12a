/*
 * Formats the input's number and a fixed set of edge values with one fuzzed format code, then
 * looks up a built-in code.
 */
#include "spreadsheet/number_format.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

// Input: eight bytes of a double, one flag byte (1904 dates), then the format code as UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    double value = 0;
    bool date1904 = false;
    // Inputs of eight bytes or fewer have no header: all of them is format code and value stays 0.
    if (size >= sizeof(double) + 1) {
        std::memcpy(&value, data, sizeof(double));
        date1904 = data[sizeof(double)] & 1;
        data += sizeof(double) + 1;
        size -= sizeof(double) + 1;
    }
    const QString code = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const double values[] = {value, 0.0, -0.0, -1.5, 0.25, 45292.75, 60, 1e15, -1e300,
                             std::numeric_limits<double>::quiet_NaN()};
    for (double v : values)
        formatSpreadsheetNumber(v, code, date1904);
    // data is past any header here, so the code's first byte gives an id from -8 to 247.
    if (size >= 1)
        builtinNumberFormatCode(int(data[0]) - 8);
    return 0;
}
