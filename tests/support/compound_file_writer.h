#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <vector>

// Writes OLE compound files sector by sector, so tests control the layout
// (FAT and mini FAT chains, DIFAT sectors) and every header field that a
// damaged or hostile file might get wrong.
namespace cfb_fixture {

constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFree = 0xFFFFFFFF;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
constexpr std::uint32_t kDifatSector = 0xFFFFFFFC;

struct Stream {
    QString name;
    QByteArray data;
    // Keep it out of the mini stream even when small. Readers look for small
    // streams in the mini stream first, so only a file without one reads it.
    bool regular = false;
    std::int64_t declaredSize = -1; // size to write in the directory; -1 = the real one
    // The storage (an embedded object's) that holds the stream, as a path
    // ("ObjectPool/_42"); empty = the root. Storages and their streams come
    // before the root's streams in the directory, as embedded objects often do.
    QString storage = QString();
};

struct Options {
    int sectorShift = 9;       // 9 (512-byte sectors) or 12 (4096)
    int miniSectorShift = 6;   // 64-byte mini sectors
    std::uint32_t miniStreamCutoff = 4096;
    int headerDifatSlots = 109; // FAT sector numbers listed in the header; the rest go to DIFAT sectors
    // Header fields written over the laid-out header (offset -> value).
    std::map<int, std::uint32_t> header32;
    std::map<int, std::uint16_t> header16;
    // Directory entry fields written over the laid-out directory (entry
    // index -> offset in the entry -> value).
    std::map<int, std::map<int, std::uint32_t>> entry32;
};

// Where everything landed, for tests that patch the result.
struct Layout {
    QByteArray bytes;
    int sectorSize = 512;
    std::vector<std::uint32_t> fatSectors;
    std::vector<std::uint32_t> difatSectors;
    std::uint32_t directoryStart = kEndOfChain;
    std::uint32_t miniFatStart = kEndOfChain;
    std::uint32_t miniStreamStart = kEndOfChain;
    std::vector<std::uint32_t> streamStarts; // per stream: regular or mini sector number
    std::vector<bool> inMiniStream;

    // Byte offset of regular sector n.
    std::int64_t sectorOffset(std::uint32_t n) const { return (std::int64_t(n) + 1) * sectorSize; }
    // Byte offset of directory entry i (0 = root) when the directory is contiguous.
    std::int64_t entryOffset(int i) const { return sectorOffset(directoryStart) + 128 * i; }
    // Byte offset of FAT entry i.
    std::int64_t fatEntryOffset(std::uint32_t i) const;
};

Layout write(const std::vector<Stream>& streams, const Options& options = Options());
QByteArray build(const std::vector<Stream>& streams, const Options& options = Options());

void put16(QByteArray* bytes, std::int64_t offset, std::uint16_t value);
void put32(QByteArray* bytes, std::int64_t offset, std::uint32_t value);
void put64(QByteArray* bytes, std::int64_t offset, std::uint64_t value);

} // namespace cfb_fixture
