/*
 * Opens the input as a ZIP archive twice, from memory and through a file path, and runs the same
 * entry lookups on each archive that opens. The lookups trap when a part comes out larger than the
 * archive's own limit.
 */
#include "core/zip_archive.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace {

const char* const kNames[] = {
    "[Content_Types].xml", "_rels/.rels", "word/document.xml", "word/_rels/document.xml.rels",
    "xl/workbook.xml", "ppt/presentation.xml", "mimetype", "META-INF/container.xml", "a", "A\\B",
};

void exercise(const ZipArchive& zip)
{
    for (const char* name : kNames) {
        ZipEntryStat stat;
        zip.statEntry(QString::fromLatin1(name), &stat);
        ConvertError error;
        const QByteArray bytes = zip.readPart(QString::fromLatin1(name), &error);
        error.message();
        if (!bytes.isEmpty() && std::uint64_t(bytes.size()) > ZipArchive::kMaxEntryBytes)
            __builtin_trap();
    }
}

// The package file goes through the shared file reader; a memory file keeps
// that path fast.
int memoryFile()
{
    static const int fd = ::memfd_create("fuzz_zip", 0);
    return fd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    {
        ZipArchive zip;
        if (zip.openBuffer(bytes))
            exercise(zip);
    }
    const int fd = memoryFile();
    // The descriptor is kept between runs, so the file is emptied first; otherwise the tail of a
    // longer earlier input would follow this one.
    if (fd >= 0 && ::ftruncate(fd, 0) == 0 && ::pwrite(fd, data, size, 0) == ssize_t(size)) {
        ZipArchive zip;
        // The /proc path gives the unnamed memory file a name that can be opened.
        if (zip.openPackage(QStringLiteral("/proc/self/fd/%1").arg(fd)))
            exercise(zip);
    }
    return 0;
}
