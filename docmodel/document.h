#pragma once

#include "docmodel/chart_model.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

// The word-processing document model that every importer fills and every
// consumer (layout, painter, HTML writer, JSON dump) reads. Plain value
// records; the only behaviour is interning of character properties, the block
// factories and the run slicing of paragraphRuns.
//
// Units: lengths in twips (1/20 pt), font sizes and baseline shifts in
// half-points, border widths in eighths of a point, border spacing in points,
// spacing in lines in hundredths of a line, "auto" line spacing in 240ths of a
// line, rotation in 60000ths of a degree, opacity in 1/10000, text offsets in
// UTF-16 code units of Paragraph::text. An invalid QColor means "not set".
namespace docmodel {

struct Border {
    // Styles. Underline numbers its kinds differently (2 double, 3 thick).
    static constexpr int kNone = 0;
    static constexpr int kSingle = 1;
    static constexpr int kThick = 2;
    static constexpr int kDouble = 3;
    static constexpr int kDotted = 4;
    static constexpr int kDashed = 5;
    static constexpr int kWave = 6;

    int style = kNone;
    int widthEighths = 0;
    QColor color; // invalid = automatic
    int spacePoints = 0;

    bool operator==(const Border& other) const
    {
        return style == other.style && widthEighths == other.widthEighths && color == other.color
            && spacePoints == other.spacePoints;
    }
    bool operator!=(const Border& other) const { return !(*this == other); }
};

// Paragraph borders; a table uses the same record for its outer edges.
struct ParagraphBorders {
    Border top;
    Border left;
    Border bottom;
    Border right;
    Border between; // between paragraphs of one bordered group
};

struct CellBorders {
    Border top;
    Border left;
    Border bottom;
    Border right;
    Border insideHorizontal;
    Border insideVertical;
};

struct TabStop {
    // Alignments.
    static constexpr int kLeft = 0;
    static constexpr int kCenter = 1;
    static constexpr int kRight = 2;
    static constexpr int kDecimal = 3;
    static constexpr int kBar = 4;
    // Leaders.
    static constexpr int kNoLeader = 0;
    static constexpr int kDot = 1;
    static constexpr int kDash = 2;
    static constexpr int kUnderscore = 3;
    static constexpr int kHeavy = 4;
    static constexpr int kMiddleDot = 5;

    int positionTwips = 0;
    int alignment = kLeft;
    int leader = kNoLeader;

    bool operator==(const TabStop& other) const
    {
        return positionTwips == other.positionTwips && alignment == other.alignment && leader == other.leader;
    }
};

struct CharProps {
    // Underline kinds.
    static constexpr int kUnderlineNone = 0;
    static constexpr int kUnderlineSingle = 1;
    static constexpr int kUnderlineDouble = 2;
    static constexpr int kUnderlineThick = 3;
    static constexpr int kUnderlineDotted = 4;
    static constexpr int kUnderlineDashed = 5;
    static constexpr int kUnderlineWave = 6;
    static constexpr int kUnderlineWords = 7;
    // Vertical alignment.
    static constexpr int kBaseline = 0;
    static constexpr int kSuperscript = 1;
    static constexpr int kSubscript = 2;

    QString fontAscii;
    QString fontEastAsia;
    QString fontHint; // which font slot the source prefers ("eastAsia", ...)
    QString fontHAnsi;
    QString fontCs;
    int sizeHalfPoints = 0; // 0 = not set, consumers use their default
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool smallCaps = false;
    bool allCaps = false;
    bool hidden = false;
    int underline = kUnderlineNone;
    QColor color;     // invalid = automatic
    QColor highlight; // invalid = none
    int vertAlign = kBaseline;
    int positionHalfPoints = 0;
    int charSpacingTwips = 0;
    int scalePercent = 100;

    bool operator==(const CharProps& other) const;
    bool operator!=(const CharProps& other) const { return !(*this == other); }
};

// Hash consistent with CharProps::operator==.
std::size_t hashCharProps(const CharProps& chp);

struct ParaProps {
    // Alignments.
    static constexpr int kLeft = 0;
    static constexpr int kCenter = 1;
    static constexpr int kRight = 2;
    static constexpr int kJustify = 3;
    static constexpr int kDistribute = 4;
    // Line rules (TableRow::heightRule numbers them differently).
    static constexpr int kLineAuto = 0;
    static constexpr int kLineExact = 1;
    static constexpr int kLineAtLeast = 2;

    int alignment = kLeft;
    bool bidi = false;
    int indentLeftTwips = 0;
    int indentRightTwips = 0;
    int indentFirstLineTwips = 0; // negative = hanging
    int spacingBeforeTwips = 0;
    int spacingAfterTwips = 0;
    int spacingBeforeLines = -1; // hundredths of a line; -1 = not given
    int spacingAfterLines = -1;
    bool spacingBeforeAuto = false;
    bool spacingAfterAuto = false;
    int lineRule = kLineAuto;
    int lineValue = 240; // auto: 240ths of a line; exact, atLeast: twips
    bool snapToGrid = true;
    bool keepNext = false;
    bool contextualSpacing = false;
    bool keepLines = false;
    bool pageBreakBefore = false;
    bool widowControl = true;
    std::vector<TabStop> tabs;
    ParagraphBorders borders;
    QColor shading;     // invalid = none
    QString labelText;  // list label computed by the importer
    int outlineLevel = -1; // 0 = top heading level; -1 = body text
    QString styleName;
};

// One run of a paragraph. Built by the importers.
struct Span {
    // Fields.
    static constexpr int kNoField = 0;
    static constexpr int kPageField = 1;
    static constexpr int kNumPagesField = 2;

    Span() = default;
    Span(int start, int length, int chp = -1, int object = -1, QString href = QString(), int field = kNoField,
         int note = 0, bool endnote = false)
        : start(start), length(length), chp(chp), object(object), href(std::move(href)), field(field), note(note),
          endnote(endnote)
    {
    }

    int start = 0;
    int length = 0; // 0 for a further object attached to the previous character
    int chp = -1;   // index into Document::chpPool; -1 = none
    int object = -1; // index into Document::objects; -1 = none
    QString href;   // relationship target, or "#" + bookmark
    int field = kNoField;
    int note = 0;   // display number of the referenced note, 0 = none
    bool endnote = false;
};

struct Paragraph {
    QString text; // U+FFFC per anchored object, U+000A hard break, U+0009 tab
    std::vector<Span> spans;
    ParaProps paraProps;
    CharProps paraMarkChp;
};

struct Block;

struct TableCell {
    // Vertical merge.
    static constexpr int kNoMerge = 0;
    static constexpr int kMergeRestart = 1;
    static constexpr int kMergeContinue = 2;
    // Vertical alignment.
    static constexpr int kTop = 0;
    static constexpr int kCenter = 1;
    static constexpr int kBottom = 2;

    int gridSpan = 1;
    int vMerge = kNoMerge;
    CellBorders borders;
    QColor shading;
    int marginTopTwips = 0;
    int marginLeftTwips = 108;
    int marginBottomTwips = 0;
    int marginRightTwips = 108;
    int verticalAlign = kTop;
    std::vector<Block> blocks;
};

struct TableRow {
    // Height rules (ParaProps::lineRule numbers them differently).
    static constexpr int kHeightAuto = 0;
    static constexpr int kHeightAtLeast = 1;
    static constexpr int kHeightExact = 2;

    int heightTwips = 0; // 0 = not given
    int heightRule = kHeightAuto;
    bool header = false; // repeats at the top of each page
    bool cantSplit = false;
    std::vector<TableCell> cells;
};

struct Table {
    std::vector<int> grid; // column widths, left to right
    std::vector<TableRow> rows;
    ParagraphBorders borders; // outer edges; `between` unused
    Border insideHorizontal;
    Border insideVertical;
    QColor shading;
};

struct Block {
    static constexpr int kParagraph = 0;
    static constexpr int kTable = 1;
    static constexpr int kPageBreak = 2;

    int type = kParagraph;
    Paragraph paragraph; // type kParagraph
    Table table;         // type kTable
    int sectionIndex = 0;
};

struct ShapeStyle {
    QString preset;             // preset geometry name; empty = none
    std::vector<double> adjust; // source values / 100000, in source order
    QColor fillColor;           // meaningful when hasFill
    bool hasFill = false;
    bool noFill = false;        // wins over hasFill
    QColor lineColor;           // meaningful when hasLine
    bool hasLine = false;
    bool noLine = false;        // wins over hasLine
    double lineWidthPt = 0.75;
};

struct DrawingObject {
    // Kinds.
    static constexpr int kImage = 0;
    static constexpr int kTextBox = 1;
    static constexpr int kHorizontalRule = 2;
    static constexpr int kChart = 3;
    static constexpr int kShape = 4;
    // Placement.
    static constexpr int kInline = 0;
    static constexpr int kFloating = 1;
    // Wrapping.
    static constexpr int kWrapNone = 0;
    static constexpr int kWrapSquare = 1;
    static constexpr int kWrapTight = 2;
    static constexpr int kWrapThrough = 3;
    static constexpr int kWrapTopAndBottom = 4;

    int kind = kImage;
    int placement = kInline;
    QByteArray imageBytes; // encoded picture, when read eagerly
    QString partName;      // picture part, read through Document::loadPart
    int chartIndex = -1;   // kind kChart: index into Document::charts
    ShapeStyle shape;
    bool drawShape = false; // the geometry in `shape` is drawn
    std::vector<Block> textStory; // kind kTextBox
    QColor ruleColor;             // kind kHorizontalRule
    int widthTwips = 0;  // 0 = not given
    int heightTwips = 0; // 0 = not given
    int wrap = kWrapNone;
    int distTopTwips = 0;
    int distBottomTwips = 0;
    int distLeftTwips = 0;
    int distRightTwips = 0;
    QString anchorStoryKey; // header or footer part the object was made in
    int anchorBlockIndex = -1;
    int offsetXTwips = 0; // left edge relative to relativeFromH
    int offsetYTwips = 0; // top edge relative to relativeFromV
    QString relativeFromH = QStringLiteral("column");
    QString relativeFromV = QStringLiteral("paragraph");
    QString alignH; // empty when an offset is given
    QString alignV;
    int rotation60000ths = 0;
    int opacityPermyriad = 10000;
};

struct Section {
    // Break types.
    static constexpr int kNextPage = 0;
    static constexpr int kContinuous = 1;
    static constexpr int kEvenPage = 2;
    static constexpr int kOddPage = 3;
    static constexpr int kNextColumn = 4;

    // A default section is a US Letter page with one-inch margins.
    int breakType = kNextPage;
    int pageWidthTwips = 12240;
    int pageHeightTwips = 15840;
    int marginTopTwips = 1440;
    int marginRightTwips = 1440;
    int marginBottomTwips = 1440;
    int marginLeftTwips = 1440;
    int headerMarginTwips = 0;
    int footerMarginTwips = 0;
    int gutterTwips = 0;
    int columnCount = 1;
    int columnSpacingTwips = 0;
    int lineGridPitchTwips = 0; // 0 = no grid
    bool titlePage = false;
    std::map<QString, QString> headerRefs; // "default", "first", "even" -> story key
    std::map<QString, QString> footerRefs;
};

// Index beside Document::chpPool so that interning stays linear in the number
// of runs. It only narrows the search: a candidate is always compared in full.
struct CharPropsIndex {
    std::unordered_multimap<std::size_t, int> byHash;
    std::size_t indexed = 0; // pool entries covered
};

struct Document {
    std::vector<Section> sections;
    std::vector<Block> mainStory;
    std::map<QString, std::vector<Block>> headers; // story key (part name) -> blocks
    std::map<QString, std::vector<Block>> footers;
    std::vector<DrawingObject> objects;
    // Lazy part reader, set by the DOCX file entry only; it keeps the shared
    // package alive for every copy of the function.
    std::function<QByteArray(const QString& partName)> loadPart;
    // True while the source file still matches the one opened; set with loadPart.
    std::function<bool()> sourceUnchanged;
    std::vector<chart::Model> charts;
    std::vector<CharProps> chpPool; // change only through internCharProps
    bool noExtraLineSpacing = false;
    QStringList warnings;
    CharPropsIndex chpIndex;

    // Index of the first record equal to chp in chpPool, appending it when new.
    int internCharProps(const CharProps& chp);
};

// One slice of paragraphRuns; views into the paragraph and the document.
struct RunSlice {
    QStringView text;
    const CharProps* chp = nullptr; // null when the span's pool index is out of range
    int object = -1;
    QString href;
};

Block makePageBreakBlock();
Block makeParagraphBlock(Paragraph&& paragraph);
Block makeTableBlock(Table&& table);

// The paragraph's spans as text slices, clamped to the text; zero-length and
// out-of-range spans give none.
std::vector<RunSlice> paragraphRuns(const Document& document, const Paragraph& paragraph);

} // namespace docmodel
