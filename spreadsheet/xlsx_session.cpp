/*
 * Loads a workbook's package-wide data into the session state that the accessors then read. Both
 * ways of opening, from a path or from bytes in memory, meet in one routine and differ in how the
 * archive is opened. That routine turns away compound files first, checks the size of the
 * essential parts, and then reads the sheet list, shared strings, styles, date system and in-cell
 * pictures. Failures come back as false with a message in an optional error string, and the
 * shared-string step also watches the cancel token.
 */
#include "spreadsheet/xlsx_session.h"

#include <functional>

#include "core/office_open_error.h"
#include "spreadsheet/xlsx_drawings.h"
#include "spreadsheet/xlsx_limits.h"
#include "spreadsheet/xlsx_shared_strings.h"
#include "spreadsheet/xlsx_xml.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <climits>

namespace xlsx_parse {
namespace {

const QString kWorkbookPart = QStringLiteral("xl/workbook.xml");
const QString kSharedStringsPart = QStringLiteral("xl/sharedStrings.xml");
const QString kStylesPart = QStringLiteral("xl/styles.xml");

// The reader's texts belong to the XLSX renderer.
struct XlsxTexts {
    // Sets the translation context for tr() below; under another name the existing translations of
    // these texts would not be found.
    Q_DECLARE_TR_FUNCTIONS(XlsxRenderer)
};

QString partLimitMessage(const QString& part)
{
    OfficeOpenError error;
    error.kind = OfficeOpenError::LimitExceeded;
    error.part = part;
    error.limit = QStringLiteral("XML part over %1 MiB").arg(xlsx_limits::kMaxXmlPartBytes / (1024 * 1024));
    return error.message();
}

// Items read between two looks at the cancel flag: a million strings take
// the better part of a second.
constexpr int kStringsPerCancelCheck = 4096;

// Reads the strings from a fully parsed part. Cells refer to a string by its position, so an item
// without text still takes a slot. On cancellation the result is empty rather than a shortened
// table; the flag is written only then, so the caller initializes it.
std::vector<QString> sharedStringsOf(const pugi::xml_document& document, const RenderToken& cancel, bool* cancelled)
{
    std::vector<QString> strings;
    int sinceCheck = 0;
    for (const pugi::xml_node& si : findElement(document, "sst").children()) {
        // Counts every child node, not just the string items; the first look at the token comes at
        // the 4096th child, so a shorter table is read without one.
        if (++sinceCheck == kStringsPerCancelCheck) {
            sinceCheck = 0;
            if (isCancelled(cancel)) {
                *cancelled = true;
                return {};
            }
        }
        if (si.type() == pugi::node_element && hasLocalName(si, "si"))
            strings.push_back(stringItemText(si));
    }
    return strings;
}

} // namespace

// An encrypted workbook is itself wrapped in a compound file, so encryption is tested inside that
// case and gets its own message. True means only that the content is no compound file.
bool ensureNotOleFile(const QString& path, const FormatDetection& detection, QString* error)
{
    if (!detection.compoundFile)
        return true;
    if (detection.encrypted()) {
        OfficeOpenError encrypted;
        encrypted.kind = OfficeOpenError::Encrypted;
        if (error)
            *error = encrypted.message();
        return false;
    }
    if (error) {
        *error = XlsxTexts::tr("This file has a .%1 extension, but its content is a legacy Excel binary workbook. "
                               "Native preview currently supports standard OOXML packages only; macros are never "
                               "executed.")
                     .arg(QFileInfo(path).suffix().toLower());
    }
    return false;
}

// Lists the sheets in workbook order; empty when the workbook part cannot be loaded.
std::vector<SheetEntry> readWorkbookSheets(const ZipArchive& package)
{
    std::vector<SheetEntry> sheets;
    pugi::xml_document document;
    if (!loadXmlPart(package, kWorkbookPart, &document))
        return sheets;
    const Relationships relationships = readRelationships(package, kWorkbookPart);
    int ordinal = 0;
    for (const pugi::xml_node& item : findElement(document, "sheets").children()) {
        if (item.type() != pugi::node_element || !hasLocalName(item, "sheet"))
            continue;
        // Counts sheet elements from 1, so the 1024th is still listed and the next one ends the
        // loop. The number also feeds the fallbacks below: a third sheet without a relationship or
        // a name becomes "xl/worksheets/sheet3.xml" and "Sheet3".
        if (++ordinal > xlsx_limits::kMaxSheets)
            break;
        SheetEntry entry;
        const auto relationship = relationships.find(attributeValue(item, "id"));
        entry.partPath = relationship != relationships.end() ? relationship->second.target
                                                             : QStringLiteral("xl/worksheets/sheet%1.xml").arg(ordinal);
        entry.name = QString::fromUtf8(item.attribute("name").value());
        if (entry.name.isEmpty())
            entry.name = QStringLiteral("Sheet%1").arg(ordinal);
        sheets.push_back(entry);
    }
    return sheets;
}

// Tries the part slice by slice first and parses it whole only when that does not succeed. A part
// that cannot be read gives an empty list with the flag false, so the caller can tell it from a
// cancelled read.
std::vector<QString> readSharedStrings(const ZipArchive& package, const RenderToken& cancel, bool* cancelled)
{
    bool stopped = false;
    const auto finish = [&](std::vector<QString> strings) {
        if (cancelled)
            *cancelled = stopped;
        return strings;
    };
    QByteArray bytes;
    if (readPart(package, kSharedStringsPart, &bytes) != PartStatus::Read)
        return finish({});
    std::vector<QString> strings;
    // False stands for both a cancelled read and a piece that does not parse; `stopped` tells the
    // two apart afterwards.
    const auto parsePiece = [&](const QByteArray& piece, pugi::xml_document* document) {
        if (isCancelled(cancel)) {
            stopped = true;
            return false;
        }
        return parseXml(piece, document, nullptr);
    };
    if (readSharedStringSlices(bytes, INT_MAX, parsePiece, &strings))
        return finish(std::move(strings));
    // Without this test a cancelled read would go on to the costly parse of the whole part.
    // Strings gathered from slices before a failure are dropped, since the second pass starts
    // again from the first item.
    if (stopped)
        return finish({});
    pugi::xml_document document;
    if (!parseXml(bytes, &document, nullptr))
        return finish({});
    // The argument is evaluated before finish runs, so a cancellation in this pass is already in
    // `stopped` when the flag is copied out.
    return finish(sharedStringsOf(document, cancel, &stopped));
}

// A missing part or attribute means the 1900 system. The choice shifts every date: serial 1 is 1
// January 1900 there, but 2 January 1904 in the other system.
bool readDate1904(const ZipArchive& package)
{
    pugi::xml_document document;
    if (!loadXmlPart(package, kWorkbookPart, &document))
        return false;
    const QString flag = attributeValue(findElement(document, "workbookPr"), "date1904");
    return flag == QLatin1String("1") || flag == QLatin1String("true");
}

Session::Session()
    : state_(std::make_unique<State>())
{
}

Session::~Session() = default;

bool Session::open(const QString& path, const FormatDetection& detection, QString* error)
{
    return openWith(path, detection, error,
                    [&path](ZipArchive& package, QString* message) { return package.openPackage(path, message); });
}

// The contents come from `bytes`; the path supplies the suffix for a message and the value of
// filePath().
bool Session::openContents(const QByteArray& bytes, const QString& path, const FormatDetection& detection,
                           QString* error)
{
    return openWith(path, detection, error,
                    [&bytes](ZipArchive& package, QString* message) { return package.openBuffer(bytes, message); });
}

bool Session::openWith(const QString& path, const FormatDetection& detection, QString* error,
                       const std::function<bool(ZipArchive&, QString*)>& openPackage)
{
    if (!ensureNotOleFile(path, detection, error))
        return false;
    State& s = *state_;
    QString openError;
    if (!openPackage(s.package, &openError)) {
        if (error)
            *error = openError.isEmpty() ? XlsxTexts::tr("Unable to open XLSX archive") : openError;
        return false;
    }

    // Parts too large to parse are refused here rather than read as absent:
    // a workbook without its sheet list or its strings would show wrong data.
    for (const QString& part : {kWorkbookPart, kSharedStringsPart}) {
        if (partTooLarge(s.package, part)) {
            if (error)
                *error = partLimitMessage(part);
            return false;
        }
    }
    s.sheets = readWorkbookSheets(s.package);
    // Covers an unreadable workbook part as well as one that lists no sheets.
    if (s.sheets.empty()) {
        if (error)
            *error = XlsxTexts::tr("XLSX has no worksheets");
        return false;
    }
    bool cancelled = false;
    s.sharedStrings = readSharedStrings(s.package, cancelToken(), &cancelled);
    if (cancelled) {
        // The load is no longer wanted: nobody shows this message.
        if (error)
            *error = QStringLiteral("Reading the workbook was cancelled.");
        return false;
    }
    pugi::xml_document styles;
    if (loadXmlPart(s.package, kStylesPart, &styles)) {
        s.cellFormats = readCellFormats(styles);
        s.differentialFormats = readDifferentialFormats(styles);
    } else {
        // Keeps one default format in the list, so that style index 0, which cells without a style
        // use, still has an entry.
        s.cellFormats = {SpreadsheetCellFormat()};
    }
    s.date1904 = readDate1904(s.package);
    s.cellImages = readCellImages(s.package);
    // Set last, once every step that can fail has passed.
    s.filePath = path;
    return true;
}

QString Session::filePath() const
{
    return state_->filePath;
}

const ZipArchive* Session::package() const
{
    // The pointer borrows the archive held in the state and is valid no longer than that state.
    return state_ ? &state_->package : nullptr;
}

const std::vector<SpreadsheetCellFormat>& Session::cellFormats() const
{
    return state_->cellFormats;
}

int Session::sheetCount() const
{
    return int(state_->sheets.size());
}

QString Session::sheetName(int index) const
{
    // Tested before the cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= sheetCount())
        return QString();
    return state_->sheets[size_t(index)].name;
}

} // namespace xlsx_parse
