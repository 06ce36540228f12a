#pragma once

#include "docmodel/docx_numbering.h"
#include "docmodel/docx_package.h"
#include "docmodel/docx_styles.h"
#include "docmodel/docx_theme.h"
#include "docmodel/document.h"

#include <QString>

#include <map>
#include <set>
#include <vector>

namespace pugi {
class xml_node;
}

namespace docmodel {

// What the walk of one story (body, header, footer, notes part, and the text
// boxes inside them) shares.
struct StoryContext {
    const DocxPackageSource* package = nullptr;
    Relationships relationships; // of the story's part
    const DocxStyles* styles = nullptr;
    const DocxListDefinitions* numbering = nullptr;
    const DocxTheme* theme = nullptr;
    Document* document = nullptr;
    ListCounters listCounters;
    // Note id -> display number; set for the body only.
    const std::map<QString, int>* footnoteNumbers = nullptr;
    const std::map<QString, int>* endnoteNumbers = nullptr;
    // Tables being built around the current point.
    int tableDepth = 0;
    CellBorders tableStyleCellBorders;
    bool hasTableStyleCellBorders = false;
    int cellMarginTopTwips = 0;
    int cellMarginLeftTwips = 108;
    int cellMarginBottomTwips = 0;
    int cellMarginRightTwips = 108;
    // Text boxes being walked around the current point.
    int textBoxDepth = 0;
};

// The paragraph under construction.
struct ParagraphTextBuilder {
    QString text;
    std::vector<Span> spans;
    std::vector<int> breakOffsets; // page and column breaks, non-decreasing
    int fieldKind = Span::kNoField;
    QString fieldInstruction;
    bool inFieldCode = false;

    void appendText(const QString& text, int chp, const QString& href);
    void appendObject(int objectIndex, int chp);
    // A further object of the same drawing, as a zero-length span on the last character.
    void anchorObject(int objectIndex);
};

// Appends the blocks of a container's block-level content. sectPrs and
// sectionEnds are given for the body only. Content controls and custom XML
// nest without bound, so they are walked with an explicit stack.
void walkStory(const pugi::xml_node& container, StoryContext& context, std::vector<Block>* blocks,
               std::vector<pugi::xml_node>* sectPrs, std::set<int>* sectionEnds);

// One w:p as a paragraph, or as paragraphs and page breaks when it holds breaks.
std::vector<Block> buildParagraphBlocks(const pugi::xml_node& p, StoryContext& context, pugi::xml_node* sectPrOut);
// One child of a paragraph (runs, links, fields, content controls and other
// inline wrappers, walked with an explicit stack).
void walkInline(const pugi::xml_node& child, StoryContext& context, const CharProps& base, const QString& href,
                ParagraphTextBuilder& builder);
void readRun(const pugi::xml_node& run, StoryContext& context, const CharProps& base, const QString& href,
             ParagraphTextBuilder& builder);
// 1 for PAGE, 2 for NUMPAGES (first word, any case), else 0.
int fieldKindOf(const QString& instruction);

Table buildTable(const pugi::xml_node& tbl, StoryContext& context);
TableCell buildTableCell(const pugi::xml_node& tc, StoryContext& context);
// The table's rows, those inside content controls (to any depth) included.
void collectTableRows(const pugi::xml_node& tbl, std::vector<pugi::xml_node>* rows);

// Reads a drawing or VML picture into objects of the document; the index of
// the object to place at the run, or -1. Further objects of a group go to
// *moreObjects.
int parseDrawingObject(const pugi::xml_node& drawing, StoryContext& context, std::vector<int>* moreObjects);
ShapeStyle readShapeStyle(const pugi::xml_node& shapeProperties, const DocxTheme& theme);
// A VML shape's filled, fillcolor, stroked and strokecolor, for the fill and
// outline the style does not state yet.
void readVmlFillAndStroke(const pugi::xml_node& vmlShape, ShapeStyle* style);
// The shape of an AlternateContent's VML fallback (its first pict child that
// is no shapetype), or null.
pugi::xml_node vmlFallbackShape(const pugi::xml_node& alternateContent);
// A VML style value in points as twips; the fallback for other units.
int vmlStyleTwips(const std::map<QString, QString>& style, const QString& key, int fallback);
std::map<QString, QString> parseVmlStyle(const QString& style);

// The notes of a footnotes or endnotes part by id; kind is "footnote" or "endnote".
std::map<QString, std::vector<Block>> readDocxNotes(const DocxPackageSource& package, const QString& partName,
                                                    const DocxStyles& styles, const DocxListDefinitions& numbering,
                                                    const DocxTheme& theme, Document* document, const char* kind);

// A paragraph of plain text (the content of a structure nested too deeply).
Paragraph plainTextParagraph(Document& document, const QString& text);
// Adds a warning once per document.
void warnOnce(Document& document, const QString& warning);

} // namespace docmodel
