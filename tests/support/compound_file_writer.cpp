/*
 * Builds a compound file image in memory from a list of streams, for use as test input. Small
 * streams are packed into the mini stream and the others get sectors of their own; the mini
 * stream, mini FAT, directory, FAT and DIFAT follow, and the header goes in front at the end. The
 * order matters because each structure records start sectors that are known only once the earlier
 * ones are placed. Caller overrides are applied to the finished directory and header fields, so an
 * image can deliberately contradict its own layout. The returned Layout holds the bytes together
 * with the computed positions.
 */
#include "tests/support/compound_file_writer.h"

#include <QStringList>

#include <algorithm>

namespace cfb_fixture {

// Writes little-endian, so 0x1234 is stored as 34 12, and grows the array when the value would not
// fit. Bytes that resize() adds are uninitialised, so a growing write should start exactly at the
// current end.
void put16(QByteArray* bytes, std::int64_t offset, std::uint16_t value)
{
    if (bytes->size() < offset + 2)
        bytes->resize(int(offset + 2));
    (*bytes)[int(offset)] = char(value & 0xFF);
    (*bytes)[int(offset + 1)] = char(value >> 8);
}

void put32(QByteArray* bytes, std::int64_t offset, std::uint32_t value)
{
    put16(bytes, offset, std::uint16_t(value & 0xFFFF));
    put16(bytes, offset + 2, std::uint16_t(value >> 16));
}

void put64(QByteArray* bytes, std::int64_t offset, std::uint64_t value)
{
    put32(bytes, offset, std::uint32_t(value));
    put32(bytes, offset + 4, std::uint32_t(value >> 32));
}

// Finds the file position of the FAT entry for sector i. With 512-byte sectors a FAT sector holds
// 128 entries, so entry 130 is entry 2 of the second FAT sector, 8 bytes in. The index must lie
// within the sectors the FAT covers.
std::int64_t Layout::fatEntryOffset(std::uint32_t i) const
{
    const std::uint32_t perSector = std::uint32_t(sectorSize / 4);
    return sectorOffset(fatSectors.at(i / perSector)) + 4 * (i % perSector);
}

namespace {

int sectorsFor(std::int64_t bytes, int sectorSize)
{
    // Rounds up: with 512-byte sectors, 0 bytes need 0 sectors, 512 need 1 and 513 need 2.
    return int((bytes + sectorSize - 1) / sectorSize);
}

// Directory order for the siblings: shorter names first, then by upper case.
bool nameBefore(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    return a.toUpper() < b.toUpper();
}

} // namespace

Layout write(const std::vector<Stream>& streams, const Options& options)
{
    Layout layout;
    const int sectorSize = 1 << options.sectorShift;
    const int miniSize = 1 << options.miniSectorShift;
    layout.sectorSize = sectorSize;
    layout.streamStarts.assign(streams.size(), kEndOfChain);
    layout.inMiniStream.assign(streams.size(), false);

    // Mini stream: small streams, each padded to whole mini sectors.
    QByteArray miniStream;
    std::vector<std::uint32_t> miniFat;
    for (std::size_t i = 0; i < streams.size(); ++i) {
        const Stream& s = streams[i];
        // Empty streams are skipped too; they own no sector in either area and keep kEndOfChain as
        // their start.
        if (s.regular || s.data.isEmpty() || std::uint32_t(s.data.size()) >= options.miniStreamCutoff)
            continue;
        layout.inMiniStream[i] = true;
        // There is one mini FAT entry per mini sector, so the table's size is the next free mini
        // sector number. A stream of 130 bytes in 64-byte mini sectors starting at 5 adds the
        // entries 6, 7 and kEndOfChain.
        const std::uint32_t first = std::uint32_t(miniFat.size());
        const int count = sectorsFor(s.data.size(), miniSize);
        for (int k = 0; k < count; ++k)
            miniFat.push_back(k + 1 < count ? first + k + 1 : kEndOfChain);
        layout.streamStarts[i] = first;
        QByteArray padded = s.data;
        padded.append(QByteArray(count * miniSize - s.data.size(), '\0'));
        miniStream.append(padded);
    }

    // Regular sectors in order: streams, mini stream, mini FAT, directory, FAT, DIFAT.
    std::vector<std::uint32_t> fat;
    QByteArray body;
    // Appends data as a chain of consecutive sectors and returns the first sector number, which is
    // the current size of fat. This holds only while body and fat grow in step, one entry per
    // sector, so nothing else may append to body before the FAT is built.
    const auto place = [&](const QByteArray& data) -> std::uint32_t {
        if (data.isEmpty())
            return kEndOfChain;
        const std::uint32_t first = std::uint32_t(fat.size());
        const int count = sectorsFor(data.size(), sectorSize);
        for (int k = 0; k < count; ++k)
            fat.push_back(k + 1 < count ? first + k + 1 : kEndOfChain);
        QByteArray padded = data;
        padded.append(QByteArray(count * sectorSize - data.size(), '\0'));
        body.append(padded);
        return first;
    };
    for (std::size_t i = 0; i < streams.size(); ++i)
        if (!layout.inMiniStream[i])
            layout.streamStarts[i] = place(streams[i].data);
    layout.miniStreamStart = place(miniStream);
    QByteArray miniFatBytes;
    for (std::uint32_t v : miniFat)
        put32(&miniFatBytes, miniFatBytes.size(), v);
    layout.miniFatStart = place(miniFatBytes);

    // Directory: the root, then each storage followed by its streams, then
    // the root's own streams; siblings are chained as right links in name order.
    std::vector<std::size_t> order(streams.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Only the indexes are sorted, so streamStarts and inMiniStream stay in the caller's order.
    // Names that differ only in case compare equal and keep their input order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return nameBefore(streams[a].name, streams[b].name); });
    // Every storage on the streams' paths, parents before children.
    std::vector<QString> storages;
    for (const Stream& s : streams) {
        const QStringList parts = s.storage.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // A stream in "a/b" registers "a" and then "a/b", so intermediate storages exist even when
        // they hold no stream themselves.
        for (int k = 1; k <= parts.size(); ++k) {
            const QString path = parts.mid(0, k).join(QLatin1Char('/'));
            if (std::find(storages.begin(), storages.end(), path) == storages.end())
                storages.push_back(path);
        }
    }
    // The defaults describe a stream with no links; storages change the type to 1 and the root to
    // 5.
    struct Entry {
        QString name;
        std::uint8_t type = 2;
        std::uint32_t start = kEndOfChain;
        std::uint64_t size = 0;
        std::uint32_t right = kFree;
        std::uint32_t child = kFree;
    };
    std::vector<Entry> entries(1);
    entries[0].name = QStringLiteral("Root Entry");
    entries[0].type = 5;
    entries[0].start = layout.miniStreamStart;
    entries[0].size = std::uint64_t(miniStream.size());
    // An id is an index into entries, so it is taken just before the matching push_back. The empty
    // path stands for the root.
    std::map<QString, std::vector<std::uint32_t>> children; // storage path -> entry ids
    std::map<QString, std::uint32_t> storageIds;
    const auto parentOf = [](const QString& path) {
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        return slash < 0 ? QString() : path.left(slash);
    };
    for (const QString& path : storages) {
        Entry entry;
        entry.name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        entry.type = 1;
        storageIds[path] = std::uint32_t(entries.size());
        children[parentOf(path)].push_back(std::uint32_t(entries.size()));
        entries.push_back(entry);
        for (std::size_t i : order) {
            const Stream& s = streams[i];
            // The path is normalised the same way as when storages were collected, so "a//b" lands
            // under "a/b".
            if (s.storage.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/')) != path)
                continue;
            Entry stream;
            stream.name = s.name;
            stream.start = layout.streamStarts[i];
            // A declared size of zero or more changes only the directory field; the sector chain
            // still follows the real data length.
            stream.size = s.declaredSize >= 0 ? std::uint64_t(s.declaredSize) : std::uint64_t(s.data.size());
            children[path].push_back(std::uint32_t(entries.size()));
            entries.push_back(stream);
        }
    }
    for (std::size_t i : order) {
        const Stream& s = streams[i];
        if (!s.storage.isEmpty())
            continue;
        Entry stream;
        stream.name = s.name;
        stream.start = layout.streamStarts[i];
        stream.size = s.declaredSize >= 0 ? std::uint64_t(s.declaredSize) : std::uint64_t(s.data.size());
        children[QString()].push_back(std::uint32_t(entries.size()));
        entries.push_back(stream);
    }
    // Links siblings into a list and returns its head for the parent's child field. Ids 1, 4, 5
    // become 1 to 4 to 5, and the last keeps kFree as its end mark.
    const auto chain = [&](const std::vector<std::uint32_t>& ids) {
        for (std::size_t k = 0; k + 1 < ids.size(); ++k)
            entries[ids[k]].right = ids[k + 1];
        return ids.empty() ? kFree : ids.front();
    };
    for (const auto& group : children) {
        const std::uint32_t first = chain(group.second);
        if (group.first.isEmpty())
            entries[0].child = first;
        else
            entries[storageIds[group.first]].child = first;
    }

    const int entryCount = int(entries.size());
    QByteArray directory(sectorsFor(std::int64_t(entryCount) * 128, sectorSize) * sectorSize, '\0');
    for (int index = 0; index < entryCount; ++index) {
        const Entry& entry = entries[std::size_t(index)];
        const std::int64_t at = std::int64_t(index) * 128;
        // At most 31 characters are copied, which leaves room for the two-byte terminator in the
        // 64-byte name field. The length stored below counts that terminator in bytes, so "Root
        // Entry" gives 22.
        const int chars = std::min(int(entry.name.size()), 31);
        for (int c = 0; c < chars; ++c)
            put16(&directory, at + 2 * c, entry.name.at(c).unicode());
        put16(&directory, at + 64, std::uint16_t(2 * chars + 2));
        directory[int(at + 66)] = char(entry.type);
        directory[int(at + 67)] = 1; // black
        // The left link stays unused because siblings are chained through the right link alone.
        put32(&directory, at + 68, kFree);
        put32(&directory, at + 72, entry.right);
        put32(&directory, at + 76, entry.child);
        put32(&directory, at + 116, entry.start);
        put64(&directory, at + 120, entry.size);
    }
    // Unused slots in the last directory sector need explicit free links, since a zero there would
    // point at entry 0, the root.
    for (std::int64_t at = std::int64_t(entryCount) * 128; at + 128 <= directory.size(); at += 128) {
        put32(&directory, at + 68, kFree);
        put32(&directory, at + 72, kFree);
        put32(&directory, at + 76, kFree);
    }
    // Overrides are keyed by entry index and then by byte offset within the entry. They must come
    // before the directory is placed, because place() copies the bytes into body.
    for (const auto& entry : options.entry32)
        for (const auto& field : entry.second)
            put32(&directory, std::int64_t(entry.first) * 128 + field.first, field.second);
    layout.directoryStart = place(directory);

    // FAT and DIFAT sectors cover every sector including themselves.
    const int perSector = sectorSize / 4;
    const int dataSectors = int(fat.size());
    int fatCount = 0;
    int difatCount = 0;
    // FAT and DIFAT sectors need FAT entries themselves, so the counts are recomputed until they
    // stop changing. With 512-byte sectors, 128 data sectors first ask for one FAT sector; that
    // makes 129 entries, which need two, and 130 entries still fit in two.
    for (;;) {
        const int needFat = sectorsFor(std::int64_t(dataSectors + fatCount + difatCount) * 4, sectorSize);
        const int overflow = std::max(0, needFat - options.headerDifatSlots);
        // The last slot of a DIFAT sector links to the next one, leaving 127 usable slots in a
        // 512-byte sector: an overflow of 127 needs one sector, 128 needs two.
        const int needDifat = overflow == 0 ? 0 : (overflow + perSector - 2) / (perSector - 1);
        if (needFat == fatCount && needDifat == difatCount)
            break;
        fatCount = needFat;
        difatCount = needDifat;
    }
    // Sector numbers are handed out FAT first, then DIFAT, and the bytes must be appended to body
    // in that same order.
    for (int k = 0; k < fatCount; ++k) {
        layout.fatSectors.push_back(std::uint32_t(fat.size()));
        fat.push_back(kFatSector);
    }
    for (int k = 0; k < difatCount; ++k) {
        layout.difatSectors.push_back(std::uint32_t(fat.size()));
        fat.push_back(kDifatSector);
    }
    QByteArray fatBytes(fatCount * sectorSize, '\xFF');
    for (std::size_t i = 0; i < fat.size(); ++i)
        put32(&fatBytes, std::int64_t(i) * 4, fat[i]);
    body.append(fatBytes);
    QByteArray difatBytes(difatCount * sectorSize, '\xFF');
    // Should not exceed 109, the number of slots the header loop writes. A smaller setting pushes
    // FAT sector numbers into DIFAT sectors even for a small file.
    const int inHeader = std::min(fatCount, options.headerDifatSlots);
    for (int k = 0; k < difatCount; ++k) {
        const std::int64_t base = std::int64_t(k) * sectorSize;
        for (int slot = 0; slot < perSector - 1; ++slot) {
            // With 109 numbers in the header and 128 slots per sector, the second DIFAT sector
            // starts at FAT index 109 + 127 = 236.
            const int index = inHeader + k * (perSector - 1) + slot;
            if (index < fatCount)
                put32(&difatBytes, base + 4 * slot, layout.fatSectors[std::size_t(index)]);
        }
        put32(&difatBytes, base + 4 * (perSector - 1),
              k + 1 < difatCount ? layout.difatSectors[std::size_t(k) + 1] : kEndOfChain);
    }
    body.append(difatBytes);

    QByteArray header(sectorSize, '\0');
    // The casts are needed because values above 0x7F would be a narrowing error in a braced list
    // where char is signed.
    const char signature[8] = {char(0xD0), char(0xCF), char(0x11), char(0xE0), char(0xA1), char(0xB1), char(0x1A), char(0xE1)};
    header.replace(0, 8, QByteArray(signature, 8));
    put16(&header, 24, 0x003E);
    put16(&header, 26, options.sectorShift == 12 ? 4 : 3);
    put16(&header, 28, 0xFFFE);
    put16(&header, 30, std::uint16_t(options.sectorShift));
    put16(&header, 32, std::uint16_t(options.miniSectorShift));
    put32(&header, 44, std::uint32_t(fatCount));
    put32(&header, 48, layout.directoryStart);
    put32(&header, 56, options.miniStreamCutoff);
    put32(&header, 60, layout.miniFatStart);
    put32(&header, 64, std::uint32_t(sectorsFor(miniFatBytes.size(), sectorSize)));
    put32(&header, 68, difatCount > 0 ? layout.difatSectors.front() : kEndOfChain);
    put32(&header, 72, std::uint32_t(difatCount));
    for (int slot = 0; slot < 109; ++slot)
        put32(&header, 76 + 4 * slot, slot < inHeader ? layout.fatSectors[std::size_t(slot)] : kFree);
    // Applied after the computed fields so that they win; where the two sets overlap, the 16-bit
    // values are written last.
    for (const auto& field : options.header32)
        put32(&header, field.first, field.second);
    for (const auto& field : options.header16)
        put16(&header, field.first, field.second);
    // The slot table ends at byte 512 and an override may reach further, so put32 can have grown
    // the header. Cutting it back keeps sector n at (n + 1) * sectorSize.
    if (header.size() > sectorSize)
        header.truncate(sectorSize);

    layout.bytes = header + body;
    return layout;
}

QByteArray build(const std::vector<Stream>& streams, const Options& options)
{
    return write(streams, options).bytes;
}

} // namespace cfb_fixture
