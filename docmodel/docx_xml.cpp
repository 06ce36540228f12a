/*
 * Supplies the lookups and number conversions on which the DOCX readers build. A failed lookup
 * gives a null node or an empty value, and both are accepted as input by the next lookup, so calls
 * can be chained without tests in between. Integer parsing runs through one strict routine,
 * parseInteger, which writes its output only on success. ElementWalk is the one piece that holds
 * state, a stack of positions; the rest are plain functions of their arguments.
 */
#include "docmodel/docx_xml.h"

#include "core/color_value.h"
#include "core/ooxml.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace docmodel {
namespace {

// The result points into the given string, so nothing is allocated, but it lives no longer than
// that string.
const char* localPart(const char* name)
{
    const char* colon = std::strchr(name, ':');
    return colon ? colon + 1 : name;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Accepts padding, one sign, an optional "0x" for base 16, digits and padding again, and must then
// be at the end of the text. A space between sign and digits is refused, because the digit loop
// stops there with no digit read.
bool parseInteger(const char* text, int base, std::int64_t* value)
{
    if (!text)
        return false;
    while (isSpace(*text))
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    if (base == 16 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text += 2;
    std::uint64_t magnitude = 0;
    // The negative range reaches one further than the positive one, so "-9223372036854775808" has
    // to pass. The negation at the end is done on the unsigned value for the same reason: that
    // magnitude has no positive int64 form.
    const std::uint64_t limit = negative ? std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1
                                         : std::uint64_t(std::numeric_limits<std::int64_t>::max());
    int digits = 0;
    for (; *text; ++text, ++digits) {
        // The cast through an unsigned byte keeps UTF-8 bytes above 0x7F from being sign-extended
        // where char is signed.
        const int digit = base == 16 ? color_value::hexDigit(char16_t(std::uint8_t(*text))) : (*text >= '0' && *text <= '9' ? *text - '0' : -1);
        if (digit < 0)
            break;
        // Tests before multiplying, since the product itself could wrap. With the positive limit
        // 9223372036854775807 and 922337203685477580 read so far, a further 7 is accepted, but for
        // 8 the quotient drops to 922337203685477579 and the number is refused.
        if (magnitude > (limit - std::uint64_t(digit)) / std::uint64_t(base))
            return false;
        magnitude = magnitude * std::uint64_t(base) + std::uint64_t(digit);
    }
    while (isSpace(*text))
        ++text;
    // Refuses an empty text, a lone sign and trailing characters, as in "12pt".
    if (digits == 0 || *text)
        return false;
    *value = negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
    return true;
}

} // namespace

bool hasLocalName(const pugi::xml_node& node, const char* localName)
{
    return std::strcmp(localPart(node.name()), localName) == 0;
}

const char* docxAttrRaw(const pugi::xml_node& node, const char* localName)
{
    for (pugi::xml_attribute attr = node.first_attribute(); attr; attr = attr.next_attribute()) {
        if (std::strcmp(localPart(attr.name()), localName) == 0)
            return attr.value();
    }
    // Never null, which lets docxAttr dereference the result at once. A found value still belongs
    // to the pugixml document and must not outlive it.
    return "";
}

QString docxAttr(const pugi::xml_node& node, const char* localName)
{
    const char* value = docxAttrRaw(node, localName);
    return *value ? QString::fromUtf8(value) : QString();
}

pugi::xml_node docxChild(const pugi::xml_node& node, const char* localName)
{
    for (pugi::xml_node item = node.first_child(); item; item = item.next_sibling()) {
        if (item.type() == pugi::node_element && hasLocalName(item, localName))
            return item;
    }
    return pugi::xml_node();
}

// Visits a node's children first, then its next sibling, then the siblings of its ancestors. The
// climb ends at `root` before its sibling is tried, so the walk cannot leave the subtree. For a
// root holding a (with child b) and c, the order is a, b, c, null.
pugi::xml_node nextInSubtree(const pugi::xml_node& node, const pugi::xml_node& root)
{
    if (pugi::xml_node first = node.first_child())
        return first;
    for (pugi::xml_node item = node; item && item != root; item = item.parent()) {
        if (pugi::xml_node sibling = item.next_sibling())
            return sibling;
    }
    return pugi::xml_node();
}

pugi::xml_node firstDescendant(const pugi::xml_node& node, const char* localName)
{
    return ooxml::descendant(node, localName);
}

pugi::xml_node ElementWalk::next()
{
    while (!pending_.empty()) {
        const pugi::xml_node node = pending_.back();
        if (!node) {
            pending_.pop_back();
            continue;
        }
        // The entry moves on to the sibling before the node is returned. A following enter()
        // therefore stacks the children on top, and once they are used up the walk resumes behind
        // the node instead of repeating it.
        pending_.back() = node.next_sibling();
        if (node.type() == pugi::node_element)
            return node;
    }
    return pugi::xml_node();
}

QString elementText(const pugi::xml_node& node)
{
    for (pugi::xml_node item = node.first_child(); item; item = item.next_sibling()) {
        // Stops at the first text node, so text that a child element splits in two yields only the
        // part before that element.
        if (item.type() == pugi::node_pcdata || item.type() == pugi::node_cdata)
            return QString::fromUtf8(item.value());
    }
    return QString();
}

bool parseXmlBytes(const QByteArray& bytes, pugi::xml_document* document)
{
    if (bytes.isEmpty() || !document)
        return false;
    return ooxml::parseXml(bytes, *document);
}

bool parseInt64(const char* text, std::int64_t* value)
{
    return parseInteger(text, 10, value);
}

bool parseInt(const char* text, int* value)
{
    std::int64_t wide = 0;
    // Parsing in 64 bits first lets a number such as 3000000000 be recognised as too large for int
    // and refused, not truncated.
    if (!parseInteger(text, 10, &wide) || wide < std::numeric_limits<int>::min()
        || wide > std::numeric_limits<int>::max())
        return false;
    *value = int(wide);
    return true;
}

bool parseHexInt64(const char* text, std::int64_t* value)
{
    return parseInteger(text, 16, value);
}

int intAttribute(const pugi::xml_node& node, const char* localName, int fallback)
{
    int value = 0;
    // The fallback covers an absent attribute too: it reads as "", which holds no digit and so
    // fails to parse.
    return parseInt(docxAttrRaw(node, localName), &value) ? value : fallback;
}

QColor readHexColor(const char* text)
{
    return color_value::fromHex(text);
}

QColor readHexColor(const QString& text)
{
    return color_value::fromHex(text);
}

bool readOnOffChild(const pugi::xml_node& parent, const char* localName, bool* present)
{
    const pugi::xml_node node = docxChild(parent, localName);
    // Lets a caller tell a toggle that is switched off from one that is not there; both return
    // false.
    if (present)
        *present = bool(node);
    return node && onOffValue(node);
}

bool onOffValue(const pugi::xml_node& element)
{
    const QString value = docxAttr(element, "val").toLower();
    // A bare element without val reads as an empty string and so counts as on, as does an unknown
    // word. readFlagAttribute works the other way round: there absence means false.
    return !(value == QLatin1String("0") || value == QLatin1String("false") || value == QLatin1String("off")
             || value == QLatin1String("none"));
}

bool readFlagAttribute(const pugi::xml_node& node, const char* localName)
{
    const QString value = docxAttr(node, localName).toLower();
    return value == QLatin1String("1") || value == QLatin1String("true") || value == QLatin1String("on");
}

int clampToInt(std::int64_t value)
{
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return int(value);
}

int clampToInt(double value)
{
    // NaN fails both comparisons below and would reach the cast to int, which is undefined for it.
    // The comparisons are likewise made in double, before the cast.
    if (std::isnan(value))
        return 0;
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(value);
}

int roundToInt(double value)
{
    return clampToInt(std::round(value));
}

int emuToTwips(std::int64_t emu)
{
    // One inch is 914400 EMU, and 914400 / 635 gives its 1440 twips. The division truncates toward
    // zero, so 634 and -634 both become 0.
    return clampToInt(emu / 635);
}

} // namespace docmodel
