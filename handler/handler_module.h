#pragma once

#include "handler/handler_classes.h"

#include <QString>

#include <functional>

// Module-wide state of the in-process server: the counts that decide when
// the library may be unloaded, the library's own file name, and the few
// waits and system reads that tests shorten or script.
namespace handler_module {

// Live COM objects of this server (class factories and handlers) and the
// balance of LockServer calls. Interlocked.
void objectCreated();
void objectDestroyed();
long objectCount();
void lockServer(bool lock);
long lockCount();

// The full file name of the library as it was loaded (recorded when it was
// loaded); empty when it cannot be told.
QString moduleFilePath();
// The folder part of moduleFilePath() up to and including its last '/',
// followed by `fileName`; the bare name without a separator; empty when the
// module's name is unknown.
QString siblingOfModule(const QString& fileName);

struct Timings {
    int createSendMs = 5000;   // Create and SetFile may load a document first
    int sendMs = 2000;         // every other command
    int serverWaitMs = 5000;   // a started host's server window
    int oldServerWaitMs = 2500; // a server asked to close
    int txtServerWaitMs = 1000; // the demonstration host's server window
    int pollMs = 15;
};
// What the handler uses; tests shorten the waits.
Timings& timings();

// GetKeyState's high bit for VK_SHIFT and VK_CONTROL: the pointer's modifier
// mask on the display.
bool isKeyDown(int virtualKey);

// Tests: a module name of their choosing (empty restores the recorded one)
// and scripted key states (null restores the display's).
void setModuleFilePathForTesting(const QString& path);
void setKeyStateForTesting(std::function<bool(int virtualKey)> keyDown);

} // namespace handler_module
