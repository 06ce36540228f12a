#include "importers/html_tolerant.h"

#include "importers/import_limits.h"

#include <gumbo.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <string>
#include <tuple>
#include <unordered_set>
#include <utility>
#include <vector>

namespace docmodel {
namespace {

// Every block the parser takes is kept here and freed at the end, so its
// tree is never walked to be freed: the parser's own release recurses once
// per level of nesting, which a hostile file makes as deep as it likes.
struct Allocations {
    std::unordered_set<void*> blocks;
    ~Allocations()
    {
        for (void* block : blocks)
            std::free(block);
    }
};

void* allocate(void* userdata, size_t size)
{
    void* block = std::malloc(size);
    if (block)
        static_cast<Allocations*>(userdata)->blocks.insert(block);
    return block;
}

void release(void* userdata, void* block)
{
    if (static_cast<Allocations*>(userdata)->blocks.erase(block))
        std::free(block);
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool oneOf(const std::string& name, std::initializer_list<const char*> names)
{
    for (const char* candidate : names) {
        if (name == candidate)
            return true;
    }
    return false;
}

bool isVoid(const std::string& name)
{
    return oneOf(name, {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param", "source",
                        "track", "wbr", "keygen", "basefont", "bgsound", "frame", "image"});
}

// Elements a closing tag of another element never passes (the HTML parser's
// "special" elements), and the ones that bound a scope.
bool isSpecial(const std::string& name)
{
    return oneOf(name, {"address", "applet", "article", "aside", "blockquote", "body", "button", "caption", "center",
                        "dd", "details", "dialog", "dir", "div", "dl", "dt", "fieldset", "figcaption", "figure",
                        "footer", "form", "h1", "h2", "h3", "h4", "h5", "h6", "head", "header", "hgroup", "html",
                        "li", "listing", "main", "marquee", "menu", "nav", "object", "ol", "p", "pre", "section",
                        "select", "summary", "table", "tbody", "td", "template", "textarea", "tfoot", "th", "thead",
                        "title", "tr", "ul"});
}

bool boundsScope(const std::string& name)
{
    return oneOf(name, {"html", "table", "td", "th", "caption", "marquee", "object", "applet", "template", "button"});
}

bool closesParagraph(const std::string& name)
{
    return oneOf(name, {"address", "article", "aside", "blockquote", "center", "details", "dialog", "dir", "div",
                        "dl", "fieldset", "figcaption", "figure", "footer", "header", "hgroup", "main", "menu", "nav",
                        "ol", "p", "section", "summary", "ul", "h1", "h2", "h3", "h4", "h5", "h6", "pre", "listing",
                        "form", "table"});
}

bool isHeading(const std::string& name)
{
    return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6';
}

// The markup read token by token as the HTML parser's tokenizer reads it and
// written again with every element's end tag where the parser would put it,
// no element opened deeper than the limit (its tags go, its text stays),
// scripts, styles and comments left out. What the parser then builds is
// nested as deep as this writer's stack at most, give or take the elements
// it adds itself (html, body, a table's body).
class NestingBound {
public:
    explicit NestingBound(const QByteArray& html) : in_(html.constData()), size_(html.size()) {}

    QByteArray run();

private:
    struct Tag {
        std::string name;
        std::vector<std::pair<std::string, std::string>> attributes;
        bool end = false;
        bool selfClosing = false;
    };

    bool at(int offset, const char* text) const;
    bool readTag(Tag* tag);
    void skipRawText(const std::string& name, bool keep);
    void startTag(const Tag& tag);
    void endTag(const std::string& name);
    void popTo(std::size_t index);
    // The index of the open element `name` reached from the top before a
    // scope bound (or any element stop() accepts); -1 when there is none.
    template <typename Stop>
    int findOpen(const std::string& name, Stop stop) const;
    void writeText(int from, int to);

    const char* in_;
    int size_;
    int pos_ = 0;
    QByteArray out_;
    std::vector<std::string> open_;
    int foreign_ = 0; // open svg and math elements
};

bool NestingBound::at(int offset, const char* text) const
{
    for (int i = 0; text[i]; ++i) {
        if (offset + i >= size_)
            return false;
        const char c = in_[offset + i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != text[i])
            return false;
    }
    return true;
}

QByteArray NestingBound::run()
{
    out_.reserve(size_ + size_ / 8);
    int text = 0;
    while (pos_ < size_) {
        if (in_[pos_] != '<') {
            ++pos_;
            continue;
        }
        writeText(text, pos_);
        if (at(pos_, "<!--")) {
            const int end = int(QByteArray::fromRawData(in_, size_).indexOf("-->", pos_ + 4));
            pos_ = end < 0 ? size_ : end + 3;
        } else if (pos_ + 1 < size_ && (in_[pos_ + 1] == '!' || in_[pos_ + 1] == '?'
                                        || (in_[pos_ + 1] == '/' && !(pos_ + 2 < size_ && isAsciiLetter(in_[pos_ + 2]))))) {
            // Doctypes, processing instructions and bogus comments end at the next '>'.
            while (pos_ < size_ && in_[pos_] != '>')
                ++pos_;
            ++pos_;
        } else if (pos_ + 1 < size_ && (isAsciiLetter(in_[pos_ + 1]) || in_[pos_ + 1] == '/')) {
            Tag tag;
            if (!readTag(&tag)) {
                text = size_; // a tag the file ends in says nothing
                break;
            }
            if (tag.end) {
                endTag(tag.name);
            } else {
                startTag(tag);
                if (oneOf(tag.name, {"script", "style", "xmp", "iframe", "noembed", "noframes", "noscript"}))
                    skipRawText(tag.name, false);
                else if (oneOf(tag.name, {"title", "textarea"}))
                    skipRawText(tag.name, true);
            }
        } else {
            ++pos_;
            out_ += "&lt;";
        }
        text = pos_;
    }
    writeText(text, std::min(pos_, size_));
    popTo(0);
    return out_;
}

bool NestingBound::readTag(Tag* tag)
{
    ++pos_; // '<'
    if (in_[pos_] == '/') {
        tag->end = true;
        ++pos_;
    }
    while (pos_ < size_ && !isSpace(in_[pos_]) && in_[pos_] != '/' && in_[pos_] != '>') {
        const char c = in_[pos_++];
        tag->name += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    for (;;) {
        while (pos_ < size_ && (isSpace(in_[pos_]) || in_[pos_] == '/')) {
            if (in_[pos_] == '/' && pos_ + 1 < size_ && in_[pos_ + 1] == '>')
                tag->selfClosing = true;
            ++pos_;
        }
        if (pos_ >= size_)
            return false;
        if (in_[pos_] == '>') {
            ++pos_;
            return true;
        }
        std::string name;
        while (pos_ < size_ && !isSpace(in_[pos_]) && in_[pos_] != '/' && in_[pos_] != '>'
               && (in_[pos_] != '=' || name.empty())) {
            const char c = in_[pos_++];
            name += c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        }
        while (pos_ < size_ && isSpace(in_[pos_]))
            ++pos_;
        std::string value;
        if (pos_ < size_ && in_[pos_] == '=') {
            ++pos_;
            while (pos_ < size_ && isSpace(in_[pos_]))
                ++pos_;
            if (pos_ < size_ && (in_[pos_] == '"' || in_[pos_] == '\'')) {
                const char quote = in_[pos_++];
                while (pos_ < size_ && in_[pos_] != quote)
                    value += in_[pos_++];
                if (pos_ >= size_)
                    return false;
                ++pos_;
            } else {
                while (pos_ < size_ && !isSpace(in_[pos_]) && in_[pos_] != '>')
                    value += in_[pos_++];
            }
        }
        if (!name.empty())
            tag->attributes.emplace_back(std::move(name), std::move(value));
    }
}

void NestingBound::skipRawText(const std::string& name, bool keep)
{
    const int from = pos_;
    const std::string close = "</" + name;
    while (pos_ < size_ && !at(pos_, close.c_str()))
        ++pos_;
    if (keep)
        writeText(from, pos_);
}

void NestingBound::writeText(int from, int to)
{
    // '<' never stands in text here: every one began a token. A negative
    // length would make QByteArray measure the input as a C string.
    if (to > from)
        out_.append(in_ + from, to - from);
}

template <typename Stop>
int NestingBound::findOpen(const std::string& name, Stop stop) const
{
    for (std::size_t i = open_.size(); i-- > 0;) {
        if (open_[i] == name)
            return int(i);
        if (stop(open_[i]))
            return -1;
    }
    return -1;
}

void NestingBound::popTo(std::size_t index)
{
    while (open_.size() > index) {
        if (oneOf(open_.back(), {"svg", "math"}))
            --foreign_;
        out_ += "</" + QByteArray::fromStdString(open_.back()) + ">";
        open_.pop_back();
    }
}

void NestingBound::startTag(const Tag& tag)
{
    const std::string& name = tag.name;
    if (name.empty() || oneOf(name, {"html", "head", "body"}))
        return; // the parser makes these itself
    // The ends the parser implies before the element starts.
    if (foreign_ == 0) {
        if (closesParagraph(name)) {
            const int p = findOpen("p", boundsScope);
            if (p >= 0)
                popTo(std::size_t(p));
        }
        if (isHeading(name) && !open_.empty() && isHeading(open_.back()))
            popTo(open_.size() - 1);
        const auto closeSame = [&](std::initializer_list<const char*> same, std::initializer_list<const char*> bounds) {
            for (std::size_t i = open_.size(); i-- > 0;) {
                if (oneOf(open_[i], same)) {
                    popTo(i);
                    return;
                }
                if (oneOf(open_[i], bounds) || boundsScope(open_[i]))
                    return;
            }
        };
        if (name == "li")
            closeSame({"li"}, {"ul", "ol"});
        else if (name == "dt" || name == "dd")
            closeSame({"dt", "dd"}, {"dl"});
        else if (name == "tr")
            closeSame({"tr"}, {"table", "tbody", "thead", "tfoot"});
        else if (name == "td" || name == "th")
            closeSame({"td", "th"}, {"tr", "table"});
        else if (name == "option" && !open_.empty() && open_.back() == "option")
            popTo(open_.size() - 1);
    }
    const bool leaf = isVoid(name) || tag.selfClosing;
    if (!leaf && open_.size() >= std::size_t(import_limits::kMaxTolerantHtmlDepth))
        return;
    out_ += '<';
    out_ += QByteArray::fromStdString(name);
    for (const auto& [attribute, value] : tag.attributes) {
        out_ += ' ' + QByteArray::fromStdString(attribute) + "=\"";
        out_ += QByteArray::fromStdString(value).replace('"', "&quot;").replace('<', "&lt;");
        out_ += '"';
    }
    if (leaf) {
        out_ += isVoid(name) ? ">" : "/>";
        if (!isVoid(name) && foreign_ == 0)
            out_ += "</" + QByteArray::fromStdString(name) + ">";
        return;
    }
    out_ += '>';
    open_.push_back(name);
    if (oneOf(name, {"svg", "math"}))
        ++foreign_;
}

void NestingBound::endTag(const std::string& name)
{
    // As the parser: a special element's end closes it when it is in scope;
    // any other end closes it when no special element stands above it.
    const int index = isSpecial(name) ? findOpen(name, boundsScope) : findOpen(name, isSpecial);
    if (index >= 0)
        popTo(std::size_t(index));
}

std::string tagName(const GumboElement& element)
{
    if (element.tag != GUMBO_TAG_UNKNOWN)
        return gumbo_normalized_tagname(element.tag);
    GumboStringPiece original = element.original_tag;
    gumbo_tag_from_original_text(&original);
    std::string name(original.data ? original.data : "", original.length);
    for (char& c : name)
        c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return name.empty() ? std::string("span") : name;
}

} // namespace

bool parseHtmlTolerantly(const QByteArray& bytes, pugi::xml_document* document)
{
    document->reset();
    if (bytes.isEmpty() || bytes.size() > import_limits::kMaxTolerantHtmlBytes)
        return false;
    const QByteArray bounded = NestingBound(bytes).run();
    Allocations allocations;
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &allocate;
    options.deallocator = &release;
    options.userdata = &allocations;
    const GumboOutput* output =
        gumbo_parse_with_options(&options, bounded.constData(), std::size_t(bounded.size()));
    if (!output || !output->root || output->root->type != GUMBO_NODE_ELEMENT)
        return false;

    // Depth first with a stack of its own: (node, the element it goes into, its depth).
    std::vector<std::tuple<const GumboNode*, pugi::xml_node, int>> pending;
    pending.emplace_back(output->root, *document, 0);
    while (!pending.empty()) {
        const GumboNode* node = std::get<0>(pending.back());
        pugi::xml_node parent = std::get<1>(pending.back());
        const int depth = std::get<2>(pending.back());
        pending.pop_back();
        switch (node->type) {
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE: {
            if (depth >= import_limits::kMaxXmlDepth)
                break;
            const GumboElement& element = node->v.element;
            pugi::xml_node added = parent.append_child(tagName(element).c_str());
            for (unsigned i = 0; i < element.attributes.length; ++i) {
                const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
                if (attribute->name && *attribute->name && !added.attribute(attribute->name))
                    added.append_attribute(attribute->name).set_value(attribute->value ? attribute->value : "");
            }
            // Pushed last to first, so that the children come out in order.
            for (unsigned i = element.children.length; i-- > 0;)
                pending.emplace_back(static_cast<const GumboNode*>(element.children.data[i]), added, depth + 1);
            break;
        }
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
        case GUMBO_NODE_CDATA:
            parent.append_child(pugi::node_pcdata).set_value(node->v.text.text ? node->v.text.text : "");
            break;
        default:
            break; // comments and the document node itself
        }
    }
    return bool(document->document_element());
}

} // namespace docmodel
