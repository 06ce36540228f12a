// Peer bytes reach the host as message-window frames whose payloads are the
// command texts: decoding must never crash or read past what arrived, and a
// decoded frame must encode back to the same bytes.
#include "host/host_command.h"
#include "platform/message_window.h"

#include <cstdint>
#include <cstdlib>

namespace {

void readPayload(const QByteArray& data)
{
    const QString server = serverPayloadText(data);
    parseCreatePreviewRequest(server);
    parseSetRectRequest(server);
    parseClosePreviewRequest(server);
    parseFocusInRequest(server);
    parseKeyEventRequest(server);
    if (const auto content = contentPayloadText(data)) {
        parseContentRectRequest(*content);
        if (const auto request = parseSetFileRequest(*content)) {
            if (request->filePath.isEmpty() || request->displayPath.isEmpty())
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the read size, as a socket would deliver pieces.
    const std::size_t piece = std::size_t(data[0] % 64) + 1;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const std::size_t length = size - 1;

    platform::FrameDecoder decoder;
    std::size_t offset = 0;
    auto state = platform::FrameDecoder::State::NeedMore;
    while (offset < length && state == platform::FrameDecoder::State::NeedMore) {
        std::size_t used = 0;
        state = decoder.feed(bytes + offset, std::min(piece, length - offset), &used);
        if (used > std::min(piece, length - offset))
            std::abort();
        offset += used;
    }
    if (state == platform::FrameDecoder::State::Complete) {
        const platform::WindowMessage& message = decoder.message();
        if (std::uint64_t(message.data.size()) > platform::kMaxMessageBytes)
            std::abort();
        const QByteArray again = platform::encodeFrame(message);
        if (again != QByteArray(bytes, int(offset)))
            std::abort();
        readPayload(message.data);
    }
    readPayload(QByteArray(bytes, int(length)));
    platform::decodeReply(QByteArray(bytes, int(std::min<std::size_t>(length, platform::kReplyBytes))));
    return 0;
}
