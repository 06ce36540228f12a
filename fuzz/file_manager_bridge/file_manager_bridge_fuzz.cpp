// The first byte picks the request whose reply the rest is; every decoder a
// reader or the file manager's side runs on peer bytes gets them.
#include "platform/file_manager_bridge.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const auto request = platform::BridgeRequest(1 + data[0] % 7);
    platform::decodeBridgeReply(request, bytes);
    QString folder;
    QString file;
    platform::decodeShowItems(bytes, &folder, &file);
    platform::decodeWindowNotice(bytes);
    return 0;
}
