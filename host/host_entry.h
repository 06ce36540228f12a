#pragma once

#include "host/host_options.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace platform {
class NamedMutex;
}

// GlimraHost's entry: creates the application and runs server mode (one
// server per owner process) or single-preview mode (--parent and --file).
// Exit codes: the event loop's result; 0 when another server serves the
// owner; 3 single-preview load failed; 4 container not created; 5 runtime
// folder unusable; 6 server endpoint cannot listen.
int runGlimraHost(int argc, char** argv);

int runServerMode(const HostOptions& options);
int runSinglePreviewMode(const HostOptions& options);

// Says on standard error (and in the log) which runtime folder is unusable and why.
void reportUnusableRuntimeFolder();

// "GlimraHost Server <pid>".
QString hostServerWindowTitle(std::uint32_t ownerPid);
// The per-owner mutex, or null when another host holds it (after waiting up
// to 5 s for that host's window) or it cannot be made.
std::unique_ptr<platform::NamedMutex> acquireServerMutex(std::uint32_t ownerPid);
