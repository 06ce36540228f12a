/*
 * Passes the raw input as a complete DOCX package to docx_fuzz::buildCheckAndDump.
 */
#include "fuzz/docmodel/docx_fuzz_common.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    docx_fuzz::buildCheckAndDump(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    return 0;
}
