/*
 * Shrinks a byte range inward to the whole system pages it contains and hands those to madvise,
 * either to ask for huge pages or to populate them; a build whose headers lack the constant
 * returns false instead.
 */
#include "platform/memory.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace platform {

namespace {

// The whole system pages inside [data, data + bytes), or false when there are none.
bool wholePages(void* data, std::size_t bytes, std::uintptr_t* begin, std::uintptr_t* end)
{
    if (!data || bytes == 0)
        return false;
    static const auto pageSize = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto start = std::uintptr_t(data);
    if (bytes > UINTPTR_MAX - start)
        return false;
    *begin = (start + pageSize - 1) & ~(pageSize - 1);
    *end = (start + std::uintptr_t(bytes)) & ~(pageSize - 1);
    // With 4096-byte pages, 10000 bytes from address 5000 give begin 8192 and end 12288, one page;
    // 3000 bytes from there give end 4096, below begin, so no page.
    return *end > *begin;
}

} // namespace

bool adviseHugePages(void* data, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    if (!wholePages(data, bytes, &begin, &end))
        return false;
    return ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE) == 0;
#else
    (void)data;
    (void)bytes;
    return false;
#endif
}

bool populateForWriting(void* data, std::size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    if (!wholePages(data, bytes, &begin, &end))
        return false;
    return ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE) == 0;
#else
    (void)data;
    (void)bytes;
    return false;
#endif
}

} // namespace platform
