// Paragraph and run HTML.
#include "docx_html/docx_html_internal.h"
#include "docx_html/xml_walk.h"

#include "docmodel/docx_xml.h"

namespace docx_html {
namespace {

// Turns one paragraph into a p or h1 to h6 element, and its runs into the HTML inside it.
// docxParagraphHtml first settles style, list label and direction, then hands the style's
// character CSS to docxRunHtml, which yields a picture, a bordered box of floating text, or
// escaped text with its note mark. Making a label advances the counters in numberState, so
// paragraphs must be converted once each and in document order. An empty string means there is
// nothing to show.
struct HeadingDefaults {
    const char* fontSize;
    const char* marginTop;
};

// Levels 1..6; every heading is bold with 6pt after it.
constexpr HeadingDefaults kHeadingDefaults[] = {
    {"16pt", "12pt"}, {"13pt", "10pt"}, {"12pt", "10pt"}, {"12pt", "10pt"}, {"11pt", "10pt"}, {"11pt", "10pt"},
};

// What a run holds besides text, from one walk over it.
struct RunObjects {
    // Set by an anchored drawing, or by a VML shape whose style positions it absolutely.
    bool floating = false;
    bool picture = false; // a blip or VML imagedata somewhere in the run
};

RunObjects scanRun(const pugi::xml_node& run)
{
    RunObjects objects;
    findInSubtree(run, [&](const pugi::xml_node& item) {
        if (item.type() != pugi::node_element)
            return false;
        if (isNamed(item, "blip") || isNamed(item, "imagedata"))
            objects.picture = true;
        else if (isNamed(item, "anchor"))
            objects.floating = true;
        else if ((isNamed(item, "shape") || isNamed(item, "rect") || isNamed(item, "oval"))
                 && attr(item, "style").contains(QLatin1String("position:absolute"), Qt::CaseInsensitive))
            objects.floating = true;
        // True only once both answers are known, since nothing further in the run could change
        // them.
        return objects.floating && objects.picture;
    });
    return objects;
}

// Only css is escaped here. content goes in as it stands, so callers must pass finished HTML, with
// document text already escaped.
QString element(const QString& name, const QString& css, const QString& content, bool rightToLeft = false)
{
    return QLatin1Char('<') + name + QLatin1String(rightToLeft ? " dir=\"rtl\"" : "") + QLatin1String(" style=\"")
        + escapeHtmlAttribute(css) + QLatin1String("\">") + content + QLatin1String("</") + name + QLatin1Char('>');
}

} // namespace

QString docxParagraphHtml(const ZipArchive& package, const pugi::xml_node& paragraph,
                          const Relationships& relationships, const DocxStyleMap& styles,
                          const DocxNumbering& numbering, DocxNumberState* numberState, DocxHtmlResult* result,
                          DocxConversionState* state)
{
    const pugi::xml_node pPr = ooxml::child(paragraph, "pPr");
    const QString styleId = attr(ooxml::descendant(pPr, "pStyle"), "val");
    const int headingLevel = headingLevelOfStyle(styleId, styles);
    // The default style supplies CSS, numbering and direction to a paragraph that names no style.
    // The heading level above uses the written id alone, so such a paragraph never becomes a
    // heading through the default.
    const QString effectiveStyle = styleId.isEmpty() ? defaultParagraphStyleId(styles) : styleId;

    QString levelCss;
    int listLevel = 0;
    const bool markDeleted = ooxml::paragraphMarkDeleted(pPr);
    // A deleted paragraph mark skips the label call altogether. The counter then does not move,
    // and the numbers of the following items stay consecutive.
    QString label = markDeleted ? QString() : docxParagraphListLabel(pPr, numbering, numberState, &levelCss, &listLevel);
    // The paragraph's own numbering comes first; the style chain is asked only when that gave no
    // label.
    if (label.isEmpty() && !markDeleted && !effectiveStyle.trimmed().isEmpty()) {
        QString numId;
        int ilvl = 0;
        if (styleNumbering(effectiveStyle, styles, &numId, &ilvl))
            label = docxListLabel(numId, ilvl, numbering, numberState, &levelCss, &listLevel);
    }

    const int ownBidi = paragraphBidi(pPr);
    // A negative value means the paragraph says nothing about direction. An explicit off counts as
    // an answer and beats a right-to-left style.
    const bool rightToLeft = ownBidi >= 0 ? ownBidi == 1 : styleBidi(effectiveStyle, styles);
    // Merges from the general to the specific: style, list level, then the paragraph's own
    // properties. Start and end become left and right only after that, because all three sources
    // use the logical names.
    QString css = visualParagraphCss(
        mergeCssDeclarations(mergeCssDeclarations(styleParagraphCss(effectiveStyle, styles), levelCss),
                             paragraphPropertiesCss(pPr)),
        rightToLeft);
    // Runs take the paragraph style's character formatting; the mark's own
    // (pPr/rPr) only sizes an empty paragraph.
    const QString runCss = styleRunCss(effectiveStyle, styles);
    const QString markCss = mergeCssDeclarations(runCss, runPropertiesCss(ooxml::child(pPr, "rPr")));

    QString content;
    for (const pugi::xml_node& item : paragraph.children()) {
        if (item.type() != pugi::node_element || containsWatermarkShape(item))
            continue;
        if (isNamed(item, "r")) {
            content += docxRunHtml(package, item, relationships, result, state, runCss);
        } else if (isNamed(item, "hyperlink")) {
            // The runs of a hyperlink are rendered like the paragraph's own, as text without a
            // link target.
            for (const pugi::xml_node& run : item.children()) {
                if (isNamed(run, "r"))
                    content += docxRunHtml(package, run, relationships, result, state, runCss);
            }
        }
    }

    QString name = QStringLiteral("p");
    if (headingLevel >= 1 && headingLevel <= 6) {
        // The table starts at level 1, so h2 reads entry 1: 13pt with 10pt above. These values
        // only fill gaps; whatever the document's styles set stays.
        const HeadingDefaults& defaults = kHeadingDefaults[headingLevel - 1];
        name = QStringLiteral("h%1").arg(headingLevel);
        css = setCssDeclarationIfAbsent(css, QStringLiteral("font-size"), QLatin1String(defaults.fontSize));
        css = setCssDeclarationIfAbsent(css, QStringLiteral("font-weight"), QStringLiteral("700"));
        css = setCssDeclarationIfAbsent(css, QStringLiteral("margin-top"), QLatin1String(defaults.marginTop));
        css = setCssDeclarationIfAbsent(css, QStringLiteral("margin-bottom"), QStringLiteral("6pt"));
    }

    // content is HTML by now, so a preserved blank run, which arrives as an en-space entity,
    // counts as content.
    if (!content.trimmed().isEmpty()) {
        if (label.isEmpty())
            return element(name, css, content, rightToLeft);
        // Used only when no indent was set on the side where the text begins. Level 0 gets 18pt
        // and level 2 gets 54pt; the negative text indent then pulls the label out to the left of
        // the following lines, or to the right in right-to-left text.
        css = setCssDeclarationIfAbsent(css, rightToLeft ? QStringLiteral("margin-right") : QStringLiteral("margin-left"),
                                        QString::number((listLevel + 1) * 18) + QLatin1String("pt"));
        css = setCssDeclarationIfAbsent(css, QStringLiteral("text-indent"), QStringLiteral("-12pt"));
        return element(name, css, label + QLatin1String("&nbsp;&nbsp;") + content, rightToLeft);
    }
    if (docxDeletedParagraphVanishes(paragraph))
        return QString();
    if (markCss.isEmpty())
        return element(name, css, QStringLiteral("&nbsp;"), rightToLeft);
    // The space takes the paragraph mark's font size, which gives the blank line its height.
    return element(name, css, element(QStringLiteral("span"), markCss, QStringLiteral("&nbsp;")), rightToLeft);
}

// The cases are tried in order: hidden, floating but not wanted, picture, floating text, ordinary
// text. The first that applies ends the run, so a run that yields a picture does not show its text
// as well.
QString docxRunHtml(const ZipArchive& package, const pugi::xml_node& run, const Relationships& relationships,
                    DocxHtmlResult* result, DocxConversionState* state, const QString& inheritedRunCss)
{
    // Hidden text stays off the page, as in the word processor.
    const pugi::xml_node rPr = ooxml::child(run, "rPr");
    if (docmodel::readOnOffChild(rPr, "vanish") || docmodel::readOnOffChild(rPr, "specVanish"))
        return QString();
    const RunObjects objects = scanRun(run);
    const bool floating = objects.floating;
    if (floating && (!result || !result->inlineFloatingObjects))
        return QString();
    // When no picture HTML comes back, the run falls through and is shown by its text instead.
    if (objects.picture) {
        const QString picture = docxPictureHtml(package, run, relationships, result, state);
        if (!picture.isEmpty())
            return picture;
    }
    if (floating) {
        // Collapses the line breaks that docxNodeText adds, so the box holds a single line.
        const QString text = docxNodeText(run).simplified();
        if (text.isEmpty())
            return QString();
        return QLatin1String("<span style=\"border:1px solid #d0d7de;padding:1pt 4pt;\">") + escapeHtmlWithBreaks(text)
            + QLatin1String("</span>");
    }

    QString text;
    QString noteMark;
    bool preserve = false;
    // Looks at direct children only, unlike docxNodeText, so text nested inside a drawing is not
    // mixed into the run.
    for (const pugi::xml_node& item : run.children()) {
        if (item.type() != pugi::node_element)
            continue;
        if (isNamed(item, "t")) {
            text += ooxml::wordRunText(item);
            if (attr(item, "space") == QLatin1String("preserve"))
                preserve = true;
        } else if (isNamed(item, "sym")) {
            text += ooxml::wordRunText(item);
        } else if (isNamed(item, "footnoteReference") || isNamed(item, "endnoteReference")) {
            if (!result)
                continue;
            const std::map<QString, int>& numbers =
                isNamed(item, "footnoteReference") ? result->footnoteNumbers : result->endnoteNumbers;
            // A reference whose id was given no number leaves no mark.
            const auto number = numbers.find(attr(item, "id"));
            if (number != numbers.end())
                noteMark = QStringLiteral("<sup>[%1]</sup>").arg(number->second);
        } else if (isNamed(item, "tab")) {
            text += QLatin1String("    ");
        } else if (isNamed(item, "br") || isNamed(item, "cr")) {
            text += QLatin1Char('\n');
        }
    }
    if (text.isEmpty())
        return noteMark;
    // A run of nothing but preserved whitespace shrinks to one en space, or to its note mark alone
    // if it has one.
    if (preserve && text.trimmed().isEmpty())
        return noteMark.isEmpty() ? QStringLiteral("&ensp;") : noteMark;

    // The inherited CSS comes normalised from the paragraph; only the run's own needs a merge.
    const QString ownCss = runPropertiesCss(rPr);
    const QString css = ownCss.isEmpty() ? inheritedRunCss : mergeCssDeclarations(inheritedRunCss, ownCss);
    QString body = escapeHtmlPreservingSpaces(text);
    if (!css.isEmpty())
        body = element(QStringLiteral("span"), css, body);
    // The mark stays outside the span, so it does not take on the run's own formatting.
    return body + noteMark;
}

// Returns plain text, not HTML, so the caller must escape it. The visitor always answers false,
// which keeps the walk going through nested content such as text boxes.
QString docxNodeText(const pugi::xml_node& node)
{
    QString text;
    findInSubtree(node, [&](const pugi::xml_node& item) {
        if (isNamed(item, "t") || isNamed(item, "sym"))
            text += ooxml::wordRunText(item);
        else if (isNamed(item, "tab"))
            text += QLatin1Char(' ');
        else if (isNamed(item, "br") || isNamed(item, "p"))
            text += QLatin1Char('\n');
        return false;
    });
    return text;
}

} // namespace docx_html
