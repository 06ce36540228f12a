/*
 * Tells what kind of Office document a compound file is from the names in its directory.
 * readCompoundDirectory opens the container through CompoundFileReader and sorts the stream names
 * into lists, by place and by whether they hold data. A caller passes one of those lists to
 * compoundFileKindOf, which tries the legacy document streams before the encryption ones. A
 * container that cannot be opened gives an empty directory, not an error.
 */
#include "core/compound_file_probe.h"

#include "core/compound_file_reader.h"

#include <algorithm>
#include <cstring>
#include <vector>

bool hasCompoundFileSignature(const char* bytes, std::int64_t size)
{
    static const unsigned char signature[kCompoundFileSignatureBytes] = {0xD0, 0xCF, 0x11, 0xE0,
                                                                         0xA1, 0xB1, 0x1A, 0xE1};
    // The size is tested before memcmp, which would otherwise read past the end of a short buffer.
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
    // Steps over whole two-byte units, so an odd last byte is ignored. The casts to uint8_t stop
    // bytes above 0x7F from being sign-extended into the unit.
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
    CompoundFileReader reader;
    if (reader.open(read, size) != CompoundOpenStatus::Ok)
        return directory;
    const std::vector<CompoundDirectoryEntry> entries = reader.readDirectory(compound_walk::kMaxProbeDirectorySectors);
    for (const CompoundDirectoryEntry& entry : entries) {
        // Unnamed entries are skipped and do not set `read`. A named storage does set it, though
        // it goes in no list.
        if (entry.name.isEmpty())
            continue;
        directory.read = true;
        if (entry.type == kCompoundStreamEntry) {
            directory.streams.append(entry.name);
            if (entry.size > 0)
                directory.filledStreams.append(entry.name);
        }
    }
    // The streams directly under the root entry; a first entry that is not
    // the root gives none.
    if (!entries.empty() && entries.front().type == kCompoundRootEntry) {
        std::vector<char> visited(entries.size(), 0);
        // The ids index `entries` unchecked, so the walk must hand out only ids below its size.
        walkStorageChildren(entries, 0, &visited, [&](std::uint32_t id) {
            if (entries[id].type != kCompoundStreamEntry || entries[id].name.isEmpty())
                return;
            directory.rootStreams.append(entries[id].name);
            if (entries[id].size > 0)
                directory.filledRootStreams.append(entries[id].name);
        });
    }
    return directory;
}

CompoundDirectory readCompoundDirectory(const QByteArray& data)
{
    return readCompoundDirectory(compoundBufferReader(data), std::uint64_t(data.size()));
}

bool isCompoundStreamName(const QString& name, const char* want)
{
    return name.compare(QLatin1String(want), Qt::CaseInsensitive) == 0;
}

CompoundFileKind compoundKindOfStreamNames(const QStringList& names)
{
    // The table is the outer loop, so its order decides and not that of the names: "Workbook"
    // followed by "WordDocument" gives CompoundWord.
    for (const CompoundKindStream& stream : kCompoundKindStreams) {
        for (const QString& name : names) {
            if (isCompoundStreamName(name, stream.name))
                return stream.kind;
        }
    }
    return CompoundNone;
}

int compoundFileKindOf(const QStringList& streams)
{
    // A legacy stream wins over the encryption names: a list with both "WordDocument" and
    // "EncryptionInfo" is CompoundWord.
    const CompoundFileKind kind = compoundKindOfStreamNames(streams);
    if (kind != CompoundNone)
        return kind;
    for (const QString& name : streams) {
        if (isCompoundStreamName(name, "EncryptedPackage") || isCompoundStreamName(name, "EncryptionInfo"))
            return CompoundEncrypted;
    }
    return CompoundNone;
}
