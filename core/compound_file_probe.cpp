#include "core/compound_file_probe.h"

#include "core/compound_file_walk.h"
#include "core/shared_file_reader.h"

#include <QVector>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using namespace compound_walk;

constexpr int kHeaderBytes = 512;
constexpr int kDirectoryEntryBytes = 128;
constexpr std::uint8_t kStreamEntry = 2;
constexpr std::uint8_t kRootEntry = 5;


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

// Offset of sector n in 64 bits, so (n + 1) x 4096 cannot wrap.
std::uint64_t sectorOffset(std::uint32_t n, std::uint32_t sectorSize)
{
    return (std::uint64_t(n) + 1) * sectorSize;
}

bool sectorInside(std::uint32_t n, std::uint32_t sectorSize, std::uint64_t size)
{
    const std::uint64_t start = sectorOffset(n, sectorSize);
    return start <= size && size - start >= sectorSize;
}

// What the classification needs of one 128-byte directory entry.
struct DirectoryEntry {
    QString name;
    std::uint8_t type = 0;
    std::uint32_t left = kNoEntry;
    std::uint32_t right = kNoEntry;
    std::uint32_t child = kNoEntry;
};

DirectoryEntry parseEntry(const char* entry)
{
    DirectoryEntry parsed;
    const std::uint16_t nameLength = le16(entry + 64);
    if (nameLength < 2)
        return parsed;
    parsed.name = readDirectoryEntryName(QByteArray::fromRawData(entry, 64), std::min<int>(nameLength, 64));
    if (parsed.name.isEmpty())
        return parsed;
    parsed.type = std::uint8_t(entry[66]);
    parsed.left = le32(entry + 68);
    parsed.right = le32(entry + 72);
    parsed.child = le32(entry + 76);
    return parsed;
}

// The streams directly under the root entry: its child tree, walked by the
// left and right sibling links; a first entry that is not the root gives
// nothing.
QStringList rootStreams(const std::vector<DirectoryEntry>& entries)
{
    QStringList names;
    if (entries.empty() || entries.front().type != kRootEntry)
        return names;
    std::vector<char> visited(entries.size(), 0);
    const auto links = [&entries](std::uint32_t id, std::uint32_t* left, std::uint32_t* right) {
        *left = entries[id].left;
        *right = entries[id].right;
    };
    walkSiblings(entries.front().child, &visited, links, [&](std::uint32_t id) {
        if (entries[id].type == kStreamEntry)
            names.append(entries[id].name);
    });
    return names;
}

CompoundByteReader bufferReader(const QByteArray& data)
{
    return [&data](std::uint64_t offset, void* buffer, std::uint64_t length) {
        if (offset > std::uint64_t(data.size()) || std::uint64_t(data.size()) - offset < length)
            return false;
        std::memcpy(buffer, data.constData() + offset, length);
        return true;
    };
}

} // namespace

bool hasCompoundFileSignature(const char* bytes, std::int64_t size)
{
    static const unsigned char signature[kCompoundFileSignatureBytes] = {0xD0, 0xCF, 0x11, 0xE0,
                                                                         0xA1, 0xB1, 0x1A, 0xE1};
    return bytes && size >= kCompoundFileSignatureBytes && std::memcmp(bytes, signature, sizeof signature) == 0;
}

bool hasCompoundFileSignature(const QByteArray& head)
{
    return hasCompoundFileSignature(head.constData(), head.size());
}

QString readDirectoryEntryName(const QByteArray& entry, int maxBytes)
{
    const int bound = std::min(maxBytes, int(entry.size()));
    QString name;
    for (int i = 0; i + 1 < bound; i += 2) {
        const char16_t unit = char16_t(std::uint8_t(entry[i]) | std::uint8_t(entry[i + 1]) << 8);
        if (unit == 0)
            break;
        name.append(QChar(unit));
    }
    return name;
}

CompoundDirectory readCompoundDirectory(const CompoundByteReader& read, std::uint64_t size)
{
    CompoundDirectory directory;
    if (size < std::uint64_t(kHeaderBytes))
        return directory;
    char header[kHeaderBytes];
    if (!read(0, header, kHeaderBytes))
        return directory;
    if (!hasCompoundFileSignature(header, kHeaderBytes) || le16(header + 28) != 0xFFFE)
        return directory;
    const std::uint16_t shift = le16(header + 30);
    if (shift != 9 && shift != 12)
        return directory;
    const std::uint32_t sectorSize = 1u << shift;
    const std::uint32_t fatCount = le32(header + 44);
    const std::uint32_t firstDirectory = le32(header + 48);

    // FAT sectors: the header names the first 109, a chain of DIFAT sectors the rest.
    QVector<std::uint32_t> fatSectors;
    for (int i = 0; i < 109; ++i) {
        const std::uint32_t n = le32(header + 76 + 4 * i);
        if (!isSpecialSector(n))
            fatSectors.append(n);
    }
    const int keep = fatCount != 0 ? int(std::min<std::uint32_t>(fatCount, kMaxProbeFatSectors)) : kMaxProbeFatSectors;
    if (fatSectors.size() > keep)
        fatSectors.resize(keep);
    QByteArray sector(int(sectorSize), Qt::Uninitialized);
    const std::uint32_t perSector = sectorSize / 4;
    if (fatSectors.size() == 109 && fatSectors.size() < keep)
        followChain(le32(header + 68), kMaxProbeFatSectors, [&](std::uint32_t n, std::uint32_t* next) {
            if (!sectorInside(n, sectorSize, size) || !read(sectorOffset(n, sectorSize), sector.data(), sectorSize))
                return false;
            for (std::uint32_t i = 0; i + 1 < perSector && fatSectors.size() < keep; ++i) {
                const std::uint32_t entry = le32(sector.constData() + 4 * i);
                if (!isSpecialSector(entry))
                    fatSectors.append(entry);
            }
            *next = le32(sector.constData() + 4 * (perSector - 1));
            return fatSectors.size() < keep;
        });
    // The FAT is read one sector at a time where the directory chain needs
    // it, so a directory far into a large file costs a few reads only.
    int loadedFatSector = -1;
    QByteArray fatSector(int(sectorSize), Qt::Uninitialized);
    const auto nextSector = [&](std::uint32_t n, std::uint32_t* next) {
        const std::uint32_t k = n / perSector;
        if (k >= std::uint32_t(fatSectors.size()))
            return false;
        if (int(k) != loadedFatSector) {
            const std::uint32_t at = fatSectors[int(k)];
            if (!sectorInside(at, sectorSize, size) || !read(sectorOffset(at, sectorSize), fatSector.data(), sectorSize))
                return false;
            loadedFatSector = int(k);
        }
        *next = le32(fatSector.constData() + 4 * (n % perSector));
        return true;
    };

    // The header's own directory sector is read even where no FAT sector
    // tells what follows it.
    const std::vector<std::uint32_t> chain = followChain(firstDirectory, kMaxProbeDirectorySectors, nextSector);

    // Entries keep their ids (their place in the chain), so that the sibling
    // links can be followed; an unreadable sector leaves empty entries.
    std::vector<DirectoryEntry> entries;
    entries.reserve(std::size_t(chain.size()) * (sectorSize / kDirectoryEntryBytes));
    for (std::uint32_t n : chain) {
        const bool sectorRead =
            sectorInside(n, sectorSize, size) && read(sectorOffset(n, sectorSize), sector.data(), sectorSize);
        for (std::uint32_t at = 0; at + kDirectoryEntryBytes <= sectorSize; at += kDirectoryEntryBytes) {
            DirectoryEntry entry;
            if (sectorRead)
                entry = parseEntry(sector.constData() + at);
            if (!entry.name.isEmpty())
                directory.read = true;
            if (entry.type == kStreamEntry)
                directory.streams.append(entry.name);
            entries.push_back(std::move(entry));
        }
    }
    directory.rootStreams = rootStreams(entries);
    return directory;
}

QStringList listCompoundFileStreams(const CompoundByteReader& read, std::uint64_t size)
{
    return readCompoundDirectory(read, size).streams;
}

CompoundDirectory readCompoundDirectory(const QByteArray& data)
{
    return readCompoundDirectory(bufferReader(data), std::uint64_t(data.size()));
}

QStringList listCompoundFileStreams(const QByteArray& data)
{
    return listCompoundFileStreams(bufferReader(data), std::uint64_t(data.size()));
}

int compoundFileKindOf(const QStringList& streams)
{
    int result = CompoundNone;
    bool encryption = false;
    for (const QString& name : streams) {
        const auto is = [&name](const char* want) {
            return name.compare(QLatin1String(want), Qt::CaseInsensitive) == 0;
        };
        if (is("EncryptedPackage") || is("EncryptionInfo"))
            encryption = true;
        else if (is("WordDocument"))
            result = CompoundWord;
        else if (is("PowerPoint Document"))
            result = CompoundPowerPoint;
        else if (is("Workbook") || is("Book"))
            result = CompoundExcel;
    }
    if (encryption && result == CompoundNone)
        result = CompoundEncrypted;
    return result;
}

int detectCompoundFileKind(const CompoundByteReader& read, std::uint64_t size)
{
    return compoundFileKindOf(listCompoundFileStreams(read, size));
}

int detectCompoundFileKind(const QByteArray& data)
{
    return detectCompoundFileKind(bufferReader(data), std::uint64_t(data.size()));
}

int detectCompoundFileKindOfFile(const QString& path)
{
    SharedFileReader reader;
    if (!reader.open(path))
        return CompoundNone;
    const CompoundByteReader read = [&reader](std::uint64_t offset, void* buffer, std::uint64_t length) {
        return reader.readAt(offset, buffer, length);
    };
    return detectCompoundFileKind(read, std::uint64_t(reader.size()));
}
