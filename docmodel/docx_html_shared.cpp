/*
 * Helpers for turning Office XML into HTML: inline CSS strings, unit conversion, escaping and
 * DrawingML colours. The CSS functions that change a string parse it into a map, alter the map and
 * write it back, so their output is normalised and sorted by name. The colour readers narrow down
 * step by step: a fill's own sRGB value comes first, then its scheme name, looked up in a theme
 * map kept per thread. That map has to be filled on the reading thread beforehand, or the built-in
 * substitutes apply.
 */
#include "docmodel/docx_html_shared.h"

#include "core/html_safety.h"
#include "core/ooxml.h"

#include <QtGlobal>

#include <cmath>

const QString& docxPageBreakMarker()
{
    static const QString marker = QStringLiteral("__DOCX_PAGE_BREAK__");
    return marker;
}

bool docxDeletedParagraphVanishes(const pugi::xml_node& paragraph)
{
    const pugi::xml_node pPr = ooxml::child(paragraph, "pPr");
    // A paragraph holding a sectPr ends a section, so it stays even when its mark is deleted.
    if (!ooxml::paragraphMarkDeleted(pPr) || ooxml::child(pPr, "sectPr"))
        return false;
    for (pugi::xml_node next = paragraph.next_sibling(); next; next = next.next_sibling()) {
        if (next.type() != pugi::node_element)
            continue;
        // Other siblings do not count: a last paragraph followed only by the body's closing sectPr
        // still stays.
        for (const char* block : {"p", "tbl", "sdt", "customXml"}) {
            if (ooxml::hasLocalName(next, block))
                return true;
        }
    }
    return false;
}

CssDeclarations parseCssDeclarations(const QString& css)
{
    // Splitting happens at every semicolon, quoted or not, so values must not contain one. A
    // repeated name keeps its last value: "color:red;color:blue" yields blue.
    CssDeclarations declarations;
    const QStringList parts = css.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        // Only the first colon separates, so later colons remain in the value. Pieces with no
        // colon or no name are dropped.
        const int colon = part.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            continue;
        const QString name = part.left(colon).trimmed();
        if (name.isEmpty())
            continue;
        declarations[name] = part.mid(colon + 1).trimmed();
    }
    return declarations;
}

QString cssDeclarationsToString(const CssDeclarations& declarations)
{
    QString css;
    // Map order decides the output: "top:1;left:2" comes back as "left:2;top:1;".
    for (const auto& [name, value] : declarations)
        css += name + QLatin1Char(':') + value + QLatin1Char(';');
    return css;
}

QString mergeCssDeclarations(const QString& base, const QString& overrides)
{
    CssDeclarations merged = parseCssDeclarations(base);
    for (auto& [name, value] : parseCssDeclarations(overrides))
        merged[name] = value;
    return cssDeclarationsToString(merged);
}

QString setCssDeclarationIfAbsent(const QString& css, const QString& name, const QString& value)
{
    CssDeclarations declarations = parseCssDeclarations(css);
    // emplace leaves an existing entry alone, even one with an empty value.
    declarations.emplace(name, value);
    return cssDeclarationsToString(declarations);
}

QString cssDeclarationValue(const QString& css, const QString& name)
{
    const CssDeclarations declarations = parseCssDeclarations(css);
    const auto it = declarations.find(name);
    return it == declarations.end() ? QString() : it->second;
}

QString twipsToPointsCss(int twips)
{
    return QString::number(twips / 20.0, 'f', 2) + QLatin1String("pt");
}

int characterUnitsToTwips(int hundredths)
{
    if (hundredths == 0)
        return 0;
    // floor, not truncation, keeps negative values right: 33 gives 72.6 and so 73, while -33 gives
    // -72.1 after the added half and so -73.
    return int(std::floor(hundredths / 100.0 * 220.0 + 0.5));
}

QString escapeHtmlWithBreaks(QString text)
{
    return html::escape(text, html::LineBreaks);
}

QString escapeHtmlPreservingSpaces(const QString& text)
{
    return html::escape(text, html::LineBreaks | html::SpaceRuns);
}

QString escapeHtmlAttribute(const QString& value)
{
    return html::escape(value);
}

std::map<QString, QColor>& pptxThemeColors()
{
    // One map per thread, so renders running in parallel do not overwrite each other's theme.
    static thread_local std::map<QString, QColor> colors;
    return colors;
}

QColor drawingSchemeBaseColor(const QString& name)
{
    const std::map<QString, QColor>& theme = pptxThemeColors();
    const auto stored = theme.find(name);
    QColor color = stored == theme.end() ? QColor() : stored->second;
    // An entry holding an invalid colour counts as missing and falls through to the substitutes.
    if (color.isValid())
        return color;
    if (name == QLatin1String("bg1") || name == QLatin1String("lt1"))
        return QColor(Qt::white);
    if (name == QLatin1String("tx1") || name == QLatin1String("dk1"))
        return QColor(Qt::black);
    if (name == QLatin1String("tx2")) {
        const auto dk2 = theme.find(QStringLiteral("dk2"));
        return dk2 != theme.end() ? dk2->second : QColor(QStringLiteral("#1f4e79"));
    }
    if (name == QLatin1String("bg2")) {
        const auto lt2 = theme.find(QStringLiteral("lt2"));
        return lt2 != theme.end() ? lt2->second : QColor(Qt::white);
    }
    // Must precede the prefix test below, which would otherwise give accent2 the common blue.
    if (name == QLatin1String("accent2"))
        return QColor(QStringLiteral("#f6b62d"));
    if (name.startsWith(QLatin1String("accent")))
        return QColor(QStringLiteral("#4472c4"));
    return color;
}

QColor drawingSchemeColor(const pugi::xml_node& node, const QColor& fallback)
{
    const pugi::xml_node scheme = ooxml::descendant(node, "schemeClr");
    const QString name = ooxml::attribute(scheme, QStringLiteral("val"));
    if (name.isEmpty())
        return fallback;
    const QColor color = drawingSchemeBaseColor(name);
    if (!color.isValid())
        return fallback;
    // The transforms are children of the scheme element, so that node is passed along with the
    // resolved colour.
    return applyDrawingColorTransforms(color, scheme);
}

namespace {

// A solid fill's six-digit sRGB colour with its transforms, else its scheme colour.
QColor solidFillColor(const pugi::xml_node& solidFill, const pugi::xml_node& srgb, const QColor& fallback)
{
    // Only the length is tested; a value of another length moves on to the scheme colour.
    if (ooxml::attribute(srgb, QStringLiteral("val")).size() == 6)
        return color_value::drawingRgbColor(srgb, color_value::DrawingTransforms::Apply);
    return drawingSchemeColor(solidFill, fallback);
}

} // namespace

QColor findSolidFillColor(const pugi::xml_node& node, const QColor& fallback)
{
    const pugi::xml_node solidFill = ooxml::descendant(node, "solidFill");
    return solidFillColor(solidFill, ooxml::descendant(solidFill, "srgbClr"), fallback);
}

QColor drawingElementColor(const pugi::xml_node& holder, const QColor& fallback)
{
    // Only the sRGB lookup is limited to direct children; the scheme lookup behind it searches at
    // any depth below the holder.
    return solidFillColor(holder, ooxml::child(holder, "srgbClr"), fallback);
}

QColor drawingSolidFillColor(const pugi::xml_node& properties, const QColor& fallback)
{
    return drawingElementColor(ooxml::child(properties, "solidFill"), fallback);
}
