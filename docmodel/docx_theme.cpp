/*
 * Loads the theme part of a package into a map of slot colours and four typefaces, and resolves
 * colour markup against that map. readDocxTheme has to run first; the resolvers take its DocxTheme
 * by const reference and keep no state of their own. readWordColor and docxSolidFillColor look for
 * a literal colour first and hand a theme name to resolveThemeColor. An invalid QColor stands for
 * "no colour" in these lookups, while an absent theme part simply leaves the map and the typefaces
 * empty.
 */
#include "docmodel/docx_theme.h"

#include "core/color_value.h"
#include "docmodel/docx_xml.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace docmodel {
namespace {

// Bridges two vocabularies: the key is the name written in a document, the value is the clrScheme
// element name under which readDocxTheme stores the colour, so "dark1" leads to "dk1". The lookup
// is case-sensitive, and a name without an entry gives no colour.
const QHash<QString, QString>& themeColorNames()
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("light1"), QStringLiteral("lt1")},
        {QStringLiteral("dark1"), QStringLiteral("dk1")},
        {QStringLiteral("light2"), QStringLiteral("lt2")},
        {QStringLiteral("dark2"), QStringLiteral("dk2")},
        {QStringLiteral("accent1"), QStringLiteral("accent1")},
        {QStringLiteral("accent2"), QStringLiteral("accent2")},
        {QStringLiteral("accent3"), QStringLiteral("accent3")},
        {QStringLiteral("accent4"), QStringLiteral("accent4")},
        {QStringLiteral("accent5"), QStringLiteral("accent5")},
        {QStringLiteral("accent6"), QStringLiteral("accent6")},
        {QStringLiteral("hyperlink"), QStringLiteral("hlink")},
        {QStringLiteral("followedHyperlink"), QStringLiteral("folHlink")},
    };
    return names;
}

// A tint or shade byte; out-of-range values are clamped so that channels stay 0..255.
bool readModifier(const QString& text, double* value)
{
    std::int64_t parsed = 0;
    // Empty text counts as "no modifier": the caller's colour is then left alone, which differs
    // from a modifier of 0. "80" reads as 128 and "1FF" (511) is clamped to 255.
    if (text.isEmpty() || !parseHexInt64(text.toLatin1().constData(), &parsed))
        return false;
    *value = double(std::clamp<std::int64_t>(parsed, 0, 255));
    return true;
}

int roundChannel(double value)
{
    // Adding 0.5 before floor rounds halves up, so 127.5 becomes 128 where a plain cast would give
    // 127.
    return std::clamp(int(std::floor(value + 0.5)), 0, 255);
}

// A missing font or script element needs no test here: docxChild finds nothing below a null node
// and docxAttr then returns an empty string.
QString typeface(const pugi::xml_node& font, const char* script)
{
    return docxAttr(docxChild(font, script), "typeface");
}

} // namespace

DocxTheme readDocxTheme(const DocxPackageSource& package, const Relationships& mainRelationships)
{
    DocxTheme theme;
    QString partName = relationshipTargetByType(mainRelationships, QStringLiteral("/theme"));
    if (partName.isEmpty())
        partName = QStringLiteral("word/theme/theme1.xml");
    pugi::xml_document xml;
    if (!parseXmlBytes(package.readPart(partName), &xml))
        return theme;

    for (pugi::xml_node slot = firstDescendant(xml, "clrScheme").first_child(); slot; slot = slot.next_sibling()) {
        if (slot.type() != pugi::node_element)
            continue;
        // A literal srgbClr is taken before sysClr. The latter names a system colour, and its
        // lastClr attribute holds the RGB value last computed for it, so no system palette is
        // consulted.
        const char* value = nullptr;
        if (const pugi::xml_node rgb = docxChild(slot, "srgbClr"))
            value = docxAttrRaw(rgb, "val");
        else if (const pugi::xml_node sys = docxChild(slot, "sysClr"))
            value = docxAttrRaw(sys, "lastClr");
        // Slots that yield no valid colour are not stored, so they resolve like absent ones. When
        // a slot element is repeated, the later valid one replaces the earlier.
        const QColor color = readHexColor(value);
        if (color.isValid())
            theme.colors[ooxml::localName(slot.name())] = color;
    }
    const pugi::xml_node fonts = firstDescendant(xml, "fontScheme");
    const pugi::xml_node major = docxChild(fonts, "majorFont");
    const pugi::xml_node minor = docxChild(fonts, "minorFont");
    theme.majorLatinTypeface = typeface(major, "latin");
    theme.majorEastAsiaTypeface = typeface(major, "ea");
    theme.minorLatinTypeface = typeface(minor, "latin");
    theme.minorEastAsiaTypeface = typeface(minor, "ea");
    return theme;
}

QColor resolveThemeColor(const DocxTheme& theme, const QString& name, const QString& tint, const QString& shade)
{
    const auto slot = themeColorNames().constFind(name);
    if (slot == themeColorNames().constEnd())
        return QColor();
    const auto found = theme.colors.find(*slot);
    if (found == theme.colors.end() || !found->second.isValid())
        return QColor();
    QColor color = found->second;
    double t = 0;
    if (readModifier(tint, &t)) {
        color = QColor(roundChannel(color.red() + (255 - color.red()) * t / 255),
                       roundChannel(color.green() + (255 - color.green()) * t / 255),
                       roundChannel(color.blue() + (255 - color.blue()) * t / 255));
    }
    double s = 0;
    // Works on the colour the tint step left, so both modifiers apply when both are present. A
    // shade of "80" turns a channel of 200 into 200 * 128 / 255 = 100.4, rounded to 100; "FF"
    // changes nothing and "00" gives black.
    if (readModifier(shade, &s)) {
        color = QColor(roundChannel(color.red() * s / 255), roundChannel(color.green() * s / 255),
                       roundChannel(color.blue() * s / 255));
    }
    return color;
}

QColor readWordColor(const pugi::xml_node& element, const DocxTheme& theme)
{
    const QString value = docxAttr(element, "val");
    // A well-formed literal value is returned without a look at the theme. An absent, "auto" or
    // malformed value falls through to the theme attributes instead of ending the search.
    if (!value.isEmpty() && value.compare(QLatin1String("auto"), Qt::CaseInsensitive) != 0) {
        const QColor color = readHexColor(value);
        if (color.isValid())
            return color;
    }
    const QString themeColor = docxAttr(element, "themeColor");
    if (!themeColor.isEmpty())
        return resolveThemeColor(theme, themeColor, docxAttr(element, "themeTint"), docxAttr(element, "themeShade"));
    return QColor();
}

QColor docxSolidFillColor(const pugi::xml_node& element, const DocxTheme& theme)
{
    const pugi::xml_node fill = docxChild(element, "solidFill");
    // Only direct children are searched, so a solidFill nested deeper, for example inside an
    // outline element, is not taken for the fill of this one.
    if (!fill)
        return QColor();
    if (const pugi::xml_node rgb = docxChild(fill, "srgbClr"))
        return color_value::drawingRgbColor(rgb, color_value::DrawingTransforms::Ignore);
    if (const pugi::xml_node scheme = docxChild(fill, "schemeClr"))
        return resolveThemeColor(theme, docxAttr(scheme, "val"), docxAttr(scheme, "tint"), docxAttr(scheme, "shade"));
    return QColor();
}

} // namespace docmodel
