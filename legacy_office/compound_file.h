#pragma once

#include "core/compound_file_reader.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct CompoundFileEntry {
    QString name;
    std::uint8_t type = 0; // a stream or the root storage
    std::uint32_t startSector = 0xFFFFFFFE;
    std::uint64_t size = 0;
    // A direct child of the root storage; false for the streams of embedded
    // objects and for entries no storage reaches.
    bool topLevel = false;
    // Reached from some storage other than the root (an embedded object's).
    bool nested = false;
    std::uint32_t id = 0xFFFFFFFF;     // directory entry number
    std::uint32_t parent = 0xFFFFFFFF; // the storage that holds it, 0 = the root
};

// A lenient, read-only reader of an OLE compound file held in memory, built
// for untrusted files: every table and chain is bounded, loops are cut and
// damaged sectors end a stream early. The directory is kept as a flat list.
class CompoundFile {
    Q_DECLARE_TR_FUNCTIONS(LegacyOfficeParser)

public:
    bool open(const QByteArray& bytes, QString* error);

    const std::vector<CompoundFileEntry>& entries() const { return entries_; }
    const CompoundFileEntry& root() const { return root_; }
    // The document's own stream of that name (case folded): the first direct
    // child of the root that matches, else the first match that lies in no
    // other storage; empty when there is none or it is empty. Streams of
    // embedded objects carry the same names and are never taken.
    QByteArray stream(const QString& name) const;
    // The entry `stream` reads, or null.
    const CompoundFileEntry* findStream(const QString& name) const;
    // The same file seen from a storage below the root (an embedded
    // object's, by the names down to it): its streams are then the ones
    // found. A path that leads nowhere gives a view without streams.
    CompoundFile storage(const QStringList& path) const;

    std::vector<std::uint32_t> sectorChain(std::uint32_t start, const std::vector<std::uint32_t>& table) const;
    QByteArray readChain(std::uint32_t start, std::uint64_t size) const;
    QByteArray readMiniChain(const CompoundFileEntry& entry) const;
    QByteArray sector(std::uint32_t n) const;

    int sectorSize() const { return int(reader_.header().sectorSize); }
    int miniSectorSize() const { return int(reader_.header().miniSectorSize); }
    std::uint32_t miniStreamCutoff() const { return reader_.header().miniStreamCutoff; }
    const std::vector<std::uint32_t>& fat() const { return reader_.fat(); }
    const std::vector<std::uint32_t>& miniFat() const { return miniFat_; }
    const QByteArray& miniStream() const { return miniStream_; }

private:
    bool readDirectory(QString* error);

    QByteArray data_;
    CompoundFileReader reader_;
    std::vector<std::uint32_t> miniFat_;
    std::vector<CompoundFileEntry> entries_;
    std::vector<CompoundFileEntry> storages_; // storage entries, for views
    CompoundFileEntry root_;
    QByteArray miniStream_;
};
