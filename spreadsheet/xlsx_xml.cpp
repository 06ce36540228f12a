/*
 * Reads package parts and supplies the text, attribute and cell reference conversions that the
 * workbook reader is built on. Bytes come through readPart, which normalises the name and checks
 * the declared size before it unpacks; loadXmlPart and readRelationships call it and parse what it
 * returns. Element searches run on the header's walks or the ooxml helpers. A lookup that finds
 * nothing gives an empty string, a null node or 0, so lookups can be chained without a test after
 * each.
 */
#include "spreadsheet/xlsx_xml.h"

#include "core/zip_archive.h"
#include "spreadsheet/xlsx_limits.h"

#include <QCoreApplication>
#include <QStringList>

#include <cctype>
#include <climits>
#include <cstring>

namespace xlsx_parse {
namespace {

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

// Anything outside ASCII becomes '\0', which is neither a letter nor a digit. The two overloads
// let the templates below read UTF-8 bytes and QChars alike; the cast is needed because plain char
// may be signed.
char asciiOf(char ch)
{
    return static_cast<unsigned char>(ch) < 128 ? ch : '\0';
}

char asciiOf(QChar ch)
{
    return ch.unicode() < 128 ? char(ch.unicode()) : '\0';
}

// Base 26 without a zero digit: A is 1 and Z is 26. For "AB12" n goes 1, then 1 * 26 + 2 = 28, the
// '1' ends the loop and the result is 27.
template <typename Text>
int columnIndex(const Text& text, int length)
{
    long long n = 0;
    for (int i = 0; i < length; ++i) {
        char ch = asciiOf(text[i]);
        if (ch >= 'a' && ch <= 'z')
            ch = char(ch - 'a' + 'A');
        if (ch < 'A' || ch > 'Z')
            break;
        n = n * 26 + (ch - 'A' + 1);
        // The check runs after each letter, so n is at most INT_MAX before the next multiplication
        // and cannot overflow a long long.
        if (n > INT_MAX)
            return 0;
    }
    return n > 0 ? int(n - 1) : 0;
}

template <typename Text>
int rowIndex(const Text& text, int length)
{
    long long n = 0;
    bool any = false;
    for (int i = 0; i < length; ++i) {
        const char ch = asciiOf(text[i]);
        // Characters that are not digits are skipped, not treated as the end, so "AB12" gives 11.
        // The digits of a range would run together ("A1:B2" reads as 12), so a range has to be
        // split first.
        if (ch < '0' || ch > '9')
            continue;
        any = true;
        n = n * 10 + (ch - '0');
        if (n > INT_MAX)
            return 0;
    }
    // "A0" gives 0, the same as "A1"; the result cannot tell a bad reference from the first row.
    return any && n >= 1 ? int(n - 1) : 0;
}

// _xHHHH_ stands for the UTF-16 code unit HHHH (a carriage return is
// written _x000D_, an underscore before such a sequence _x005F_).
void appendDecoded(QString* out, const QString& text)
{
    const auto hex = [](QChar c) { return std::isxdigit(static_cast<unsigned char>(asciiOf(c))) != 0; };
    for (int i = 0; i < text.size(); ++i) {
        // The sequence is seven characters long, so i + 6 must still be inside the text. In
        // "a_x000D_b" the match at 1 appends a carriage return and moves i to 7, and the loop goes
        // on with the b at 8. Decoded output is not scanned again, so "_x005F_x000D_" comes out as
        // the literal text "_x000D_".
        if (text.at(i) == QLatin1Char('_') && i + 6 < text.size() && text.at(i + 1) == QLatin1Char('x')
            && hex(text.at(i + 2)) && hex(text.at(i + 3)) && hex(text.at(i + 4)) && hex(text.at(i + 5))
            && text.at(i + 6) == QLatin1Char('_')) {
            out->append(QChar(ushort(text.midRef(i + 2, 4).toUShort(nullptr, 16))));
            i += 6;
        } else {
            out->append(text.at(i));
        }
    }
}

} // namespace

QString stringItemText(const pugi::xml_node& item)
{
    QString text;
    walkElements(item, [&text](const pugi::xml_node& node) {
        // Phonetic runs hold t elements of their own, so the whole subtree must be skipped or the
        // reading would be joined to the text.
        if (hasLocalName(node, "rPh"))
            return WalkStep::SkipChildren;
        if (hasLocalName(node, "t")) {
            appendDecoded(&text, elementText(node));
            return WalkStep::SkipChildren;
        }
        return WalkStep::Descend;
    });
    return text;
}

bool parseXml(const QByteArray& data, pugi::xml_document* document, QString* error)
{
    if (data.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("XlsxRenderer", "XML data is empty");
        return false;
    }
    // load_buffer works on its own copy, so the document stays valid after data is gone;
    // loadXmlPart relies on this with its local bytes.
    const pugi::xml_parse_result result =
        document->load_buffer(data.constData(), std::size_t(data.size()), kParseOptions, pugi::encoding_auto);
    if (result)
        return true;
    if (error) {
        *error = QCoreApplication::translate("XlsxRenderer", "XML parse failed: %1")
                     .arg(QString::fromUtf8(result.description()));
    }
    return false;
}

QString attributeValue(const pugi::xml_node& node, const char* name)
{
    if (!node)
        return QString();
    // The exact name is tried first so that a plain id wins over r:id, whichever of them is
    // written first.
    if (const pugi::xml_attribute exact = node.attribute(name))
        return QString::fromUtf8(exact.value());
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        if (std::strcmp(ooxml::localPart(attribute.name()), name) == 0)
            return QString::fromUtf8(attribute.value());
    }
    return QString();
}

QString attributeValue(const pugi::xml_node& node, const QString& name)
{
    return attributeValue(node, name.toUtf8().constData());
}

int attributeInt(const pugi::xml_node& node, const char* name)
{
    // Style indexes and the like are plain digits in nearly every cell: read
    // those without making a string; anything else goes the long way.
    const pugi::xml_attribute exact = node.attribute(name);
    if (exact) {
        const char* text = exact.value();
        int value = 0;
        int digits = 0;
        // Nine digits cannot overflow an int (999999999 fits), ten could. "12" returns from here,
        // while "-3" or a ten-digit text goes on to toInt.
        for (; text[digits] >= '0' && text[digits] <= '9' && digits < 9; ++digits)
            value = value * 10 + (text[digits] - '0');
        if (digits > 0 && text[digits] == '\0')
            return value;
    }
    return attributeValue(node, name).toInt();
}

pugi::xml_node findElement(const pugi::xml_node& node, const char* name)
{
    if (!node)
        return pugi::xml_node();
    // A document node is not an element, so passing a whole document goes straight to its
    // descendants.
    if (node.type() == pugi::node_element && hasLocalName(node, name))
        return node;
    return ooxml::descendant(node, name);
}

pugi::xml_node findOutsideCells(const pugi::xml_node& root, const char* name)
{
    pugi::xml_node found;
    walkOutsideCells(root, [&](const pugi::xml_node& node) {
        if (!hasLocalName(node, name))
            return WalkStep::Descend;
        found = node;
        return WalkStep::Stop;
    });
    return found;
}

QString elementText(const pugi::xml_node& node)
{
    // A null node gives an empty text, so a cell without v reads like one with an empty v.
    return QString::fromUtf8(node.text().get());
}

QString normalizePartPath(const QString& path)
{
    return ooxml::clampedPartPath(path);
}

int columnIndexFromReference(const QString& reference)
{
    return columnIndex(reference, reference.size());
}

int columnIndexFromReference(const char* reference)
{
    return reference ? columnIndex(reference, int(std::strlen(reference))) : 0;
}

int rowIndexFromReference(const QString& reference)
{
    return rowIndex(reference, reference.size());
}

int rowIndexFromReference(const char* reference)
{
    return reference ? rowIndex(reference, int(std::strlen(reference))) : 0;
}

Relationships readRelationships(const ZipArchive& package, const QString& partPath)
{
    QByteArray bytes;
    // A missing part and one that is too large both end as an empty map; callers cannot tell them
    // apart from a part without relationships.
    if (readPart(package, ooxml::relationshipsPartPath(partPath), &bytes) != PartStatus::Read)
        return Relationships();
    return ooxml::parseRelationships(bytes, partPath, ooxml::TargetRule::Lenient).toStdMap();
}

namespace {

PartStatus statPart(const ZipArchive& package, const QString& name)
{
    ZipEntryStat stat;
    const bool present = !name.isEmpty() && package.statEntry(name, &stat);
    // The declared size is filled in even when the archive refuses an entry as too large.
    if (stat.uncompressedSize > xlsx_limits::kMaxXmlPartBytes)
        return PartStatus::TooLarge;
    // Read means here that the part may be read, not that it has been.
    return present ? PartStatus::Read : PartStatus::Missing;
}

} // namespace

PartStatus readPart(const ZipArchive& package, const QString& partPath, QByteArray* bytes)
{
    const QString name = normalizePartPath(partPath);
    const PartStatus status = statPart(package, name);
    if (status != PartStatus::Read)
        return status;
    *bytes = package.readEntry(name);
    // An entry that unpacks to nothing is reported as Missing, so Read guarantees bytes that are
    // not empty. When the check above refuses the part, *bytes is not touched.
    return bytes->isEmpty() ? PartStatus::Missing : PartStatus::Read;
}

bool partTooLarge(const ZipArchive& package, const QString& partPath)
{
    // The path is normalised just as in readPart, so both give the same verdict on the same
    // spelling.
    return statPart(package, normalizePartPath(partPath)) == PartStatus::TooLarge;
}

bool loadXmlPart(const ZipArchive& package, const QString& partPath, pugi::xml_document* document)
{
    QByteArray bytes;
    if (readPart(package, partPath, &bytes) != PartStatus::Read)
        return false;
    return parseXml(bytes, document, nullptr);
}

} // namespace xlsx_parse
