#include "fuzz/legacy_office/fuzz_app.h"
#include "fuzz/legacy_office/fuzz_legacy_checks.h"
#include "tests/support/compound_file_writer.h"
#include "tests/support/legacy_parse.h"

#include <cstddef>
#include <cstdint>

// The Excel and PowerPoint readers on their own streams inside a sound
// container, so the record walks get fuzzed without the container in the
// way. First byte even: the rest is the Workbook stream. Odd: the next two
// bytes give the Pictures stream's share, the rest is split into the
// PowerPoint Document and Pictures streams.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ensureFuzzApplication();
    if (size < 3)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    std::vector<cfb_fixture::Stream> streams;
    if ((data[0] & 1) == 0) {
        streams.push_back({QStringLiteral("Workbook"), bytes});
    } else {
        const QByteArray body = bytes.mid(2);
        const int pictures = (std::uint8_t(bytes[0]) | std::uint8_t(bytes[1]) << 8) % (body.size() + 1);
        streams.push_back({QStringLiteral("PowerPoint Document"), body.left(body.size() - pictures)});
        streams.push_back({QStringLiteral("Pictures"), body.right(pictures)});
    }
    LegacyOfficeDocument doc;
    QString error;
    if (glimra_test::parseLegacyBytes(cfb_fixture::build(streams), QStringLiteral("fuzz.bin"), &doc, &error))
        checkLegacyOutputs(doc);
    return 0;
}
