/*
 * Reads the structure of an OLE compound file through a positioned-read callback. open must
 * succeed first: it checks the header, fixes the sector geometry and collects the numbers of the
 * FAT sectors, on which the member reads below depend. Chains are then followed through fatEntry,
 * which uses the whole FAT if loadFat has run and otherwise one cached FAT sector, and readChain
 * joins the sectors into bytes for the directory and the mini FAT. Counts from the header are
 * capped by the file's size or by fixed limits before they drive a loop or an allocation.
 */
#include "core/compound_file_reader.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

using namespace compound_walk;

namespace {

constexpr int kHeaderBytes = 512;
// The slots start at offset 76 and fill the header exactly: 76 + 109 * 4 = 512.
constexpr int kHeaderFatSlots = 109;
constexpr std::uint32_t kEntryBytes = 128;
constexpr std::uint32_t kFree = 0xFFFFFFFF;

// Built from single bytes, so the result depends neither on the alignment of `p` nor on the
// machine's byte order.
std::uint32_t le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t(u[0]) | std::uint32_t(u[1]) << 8 | std::uint32_t(u[2]) << 16 | std::uint32_t(u[3]) << 24;
}

std::uint16_t le16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return std::uint16_t(u[0] | u[1] << 8);
}

std::uint64_t le64(const char* p)
{
    return std::uint64_t(le32(p)) | std::uint64_t(le32(p + 4)) << 32;
}

// `at` must point to a full 128-byte entry; nothing is checked here. readDirectory ensures it by
// counting whole entries.
CompoundDirectoryEntry parseEntry(const char* at, std::uint16_t majorVersion)
{
    CompoundDirectoryEntry entry;
    const std::uint16_t nameLength = le16(at + 64);
    // The length counts the terminating NUL; a wrong one reads no further
    // than the 64-byte field, and decoding stops at a NUL anyway.
    if (nameLength >= 2)
        entry.name = readDirectoryEntryName(QByteArray::fromRawData(at, 64), std::min<int>(nameLength, 64));
    entry.type = std::uint8_t(at[66]);
    entry.colour = std::uint8_t(at[67]);
    entry.left = le32(at + 68);
    entry.right = le32(at + 72);
    entry.child = le32(at + 76);
    entry.startSector = le32(at + 116);
    entry.size = le64(at + 120);
    // The upper half of the size field is not reliable in version 3 files, so it is cleared.
    if (majorVersion == 3)
        entry.size &= 0xFFFFFFFFu;
    return entry;
}

} // namespace

CompoundByteReader compoundBufferReader(const QByteArray& data)
{
    // The lambda captures its own QByteArray, which shares the data without a deep copy.
    return [data](std::uint64_t offset, void* buffer, std::uint64_t length) {
        // Compares by subtraction because offset + length could wrap around 64 bits and pass.
        if (offset > std::uint64_t(data.size()) || std::uint64_t(data.size()) - offset < length)
            return false;
        std::memcpy(buffer, data.constData() + offset, std::size_t(length));
        return true;
    };
}

std::vector<std::uint32_t> compoundTableChain(std::uint32_t start, const std::vector<std::uint32_t>& table,
                                              std::size_t maxSectors)
{
    if (start >= table.size())
        return {};
    // table[n] is not checked: `start` was tested above, and a next sector is accepted only if it
    // is inside the table or a special marker.
    return followChain(start, maxSectors, [&table](std::uint32_t n, std::uint32_t* next) {
        *next = table[n];
        return *next < table.size() || isSpecialSector(*next);
    });
}

CompoundOpenStatus CompoundFileReader::open(CompoundByteReader read, std::uint64_t size, Use use)
{
    *this = CompoundFileReader();
    read_ = std::move(read);
    size_ = size;
    char header[kHeaderBytes];
    // A short file is read as far as it goes, so one of 100 bytes with the right signature is
    // reported as TruncatedHeader and not as NoSignature.
    const std::uint64_t headBytes = std::min<std::uint64_t>(size, kHeaderBytes);
    if (size < std::uint64_t(kCompoundFileSignatureBytes) || !read_(0, header, headBytes)
        || !hasCompoundFileSignature(header, kCompoundFileSignatureBytes))
        return CompoundOpenStatus::NoSignature;
    if (headBytes < std::uint64_t(kHeaderBytes))
        return CompoundOpenStatus::TruncatedHeader;
    const std::uint16_t shift = le16(header + 30);
    const std::uint16_t miniShift = le16(header + 32);
    // A bad mini sector shift is refused only for Use::Streams. Otherwise the mini sector size is
    // left at 0 and the directory can still be read.
    const bool miniShiftValid = miniShift >= 3 && miniShift <= 12;
    // 0xFFFE is the little-endian byte order mark. Shifts of 9 and 12 mean sectors of 512 and 4096
    // bytes.
    if (le16(header + 28) != 0xFFFE || (shift != 9 && shift != 12) || (use == Use::Streams && !miniShiftValid))
        return CompoundOpenStatus::UnsupportedGeometry;
    header_.majorVersion = le16(header + 26);
    header_.sectorSize = 1u << shift;
    header_.miniSectorSize = miniShiftValid ? 1u << miniShift : 0;
    header_.fatSectorCount = le32(header + 44);
    header_.firstDirectorySector = le32(header + 48);
    header_.miniStreamCutoff = le32(header + 56);
    header_.firstMiniFatSector = le32(header + 60);
    header_.miniFatSectorCount = le32(header + 64);
    header_.firstDifatSector = le32(header + 68);
    header_.difatSectorCount = le32(header + 72);

    // A FAT entry past the file's last sector could only point outside it,
    // so the FAT never needs more sectors than the file has entries for; a
    // declared count of 0 means no FAT.
    const std::uint32_t sectorSize = header_.sectorSize;
    const std::uint32_t perSector = sectorSize / 4;
    // A file of 10,000,000 bytes with 512-byte sectors has 19532 of them, rounded up. At 128
    // entries a sector that needs 153 FAT sectors, however many the header claims.
    const std::uint64_t fileSectors = (size + sectorSize - 1) / sectorSize;
    const std::uint64_t fatNeeded = (fileSectors + perSector - 1) / perSector;
    const std::size_t fatLimit = std::size_t(
        std::min<std::uint64_t>({header_.fatSectorCount, kMaxTableSectors, fatNeeded}));

    // Each FAT sector is taken once: a header or DIFAT that names one sector
    // again and again would otherwise multiply the FAT far beyond the file.
    std::unordered_set<std::uint32_t> listed;
    bool listedAny = false;
    const auto addFatSector = [&](std::uint32_t n) {
        if (isSpecialSector(n))
            return;
        // Set before the limit and the duplicate test, so it records that a FAT sector was named
        // at all, whether or not it was kept.
        listedAny = true;
        if (fatSectors_.size() < fatLimit && listed.insert(n).second)
            fatSectors_.push_back(n);
    };
    for (int i = 0; i < kHeaderFatSlots; ++i)
        addFatSector(le32(header + 76 + 4 * i));
    // DIFAT sectors name the FAT sectors after the header's 109; no more of
    // them are read than it takes to name the FAT the file can use.
    const std::size_t difatLimit = std::size_t(std::min<std::uint64_t>(
        {header_.difatSectorCount, kMaxTableSectors, (fatLimit + perSector - 2) / (perSector - 1)}));
    // A DIFAT sector holds perSector - 1 names, the last slot being the link to the next one. For
    // 153 FAT sectors of 512 bytes the limit is (153 + 126) / 127 = 2 DIFAT sectors.
    if (fatSectors_.size() < fatLimit) {
        std::vector<char> difat(sectorSize);
        followChain(header_.firstDifatSector, difatLimit, [&](std::uint32_t n, std::uint32_t* next) {
            if (!readSector(n, difat.data()))
                return false;
            for (std::uint32_t i = 0; i + 1 < perSector; ++i)
                addFatSector(le32(difat.data() + 4 * i));
            *next = le32(difat.data() + 4 * (perSector - 1));
            return fatSectors_.size() < fatLimit;
        });
    }
    if (header_.fatSectorCount != 0 && !listedAny)
        return CompoundOpenStatus::MissingFat;
    // Cut to the file's sector count, since the last FAT sector usually has entries to spare: 153
    // * 128 = 19584 becomes 19532. Chain starts and links are tested against this length.
    fatLength_ = std::uint32_t(std::min<std::uint64_t>(std::uint64_t(fatSectors_.size()) * perSector, fileSectors));
    return CompoundOpenStatus::Ok;
}

bool CompoundFileReader::sectorInside(std::uint32_t n) const
{
    // Sector 0 follows the header's sector, hence n + 1. Sector 3 of 512 bytes starts at 2048 and
    // needs a file of at least 2560 bytes. The sum is done in 64 bits, as n + 1 could wrap in 32.
    const std::uint64_t start = (std::uint64_t(n) + 1) * header_.sectorSize;
    return start <= size_ && size_ - start >= header_.sectorSize;
}

bool CompoundFileReader::readSector(std::uint32_t n, char* buffer) const
{
    return sectorInside(n) && read_((std::uint64_t(n) + 1) * header_.sectorSize, buffer, header_.sectorSize);
}

void CompoundFileReader::loadFat()
{
    if (!fat_.empty() || fatLength_ == 0)
        return;
    const std::uint32_t perSector = header_.sectorSize / 4;
    // Prefilled so that a FAT sector that cannot be read leaves kFree in its own range, and the
    // entries after it keep their right index.
    fat_.assign(fatLength_, kFree);
    std::vector<char> sector(header_.sectorSize);
    for (std::size_t k = 0; k < fatSectors_.size() && k * perSector < fatLength_; ++k) {
        if (!readSector(fatSectors_[k], sector.data()))
            continue;
        const std::size_t count = std::min<std::size_t>(perSector, fatLength_ - k * perSector);
        for (std::size_t i = 0; i < count; ++i)
            fat_[k * perSector + i] = le32(sector.data() + 4 * i);
    }
}

// One FAT sector at a time where the FAT was not loaded whole, so a
// directory far into a large file costs a few reads only.
bool CompoundFileReader::fatEntry(std::uint32_t n, std::uint32_t* value) const
{
    // This bound also keeps the index into fatSectors_ valid, as fatLength_ never exceeds the
    // entries those sectors hold.
    if (n >= fatLength_)
        return false;
    if (!fat_.empty()) {
        *value = fat_[n];
        return true;
    }
    // With 128 entries a sector, entry 300 is in FAT sector 2 at position 44.
    const std::uint32_t perSector = header_.sectorSize / 4;
    const std::int64_t k = n / perSector;
    // This const method changes the cache, so one reader must not be used from two threads at once
    // without a lock.
    if (k != cachedFatIndex_) {
        cachedFatSector_.resize(perSector);
        std::vector<char> sector(header_.sectorSize);
        if (!readSector(fatSectors_[std::size_t(k)], sector.data()))
            return false;
        for (std::uint32_t i = 0; i < perSector; ++i)
            cachedFatSector_[i] = le32(sector.data() + 4 * i);
        // Set only after the sector was read and decoded. After a failed read the old index still
        // matches the old contents.
        cachedFatIndex_ = k;
    }
    *value = cachedFatSector_[n % perSector];
    return true;
}

std::vector<std::uint32_t> CompoundFileReader::chain(std::uint32_t start, std::size_t maxSectors) const
{
    if (start >= fatLength_)
        return {};
    return followChain(start, maxSectors, [this](std::uint32_t n, std::uint32_t* next) {
        // A link that is neither inside the FAT nor a special marker makes the step fail, so no
        // sector number beyond the FAT is taken from it.
        return fatEntry(n, next) && (*next < fatLength_ || isSpecialSector(*next));
    });
}

// Returns as many bytes as could be read, up to `limit`. A broken chain or a failed read shortens
// the result without an error, so callers must go by the size they get.
QByteArray CompoundFileReader::readChain(std::uint32_t start, std::uint64_t limit, std::size_t maxSectors) const
{
    limit = std::min(limit, kMaxStreamBytes);
    if (isSpecialSector(start) || limit == 0)
        return QByteArray();
    const std::vector<std::uint32_t> sectors = chain(start, maxSectors);
    const std::uint64_t sectorSize = header_.sectorSize;
    QByteArray out;
    // Reserve what the chain covers, not what a size field claims.
    out.reserve(int(std::min<std::uint64_t>({limit, std::uint64_t(sectors.size()) * sectorSize, 0x7FFFFFFF})));
    for (std::uint32_t n : sectors) {
        if (!sectorInside(n))
            break;
        const int have = out.size();
        // The last sector is read only as far as needed: with a limit of 1000 and 512-byte sectors
        // the reads are 512 and 488 bytes.
        const std::uint64_t take = std::min<std::uint64_t>(sectorSize, limit - std::uint64_t(have));
        out.resize(have + int(take));
        if (!read_((std::uint64_t(n) + 1) * sectorSize, out.data() + have, take)) {
            // Drops the space just added, so the result does not end in bytes that were never
            // filled.
            out.resize(have);
            break;
        }
        if (std::uint64_t(out.size()) >= limit)
            break;
    }
    return out;
}

std::vector<CompoundDirectoryEntry> CompoundFileReader::readDirectory(std::size_t maxSectors) const
{
    const std::uint32_t perSector = header_.sectorSize / kEntryBytes;
    // Rounded up to whole sectors, which hold 4 entries at 512 bytes and 32 at 4096. The chain is
    // not followed further than kMaxDirectoryEntries can use.
    const std::size_t sectorsForEntries = (std::size_t(kMaxDirectoryEntries) + perSector - 1) / perSector;
    const QByteArray bytes = readChain(header_.firstDirectorySector, kMaxStreamBytes,
                                       std::min(maxSectors, sectorsForEntries));
    // Division drops an incomplete entry at the end, and the second bound cuts what the rounding
    // up let in.
    const std::size_t count = std::min<std::size_t>(std::size_t(bytes.size()) / kEntryBytes, kMaxDirectoryEntries);
    std::vector<CompoundDirectoryEntry> entries;
    entries.reserve(count);
    // Unnamed and unused entries are kept too: the left, right and child fields are positions in
    // this list, so leaving one out would shift the links.
    for (std::size_t i = 0; i < count; ++i)
        entries.push_back(parseEntry(bytes.constData() + i * kEntryBytes, header_.majorVersion));
    return entries;
}

std::vector<std::uint32_t> CompoundFileReader::readMiniFat() const
{
    std::vector<std::uint32_t> table;
    if (isSpecialSector(header_.firstMiniFatSector) || header_.miniFatSectorCount == 0)
        return table;
    // The count is capped before the multiplication, which is done in 64 bits, so a huge declared
    // count cannot overflow or ask for more than kMaxTableSectors sectors.
    const std::uint64_t bytes = std::uint64_t(header_.sectorSize) * std::min(header_.miniFatSectorCount, kMaxTableSectors);
    const QByteArray chainBytes = readChain(header_.firstMiniFatSector, bytes);
    table.reserve(std::size_t(chainBytes.size() / 4));
    // The table is as long as the bytes that were read, which may be less than the header
    // declares. Code that indexes it must check against its size, as compoundTableChain does.
    for (int i = 0; i + 4 <= chainBytes.size(); i += 4)
        table.push_back(le32(chainBytes.constData() + i));
    return table;
}
