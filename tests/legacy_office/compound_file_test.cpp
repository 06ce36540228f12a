#include "legacy_office/compound_file.h"

#include "core/compound_file_probe.h"
#include "tests/support/compound_file_writer.h"

#include <gtest/gtest.h>

using cfb_fixture::put32;
using cfb_fixture::put64;

namespace {

QByteArray pattern(int size, char seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(seed + i * 7);
    return bytes;
}

QString openError(const QByteArray& bytes)
{
    CompoundFile file;
    QString error = QStringLiteral("unset");
    EXPECT_FALSE(file.open(bytes, &error));
    return error;
}

TEST(CompoundFile, ReadsRegularAndMiniStreamsAtBothSectorSizes)
{
    for (int shift : {9, 12}) {
        SCOPED_TRACE(shift);
        cfb_fixture::Options options;
        options.sectorShift = shift;
        const QByteArray big = pattern(9000, 1);
        const QByteArray small = pattern(100, 2);
        const cfb_fixture::Layout layout =
            cfb_fixture::write({{QStringLiteral("WordDocument"), big}, {QStringLiteral("Small"), small}}, options);
        CompoundFile file;
        QString error;
        ASSERT_TRUE(file.open(layout.bytes, &error)) << error.toStdString();
        EXPECT_EQ(file.sectorSize(), 1 << shift);
        EXPECT_EQ(file.stream(QStringLiteral("worddocument")), big);
        EXPECT_EQ(file.stream(QStringLiteral("Small")), small);
        EXPECT_TRUE(layout.inMiniStream[1]);
        // Sector n starts at (n + 1) x sectorSize.
        EXPECT_EQ(file.sector(layout.streamStarts[0]), big.left(1 << shift));
        EXPECT_TRUE(file.stream(QStringLiteral("Missing")).isEmpty());
        EXPECT_EQ(file.root().type, 5);
    }
}

TEST(CompoundFile, RefusesWhatIsNoCompoundFile)
{
    const QByteArray good = cfb_fixture::build({{QStringLiteral("A"), pattern(10, 0)}});
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* message;
    };
    QByteArray wrongOrder = good;
    cfb_fixture::put16(&wrongOrder, 28, 0xFEFF);
    QByteArray shift10 = good;
    cfb_fixture::put16(&shift10, 30, 10);
    QByteArray miniShift13 = good;
    cfb_fixture::put16(&miniShift13, 32, 13);
    QByteArray noFat = good;
    for (int i = 0; i < 109; ++i)
        put32(&noFat, 76 + 4 * i, 0xFFFFFFFF);
    QByteArray noDirectory = good;
    put32(&noDirectory, 48, 0xFFFFFFFE);
    const Case cases[] = {
        {"7 bytes", good.left(7), "The file is not an OLE Compound File document."},
        {"no signature", QByteArray(600, 'x'), "The file is not an OLE Compound File document."},
        {"511 bytes", good.left(511), "The OLE Compound File header is truncated."},
        {"byte order", wrongOrder, "Unsupported OLE Compound File geometry."},
        {"sector shift 10", shift10, "Unsupported OLE Compound File geometry."},
        {"mini shift 13", miniShift13, "Unsupported OLE Compound File geometry."},
        {"no FAT sector", noFat, "The OLE FAT table is missing."},
        {"no directory", noDirectory, "The OLE directory stream could not be read."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(openError(c.bytes), QString::fromLatin1(c.message)) << c.name;
}

TEST(CompoundFile, DirectoryWithoutEntriesFailsSilently)
{
    cfb_fixture::Layout layout = cfb_fixture::write({{QStringLiteral("A"), pattern(10, 0)}});
    layout.bytes[int(layout.entryOffset(0) + 66)] = 1; // root becomes a storage
    layout.bytes[int(layout.entryOffset(1) + 66)] = 0;
    EXPECT_EQ(openError(layout.bytes), QStringLiteral("unset"));
}

TEST(CompoundFile, CyclesAndBrokenLinksEndChainsQuietly)
{
    cfb_fixture::Layout layout =
        cfb_fixture::write({{QStringLiteral("A"), pattern(100, 0)}, {QStringLiteral("Big"), pattern(6000, 3)}});
    // The directory chain points back at itself: one sector, no hang.
    put32(&layout.bytes, layout.fatEntryOffset(layout.directoryStart), layout.directoryStart);
    // The big stream's second sector links back to its first.
    put32(&layout.bytes, layout.fatEntryOffset(layout.streamStarts[1] + 1), layout.streamStarts[1]);
    CompoundFile file;
    ASSERT_TRUE(file.open(layout.bytes, nullptr));
    EXPECT_EQ(file.entries().size(), 3u);
    EXPECT_EQ(file.stream(QStringLiteral("Big")), pattern(6000, 3).left(1024));
    // Sector numbers just below the special values are ordinary and simply outside the file.
    EXPECT_TRUE(file.sectorChain(0xFFFFFFFB, file.fat()).empty());
    EXPECT_TRUE(file.readChain(0xFFFFFFFB, 100).isEmpty());
}

TEST(CompoundFile, StreamSizesAreCappedByLimitAndChain)
{
    // Version 4 files use all 64 bits of a size; version 3 files only the
    // low 32, whatever the high half holds.
    struct Case {
        std::uint16_t majorVersion;
        std::uint64_t declared;
        int expected;
    };
    const Case cases[] = {
        {4, 0x100000000ull, 5120},             // claims 4 GiB: ten whole sectors, nothing more
        {3, 0x100000000ull + 5000, 5000},      // garbage above the low half
        {3, 0xFFFFFFFF00001388ull, 5000},
        {4, 0xFFFFFFFF00001388ull, 5120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declared);
        cfb_fixture::Options options;
        options.header16[26] = c.majorVersion;
        cfb_fixture::Layout layout = cfb_fixture::write({{QStringLiteral("Big"), pattern(5000, 1)}}, options);
        put64(&layout.bytes, layout.entryOffset(1) + 120, c.declared);
        CompoundFile file;
        ASSERT_TRUE(file.open(layout.bytes, nullptr));
        EXPECT_EQ(file.stream(QStringLiteral("Big")).size(), c.expected);
        EXPECT_EQ(file.findStream(QStringLiteral("Big"))->size, c.majorVersion == 3 ? 5000u : c.declared);
    }

    // A last sector only partly inside the file ends the stream before it.
    cfb_fixture::Layout tail = cfb_fixture::write({{QStringLiteral("Big"), pattern(5000, 1)}});
    // Link the ninth sector on to a sector that starts at the end of the
    // file and has only 100 bytes there.
    const std::uint32_t cutSector = std::uint32_t(tail.bytes.size() / 512) - 1;
    put32(&tail.bytes, tail.fatEntryOffset(tail.streamStarts[0] + 8), cutSector);
    tail.bytes.append(QByteArray(100, 'z'));
    CompoundFile cut;
    ASSERT_TRUE(cut.open(tail.bytes, nullptr));
    EXPECT_EQ(cut.stream(QStringLiteral("Big")).size(), 9 * 512);
}

TEST(CompoundFile, NameLookupTakesTheFirstEntryAndNamesAreBounded)
{
    cfb_fixture::Layout layout = cfb_fixture::write(
        {{QStringLiteral("WORKBOOK"), QByteArray()}, {QStringLiteral("Workbook"), pattern(50, 4)}, {QStringLiteral("Odd"), pattern(50, 5)}});
    // Directory order is by name length, then upper case: "Odd", "WORKBOOK", "Workbook".
    // A name length past the 64-byte field reads the field up to its NUL.
    cfb_fixture::put16(&layout.bytes, layout.entryOffset(1) + 64, 66);
    CompoundFile file;
    ASSERT_TRUE(file.open(layout.bytes, nullptr));
    EXPECT_TRUE(file.stream(QStringLiteral("Workbook")).isEmpty());
    EXPECT_EQ(file.entries()[1].name, QStringLiteral("Odd"));
    EXPECT_EQ(file.stream(QStringLiteral("Odd")), pattern(50, 5));

    // A field without a NUL ends the name at the field's end, whatever the length says.
    for (int i = 0; i < 32; ++i)
        cfb_fixture::put16(&layout.bytes, layout.entryOffset(1) + 2 * i, 'x');
    cfb_fixture::put16(&layout.bytes, layout.entryOffset(1) + 64, 0xFFFF);
    CompoundFile full;
    ASSERT_TRUE(full.open(layout.bytes, nullptr));
    EXPECT_EQ(full.entries()[1].name, QString(32, QLatin1Char('x')));
}

TEST(CompoundFile, MissingMiniFatReadsSmallStreamsFromRegularSectors)
{
    // Lay a small stream out in regular sectors, then say it is small.
    cfb_fixture::Stream stream {QStringLiteral("Small"), pattern(100, 6), true};
    cfb_fixture::Layout layout = cfb_fixture::write({stream});
    CompoundFile file;
    ASSERT_TRUE(file.open(layout.bytes, nullptr));
    EXPECT_TRUE(file.miniFat().empty());
    EXPECT_EQ(file.stream(QStringLiteral("Small")), pattern(100, 6));
}

TEST(CompoundFile, HostileTablesStayBounded)
{
    // One FAT sector named in every header slot and in thousands of DIFAT
    // slots: the FAT holds it once and never more entries than the file has sectors.
    cfb_fixture::Options options;
    options.headerDifatSlots = 0;
    cfb_fixture::Layout layout = cfb_fixture::write({{QStringLiteral("A"), pattern(3000, 1)}}, options);
    const std::uint32_t fatSector = layout.fatSectors.front();
    const std::uint32_t difatSector = layout.difatSectors.front();
    for (int i = 0; i < 109; ++i)
        put32(&layout.bytes, 76 + 4 * i, fatSector);
    for (int i = 0; i < 127; ++i)
        put32(&layout.bytes, layout.sectorOffset(difatSector) + 4 * i, fatSector);
    // The DIFAT chain loops on itself and claims 0x40000 sectors; the mini
    // stream cutoff is the largest value.
    put32(&layout.bytes, layout.sectorOffset(difatSector) + 4 * 127, difatSector);
    put32(&layout.bytes, 72, 0x40000);
    put32(&layout.bytes, 44, 0x40000);
    put32(&layout.bytes, 56, 0xFFFFFFFF);
    CompoundFile file;
    ASSERT_TRUE(file.open(layout.bytes, nullptr));
    EXPECT_LE(file.fat().size(), std::size_t(layout.bytes.size() / 512 + 1));
    // Cutoff 0xFFFFFFFF makes every stream small; with no mini stream it falls back to the FAT.
    EXPECT_EQ(file.stream(QStringLiteral("A")), pattern(3000, 1));
}

TEST(CompoundFile, DifatSectorsListFatSectors)
{
    cfb_fixture::Options options;
    options.headerDifatSlots = 1; // the second FAT sector is only in the DIFAT
    const QByteArray big = pattern(80000, 9); // 157 sectors: two FAT sectors
    cfb_fixture::Layout layout = cfb_fixture::write({{QStringLiteral("Big"), big}}, options);
    ASSERT_EQ(layout.fatSectors.size(), 2u);
    ASSERT_EQ(layout.difatSectors.size(), 1u);
    CompoundFile file;
    ASSERT_TRUE(file.open(layout.bytes, nullptr));
    EXPECT_EQ(file.stream(QStringLiteral("Big")), big);
}

TEST(CompoundFile, MiniStreamReadsReserveOnlyWhatTheChainCovers)
{
    cfb_fixture::Layout layout = cfb_fixture::write({{QStringLiteral("Small"), pattern(100, 7)}});
    // The entry claims just under the cutoff raised to 4 GiB: a mini read
    // reserves by the two-sector chain, not by the claim.
    put32(&layout.bytes, 56, 0xFFFFFFFF);
    put64(&layout.bytes, layout.entryOffset(1) + 120, 0xFFFFFFF0ull);
    CompoundFile file;
    ASSERT_TRUE(file.open(layout.bytes, nullptr));
    const QByteArray bytes = file.readMiniChain(file.entries()[1]);
    EXPECT_EQ(bytes.size(), 128);
    EXPECT_LE(bytes.capacity(), 4096);
    EXPECT_EQ(bytes.left(100), pattern(100, 7));
}

} // namespace

TEST(CompoundFile, EmbeddedObjectsNeverLendTheirStreams)
{
    // An embedded document's storage comes first in the directory and holds
    // streams of the same names as the document's own.
    const std::vector<cfb_fixture::Stream> streams = {
        {QStringLiteral("1Table"), pattern(700, 1), false, -1, QStringLiteral("_1307178611")},
        {QStringLiteral("Data"), pattern(80, 2), false, -1, QStringLiteral("_1307178611")},
        {QStringLiteral("WordDocument"), pattern(900, 3)},
        {QStringLiteral("1Table"), pattern(600, 4)},
    };
    const cfb_fixture::Layout layout = cfb_fixture::write(streams);
    CompoundFile file;
    ASSERT_TRUE(file.open(layout.bytes, nullptr));
    EXPECT_EQ(file.stream(QStringLiteral("1Table")), pattern(600, 4));
    EXPECT_EQ(file.stream(QStringLiteral("WordDocument")), pattern(900, 3));
    EXPECT_TRUE(file.stream(QStringLiteral("Data")).isEmpty()) << "only the embedded object has one";

    // A root whose child link is broken reaches nothing; the streams that no
    // storage holds are then still found, the embedded ones still not.
    cfb_fixture::Options broken;
    broken.entry32[0][76] = 0xFFFFFFFF;
    CompoundFile loose;
    ASSERT_TRUE(loose.open(cfb_fixture::write(streams, broken).bytes, nullptr));
    EXPECT_EQ(loose.stream(QStringLiteral("1Table")), pattern(600, 4));
    EXPECT_TRUE(loose.stream(QStringLiteral("Data")).isEmpty());
}

TEST(CompoundFile, SiblingLinksThatLoopReachEachStreamOnce)
{
    const std::vector<cfb_fixture::Stream> streams = {
        {QStringLiteral("WordDocument"), pattern(900, 3)},
        {QStringLiteral("1Table"), pattern(600, 4)},
    };
    struct Case {
        const char* what;
        std::map<int, std::map<int, std::uint32_t>> links;
    };
    const Case cases[] = {
        {"right links in a ring", {{1, {{72, 2}}}, {2, {{72, 1}}}}},
        {"left links to themselves", {{1, {{68, 1}}}, {2, {{68, 2}}}}},
        {"links back to the root", {{1, {{68, 0}}}, {2, {{72, 0}}}}},
    };
    for (const Case& c : cases) {
        cfb_fixture::Options options;
        options.entry32 = c.links;
        CompoundFile file;
        ASSERT_TRUE(file.open(cfb_fixture::write(streams, options).bytes, nullptr)) << c.what;
        EXPECT_EQ(file.stream(QStringLiteral("WordDocument")), pattern(900, 3)) << c.what;
        EXPECT_EQ(file.stream(QStringLiteral("1Table")), pattern(600, 4)) << c.what;
        int topLevel = 0;
        for (const CompoundFileEntry& entry : file.entries())
            topLevel += entry.type == 2 && entry.topLevel ? 1 : 0;
        EXPECT_EQ(topLevel, 2) << c.what;
    }
}

TEST(CompoundFile, TheProbeAndTheReaderSeeTheSameStreams)
{
    // A big stream puts the directory (two sectors: the root and five
    // streams) past what the first FAT sector covers.
    const std::vector<cfb_fixture::Stream> streams = {
        {QStringLiteral("WordDocument"), pattern(80000, 1)}, {QStringLiteral("1Table"), pattern(10, 2)},
        {QStringLiteral("Data"), pattern(10, 3)},           {QStringLiteral("ObjInfo"), pattern(10, 4)},
        {QStringLiteral("Extra"), pattern(10, 5)},
    };
    const auto withHeader = [](std::map<int, std::uint32_t> header, int headerSlots = 109) {
        cfb_fixture::Options options;
        options.header32 = std::move(header);
        options.headerDifatSlots = headerSlots;
        return options;
    };
    const cfb_fixture::Layout plain = cfb_fixture::write(streams);
    ASSERT_EQ(plain.fatSectors.size(), 2u);
    ASSERT_GT(plain.directoryStart, 127u);
    struct Case {
        const char* what;
        QByteArray bytes;
        int streams;
    };
    QByteArray longName = plain.bytes;
    cfb_fixture::put16(&longName, plain.entryOffset(2) + 64, 80);
    const Case cases[] = {
        {"plain", plain.bytes, 5},
        // The header names one FAT sector and is not full; the DIFAT names the other.
        {"second FAT sector only in the DIFAT", cfb_fixture::write(streams, withHeader({}, 1)).bytes, 5},
        {"FAT count 0", cfb_fixture::write(streams, withHeader({{44, 0}})).bytes, 0},
        {"first FAT sector named twice",
         cfb_fixture::write(streams, withHeader({{44, 3}, {80, plain.fatSectors[0]}, {84, plain.fatSectors[1]}})).bytes, 5},
        {"name length past the field", longName, 5},
    };
    for (const Case& c : cases) {
        QStringList read;
        CompoundFile file;
        if (file.open(c.bytes, nullptr))
            for (const CompoundFileEntry& entry : file.entries())
                if (entry.type == 2 && !entry.name.isEmpty())
                    read.append(entry.name);
        EXPECT_EQ(readCompoundDirectory(c.bytes).streams, read) << c.what;
        EXPECT_EQ(read.size(), c.streams) << c.what;
    }
}
