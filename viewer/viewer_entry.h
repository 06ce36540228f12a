#pragma once

#include <QString>
#include <QStringList>

#define GLIMRA_VIEWER_EXPORT __attribute__((visibility("default")))

namespace glimra_viewer {

// The standalone viewer on the process's own command line: runs one dump
// command, or opens the folder browser (or with "--preview-only" the debug
// shell) and runs the event loop. Returns the exit code.
GLIMRA_VIEWER_EXPORT int runGlimraViewer(int argc, char** argv);

// Whether the viewer's run needs no display: a dump or report (no window), a
// screenshot or copy check that ends the run (of the window, shown offscreen
// or not), the usage, or a command line it refuses. Safe before any
// application exists.
GLIMRA_VIEWER_EXPORT bool viewerNeedsNoDisplay(const QStringList& arguments);

// Quick look on the process's own command line: the resident agent of the
// session, or 0 at once when one runs already. Returns the exit code.
GLIMRA_VIEWER_EXPORT int runGlimraQuickLook(int argc, char** argv);

} // namespace glimra_viewer

// The debug shell's open dialog: the chosen file's path, or empty.
QString openFileWithoutRecent();
// "*.ext" for every extension of the built-in catalog, each once (case ignored), in catalog order.
QStringList supportedFilePatterns();
