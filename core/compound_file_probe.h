#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// What an OLE compound file behind an Office suffix holds: a legacy
// 97-2003 document or an encrypted Office Open XML package. Only the
// container's directory is read; stream contents are never touched.
enum CompoundFileKind : int {
    CompoundNone = 0,
    CompoundEncrypted = 1,
    CompoundWord = 2,
    CompoundExcel = 3,
    CompoundPowerPoint = 4,
};

// The streams whose presence tells a legacy document's kind, in the order
// they decide. The format detection and the legacy readers both go by it:
// names match without regard to case, and an empty stream counts as absent.
constexpr char kWordDocumentStream[] = "WordDocument";
constexpr char kPowerPointDocumentStream[] = "PowerPoint Document";
constexpr char kWorkbookStream[] = "Workbook";
constexpr char kBookStream[] = "Book"; // Excel 5.0 and 95
struct CompoundKindStream {
    const char* name;
    CompoundFileKind kind;
};
constexpr CompoundKindStream kCompoundKindStreams[] = {
    {kPowerPointDocumentStream, CompoundPowerPoint},
    {kWordDocumentStream, CompoundWord},
    {kWorkbookStream, CompoundExcel},
    {kBookStream, CompoundExcel},
};
bool isCompoundStreamName(const QString& name, const char* want);
// The kind of the table's first stream among the names; CompoundNone when none is there.
CompoundFileKind compoundKindOfStreamNames(const QStringList& names);

// Reads `length` bytes at `offset` into the buffer; false when they are not
// all there. Lets the probe walk a file with positioned reads.
using CompoundByteReader = std::function<bool(std::uint64_t offset, void* buffer, std::uint64_t length)>;

// The eight bytes every OLE compound file starts with (D0 CF 11 E0 A1 B1 1A E1).
constexpr int kCompoundFileSignatureBytes = 8;
bool hasCompoundFileSignature(const char* bytes, std::int64_t size);
bool hasCompoundFileSignature(const QByteArray& head);

// The container's directory as far as it could be read: every stream it
// names in directory order, and those directly under its root entry (the
// document's own, not those of objects embedded in storages).
struct CompoundDirectory {
    bool read = false; // at least one named entry was found
    QStringList streams;
    QStringList rootStreams;
    // The same two lists without the streams of zero length.
    QStringList filledStreams;
    QStringList filledRootStreams;
};

// The kind the stream names of a directory show (the names of its filled
// streams, for a kind that agrees with the detection's).
int compoundFileKindOf(const QStringList& streams);
// The directory of a file of `size` bytes read piecewise: header, FAT
// sectors and directory sectors only. The format detection reads it.
CompoundDirectory readCompoundDirectory(const CompoundByteReader& read, std::uint64_t size);
// The same for a whole file in memory.
CompoundDirectory readCompoundDirectory(const QByteArray& data);

// A directory entry's UTF-16LE name, stopping before a NUL code unit and
// within min(maxBytes, entry size).
QString readDirectoryEntryName(const QByteArray& entry, int maxBytes);
