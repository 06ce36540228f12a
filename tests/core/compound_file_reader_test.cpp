/*
 * Feeds small hand-built compound files with damaged tables to the reader and checks both what it
 * returns and how much it reads. Crafted writes a sound file whose single fields a case then
 * overwrites. Counted serves the bytes through a callback that counts its calls, so a followed
 * loop or a believed count would show as extra reads. Later tests cover stream sizes by version,
 * header faults and the mini FAT.
 */
#include "core/compound_file_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// In the FAT these end a chain, mark an unused sector and mark a sector that holds the FAT itself.
// In directory links and header slots kFree also means "none".
constexpr std::uint32_t kEnd = 0xFFFFFFFE;
constexpr std::uint32_t kFree = 0xFFFFFFFF;
constexpr std::uint32_t kFatMark = 0xFFFFFFFD;

// A file of 512-byte sectors: sector 0 the FAT, sector 1 the directory (the
// root and a 600-byte stream "WordDocument" in sectors 2 and 3), then
// filler sectors up to `sectors`.
struct Crafted {
    QByteArray bytes;

    explicit Crafted(int sectors = 4)
        : bytes(512 * (sectors + 1), '\0')
    {
        bytes.replace(0, 8, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
        // Version 3, then the byte order mark, then sizes as powers of two: 2^9 = 512 bytes for a
        // sector and 2^6 = 64 for a mini sector.
        put16(26, 3);
        put16(28, 0xFFFE);
        put16(30, 9);
        put16(32, 6);
        put32(44, 1);
        put32(48, 1);
        put32(56, 4096);
        put32(60, kEnd);
        put32(68, kEnd);
        // The header has room for 109 FAT sector numbers; only the first is used, naming sector 0.
        for (int i = 0; i < 109; ++i)
            put32(76 + 4 * i, i == 0 ? 0 : kFree);
        // Sector 1 is a chain of its own, and the stream runs 2, 3, end. Its 600 bytes need both
        // sectors of 512.
        for (int n = 0; n < 128; ++n)
            fat(std::uint32_t(n), n == 0 ? kFatMark : n == 1 ? kEnd : n == 2 ? 3 : n == 3 ? kEnd : kFree);
        entry(0, "Root Entry", 5, 1);
        entry(1, "WordDocument", 2, kFree);
        put32(at(1, 1) + 116, 2);
        put32(at(1, 1) + 120, 600);
    }

    // Sector 0 starts behind the 512-byte header, and directory entries take 128 bytes: at(1, 1)
    // is 512 * 2 + 128 = 1152.
    static int at(std::uint32_t sector, int index = 0) { return int(512 * (sector + 1)) + 128 * index; }
    void put16(int offset, std::uint16_t v)
    {
        bytes[offset] = char(v & 0xFF);
        bytes[offset + 1] = char(v >> 8);
    }
    void put32(int offset, std::uint32_t v)
    {
        put16(offset, std::uint16_t(v & 0xFFFF));
        put16(offset + 2, std::uint16_t(v >> 16));
    }
    // The one FAT sector has 128 entries, so n must stay below 128; a larger one would write into
    // the directory.
    void fat(std::uint32_t n, std::uint32_t next) { put32(at(0) + 4 * int(n), next); }
    void entry(int index, const char* name, std::uint8_t type, std::uint32_t child)
    {
        const int base = at(1, index);
        for (int c = 0; name[c]; ++c)
            put16(base + 2 * c, std::uint8_t(name[c]));
        // The length is in bytes and includes the closing null: 2 * (12 + 1) = 26 for
        // "WordDocument".
        put16(base + 64, std::uint16_t(2 * (std::strlen(name) + 1)));
        bytes[base + 66] = char(type);
        // No left or right sibling; the entry is reached only through the child link of its
        // parent.
        put32(base + 68, kFree);
        put32(base + 72, kFree);
        put32(base + 76, child);
    }
    // A chain of DIFAT sectors from `first` to `last`, each naming no FAT sector.
    void difatChain(std::uint32_t first, std::uint32_t last, std::uint32_t declared)
    {
        put32(68, first);
        put32(72, declared);
        // Each DIFAT sector has 127 slots for FAT sectors and, in its last four bytes at 508, the
        // number of the next one. The declared count is written as given, so a case can make it
        // disagree with the chain.
        for (std::uint32_t n = first; n <= last; ++n) {
            for (int i = 0; i < 127; ++i)
                put32(at(n) + 4 * i, kFree);
            put32(at(n) + 508, n < last ? n + 1 : kEnd);
        }
    }
};

struct Counted {
    QByteArray bytes;
    int reads = 0;
    CompoundByteReader reader()
    {
        // The callback keeps a pointer to this object, which must therefore stay in place and
        // outlive the reader that uses it.
        return [this](std::uint64_t offset, void* buffer, std::uint64_t length) {
            ++reads;
            // Subtracting from the size, once the offset is known to lie within it, avoids the
            // overflow that offset + length could run into. Refused reads are counted too.
            if (offset > std::uint64_t(bytes.size()) || std::uint64_t(bytes.size()) - offset < length)
                return false;
            std::memcpy(buffer, bytes.constData() + offset, std::size_t(length));
            return true;
        };
    }
};

QStringList names(const std::vector<CompoundDirectoryEntry>& entries)
{
    QStringList out;
    for (const CompoundDirectoryEntry& entry : entries)
        if (!entry.name.isEmpty())
            out.append(entry.name);
    return out;
}

TEST(CompoundFileReader, HostileTablesStayBoundedAndLoopsAreCut)
{
    const QStringList both {QStringLiteral("Root Entry"), QStringLiteral("WordDocument")};
    struct Case {
        const char* what;
        int sectors;
        std::function<void(Crafted*)> patch;
        QStringList directory;
        std::vector<std::uint32_t> streamChain; // the chain from sector 2
        int maxReads;                           // header, FAT and directory sectors, DIFAT sectors
    };
    const Case cases[] = {
        {"plain", 4, [](Crafted*) {}, both, {2, 3}, 3},
        {"stream chain loops", 4, [](Crafted* f) { f->fat(3, 2); }, both, {2, 3}, 3},
        {"directory chain loops on itself", 4, [](Crafted* f) { f->fat(1, 1); }, both, {2, 3}, 3},
        {"every header slot names the one FAT sector", 4,
         [](Crafted* f) {
             // Claims 109 FAT sectors that are all sector 0. The limit of three reads leaves room
             // for just one read of it.
             f->put32(44, 109);
             for (int i = 0; i < 109; ++i)
                 f->put32(76 + 4 * i, 0);
         },
         both, {2, 3}, 3},
        {"huge FAT and DIFAT counts, header slots past the file", 4,
         [](Crafted* f) {
             f->put32(44, 0xFFFFFFFF);
             for (int i = 1; i < 109; ++i)
                 f->put32(76 + 4 * i, 1000 + std::uint32_t(i));
             f->difatChain(4, 4, 0xFFFFFFFF);
         },
         both, {2, 3}, 3},
        // 300 sectors need three FAT sectors; the header names one, and the
        // DIFAT chain runs through the rest of the file naming none.
        {"DIFAT chain through the whole file", 300,
         [](Crafted* f) {
             // Two FAT sectors are still to be found, and one DIFAT sector has slots for 127. The
             // limit of four reads covers the header, the FAT sector, the directory and a single
             // one of the 296 linked DIFAT sectors.
             f->put32(44, 3);
             f->difatChain(4, 299, 0x40000);
         },
         both, {2, 3}, 4},
        {"DIFAT chain loops on itself", 300,
         [](Crafted* f) {
             f->put32(44, 3);
             f->difatChain(4, 4, 0x40000);
             // Must follow difatChain, which has just written an end mark into this link.
             f->put32(Crafted::at(4) + 508, 4);
         },
         both, {2, 3}, 4},
        {"FAT count 0: no FAT", 4, [](Crafted* f) { f->put32(44, 0); }, {}, {}, 1},
        {"directory beyond the FAT", 4, [](Crafted* f) { f->put32(48, 200); }, {}, {2, 3}, 1},
        {"cut inside the directory", 4, [](Crafted* f) { f->bytes.truncate(512 * 2 + 300); }, {}, {2}, 2},
        {"cut inside the stream", 4, [](Crafted* f) { f->bytes.truncate(512 * 4 + 100); }, both, {2, 3}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Crafted file(c.sectors);
        c.patch(&file);
        // Copies the bytes, so the patch has to be applied before this.
        Counted counted {file.bytes};
        CompoundFileReader reader;
        ASSERT_EQ(reader.open(counted.reader(), std::uint64_t(file.bytes.size())), CompoundOpenStatus::Ok);
        // The table is bounded by the real file size. Cut inside the directory, 1324 bytes allow
        // 1324 / 512 + 1 = 3 entries, so the link from sector 2 to sector 3 leads outside and the
        // chain is just {2}.
        EXPECT_LE(reader.fatLength(), std::uint32_t(file.bytes.size() / 512 + 1));
        EXPECT_EQ(names(reader.readDirectory()), c.directory);
        // Checked before the chain is followed, since that may read the FAT for the first time:
        // with the directory beyond the FAT only the header has been read by now.
        EXPECT_LE(counted.reads, c.maxReads);
        EXPECT_EQ(reader.chain(2), c.streamChain);
    }
}

TEST(CompoundFileReader, StreamSizesKeepOnlyTheLowHalfInVersion3)
{
    struct Case {
        std::uint16_t version;
        std::uint32_t high;
        std::uint64_t size;
    };
    // 600 is 0x258, the low half in every row. Version 3 drops the high half whatever it holds,
    // while version 4 puts it on top.
    const Case cases[] = {
        {3, 0, 600},
        {3, 0xFFFFFFFF, 600},
        {3, 1, 600},
        {4, 1, 0x100000258ull},
        {4, 0xFFFFFFFF, 0xFFFFFFFF00000258ull},
    };
    for (const Case& c : cases) {
        Crafted file;
        file.put16(26, c.version);
        // The size is 64 bits wide from offset 120 of the entry, so its high half sits at 124.
        file.put32(Crafted::at(1, 1) + 124, c.high);
        CompoundFileReader reader;
        ASSERT_EQ(reader.open(compoundBufferReader(file.bytes), std::uint64_t(file.bytes.size())),
                  CompoundOpenStatus::Ok);
        const std::vector<CompoundDirectoryEntry> entries = reader.readDirectory();
        // Stops the test here, because the lines below index the second entry.
        ASSERT_GE(entries.size(), 2u);
        EXPECT_EQ(entries[1].size, c.size) << c.version << " " << c.high;
        // What a read takes is bounded by the chain, not by the claim.
        EXPECT_EQ(reader.readChain(entries[1].startSector, entries[1].size).size(), c.size == 600 ? 600 : 1024);
    }
}

TEST(CompoundFileReader, HeaderFaultsAndTheMiniFatBound)
{
    const Crafted good;
    struct Case {
        const char* what;
        QByteArray bytes;
        CompoundFileReader::Use use;
        CompoundOpenStatus status;
    };
    QByteArray badMini = good.bytes;
    // A shift of 13 means mini sectors of 8192 bytes, larger than the 512-byte sectors that should
    // hold them.
    badMini[32] = 13;
    QByteArray noFat = good.bytes;
    // Turns the first slot into kFree, so no FAT sector is named although the header still counts
    // one.
    std::memset(noFat.data() + 76, 0xFF, 4);
    // Seven bytes cannot hold the 8-byte signature; 511 hold it but fall one short of the header.
    const Case cases[] = {
        {"7 bytes", good.bytes.left(7), CompoundFileReader::Use::Directory, CompoundOpenStatus::NoSignature},
        {"511 bytes", good.bytes.left(511), CompoundFileReader::Use::Directory, CompoundOpenStatus::TruncatedHeader},
        // Only stream readers need the mini sector size.
        {"mini shift 13, directory", badMini, CompoundFileReader::Use::Directory, CompoundOpenStatus::Ok},
        {"mini shift 13, streams", badMini, CompoundFileReader::Use::Streams, CompoundOpenStatus::UnsupportedGeometry},
        {"no FAT sector named", noFat, CompoundFileReader::Use::Streams, CompoundOpenStatus::MissingFat},
    };
    for (const Case& c : cases) {
        CompoundFileReader reader;
        EXPECT_EQ(reader.open(compoundBufferReader(c.bytes), std::uint64_t(c.bytes.size()), c.use), c.status) << c.what;
    }

    // A mini FAT that claims every sector there is reads the two its chain has.
    Crafted huge;
    // Borrows the stream's chain of sectors 2 and 3 as the mini FAT: 2 * 512 / 4 = 256 entries,
    // whatever the count below claims.
    huge.put32(60, 2);
    huge.put32(64, 0xFFFFFFFF);
    CompoundFileReader reader;
    ASSERT_EQ(reader.open(compoundBufferReader(huge.bytes), std::uint64_t(huge.bytes.size())), CompoundOpenStatus::Ok);
    EXPECT_EQ(reader.readMiniFat().size(), 256u);
}

} // namespace
