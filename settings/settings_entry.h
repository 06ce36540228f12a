#pragma once

#include <QString>
#include <QStringList>

// The absolute path of the first argument (program path skipped) that names
// an existing file, given as a path or a "file:" URL; empty when none does.
// The values of "--page", "--screenshot" and "--screenshot-theme" are skipped.
QString firstFileArgument(const QStringList& arguments);

// The settings program: decides its job from the command line and returns
// that job's exit code.
int runSettingsProgram(int argc, char** argv);
