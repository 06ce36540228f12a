#include "legacy_office/compound_file.h"

#include "core/compound_file_probe.h"
#include "core/compound_file_walk.h"
#include "legacy_office/legacy_bytes.h"
#include "legacy_office/legacy_text.h"

#include <algorithm>
#include <unordered_set>

using namespace compound_walk;
using namespace legacy_bytes;

namespace {

constexpr int kHeaderBytes = 512;
constexpr int kEntryBytes = 128;
constexpr int kHeaderDifatEntries = 109;

} // namespace

QByteArray CompoundFile::sector(std::uint32_t n) const
{
    const std::uint64_t start = (std::uint64_t(n) + 1) * std::uint64_t(sectorSize_);
    if (!rangeInside(data_.size(), start, std::uint64_t(sectorSize_)))
        return QByteArray();
    return data_.mid(int(start), sectorSize_);
}

std::vector<std::uint32_t> CompoundFile::sectorChain(std::uint32_t start, const std::vector<std::uint32_t>& table) const
{
    // A link out of the table ends the chain before it.
    if (start >= table.size())
        return {};
    return followChain(start, kMaxChainSectors, [&table](std::uint32_t n, std::uint32_t* next) {
        *next = table[n];
        return *next < table.size() || isSpecialSector(*next);
    });
}

QByteArray CompoundFile::readChain(std::uint32_t start, std::uint64_t size) const
{
    if (isSpecialSector(start) || size == 0)
        return QByteArray();
    const std::uint64_t limit = std::min(size, kMaxStreamBytes);
    const std::vector<std::uint32_t> chain = sectorChain(start, fat_);
    QByteArray out;
    out.reserve(int(std::min<std::uint64_t>({limit, std::uint64_t(chain.size()) * std::uint64_t(sectorSize_), 0x7FFFFFFF})));
    for (std::uint32_t n : chain) {
        const std::uint64_t start = (std::uint64_t(n) + 1) * std::uint64_t(sectorSize_);
        if (!rangeInside(data_.size(), start, std::uint64_t(sectorSize_)))
            break;
        const std::uint64_t take = std::min<std::uint64_t>(std::uint64_t(sectorSize_), limit - std::uint64_t(out.size()));
        out.append(data_.constData() + start, int(take));
        if (std::uint64_t(out.size()) >= limit)
            break;
    }
    return out;
}

QByteArray CompoundFile::readMiniChain(const CompoundFileEntry& entry) const
{
    if (miniStream_.isEmpty() || miniFat_.empty() || isSpecialSector(entry.startSector))
        return QByteArray();
    const std::uint64_t limit = std::min(entry.size, kMaxStreamBytes);
    const std::vector<std::uint32_t> chain = sectorChain(entry.startSector, miniFat_);
    QByteArray out;
    // Reserve what the chain can cover, not what the entry claims.
    out.reserve(int(std::min<std::uint64_t>(
        {limit, std::uint64_t(chain.size()) * std::uint64_t(miniSectorSize_), std::uint64_t(miniStream_.size())})));
    for (std::uint32_t m : chain) {
        const std::uint64_t offset = std::uint64_t(m) * std::uint64_t(miniSectorSize_);
        if (offset >= std::uint64_t(miniStream_.size()))
            break;
        const std::uint64_t take = std::min<std::uint64_t>(
            {std::uint64_t(miniSectorSize_), std::uint64_t(miniStream_.size()) - offset, limit - std::uint64_t(out.size())});
        out.append(miniStream_.constData() + offset, int(take));
        if (std::uint64_t(out.size()) >= limit)
            break;
    }
    return out;
}

bool CompoundFile::open(const QByteArray& bytes, QString* error)
{
    data_ = bytes;
    if (!hasCompoundFileSignature(bytes)) {
        if (error)
            *error = tr("The file is not an OLE Compound File document.");
        return false;
    }
    if (bytes.size() < kHeaderBytes) {
        if (error)
            *error = tr("The OLE Compound File header is truncated.");
        return false;
    }
    const std::uint16_t sectorShift = u16(bytes, 30);
    const std::uint16_t miniShift = u16(bytes, 32);
    if (u16(bytes, 28) != 0xFFFE || (sectorShift != 9 && sectorShift != 12) || miniShift < 3 || miniShift > 12) {
        if (error)
            *error = tr("Unsupported OLE Compound File geometry.");
        return false;
    }
    majorVersion_ = u16(bytes, 26);
    sectorSize_ = 1 << sectorShift;
    miniSectorSize_ = 1 << miniShift;
    const std::uint32_t fatLimit = std::min(u32(bytes, 44), kMaxTableSectors);
    firstDirectorySector_ = u32(bytes, 48);
    miniStreamCutoff_ = u32(bytes, 56);
    firstMiniFatSector_ = u32(bytes, 60);
    miniFatSectorCount_ = u32(bytes, 64);
    firstDifatSector_ = u32(bytes, 68);
    difatSectorCount_ = u32(bytes, 72);

    // Each FAT sector is taken once: a header or DIFAT that names one sector
    // again and again would otherwise multiply the FAT far beyond the file.
    std::vector<std::uint32_t> fatSectors;
    std::unordered_set<std::uint32_t> listed;
    bool listedAny = false;
    const auto addFatSector = [&](std::uint32_t n) {
        if (isSpecialSector(n))
            return;
        listedAny = true;
        if (listed.insert(n).second)
            fatSectors.push_back(n);
    };
    for (int i = 0; i < kHeaderDifatEntries; ++i)
        addFatSector(u32(bytes, 76 + 4 * i));

    const std::uint32_t difatLimit = std::min(difatSectorCount_, kMaxTableSectors);
    followChain(firstDifatSector_, difatLimit, [&](std::uint32_t n, std::uint32_t* next) {
        const QByteArray difat = sector(n);
        if (difat.isEmpty())
            return false;
        const int perSector = sectorSize_ / 4;
        for (int i = 0; i + 1 < perSector; ++i)
            addFatSector(u32(difat, 4 * i));
        *next = u32(difat, 4 * (perSector - 1));
        return true;
    });

    if (fatLimit != 0 && !listedAny) {
        if (error)
            *error = tr("The OLE FAT table is missing.");
        return false;
    }
    if (fatSectors.size() > fatLimit)
        fatSectors.resize(fatLimit);

    // A FAT entry past the last sector of the file can only point outside it.
    const std::uint64_t fileSectors = (std::uint64_t(bytes.size()) + std::uint64_t(sectorSize_) - 1) / std::uint64_t(sectorSize_);
    const std::uint64_t maxEntries = fileSectors;
    for (std::uint32_t n : fatSectors) {
        if (fat_.size() >= maxEntries)
            break;
        const std::uint64_t start = (std::uint64_t(n) + 1) * std::uint64_t(sectorSize_);
        if (!rangeInside(bytes.size(), start, std::uint64_t(sectorSize_)))
            continue;
        const int perSector = sectorSize_ / 4;
        for (int i = 0; i < perSector && fat_.size() < maxEntries; ++i)
            fat_.push_back(u32(bytes, std::int64_t(start) + 4 * i));
    }

    if (!readDirectory(error))
        return false;

    if (!isSpecialSector(firstMiniFatSector_) && miniFatSectorCount_ != 0) {
        const std::uint64_t size = std::uint64_t(sectorSize_) * std::min(miniFatSectorCount_, kMaxTableSectors);
        const QByteArray table = readChain(firstMiniFatSector_, size);
        miniFat_.reserve(std::size_t(table.size() / 4));
        for (int i = 0; i + 4 <= table.size(); i += 4)
            miniFat_.push_back(u32(table, i));
    }
    if (root_.type == 5 && root_.size != 0)
        miniStream_ = readChain(root_.startSector, root_.size);
    return true;
}

namespace {

struct DirectoryNode {
    std::uint8_t type = 0;
    std::uint32_t left = kNoEntry;
    std::uint32_t right = kNoEntry;
    std::uint32_t child = kNoEntry;
};

// Every entry of the sibling tree below `child`, each once.
template <typename Visit>
void walkTree(const std::vector<DirectoryNode>& nodes, std::uint32_t child, std::vector<char>* visited, Visit visit)
{
    const auto links = [&nodes](std::uint32_t id, std::uint32_t* left, std::uint32_t* right) {
        *left = nodes[id].left;
        *right = nodes[id].right;
    };
    walkSiblings(child, visited, links, visit);
}

} // namespace

bool CompoundFile::readDirectory(QString* error)
{
    const QByteArray directory = readChain(firstDirectorySector_, kMaxStreamBytes);
    if (directory.isEmpty()) {
        if (error)
            *error = tr("The OLE directory stream could not be read.");
        return false;
    }
    const int count = std::min(directory.size() / kEntryBytes, kMaxDirectoryEntries);
    std::vector<DirectoryNode> nodes(static_cast<std::size_t>(count));
    std::vector<CompoundFileEntry> all(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int at = i * kEntryBytes;
        CompoundFileEntry& entry = all[std::size_t(i)];
        const std::uint16_t nameLength = u16(directory, at + 64);
        if (nameLength >= 2 && nameLength <= 64)
            entry.name = decodeUtf16LeText(directory, at, nameLength - 2);
        entry.type = u8(directory, at + 66);
        entry.startSector = u32(directory, at + 116);
        entry.size = u64(directory, at + 120);
        // Version 3 files may hold anything in the high half of a size.
        if (majorVersion_ == 3)
            entry.size &= 0xFFFFFFFFu;
        nodes[std::size_t(i)] = {entry.type, u32(directory, at + 68), u32(directory, at + 72), u32(directory, at + 76)};
    }

    // The root's children are the document's own streams; what other
    // storages hold belongs to embedded objects, whose streams often carry
    // the same names ("WordDocument", "1Table", "Data").
    for (int i = 0; i < count; ++i)
        all[std::size_t(i)].id = std::uint32_t(i);
    std::vector<char> visited(static_cast<std::size_t>(count), 0);
    if (count > 0 && nodes[0].type == 5)
        walkTree(nodes, nodes[0].child, &visited, [&](std::uint32_t id) {
            all[id].topLevel = true;
            all[id].parent = 0;
        });
    std::vector<char> inStorage(static_cast<std::size_t>(count), 0);
    for (int i = 0; i < count; ++i)
        if (nodes[std::size_t(i)].type == 1)
            walkTree(nodes, nodes[std::size_t(i)].child, &inStorage, [&](std::uint32_t id) {
                all[id].nested = !all[id].topLevel;
                if (!all[id].topLevel)
                    all[id].parent = std::uint32_t(i);
            });

    for (CompoundFileEntry& entry : all) {
        if (entry.type == 5)
            root_ = entry;
        if (entry.type == 1)
            storages_.push_back(entry);
        if (entry.type == 2 || entry.type == 5)
            entries_.push_back(std::move(entry));
    }
    return !entries_.empty();
}

CompoundFile CompoundFile::storage(const QStringList& path) const
{
    CompoundFile view = *this;
    std::uint32_t at = 0;
    for (const QString& name : path) {
        const QString folded = name.toCaseFolded();
        const auto child = std::find_if(storages_.begin(), storages_.end(), [&](const CompoundFileEntry& storage) {
            return storage.parent == at && storage.name.toCaseFolded() == folded;
        });
        if (child == storages_.end()) {
            at = 0xFFFFFFFF;
            break;
        }
        at = child->id;
    }
    for (CompoundFileEntry& entry : view.entries_) {
        entry.topLevel = at != 0xFFFFFFFF && entry.parent == at;
        entry.nested = !entry.topLevel;
    }
    return view;
}

const CompoundFileEntry* CompoundFile::findStream(const QString& name) const
{
    const QString folded = name.toCaseFolded();
    const CompoundFileEntry* loose = nullptr;
    for (const CompoundFileEntry& entry : entries_) {
        if (entry.type != 2 || entry.name.toCaseFolded() != folded)
            continue;
        if (entry.topLevel)
            return &entry;
        if (!entry.nested && !loose)
            loose = &entry;
    }
    return loose;
}

QByteArray CompoundFile::stream(const QString& name) const
{
    const CompoundFileEntry* entry = findStream(name);
    if (!entry || entry->size == 0)
        return QByteArray();
    if (entry->size < miniStreamCutoff_) {
        const QByteArray small = readMiniChain(*entry);
        if (!small.isEmpty())
            return small;
    }
    return readChain(entry->startSector, entry->size);
}
