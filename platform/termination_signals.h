#pragma once

// SIGTERM and SIGINT end the running event loop with 0 instead of ending the
// process on the spot, so that the program's own clean-up runs: its message
// windows' sockets and index files and its mutexes' lock files are removed
// on the way out. Call once, after the application object exists.
namespace platform {

void quitEventLoopOnTerminationSignals();

} // namespace platform
