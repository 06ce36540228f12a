#pragma once

#include "docmodel/docx_properties.h"

#include <QString>

#include <map>
#include <string>
#include <unordered_map>

namespace pugi {
class xml_node;
}

// The style sheet of an OpenDocument text: named and automatic styles with
// their parents, the default paragraph style, the font faces their font
// names stand for, and cell styles. A style keeps only what it states, so a
// child that says "normal" undoes its parent's bold, and one that says
// nothing inherits.
namespace docmodel::odt {

// Twips of an ODF length; a bare number counts as points; 0 when it does not parse.
int parseLength(const QString& text);
// Nearest integer, halves toward positive infinity, saturated.
int roundHalfUp(double value);

// Character properties one style states; a size given as a percentage of the
// inherited one waits in sizeFactor.
struct TextPatch {
    CharPropsPatch patch;
    double sizeFactor = 0.0; // 0: no percentage
    // Lays `from` over this one.
    void merge(const TextPatch& from);
    // Lays this one over `chp`.
    void applyTo(CharProps& chp) const;
};

// Paragraph properties one style states. Alignment and writing direction
// stay as written until the chain is resolved: "left" and "right" are sides
// of the page, "start" and "end" sides of the paragraph's direction.
struct ParagraphPatch {
    ParaPropsPatch patch;
    QString textAlign;      // empty: not stated
    int rightToLeft = -1;   // writing mode: 1 right to left, 0 left to right, -1 not stated
    int breakAfter = -1;    // a page break after the paragraph: 1, 0, or -1 not stated
    void merge(const ParagraphPatch& from);
};

struct CellStyle {
    CellBorders borders;
    QColor shading;
    int verticalAlign = TableCell::kTop;
    int paddingTwips = -1; // -1: the default margins
};

struct Style {
    std::string parentName;
    TextPatch text;
    ParagraphPatch paragraph;
};

class StyleSheet {
public:
    // office:font-face-decls of either part: the family each font name stands for.
    void readFontFaces(const pugi::xml_node& root);
    // The default paragraph style (style:default-style) and every style of a
    // styles container; a later style replaces one of the same name.
    void readStyles(const pugi::xml_node& container);
    // The writing mode of the first page layout: the direction a paragraph
    // has that states none.
    void readPageDirection(const pugi::xml_node& pageLayoutProperties);

    // A paragraph's character properties: the default style, then the chain.
    CharProps paragraphCharProps(const std::string& name);
    // A text style's chain as one patch, to lay over what a span inherits.
    const TextPatch& textPatch(const std::string& name);
    // A paragraph style's properties with alignment and direction resolved;
    // *breakAfter tells whether a page break follows such a paragraph.
    ParaProps paragraphProps(const std::string& name, bool* breakAfter);
    const CellStyle* cellStyle(const std::string& name) const;

private:
    TextPatch readTextProperties(const pugi::xml_node& style) const;
    ParagraphPatch readParagraphProperties(const pugi::xml_node& style) const;
    CellStyle readCellProperties(const pugi::xml_node& style) const;
    template <typename F>
    void forChain(const std::map<std::string, Style>& styles, const std::string& name, F&& f) const;

    std::map<std::string, QString> fontFaces_;
    std::map<std::string, Style> characterStyles_;
    std::map<std::string, Style> paragraphStyles_;
    std::map<std::string, CellStyle> cellStyles_;
    Style default_;
    bool pageRightToLeft_ = false;
    std::unordered_map<std::string, CharProps> resolvedChar_;
    std::unordered_map<std::string, TextPatch> resolvedText_;
};

} // namespace docmodel::odt
