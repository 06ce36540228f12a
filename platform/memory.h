#pragma once

#include <cstddef>

// Advice to the kernel about memory the programs fill in one go.
namespace platform {

// Asks for huge pages for the whole system pages inside [data, data + bytes):
// for a large buffer written once from start to end (a page of HTML, a page
// raster) they cut the kernel's first-touch work and the TLB misses to a
// small part. Only advice: where the kernel offers no huge pages nothing
// changes. False when the range holds no whole page or the kernel refused.
bool adviseHugePages(void* data, std::size_t bytes);

// Maps the whole system pages inside [data, data + bytes) for writing now,
// in one call, as the first write to each would; their content is left as
// it is, so another thread may write to the range meanwhile. False where the
// kernel cannot (before Linux 5.14) or the range holds no whole page.
bool populateForWriting(void* data, std::size_t bytes);

} // namespace platform
