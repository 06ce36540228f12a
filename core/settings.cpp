/*
 * Opens a per-user INI settings store under fixed organisation and application names.
 */
#include "core/settings.h"

QSettings openSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Glimra"),
                     QStringLiteral("GlimraSettings"));
}
