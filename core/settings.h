#pragma once

#include <QSettings>

// Temporary until the settings store lands: the per-user store shared by all programs.
QSettings openSettings();
