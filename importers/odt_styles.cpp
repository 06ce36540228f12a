/*
 * Turns style elements into patches holding only what each style states, and resolves a style name
 * by laying the patches of its parent chain over one another, farthest ancestor first.
 * readFontFaces has to run before readStyles, because font names are replaced by families while a
 * style is read. Parents are looked up by name only on resolution, so a parent may be read after
 * its child or from another container. Resolved character formatting is cached until the next
 * readStyles; paragraph properties are worked out on each call, so the page direction set by then
 * counts.
 */
#include "importers/odt_styles.h"

#include "core/color_value.h"
#include "docmodel/docx_xml.h"

#include <pugixml.hpp>

#include <QColor>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <vector>

namespace docmodel::odt {
namespace {

// Style parents followed; a cycle ends here.
constexpr int kMaxStyleChain = 8;

QColor hashColor(const QString& text)
{
    return color_value::fromHashHex(text);
}

// A length or nothing: percentages and words are not lengths here.
bool readLength(const pugi::xml_node& props, const char* name, int* twips)
{
    // On false *twips keeps its old value, so a caller may pass a field directly and fall back to
    // something else.
    const QString value = docxAttr(props, name).trimmed();
    if (value.isEmpty() || value.endsWith(QLatin1Char('%')))
        return false;
    *twips = parseLength(value);
    return true;
}

QString unquoted(QString name)
{
    name = name.trimmed();
    if (name.size() >= 2 && (name.startsWith(QLatin1Char('\'')) || name.startsWith(QLatin1Char('"'))))
        name = name.mid(1, name.size() - 2);
    // The second trim removes spaces that stood inside the quotes.
    return name.trimmed();
}

// "0.5pt solid #000000" in any order; "none" or "hidden" draw nothing.
Border parseBorder(const QString& value)
{
    Border border;
    const QStringList tokens = value.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Tells a stated line style from the default one, so that a width on its own can still turn
    // into a line below.
    bool styled = false;
    for (const QString& token : tokens) {
        const QString word = token.toLower();
        if (word == QLatin1String("none") || word == QLatin1String("hidden"))
            return Border();
        if (token.startsWith(QLatin1Char('#'))) {
            border.color = hashColor(token);
        } else if (word == QLatin1String("double")) {
            border.style = Border::kDouble;
            styled = true;
        } else if (word == QLatin1String("dotted")) {
            border.style = Border::kDotted;
            styled = true;
        } else if (word == QLatin1String("dashed")) {
            border.style = Border::kDashed;
            styled = true;
        } else if (word == QLatin1String("solid") || word == QLatin1String("groove") || word == QLatin1String("ridge")
                   || word == QLatin1String("inset") || word == QLatin1String("outset")) {
            border.style = Border::kSingle;
            styled = true;
        } else if (word == QLatin1String("thin") || word == QLatin1String("medium")
                   || word == QLatin1String("thick")) {
            // Widths are eighths of a point: thin is half a point, medium one, thick one and a
            // half.
            border.widthEighths = word == QLatin1String("thin") ? 4 : word == QLatin1String("medium") ? 8 : 12;
        } else if (const int twips = parseLength(token); twips > 0) {
            // A twip is 1/20 point, hence 0.4 eighths: "0.5pt" is 10 twips and gives 4. A hairline
            // of 1 twip would round to 0, which stands for no width below, so it is raised to 1.
            border.widthEighths = std::max(1, int(std::lround(twips * 0.4)));
        }
    }
    // A width without a style word draws a single line; a style word without a width gets half a
    // point. So "1pt #000000" and "solid" both show.
    if (!styled && border.widthEighths > 0)
        border.style = Border::kSingle;
    if (border.style != Border::kNone && border.widthEighths == 0)
        border.widthEighths = 4;
    return border;
}

} // namespace

// Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2, where std::lround would
// give -3. Infinity and NaN give 0.
int roundHalfUp(double value)
{
    return std::isfinite(value) ? clampToInt(std::floor(value + 0.5)) : 0;
}

int parseLength(const QString& input)
{
    QString text = input.trimmed();
    // Twips per unit, at 1440 to the inch; a pixel is 1/96 inch. Each suffix has two characters,
    // which the chop(2) below relies on. "2.54cm" becomes 2.54 * 566.929, rounded to 1440.
    static const std::pair<const char*, double> units[] = {
        {"cm", 566.929}, {"mm", 56.6929}, {"in", 1440.0}, {"pt", 20.0}, {"px", 15.0}};
    double factor = 20.0;
    for (const auto& unit : units) {
        if (text.endsWith(QLatin1String(unit.first))) {
            text.chop(2);
            factor = unit.second;
            break;
        }
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? roundHalfUp(value * factor) : 0;
}

// A patch holds either an absolute size or a pending factor, not both; the branches here keep it
// so. They run before the flags are joined, because they must see whether this patch had a size of
// its own.
void TextPatch::merge(const TextPatch& from)
{
    if (from.sizeFactor > 0.0 && !from.patch.has(CharPropsPatch::Size)) {
        // With an absolute size here the percentage resolves at once: 24 half-points under 50%
        // become 12. Without one the factors multiply, so 80% under 50% waits as 0.4.
        if (patch.has(CharPropsPatch::Size))
            patch.props.sizeHalfPoints = roundHalfUp(patch.props.sizeHalfPoints * from.sizeFactor);
        else
            sizeFactor = (sizeFactor > 0.0 ? sizeFactor : 1.0) * from.sizeFactor;
    } else if (from.patch.has(CharPropsPatch::Size)) {
        // An absolute size laid on top makes the percentage collected so far meaningless.
        sizeFactor = 0.0;
    }
    applyCharPropsPatch(patch.props, from.patch);
    patch.flags |= from.patch.flags;
}

void TextPatch::applyTo(CharProps& chp) const
{
    applyCharPropsPatch(chp, patch);
    if (sizeFactor > 0.0 && !patch.has(CharPropsPatch::Size)) {
        // ODF's default size is 12 points.
        const int base = chp.sizeHalfPoints > 0 ? chp.sizeHalfPoints : 24;
        // The result is at least 1, since a size of 0 is taken as unset when the next percentage
        // looks for its base.
        chp.sizeHalfPoints = std::max(1, roundHalfUp(base * sizeFactor));
    }
}

void ParagraphPatch::merge(const ParagraphPatch& from)
{
    applyParaPropsPatch(patch.props, from.patch);
    patch.flags |= from.patch.flags;
    // Empty and -1 mean "not stated" and leave the lower value alone; a stated 0 does replace a 1,
    // which is how a child cancels its parent's break or direction.
    if (!from.textAlign.isEmpty())
        textAlign = from.textAlign;
    if (from.rightToLeft >= 0)
        rightToLeft = from.rightToLeft;
    if (from.breakAfter >= 0)
        breakAfter = from.breakAfter;
}

void StyleSheet::readFontFaces(const pugi::xml_node& root)
{
    // The caller may pass the declarations element itself or a node above it.
    const pugi::xml_node decls = hasLocalName(root, "font-face-decls") ? root : firstDescendant(root, "font-face-decls");
    for (pugi::xml_node face = decls.first_child(); face; face = face.next_sibling()) {
        if (face.type() != pugi::node_element || !hasLocalName(face, "font-face"))
            continue;
        const std::string name = docxAttrRaw(face, "name");
        const QString family = unquoted(docxAttr(face, "font-family"));
        // A face without a family is left out, so a font name that refers to it is later used as
        // the family name itself. A repeated name takes the later family.
        if (!name.empty() && !family.isEmpty())
            fontFaces_[name] = family;
    }
}

TextPatch StyleSheet::readTextProperties(const pugi::xml_node& style) const
{
    using F = CharPropsPatch;
    TextPatch text;
    const pugi::xml_node props = docxChild(style, "text-properties");
    if (!props)
        return text;
    // Each field written below is paired with its flag, even when the value equals the default:
    // the flag marks it as stated, and so lets it override a parent.
    CharPropsPatch& patch = text.patch;
    CharProps& chp = patch.props;
    // A font name wins over a family attribute and is replaced by its declared family; an
    // undeclared name stands for itself. Of a family list only the first entry is kept: "'Some
    // Serif', serif" gives Some Serif.
    const auto family = [&](const char* nameAttribute, const char* familyAttribute) {
        const std::string name = docxAttrRaw(props, nameAttribute);
        if (!name.empty()) {
            const auto found = fontFaces_.find(name);
            return found != fontFaces_.end() ? found->second : QString::fromStdString(name);
        }
        return unquoted(docxAttr(props, familyAttribute).section(QLatin1Char(','), 0, 0));
    };
    if (const QString latin = family("font-name", "font-family"); !latin.isEmpty()) {
        chp.fontAscii = chp.fontHAnsi = latin;
        patch.set(F::FontAscii);
        patch.set(F::FontHAnsi);
    }
    if (const QString asian = family("font-name-asian", "font-family-asian"); !asian.isEmpty()) {
        chp.fontEastAsia = asian;
        patch.set(F::FontEastAsia);
    }
    if (const QString complex = family("font-name-complex", "font-family-complex"); !complex.isEmpty()) {
        chp.fontCs = complex;
        patch.set(F::FontCs);
    }
    const QString size = docxAttr(props, "font-size").trimmed();
    if (size.endsWith(QLatin1Char('%'))) {
        bool ok = false;
        // A percentage cannot be resolved here, as the inherited size is not known until the chain
        // is walked. "80%" waits as 0.8; one that is zero, negative or unparsable leaves the size
        // unstated.
        const double percent = size.chopped(1).toDouble(&ok);
        if (ok && percent > 0)
            text.sizeFactor = percent / 100.0;
    } else if (!size.isEmpty()) {
        // Ten twips make a half-point: "10.5pt" is 210 twips, hence 21.
        chp.sizeHalfPoints = roundHalfUp(parseLength(size) / 10.0);
        patch.set(F::Size);
    }
    const QString weight = docxAttr(props, "font-weight");
    if (!weight.isEmpty()) {
        bool numeric = false;
        const int value = weight.toInt(&numeric);
        // Numeric weights count as bold from 600 up, so "500" states not bold, just as "normal"
        // does.
        chp.bold = numeric ? value >= 600 : weight == QLatin1String("bold") || weight == QLatin1String("bolder");
        patch.set(F::Bold);
    }
    const QString slant = docxAttr(props, "font-style");
    if (!slant.isEmpty()) {
        chp.italic = slant == QLatin1String("italic") || slant == QLatin1String("oblique");
        patch.set(F::Italic);
    }
    const QString underline = docxAttr(props, "text-underline-style");
    if (!underline.isEmpty()) {
        // The double type matters only when a line is drawn at all; wavy, dotted and other styles
        // become a single underline.
        chp.underline = underline == QLatin1String("none") ? CharProps::kUnderlineNone
            : docxAttr(props, "text-underline-type") == QLatin1String("double") ? CharProps::kUnderlineDouble
                                                                                : CharProps::kUnderlineSingle;
        patch.set(F::Underline);
    }
    const QString strike = docxAttr(props, "text-line-through-style");
    if (!strike.isEmpty()) {
        chp.strike = strike != QLatin1String("none");
        patch.set(F::Strike);
    }
    const QString position = docxAttr(props, "text-position").trimmed();
    if (!position.isEmpty()) {
        // Only the first token decides: "-33% 58%" gives -33, a subscript. For "super 58%" the
        // number parses as 0 and the prefix decides. "0% 100%" states the baseline, which undoes a
        // raised parent.
        const double raise = position.section(QLatin1Char(' '), 0, 0).remove(QLatin1Char('%')).toDouble();
        chp.vertAlign = position.startsWith(QLatin1String("super")) || raise > 0 ? CharProps::kSuperscript
            : position.startsWith(QLatin1String("sub")) || raise < 0            ? CharProps::kSubscript
                                                                                : CharProps::kBaseline;
        patch.set(F::VertAlign);
    }
    if (const QColor color = hashColor(docxAttr(props, "color")); color.isValid()) {
        chp.color = color;
        patch.set(F::Color);
    }
    const QString background = docxAttr(props, "background-color");
    if (background == QLatin1String("transparent")) {
        // An invalid color with its flag set means "no highlight" and removes the parent's; a
        // value that is not a color sets no flag and inherits.
        chp.highlight = QColor();
        patch.set(F::Highlight);
    } else if (const QColor color = hashColor(background); color.isValid()) {
        chp.highlight = color;
        patch.set(F::Highlight);
    }
    if (const QString variant = docxAttr(props, "font-variant"); !variant.isEmpty()) {
        chp.smallCaps = variant == QLatin1String("small-caps");
        patch.set(F::SmallCaps);
    }
    if (const QString transform = docxAttr(props, "text-transform"); !transform.isEmpty()) {
        chp.allCaps = transform == QLatin1String("uppercase");
        patch.set(F::AllCaps);
    }
    if (const QString display = docxAttr(props, "display"); !display.isEmpty()) {
        chp.hidden = display == QLatin1String("none");
        patch.set(F::Hidden);
    }
    return text;
}

ParagraphPatch StyleSheet::readParagraphProperties(const pugi::xml_node& style) const
{
    using F = ParaPropsPatch;
    ParagraphPatch paragraph;
    const pugi::xml_node props = docxChild(style, "paragraph-properties");
    if (!props)
        return paragraph;
    ParaPropsPatch& patch = paragraph.patch;
    ParaProps& p = patch.props;
    paragraph.textAlign = docxAttr(props, "text-align");
    // "rl-tb" is right to left; "lr-tb" and vertical modes such as "tb-rl" count as left to right.
    // Other values, "page" among them, stay unstated, so the chain or the page layout decides.
    const QString mode = docxAttr(props, "writing-mode");
    if (mode.startsWith(QLatin1String("rl")))
        paragraph.rightToLeft = 1;
    else if (mode.startsWith(QLatin1String("lr")) || mode.startsWith(QLatin1String("tb")))
        paragraph.rightToLeft = 0;
    int all = 0;
    // The shorthand fills just the sides that have no readable length of their own: margin 1cm
    // with margin-left 2cm gives 1134 twips on the left and 567 on the other three.
    const bool allGiven = readLength(props, "margin", &all);
    const struct {
        const char* name;
        int ParaProps::*field;
        std::uint32_t flag;
    } lengths[] = {{"margin-left", &ParaProps::indentLeftTwips, F::IndentLeft},
                   {"margin-right", &ParaProps::indentRightTwips, F::IndentRight},
                   {"margin-top", &ParaProps::spacingBeforeTwips, F::SpacingBefore},
                   {"margin-bottom", &ParaProps::spacingAfterTwips, F::SpacingAfter}};
    for (const auto& length : lengths) {
        // The length goes straight into the field that the member pointer names.
        if (readLength(props, length.name, &(p.*length.field))) {
            patch.set(length.flag);
        } else if (allGiven) {
            p.*length.field = all;
            patch.set(length.flag);
        }
    }
    if (readLength(props, "text-indent", &p.indentFirstLineTwips))
        patch.set(F::IndentFirstLine);
    const QString lineHeight = docxAttr(props, "line-height").trimmed();
    if (lineHeight.endsWith(QLatin1Char('%'))) {
        p.lineRule = ParaProps::kLineAuto;
        // Automatic line spacing counts 240 as a single line, so 100% is 240 and 150% is 360.
        p.lineValue = roundHalfUp(lineHeight.chopped(1).toDouble() * 2.4);
        patch.set(F::Line);
    } else if (lineHeight == QLatin1String("normal")) {
        p.lineRule = ParaProps::kLineAuto;
        p.lineValue = 240;
        patch.set(F::Line);
    } else if (!lineHeight.isEmpty()) {
        // A fixed height is kept as a minimum, so taller content can still enlarge the line.
        // line-height-at-least is consulted only when line-height is absent.
        p.lineRule = ParaProps::kLineAtLeast;
        p.lineValue = parseLength(lineHeight);
        patch.set(F::Line);
    } else if (int least = 0; readLength(props, "line-height-at-least", &least)) {
        p.lineRule = ParaProps::kLineAtLeast;
        p.lineValue = least;
        patch.set(F::Line);
    }
    const QString background = docxAttr(props, "background-color");
    if (background == QLatin1String("transparent")) {
        p.shading = QColor();
        patch.set(F::Shading);
    } else if (const QColor color = hashColor(background); color.isValid()) {
        p.shading = color;
        patch.set(F::Shading);
    }
    if (const QString before = docxAttr(props, "break-before"); !before.isEmpty()) {
        // Values other than "page", such as "auto", are stored as a stated false, which cancels a
        // break inherited from the parent.
        p.pageBreakBefore = before == QLatin1String("page");
        patch.set(F::PageBreakBefore);
    }
    if (const QString after = docxAttr(props, "break-after"); !after.isEmpty())
        paragraph.breakAfter = after == QLatin1String("page") ? 1 : 0;
    if (const QString keep = docxAttr(props, "keep-with-next"); !keep.isEmpty()) {
        p.keepNext = keep == QLatin1String("always");
        patch.set(F::KeepNext);
    }
    return paragraph;
}

CellStyle StyleSheet::readCellProperties(const pugi::xml_node& style) const
{
    CellStyle cell;
    const pugi::xml_node props = docxChild(style, "table-cell-properties");
    if (!props)
        return cell;
    const Border all = parseBorder(docxAttr(props, "border"));
    // A side that is given replaces the shorthand entirely, so "none" on one side removes that
    // line while the others keep theirs.
    const auto side = [&](const char* name) {
        const QString value = docxAttr(props, name);
        return value.isEmpty() ? all : parseBorder(value);
    };
    cell.borders.top = side("border-top");
    cell.borders.left = side("border-left");
    cell.borders.bottom = side("border-bottom");
    cell.borders.right = side("border-right");
    const QString background = docxAttr(props, "background-color");
    // Cell styles are not merged with a parent, so no flag is needed: transparent just leaves the
    // default, unset color.
    if (background != QLatin1String("transparent"))
        cell.shading = hashColor(background);
    const QString align = docxAttr(props, "vertical-align");
    cell.verticalAlign = align == QLatin1String("middle") ? TableCell::kCenter
        : align == QLatin1String("bottom")               ? TableCell::kBottom
                                                         : TableCell::kTop;
    int padding = 0;
    // Negative padding becomes 0, which keeps -1 free to mean that none was stated; a percentage
    // leaves it at -1.
    if (readLength(props, "padding", &padding))
        cell.paddingTwips = std::max(0, padding);
    return cell;
}

void StyleSheet::readStyles(const pugi::xml_node& container)
{
    for (pugi::xml_node element = container.first_child(); element; element = element.next_sibling()) {
        if (element.type() != pugi::node_element)
            continue;
        const std::string family = docxAttrRaw(element, "family");
        if (hasLocalName(element, "default-style")) {
            // The default styles of other families are skipped. Calls for further containers keep
            // the default read earlier unless they bring one of their own, which replaces it
            // whole.
            if (family == "paragraph")
                default_ = {std::string(), readTextProperties(element), readParagraphProperties(element)};
            continue;
        }
        if (!hasLocalName(element, "style"))
            continue;
        const std::string name = docxAttrRaw(element, "name");
        if (name.empty())
            continue;
        if (family == "table-cell") {
            cellStyles_[name] = readCellProperties(element);
            continue;
        }
        Style style {docxAttrRaw(element, "parent-style-name"), readTextProperties(element),
                     readParagraphProperties(element)};
        // Text styles format characters only; paragraph styles (and styles
        // of any other family) serve both.
        if (family != "text")
            paragraphStyles_[name] = style;
        // Must come after the copy into paragraphStyles_, because the move empties style.
        characterStyles_[name] = std::move(style);
    }
    // A new style may be the parent of one already resolved, so the whole cache goes. References
    // returned by textPatch end here.
    resolvedChar_.clear();
    resolvedText_.clear();
}

void StyleSheet::readPageDirection(const pugi::xml_node& pageLayoutProperties)
{
    // The caches need no clearing, as they hold character formatting only, which does not depend
    // on direction.
    pageRightToLeft_ = docxAttr(pageLayoutProperties, "writing-mode").startsWith(QLatin1String("rl"));
}

// Collects the chain from child to ancestor, then calls f in reverse, so that the named style
// comes last and wins. An unknown name calls f not at all; an unknown parent ends the chain with
// what was found so far. Beyond kMaxStyleChain styles the farthest ancestors are dropped.
template <typename F>
void StyleSheet::forChain(const std::map<std::string, Style>& styles, const std::string& name, F&& f) const
{
    std::vector<const Style*> chain;
    std::string current = name;
    while (!current.empty() && chain.size() < std::size_t(kMaxStyleChain)) {
        const auto found = styles.find(current);
        if (found == styles.end())
            break;
        chain.push_back(&found->second);
        current = found->second.parentName;
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        f(**it);
}

CharProps StyleSheet::paragraphCharProps(const std::string& name)
{
    const auto known = resolvedChar_.find(name);
    if (known != resolvedChar_.end())
        return known->second;
    // Patches are applied one by one to real values, so each percentage works on the size below
    // it: a default of 24 half-points, a parent of 150% and a child of 50% give 36, then 18. An
    // unknown name gets the default alone.
    CharProps chp;
    default_.text.applyTo(chp);
    forChain(paragraphStyles_, name, [&](const Style& style) { style.text.applyTo(chp); });
    return resolvedChar_.emplace(name, chp).first->second;
}

const TextPatch& StyleSheet::textPatch(const std::string& name)
{
    const auto known = resolvedText_.find(name);
    if (known != resolvedText_.end())
        return known->second;
    // The default style is left out: a span lies over its paragraph's properties, which already
    // include it, and adding it would reset what the paragraph changed. Percentages stay pending
    // in sizeFactor.
    TextPatch patch;
    forChain(characterStyles_, name, [&](const Style& style) { patch.merge(style.text); });
    // Later insertions do not move the elements of an unordered_map, so the reference lasts until
    // the cache is cleared.
    return resolvedText_.emplace(name, patch).first->second;
}

ParaProps StyleSheet::paragraphProps(const std::string& name, bool* breakAfter)
{
    ParagraphPatch merged = default_.paragraph;
    forChain(paragraphStyles_, name, [&](const Style& style) { merged.merge(style.paragraph); });
    ParaProps props;
    applyParaPropsPatch(props, merged.patch);
    // Settled before the alignment, which depends on it. The page's direction applies only when
    // neither the chain nor the default style states one.
    const bool rightToLeft = merged.rightToLeft >= 0 ? merged.rightToLeft == 1 : pageRightToLeft_;
    props.bidi = rightToLeft;
    // The model names sides by the paragraph's direction: left and right of
    // the page turn round for a right-to-left one.
    const QString& align = merged.textAlign;
    // In a right-to-left paragraph "right" is the side where lines start and becomes kLeft. "end"
    // is kRight in both directions; "start", an empty value and unknown words end up as kLeft.
    if (align == QLatin1String("center"))
        props.alignment = ParaProps::kCenter;
    else if (align == QLatin1String("justify"))
        props.alignment = ParaProps::kJustify;
    else if (align == QLatin1String("end"))
        props.alignment = ParaProps::kRight;
    else if (align == QLatin1String("right"))
        props.alignment = rightToLeft ? ParaProps::kLeft : ParaProps::kRight;
    else if (align == QLatin1String("left"))
        props.alignment = rightToLeft ? ParaProps::kRight : ParaProps::kLeft;
    else
        props.alignment = ParaProps::kLeft;
    // The caller may pass null; a break that is not stated counts as none.
    if (breakAfter)
        *breakAfter = merged.breakAfter == 1;
    return props;
}

const CellStyle* StyleSheet::cellStyle(const std::string& name) const
{
    // An unknown name gives null rather than a default style, so callers have to check.
    const auto found = cellStyles_.find(name);
    return found == cellStyles_.end() ? nullptr : &found->second;
}

} // namespace docmodel::odt
