#pragma once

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

} // namespace glimra_test
