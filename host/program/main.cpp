/*
 * Installs the renderers first, then lets the host run the process.
 */
#include "host/host_entry.h"
#include "renderers/install_renderers.h"

int main(int argc, char** argv)
{
    installGlimraRenderers();
    return runGlimraHost(argc, argv);
}
