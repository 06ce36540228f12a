/*
 * Scans HTML once from left to right against a list of allowed names and stops at the first
 * breach. The check function repairs the text and hands it to a Checker, whose run loop deals with
 * plain text itself and passes each '<' to the tag scanner, which in turn reads attributes one by
 * one. These share a single read position and a single problem string, and a non-empty problem
 * ends the scan. The Rules builders supply the name sets and the predicates that decide on picture
 * sources and link targets.
 */
#include "tests/support/html_safety.h"

#include <QRegularExpression>

#include <initializer_list>

namespace html_safety {
namespace {

// Elements no writer of ours may ever produce, whatever its rules say.
const QSet<QString>& bannedTags()
{
    static const QSet<QString> tags {QStringLiteral("a"),      QStringLiteral("script"), QStringLiteral("iframe"),
                                     QStringLiteral("object"), QStringLiteral("embed"),  QStringLiteral("link"),
                                     QStringLiteral("meta"),   QStringLiteral("base"),   QStringLiteral("form")};
    return tags;
}

// CSS that could load a resource or hide one behind an escape. Text inside
// a quoted CSS string (a font family) is only a name.
QString unsafeCss(const QString& css)
{
    // Strings holding a backslash match neither alternative, so they stay in the text and the
    // backslash is still found below.
    static const QRegularExpression strings(QStringLiteral(R"('[^'\\]*'|"[^"\\]*")"));
    static const QRegularExpression unsafe(QStringLiteral(R"(url\s*\(|expression\s*\(|@import|\\|javascript:)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString outside = css;
    // An empty string is left in place of each quoted one, so that the text on both sides does not
    // join: ur'x'l( becomes ur''l( and not url(.
    outside.replace(strings, QStringLiteral("''"));
    const QRegularExpressionMatch match = unsafe.match(outside);
    return match.hasMatch() ? QStringLiteral("unsafe CSS '%1'").arg(match.captured()) : QString();
}

// ASCII only, unlike QChar::isLetter, and with the signature that the run helper in entityAt takes
// as a function pointer.
bool isAsciiLetter(ushort c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiDigit(ushort c)
{
    return c >= '0' && c <= '9';
}

bool isAsciiHexDigit(ushort c)
{
    return isAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// An '&' must start a character reference (a name, "#digits" or "#xhex",
// then ';'): text was escaped. Scanned by hand: a match per '&' over the
// whole page made the check quadratic on a large document.
bool entityAt(const QString& text, int at)
{
    // The index i is shared with the lambda, which moves it over accepted characters and returns
    // false when there was none. For "&#x41;" i passes '#', 'x' and "41" and must then stand on
    // ';'. "&#x;" fails because 'x' is tried as a decimal digit, and "&frac12;" fails because
    // names here are letters only.
    const int size = text.size();
    int i = at + 1;
    const auto run = [&](bool (*accepts)(ushort)) {
        const int start = i;
        while (i < size && accepts(text.at(i).unicode()))
            ++i;
        return i > start;
    };
    if (i < size && text.at(i) == QLatin1Char('#')) {
        ++i;
        if (i < size && text.at(i) == QLatin1Char('x') && i + 1 < size && isAsciiHexDigit(text.at(i + 1).unicode())) {
            ++i;
            run(isAsciiHexDigit);
        } else if (!run(isAsciiDigit)) {
            return false;
        }
    } else if (!run(isAsciiLetter)) {
        return false;
    }
    return i < size && text.at(i) == QLatin1Char(';');
}

// The ampersand goes last so that nothing is decoded twice: "&amp;lt;" must give the text "&lt;".
// Replaced first, it would produce "&lt;" in time for a later step to turn it into '<'.
QString decodeEntities(QString value)
{
    value.replace(QLatin1String("&quot;"), QLatin1String("\""));
    value.replace(QLatin1String("&lt;"), QLatin1String("<"));
    value.replace(QLatin1String("&gt;"), QLatin1String(">"));
    value.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return value;
}

// Good for one run: the position and the problem are never reset. It keeps references to both
// constructor arguments, so they must outlive it.
class Checker {
public:
    Checker(const QString& html, const Rules& rules)
        : html_(html)
        , rules_(rules)
    {
    }

    // Every branch either moves at_ forward or records a problem, which is what ends the loop. For
    // a valid reference only the '&' is stepped over; its name and ';' then pass as ordinary text.
    QString run()
    {
        while (at_ < html_.size() && problem_.isEmpty()) {
            const QChar c = html_.at(at_);
            if (c == QLatin1Char('<')) {
                tag();
            } else if (c == QLatin1Char('>') || c == QLatin1Char('"')) {
                fail(QStringLiteral("unescaped '%1' in text").arg(c));
            } else if (c == QLatin1Char('&') && !entityAt(html_, at_)) {
                fail(QStringLiteral("unescaped '&' in text"));
            } else {
                ++at_;
            }
        }
        return problem_;
    }

private:
    // Keeps only the first problem. The excerpt starts up to 40 characters before the current
    // position and is at most 100 long, so callers leave at_ near the offending text when they
    // fail.
    void fail(const QString& what)
    {
        if (problem_.isEmpty())
            problem_ = QStringLiteral("%1 at %2: ...%3...").arg(what).arg(at_).arg(html_.mid(qMax(0, at_ - 40), 100));
    }

    // Lower-cases the result because the rule sets hold lower-case names. Returns an empty string,
    // without moving, when no name character stands here; both callers treat that as a problem.
    QString name()
    {
        const int start = at_;
        while (at_ < html_.size() && (html_.at(at_).isLetterOrNumber() || html_.at(at_) == QLatin1Char('-')))
            ++at_;
        return html_.mid(start, at_ - start).toLower();
    }

    void skipSpace()
    {
        while (at_ < html_.size() && html_.at(at_).isSpace())
            ++at_;
    }

    // Reads one start or end tag, and for raw text elements their content as well. Comments and
    // doctypes fail here, since '!' cannot begin a name.
    void tag()
    {
        ++at_; // '<'
        const bool end = at_ < html_.size() && html_.at(at_) == QLatin1Char('/');
        if (end)
            ++at_;
        const QString element = name();
        if (element.isEmpty())
            return fail(QStringLiteral("'<' that starts no tag"));
        // A link predicate lifts the ban on <a> only; the element must still be in the writer's
        // own tag set.
        const bool allowedLink = element == QLatin1String("a") && rules_.linkTarget;
        if (bannedTags().contains(element) && !allowedLink)
            return fail(QStringLiteral("forbidden element <%1>").arg(element));
        if (!rules_.tags.contains(element))
            return fail(QStringLiteral("element <%1> the writer does not use").arg(element));
        if (end) {
            skipSpace();
            if (at_ >= html_.size() || html_.at(at_) != QLatin1Char('>'))
                return fail(QStringLiteral("broken end tag"));
            ++at_;
            return;
        }
        // Remembers where the tag name or previous attribute ended, to require white space before
        // the next attribute. The tests for '>' and "/>" come before that comparison, because
        // "<p>" and "<br/>" rightly have no space there.
        for (;;) {
            const int before = at_;
            skipSpace();
            if (at_ >= html_.size())
                return fail(QStringLiteral("tag without end"));
            if (html_.at(at_) == QLatin1Char('>')) {
                ++at_;
                break;
            }
            if (html_.midRef(at_, 2) == QLatin1String("/>")) {
                at_ += 2;
                break;
            }
            if (before == at_)
                return fail(QStringLiteral("attribute run together with the previous one"));
            if (!attribute(element))
                return;
        }
        // Reached after "/>" as well, so a self-closed raw text element still needs its end tag.
        // The content skips the text checks in run, which lets CSS use quotes and '>' freely. The
        // position is left on "</", so the end tag goes through this method like any other.
        if (rules_.rawTextTags.contains(element)) {
            const int close = html_.indexOf(QLatin1String("</") + element, at_, Qt::CaseInsensitive);
            if (close < 0)
                return fail(QStringLiteral("<%1> without end").arg(element));
            const QString content = html_.mid(at_, close - at_);
            if (content.contains(QLatin1Char('<')))
                return fail(QStringLiteral("'<' inside <%1>").arg(element));
            const QString css = unsafeCss(content);
            if (!css.isEmpty())
                return fail(css);
            at_ = close;
        }
    }

    // Returns false only after recording a problem, so the caller can simply return. The position
    // moves past the value only once all the value checks have passed, which keeps the value in
    // the excerpt when one fails.
    bool attribute(const QString& element)
    {
        const QString attr = name();
        if (attr.isEmpty()) {
            fail(QStringLiteral("junk inside <%1>").arg(element));
            return false;
        }
        // Names beginning with "on" are refused even if a rule set should list them.
        if (attr.startsWith(QLatin1String("on")) || !rules_.attributes.contains(attr)) {
            fail(QStringLiteral("attribute %1 the writer does not use").arg(attr));
            return false;
        }
        // The equals sign and double quote must follow the name directly, so valueless, unquoted
        // and single-quoted attributes all end here.
        if (html_.midRef(at_, 2) != QLatin1String("=\"")) {
            fail(QStringLiteral("attribute %1 without a double-quoted value").arg(attr));
            return false;
        }
        at_ += 2;
        const int close = html_.indexOf(QLatin1Char('"'), at_);
        if (close < 0) {
            fail(QStringLiteral("attribute %1 never closed").arg(attr));
            return false;
        }
        const QString value = html_.mid(at_, close - at_);
        for (int i = 0; i < value.size(); ++i) {
            const QChar c = value.at(i);
            if (c == QLatin1Char('<') || c == QLatin1Char('>') || (c == QLatin1Char('&') && !entityAt(value, i))) {
                fail(QStringLiteral("unescaped '%1' in attribute %2").arg(c).arg(attr));
                return false;
            }
        }
        // Escaping is judged on the raw value, meaning on the decoded one. In
        // font-family:&quot;A&quot; the quotes must be real before unsafeCss can recognise the
        // font name as a string.
        const QString decoded = decodeEntities(value);
        if (attr == QLatin1String("style")) {
            const QString css = unsafeCss(decoded);
            if (!css.isEmpty()) {
                fail(css);
                return false;
            }
        }
        // The predicate is tested for null before it is called, since calling an empty
        // std::function throws. The same order holds for href below.
        if (attr == QLatin1String("src") && (element != QLatin1String("img") || !rules_.imageSource
                                             || !rules_.imageSource(decoded))) {
            fail(QStringLiteral("picture source '%1' not registered").arg(decoded));
            return false;
        }
        if (attr == QLatin1String("href") && (element != QLatin1String("a") || !rules_.linkTarget
                                              || !rules_.linkTarget(decoded))) {
            fail(QStringLiteral("link target '%1' not allowed").arg(decoded));
            return false;
        }
        // After the closing quote only white space, '>' or '/' may follow, so alt="a"b" is caught
        // at the b. The end of the input is left to tag(), which reports it as a tag without end.
        at_ = close + 1;
        if (at_ < html_.size() && !html_.at(at_).isSpace() && html_.at(at_) != QLatin1Char('>')
            && html_.at(at_) != QLatin1Char('/')) {
            fail(QStringLiteral("attribute %1 broken out of").arg(attr));
            return false;
        }
        return true;
    }

    const QString& html_;
    const Rules& rules_;
    // Index of the next unread character in html_.
    int at_ = 0;
    QString problem_;
};

} // namespace

// The lambda captures a copy of the map, so the rules stay valid after the caller's map is gone.
// Leaving linkTarget null makes every <a> fail. A name must both have the right form and be
// registered: "docx-image:01" is refused even if the map holds it.
Rules docxHtmlRules(const std::map<QString, QImage>& images)
{
    Rules rules;
    for (const char* tag : {"html", "head", "style", "body", "p", "h1", "h2", "h3", "h4", "h5", "h6", "span", "sup",
                            "br", "img", "table", "tr", "td", "div", "hr", "b"})
        rules.tags.insert(QLatin1String(tag));
    for (const char* attribute :
         {"style", "src", "width", "height", "align", "colspan", "rowspan", "cellspacing", "cellpadding", "dir"})
        rules.attributes.insert(QLatin1String(attribute));
    rules.rawTextTags.insert(QStringLiteral("style"));
    static const QRegularExpression pictureName(QStringLiteral(R"(^docx-image:[1-9][0-9]*$)"));
    rules.imageSource = [images](const QString& source) {
        return pictureName.match(source).hasMatch() && images.count(source) > 0;
    };
    return rules;
}

namespace {

// Pages written from a model: pictures only as data: URIs of PNG, JPEG or
// BMP, links only to web, mail and in-page targets.
Rules modelPageRules(std::initializer_list<const char*> tags, std::initializer_list<const char*> attributes)
{
    // Both patterns are anchored at the start, so a relative path or an unlisted scheme is
    // refused. The data pattern also runs to the end and allows only the Base64 alphabet with up
    // to two '=' signs. The lambdas need no capture because the expressions are static.
    Rules rules;
    for (const char* tag : tags)
        rules.tags.insert(QLatin1String(tag));
    for (const char* attribute : attributes)
        rules.attributes.insert(QLatin1String(attribute));
    rules.rawTextTags.insert(QStringLiteral("style"));
    static const QRegularExpression picture(QStringLiteral(R"(^data:image/(png|jpeg|bmp);base64,[A-Za-z0-9+/]*={0,2}$)"));
    rules.imageSource = [](const QString& source) { return picture.match(source).hasMatch(); };
    static const QRegularExpression link(QStringLiteral(R"(^(https?://|mailto:|#))"),
                                         QRegularExpression::CaseInsensitiveOption);
    rules.linkTarget = [](const QString& target) { return link.match(target).hasMatch(); };
    return rules;
}

} // namespace

Rules legacyHtmlRules()
{
    return modelPageRules({"html", "head", "style", "body", "section", "h2", "h3", "p", "div", "hr", "table",
                           "colgroup", "col", "tr", "td", "span", "img", "br", "a"},
                          {"class", "style", "width", "height", "colspan", "rowspan", "valign", "src", "alt", "href"});
}

// Attributes are not tied to elements: a name listed here passes on each listed element, apart
// from src and href, which attribute() binds to img and a.
Rules documentHtmlRules()
{
    return modelPageRules({"html", "head", "style", "body", "div", "p", "h1", "h2", "h3", "h4", "h5", "h6", "span",
                           "sup", "sub", "a", "img", "br", "hr", "table", "colgroup", "col", "tr", "td"},
                          {"class", "style", "href", "src", "width", "height", "alt", "border", "cellspacing",
                           "cellpadding", "colspan", "rowspan", "valign", "dir"});
}

QString check(const QString& html, const Rules& rules)
{
    // Text from a damaged file may hold unpaired surrogates; the regular
    // expressions refuse invalid UTF-16, so they stand as U+FFFD here.
    QString valid = html;
    // A proper pair is skipped as a whole. Each lone half is replaced by one unit, so the length
    // and the reported positions still fit the caller's text.
    for (int i = 0; i < valid.size(); ++i) {
        const QChar c = valid.at(i);
        if (c.isHighSurrogate() && i + 1 < valid.size() && valid.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            valid[i] = QChar(QChar::ReplacementCharacter);
    }
    // The temporary Checker refers to the local copy, which lives until run() has returned its
    // result.
    return Checker(valid, rules).run();
}

} // namespace html_safety
