#include "markdown/html_nesting.h"

#include "markdown/markdown_limits.h"

#include <cstring>
#include <string_view>
#include <strings.h>
#include <vector>

namespace markdown {

namespace {

enum class TagKind { Open, Close, Other };

struct Tag {
    std::size_t end = 0; // one past the item
    TagKind kind = TagKind::Other;
    bool terminated = true;
    std::string_view name; // of an element's open or close tag
};

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isNameChar(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == ':';
}

bool isVoidElement(std::string_view name)
{
    static const char* const names[] = {"area", "base", "br",    "col",   "embed", "hr",  "img",
                                        "input", "link", "meta", "param", "source", "track", "wbr"};
    for (const char* candidate : names) {
        if (name.size() == std::strlen(candidate) && strncasecmp(name.data(), candidate, name.size()) == 0)
            return true;
    }
    return false;
}

// The markup item that starts at the '<' at `at`. A '<' that starts no tag
// is one character of text.
Tag readTag(const std::string& html, std::size_t at)
{
    const std::size_t n = html.size();
    if (html.compare(at, 4, "<!--") == 0) {
        const std::size_t close = html.find("-->", at + 4);
        return close == std::string::npos ? Tag {n, TagKind::Other, false, {}} : Tag {close + 3, TagKind::Other, true, {}};
    }
    std::size_t p = at + 1;
    const bool closing = p < n && html[p] == '/';
    if (closing)
        ++p;
    if (p >= n || !isAsciiLetter(html[p])) {
        if (!closing && p < n && (html[p] == '!' || html[p] == '?')) {
            const std::size_t close = html.find('>', p);
            return close == std::string::npos ? Tag {n, TagKind::Other, false, {}} : Tag {close + 1, TagKind::Other, true, {}};
        }
        return Tag {at + 1, TagKind::Other, true, {}};
    }
    const std::size_t nameStart = p;
    while (p < n && isNameChar(html[p]))
        ++p;
    const std::string_view name(html.data() + nameStart, p - nameStart);
    char quote = 0;
    for (; p < n; ++p) {
        const char c = html[p];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            break;
        }
    }
    if (p >= n)
        return Tag {n, TagKind::Other, false, {}};
    const bool selfClosed = html[p - 1] == '/';
    const TagKind kind = closing ? TagKind::Close : (selfClosed || isVoidElement(name)) ? TagKind::Other : TagKind::Open;
    return Tag {p + 1, kind, true, name};
}

bool isName(std::string_view name, const char* expected)
{
    return name.size() == std::strlen(expected) && strncasecmp(name.data(), expected, name.size()) == 0;
}

} // namespace

void limitHtmlNesting(std::string* html)
{
    const std::string& text = *html;
    std::string out;
    std::size_t copiedUpTo = 0;
    bool dropped = false;
    int depth = 0;
    std::size_t at = text.find('<');
    while (at != std::string::npos) {
        const Tag tag = readTag(text, at);
        // Nothing after an unterminated item can be told apart from text
        // without rescanning to the end again for every '<'.
        if (!tag.terminated)
            break;
        bool drop = false;
        if (tag.kind == TagKind::Open) {
            ++depth;
            drop = depth > kMaxHtmlNesting;
        } else if (tag.kind == TagKind::Close) {
            drop = depth > kMaxHtmlNesting;
            if (depth > 0)
                --depth;
        }
        if (drop) {
            out.append(text, copiedUpTo, at - copiedUpTo);
            copiedUpTo = tag.end;
            dropped = true;
        }
        at = text.find('<', tag.end);
    }
    if (!dropped)
        return;
    out.append(text, copiedUpTo, std::string::npos);
    html->swap(out);
}

void limitListLength(std::string* html)
{
    struct OpenList {
        bool ordered = false;
        std::string openTag;
        int depth = 0; // nesting depth inside the list
        int items = 0;
    };
    const std::string& text = *html;
    std::string out;
    std::size_t copiedUpTo = 0;
    bool split = false;
    std::vector<OpenList> lists;
    int depth = 0;
    std::size_t at = text.find('<');
    while (at != std::string::npos) {
        const Tag tag = readTag(text, at);
        if (!tag.terminated)
            break;
        if (tag.kind == TagKind::Open) {
            const bool ordered = isName(tag.name, "ol");
            if (ordered || isName(tag.name, "ul")) {
                const std::string_view openTag(text.data() + at, tag.end - at);
                lists.push_back({ordered, std::string(openTag), depth + 1, 0});
            } else if (isName(tag.name, "li") && !lists.empty() && lists.back().depth == depth) {
                OpenList& list = lists.back();
                if (!list.ordered && list.items == kMaxListItems) {
                    out.append(text, copiedUpTo, at - copiedUpTo);
                    copiedUpTo = at;
                    out += "</ul>\n" + list.openTag + "\n";
                    list.items = 0;
                    split = true;
                }
                ++list.items;
            }
            ++depth;
        } else if (tag.kind == TagKind::Close) {
            if (!lists.empty() && lists.back().depth == depth && (isName(tag.name, "ol") || isName(tag.name, "ul")))
                lists.pop_back();
            if (depth > 0)
                --depth;
        }
        at = text.find('<', tag.end);
    }
    if (!split)
        return;
    out.append(text, copiedUpTo, std::string::npos);
    html->swap(out);
}

} // namespace markdown
