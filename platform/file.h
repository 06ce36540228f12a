#pragma once

#include "platform/file_identity.h"

class QFileDevice;

#include <QIODevice>
#include <QString>

#include <cstdint>

// Read-only access to regular files, as the shared file reader and the
// settings store need it: no FIFO, device or folder is ever opened for
// reading (a FIFO would block, a device might never end).
namespace platform {

// How a file is going to be read, as advice to the kernel's read-ahead.
enum class ReadPattern { Sequential, Random };

// What a failed open found; `error` is an errno value.
struct OpenFailure {
    int error = 0;
    // The path names a folder, FIFO, socket or device.
    bool notRegular = false;
};

// An open regular file, read with positioned or sequential reads. Not locked:
// its owner serialises the calls. Closed by the destructor.
class RegularFile {
public:
    // Largest single read; bigger reads are split.
    static constexpr std::uint64_t kMaxReadChunk = 16u * 1024u * 1024u;

    RegularFile() = default;
    ~RegularFile();
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // Closes a file held from before, then opens the path and records its
    // identity. On failure the file stays closed and *failure says why.
    bool open(const QString& path, ReadPattern pattern, OpenFailure* failure = nullptr);
    void close();
    bool isOpen() const { return fd_ >= 0; }

    // The identity recorded at open.
    const FileIdentity& identity() const { return identity_; }
    // What the open file reports now (not existing when it cannot be asked).
    FileIdentity currentIdentity() const;

    // Exactly `length` bytes at `offset`; false on a read error or when the
    // file ends first.
    bool readAt(std::uint64_t offset, void* buffer, std::uint64_t length) const;
    // Up to `length` bytes from the current position, fewer at the end of the
    // file; -1 on a read error with errno set.
    std::int64_t readNext(char* buffer, std::int64_t length) const;

private:
    int fd_ = -1;
    FileIdentity identity_;
};

// The identity of the regular file at the path now; not existing when there
// is none or it cannot be opened.
FileIdentity regularFileIdentity(const QString& path);

// Makes sure the file exists and only its owner may read or write it:
// created with mode 0600 when missing, group and other bits dropped when it
// belongs to this user. A symbolic link is never followed. False when the
// file could not be opened or is not a regular file.
bool ensureOwnerOnlyFile(const QString& path);

// Creates the folder, and every missing folder above it, with mode 0700 (as
// XDG asks for the folders it names), and drops the group and other bits of
// the folder itself when it belongs to this user. False when the path is not
// afterwards a folder of this user that only it may enter; a symbolic link
// there counts as no folder.
bool makePrivateFolder(const QString& path);

// Opens the file (a QFile or QSaveFile) for writing and gives it mode 0600,
// whatever mode a file it truncates or replaces had. False, with the file
// closed (a save file's writing cancelled), when either step fails.
bool openOwnerOnly(QFileDevice* file, QIODevice::OpenMode mode = QIODevice::WriteOnly);

// Appends the bytes to the file at the path, created with mode 0600 when
// missing; a symbolic link is never followed. False when the file cannot be
// opened or the bytes cannot all be written (errno tells).
bool appendToPrivateFile(const QString& path, const QByteArray& bytes);

// write(2) until every byte is written, again after a signal; false on an
// error or a write that made no progress (errno tells).
bool writeFully(int fd, const char* data, std::int64_t size);

// The system's text for an errno value, trimmed; empty when it has none.
QString systemErrorText(int code);

} // namespace platform
