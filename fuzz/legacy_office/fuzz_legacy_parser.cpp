#include "fuzz/legacy_office/fuzz_app.h"
#include "fuzz/legacy_office/fuzz_legacy_checks.h"
#include "tests/support/legacy_parse.h"

#include <cstddef>
#include <cstdint>

// The parser entry on a whole file; the first byte picks the suffix, which
// decides the reader when the streams do not. Every document read then goes
// through the HTML page, the model JSON and the adaptation.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ensureFuzzApplication();
    if (size < 1)
        return 0;
    static const char* const names[] = {"fuzz.doc", "fuzz.xls", "fuzz.ppt", "fuzz.bin"};
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    LegacyOfficeDocument doc;
    QString error;
    if (glimra_test::parseLegacyBytes(bytes, QLatin1String(names[data[0] % 4]), &doc, &error))
        checkLegacyOutputs(doc);
    return 0;
}
