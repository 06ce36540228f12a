#include "core/document_format.h"

#include "core/compound_file_probe.h"
#include "core/shared_file_reader.h"

#include <QByteArray>
#include <QFileInfo>
#include <QVector>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace {

// Limits of the content sniffer. Detection reads a bounded head of the file
// and never parses a whole document, so a hostile file costs at most one
// 256 KiB read and a linear scan of it; a compound file adds the bounded
// directory walk of the compound-file probe (header, the FAT sectors its
// directory chain needs, directory sectors), served from that head where
// the sectors lie inside it.
constexpr std::int64_t kHeadBytes = 1024;            // first read, for every file
constexpr std::int64_t kScanBytes = 256 * 1024;      // second read, compound files and ZIPs only
constexpr int kMaxScannedEntryNames = 48;            // local headers walked in a package
constexpr std::uint32_t kMaxEntryNameLength = 4096;  // longer names end the walk
constexpr int kLocalHeaderBytes = 30;
constexpr std::uint32_t kZip64SizeMarker = 0xFFFFFFFFu;  // real size in the zip64 extra field
constexpr std::uint16_t kZip64ExtraId = 0x0001;

const char kLocalHeaderMagic[4] = {'P', 'K', '\x03', '\x04'};

// Length of a byte-order mark at the start, 0 when there is none.
int byteOrderMarkLength(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return 3;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return 2;
    return 0;
}

bool looksLikePdf(const QByteArray& head)
{
    const int start = byteOrderMarkLength(head);
    const int end = std::min(head.size(), start + int(kHeadBytes));
    int p = start;
    while (p < end) {
        const char c = head[p];
        if (c != '\t' && c != '\n' && c != '\r' && c != ' ')
            break;
        ++p;
    }
    return p < end && head.mid(p, 4) == "%PDF";
}

bool isRtfSpace(char c)
{
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == ' ';
}

bool looksLikeRtf(const QByteArray& head)
{
    return rtfContentStart(head) >= 0;
}

bool isOle(const QByteArray& head)
{
    return hasCompoundFileSignature(head);
}

bool isZip(const QByteArray& head)
{
    if (head.size() < 4 || head[0] != 'P' || head[1] != 'K')
        return false;
    const char a = head[2];
    const char b = head[3];
    return (a == 3 && b == 4) || (a == 5 && b == 6) || (a == 7 && b == 8);
}

// memmem scans far faster than QByteArray's generic search on 256 KiB heads.
const char* findBytes(const QByteArray& haystack, std::int64_t from, const char* needle, std::size_t length)
{
    if (from < 0 || from >= haystack.size())
        return nullptr;
    return static_cast<const char*>(
        ::memmem(haystack.constData() + from, std::size_t(haystack.size() - from), needle, length));
}

bool containsBytes(const QByteArray& haystack, const QByteArray& needle)
{
    return findBytes(haystack, 0, needle.constData(), std::size_t(needle.size())) != nullptr;
}

bool containsText(const QByteArray& haystack, const char* needle)
{
    return findBytes(haystack, 0, needle, std::strlen(needle)) != nullptr;
}

QByteArray utf16le(const char* ascii)
{
    QByteArray out;
    for (const char* p = ascii; *p; ++p) {
        out.append(*p);
        out.append('\0');
    }
    return out;
}

DocumentFormat formatOfCompoundKind(CompoundFileKind kind)
{
    switch (kind) {
    case CompoundPowerPoint:
        return DocumentFormat::Ppt;
    case CompoundWord:
        return DocumentFormat::Doc;
    case CompoundExcel:
        return DocumentFormat::Xls;
    default:
        return DocumentFormat::Unknown;
    }
}

// The byte search of the scanned head, for a container whose directory
// cannot be read (a damaged header, a directory cut off).
DocumentFormat classifyCompoundBytes(const QByteArray& bytes)
{
    for (const CompoundKindStream& stream : kCompoundKindStreams) {
        if (containsBytes(bytes, utf16le(stream.name)))
            return formatOfCompoundKind(stream.kind);
    }
    return DocumentFormat::Unknown;
}

// The same names looked up in the container's directory, as the readers look them up.
DocumentFormat classifyCompoundNames(const QStringList& names)
{
    return formatOfCompoundKind(compoundKindOfStreamNames(names));
}

// The directory decides wherever it lies, so text that mentions a stream
// name cannot: first the streams at the root (a document with an embedded
// workbook or deck stays what it is), then any stream where the root's
// links are broken, and the byte search only without a directory.
DocumentFormat classifyCompoundFile(const CompoundDirectory& directory, const QByteArray& scan)
{
    if (!directory.read)
        return classifyCompoundBytes(scan);
    const DocumentFormat atRoot = classifyCompoundNames(directory.filledRootStreams);
    return atRoot != DocumentFormat::Unknown ? atRoot : classifyCompoundNames(directory.filledStreams);
}

void classifyCompound(const CompoundDirectory& directory, const QByteArray& scan, FormatDetection* result)
{
    result->format = classifyCompoundFile(directory, scan);
    result->compoundKind = CompoundFileKind(compoundFileKindOf(directory.filledStreams));
}

// The scanned head serves the reads it holds; a longer file is read where
// its directory lies.
void classifyCompoundFileAt(const QString& path, const QByteArray& scan, FormatDetection* result)
{
    SharedFileReader reader;
    std::uint64_t size = std::uint64_t(scan.size());
    if (scan.size() == kScanBytes && reader.open(path))
        size = std::max<std::uint64_t>(size, std::uint64_t(reader.size()));
    const CompoundByteReader read = [&](std::uint64_t offset, void* buffer, std::uint64_t length) {
        if (offset <= std::uint64_t(scan.size()) && std::uint64_t(scan.size()) - offset >= length) {
            std::memcpy(buffer, scan.constData() + offset, length);
            return true;
        }
        return reader.isOpen() && reader.readAt(offset, buffer, length);
    };
    classifyCompound(readCompoundDirectory(read, size), scan, result);
}

std::uint32_t readLittleEndian(const QByteArray& bytes, std::int64_t at, int width)
{
    if (at < 0 || at + width > bytes.size())
        return 0;
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[int(at + i)]);
    return value;
}

std::int64_t findLocalHeader(const QByteArray& bytes, std::int64_t from)
{
    const char* found = findBytes(bytes, from, kLocalHeaderMagic, sizeof kLocalHeaderMagic);
    return found ? std::int64_t(found - bytes.constData()) : -1;
}

// The compressed size a zip64 local header keeps in its extra field, or -1
// when the field is missing or cut off. A local header holds both sizes there,
// the uncompressed one first.
std::int64_t zip64CompressedSize(const QByteArray& bytes, std::int64_t extraStart, std::uint32_t extraLength)
{
    const std::int64_t end = std::min<std::int64_t>(extraStart + extraLength, bytes.size());
    std::int64_t at = extraStart;
    while (at + 4 <= end) {
        const std::uint32_t id = readLittleEndian(bytes, at, 2);
        const std::uint32_t size = readLittleEndian(bytes, at + 2, 2);
        if (id == kZip64ExtraId) {
            if (size < 16 || at + 4 + 16 > end)
                return -1;
            const std::uint64_t low = readLittleEndian(bytes, at + 12, 4);
            const std::uint64_t high = readLittleEndian(bytes, at + 16, 4);
            const std::uint64_t value = (high << 32) | low;
            return value > std::uint64_t(INT64_MAX / 2) ? -1 : std::int64_t(value);
        }
        at += 4 + std::int64_t(size);
    }
    return -1;
}

// Entry names from the local file headers inside the scanned bytes; the
// central directory at the end of the file is never read.
QVector<QByteArray> scanEntryNames(const QByteArray& bytes)
{
    QVector<QByteArray> names;
    const std::int64_t n = bytes.size();
    if (n < kLocalHeaderBytes)
        return names;
    std::int64_t p = 0;
    while (names.size() < kMaxScannedEntryNames) {
        if (std::memcmp(bytes.constData() + p, kLocalHeaderMagic, 4) == 0) {
            const std::uint32_t flags = readLittleEndian(bytes, p + 6, 1);
            const std::uint32_t compressedSize = readLittleEndian(bytes, p + 18, 4);
            const std::uint32_t nameLength = readLittleEndian(bytes, p + 26, 2);
            const std::uint32_t extraLength = readLittleEndian(bytes, p + 28, 2);
            const std::int64_t nameStart = p + kLocalHeaderBytes;
            if (nameLength == 0 || nameLength > kMaxEntryNameLength || nameStart + nameLength > n)
                break;
            names.append(bytes.mid(int(nameStart), int(nameLength)));
            std::int64_t dataSize = compressedSize;
            if (compressedSize == kZip64SizeMarker)
                dataSize = zip64CompressedSize(bytes, nameStart + nameLength, extraLength);
            if ((flags & 0x08) || dataSize < 0) {
                // Sizes follow the data, or a zip64 size is unreadable: find the next header instead.
                p = findLocalHeader(bytes, nameStart + nameLength);
                if (p < 0)
                    break;
            } else {
                p = nameStart + nameLength + extraLength + dataSize;
                if (p > n)
                    break;
            }
        } else {
            p = findLocalHeader(bytes, p + 1);
            if (p < 0)
                break;
        }
        if (n - p < kLocalHeaderBytes)
            break;
    }
    return names;
}

bool anyNameStartsWith(const QVector<QByteArray>& names, const char* prefix)
{
    return std::any_of(names.begin(), names.end(), [prefix](const QByteArray& name) { return name.startsWith(prefix); });
}

DocumentFormat classifyPackage(const QByteArray& bytes)
{
    const QVector<QByteArray> names = scanEntryNames(bytes);
    QByteArray lower = bytes;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    if (containsText(lower, "application/epub+zip") || names.contains(QByteArray("META-INF/container.xml")))
        return DocumentFormat::Epub;
    if (containsText(lower, "application/vnd.oasis.opendocument.text"))
        return DocumentFormat::Odt;
    if (containsText(lower, "application/vnd.oasis.opendocument.spreadsheet"))
        return DocumentFormat::Ods;
    if (containsText(lower, "application/vnd.oasis.opendocument.presentation"))
        return DocumentFormat::Odp;
    if (anyNameStartsWith(names, "word/") || containsText(lower, "wordprocessingml"))
        return DocumentFormat::Docx;
    if (anyNameStartsWith(names, "ppt/") || containsText(lower, "presentationml"))
        return DocumentFormat::Pptx;
    if (anyNameStartsWith(names, "xl/") || containsText(lower, "spreadsheetml"))
        return DocumentFormat::Xlsx;
    return DocumentFormat::Unknown;
}

// The head decides; compound files and packages need the longer scan.
enum class HeadVerdict { Decided, NeedsScanOle, NeedsScanZip };

HeadVerdict classifyHead(const QByteArray& head, DocumentFormat* format)
{
    *format = DocumentFormat::Unknown;
    if (looksLikePdf(head)) {
        *format = DocumentFormat::Pdf;
        return HeadVerdict::Decided;
    }
    if (looksLikeRtf(head)) {
        *format = DocumentFormat::Rtf;
        return HeadVerdict::Decided;
    }
    if (isOle(head))
        return HeadVerdict::NeedsScanOle;
    if (isZip(head))
        return HeadVerdict::NeedsScanZip;
    return HeadVerdict::Decided;
}

QString suffixOf(const QString& path)
{
    return QFileInfo(path).suffix();
}

} // namespace

int rtfContentStart(const QByteArray& bytes)
{
    int begin = byteOrderMarkLength(bytes);
    const int end = bytes.size();
    while (begin < end && isRtfSpace(bytes[begin]))
        ++begin;
    return end - begin > 4 && std::memcmp(bytes.constData() + begin, "{\\rtf", 5) == 0 ? begin : -1;
}

DocumentFormat detectDocumentFormatFromBytes(const QByteArray& bytes)
{
    return detectDocumentFormatInBytes(bytes).format;
}

FormatDetection detectDocumentFormatInBytes(const QByteArray& bytes)
{
    FormatDetection result;
    switch (classifyHead(bytes.left(int(kHeadBytes)), &result.format)) {
    case HeadVerdict::Decided: break;
    case HeadVerdict::NeedsScanOle:
        result.compoundFile = true;
        classifyCompound(readCompoundDirectory(bytes), bytes.left(int(kScanBytes)), &result);
        break;
    case HeadVerdict::NeedsScanZip: result.format = classifyPackage(bytes.left(int(kScanBytes))); break;
    }
    return result;
}

FormatDetection detectDocumentFormat(const QString& path)
{
    FormatDetection result;
    QString error;
    const auto unreadable = [&] {
        result.format = documentFormatFromPathSuffix(path);
        result.error = ConvertError::io(error);
        return result;
    };
    QByteArray head;
    if (!SharedFileReader::readHead(path, kHeadBytes, &head, &error))
        return unreadable();
    const HeadVerdict verdict = classifyHead(head, &result.format);
    result.compoundFile = verdict == HeadVerdict::NeedsScanOle;
    if (verdict == HeadVerdict::Decided)
        return result;

    QByteArray scan;
    if (!SharedFileReader::readHead(path, kScanBytes, &scan, &error))
        return unreadable();
    if (verdict == HeadVerdict::NeedsScanZip) {
        result.format = classifyPackage(scan);
        return result;
    }
    classifyCompoundFileAt(path, scan, &result);
    return result;
}

DocumentFormat resolveDocumentFormat(const QString& path)
{
    return resolveDocumentFormat(detectDocumentFormat(path), path);
}

DocumentFormat resolveDocumentFormat(const FormatDetection& detection, const QString& path)
{
    if (detection.format != DocumentFormat::Unknown)
        return detection.format;
    return documentFormatFromPathSuffix(path);
}

DocumentFormat documentFormatFromSuffix(const QString& suffix)
{
    QString key = suffix.toLower();
    if (key.startsWith(QLatin1Char('.')))
        key.remove(0, 1);
    struct Row {
        const char* suffix;
        DocumentFormat format;
    };
    static const Row rows[] = {
        {"pdf", DocumentFormat::Pdf},   {"rtf", DocumentFormat::Rtf},   {"doc", DocumentFormat::Doc},
        {"dot", DocumentFormat::Doc},   {"docx", DocumentFormat::Docx}, {"docm", DocumentFormat::Docx},
        {"ppt", DocumentFormat::Ppt},   {"pps", DocumentFormat::Ppt},   {"pot", DocumentFormat::Ppt},
        {"pptx", DocumentFormat::Pptx}, {"pptm", DocumentFormat::Pptx}, {"ppsx", DocumentFormat::Pptx},
        {"ppsm", DocumentFormat::Pptx}, {"xls", DocumentFormat::Xls},   {"xlt", DocumentFormat::Xls},
        {"xlsx", DocumentFormat::Xlsx}, {"xlsm", DocumentFormat::Xlsx}, {"xlsb", DocumentFormat::Xlsx},
        {"odt", DocumentFormat::Odt},   {"ods", DocumentFormat::Ods},   {"odp", DocumentFormat::Odp},
        {"epub", DocumentFormat::Epub}, {"csv", DocumentFormat::Csv},
    };
    for (const Row& row : rows) {
        if (key == QLatin1String(row.suffix))
            return row.format;
    }
    return DocumentFormat::Unknown;
}

DocumentFormat documentFormatFromPathSuffix(const QString& path)
{
    return documentFormatFromSuffix(suffixOf(path));
}

QString documentFormatName(DocumentFormat format)
{
    static const QString names[] = {
        QStringLiteral("unknown"), QStringLiteral("pdf"),  QStringLiteral("rtf"),  QStringLiteral("doc"),
        QStringLiteral("docx"),    QStringLiteral("ppt"),  QStringLiteral("pptx"), QStringLiteral("xls"),
        QStringLiteral("xlsx"),    QStringLiteral("odt"),  QStringLiteral("ods"),  QStringLiteral("odp"),
        QStringLiteral("epub"),    QStringLiteral("csv"),
    };
    const int index = int(format);
    if (index < 1 || index > 13)
        return names[0];
    return names[index];
}

QString canonicalSuffixForFormat(DocumentFormat format)
{
    switch (format) {
    case DocumentFormat::Pdf:
    case DocumentFormat::Doc:
    case DocumentFormat::Docx:
    case DocumentFormat::Ppt:
    case DocumentFormat::Pptx:
    case DocumentFormat::Xls:
    case DocumentFormat::Xlsx: return documentFormatName(format);
    default: break;
    }
    return QString();
}
