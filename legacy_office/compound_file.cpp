/*
 * Opens an OLE compound file held in memory and gives out its streams by name. open() has to run
 * first: it reads the tables through reader_, flattens the directory into entries_ and storages_,
 * then loads the mini FAT and the root's chain as miniStream_. After that, stream() looks an entry
 * up and reads it from mini sectors or full sectors according to its size. storage() returns a
 * copy whose flags point at another storage, so the same lookup then serves an embedded object.
 */
#include "legacy_office/compound_file.h"

#include "core/compound_file_walk.h"
#include "legacy_office/legacy_bytes.h"

#include <algorithm>

using namespace compound_walk;
using namespace legacy_bytes;

// The header fills the first sector-sized slot, hence n + 1: with 512-byte sectors, sector 0
// starts at byte 512 and sector 3 at 2048. The offset is computed in 64 bits so that a large n
// cannot wrap. A sector not wholly inside the data gives an empty array.
QByteArray CompoundFile::sector(std::uint32_t n) const
{
    const std::uint64_t start = (std::uint64_t(n) + 1) * std::uint64_t(sectorSize());
    if (!rangeInside(data_.size(), start, std::uint64_t(sectorSize())))
        return QByteArray();
    return data_.mid(int(start), sectorSize());
}

std::vector<std::uint32_t> CompoundFile::sectorChain(std::uint32_t start, const std::vector<std::uint32_t>& table) const
{
    return compoundTableChain(start, table);
}

QByteArray CompoundFile::readChain(std::uint32_t start, std::uint64_t size) const
{
    return reader_.readChain(start, size);
}

// Follows miniFat_ from the entry's start and copies the mini sectors out of miniStream_. A chain
// that ends before the entry's size gives a shorter result, not an error.
QByteArray CompoundFile::readMiniChain(const CompoundFileEntry& entry) const
{
    if (miniStream_.isEmpty() || miniFat_.empty() || isSpecialSector(entry.startSector))
        return QByteArray();
    const std::uint64_t limit = std::min(entry.size, kMaxStreamBytes);
    const std::vector<std::uint32_t> chain = sectorChain(entry.startSector, miniFat_);
    QByteArray out;
    // Reserve what the chain can cover, not what the entry claims.
    out.reserve(int(std::min<std::uint64_t>(
        {limit, std::uint64_t(chain.size()) * std::uint64_t(miniSectorSize()), std::uint64_t(miniStream_.size())})));
    for (std::uint32_t m : chain) {
        const std::uint64_t offset = std::uint64_t(m) * std::uint64_t(miniSectorSize());
        if (offset >= std::uint64_t(miniStream_.size()))
            break;
        // The last piece is cut to what is still wanted: with 64-byte mini sectors a 100-byte
        // stream takes 64, then 36. The subtraction cannot wrap, because the loop stops once out
        // reaches limit.
        const std::uint64_t take = std::min<std::uint64_t>(
            {std::uint64_t(miniSectorSize()), std::uint64_t(miniStream_.size()) - offset, limit - std::uint64_t(out.size())});
        out.append(miniStream_.constData() + offset, int(take));
        if (std::uint64_t(out.size()) >= limit)
            break;
    }
    return out;
}

bool CompoundFile::open(const QByteArray& bytes, QString* error)
{
    data_ = bytes;
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    switch (reader_.open(compoundBufferReader(bytes), std::uint64_t(bytes.size()), CompoundFileReader::Use::Streams)) {
    case CompoundOpenStatus::Ok:
        break;
    case CompoundOpenStatus::NoSignature:
        return fail(tr("The file is not an OLE Compound File document."));
    case CompoundOpenStatus::TruncatedHeader:
        return fail(tr("The OLE Compound File header is truncated."));
    case CompoundOpenStatus::UnsupportedGeometry:
        return fail(tr("Unsupported OLE Compound File geometry."));
    case CompoundOpenStatus::MissingFat:
        return fail(tr("The OLE FAT table is missing."));
    }
    // Streams follow many chains: the whole FAT once beats a sector at a time.
    reader_.loadFat();

    // The directory comes before the mini stream because root_ supplies that stream's start sector
    // and size.
    if (!readDirectory(error))
        return false;
    miniFat_ = reader_.readMiniFat();
    if (root_.type == kCompoundRootEntry && root_.size != 0)
        miniStream_ = readChain(root_.startSector, root_.size);
    return true;
}

bool CompoundFile::readDirectory(QString* error)
{
    const std::vector<CompoundDirectoryEntry> nodes = reader_.readDirectory();
    if (nodes.empty()) {
        if (error)
            *error = tr("The OLE directory stream could not be read.");
        return false;
    }
    const std::size_t count = nodes.size();
    std::vector<CompoundFileEntry> all(count);
    for (std::size_t i = 0; i < count; ++i) {
        CompoundFileEntry& entry = all[i];
        entry.name = nodes[i].name;
        entry.type = nodes[i].type;
        entry.startSector = nodes[i].startSector;
        entry.size = nodes[i].size;
        entry.id = std::uint32_t(i);
    }

    // The root's children are the document's own streams; what other
    // storages hold belongs to embedded objects, whose streams often carry
    // the same names ("WordDocument", "1Table", "Data").
    std::vector<char> visited(count, 0);
    if (nodes[0].type == kCompoundRootEntry)
        walkStorageChildren(nodes, 0, &visited, [&](std::uint32_t id) {
            all[id].topLevel = true;
            all[id].parent = 0;
        });
    std::vector<char> inStorage(count, 0);
    for (std::size_t i = 0; i < count; ++i)
        if (nodes[i].type == kCompoundStorageEntry)
            walkStorageChildren(nodes, std::uint32_t(i), &inStorage, [&](std::uint32_t id) {
                // An entry the root walk has already claimed keeps parent 0, even if another
                // storage reaches it too.
                all[id].nested = !all[id].topLevel;
                if (!all[id].topLevel)
                    all[id].parent = std::uint32_t(i);
            });

    for (CompoundFileEntry& entry : all) {
        if (entry.type == kCompoundRootEntry)
            root_ = entry;
        if (entry.type == kCompoundStorageEntry)
            storages_.push_back(entry);
        // This stays last because the move empties the entry; the root must have been copied into
        // root_ by then.
        if (entry.type == kCompoundStreamEntry || entry.type == kCompoundRootEntry)
            entries_.push_back(std::move(entry));
    }
    return !entries_.empty();
}

// Descends from directory entry 0 one name at a time: for the path A, B, at goes from 0 to A's id
// to B's id. An empty path selects the root's children.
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
        // Entries that no storage reaches also have parent 0xFFFFFFFF, so without the first test a
        // failed path would match them.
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
        if (entry.type != kCompoundStreamEntry || entry.name.toCaseFolded() != folded)
            continue;
        if (entry.topLevel)
            return &entry;
        // The scan goes on after a loose match, since a later direct child still wins.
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
    // With a cutoff of 4096, a 4095-byte stream is tried in the mini stream and a 4096-byte one
    // goes straight to full sectors. If the mini read yields nothing, the same start sector is
    // followed in the FAT.
    if (entry->size < miniStreamCutoff()) {
        const QByteArray small = readMiniChain(*entry);
        if (!small.isEmpty())
            return small;
    }
    return readChain(entry->startSector, entry->size);
}
