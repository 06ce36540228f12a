/*
 * Prints the unsigned bits, zero-padded to eight digits: E_FAIL gives 0x80004005.
 */
#include "platform/com.h"

namespace platform {
namespace com {

QString hresultText(HRESULT hr)
{
    return QStringLiteral("0x%1").arg(std::uint32_t(hr), 8, 16, QLatin1Char('0'));
}

} // namespace com
} // namespace platform
