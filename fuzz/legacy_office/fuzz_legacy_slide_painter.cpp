#include "fuzz/legacy_office/fuzz_app.h"
#include "legacy_office/legacy_office_parser.h"
#include "legacy_office/legacy_slide_painter.h"
#include "tests/support/compound_file_writer.h"
#include "tests/support/legacy_parse.h"

#include <cstddef>
#include <cstdint>

// Fontconfig keeps pattern caches for every family substituted on first use;
// they are its own, released at exit only.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

// The slide painter at its smallest width on what the PowerPoint reader makes
// of the input as its PowerPoint Document stream (pictures from the same
// stream); the first three slides, so that each input stays quick.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ensureFuzzApplication();
    const QByteArray stream(reinterpret_cast<const char*>(data), int(size));
    LegacyOfficeDocument doc;
    QString error;
    if (!glimra_test::parseLegacyBytes(cfb_fixture::build({{QStringLiteral("PowerPoint Document"), stream}}),
                                        QStringLiteral("fuzz.ppt"), &doc, &error))
        return 0;
    paintLegacySlides(doc, 1, 0, 2, nullptr, [](LegacyRenderedSlide&& slide) {
        return !slide.image.isNull();
    });
    return 0;
}
