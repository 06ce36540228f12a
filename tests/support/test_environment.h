#pragma once

#include <QProcessEnvironment>
#include <QString>

// Every test process runs in a private sandbox: its own HOME, XDG folders,
// registry root and runtime folder, removed when the process ends.
namespace glimra_test {

// Root of this process's sandbox.
QString sandboxRoot();
// A fresh, empty folder inside the sandbox.
QString makeTempDir(const QString& hint = QString());
// Writes bytes to a file (creating parent folders); returns the path.
QString writeFile(const QString& path, const QByteArray& bytes);
// Folder of the small committed fixtures (tests/data).
QString dataDir();
// The X11 display of an x11-labelled test (DISPLAY is set to it, Qt runs on
// xcb); empty when none could be had, and such a test skips.
QString testDisplay();
// Ends the private Xvfb of this process, if one was started.
void stopPrivateXvfb();

// The environment of a program run by a test: no display, and `home` as its
// home, runtime folder and every XDG folder's parent, `temp` as TMPDIR.
QProcessEnvironment privateProgramEnvironment(const QString& home, const QString& temp);

// Runs the event loop until a marker timer due in `afterMs` has fired (false
// when it never did). Timers fire in the order they fall due and posted events
// before later ones, so by then everything due or posted earlier has been
// handled, however slow the machine: how a test shows that nothing happened.
// Give timers that may fire late (coarse ones, 5 %) a margin.
bool waitForMarker(int afterMs);

} // namespace glimra_test
