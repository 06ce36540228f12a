#include "core/document_format.h"

#include "core/compound_file_probe.h"
#include "core/shared_file_reader.h"
#include "core/zip_archive.h"

#include <QByteArray>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

// Limits of the content sniffer. Detection reads a bounded head of the file
// and never parses a whole document, so a hostile file costs at most one
// 256 KiB read and a linear scan of it; a compound file adds the bounded
// directory walk of the compound-file probe (header, the FAT sectors its
// directory chain needs, directory sectors), served from that head where
// the sectors lie inside it; a package adds the read of its central
// directory by the ZIP archive.
constexpr std::int64_t kHeadBytes = 1024;            // first read, for every file
constexpr std::int64_t kScanBytes = 256 * 1024;      // second read, compound files and ZIPs only
// libzip reads a package's whole central directory (two reads and a time
// conversion per entry) before it names any entry: a directory beyond this
// many bytes (some ten thousand entries, far more than an Office package
// has) leaves the names unread, so an archive of 200,000 files costs about
// what the scan costs instead of seconds.
constexpr std::uint64_t kMaxDirectoryBytes = 1024 * 1024;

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
// its directory lies, through the reader that read the head.
void classifyCompoundFileAt(SharedFileReader& reader, const QByteArray& scan, FormatDetection* result)
{
    const std::uint64_t size = std::max<std::uint64_t>(std::uint64_t(scan.size()), std::uint64_t(reader.size()));
    const CompoundByteReader read = [&](std::uint64_t offset, void* buffer, std::uint64_t length) {
        if (offset <= std::uint64_t(scan.size()) && std::uint64_t(scan.size()) - offset >= length) {
            std::memcpy(buffer, scan.constData() + offset, length);
            return true;
        }
        return reader.isOpen() && reader.readAt(offset, buffer, length);
    };
    classifyCompound(readCompoundDirectory(read, size), scan, result);
}

bool anyNameStartsWith(const QStringList& names, const char* prefix)
{
    return std::any_of(names.begin(), names.end(), [prefix](const QString& name) {
        return name.startsWith(QLatin1String(prefix), Qt::CaseSensitive);
    });
}

// The entry names come from the package's central directory (empty when it
// cannot be opened, e.g. cut off before its end); the media types are found
// in the scanned head, where OpenDocument and EPUB keep theirs stored.
DocumentFormat classifyPackage(const ZipArchive& package, const QByteArray& scan)
{
    const QStringList names = package.entryNames();
    QByteArray lower = scan;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    if (containsText(lower, "application/epub+zip")
        || names.contains(QStringLiteral("META-INF/container.xml"), Qt::CaseSensitive))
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

// Up to `limit` bytes from the start of the open file.
bool readFront(SharedFileReader& reader, const QString& path, std::int64_t limit, QByteArray* out, QString* error)
{
    const std::int64_t wanted = std::min<std::int64_t>(limit, std::max<std::int64_t>(reader.size(), 0));
    out->resize(int(wanted));
    if (wanted == 0 || reader.readAt(0, out->data(), std::uint64_t(wanted)))
        return true;
    const int code = errno;
    out->clear();
    *error = SharedFileReader::tr("Unable to read %1: %2")
                 .arg(QFileInfo(path).fileName(), SharedFileReader::systemErrorMessage(code ? code : EIO));
    return false;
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

FormatDetection detectDocumentFormatInBytes(const QByteArray& bytes)
{
    FormatDetection result;
    switch (classifyHead(bytes.left(int(kHeadBytes)), &result.format)) {
    case HeadVerdict::Decided: break;
    case HeadVerdict::NeedsScanOle:
        result.compoundFile = true;
        classifyCompound(readCompoundDirectory(bytes), bytes.left(int(kScanBytes)), &result);
        break;
    case HeadVerdict::NeedsScanZip: {
        ZipArchive package;
        package.openBuffer(bytes);
        result.format = classifyPackage(package, bytes.left(int(kScanBytes)));
        break;
    }
    }
    return result;
}

FormatDetection detectDocumentFormat(const QString& path)
{
    FormatDetection result;
    QString error;
    const auto unreadable = [&] {
        result.format = documentFormatFromSuffix(suffixOf(path));
        result.error = ConvertError::io(error);
        return result;
    };
    // One open serves the head, the scan, the compound directory and the
    // package's central directory.
    SharedFileReader reader;
    if (!reader.open(path, &error))
        return unreadable();
    QByteArray head;
    if (!readFront(reader, path, kHeadBytes, &head, &error))
        return unreadable();
    const HeadVerdict verdict = classifyHead(head, &result.format);
    result.compoundFile = verdict == HeadVerdict::NeedsScanOle;
    if (verdict == HeadVerdict::Decided)
        return result;

    QByteArray scan;
    if (!readFront(reader, path, kScanBytes, &scan, &error))
        return unreadable();
    if (verdict == HeadVerdict::NeedsScanZip) {
        ZipArchive package;
        package.openPackage(std::move(reader), kMaxDirectoryBytes);
        result.format = classifyPackage(package, scan);
        return result;
    }
    classifyCompoundFileAt(reader, scan, &result);
    return result;
}

DocumentFormat resolveDocumentFormat(const FormatDetection& detection, const QString& path)
{
    if (detection.format != DocumentFormat::Unknown)
        return detection.format;
    return documentFormatFromSuffix(suffixOf(path));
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
