#pragma once

#include "platform/file.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <cstdint>

// Reads document bytes while other programs keep the file open for writing or
// deletion, and remembers the identity of the file it opened so that callers
// can tell when it was changed or replaced underneath them. Only regular files
// are opened: a FIFO or device would block or never end.
//
// One reader is not locked; its owner serialises the calls (the ZIP package
// holds a mutex, the PDF file access runs under the PDF engine's lock).
class SharedFileReader {
    Q_DECLARE_TR_FUNCTIONS(SharedFileReader)

public:
    // Whole-file reads refuse files of this size or more.
    static constexpr std::int64_t kMaxWholeFileBytes = std::int64_t(1) << 31;
    // Largest single pread; bigger positioned reads are split.
    static constexpr std::uint64_t kMaxReadChunk = platform::RegularFile::kMaxReadChunk;

    SharedFileReader() = default;
    ~SharedFileReader();
    SharedFileReader(const SharedFileReader&) = delete;
    SharedFileReader& operator=(const SharedFileReader&) = delete;
    // The open file moves with its identity (the source is left closed).
    SharedFileReader(SharedFileReader&&) noexcept = default;
    SharedFileReader& operator=(SharedFileReader&&) noexcept = default;

    // Closes a file held from before, then opens the path and records its identity.
    bool open(const QString& path, QString* error = nullptr);
    // Exactly `length` bytes at `offset`, within the size recorded at open.
    bool readAt(std::uint64_t offset, void* buffer, std::uint64_t length);
    // The open file still reports the size and times recorded at open.
    bool isUnchanged() const;
    // Unchanged, and the path still names this very file (not a replacement).
    bool stillMatches(const QString& path) const;

    bool isOpen() const { return file_.isOpen(); }
    // Size recorded at open.
    std::int64_t size() const { return file_.identity().size; }

    static bool readAll(const QString& path, QByteArray* out, QString* error = nullptr);
    static bool readHead(const QString& path, std::int64_t maxBytes, QByteArray* out, QString* error = nullptr);
    static bool readText(const QString& path, QString* out, QString* error = nullptr);
    // The system's text for an errno value, trimmed.
    static QString systemErrorMessage(int code);

private:
    platform::RegularFile file_;
};
