/*
 * Fills a Section from one sectPr by laying the children it knows over the values the struct
 * starts with. Attributes are read in two ways: page size and the four margin sides change a field
 * only when they parse as a number, while others take a fixed fallback once their parent element
 * exists. Header and footer references come last and go through the relationships to reach a part.
 */
#include "docmodel/docx_sections.h"

#include "docmodel/docx_xml.h"

#include <cstring>

namespace docmodel {
namespace {

// A missing or unreadable attribute leaves the field as it was, so a pgSz that states only w keeps
// the default height.
void readIfNumber(const pugi::xml_node& node, const char* name, int* field)
{
    int value = 0;
    if (parseInt(docxAttrRaw(node, name), &value))
        *field = value;
}

} // namespace

Section readSectionProperties(const pugi::xml_node& sectPr, const Relationships& relationships)
{
    Section section;
    if (!sectPr)
        return section;

    if (const pugi::xml_node type = docxChild(sectPr, "type")) {
        const QString value = docxAttr(type, "val").toLower();
        if (value == QLatin1String("continuous"))
            section.breakType = Section::kContinuous;
        else if (value == QLatin1String("evenpage"))
            section.breakType = Section::kEvenPage;
        else if (value == QLatin1String("oddpage"))
            section.breakType = Section::kOddPage;
        else if (value == QLatin1String("nextcolumn"))
            section.breakType = Section::kNextColumn;
    }
    if (const pugi::xml_node size = docxChild(sectPr, "pgSz")) {
        readIfNumber(size, "w", &section.pageWidthTwips);
        readIfNumber(size, "h", &section.pageHeightTwips);
    }
    if (const pugi::xml_node margins = docxChild(sectPr, "pgMar")) {
        readIfNumber(margins, "top", &section.marginTopTwips);
        readIfNumber(margins, "right", &section.marginRightTwips);
        readIfNumber(margins, "bottom", &section.marginBottomTwips);
        readIfNumber(margins, "left", &section.marginLeftTwips);
        // Unlike the four sides, these are set whenever pgMar is there: without a header attribute
        // the distance becomes 720 twips, half an inch.
        section.headerMarginTwips = intAttribute(margins, "header", 720);
        section.footerMarginTwips = intAttribute(margins, "footer", 720);
        section.gutterTwips = intAttribute(margins, "gutter", 0);
    }
    if (const pugi::xml_node cols = docxChild(sectPr, "cols")) {
        const int count = intAttribute(cols, "num", 1);
        // A count of 0 or less is read as a single column.
        section.columnCount = count > 1 ? count : 1;
        section.columnSpacingTwips = intAttribute(cols, "space", 0);
    }
    section.titlePage = bool(docxChild(sectPr, "titlePg"));
    if (const pugi::xml_node grid = docxChild(sectPr, "docGrid")) {
        const char* type = docxAttrRaw(grid, "type");
        // The pitch is taken for these grid types alone; with another type the line grid field
        // keeps its default.
        if (std::strcmp(type, "lines") == 0 || std::strcmp(type, "linesAndChars") == 0
            || std::strcmp(type, "snapToChars") == 0) {
            const int pitch = intAttribute(grid, "linePitch", 0);
            section.lineGridPitchTwips = pitch > 0 ? pitch : 0;
        }
    }
    for (pugi::xml_node item = sectPr.first_child(); item; item = item.next_sibling()) {
        if (item.type() != pugi::node_element)
            continue;
        std::map<QString, QString>* refs = hasLocalName(item, "headerReference") ? &section.headerRefs
            : hasLocalName(item, "footerReference")                            ? &section.footerRefs
                                                                               : nullptr;
        if (!refs)
            continue;
        const QString target = internalTarget(relationships, docxAttr(item, "id"));
        // A reference that resolves to no target is left out, and a later one of the same type
        // replaces the earlier.
        if (!target.isEmpty())
            (*refs)[docxAttr(item, "type")] = target;
    }
    return section;
}

} // namespace docmodel
