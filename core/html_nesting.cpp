#include "core/html_nesting.h"

#include "core/html_safety.h"

#include <QChar>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>
#include <vector>

namespace html {
namespace {

bool isAsciiLetter(char16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isNameChar(char16_t c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == ':';
}

bool isName(QStringView name, QLatin1String expected)
{
    return name.size() == expected.size() && name.compare(expected, Qt::CaseInsensitive) == 0;
}

bool isVoidElement(QStringView name)
{
    if (name.size() < 2 || name.size() > 6)
        return false;
    static const QLatin1String names[] = {
        QLatin1String("area"), QLatin1String("base"),  QLatin1String("br"),    QLatin1String("col"),
        QLatin1String("embed"), QLatin1String("hr"),   QLatin1String("img"),   QLatin1String("input"),
        QLatin1String("link"), QLatin1String("meta"),  QLatin1String("param"), QLatin1String("source"),
        QLatin1String("track"), QLatin1String("wbr")};
    for (const QLatin1String& candidate : names) {
        if (isName(name, candidate))
            return true;
    }
    return false;
}

// The rich-text engine's own reading of markup, as far as item boundaries
// and element names go. Every '<' opens an item; an open tag's name and
// attributes are words, a word in quotes runs to its closing quote, and the
// item ends at the first '>' after them. A comment runs to "-->", any other
// "<!" item to the first '>'. Character references in a word count as the
// characters they name.
class EngineReader {
public:
    enum class Kind { Open, Close, Other };
    struct Item {
        qsizetype end = 0;
        Kind kind = Kind::Other;
        QString name; // lower case, at most kNameChars; empty when longer
        bool selfClosed = false; // an open tag with a '/' after its attributes
    };

    explicit EngineReader(QStringView html)
        : html_(html)
        , size_(html.size())
    {
    }

    // The item whose '<' is at `at`.
    Item read(qsizetype at)
    {
        Item item;
        pos_ = at + 1;
        skipSpaces();
        if (pos_ < size_ && html_[pos_] == u'!') {
            ++pos_;
            if (pos_ + 1 < size_ && html_[pos_] == u'-' && html_[pos_ + 1] == u'-') {
                const qsizetype close = html_.indexOf(QLatin1String("-->"), pos_ + 2);
                item.end = close < 0 ? size_ : close + 3;
            } else {
                item.end = pastNext(u'>');
            }
            return item;
        }
        if (pos_ < size_ && html_[pos_] == u'/') {
            ++pos_;
            item.kind = Kind::Close;
            item.name = word().trimmed();
            item.end = pastNext(u'>');
            return item;
        }
        item.kind = Kind::Open;
        item.name = word();
        while (pos_ < size_) {
            skipSpaces();
            if (pos_ >= size_ || html_[pos_] == u'>' || html_[pos_] == u'/')
                break;
            if (word().isEmpty() && !lastWordLong_)
                break;
            skipSpaces();
            if (pos_ < size_ && html_[pos_] == u'=') {
                ++pos_;
                skipSpaces();
                word();
            }
        }
        while (pos_ < size_ && html_[pos_] != u'>') {
            if (html_[pos_] == u'/')
                item.selfClosed = true;
            ++pos_;
        }
        item.end = pos_ < size_ ? pos_ + 1 : size_;
        return item;
    }

private:
    static constexpr int kNameChars = 16;

    void skipSpaces()
    {
        while (pos_ < size_ && html_[pos_].isSpace())
            ++pos_;
    }

    qsizetype pastNext(char16_t c) const
    {
        const qsizetype found = html_.indexOf(QChar(c), pos_);
        return found < 0 ? size_ : found + 1;
    }

    // One word from pos_, lower case; only its first kNameChars characters
    // are kept (a longer one names no element this walk looks for).
    QString word()
    {
        QString text;
        lastWordLong_ = false;
        const auto add = [&](QStringView characters) {
            if (text.size() + characters.size() > kNameChars)
                lastWordLong_ = true;
            else
                text += characters;
        };
        if (pos_ < size_ && (html_[pos_] == u'"' || html_[pos_] == u'\'')) {
            const QChar quote = html_[pos_++];
            while (pos_ < size_) {
                const QChar c = html_[pos_++];
                if (c == quote)
                    break;
                if (c == u'&')
                    add(reference());
                else
                    add(QStringView(&c, 1));
            }
        } else {
            while (pos_ < size_) {
                const QChar c = html_[pos_];
                if (c == u'>' || (c == u'/' && pos_ + 1 < size_ && html_[pos_ + 1] == u'>') || c == u'<'
                    || c == u'=' || c.isSpace())
                    break;
                ++pos_;
                if (c == u'&')
                    add(reference());
                else
                    add(QStringView(&c, 1));
            }
        }
        if (lastWordLong_)
            return QString();
        return text.toLower();
    }

    // After a '&': the character a numeric reference names, and pos_ past
    // its ';'; otherwise "&" with pos_ where it was. A named reference gives
    // a character outside ASCII, which spells no element name here.
    QString reference()
    {
        const qsizetype start = pos_;
        QString entity;
        while (pos_ < size_) {
            const QChar c = html_[pos_++];
            if (c.isSpace() || pos_ - start > 9) {
                pos_ = start;
                return QStringLiteral("&");
            }
            if (c == u';')
                break;
            entity += c;
        }
        if (entity.size() > 1 && entity.at(0) == u'#') {
            int base = 10;
            QString digits = entity.mid(1);
            if (digits.at(0).toLower() == u'x') {
                digits.remove(0, 1);
                base = 16;
            }
            bool ok = false;
            const uint code = digits.toUInt(&ok, base);
            if (ok)
                return code < 0x80 ? QString(QChar(char16_t(code))) : QString(QChar(QChar::ReplacementCharacter));
        } else if (!entity.isEmpty() && std::all_of(entity.begin(), entity.end(), [](QChar c) {
                       return c.unicode() < 0x80 && (isAsciiLetter(c.unicode()) || c.isDigit());
                   })) {
            // Known to the engine or not, the word goes on past the same
            // letters; none of its names stands for an ASCII letter.
            return QString(QChar(QChar::ReplacementCharacter));
        }
        pos_ = start;
        return QStringLiteral("&");
    }

    QStringView html_;
    qsizetype size_;
    qsizetype pos_ = 0;
    bool lastWordLong_ = false;
};

bool isTablePart(const QString& name)
{
    static const char* const names[] = {"tr", "td", "th", "thead", "tbody", "tfoot", "caption", "col", "colgroup"};
    for (const char* candidate : names) {
        if (name == QLatin1String(candidate))
            return true;
    }
    return false;
}

// Each level needs the name spelled out, or a numeric character reference
// in it; a cell outside any table adds one level.
bool maySpellDeepTables(const QString& html)
{
    return html.count(QLatin1String("table"), Qt::CaseInsensitive) >= kMaxTableNesting
        || html.contains(QLatin1String("&#"));
}

// Whether the engine could build tables deeper than the bound from `html`:
// wider than the reader's own test, as cells and rows outside a table open
// tables of their own.
bool mayNestDeepTables(const QString& html)
{
    return maySpellDeepTables(html) || html.count(QLatin1String("<t"), Qt::CaseInsensitive) >= kMaxTableNesting;
}

QString textPage(const QString& text)
{
    return QStringLiteral("<html><body><p style=\"white-space: pre-wrap\">") + escape(text)
        + QStringLiteral("</p></body></html>");
}

} // namespace

int tableNesting(const QTextDocument& document)
{
    int deepest = 0;
    std::vector<std::pair<QTextFrame*, int>> open {{document.rootFrame(), 0}};
    while (!open.empty()) {
        const auto [frame, depth] = open.back();
        open.pop_back();
        deepest = std::max(deepest, depth);
        for (QTextFrame* child : frame->childFrames())
            open.emplace_back(child, depth + (qobject_cast<QTextTable*>(child) ? 1 : 0));
    }
    return deepest;
}

void setBoundedHtml(QTextDocument* document, const QString& html)
{
    const QString flat = flattenDeepTables(html);
    document->setHtml(flat);
    if (mayNestDeepTables(flat) && tableNesting(*document) > kMaxTableNesting)
        document->setPlainText(document->toPlainText());
}

QString boundedRichText(const QString& html)
{
    const QString flat = flattenDeepTables(html);
    if (!mayNestDeepTables(flat))
        return flat;
    QTextDocument parsed;
    parsed.setHtml(flat);
    return tableNesting(parsed) > kMaxTableNesting ? textPage(parsed.toPlainText()) : flat;
}

QString flattenDeepTables(const QString& html)
{
    if (!maySpellDeepTables(html))
        return html;
    EngineReader reader(html);
    QString out;
    qsizetype copied = 0;
    bool changed = false;
    // Tables as the engine nests them. While the markup keeps every table in
    // a cell of the one around it, a stack of open tables follows the
    // engine: whether each has a cell open, a close tag ending the innermost.
    // A cell, row or row group outside any table opens one, as the engine
    // does for it. Once a table opens outside a cell, the engine's nesting
    // no longer follows the close tags, and from there on every open table
    // counts for good: none can nest deeper than the tables opened before it.
    std::vector<bool> cellOpen;
    bool countForGood = false;
    int depth = 0;
    for (qsizetype at = html.indexOf(QLatin1Char('<')); at >= 0 && at < html.size();) {
        const EngineReader::Item item = reader.read(at);
        const bool open = item.kind == EngineReader::Kind::Open;
        const bool close = item.kind == EngineReader::Kind::Close;
        const bool cell = item.name == QLatin1String("td") || item.name == QLatin1String("th");
        QLatin1String replacement;
        bool drop = false;
        if (open && item.name == QLatin1String("table")) {
            if (!cellOpen.empty() && !cellOpen.back())
                countForGood = true;
            drop = depth >= kMaxTableNesting;
            if (countForGood) {
                ++depth;
            } else if (!item.selfClosed) {
                ++depth;
                cellOpen.push_back(false);
            }
        } else if (close && item.name == QLatin1String("table")) {
            drop = depth > kMaxTableNesting;
            if (!countForGood && !cellOpen.empty()) {
                cellOpen.pop_back();
                --depth;
            }
        } else if ((open || close) && isTablePart(item.name)) {
            if (depth == 0 && open) {
                depth = 1;
                if (!countForGood)
                    cellOpen.push_back(cell && !item.selfClosed);
            } else {
                drop = depth > kMaxTableNesting;
                // A paragraph per cell; an empty one between two collapses.
                if (drop && open && cell)
                    replacement = QLatin1String("<p>");
                if (!countForGood && !cellOpen.empty())
                    cellOpen.back() = open && cell && !item.selfClosed;
            }
        }
        if (drop) {
            if (!changed)
                out.reserve(html.size());
            out += QStringView(html).mid(copied, at - copied);
            out += replacement;
            copied = item.end;
            changed = true;
        }
        at = item.end < html.size() ? html.indexOf(QLatin1Char('<'), item.end) : -1;
    }
    if (!changed)
        return html;
    out += QStringView(html).mid(copied);
    return out;
}

// The markup item that starts at the '<' at `at`. A '<' that starts no tag
// is one character of text.
HtmlTag readHtmlTag(QStringView html, qsizetype at)
{
    using TagKind = HtmlTag::Kind;
    using Tag = HtmlTag;
    const qsizetype n = html.size();
    if (html.mid(at).startsWith(QLatin1String("<!--"))) {
        const qsizetype close = html.indexOf(QLatin1String("-->"), at + 4);
        return close < 0 ? Tag {n, TagKind::Other, false, {}} : Tag {close + 3, TagKind::Other, true, {}};
    }
    qsizetype p = at + 1;
    const bool closing = p < n && html[p] == u'/';
    if (closing)
        ++p;
    if (p >= n || !isAsciiLetter(html[p].unicode())) {
        if (!closing && p < n && (html[p] == u'!' || html[p] == u'?')) {
            const qsizetype close = html.indexOf(QLatin1Char('>'), p);
            return close < 0 ? Tag {n, TagKind::Other, false, {}} : Tag {close + 1, TagKind::Other, true, {}};
        }
        return Tag {at + 1, TagKind::Other, true, {}};
    }
    const qsizetype nameStart = p;
    while (p < n && isNameChar(html[p].unicode()))
        ++p;
    const QStringView name = html.mid(nameStart, p - nameStart);
    char16_t quote = 0;
    for (; p < n; ++p) {
        const char16_t c = html[p].unicode();
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            break;
        }
    }
    if (p >= n)
        return Tag {n, TagKind::Other, false, {}};
    const bool selfClosed = html[p - 1] == u'/';
    const TagKind kind = closing ? TagKind::Close : (selfClosed || isVoidElement(name)) ? TagKind::Other : TagKind::Open;
    return Tag {p + 1, kind, true, name};
}

bool isHtmlName(QStringView name, QLatin1String expected)
{
    return isName(name, expected);
}

} // namespace html
