/*
 * Rewrites document text into markup character by character and tests link targets and font names.
 * All escaping runs through appendFrom, which asks optionalEntity about each character together
 * with the source character before it; that previous character is what lets a run of spaces be
 * seen. Links are checked against one scheme table, so a scheme added there opens both the written
 * and the parsed check.
 */
#include "core/html_safety.h"

#include <QUrl>

namespace html {
namespace {

// The link schemes the previewer follows, each with the start a target
// written in a document must have ("//" after a web scheme).
struct LinkScheme {
    const char* name;
    const char* writtenPrefix;
};
constexpr LinkScheme kLinkSchemes[] = {{"http", "http://"}, {"https", "https://"}, {"mailto", "mailto:"}};

// What `c` becomes under `options`, after `previous`; null when it stays.
const char* optionalEntity(char16_t c, char16_t previous, int options)
{
    switch (c) {
    case '\n': return (options & LineBreaks) ? "<br>" : nullptr;
    case '\t': return (options & Tabs) ? "&emsp;" : nullptr;
    // previous is the character of the source, not of the output, so of three spaces the first
    // stays and the other two are rewritten.
    case ' ': return (options & SpaceRuns) && previous == ' ' ? "&#160;" : nullptr;
    default: return entity(c);
    }
}

void appendFrom(QString& out, QStringView text, int options, char16_t previous)
{
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (const char* replacement = optionalEntity(c, previous, options))
            out += QLatin1String(replacement);
        else
            out += qc;
        previous = c;
    }
}

} // namespace

const char* entity(char16_t c)
{
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    default: return nullptr;
    }
}

void appendEscaped(QString& out, QStringView text, int options)
{
    appendFrom(out, text, options, 0);
}

QString escape(const QString& text, int options)
{
    // The scan stops at the first character to rewrite and hands previous on: in "a  b" with
    // SpaceRuns it stops at index 2, and that space would stay as it is if appendFrom started from
    // 0.
    char16_t previous = 0;
    int first = 0;
    for (; first < text.size(); ++first) {
        const char16_t c = text.at(first).unicode();
        if (optionalEntity(c, previous, options))
            break;
        previous = c;
    }
    if (first == text.size())
        return text;
    QString out;
    out.reserve(text.size() + text.size() / 8 + 8);
    out += QStringView(text).left(first);
    appendFrom(out, QStringView(text).mid(first), options, previous);
    return out;
}

QString escape(QStringView text, int options)
{
    QString out;
    out.reserve(text.size());
    appendFrom(out, text, options, 0);
    return out;
}

bool isSafeLink(const QString& href)
{
    for (const LinkScheme& scheme : kLinkSchemes) {
        if (href.startsWith(QLatin1String(scheme.writtenPrefix), Qt::CaseInsensitive))
            return true;
    }
    // A target within the page; an empty href matches nothing and is refused.
    return href.startsWith(QLatin1Char('#'));
}

bool isOpenableUrl(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    for (const LinkScheme& known : kLinkSchemes) {
        if (scheme == QLatin1String(known.name))
            return true;
    }
    return false;
}

QString safeCssFontName(const QString& name)
{
    // Characters are dropped, not replaced, so a name made up only of such characters comes back
    // empty.
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            continue;
        switch (c.unicode()) {
        case '\'': case '"': case '\\': case ';': case '{': case '}': case '<': case '>': continue;
        default: out += c;
        }
    }
    return out;
}

} // namespace html
