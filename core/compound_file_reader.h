#pragma once

#include "core/compound_file_probe.h"
#include "core/compound_file_walk.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// The one reader of a compound file's container, over positioned reads so a
// file need not be held whole: header, the FAT sectors the header and the
// DIFAT chain name, the FAT, the mini FAT and the directory entries. Every
// table and chain is bounded by the limits of compound_file_walk.h and by the
// file's size, and loops are cut; the format probe and the legacy Office
// reader both read through it.

struct CompoundHeader {
    std::uint16_t majorVersion = 3;
    std::uint32_t sectorSize = 512;
    std::uint32_t miniSectorSize = 64; // 0 where the header's shift is out of range
    std::uint32_t fatSectorCount = 0;
    std::uint32_t firstDirectorySector = 0xFFFFFFFE;
    std::uint32_t miniStreamCutoff = 4096;
    std::uint32_t firstMiniFatSector = 0xFFFFFFFE;
    std::uint32_t miniFatSectorCount = 0;
    std::uint32_t firstDifatSector = 0xFFFFFFFE;
    std::uint32_t difatSectorCount = 0;
};

// Directory entry types.
constexpr std::uint8_t kCompoundStorageEntry = 1;
constexpr std::uint8_t kCompoundStreamEntry = 2;
constexpr std::uint8_t kCompoundRootEntry = 5;

struct CompoundDirectoryEntry {
    QString name;
    std::uint8_t type = 0; // one of the entry types above, or anything a damaged file holds
    std::uint8_t colour = 0;
    std::uint32_t left = compound_walk::kNoEntry;
    std::uint32_t right = compound_walk::kNoEntry;
    std::uint32_t child = compound_walk::kNoEntry;
    std::uint32_t startSector = 0xFFFFFFFE;
    // Version 3 files may hold anything in the high half, so only the low
    // 32 bits count there.
    std::uint64_t size = 0;
};

enum class CompoundOpenStatus {
    Ok,
    NoSignature,
    TruncatedHeader,
    UnsupportedGeometry, // byte order, sector or mini sector shift
    MissingFat,          // FAT sectors declared but none named
};

class CompoundFileReader {
public:
    // Reads the header and the list of FAT sectors; the FAT itself is read
    // where chains need it, or whole by loadFat. The mini sector size is
    // checked only for readers of streams: the directory does not use it.
    enum class Use { Directory, Streams };
    CompoundOpenStatus open(CompoundByteReader read, std::uint64_t size, Use use = Use::Directory);

    const CompoundHeader& header() const { return header_; }
    // The FAT sectors in FAT order: each once, at most the declared count
    // and no more than the file's sectors need.
    const std::vector<std::uint32_t>& fatSectors() const { return fatSectors_; }
    // Entries the FAT has: those of the listed sectors, cut at the file's sector count.
    std::uint32_t fatLength() const { return fatLength_; }

    // Reads every FAT sector once, for readers that follow many chains; the
    // entries of a sector that cannot be read are free.
    void loadFat();
    const std::vector<std::uint32_t>& fat() const { return fat_; }

    // The regular sectors of a chain from `start` (see compoundTableChain).
    std::vector<std::uint32_t> chain(std::uint32_t start, std::size_t maxSectors = compound_walk::kMaxChainSectors) const;
    // The bytes of a chain, at most `limit` (and kMaxStreamBytes); a sector
    // not wholly inside the file ends them.
    QByteArray readChain(std::uint32_t start, std::uint64_t limit,
                         std::size_t maxSectors = compound_walk::kMaxChainSectors) const;
    // The directory in entry order (an entry's id is its index), at most
    // kMaxDirectoryEntries and `maxSectors` sectors; empty when not even its
    // first sector can be read.
    std::vector<CompoundDirectoryEntry> readDirectory(std::size_t maxSectors = compound_walk::kMaxChainSectors) const;
    // The mini FAT, empty without one.
    std::vector<std::uint32_t> readMiniFat() const;

private:
    bool sectorInside(std::uint32_t n) const;
    bool readSector(std::uint32_t n, char* buffer) const;
    bool fatEntry(std::uint32_t n, std::uint32_t* value) const;

    CompoundByteReader read_;
    std::uint64_t size_ = 0;
    CompoundHeader header_;
    std::vector<std::uint32_t> fatSectors_;
    std::uint32_t fatLength_ = 0;
    std::vector<std::uint32_t> fat_;
    // Without loadFat, the one FAT sector read last.
    mutable std::vector<std::uint32_t> cachedFatSector_;
    mutable std::int64_t cachedFatIndex_ = -1;
};

// The chain from `start` through a table (the FAT or the mini FAT): each
// number once; a special number, a loop or `maxSectors` end it, a start out
// of the table gives nothing and a link out of it ends the chain before it.
std::vector<std::uint32_t> compoundTableChain(std::uint32_t start, const std::vector<std::uint32_t>& table,
                                              std::size_t maxSectors = compound_walk::kMaxChainSectors);

// Every entry of the child tree of storage `parent`, each once; `visited` is
// kept across walks (see walkSiblings).
template <typename Visit>
void walkStorageChildren(const std::vector<CompoundDirectoryEntry>& entries, std::uint32_t parent,
                         std::vector<char>* visited, Visit visit)
{
    if (parent >= entries.size())
        return;
    const auto links = [&entries](std::uint32_t id, std::uint32_t* left, std::uint32_t* right) {
        *left = entries[id].left;
        *right = entries[id].right;
    };
    compound_walk::walkSiblings(entries[parent].child, visited, links, visit);
}

// A reader over bytes held in memory; it keeps its own (shared) copy.
CompoundByteReader compoundBufferReader(const QByteArray& data);
