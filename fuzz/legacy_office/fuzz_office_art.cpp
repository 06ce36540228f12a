#include "legacy_office/legacy_text.h"
#include "legacy_office/office_art.h"

#include "fuzz/legacy_office/fuzz_app.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Word pictures at a location, the PowerPoint BLIP walk, the embedded-image
// search and the bitmap decoder over the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ensureFuzzApplication();
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    bool sawMetafile = false;
    extractWordPicture(bytes, data[0] % 16, &sawMetafile);
    std::vector<QByteArray> images;
    collectBlipImages(bytes, 0, bytes.size(), 0, &images);
    extractEmbeddedImage(bytes);
    dibToPng(bytes);
    return 0;
}
