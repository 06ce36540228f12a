/*
 * Builds error values and turns them into text: a fixed code for programs or a translated sentence
 * for people. The factories fill in the fields of one kind; message() later picks the sentence by
 * that kind, so fields the sentence has no place for are left out. Both switches leave no error,
 * and a number outside the enum, to the return after them.
 */
#include "core/convert_error.h"

#include <QCoreApplication>

namespace {

// The sentences of ConvertError::message.
struct ConvertErrorTexts {
    Q_DECLARE_TR_FUNCTIONS(ConvertError)
};

} // namespace

QString ConvertError::contentLimitWarning()
{
    return ConvertErrorTexts::tr("Part of this document was left out because it goes past a limit of the preview.");
}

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
    // Stored but not shown by message(), whose sentence for this kind takes only the limit and the
    // detail.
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
    case Kind::unsupported: return ConvertErrorTexts::tr("unsupported input: %1").arg(detail);
    case Kind::malformed:
        // Both texts go into one arg() call, so a "%2" inside the part stays as it is, where
        // chained calls would replace it.
        if (!part.isEmpty())
            return ConvertErrorTexts::tr("malformed document (%1): %2").arg(part, detail);
        return ConvertErrorTexts::tr("malformed document: %1").arg(detail);
    case Kind::encrypted: return ConvertErrorTexts::tr("document is encrypted");
    case Kind::resourceLimit: return ConvertErrorTexts::tr("resource limit exceeded (%1): %2").arg(limit, detail);
    case Kind::missingPart: return ConvertErrorTexts::tr("missing required part: %1").arg(part);
    case Kind::io: return ConvertErrorTexts::tr("io error: %1").arg(detail);
    case Kind::none: break;
    }
    return QString();
}
