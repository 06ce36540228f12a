#pragma once

#include "core/appearance.h"

#include <QString>
#include <QStringList>

// Where the settings program runs from and what it starts with.

// The build's four-number version ("0.1.905.8" when the build carries none).
QString applicationVersionString();
// The folder of the running program ("/" separators, no trailing one); tests
// point it elsewhere through platform::setProgramFolderForTesting.
QString runningExecutableDirectory();
// The handler library this program registers: the installer's recorded
// versioned library when it lies in the program folder, else the plain
// library name beside the program (whether or not it exists). Never empty.
QString previewHandlerDllPath();
// "--screenshot-theme light|dark" when "--screenshot" is given too, else the
// saved theme. Reads QCoreApplication::arguments().
ThemeMode startThemeMode();
ThemeMode startThemeMode(const QStringList& arguments);
