/*
 * Turns the kind of a failed open into one translated sentence, filled in from whichever of part,
 * detail and limit that kind uses.
 */
#include "core/office_open_error.h"

#include <QCoreApplication>

QString OfficeOpenError::message() const
{
    switch (kind) {
    case UnsupportedFormat:
        return QCoreApplication::translate("OfficeOpenError", "This file format is not supported (%1).").arg(detail, 0, QLatin1Char(' '));
    case Damaged:
        // Both values go into one arg call, which substitutes in a single pass, so a "%2" inside
        // part stays as text.
        if (!part.isEmpty())
            return QCoreApplication::translate("OfficeOpenError", "The document is damaged or unreadable (%1): %2.").arg(part, detail);
        return QCoreApplication::translate("OfficeOpenError", "The document is damaged or unreadable (%1).").arg(detail, 0, QLatin1Char(' '));
    case Encrypted:
        return QCoreApplication::translate("OfficeOpenError", "This document is encrypted or password-protected and cannot be previewed.");
    // An unnamed limit is shown as the untranslated word "resource", so the brackets are not left
    // empty.
    case LimitExceeded: {
        static const QString resource = QStringLiteral("resource");
        return QCoreApplication::translate("OfficeOpenError", "This document exceeds an internal safety limit (%1) and cannot be previewed.")
            .arg(limit.isEmpty() ? resource : limit, 0, QLatin1Char(' '));
    }
    case MissingPart:
        return QCoreApplication::translate("OfficeOpenError", "The document is missing a required part (%1) and cannot be previewed.")
            .arg(part, 0, QLatin1Char(' '));
    // kind is a plain int, so values outside the enum land here and give detail untranslated,
    // possibly empty.
    default:
        return detail;
    }
}
