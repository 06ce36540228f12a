#pragma once

#include "core/convert_error.h"
#include "core/shared_file_reader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <mutex>

// What the central directory says about one entry.
struct ZipEntryStat {
    std::uint64_t index = 0;
    QString name;
    std::uint64_t compressedSize = 0;
    std::uint64_t uncompressedSize = 0;
    std::uint32_t crc32 = 0;
    int method = 0;          // 0 stored, 8 deflate, anything else unsupported
    bool encrypted = false;
    bool directory = false;
};

// A read-only ZIP package (Office Open XML, OpenDocument, EPUB) over a shared
// file reader, so the file stays shareable with the program that writes it.
// Every entry read is serialised by one mutex, so threads may share a package.
// Once the file changes on disk no further entry is handed out, so a preview
// never mixes bytes of two versions of a file.
class ZipArchive {
public:
    // Limits against hostile packages. An entry is inflated into a buffer that
    // grows with the data actually produced (never allocated up front from the
    // declared size), inflation stops one byte past the declared size, and no
    // entry may inflate to more than kMaxEntryBytes. That bound is the one
    // part-size limit of every reader of a package: a 460 KB DOCX whose
    // document part inflates to 450 MB of white space was refused by the
    // model and then read whole by the raster fallback (930 MB).
    static constexpr std::uint64_t kMaxEntryBytes = 128ull * 1024 * 1024;
    static constexpr std::uint64_t kInitialEntryReserve = 64ull * 1024 * 1024;
    static constexpr std::uint64_t kInflateChunk = 1024 * 1024;

    ZipArchive();
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Opens a package file. Fails with the reader's text when the file cannot
    // be opened; otherwise with no text of its own (callers add theirs).
    bool openPackage(const QString& path, QString* error = nullptr);
    // The same over a file already open (the format detection's), which the
    // archive then owns. With `maxOpenBytes` set, a package whose directory
    // takes more reading than that is not opened (the detection's bound on a
    // file with a huge central directory).
    bool openPackage(SharedFileReader file, std::uint64_t maxOpenBytes = 0);
    // Opens a package held in memory; the bytes are kept by the archive.
    bool openBuffer(const QByteArray& bytes, QString* error = nullptr);

    bool isOpen() const { return handle_ != nullptr; }

    // The uncompressed bytes of one entry, looked up by its whole stored path
    // with ASCII letter case ignored; empty when the entry is missing, a
    // folder, encrypted, of an unsupported method, empty, too large, corrupt,
    // or the file changed since it was opened. `error`, when given, says which.
    QByteArray readEntry(const QString& name, ConvertError* error = nullptr) const;
    // readEntry, then the name with '/' as '\' and with '\' as '/'.
    QByteArray readPart(const QString& name, ConvertError* error = nullptr) const;
    // Whether readEntry could return bytes for the name, from the directory alone.
    bool statEntry(const QString& name, ZipEntryStat* out) const;
    // Every entry name in central-directory order (folders too when listed),
    // read as UTF-8 with backslashes turned into '/'; empty when not open.
    QStringList entryNames() const;

    // The package file (closed for in-memory packages): lets owners check
    // that the path still names the file that was opened.
    const SharedFileReader& file() const { return file_; }

private:
    struct Handle;

    QByteArray readEntryLocked(const QString& name, ConvertError* error) const;
    bool unchanged() const;

    SharedFileReader file_;
    QByteArray buffer_;
    std::unique_ptr<Handle> handle_;
    mutable std::mutex mutex_;
    bool inMemory_ = false;
};
