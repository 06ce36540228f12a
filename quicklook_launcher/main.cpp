#include "viewer/viewer_entry.h"

// GlimraQuickLook: the quick-look agent of libGlimraViewer.so, on this
// program's own command line.
int main(int argc, char** argv)
{
    return glimra_viewer::runGlimraQuickLook(argc, argv);
}
