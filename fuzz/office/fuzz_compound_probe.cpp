// The compound-file probe that tells encrypted packages from legacy binaries
// behind Office suffixes: the in-memory and the positioned-read forms, which
// must agree.
#include "core/compound_file_probe.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const CompoundByteReader read = [&bytes](std::uint64_t offset, void* buffer, std::uint64_t length) {
        if (offset > std::uint64_t(bytes.size()) || length > std::uint64_t(bytes.size()) - offset)
            return false;
        std::memcpy(buffer, bytes.constData() + offset, std::size_t(length));
        return true;
    };
    const CompoundDirectory inMemory = readCompoundDirectory(bytes);
    const CompoundDirectory positioned = readCompoundDirectory(read, std::uint64_t(bytes.size()));
    if (inMemory.streams != positioned.streams || inMemory.rootStreams != positioned.rootStreams
        || compoundFileKindOf(inMemory.streams) != compoundFileKindOf(positioned.streams))
        std::abort();
    return 0;
}
