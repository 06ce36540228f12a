/*
 * Reads paragraph and run property elements into patches and lays such patches over complete
 * property sets. A patch pairs values with flags for what the XML really gave, so an explicit off
 * or zero differs from silence. The apply functions copy just the given values, so patches must be
 * applied from the most general style to the most direct formatting, with the later one winning.
 * The readers for borders, theme fonts, indents and widths fill in single values and decide what
 * counts as given.
 */
#include "docmodel/docx_properties.h"

#include "docmodel/docx_theme.h"
#include "docmodel/docx_xml.h"

#include <QHash>

#include <algorithm>
#include <cstring>

namespace docmodel {
namespace {

// Built once, on first use. The keys are case-sensitive, and looking up a name that is not here
// yields an invalid colour.
const QHash<QString, QColor>& highlightColors()
{
    static const QHash<QString, QColor> colors = {
        {QStringLiteral("black"), QColor(0x00, 0x00, 0x00)},
        {QStringLiteral("blue"), QColor(0x00, 0x00, 0xff)},
        {QStringLiteral("cyan"), QColor(0x00, 0xff, 0xff)},
        {QStringLiteral("green"), QColor(0x00, 0xff, 0x00)},
        {QStringLiteral("magenta"), QColor(0xff, 0x00, 0xff)},
        {QStringLiteral("red"), QColor(0xff, 0x00, 0x00)},
        {QStringLiteral("yellow"), QColor(0xff, 0xff, 0x00)},
        {QStringLiteral("white"), QColor(0xff, 0xff, 0xff)},
        {QStringLiteral("darkBlue"), QColor(0x00, 0x00, 0x80)},
        {QStringLiteral("darkCyan"), QColor(0x00, 0x80, 0x80)},
        {QStringLiteral("darkGray"), QColor(0x80, 0x80, 0x80)},
        {QStringLiteral("darkGreen"), QColor(0x00, 0x80, 0x00)},
        {QStringLiteral("darkMagenta"), QColor(0x80, 0x00, 0x80)},
        {QStringLiteral("darkRed"), QColor(0x80, 0x00, 0x00)},
        {QStringLiteral("darkYellow"), QColor(0x80, 0x80, 0x00)},
        {QStringLiteral("lightGray"), QColor(0xc0, 0xc0, 0xc0)},
    };
    return colors;
}

// The integer "val" of an element; the fallback when it does not parse.
int valOr(const pugi::xml_node& node, int fallback)
{
    return intAttribute(node, "val", fallback);
}

// An absent element leaves both field and flag alone, so the value is inherited. An element that
// says off still sets the flag, which is how a run turns off the bold of its style.
void readOnOffInto(const pugi::xml_node& element, CharPropsPatch& patch, CharPropsPatch::Flag flag, bool* field)
{
    if (element) {
        *field = onOffValue(element);
        patch.set(flag);
    }
}

// The paragraph counterpart of readOnOffInto. It looks the child up by name, so presence comes
// back separately from the value: false alone could mean either off or absent.
void readParaToggle(const pugi::xml_node& pPr, const char* name, ParaPropsPatch& patch, ParaPropsPatch::Flag flag,
                    bool* field)
{
    bool present = false;
    const bool value = readOnOffChild(pPr, name, &present);
    if (present) {
        *field = value;
        patch.set(flag);
    }
}

// Expects the value in lower case. The prefix tests gather whole families, such as dashlong and
// dashdotheavy under dashed, or wavyheavy and wavydouble under wave. An empty or unknown value
// still underlines, with a single line.
int underlineKind(const QString& value)
{
    if (value == QLatin1String("none"))
        return CharProps::kUnderlineNone;
    if (value == QLatin1String("double"))
        return CharProps::kUnderlineDouble;
    if (value == QLatin1String("thick"))
        return CharProps::kUnderlineThick;
    if (value == QLatin1String("dotted"))
        return CharProps::kUnderlineDotted;
    if (value.startsWith(QLatin1String("dash")))
        return CharProps::kUnderlineDashed;
    if (value.startsWith(QLatin1String("wav")))
        return CharProps::kUnderlineWave;
    if (value == QLatin1String("words"))
        return CharProps::kUnderlineWords;
    return CharProps::kUnderlineSingle;
}

void readFontSlot(const pugi::xml_node& fonts, const char* name, const char* themeName, bool eastAsian,
                  const DocxTheme& theme, CharPropsPatch& patch, CharPropsPatch::Flag flag, QString* field)
{
    // An empty result means that neither a name nor a usable theme reference was given; the flag
    // then stays clear and the inherited font remains.
    const QString font = resolveThemeFont(theme, docxAttr(fonts, name), docxAttr(fonts, themeName), eastAsian);
    if (!font.isEmpty()) {
        *field = font;
        patch.set(flag);
    }
}

// An alignment or leader that matches no case keeps the default of TabStop, and a missing position
// reads as 0. Clearing entries are sorted out by the caller and do not come here.
TabStop readTab(const pugi::xml_node& tab)
{
    TabStop stop;
    stop.positionTwips = intAttribute(tab, "pos", 0);
    const QString value = docxAttr(tab, "val").toLower();
    if (value == QLatin1String("center"))
        stop.alignment = TabStop::kCenter;
    else if (value == QLatin1String("right"))
        stop.alignment = TabStop::kRight;
    else if (value == QLatin1String("decimal"))
        stop.alignment = TabStop::kDecimal;
    else if (value == QLatin1String("bar"))
        stop.alignment = TabStop::kBar;
    const QString leader = docxAttr(tab, "leader").toLower();
    if (leader == QLatin1String("dot"))
        stop.leader = TabStop::kDot;
    else if (leader == QLatin1String("hyphen"))
        stop.leader = TabStop::kDash;
    else if (leader == QLatin1String("underscore"))
        stop.leader = TabStop::kUnderscore;
    else if (leader == QLatin1String("heavy"))
        stop.leader = TabStop::kHeavy;
    else if (leader == QLatin1String("middledot"))
        stop.leader = TabStop::kMiddleDot;
    return stop;
}

} // namespace

// Later patches override earlier ones, so the order of calls decides the result. Fields the patch
// does not give keep the value already in the target.
void applyParaPropsPatch(ParaProps& target, const ParaPropsPatch& patch)
{
    using F = ParaPropsPatch;
    const ParaProps& p = patch.props;
    if (patch.has(F::Alignment)) {
        target.alignment = p.alignment;
        target.bidi = p.bidi;
    }
    if (patch.has(F::IndentLeft))
        target.indentLeftTwips = p.indentLeftTwips;
    if (patch.has(F::IndentRight))
        target.indentRightTwips = p.indentRightTwips;
    if (patch.has(F::IndentFirstLine))
        target.indentFirstLineTwips = p.indentFirstLineTwips;
    if (patch.has(F::SpacingBefore))
        target.spacingBeforeTwips = p.spacingBeforeTwips;
    if (patch.has(F::SpacingAfter))
        target.spacingAfterTwips = p.spacingAfterTwips;
    // The line counts have no flag of their own; a negative number stands for not given, so 0 can
    // still override an inherited count.
    if (p.spacingBeforeLines >= 0)
        target.spacingBeforeLines = p.spacingBeforeLines;
    if (p.spacingAfterLines >= 0)
        target.spacingAfterLines = p.spacingAfterLines;
    if (patch.has(F::SpacingBeforeAuto))
        target.spacingBeforeAuto = p.spacingBeforeAuto;
    if (patch.has(F::SpacingAfterAuto))
        target.spacingAfterAuto = p.spacingAfterAuto;
    // Rule and value are copied together because the rule sets the unit of the value. Taking one
    // without the other would turn a multiple of lines into a fixed height or the reverse.
    if (patch.has(F::Line)) {
        target.lineRule = p.lineRule;
        target.lineValue = p.lineValue;
    }
    if (patch.has(F::KeepNext))
        target.keepNext = p.keepNext;
    if (patch.has(F::ContextualSpacing))
        target.contextualSpacing = p.contextualSpacing;
    if (patch.has(F::SnapToGrid))
        target.snapToGrid = p.snapToGrid;
    if (patch.has(F::KeepLines))
        target.keepLines = p.keepLines;
    if (patch.has(F::PageBreakBefore))
        target.pageBreakBefore = p.pageBreakBefore;
    if (patch.has(F::WidowControl))
        target.widowControl = p.widowControl;
    if (patch.has(F::Tabs)) {
        // Stops add to those of the style below; a stop at the same place,
        // or one cleared, takes the inherited one's place.
        std::vector<TabStop>& tabs = target.tabs;
        // With inherited stops at 720 and 1440, a patch that clears 720 and adds 1440 and 2880
        // first removes both old stops, then adds its own two, leaving 1440 in its new form and
        // 2880.
        tabs.erase(std::remove_if(tabs.begin(), tabs.end(),
                                  [&](const TabStop& stop) {
                                      const auto at = [&](int position) { return position == stop.positionTwips; };
                                      return std::any_of(patch.clearedTabs.begin(), patch.clearedTabs.end(), at)
                                          || std::any_of(p.tabs.begin(), p.tabs.end(), [&](const TabStop& added) {
                                                 return at(added.positionTwips);
                                             });
                                  }),
                   tabs.end());
        tabs.insert(tabs.end(), p.tabs.begin(), p.tabs.end());
        // Keeps the stops in rising position after the append; being stable, it leaves stops at an
        // equal position in the order of the file.
        std::stable_sort(tabs.begin(), tabs.end(), [](const TabStop& a, const TabStop& b) {
            return a.positionTwips < b.positionTwips;
        });
    }
    if (patch.has(F::Borders))
        target.borders = p.borders;
    if (patch.has(F::Shading))
        target.shading = p.shading;
    if (patch.has(F::OutlineLevel))
        target.outlineLevel = p.outlineLevel;
}

void applyCharPropsPatch(CharProps& target, const CharPropsPatch& patch)
{
    // Each run field copied below has a flag, so without flags there is nothing to do. The
    // paragraph version cannot leave early like this, because its line counts carry no flag.
    if (!patch.flags)
        return;
    using F = CharPropsPatch;
    const CharProps& p = patch.props;
    if (patch.has(F::FontAscii))
        target.fontAscii = p.fontAscii;
    if (patch.has(F::FontEastAsia))
        target.fontEastAsia = p.fontEastAsia;
    if (patch.has(F::FontHint))
        target.fontHint = p.fontHint;
    if (patch.has(F::FontHAnsi))
        target.fontHAnsi = p.fontHAnsi;
    if (patch.has(F::FontCs))
        target.fontCs = p.fontCs;
    if (patch.has(F::Size))
        target.sizeHalfPoints = p.sizeHalfPoints;
    if (patch.has(F::Bold))
        target.bold = p.bold;
    if (patch.has(F::Italic))
        target.italic = p.italic;
    if (patch.has(F::Strike))
        target.strike = p.strike;
    if (patch.has(F::SmallCaps))
        target.smallCaps = p.smallCaps;
    if (patch.has(F::AllCaps))
        target.allCaps = p.allCaps;
    if (patch.has(F::Hidden))
        target.hidden = p.hidden;
    if (patch.has(F::Underline))
        target.underline = p.underline;
    if (patch.has(F::Color))
        target.color = p.color;
    if (patch.has(F::Highlight))
        target.highlight = p.highlight;
    if (patch.has(F::VertAlign))
        target.vertAlign = p.vertAlign;
    if (patch.has(F::Position))
        target.positionHalfPoints = p.positionHalfPoints;
    if (patch.has(F::CharSpacing))
        target.charSpacingTwips = p.charSpacingTwips;
    if (patch.has(F::Scale))
        target.scalePercent = p.scalePercent;
}

// A missing side, nil and none all give a default Border. The comparison is in lower case, and a
// style name without a case of its own is drawn as a single line, so that an unusual border does
// not vanish.
Border readBorder(const pugi::xml_node& side, const DocxTheme& theme)
{
    Border border;
    const QString value = docxAttr(side, "val").toLower();
    if (value.isEmpty() || value == QLatin1String("nil") || value == QLatin1String("none"))
        return border;
    if (value == QLatin1String("thick"))
        border.style = Border::kThick;
    else if (value == QLatin1String("double"))
        border.style = Border::kDouble;
    else if (value == QLatin1String("dotted"))
        border.style = Border::kDotted;
    else if (value.contains(QLatin1String("dash")))
        border.style = Border::kDashed;
    else if (value.startsWith(QLatin1String("wav")))
        border.style = Border::kWave;
    else
        border.style = Border::kSingle;
    // Widths are in eighths of a point: the fallback of 4 is half a point, and 12 is one and a
    // half.
    border.widthEighths = intAttribute(side, "sz", 4);
    border.spacePoints = intAttribute(side, "space", 0);
    const QString color = docxAttr(side, "color");
    // The word auto is no hex value, so it leaves the colour invalid and the theme colour below
    // gets its turn.
    if (!color.isEmpty() && color.compare(QLatin1String("auto"), Qt::CaseInsensitive) != 0)
        border.color = readHexColor(color);
    const QString themeColor = docxAttr(side, "themeColor");
    // The theme colour only fills in when the side has no valid colour of its own; tint and shade
    // then adjust it.
    if (!border.color.isValid() && !themeColor.isEmpty())
        border.color = resolveThemeColor(theme, themeColor, docxAttr(side, "themeTint"), docxAttr(side, "themeShade"));
    return border;
}

QString resolveThemeFont(const DocxTheme& theme, const QString& explicitName, const QString& themeAttribute,
                         bool eastAsian)
{
    // A name written out wins over the theme reference. An empty return tells the caller that no
    // font was given.
    if (!explicitName.isEmpty())
        return explicitName;
    // A reference such as minorHAnsi names both a font group and a script. Only the group is taken
    // from it; the script comes from eastAsian, so references for other scripts resolve to the
    // Latin typeface.
    if (themeAttribute.contains(QLatin1String("major"), Qt::CaseInsensitive))
        return eastAsian ? theme.majorEastAsiaTypeface : theme.majorLatinTypeface;
    if (themeAttribute.contains(QLatin1String("minor"), Qt::CaseInsensitive))
        return eastAsian ? theme.minorEastAsiaTypeface : theme.minorLatinTypeface;
    return QString();
}

// Reads an indent given in twips or, failing that, in characters. *given reports whether either
// attribute had text, even when it is no number and the result is 0, so that callers can tell an
// explicit zero from an inherited indent.
int readIndentTwips(const pugi::xml_node& indentation, const char* twipsAttribute, const char* charsAttribute,
                    bool* given)
{
    const char* twips = docxAttrRaw(indentation, twipsAttribute);
    // The twips attribute is tried first and ends the search; the character count matters only in
    // its absence.
    if (*twips) {
        *given = true;
        int value = 0;
        return parseInt(twips, &value) ? value : 0;
    }
    const char* chars = docxAttrRaw(indentation, charsAttribute);
    if (*chars) {
        *given = true;
        int value = 0;
        // In double, so that a hostile count cannot overflow the product.
        return parseInt(chars, &value) ? roundToInt(double(value) / 100.0 * 220.0) : 0;
    }
    *given = false;
    return 0;
}

// Leaves *value as it was unless a width in twips can be read, so callers put their default there
// first. Other units, such as percentages, are ignored as if the element were absent, while a
// missing type counts as dxa.
void readDxaWidth(const pugi::xml_node& parent, const char* childName, int* value, bool* found)
{
    const pugi::xml_node side = docxChild(parent, childName);
    if (!side)
        return;
    const QString type = docxAttr(side, "type").toLower();
    if (!type.isEmpty() && type != QLatin1String("dxa"))
        return;
    // Set before the number is parsed: an element of the right type counts as found even when its
    // width is unreadable and *value keeps the default.
    if (found)
        *found = true;
    int width = 0;
    if (parseInt(docxAttrRaw(side, "w"), &width))
        *value = width;
}

void readDxaWidth(const pugi::xml_node& parent, const char* childName, int* value)
{
    readDxaWidth(parent, childName, value, nullptr);
}

// Collects what one pPr gives without knowing any style. A null node gives an empty patch, so
// callers may pass the result of a failed child lookup.
ParaPropsPatch readParagraphProperties(const pugi::xml_node& pPr, const DocxTheme& theme)
{
    using F = ParaPropsPatch;
    ParaPropsPatch patch;
    if (!pPr)
        return patch;
    ParaProps& p = patch.props;

    if (const pugi::xml_node jc = docxChild(pPr, "jc")) {
        const QString value = docxAttr(jc, "val").toLower();
        if (value == QLatin1String("center"))
            p.alignment = ParaProps::kCenter;
        else if (value == QLatin1String("right") || value == QLatin1String("end"))
            p.alignment = ParaProps::kRight; // the end side: the left of a right-to-left paragraph
        else if (value == QLatin1String("both"))
            p.alignment = ParaProps::kJustify;
        else if (value == QLatin1String("distribute"))
            p.alignment = ParaProps::kDistribute;
        // Set for values without a case above as well: left keeps the default alignment but must
        // still override a centred style.
        patch.set(F::Alignment);
    }
    bool present = false;
    const bool bidi = readOnOffChild(pPr, "bidi", &present);
    if (present) {
        p.bidi = bidi;
        patch.set(F::Alignment);
    }

    if (const pugi::xml_node ind = docxChild(pPr, "ind")) {
        // Each call below overwrites this flag, so it has to be tested before the next indent is
        // read.
        bool given = false;
        p.indentLeftTwips = readIndentTwips(ind, "left", "leftChars", &given);
        if (given)
            patch.set(F::IndentLeft);
        p.indentRightTwips = readIndentTwips(ind, "right", "rightChars", &given);
        if (given)
            patch.set(F::IndentRight);
        p.indentFirstLineTwips = readIndentTwips(ind, "firstLine", "firstLineChars", &given);
        // A first-line indent wins over a hanging one. When it is absent, given holds the answer
        // for the hanging indent, and that is what the test below sees.
        if (!given) {
            const int hanging = readIndentTwips(ind, "hanging", "hangingChars", &given);
            // A hanging indent is stored as a negative first line, so 360 becomes -360. The
            // negation is done in 64 bits because the smallest int has no positive counterpart.
            p.indentFirstLineTwips = clampToInt(-std::int64_t(hanging));
        }
        if (given)
            patch.set(F::IndentFirstLine);
    }

    if (const pugi::xml_node spacing = docxChild(pPr, "spacing")) {
        // Presence is tested on the raw text, so a spacing of 0 still overrides the style while a
        // missing attribute does not.
        if (*docxAttrRaw(spacing, "before")) {
            p.spacingBeforeTwips = intAttribute(spacing, "before", 0);
            patch.set(F::SpacingBefore);
        }
        if (*docxAttrRaw(spacing, "after")) {
            p.spacingAfterTwips = intAttribute(spacing, "after", 0);
            patch.set(F::SpacingAfter);
        }
        // The fallback of -1 is the mark for not given that applyParaPropsPatch looks for.
        p.spacingBeforeLines = intAttribute(spacing, "beforeLines", -1);
        p.spacingAfterLines = intAttribute(spacing, "afterLines", -1);
        if (*docxAttrRaw(spacing, "beforeAutoSpacing")) {
            p.spacingBeforeAuto = intAttribute(spacing, "beforeAutoSpacing", 0) != 0;
            patch.set(F::SpacingBeforeAuto);
        }
        if (*docxAttrRaw(spacing, "afterAutoSpacing")) {
            p.spacingAfterAuto = intAttribute(spacing, "afterAutoSpacing", 0) != 0;
            patch.set(F::SpacingAfterAuto);
        }
        if (*docxAttrRaw(spacing, "line")) {
            // The number means nothing without its rule: 360 is one and a half lines under auto,
            // in 240ths of a line, but 18 points under exact, in twips. A missing or unknown rule
            // counts as auto.
            p.lineValue = intAttribute(spacing, "line", 0);
            const QString rule = docxAttr(spacing, "lineRule").toLower();
            p.lineRule = rule == QLatin1String("exact")     ? ParaProps::kLineExact
                : rule == QLatin1String("atleast") ? ParaProps::kLineAtLeast
                                                   : ParaProps::kLineAuto;
            patch.set(F::Line);
        }
    }

    readParaToggle(pPr, "keepNext", patch, F::KeepNext, &p.keepNext);
    readParaToggle(pPr, "contextualSpacing", patch, F::ContextualSpacing, &p.contextualSpacing);
    readParaToggle(pPr, "snapToGrid", patch, F::SnapToGrid, &p.snapToGrid);
    readParaToggle(pPr, "keepLines", patch, F::KeepLines, &p.keepLines);
    readParaToggle(pPr, "pageBreakBefore", patch, F::PageBreakBefore, &p.pageBreakBefore);
    readParaToggle(pPr, "widowControl", patch, F::WidowControl, &p.widowControl);

    if (const pugi::xml_node tabs = docxChild(pPr, "tabs")) {
        // Set even when the list holds nothing but clearing entries, since applyParaPropsPatch
        // removes inherited stops only under this flag.
        patch.set(F::Tabs);
        for (pugi::xml_node tab = tabs.first_child(); tab; tab = tab.next_sibling()) {
            if (tab.type() != pugi::node_element || !hasLocalName(tab, "tab"))
                continue;
            if (docxAttr(tab, "val").toLower() == QLatin1String("clear")) {
                // A clearing entry is kept as a bare position, because as a stop it would be added
                // to the paragraph.
                patch.clearedTabs.push_back(intAttribute(tab, "pos", 0));
                continue;
            }
            p.tabs.push_back(readTab(tab));
        }
    }

    if (const pugi::xml_node borders = docxChild(pPr, "pBdr")) {
        // One flag covers the five sides, so they replace the inherited ones as a set; a side not
        // listed here becomes a default Border.
        patch.set(F::Borders);
        p.borders.top = readBorder(docxChild(borders, "top"), theme);
        p.borders.left = readBorder(docxChild(borders, "left"), theme);
        p.borders.bottom = readBorder(docxChild(borders, "bottom"), theme);
        p.borders.right = readBorder(docxChild(borders, "right"), theme);
        p.borders.between = readBorder(docxChild(borders, "between"), theme);
    }

    if (const pugi::xml_node shd = docxChild(pPr, "shd")) {
        const QColor fill = readHexColor(docxAttrRaw(shd, "fill"));
        // A fill that is not a colour value sets no flag, so the inherited shading stays.
        if (fill.isValid()) {
            p.shading = fill;
            patch.set(F::Shading);
        }
    }

    if (const pugi::xml_node outline = docxChild(pPr, "outlineLvl")) {
        // Level 0 is the topmost outline level, so an unreadable value must not fall back to 0 and
        // gets -1.
        p.outlineLevel = valOr(outline, -1);
        patch.set(F::OutlineLevel);
    }
    return patch;
}

// The run counterpart of readParagraphProperties: a null node gives an empty patch, and each
// element present sets its flag, while fonts are flagged one by one.
CharPropsPatch readRunProperties(const pugi::xml_node& rPr, const DocxTheme& theme)
{
    using F = CharPropsPatch;
    CharPropsPatch patch;
    if (!rPr)
        return patch;
    CharProps& c = patch.props;

    // One pass over the children finds every element this reader knows.
    pugi::xml_node fonts, sz, b, i, strike, dstrike, smallCaps, caps, vanish, specVanish, u, color, highlight, vertAlign,
        position, spacing, w;
    for (pugi::xml_node item = rPr.first_child(); item; item = item.next_sibling()) {
        if (item.type() != pugi::node_element)
            continue;
        // Only the part after the colon is compared, so the namespace prefix a producer chose does
        // not matter.
        const char* name = item.name();
        if (const char* colon = std::strchr(name, ':'))
            name = colon + 1;
        // The first element of a name wins; a repeated one finds the slot filled and is ignored.
        auto take = [&](const char* wanted, pugi::xml_node& slot) {
            if (!slot && std::strcmp(name, wanted) == 0)
                slot = item;
        };
        take("rFonts", fonts);
        take("sz", sz);
        take("b", b);
        take("i", i);
        take("strike", strike);
        take("dstrike", dstrike);
        take("smallCaps", smallCaps);
        take("caps", caps);
        take("vanish", vanish);
        take("specVanish", specVanish);
        take("u", u);
        take("color", color);
        take("highlight", highlight);
        take("vertAlign", vertAlign);
        take("position", position);
        take("spacing", spacing);
        take("w", w);
    }

    if (fonts) {
        // The slots are filled separately, so a run that names only its East Asian font keeps the
        // inherited Latin one.
        readFontSlot(fonts, "ascii", "asciiTheme", false, theme, patch, F::FontAscii, &c.fontAscii);
        readFontSlot(fonts, "eastAsia", "eastAsiaTheme", true, theme, patch, F::FontEastAsia, &c.fontEastAsia);
        const QString hint = docxAttr(fonts, "hint");
        if (!hint.isEmpty()) {
            c.fontHint = hint;
            patch.set(F::FontHint);
        }
        readFontSlot(fonts, "hAnsi", "hAnsiTheme", false, theme, patch, F::FontHAnsi, &c.fontHAnsi);
        readFontSlot(fonts, "cs", "csTheme", false, theme, patch, F::FontCs, &c.fontCs);
    }
    if (sz) {
        // Sizes are in half points, so 24 is 12 points.
        c.sizeHalfPoints = valOr(sz, 0);
        patch.set(F::Size);
    }
    readOnOffInto(b, patch, F::Bold, &c.bold);
    readOnOffInto(i, patch, F::Italic, &c.italic);
    // Single and double strike end in the same field; dstrike is consulted only when there is no
    // strike element.
    readOnOffInto(strike ? strike : dstrike, patch, F::Strike, &c.strike);
    readOnOffInto(smallCaps, patch, F::SmallCaps, &c.smallCaps);
    readOnOffInto(caps, patch, F::AllCaps, &c.allCaps);
    // specVanish hides like vanish (the DOCX HTML builder reads both too).
    readOnOffInto(vanish ? vanish : specVanish, patch, F::Hidden, &c.hidden);
    if (u) {
        // Lower case is what underlineKind compares with; the file spells such values in mixed
        // case, as in dashLong.
        c.underline = underlineKind(docxAttr(u, "val").toLower());
        patch.set(F::Underline);
    }
    if (color) {
        c.color = readWordColor(color, theme);
        patch.set(F::Color);
    }
    if (highlight) {
        // The value none is not in the table and gives an invalid colour. With the flag set, that
        // removes a highlight inherited from a style.
        c.highlight = highlightColors().value(docxAttr(highlight, "val"));
        patch.set(F::Highlight);
    }
    if (vertAlign) {
        const QString value = docxAttr(vertAlign, "val").toLower();
        // Values other than the two raised or lowered ones mean baseline, flagged as well, so a
        // run can return to normal inside a superscript style.
        c.vertAlign = value == QLatin1String("superscript") ? CharProps::kSuperscript
            : value == QLatin1String("subscript")           ? CharProps::kSubscript
                                                            : CharProps::kBaseline;
        patch.set(F::VertAlign);
    }
    if (position) {
        // In half points, positive upwards: 6 raises the text by 3 points and -6 lowers it by as
        // much.
        c.positionHalfPoints = valOr(position, 0);
        patch.set(F::Position);
    }
    if (spacing) {
        // In twips added after each character; a negative value draws the text together.
        c.charSpacingTwips = valOr(spacing, 0);
        patch.set(F::CharSpacing);
    }
    if (w) {
        // The fallback is 100 percent, the natural width, because 0 would leave the text without
        // any width.
        c.scalePercent = valOr(w, 100);
        patch.set(F::Scale);
    }
    return patch;
}

} // namespace docmodel
