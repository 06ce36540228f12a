/*
 * Starts programs through an installed launcher function if there is one, otherwise through the
 * platform's detached start.
 */
#include "settings/settings_launcher.h"

#include "platform/process.h"

namespace {

SettingsLauncher& testLauncher()
{
    // Empty at first, so the real start applies.
    static SettingsLauncher launcher;
    return launcher;
}

} // namespace

bool launchDetached(const QString& program, const QStringList& arguments)
{
    if (testLauncher())
        return testLauncher()(program, arguments);
    return platform::startDetached(program, arguments);
}

void setLauncherForTesting(SettingsLauncher launcher)
{
    testLauncher() = std::move(launcher);
}
