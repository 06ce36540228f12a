#pragma once

#include <QString>

// Stand-ins for the Windows known folders the programs use.
namespace platform {

// The per-user local application-data folder ($XDG_DATA_HOME or ~/.local/share).
QString localAppDataFolder();
// The low-integrity fallback folder ($XDG_STATE_HOME or ~/.local/state).
QString localAppDataLowFolder();
// A private per-user temporary folder (<tmp>/Glimra-<uid>, mode 0700), created on demand.
QString userTempFolder();
// The per-user runtime folder for endpoints and locks: "glimra" (mode 0700)
// inside $XDG_RUNTIME_DIR, which must exist, belong to the user and have mode
// 0700; empty when it does not. Without the variable (or with a relative
// one) the private temporary folder's "runtime" stands in.
QString runtimeFolder();
// Why runtimeFolder() is empty, as one translated sentence naming the folder
// and what is wrong with it (missing, not a folder, not the user's, open to
// others); empty when the runtime folder is usable.
QString runtimeFolderProblem();

} // namespace platform
