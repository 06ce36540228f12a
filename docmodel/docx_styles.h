#pragma once

#include "docmodel/docx_package.h"
#include "docmodel/docx_properties.h"

#include <QString>

#include <map>
#include <vector>

namespace docmodel {

struct DocxTheme;

// One conditional format of a table style (tblStylePr).
struct ConditionalCellFormat {
    CellBorders borders;
    bool hasTop = false;
    bool hasLeft = false;
    bool hasBottom = false;
    bool hasRight = false;
    bool hasInsideH = false;
    bool hasInsideV = false;
    QColor shading;
};

struct TableLook {
    bool present = false;
    bool firstRow = false;
    bool lastRow = false;
    bool firstColumn = false;
    bool lastColumn = false;
    bool noHBand = false;
    bool noVBand = false;
};

struct DocxStyleDef {
    QString name;
    QString basedOn;
    QString type;
    CharPropsPatch runProps;
    ParaPropsPatch paraProps;
    QString numId;     // empty when the style has no numPr
    int ilvl = -1;
    int headingLevel = 0; // 1..9, 0 = not a heading
    bool isDefault = false;
    // Table styles only.
    ParagraphBorders tableBorders;
    Border tableInsideH;
    Border tableInsideV;
    bool hasTableBorders = false;
    CellBorders cellBorders;
    bool hasCellBorders = false;
    int cellMarginTop = -1;
    int cellMarginLeft = -1;
    int cellMarginBottom = -1;
    int cellMarginRight = -1;
    std::map<QString, ConditionalCellFormat> conditions; // by tblStylePr type
    TableLook look;
};

// What a style gives once its basedOn ancestors are laid under it: the
// patches merged farthest ancestor first, the first heading level and the
// first numbering along the chain.
struct ResolvedDocxStyle {
    CharPropsPatch runProps;
    ParaPropsPatch paraProps;
    QString numId;
    int ilvl = -1;
    int headingLevel = 0;
};

// The style sheet of "word/styles.xml".
struct DocxStyles {
    std::map<QString, DocxStyleDef> styles;
    CharPropsPatch defaultRunProps;
    ParaPropsPatch defaultParaProps;
    QString defaultParagraphStyleId;
    // Every style of `styles` resolved once, when the sheet is read: a
    // paragraph then costs one lookup, however long its chain.
    std::map<QString, ResolvedDocxStyle> resolved;

    // Fills `resolved` from `styles`. A chain ends at an empty or unknown id;
    // a basedOn that closes a cycle counts as absent, so every style of the
    // cycle still resolves (once) and a cycle costs no more than a chain.
    void resolveChains();
    // The style and its basedOn ancestors, nearest first, at most `maxLinks`
    // of them (`cut` tells when more followed); stops at an empty or unknown
    // id and at the first id seen twice.
    std::vector<const DocxStyleDef*> chain(const QString& styleId, int maxLinks, bool* cut = nullptr) const;
    // The first heading level along the chain, else 0.
    int headingLevel(const QString& styleId) const;
    // The first numbering (non-empty numId, ilvl >= 0) along the chain.
    bool numberingFor(const QString& styleId, QString* numId, int* ilvl) const;
    // The chain's patches applied farthest ancestor first.
    void resolveParaProps(const QString& styleId, ParaProps& props) const;
    void resolveCharProps(const QString& styleId, CharProps& props) const;
};

DocxStyles readDocxStyles(const DocxPackageSource& package, const DocxTheme& theme);
// 1..9 from "heading N" (first digit after the word) or the CJK heading word, else 0.
int headingLevelFromName(const QString& name, const QString& styleId);

} // namespace docmodel
