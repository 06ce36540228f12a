/*
 * Scans the byte array forward from a cursor, jumping from one '<' to the next, and fills a Tag
 * with offsets for each element tag it finds. Other markup is skipped inside the same loop, so a
 * caller calls next() until it returns false and tests names with localNameIs(). Tags hold offsets
 * into the array, not text, and the scanner keeps only a reference, so the array must outlive it
 * and keep its content.
 */
#include "core/xml_tag_scanner.h"

#include <cstring>

namespace {

bool isNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (static_cast<unsigned char>(c) & 0x80);
}

// A name also ends at '/', so "<br/>" gives the name "br".
bool endsName(char c)
{
    return c == '>' || c == '/' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

XmlTagScanner::XmlTagScanner(const QByteArray& bytes, int from)
    : bytes_(bytes)
    , at_(from)
{
}

bool XmlTagScanner::next(Tag* tag)
{
    const char* data = bytes_.constData();
    const int size = bytes_.size();
    const auto startsAt = [&](int i, const char* text) {
        const int length = int(std::strlen(text));
        return size - i >= length && std::memcmp(data + i, text, std::size_t(length)) == 0;
    };
    // A missing terminator moves the cursor to the end of the text, which ends the scan.
    const auto skipPast = [&](int from, const char* terminator) {
        const int found = bytes_.indexOf(terminator, from);
        return found < 0 ? size : found + int(std::strlen(terminator));
    };
    while (at_ < size) {
        const char* open = static_cast<const char*>(std::memchr(data + at_, '<', std::size_t(size - at_)));
        if (!open) {
            at_ = size;
            return false;
        }
        const int i = int(open - data);
        // Comments and CDATA are tested before the plain "<!" below, which would stop at the first
        // '>' inside them.
        if (startsAt(i, "<!--")) {
            at_ = skipPast(i + 4, "-->");
            continue;
        }
        if (startsAt(i, "<![CDATA[")) {
            at_ = skipPast(i + 9, "]]>");
            continue;
        }
        if (startsAt(i, "<?")) {
            at_ = skipPast(i + 2, "?>");
            continue;
        }
        if (startsAt(i, "<!")) {
            at_ = skipPast(i + 2, ">");
            continue;
        }
        const bool closing = startsAt(i, "</");
        const int nameStart = i + (closing ? 2 : 1);
        // A '<' that starts no name counts as text: step over that one byte and search on.
        if (nameStart >= size || !isNameStart(data[nameStart])) {
            at_ = i + 1;
            continue;
        }
        int nameEnd = nameStart;
        int localStart = nameStart;
        while (nameEnd < size && !endsName(data[nameEnd])) {
            if (data[nameEnd] == ':')
                localStart = nameEnd + 1;
            ++nameEnd;
        }
        int end = nameEnd;
        char quote = 0;
        // A '>' inside quotes does not end the tag. For <w:p a=">"/> at offset 0 the loop passes
        // the '>' at 8 and stops at 11, giving end 12, a local name from 3 to 4, and selfClosing
        // from the '/' at 10.
        while (end < size && (quote || data[end] != '>')) {
            if (quote && data[end] == quote)
                quote = 0;
            else if (!quote && (data[end] == '"' || data[end] == '\''))
                quote = data[end];
            ++end;
        }
        if (end >= size) {
            at_ = size;
            return false;
        }
        tag->begin = i;
        tag->end = end + 1;
        tag->closing = closing;
        tag->selfClosing = !closing && data[end - 1] == '/';
        tag->localBegin = localStart;
        tag->localEnd = nameEnd;
        at_ = end + 1;
        return true;
    }
    return false;
}

bool XmlTagScanner::localNameIs(const Tag& tag, const char* name) const
{
    const int length = int(std::strlen(name));
    return tag.localEnd - tag.localBegin == length
        && std::memcmp(bytes_.constData() + tag.localBegin, name, std::size_t(length)) == 0;
}
