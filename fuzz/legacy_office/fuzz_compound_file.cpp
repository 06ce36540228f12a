#include "legacy_office/compound_file.h"

#include <cstddef>
#include <cstdint>

// Opens the input as a compound file, then reads every entry's stream.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    CompoundFile file;
    QString error;
    if (!file.open(bytes, &error))
        return 0;
    for (const CompoundFileEntry& entry : file.entries()) {
        file.stream(entry.name);
        file.readMiniChain(entry);
    }
    return 0;
}
