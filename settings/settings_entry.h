#pragma once

#include <QString>
#include <QStringList>

// The absolute path of the first argument (program path skipped) that is no
// option and no folder, given as a path or a "file:" URL; empty when there is
// none. A missing file counts, so that the viewer says it is missing. The
// values of "--page", "--screenshot" and "--screenshot-theme" are skipped.
QString firstFileArgument(const QStringList& arguments);

// The first fault of the settings program's own command line ("unknown
// option --x", "--page: expected a number"); empty when there is none.
QString settingsCommandLineProblem(const QStringList& arguments);

// The settings program: decides its job from the command line and returns
// that job's exit code.
int runSettingsProgram(int argc, char** argv);
