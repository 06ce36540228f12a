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

} // namespace glimra_test
