#pragma once

#include <QString>

// Ends the processes in which previews are shown, as "Restart Preview Host"
// does: this user's processes (never this one) whose program is the preview
// surrogate (counted as the system preview host), the preview host, or a
// surrogate host whose command line names the product class id.
struct PreviewHostRestartCounts {
    unsigned previewHosts = 0;    // GlimraSurrogate
    unsigned glimraHosts = 0;     // GlimraHost
    unsigned surrogateHosts = 0;  // dllhost with the product class id
};

PreviewHostRestartCounts endPreviewHostProcesses();

// Tests run beside other tests' hosts: only programs inside this folder are
// ended while it is set (empty: every folder, as for users).
void setPreviewHostFolderForTesting(const QString& folder);
