#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// The one plain record that the Word, Excel and PowerPoint 97-2003 readers
// fill and the legacy renderers, HTML pages and model adaptation read. Plain
// values: nothing points back into the source file.

enum LegacyOfficeKind : int {
    LegacyKindUnknown = 0,
    LegacyKindWord = 1,
    LegacyKindExcel = 2,
    LegacyKindPowerPoint = 3,
};

enum LegacyOfficeBlockType : int {
    LegacyBlockHeading = 0,
    LegacyBlockParagraph = 1,
    LegacyBlockPageBreak = 2,
    LegacyBlockTable = 3,
    LegacyBlockTextBox = 4,
    LegacyBlockSlideTitle = 5,
    LegacyBlockSlideText = 6,
};

enum LegacyAlignment : int {
    LegacyAlignDefault = 0,
    LegacyAlignLeft = 1,
    LegacyAlignCenter = 2,
    LegacyAlignRight = 3,
    LegacyAlignJustify = 4,
};

// How `lineSpacingTwips` counts: a minimum in twips (the record's first
// meaning), 240ths of a line, or an exact height in twips.
enum LegacyLineRule : int {
    LegacyLineAtLeast = 0,
    LegacyLineMultiple = 1,
    LegacyLineExact = 2,
};

enum LegacyImageFillMode : int {
    LegacyFillStretch = 0,
    LegacyFillTile = 1,
};

struct LegacyParagraphStyle {
    LegacyAlignment alignment = LegacyAlignDefault;
    int leftIndentTwips = 0;
    int rightIndentTwips = 0;
    int firstLineIndentTwips = 0;
    int spacingBeforeTwips = 0;
    int spacingAfterTwips = 0;
    int lineSpacingTwips = 0;
    LegacyLineRule lineSpacingRule = LegacyLineAtLeast;
    bool keepLines = false;
    bool keepNext = false;
    bool pageBreakBefore = false;

    bool operator==(const LegacyParagraphStyle& other) const;
    bool operator!=(const LegacyParagraphStyle& other) const { return !(*this == other); }
};

struct LegacyCharacterStyle {
    QString font; // Latin text's (the ASCII and high-ANSI font)
    QString eastAsiaFont; // East Asian text's; empty: `font`
    QString complexFont;  // complex-script text's only
    int sizeHalfPoints = 0;
    int colorIndex = -1;
    int highlightIndex = -1;
    int positionHalfPoints = 0;
    int characterScale = 100;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    bool smallCaps = false;
    bool allCaps = false;
    char16_t symbolCode = 0; // an inserted symbol's code in `font`, shown for each character of the run

    bool operator==(const LegacyCharacterStyle& other) const;
    bool operator!=(const LegacyCharacterStyle& other) const { return !(*this == other); }
};

struct LegacyRun {
    QString text;
    LegacyCharacterStyle style;
    QByteArray image;          // encoded picture of an inline picture run
    int imageWidthTwips = 0;   // 0 or less: the picture's own size
    int imageHeightTwips = 0;
    QString href;
};

struct LegacyTableCellStyle {
    int colSpan = 1;
    int rowSpan = 1;
    int verticalAlign = 0; // 0 top, 1 middle, 2 bottom
    int borderTopEighths = -1; // 0 = no border, -1 = not set
    int borderLeftEighths = -1;
    int borderBottomEighths = -1;
    int borderRightEighths = -1;
    bool hidden = false;
    bool firstMerged = false;
    bool merged = false;
    bool verticalMerged = false;
    bool verticalMergeRestart = false;
    QString shade; // CSS colour, empty = none
};

struct LegacyOfficeBlock {
    LegacyOfficeBlockType type = LegacyBlockParagraph;
    QString text;
    int pageIndex = -1;
    LegacyParagraphStyle paragraphStyle;
    std::vector<LegacyRun> runs;
    std::vector<std::vector<QString>> tableRows;
    std::vector<int> columnWidths;
    std::vector<std::vector<LegacyTableCellStyle>> tableCellStyles;
    std::vector<int> rowHeightTwips;
    // Table blocks from Word: the paragraphs of each cell with their runs
    // and pictures, parallel to `tableRows` (whose texts they make up);
    // empty when the reader has no more than the texts.
    std::vector<std::vector<std::vector<LegacyOfficeBlock>>> tableCellParagraphs;
    int leftTwips = 0;
    int topTwips = 0;
    int rightTwips = 0;
    int bottomTwips = 0;
    bool hasBounds = false;
};

struct LegacySheetCell {
    int row = 0;
    int column = 0;
    QString text;
};

struct LegacyMergedRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;
};

struct LegacyOfficeSheet {
    QString name;
    std::vector<LegacySheetCell> cells;
    std::vector<LegacyMergedRange> merges;
    int maxRow = -1;
    int maxColumn = -1;
};

struct LegacySlideImage {
    int pageIndex = -1;
    int left = 0; // master units
    int top = 0;
    int right = 0;
    int bottom = 0;
    double cropLeft = 0;
    double cropTop = 0;
    double cropRight = 0;
    double cropBottom = 0;
    double opacity = 1.0;
    LegacyImageFillMode fillMode = LegacyFillStretch;
    double rotationDegrees = 0;
    QByteArray image;
};

struct LegacyOfficeDocument {
    LegacyOfficeKind kind = LegacyKindUnknown;
    QString title;
    std::vector<LegacyOfficeBlock> blocks;
    std::vector<LegacyOfficeSheet> sheets;
    std::vector<LegacySlideImage> slideImages;
    int slideWidth = 5760;  // master units, 10 inches
    int slideHeight = 4320; // 7.5 inches
    QStringList warnings;
};
