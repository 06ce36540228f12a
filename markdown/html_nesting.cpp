#include "markdown/html_nesting.h"

#include "markdown/markdown_limits.h"

#include <QChar>

#include <algorithm>
#include <vector>

namespace markdown {

namespace {

using TagKind = HtmlTag::Kind;
using Tag = HtmlTag;

} // namespace

// One walk over the tags does both limits: the list rules see the markup as
// it stands once the deep tags are gone.
bool limitNestingAndLists(QStringView html, QString* out)
{
    struct OpenList {
        bool ordered = false;
        QStringView openTag;
        int depth = 0; // nesting depth inside the list
        int items = 0;
    };
    out->clear();
    qsizetype copiedUpTo = 0;
    bool changed = false;
    int depth = 0;     // every element, for the nesting limit
    int keptDepth = 0; // the elements that stay, for the lists
    std::vector<OpenList> lists;
    auto copyTo = [&](qsizetype at) {
        out->append(html.mid(copiedUpTo, at - copiedUpTo));
        copiedUpTo = at;
    };
    for (qsizetype at = html.indexOf(QLatin1Char('<')); at >= 0;) {
        const Tag tag = readHtmlTag(html, at);
        // Nothing after an unterminated item can be told apart from text
        // without rescanning to the end again for every '<'.
        if (!tag.terminated)
            break;
        if (tag.kind == TagKind::Open) {
            ++depth;
            if (depth > kMaxHtmlNesting) {
                copyTo(at);
                copiedUpTo = tag.end;
                changed = true;
            } else {
                const bool ordered = isHtmlName(tag.name, QLatin1String("ol"));
                if (ordered || isHtmlName(tag.name, QLatin1String("ul"))) {
                    lists.push_back({ordered, html.mid(at, tag.end - at), keptDepth + 1, 0});
                } else if (isHtmlName(tag.name, QLatin1String("li")) && !lists.empty()
                           && lists.back().depth == keptDepth) {
                    OpenList& list = lists.back();
                    if (!list.ordered && list.items == kMaxListItems) {
                        copyTo(at);
                        *out += QLatin1String("</ul>\n");
                        out->append(list.openTag);
                        *out += QLatin1Char('\n');
                        list.items = 0;
                        changed = true;
                    }
                    ++list.items;
                }
                ++keptDepth;
            }
        } else if (tag.kind == TagKind::Close) {
            if (depth > kMaxHtmlNesting) {
                copyTo(at);
                copiedUpTo = tag.end;
                changed = true;
            } else {
                if (!lists.empty() && lists.back().depth == keptDepth
                    && (isHtmlName(tag.name, QLatin1String("ol")) || isHtmlName(tag.name, QLatin1String("ul"))))
                    lists.pop_back();
                if (keptDepth > 0)
                    --keptDepth;
            }
            if (depth > 0)
                --depth;
        }
        at = html.indexOf(QLatin1Char('<'), tag.end);
    }
    if (!changed) {
        out->clear();
        return false;
    }
    copyTo(html.size());
    return true;
}

namespace {

constexpr char16_t kZeroWidthSpace = 0x200B;
// An entity longer than this is text ("&" and what follows).
constexpr qsizetype kMaxEntityLength = 12;

// A character after which a line may break, or which itself may break.
bool breaksHere(char32_t c)
{
    if (c == kZeroWidthSpace || c == '-' || QChar::isSpace(c))
        return true;
    // Scripts written without spaces break between their characters.
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
        return true;
    default:
        return false;
    }
}

// Elements whose tags end a line: a run does not continue across them.
bool endsRun(QStringView name)
{
    static const QLatin1String names[] = {
        QLatin1String("p"),  QLatin1String("br"), QLatin1String("li"), QLatin1String("pre"), QLatin1String("div"),
        QLatin1String("td"), QLatin1String("th"), QLatin1String("tr"), QLatin1String("hr"),  QLatin1String("img"),
        QLatin1String("h1"), QLatin1String("h2"), QLatin1String("h3"), QLatin1String("h4"),  QLatin1String("h5"),
        QLatin1String("h6"), QLatin1String("ul"), QLatin1String("ol"), QLatin1String("table"),
        QLatin1String("blockquote"),
    };
    for (const QLatin1String& candidate : names) {
        if (isHtmlName(name, candidate))
            return true;
    }
    return false;
}

// The length of an entity ("&amp;", "&#x41;") starting at `at`, or 1.
qsizetype entityLength(QStringView html, qsizetype at)
{
    const qsizetype end = std::min(html.size(), at + kMaxEntityLength);
    for (qsizetype p = at + 1; p < end; ++p) {
        const char16_t c = html[p].unicode();
        if (c == u';')
            return p > at + 1 ? p - at + 1 : 1;
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'#'))
            return 1;
    }
    return 1;
}

} // namespace

bool breakLongRuns(QStringView html, int maxRun, QString* out)
{
    out->clear();
    if (maxRun < 1)
        return false;
    const qsizetype n = html.size();
    qsizetype copiedUpTo = 0;
    bool changed = false;
    int run = 0;
    for (qsizetype at = 0; at < n;) {
        const char16_t c = html[at].unicode();
        if (c == u'<') {
            const HtmlTag tag = readHtmlTag(html, at);
            if (!tag.terminated)
                break; // the rest is one unfinished item
            if (tag.end > at + 1) {
                if (endsRun(tag.name))
                    run = 0;
                at = tag.end;
                continue;
            }
        }
        qsizetype length = 1;
        char32_t code = c;
        if (c == u'&') {
            length = entityLength(html, at);
        } else if (QChar::isHighSurrogate(c) && at + 1 < n && QChar::isLowSurrogate(html[at + 1].unicode())) {
            code = QChar::surrogateToUcs4(c, html[at + 1].unicode());
            length = 2;
        }
        if (breaksHere(code)) {
            run = 0;
        } else if (++run > maxRun) {
            if (!changed)
                out->reserve(int(n + n / maxRun + 16));
            out->append(html.mid(copiedUpTo, at - copiedUpTo));
            out->append(QChar(kZeroWidthSpace));
            copiedUpTo = at;
            changed = true;
            run = 1;
        }
        at += length;
    }
    if (!changed)
        return false;
    out->append(html.mid(copiedUpTo));
    return true;
}

} // namespace markdown
