// Light and dark palette adaptation of the text-document preview's HTML.
#include "docx_html/docx_html.h"
#include "docx_html/docx_html_internal.h"

#include <QGuiApplication>
#include <QPalette>
#include <QRegularExpression>

#include <cmath>

namespace docx_html {
namespace {

// Recolours finished HTML for a light or a dark view. The mode comes from the application palette
// or from the caller. The markup is then walked tag by tag, and only style attribute values and
// the contents of style blocks reach rewriteCssColorProperty, which swaps a colour when the mode's
// luminance test finds it hard to read. The mode's base stylesheet goes in last, after the walk,
// so its own colours are not rewritten. Between calls only constant strings and compiled patterns
// are kept.
const QString& darkDocxBaseCss()
{
    static const QString css = QStringLiteral(
        "body{background-color:#202124;color:#e8eaed;}body,p,span,div,li,h1,h2,h3,h4,h5,h6{color:#e8eaed;}a{color:"
        "#8ab4f8;}body{padding:10pt 16pt;}table{background-color:#24272e;color:#e8eaed;border-color:#3b4048;}td,th{"
        "background-color:#24272e;color:#e8eaed;border-color:#3b4048;}th{background-color:#2a2d34;}td p,th p{color:"
        "#e8eaed;}");
    return css;
}

const QString& lightDocxBaseCss()
{
    static const QString css = QStringLiteral(
        "body{background-color:#ffffff;color:#1f2328;}body,p,span,div,li,h1,h2,h3,h4,h5,h6{color:#1f2328;}a{color:"
        "#0969da;}body{padding:10pt 16pt;}table{background-color:#f6f8fa;color:#1f2328;border-color:#d0d7de;}td,th{"
        "background-color:#f6f8fa;color:#1f2328;border-color:#d0d7de;}td p,th p{color:#1f2328;}");
    return css;
}

const char kCssRgbPattern[] = R"(^rgba?\s*\(\s*(\d{1,3})\s*,\s*(\d{1,3})\s*,\s*(\d{1,3})(?:\s*,\s*([0-9.]+))?\s*\)$)";

struct Mode {
    std::function<bool(const QColor&)> textTest;
    QString textReplacement;
    std::function<bool(const QColor&)> backgroundTest;
    QString backgroundReplacement;
    // A reference, not a copy: it must name a string that outlives the Mode, as the function-local
    // statics of the two base stylesheet functions do.
    const QString& baseCss;
};

// Two independent passes. The first does not touch background-color, although that name ends in
// "color", because the character before it there is '-', which startsCssDeclaration rejects.
QString adaptCss(const QString& css, const Mode& mode)
{
    const QString text = rewriteCssColorProperty(css, QStringLiteral("color"), mode.textTest, mode.textReplacement);
    return rewriteCssColorProperty(text, QStringLiteral("background-color"), mode.backgroundTest,
                                   mode.backgroundReplacement);
}

// Where a tag that starts at `start` ends (the index of its '>'), skipping
// quoted attribute values; -1 when it does not end.
int tagEnd(const QString& html, int start)
{
    // Null while outside quotes, otherwise the quote character that must close the value. A '>'
    // inside a title such as "x>y" is therefore not taken for the end of the tag.
    QChar quote;
    for (int i = start + 1; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return i;
        }
    }
    return -1;
}

// The tag with its double-quoted style attribute values adapted.
QString adaptTag(const QString& tag, const Mode& mode)
{
    // The captured group includes both double quotes, because rewriteCssColorProperty accepts a
    // quote as the border of a declaration. That is how a lone "color:#000" without a semicolon is
    // still found. The leading \s keeps attributes such as data-style out.
    static const QRegularExpression styleAttribute(QStringLiteral(R"(\sstyle\s*=\s*("[^"]*"))"),
                                                   QRegularExpression::CaseInsensitiveOption);
    QString out;
    int copied = 0;
    QRegularExpressionMatchIterator it = styleAttribute.globalMatch(tag);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        out += tag.midRef(copied, match.capturedStart(1) - copied);
        out += adaptCss(match.captured(1), mode);
        copied = match.capturedEnd(1);
    }
    out += tag.midRef(copied);
    return out;
}

// The character after the name must be a space, '>' or '/', so a longer tag name that merely
// begins with "style" does not count.
bool isStyleStartTag(const QString& tag)
{
    static const QRegularExpression name(QStringLiteral(R"(^<style[\s>/])"), QRegularExpression::CaseInsensitiveOption);
    return name.match(tag).hasMatch();
}

// A declaration's property starts after one of these (or at the start).
bool startsCssDeclaration(QChar c)
{
    return c == QLatin1Char(';') || c == QLatin1Char('"') || c.isSpace();
}

bool endsCssDeclaration(QChar c)
{
    return c == QLatin1Char(';') || c == QLatin1Char('"');
}

int skipCssSpaces(const QString& css, int at)
{
    while (at < css.size() && css.at(at).isSpace())
        ++at;
    return at;
}

bool isHexDigit(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

} // namespace

// Weighs the channels as stored, without undoing gamma, so the result runs from 0 for black to 1
// for white. The thresholds below are tuned to this scale and would shift if the formula changed.
// Alpha plays no part.
double relativeLuminance(const QColor& color)
{
    return 0.2126 * color.redF() + 0.7152 * color.greenF() + 0.0722 * color.blueF();
}

// An invalid colour fails this test and the three after it, so a value that could not be parsed
// stays as written. For example, #666666 has luminance 0.4 and is replaced, while #808080, at
// about 0.5, is kept.
bool isTooDarkTextForDark(const QColor& color)
{
    return color.isValid() && relativeLuminance(color) < 0.45;
}

bool isTooLightTextForLight(const QColor& color)
{
    return color.isValid() && relativeLuminance(color) > 0.72;
}

// The bar is higher than for text on light: #cccccc, at 0.8, is replaced, and #bfbfbf, at about
// 0.75, stays.
bool isTooLightBackgroundForDark(const QColor& color)
{
    return color.isValid() && relativeLuminance(color) > 0.76;
}

bool isTooDarkBackgroundForLight(const QColor& color)
{
    return color.isValid() && relativeLuminance(color) < 0.3;
}

// Whatever QColor understands is tried first, then rgb() and rgba(). Everything else gives an
// invalid colour, which the luminance tests treat as "leave it alone".
QColor parseCssColor(QString value)
{
    value = value.trimmed();
    if (value.endsWith(QLatin1Char(';'))) {
        value.chop(1);
        value = value.trimmed();
    }
    const QColor named(value);
    if (named.isValid())
        return named;
    static const QRegularExpression rgb(QLatin1String(kCssRgbPattern), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = rgb.match(value);
    if (!match.hasMatch())
        return QColor();
    int channels[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        channels[i] = match.captured(i + 1).toInt(&ok);
        // The pattern admits any three digits, so 999 gets this far. An out-of-range channel
        // rejects the whole colour instead of being clamped.
        if (!ok || channels[i] >= 256)
            return QColor();
    }
    QColor color(channels[0], channels[1], channels[2], 255);
    bool ok = false;
    // The fourth group is empty for plain rgb(), which leaves the colour opaque. An alpha of 0.5
    // becomes 128, and one above 1 is held at 255.
    const double alpha = match.captured(4).toDouble(&ok);
    if (!match.captured(4).isEmpty() && ok && std::isfinite(alpha))
        color.setAlpha(qBound(0, int(std::round(alpha * 255.0)), 255));
    return color;
}

// Copies css through and replaces the property's value where the test accepts it. A candidate
// needs a separator before it, a colon after it and a complete hex or rgb() value up to ';' or
// '"'; named colours and values followed by !important stay as written. A matched declaration
// loses its spaces around the colon and before the terminator even when its colour is kept: "color
// : #123456 ;" comes out as "color:#123456;".
QString rewriteCssColorProperty(const QString& css, const QString& property,
                                const std::function<bool(const QColor&)>& test, const QString& replacement)
{
    // One pass: a large document has a style attribute on nearly every tag.
    // The only span two candidates can share is an rgb() argument list, so
    // the next ')' and what follows it are looked up once, not per candidate.
    QString out;
    int copied = 0;
    const int size = css.size();
    const int length = property.size();
    int close = -2; // the next ')' found so far; -1 when none is left
    int closeEnd = -1; // where the value that ends at `close` ends; -1: not at ';' or '"'
    for (int at = 0; at + length <= size; ++at) {
        if (at > 0 && !startsCssDeclaration(css.at(at - 1)))
            continue;
        if (css.midRef(at, length).compare(property, Qt::CaseInsensitive) != 0)
            continue;
        int value = skipCssSpaces(css, at + length);
        if (value >= size || css.at(value) != QLatin1Char(':'))
            continue;
        value = skipCssSpaces(css, value + 1);
        int end = -1;
        if (value < size && css.at(value) == QLatin1Char('#')) {
            int digits = value + 1;
            while (digits < size && isHexDigit(css.at(digits)))
                ++digits;
            const int count = digits - value - 1;
            // Hex values with four or eight digits, which carry alpha, are left as written.
            if (count == 3 || count == 6) {
                end = skipCssSpaces(css, digits);
                if (end >= size || !endsCssDeclaration(css.at(end)))
                    end = -1;
            }
            if (end >= 0) {
                out += css.midRef(copied, at - copied);
                out += css.midRef(at, length) + QLatin1Char(':');
                const QString written = css.mid(value, digits - value);
                out += test(parseCssColor(written)) ? replacement : written;
                // The terminator is not written here; it goes out with the next copied span.
                // Setting `at` one short makes the loop's increment land on it, so the declaration
                // right behind it is still seen.
                copied = end;
                at = end - 1;
            }
            continue;
        }
        if (css.midRef(value, 3).compare(QLatin1String("rgb"), Qt::CaseInsensitive) != 0)
            continue;
        int open = value + 3;
        if (open < size && (css.at(open) == QLatin1Char('a') || css.at(open) == QLatin1Char('A')))
            ++open;
        open = skipCssSpaces(css, open);
        if (open >= size || css.at(open) != QLatin1Char('('))
            continue;
        // Look again only when nothing has been looked up yet or the remembered ')' lies behind
        // this '('. Otherwise the same ')' also closes this candidate, which keeps the scan linear
        // on long input.
        if (close == -2 || (close >= 0 && close <= open)) {
            close = css.indexOf(QLatin1Char(')'), open + 1);
            closeEnd = -1;
            if (close >= 0) {
                const int after = skipCssSpaces(css, close + 1);
                if (after < size && endsCssDeclaration(css.at(after)))
                    closeEnd = after;
            }
        }
        // With no ')' ahead the scan stops, and the append after the loop copies the rest
        // unchanged.
        if (close < 0)
            break;
        if (closeEnd < 0)
            continue;
        out += css.midRef(copied, at - copied);
        out += css.midRef(at, length) + QLatin1Char(':');
        const QString written = css.mid(value, close + 1 - value);
        out += test(parseCssColor(written)) ? replacement : written;
        copied = closeEnd;
        at = closeEnd - 1;
    }
    out += css.midRef(copied);
    return out;
}

QString adaptDocxHtmlToMode(const QString& html, bool dark)
{
    const Mode mode = dark ? Mode {isTooDarkTextForDark, QStringLiteral("#e8eaed"), isTooLightBackgroundForDark,
                                   QStringLiteral("#2a2d34"), darkDocxBaseCss()}
                           : Mode {isTooLightTextForLight, QStringLiteral("#1f2328"), isTooDarkBackgroundForLight,
                                   QStringLiteral("#f6f8fa"), lightDocxBaseCss()};

    // Only style attributes and style blocks are CSS; the document's own
    // text ("color:#000;" in a paragraph) stays as written.
    QString out;
    out.reserve(html.size() + mode.baseCss.size());
    int i = 0;
    while (i < html.size()) {
        const int open = html.indexOf(QLatin1Char('<'), i);
        if (open < 0) {
            out += html.midRef(i);
            break;
        }
        out += html.midRef(i, open - i);
        const int close = tagEnd(html, open);
        // A '<' whose tag never ends: the rest is copied untouched and the walk stops, so no input
        // text is lost.
        if (close < 0) {
            out += html.midRef(open);
            break;
        }
        const QString tag = html.mid(open, close - open + 1);
        out += adaptTag(tag, mode);
        i = close + 1;
        // The block's contents are handled in one piece, so a '<' or '>' inside the CSS is not
        // mistaken for a tag. The walk resumes at the closing tag, which then passes through the
        // loop like any other. Without a closing tag, everything to the end counts as CSS.
        if (isStyleStartTag(tag)) {
            int end = html.indexOf(QLatin1String("</style"), i, Qt::CaseInsensitive);
            if (end < 0)
                end = html.size();
            out += adaptCss(html.mid(i, end - i), mode);
            i = end;
        }
    }

    // At the end of the first style block the base rules beat earlier rules of equal specificity
    // in that block, while style attributes on elements still override them. Without such a block
    // a new one is put in front.
    const int styleEnd = out.indexOf(QLatin1String("</style>"), 0, Qt::CaseInsensitive);
    if (styleEnd >= 0)
        out.insert(styleEnd, mode.baseCss);
    else
        out.prepend(QLatin1String("<style>") + mode.baseCss + QLatin1String("</style>"));
    return out;
}

QString adaptDocxHtmlToPalette(const QString& html)
{
    // Lightness runs from 0 to 255, so the middle divides light from dark.
    const bool dark = QGuiApplication::palette().color(QPalette::Base).lightness() < 128;
    return adaptDocxHtmlToMode(html, dark);
}

} // namespace docx_html
