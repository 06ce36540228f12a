#pragma once

#include "docmodel/document.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace pugi {
class xml_node;
}

namespace docmodel {

struct DocxTheme;

// Which fields or field groups of a properties patch its element stated.
struct PatchFlags {
    std::uint32_t flags = 0;

    bool has(std::uint32_t flag) const { return flags & (1u << flag); }
    void set(std::uint32_t flag) { flags |= 1u << flag; }
};

// Paragraph properties read from one pPr, with a flag per property group that
// the element set, so that defaults, styles, list levels and direct
// formatting can be laid over one another in that order.
struct ParaPropsPatch : PatchFlags {
    enum Flag : std::uint32_t {
        Alignment,       // alignment and bidi together
        IndentLeft,
        IndentRight,
        IndentFirstLine,
        SpacingBefore,
        SpacingAfter,
        SpacingBeforeAuto,
        SpacingAfterAuto,
        Line,            // lineRule and lineValue together
        KeepNext,
        ContextualSpacing,
        SnapToGrid,
        KeepLines,
        PageBreakBefore,
        WidowControl,
        Tabs,            // stops laid over the inherited ones, and those cleared
        Borders,         // all five sides
        Shading,
        OutlineLevel,
    };

    ParaProps props;
    // Positions of inherited stops that this element clears.
    std::vector<int> clearedTabs;
};

// Character properties read from one rPr, one flag per CharProps field.
struct CharPropsPatch : PatchFlags {
    enum Flag : std::uint32_t {
        FontAscii,
        FontEastAsia,
        FontHint,
        FontHAnsi,
        FontCs,
        Size,
        Bold,
        Italic,
        Strike,
        SmallCaps,
        AllCaps,
        Hidden,
        Underline,
        Color,
        Highlight,
        VertAlign,
        Position,
        CharSpacing,
        Scale,
    };

    CharProps props;
};

// Copies the flagged groups; spacing in lines whenever the patch holds 0 or more.
void applyParaPropsPatch(ParaProps& target, const ParaPropsPatch& patch);
void applyCharPropsPatch(CharProps& target, const CharPropsPatch& patch);

ParaPropsPatch readParagraphProperties(const pugi::xml_node& pPr, const DocxTheme& theme);
CharPropsPatch readRunProperties(const pugi::xml_node& rPr, const DocxTheme& theme);
Border readBorder(const pugi::xml_node& side, const DocxTheme& theme);

// The typeface of one font slot: the explicit name, else the theme's major or
// minor face named by the theme attribute.
QString resolveThemeFont(const DocxTheme& theme, const QString& explicitName, const QString& themeAttribute,
                         bool eastAsian);
// One indent from its twips attribute, else from its hundredths-of-a-character
// attribute (220 twips per character).
int readIndentTwips(const pugi::xml_node& indentation, const char* twipsAttribute, const char* charsAttribute,
                    bool* given);
// A margin side ("top", ...) in twips from a child with w and type (empty or dxa).
void readDxaWidth(const pugi::xml_node& parent, const char* childName, int* value);
void readDxaWidth(const pugi::xml_node& parent, const char* childName, int* value, bool* found);

} // namespace docmodel
