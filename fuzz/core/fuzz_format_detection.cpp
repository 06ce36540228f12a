/*
 * Runs format detection on the raw input bytes and passes the detected format on to the name and
 * suffix lookups.
 */
#include "core/document_format.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    const DocumentFormat format = detectDocumentFormatInBytes(bytes).format;
    documentFormatName(format);
    canonicalSuffixForFormat(format);
    return 0;
}
