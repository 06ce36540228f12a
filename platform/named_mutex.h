#pragma once

#include <QString>

// A mutex that processes of one user share by name, as a named mutex does
// elsewhere: an flock on "<runtime folder>/<name>.lock" (the runtime folder is
// $XDG_RUNTIME_DIR/glimra, mode 0700). The holder writes its process id into
// the file and removes it when it lets go, so a later taker can tell from a
// file with a record that the previous holder died while it held the mutex.
namespace platform {

enum class MutexWait {
    Acquired,
    // Acquired, but the previous holder ended without letting go: what it
    // guarded may be half done.
    Abandoned,
    // Another holder kept it for the whole wait.
    TimedOut,
    // No runtime folder, or the lock file could not be opened.
    Failed,
};

class NamedMutex {
public:
    // A "Local\" or "Global\" prefix is dropped; characters other than
    // letters, digits, '.', '-' and '_' become '_', so no name leaves the folder.
    explicit NamedMutex(const QString& name);
    // Lets go of a held mutex.
    ~NamedMutex();
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    // Takes the mutex, waiting up to timeoutMs (0 only tries, negative waits
    // for ever). Taking it again while held returns Acquired at once.
    MutexWait lock(int timeoutMs = -1);
    MutexWait tryLock() { return lock(0); }
    void unlock();
    bool isHeld() const { return fd_ >= 0; }

    // Where the lock file of this name lives; empty without a runtime folder.
    QString filePath() const { return path_; }
    static QString lockFilePath(const QString& name);

    // Removes a lock file that nobody holds and that its last holder let go
    // of in order, or, with evenAbandoned, also one whose holder died in it
    // (for a name nobody will take again). Whether it was removed.
    static bool removeUnheldLockFile(const QString& path, bool evenAbandoned);

private:
    MutexWait takeRecord();

    QString path_;
    int fd_ = -1;
};

} // namespace platform
