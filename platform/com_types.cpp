/*
 * Converts class ids between GUID and their braced text by way of QUuid, adding a stricter form
 * check on input and upper case on output.
 */
#include "platform/com_types.h"

#include <QUuid>

namespace platform {
namespace com {

HRESULT clsidFromString(const QString& text, GUID* guid)
{
    if (!guid)
        return E_POINTER;
    // QUuid also takes the form without braces; the shell does not.
    if (text.size() != 38 || !text.startsWith(QLatin1Char('{')) || !text.endsWith(QLatin1Char('}')))
        return E_INVALIDARG;
    const QUuid uuid(text);
    // QUuid turns unparsable text into the null id, so a null result is accepted only for the
    // spelled-out zero id; otherwise guid stays untouched.
    if (uuid.isNull() && text != QLatin1String("{00000000-0000-0000-0000-000000000000}"))
        return E_INVALIDARG;
    guid->Data1 = uuid.data1;
    guid->Data2 = uuid.data2;
    guid->Data3 = uuid.data3;
    for (int i = 0; i < 8; ++i)
        guid->Data4[i] = uuid.data4[i];
    return S_OK;
}

QString stringFromGuid(const GUID& guid)
{
    const QUuid uuid(guid.Data1, guid.Data2, guid.Data3, guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3],
                     guid.Data4[4], guid.Data4[5], guid.Data4[6], guid.Data4[7]);
    return uuid.toString(QUuid::WithBraces).toUpper();
}

} // namespace com
} // namespace platform
