#include "platform/memory.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace platform {

bool adviseHugePages(void* data, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    if (!data || bytes == 0)
        return false;
    static const auto pageSize = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto start = std::uintptr_t(data);
    if (bytes > UINTPTR_MAX - start)
        return false;
    const auto begin = (start + pageSize - 1) & ~(pageSize - 1);
    const auto end = (start + std::uintptr_t(bytes)) & ~(pageSize - 1);
    if (end <= begin)
        return false;
    return ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE) == 0;
#else
    (void)data;
    (void)bytes;
    return false;
#endif
}

} // namespace platform
