// Delimited-text decoding and splitting over arbitrary bytes.
#include "light_renderers/delimited_text.h"

#include <cstdint>
#include <cstdlib>

// Splits the same text once per delimiter and aborts when the parser exceeds its own limits on
// records or fields.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace delimited_text;
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    cutAtLastLineBreak(&bytes);
    const QString text = decodeDelimitedText(bytes);
    for (const QChar delimiter : {QChar(u','), QChar(u'\t')}) {
        const auto records = parseDelimitedRecords(text, delimiter);
        if (records.size() > size_t(kMaxRecords))
            std::abort();
        for (const Record& record : records) {
            // A record needs at least one field, so a blank line must not come out as an empty
            // record.
            if (record.isEmpty() || record.size() > kMaxFields)
                std::abort();
        }
    }
    swapUtf16ByteOrder(bytes);
    return 0;
}
