#include "core/convert_error.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ConvertError", text);
}

} // namespace

ConvertError ConvertError::io(const QString& detail)
{
    ConvertError error;
    error.kind = Kind::io;
    error.detail = detail;
    return error;
}

ConvertError ConvertError::resourceLimitExceeded(const QString& limit, const QString& detail, const QString& part)
{
    ConvertError error;
    error.kind = Kind::resourceLimit;
    error.limit = limit;
    error.detail = detail;
    error.part = part;
    return error;
}

const char* ConvertError::kindName() const
{
    switch (kind) {
    case Kind::unsupported: return "unsupported";
    case Kind::malformed: return "malformed";
    case Kind::encrypted: return "encrypted";
    case Kind::resourceLimit: return "resourceLimit";
    case Kind::missingPart: return "missingPart";
    case Kind::io: return "io";
    case Kind::none: break;
    }
    return "none";
}

QString ConvertError::message() const
{
    switch (kind) {
    case Kind::unsupported: return tr("unsupported input: %1").arg(detail);
    case Kind::malformed:
        if (!part.isEmpty())
            return tr("malformed document (%1): %2").arg(part, detail);
        return tr("malformed document: %1").arg(detail);
    case Kind::encrypted: return tr("document is encrypted");
    case Kind::resourceLimit: return tr("resource limit exceeded (%1): %2").arg(limit, detail);
    case Kind::missingPart: return tr("missing required part: %1").arg(part);
    case Kind::io: return tr("io error: %1").arg(detail);
    case Kind::none: break;
    }
    return QString();
}
