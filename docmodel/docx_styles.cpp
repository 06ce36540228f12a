/*
 * Reads word/styles.xml into a DocxStyles sheet and answers what a style gives a paragraph or run.
 * readDocxStyles collects the document defaults and one definition per style id, with borders,
 * margins, conditional formats and look for table styles, then has resolveChains merge each style
 * with its basedOn ancestors into `resolved`. The heading, numbering and property lookups read
 * `resolved`, so an edit to `styles` shows up there after resolveChains has run again. chain walks
 * `styles` itself, because the table-style fields are not part of the merged result.
 */
#include "docmodel/docx_styles.h"

#include "docmodel/docx_theme.h"
#include "docmodel/docx_xml.h"

#include <QSet>

#include <cstring>

namespace docmodel {
namespace {

int levelFromText(const QString& text)
{
    // The scan starts at 7, just past the word, and the first digit decides: "Heading 2" gives 2,
    // "heading 10" gives 1, and "Heading 0" leaves the loop and ends at 0.
    if (text.toLower().startsWith(QLatin1String("heading"))) {
        for (int i = 7; i < text.size(); ++i) {
            if (text.at(i).isDigit()) {
                const int level = text.at(i).digitValue();
                if (level >= 1 && level <= 9)
                    return level;
                break;
            }
        }
    }
    static const QString cjkHeading = QString::fromUtf8("\xe6\xa0\x87\xe9\xa2\x98");
    // The digit must stand directly behind the two-character word, at index 2; with a space
    // between them the result is 0.
    if (text.startsWith(cjkHeading) && text.size() > 2 && text.at(2).isDigit()) {
        const int level = text.at(2).digitValue();
        if (level >= 1 && level <= 9)
            return level;
    }
    return 0;
}

// Writes all six sides, stated or not, so the result replaces a set of borders as a whole.
// readCondition keeps a flag per side instead.
void readCellBorderSides(const pugi::xml_node& borders, const DocxTheme& theme, CellBorders* out)
{
    out->top = readBorder(docxChild(borders, "top"), theme);
    out->left = readBorder(docxChild(borders, "left"), theme);
    out->bottom = readBorder(docxChild(borders, "bottom"), theme);
    out->right = readBorder(docxChild(borders, "right"), theme);
    out->insideHorizontal = readBorder(docxChild(borders, "insideH"), theme);
    out->insideVertical = readBorder(docxChild(borders, "insideV"), theme);
}

ConditionalCellFormat readCondition(const pugi::xml_node& stylePr, const DocxTheme& theme)
{
    ConditionalCellFormat condition;
    const pugi::xml_node tcPr = docxChild(stylePr, "tcPr");
    if (const pugi::xml_node shd = docxChild(tcPr, "shd"))
        condition.shading = readHexColor(docxAttrRaw(shd, "fill"));
    if (const pugi::xml_node borders = docxChild(tcPr, "tcBorders")) {
        // The flag records that the side is present at all, so a side stated as "none" can still
        // override a weaker format, while an absent side leaves the weaker one in place.
        auto side = [&](const char* name, Border* border, bool* has) {
            if (const pugi::xml_node node = docxChild(borders, name)) {
                *border = readBorder(node, theme);
                *has = true;
            }
        };
        side("top", &condition.borders.top, &condition.hasTop);
        side("left", &condition.borders.left, &condition.hasLeft);
        side("bottom", &condition.borders.bottom, &condition.hasBottom);
        side("right", &condition.borders.right, &condition.hasRight);
        side("insideH", &condition.borders.insideHorizontal, &condition.hasInsideH);
        side("insideV", &condition.borders.insideVertical, &condition.hasInsideV);
    }
    return condition;
}

void readTableStyle(const pugi::xml_node& style, const DocxTheme& theme, DocxStyleDef* def)
{
    const pugi::xml_node tblPr = docxChild(style, "tblPr");
    if (const pugi::xml_node borders = docxChild(tblPr, "tblBorders")) {
        def->hasTableBorders = true;
        def->tableBorders.top = readBorder(docxChild(borders, "top"), theme);
        def->tableBorders.left = readBorder(docxChild(borders, "left"), theme);
        def->tableBorders.bottom = readBorder(docxChild(borders, "bottom"), theme);
        def->tableBorders.right = readBorder(docxChild(borders, "right"), theme);
        def->tableInsideH = readBorder(docxChild(borders, "insideH"), theme);
        def->tableInsideV = readBorder(docxChild(borders, "insideV"), theme);
    }
    // The margins start at -1, and buildTable takes values from 0 up as stated, so a side missing
    // here can still come from an ancestor style.
    if (const pugi::xml_node margins = docxChild(tblPr, "tblCellMar")) {
        readDxaWidth(margins, "top", &def->cellMarginTop);
        readDxaWidth(margins, "left", &def->cellMarginLeft);
        readDxaWidth(margins, "bottom", &def->cellMarginBottom);
        readDxaWidth(margins, "right", &def->cellMarginRight);
    }
    if (const pugi::xml_node borders = docxChild(docxChild(style, "tcPr"), "tcBorders")) {
        def->hasCellBorders = true;
        readCellBorderSides(borders, theme, &def->cellBorders);
    }
    for (pugi::xml_node item = style.first_child(); item; item = item.next_sibling()) {
        if (item.type() != pugi::node_element || !hasLocalName(item, "tblStylePr"))
            continue;
        const QString type = docxAttr(item, "type");
        // Keyed by type, so a repeated type within one style keeps its last entry. Ancestors are
        // not merged here; buildTable does that along the chain.
        if (!type.isEmpty())
            def->conditions[type] = readCondition(item, theme);
    }
    if (const pugi::xml_node look = docxChild(tblPr, "tblLook")) {
        def->look.present = true;
        def->look.firstRow = readFlagAttribute(look, "firstRow");
        def->look.lastRow = readFlagAttribute(look, "lastRow");
        def->look.firstColumn = readFlagAttribute(look, "firstColumn");
        def->look.lastColumn = readFlagAttribute(look, "lastColumn");
        def->look.noHBand = readFlagAttribute(look, "noHBand");
        def->look.noVBand = readFlagAttribute(look, "noVBand");
    }
}

} // namespace

// The name is tried before the id, so a style whose name says nothing still gets level 2 from an
// id such as "Heading2".
int headingLevelFromName(const QString& name, const QString& styleId)
{
    if (const int level = levelFromText(name))
        return level;
    return levelFromText(styleId);
}

namespace {

// Lays `own` over `base`: one patch that applies as the two did in turn.
template <typename Patch>
Patch mergedPatch(const Patch& base, const Patch& own, void (*apply)(decltype(Patch::props)&, const Patch&))
{
    Patch merged;
    // The base goes in first so that `own` wins where both set a property. The united flags mark
    // what either of them set.
    apply(merged.props, base);
    apply(merged.props, own);
    merged.flags = base.flags | own.flags;
    return merged;
}

// Expects `base` to be fully resolved already; null means the chain ends here and the style is
// laid over an empty result.
ResolvedDocxStyle resolvedOver(const ResolvedDocxStyle* base, const DocxStyleDef& style)
{
    ResolvedDocxStyle out;
    const ResolvedDocxStyle empty;
    const ResolvedDocxStyle& under = base ? *base : empty;
    out.runProps = mergedPatch(under.runProps, style.runProps, &applyCharPropsPatch);
    out.paraProps = mergedPatch(under.paraProps, style.paraProps, &applyParaPropsPatch);
    out.headingLevel = style.headingLevel > 0 ? style.headingLevel : under.headingLevel;
    // The list id and its level are taken as a pair from one style, so a level is not combined
    // with another style's list. Any non-empty numId counts, "0" included, and hides the
    // ancestor's numbering.
    if (!style.numId.isEmpty() && style.ilvl >= 0) {
        out.numId = style.numId;
        out.ilvl = style.ilvl;
    } else {
        out.numId = under.numId;
        out.ilvl = under.ilvl;
    }
    return out;
}

} // namespace

void DocxStyles::resolveChains()
{
    resolved.clear();
    // Walks each chain up to the first style already resolved (or its end)
    // and resolves the styles met on the way back, so each style is visited
    // a bounded number of times and no recursion follows the chain.
    std::vector<std::map<QString, DocxStyleDef>::const_iterator> walk;
    QSet<QString> onWalk;
    for (auto start = styles.cbegin(); start != styles.cend(); ++start) {
        if (resolved.count(start->first))
            continue;
        walk.clear();
        onWalk.clear();
        const ResolvedDocxStyle* base = nullptr;
        // Three things end the climb: no parent or one already on this walk, a parent resolved
        // earlier (which becomes the base), or an id the sheet does not have. With A based on B
        // and B on A, the walk from A holds A and B and stops; B is then resolved without a parent
        // and A over B.
        for (auto at = start;;) {
            walk.push_back(at);
            onWalk.insert(at->first);
            const QString& next = at->second.basedOn;
            if (next.isEmpty() || onWalk.contains(next))
                break;
            const auto known = resolved.find(next);
            if (known != resolved.end()) {
                base = &known->second;
                break;
            }
            at = styles.find(next);
            if (at == styles.cend())
                break;
        }
        // Backwards, since a style needs its parent's result first: for C based on B based on A,
        // the order is A, B, C. `base` may point into the map while it grows because std::map does
        // not move its elements on insertion.
        for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
            auto inserted = resolved.emplace((*it)->first, resolvedOver(base, (*it)->second));
            base = &inserted.first->second;
        }
    }
}

// The pointers lead into `styles` and hold as long as those entries stay in the map. `cut` is set
// to true but not reset, so the caller must initialize it.
std::vector<const DocxStyleDef*> DocxStyles::chain(const QString& styleId, int maxLinks, bool* cut) const
{
    std::vector<const DocxStyleDef*> links;
    QSet<QString> visited;
    for (QString id = styleId; !id.isEmpty() && !visited.contains(id);) {
        const auto found = styles.find(id);
        if (found == styles.end())
            break;
        // Tested after the lookup, so `cut` reports a style that really exists: with maxLinks 2, a
        // chain of two is complete, while a chain of three returns two links and sets it.
        if (int(links.size()) >= maxLinks) {
            if (cut)
                *cut = true;
            break;
        }
        visited.insert(id);
        links.push_back(&found->second);
        id = found->second.basedOn;
    }
    return links;
}

int DocxStyles::headingLevel(const QString& styleId) const
{
    const auto found = resolved.find(styleId);
    return found == resolved.end() ? 0 : found->second.headingLevel;
}

// On false both outputs are left untouched, so the caller must not read them without checking the
// result.
bool DocxStyles::numberingFor(const QString& styleId, QString* numId, int* ilvl) const
{
    const auto found = resolved.find(styleId);
    if (found == resolved.end() || found->second.numId.isEmpty() || found->second.ilvl < 0)
        return false;
    *numId = found->second.numId;
    *ilvl = found->second.ilvl;
    return true;
}

// Applies the style chain alone; the document defaults are kept apart in defaultParaProps and must
// be applied beforehand to lie under it. An unknown id changes nothing.
void DocxStyles::resolveParaProps(const QString& styleId, ParaProps& props) const
{
    const auto found = resolved.find(styleId);
    if (found != resolved.end())
        applyParaPropsPatch(props, found->second.paraProps);
}

void DocxStyles::resolveCharProps(const QString& styleId, CharProps& props) const
{
    const auto found = resolved.find(styleId);
    if (found != resolved.end())
        applyCharPropsPatch(props, found->second.runProps);
}

DocxStyles readDocxStyles(const DocxPackageSource& package, const DocxTheme& theme)
{
    DocxStyles sheet;
    pugi::xml_document xml;
    // An unreadable part gives an empty sheet, on which lookups find no style, heading level or
    // numbering.
    if (!parseXmlBytes(package.readPart(QStringLiteral("word/styles.xml")), &xml))
        return sheet;
    const pugi::xml_node root = xml.document_element();
    const pugi::xml_node defaults = docxChild(root, "docDefaults");
    sheet.defaultRunProps = readRunProperties(docxChild(docxChild(defaults, "rPrDefault"), "rPr"), theme);
    sheet.defaultParaProps = readParagraphProperties(docxChild(docxChild(defaults, "pPrDefault"), "pPr"), theme);

    for (pugi::xml_node style = root.first_child(); style; style = style.next_sibling()) {
        if (style.type() != pugi::node_element || !hasLocalName(style, "style"))
            continue;
        const QString id = docxAttr(style, "styleId");
        if (id.isEmpty())
            continue;
        DocxStyleDef def;
        def.name = docxAttr(docxChild(style, "name"), "val");
        def.basedOn = docxAttr(docxChild(style, "basedOn"), "val");
        def.type = docxAttr(style, "type");
        def.runProps = readRunProperties(docxChild(style, "rPr"), theme);
        const pugi::xml_node pPr = docxChild(style, "pPr");
        def.paraProps = readParagraphProperties(pPr, theme);
        if (def.type == QLatin1String("table"))
            readTableStyle(style, theme, &def);
        // With a numPr present, a missing ilvl means level 0; without one, ilvl stays -1 and
        // numbering is inherited.
        if (const pugi::xml_node numPr = firstDescendant(pPr, "numPr")) {
            def.numId = docxAttr(docxChild(numPr, "numId"), "val");
            def.ilvl = intAttribute(docxChild(numPr, "ilvl"), "val", 0);
        }
        def.isDefault = std::strcmp(docxAttrRaw(style, "default"), "1") == 0;
        def.headingLevel = headingLevelFromName(def.name, id);
        int outline = -1;
        // Outline levels count from 0, so "2" makes heading level 3 and overrides what the name
        // suggested. Values outside 0 to 8 leave the level from the name.
        if (parseInt(docxAttrRaw(docxChild(pPr, "outlineLvl"), "val"), &outline) && outline >= 0 && outline <= 8)
            def.headingLevel = outline + 1;
        // A style without a type counts as a paragraph style here. If several are marked as
        // default, the last one is kept.
        if (def.isDefault && (def.type.isEmpty() || def.type == QLatin1String("paragraph")))
            sheet.defaultParagraphStyleId = id;
        sheet.styles[id] = std::move(def);
    }
    // Without a marked default, the first style in id order named "Normal", in any case, takes the
    // role; otherwise the id stays empty.
    if (sheet.defaultParagraphStyleId.isEmpty()) {
        for (const auto& entry : sheet.styles) {
            if (entry.second.name.compare(QLatin1String("Normal"), Qt::CaseInsensitive) == 0) {
                sheet.defaultParagraphStyleId = entry.first;
                break;
            }
        }
    }
    // Has to wait until the whole sheet is read, since basedOn may name a style that comes later
    // in the part.
    sheet.resolveChains();
    return sheet;
}

} // namespace docmodel
