// Whole workbook packages: the session's open and every sheet read.
#include "fuzz/spreadsheet/xlsx_fuzz_support.h"

#include <cstddef>
#include <cstdint>

GLIMRA_FUZZ_GUI_APPLICATION()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    xlsx_fuzz::readWorkbook(xlsx_fuzz::writeInput(bytes), 4);
    return 0;
}
