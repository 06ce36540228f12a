/*
 * Turns runs, pictures and links into inline HTML, and paragraph and character formatting into CSS
 * declaration text. The style records are first copied into the plain field structs, so both forms
 * share the same clamps and declaration order. A run becomes an image or escaped text in a styled
 * span, then the link is put around it, and a block joins its runs. Text is escaped once, at the
 * innermost step; the wrappers take their inner argument as finished HTML. Lengths in twips become
 * pixels at 15 to one.
 */
#include "legacy_office/legacy_html.h"

#include "core/bounded_image.h"
#include "core/html_safety.h"

#include <algorithm>
#include <array>

namespace {

// Slot 0 is blank, so indexes 1 to 16 address the table directly and 0 means no colour.
const std::array<const char*, 17>& textColors()
{
    static const std::array<const char*, 17> colors {
        "", "#000000", "#0000ff", "#00a0a0", "#008000", "#ff00ff", "#ff0000", "#ffff00", "#ffffff",
        "#000080", "#008080", "#008000", "#800080", "#800000", "#808000", "#808080", "#c0c0c0"};
    return colors;
}

// Differs from the text colours at 3 and 4 alone, where the background is the brighter #00ffff and
// #00ff00.
const std::array<const char*, 17>& highlightColors()
{
    static const std::array<const char*, 17> colors {
        "", "#000000", "#0000ff", "#00ffff", "#00ff00", "#ff00ff", "#ff0000", "#ffff00", "#ffffff",
        "#000080", "#008080", "#008000", "#800080", "#800000", "#808000", "#808080", "#c0c0c0"};
    return colors;
}

// The range is checked while the index is still signed; a negative one cast to size_t would be
// huge.
QString colorAt(const std::array<const char*, 17>& table, int index)
{
    return index >= 0 && index < int(table.size()) ? QString::fromLatin1(table[std::size_t(index)]) : QString();
}

} // namespace

QString legacyEscapeHtml(const QString& text)
{
    return html::escape(text, html::LineBreaks | html::Tabs);
}

// Clamps in twips and then divides by 15: 720 becomes 48.0px, and 20000 against a maximum of 14400
// becomes 960.0px. For 0 the stylesheet's own value stays in force.
void appendPxDeclaration(QStringList& declarations, const char* name, int twips, int minimum, int maximum)
{
    if (twips == 0)
        return;
    declarations.append(QStringLiteral("%1:%2px")
                            .arg(QLatin1String(name))
                            .arg(double(std::clamp(twips, minimum, maximum)) / 15.0, 0, 'f', 1));
}

QString legacyTextColor(int index)
{
    return colorAt(textColors(), index);
}

QString legacyHighlightColor(int index)
{
    return colorAt(highlightColors(), index);
}

QString legacyParagraphCss(const LegacyParagraphCssFields& f)
{
    QStringList css;
    switch (f.alignment) {
    case LegacyAlignCenter: css.append(QStringLiteral("text-align:center")); break;
    case LegacyAlignRight: css.append(QStringLiteral("text-align:right")); break;
    case LegacyAlignJustify: css.append(QStringLiteral("text-align:justify")); break;
    default: break;
    }
    // Indents may go negative, down to -480px, for text hanging into the margin; the spacings
    // below start at 0.
    appendPxDeclaration(css, "margin-left", f.leftIndentTwips, -7200, 14400);
    appendPxDeclaration(css, "margin-right", f.rightIndentTwips, -7200, 14400);
    appendPxDeclaration(css, "text-indent", f.firstLineIndentTwips, -7200, 14400);
    appendPxDeclaration(css, "margin-top", f.spacingBeforeTwips, 0, 14400);
    appendPxDeclaration(css, "margin-bottom", f.spacingAfterTwips, 0, 14400);
    if (f.lineHeightTwips > 0)
        css.append(QStringLiteral("line-height:%1px").arg(double(std::clamp(f.lineHeightTwips, 120, 2880)) / 15.0, 0, 'f', 1));
    if (f.keepTogether)
        css.append(QStringLiteral("page-break-inside:avoid"));
    return css.join(QLatin1Char(';'));
}

QString legacyCharacterCss(const LegacyCharacterCssFields& f)
{
    QStringList css;
    // The name ends up inside single quotes, so it is filtered first; an empty result writes no
    // font at all.
    const QString font = html::safeCssFontName(f.font);
    if (!font.isEmpty())
        css.append(QStringLiteral("font-family:'%1'").arg(font));
    if (f.sizeHalfPoints > 0)
        css.append(QStringLiteral("font-size:%1pt").arg(f.sizeHalfPoints * 0.5, 0, 'f', 1));
    if (f.bold)
        css.append(QStringLiteral("font-weight:700"));
    if (f.italic)
        css.append(QStringLiteral("font-style:italic"));
    // Both lines share one declaration, since a second text-decoration would replace the first.
    if (f.underline || f.strike)
        css.append(QStringLiteral("text-decoration:%1%2")
                       .arg(f.underline ? QStringLiteral("underline") : QString())
                       .arg(f.strike ? QStringLiteral(" line-through") : QString()));
    if (f.smallCaps)
        css.append(QStringLiteral("font-variant:small-caps"));
    else if (f.allCaps)
        css.append(QStringLiteral("text-transform:uppercase"));
    if (!f.color.isEmpty())
        css.append(QStringLiteral("color:%1").arg(f.color));
    if (!f.background.isEmpty())
        css.append(QStringLiteral("background-color:%1").arg(f.background));
    // Half-points are divided by 12 to give em: 6 raises the text by 0.50em, and the clamp stops
    // at 2em either way.
    if (f.positionHalfPoints != 0)
        css.append(QStringLiteral("vertical-align:%1em").arg(std::clamp(f.positionHalfPoints, -24, 24) / 12.0, 0, 'f', 2));
    // A transform has no effect on a plain inline box, hence inline-block; 150 percent becomes
    // scaleX(1.50).
    if (f.scalePercent > 0 && f.scalePercent != 100)
        css.append(QStringLiteral("display:inline-block;transform:scaleX(%1);transform-origin:left")
                       .arg(std::clamp(f.scalePercent, 10, 600) / 100.0, 0, 'f', 2));
    return css.join(QLatin1Char(';'));
}

QString legacyParagraphCss(const LegacyParagraphStyle& style)
{
    LegacyParagraphCssFields f;
    f.alignment = style.alignment;
    f.leftIndentTwips = style.leftIndentTwips;
    f.rightIndentTwips = style.rightIndentTwips;
    f.firstLineIndentTwips = style.firstLineIndentTwips;
    f.spacingBeforeTwips = style.spacingBeforeTwips;
    f.spacingAfterTwips = style.spacingAfterTwips;
    // A multiple of the line leaves the height to the text, as on the model's page.
    f.lineHeightTwips = style.lineSpacingRule == LegacyLineMultiple ? 0 : style.lineSpacingTwips;
    f.keepTogether = style.keepLines || style.keepNext;
    return legacyParagraphCss(f);
}

QString legacyCharacterCss(const LegacyCharacterStyle& style)
{
    LegacyCharacterCssFields f;
    f.font = style.font;
    f.sizeHalfPoints = style.sizeHalfPoints;
    f.bold = style.bold;
    f.italic = style.italic;
    f.underline = style.underline;
    f.strike = style.strike;
    f.smallCaps = style.smallCaps;
    f.allCaps = style.allCaps;
    f.color = legacyTextColor(style.colorIndex);
    f.background = legacyHighlightColor(style.highlightIndex);
    f.positionHalfPoints = style.positionHalfPoints;
    f.scalePercent = style.characterScale;
    return legacyCharacterCss(f);
}

QString legacyImageHtml(const QByteArray& bytes)
{
    const QSize declared = bounded_image::declaredSize(bytes);
    if (declared.isValid() && bounded_image::pixelCount(declared) > bounded_image::kMaxPixels)
        return QString();
    // Anything that does not start like a JPEG or BMP is labelled PNG.
    const char* mime = "image/png";
    if (bytes.startsWith(QByteArray("\xFF\xD8\xFF", 3)))
        mime = "image/jpeg";
    else if (bytes.startsWith("BM"))
        mime = "image/bmp";
    return QStringLiteral("<img class=\"legacy-image\" src=\"data:%1;base64,%2\" alt=\"\">")
        .arg(QLatin1String(mime), QString::fromLatin1(bytes.toBase64()));
}

QString legacyLinkHtml(const QString& href, const QString& inner)
{
    // A refused target loses the link but keeps its content, and empty content gets no empty
    // anchor.
    if (inner.isEmpty() || href.isEmpty() || !html::isSafeLink(href))
        return inner;
    // Both values go in with one arg call, so a %2 inside the address is not taken for a
    // placeholder.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(html::escape(href), inner);
}

QString legacySpanHtml(const QString& css, const QString& escaped)
{
    if (css.isEmpty())
        return escaped;
    return QStringLiteral("<span style=\"%1\">%2</span>").arg(html::escape(css), escaped);
}

QString legacyRunHtml(const LegacyRun& run)
{
    if (run.style.hidden)
        return QString();
    QString html;
    // A picture takes precedence over text in the same run; if it is refused, the result is empty
    // and no link is written.
    if (!run.image.isEmpty())
        html = legacyImageHtml(run.image);
    else if (!run.text.isEmpty())
        html = legacySpanHtml(legacyCharacterCss(run.style), legacyEscapeHtml(run.text));
    return legacyLinkHtml(run.href, html);
}

QString legacyBlockInlineHtml(const LegacyOfficeBlock& block)
{
    QString html;
    for (const LegacyRun& run : block.runs)
        html += legacyRunHtml(run);
    // The block's own text stands in when the runs yield no markup, as when there are none.
    return html.isEmpty() ? legacyEscapeHtml(block.text) : html;
}
