#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Every program the settings program starts (itself for the standalone
// preview or a relaunch, the downloaded installer) goes through here, from
// an argument list. Tests install a recorder so that nothing is started.
bool launchDetached(const QString& program, const QStringList& arguments);

using SettingsLauncher = std::function<bool(const QString& program, const QStringList& arguments)>;
// An empty function restores the real start.
void setLauncherForTesting(SettingsLauncher launcher);
