#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

// The walks every compound-file reader makes over untrusted files, with their
// limits in one place. Files from real producers stay far below each limit.
namespace compound_walk {

constexpr std::uint64_t kMaxStreamBytes = 0x10000000;   // 256 MiB per stream read, the directory included
constexpr std::uint32_t kMaxChainSectors = 0x40000;     // sectors (or mini sectors) per chain
// FAT, DIFAT and mini FAT sectors taken from the header. The FAT also stops
// where it covers every sector of the file, and the DIFAT where it has named
// that many FAT sectors, so a huge declared count costs no more reads.
constexpr std::uint32_t kMaxTableSectors = 0x40000;
constexpr int kMaxDirectoryEntries = 0x8000;
// Classifying a file by its directory alone reads at most this many
// directory sectors; a longer directory is cut.
constexpr int kMaxProbeDirectorySectors = 1024;

constexpr std::uint32_t kFirstSpecialSector = 0xFFFFFFFC; // DIFAT, FAT, end of chain, free
constexpr std::uint32_t kNoEntry = 0xFFFFFFFF;            // no sibling or child

inline bool isSpecialSector(std::uint32_t n)
{
    return n >= kFirstSpecialSector;
}

// The sectors of a chain from `start`, each once: a loop ends it, as do a
// special sector number and `maxSectors`. `next(n, &following)` gives the
// sector after n; false ends the chain after n.
template <typename Next>
std::vector<std::uint32_t> followChain(std::uint32_t start, std::size_t maxSectors, Next next)
{
    std::vector<std::uint32_t> chain;
    std::unordered_set<std::uint32_t> visited;
    for (std::uint32_t n = start; !isSpecialSector(n) && chain.size() < maxSectors && visited.insert(n).second;) {
        chain.push_back(n);
        if (!next(n, &n))
            break;
    }
    return chain;
}

// Every directory entry of the sibling tree from `first`, each once, left
// before right: `visited` (one flag per entry) cuts cycles and is kept
// across walks, so an entry two storages claim goes to the first walked.
// `links(id, &left, &right)` gives an entry's sibling links; links out of
// range end that branch.
template <typename Links, typename Visit>
void walkSiblings(std::uint32_t first, std::vector<char>* visited, Links links, Visit visit)
{
    std::vector<std::uint32_t> pending {first};
    while (!pending.empty()) {
        const std::uint32_t id = pending.back();
        pending.pop_back();
        if (id >= visited->size() || (*visited)[id])
            continue;
        (*visited)[id] = 1;
        visit(id);
        std::uint32_t left = kNoEntry;
        std::uint32_t right = kNoEntry;
        links(id, &left, &right);
        pending.push_back(right);
        pending.push_back(left);
    }
}

} // namespace compound_walk
