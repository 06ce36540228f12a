#include "legacy_office/compound_file.h"
#include "legacy_office/legacy_office_parser.h"
#include "tests/support/compound_file_writer.h"

#include "fuzz/legacy_office/fuzz_app.h"

#include <cstddef>
#include <cstdint>

namespace {

void readWord(const QByteArray& file)
{
    CompoundFile compound;
    if (!compound.open(file, nullptr))
        return;
    LegacyOfficeDocument doc;
    QString error;
    LegacyOfficeParser::readWordDocument(compound, QStringLiteral("fuzz.doc"), &doc, &error);
}

} // namespace

// First byte even: the input is a compound file. Odd: the rest is split into
// the WordDocument, 1Table and Data streams of a sound container (the next
// two bytes give the table's share), so the reader's own tables get fuzzed
// without the container in the way.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ensureFuzzApplication();
    if (size < 3)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    if ((data[0] & 1) == 0) {
        readWord(bytes);
        return 0;
    }
    const int rest = bytes.size() - 2;
    const int tableShare = (std::uint8_t(bytes[0]) | std::uint8_t(bytes[1]) << 8) % (rest + 1);
    const int wordLength = (rest - tableShare) * 3 / 4;
    const QByteArray body = bytes.mid(2);
    const QByteArray wordDocument = body.left(wordLength);
    const QByteArray table = body.mid(wordLength, tableShare);
    const QByteArray dataStream = body.mid(wordLength + tableShare);
    readWord(cfb_fixture::build({{QStringLiteral("WordDocument"), wordDocument},
                                 {QStringLiteral("1Table"), table},
                                 {QStringLiteral("0Table"), table},
                                 {QStringLiteral("Data"), dataStream}}));
    return 0;
}
