// Markdown for the online document comes from any previewed file. Preparing
// it must never crash or hang, and what comes out must hold no raw HTML and
// no unsafe link for any of the readers the preparation checks against.
#include "preview/markdown_upload_sanitize.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString markdown = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QString prepared = otl_markdown::prepareForUpload(markdown);
    if (otl_markdown::hasActiveContent(prepared))
        std::abort();
    return 0;
}
