#include "markdown/html_nesting.h"

#include "markdown/markdown_limits.h"

#include <cstring>
#include <vector>

namespace markdown {

namespace {

// The page's text as the passes read it: every character they look at is ASCII.
struct Utf16Text {
    using Out = QString;
    static constexpr std::size_t npos = std::size_t(-1);
    QStringView s;
    std::size_t size() const { return static_cast<std::size_t>(s.size()); }
    char32_t at(std::size_t i) const { return s.at(qsizetype(i)).unicode(); }
    std::size_t find(char c, std::size_t from) const { return found(s.indexOf(QLatin1Char(c), qsizetype(from))); }
    std::size_t find(const char* text, std::size_t from) const
    {
        return found(s.indexOf(QLatin1String(text), qsizetype(from)));
    }
    void copy(Out& out, std::size_t from, std::size_t to) const
    {
        out.append(s.mid(qsizetype(from), qsizetype(to - from)));
    }
    static void add(Out& out, const char* text) { out += QLatin1String(text); }
    static std::size_t found(qsizetype at) { return at < 0 ? npos : static_cast<std::size_t>(at); }
};

enum class TagKind { Open, Close, Other };

struct Tag {
    std::size_t end = 0; // one past the item
    TagKind kind = TagKind::Other;
    bool terminated = true;
    std::size_t nameStart = 0; // of an element's open or close tag
    std::size_t nameSize = 0;
};

bool isAsciiLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isNameChar(char32_t c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == ':';
}

char32_t lower(char32_t c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

template <typename Text>
bool isName(const Text& text, const Tag& tag, const char* expected)
{
    const std::size_t n = std::strlen(expected);
    if (tag.nameSize != n)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (lower(text.at(tag.nameStart + i)) != static_cast<unsigned char>(expected[i]))
            return false;
    }
    return true;
}

template <typename Text>
bool isVoidElement(const Text& text, const Tag& tag)
{
    static const char* const names[] = {"area", "base", "br",    "col",   "embed", "hr",  "img",
                                        "input", "link", "meta", "param", "source", "track", "wbr"};
    for (const char* candidate : names) {
        if (isName(text, tag, candidate))
            return true;
    }
    return false;
}

template <typename Text>
bool startsWith(const Text& text, std::size_t at, const char* prefix)
{
    for (std::size_t i = 0; prefix[i]; ++i) {
        if (at + i >= text.size() || text.at(at + i) != static_cast<unsigned char>(prefix[i]))
            return false;
    }
    return true;
}

// The markup item that starts at the '<' at `at`. A '<' that starts no tag
// is one character of text.
template <typename Text>
Tag readTag(const Text& html, std::size_t at)
{
    const std::size_t n = html.size();
    if (startsWith(html, at, "<!--")) {
        const std::size_t close = html.find("-->", at + 4);
        return close == Text::npos ? Tag {n, TagKind::Other, false} : Tag {close + 3, TagKind::Other, true};
    }
    std::size_t p = at + 1;
    const bool closing = p < n && html.at(p) == '/';
    if (closing)
        ++p;
    if (p >= n || !isAsciiLetter(html.at(p))) {
        if (!closing && p < n && (html.at(p) == '!' || html.at(p) == '?')) {
            const std::size_t close = html.find('>', p);
            return close == Text::npos ? Tag {n, TagKind::Other, false} : Tag {close + 1, TagKind::Other, true};
        }
        return Tag {at + 1, TagKind::Other, true};
    }
    Tag tag;
    tag.nameStart = p;
    while (p < n && isNameChar(html.at(p)))
        ++p;
    tag.nameSize = p - tag.nameStart;
    char32_t quote = 0;
    for (; p < n; ++p) {
        const char32_t c = html.at(p);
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
        return Tag {n, TagKind::Other, false};
    const bool selfClosed = html.at(p - 1) == '/';
    tag.kind = closing ? TagKind::Close : (selfClosed || isVoidElement(html, tag)) ? TagKind::Other : TagKind::Open;
    tag.end = p + 1;
    return tag;
}

template <typename Text>
bool limitNesting(const Text& text, typename Text::Out* out)
{
    std::size_t copiedUpTo = 0;
    bool dropped = false;
    int depth = 0;
    std::size_t at = text.find('<', 0);
    while (at != Text::npos) {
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
            text.copy(*out, copiedUpTo, at);
            copiedUpTo = tag.end;
            dropped = true;
        }
        at = text.find('<', tag.end);
    }
    if (dropped)
        text.copy(*out, copiedUpTo, text.size());
    return dropped;
}

template <typename Text>
bool splitLists(const Text& text, typename Text::Out* out)
{
    struct OpenList {
        bool ordered = false;
        std::size_t tagStart = 0;
        std::size_t tagEnd = 0;
        int depth = 0; // nesting depth inside the list
        int items = 0;
    };
    std::size_t copiedUpTo = 0;
    bool split = false;
    std::vector<OpenList> lists;
    int depth = 0;
    std::size_t at = text.find('<', 0);
    while (at != Text::npos) {
        const Tag tag = readTag(text, at);
        if (!tag.terminated)
            break;
        if (tag.kind == TagKind::Open) {
            const bool ordered = isName(text, tag, "ol");
            if (ordered || isName(text, tag, "ul")) {
                lists.push_back({ordered, at, tag.end, depth + 1, 0});
            } else if (isName(text, tag, "li") && !lists.empty() && lists.back().depth == depth) {
                OpenList& list = lists.back();
                if (!list.ordered && list.items == kMaxListItems) {
                    text.copy(*out, copiedUpTo, at);
                    copiedUpTo = at;
                    Text::add(*out, "</ul>\n");
                    text.copy(*out, list.tagStart, list.tagEnd);
                    Text::add(*out, "\n");
                    list.items = 0;
                    split = true;
                }
                ++list.items;
            }
            ++depth;
        } else if (tag.kind == TagKind::Close) {
            if (!lists.empty() && lists.back().depth == depth
                && (isName(text, tag, "ol") || isName(text, tag, "ul")))
                lists.pop_back();
            if (depth > 0)
                --depth;
        }
        at = text.find('<', tag.end);
    }
    if (split)
        text.copy(*out, copiedUpTo, text.size());
    return split;
}

} // namespace

bool limitHtmlNesting(QStringView html, QString* out)
{
    out->clear();
    return limitNesting(Utf16Text {html}, out);
}

bool limitListLength(QStringView html, QString* out)
{
    out->clear();
    return splitLists(Utf16Text {html}, out);
}

} // namespace markdown
