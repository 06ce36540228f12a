#pragma once

#include "docmodel/document.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <QtGlobal>

#include <vector>

// A document laid out into pages, and the records that pass between the
// paginator and the paragraph line layout. Plain values; a finished layout is
// shared read-only and refers to its document by index (blocks, chpPool,
// objects), so it is valid only together with that document.
//
// Units: points (1/72 inch); model twips are divided by 20 without rounding.
// Page coordinates start at the page's top-left corner, y grows downward.
namespace docmodel {

// A tab leader; x relative to the line's left edge.
struct TabLeader {
    double startX = 0.0;
    double endX = 0.0;
    int leader = TabStop::kNoLeader;
};

// A stretch of one character format on a line.
struct LaidRun {
    int start = 0;   // offset in Paragraph::text; -1 for a list label
    int length = 0;
    int chp = -1;    // -1 for a list label
    int object = -1; // inline object drawn in the run's place
    int field = Span::kNoField;
    QString href;
    double x = 0.0;  // page x in a LaidLine, line-relative in a MeasuredLine
    double width = 0.0;
};

struct LaidLine {
    int blockIndex = -1; // -1 for text-box lines
    int textStart = 0;
    int textLength = 0;
    QString text; // label and a space in front on a labelled first line
    double x = 0.0;
    double y = 0.0;
    double naturalWidth = 0.0;
    double boxWidth = 0.0;
    double height = 0.0;
    double baseline = 0.0; // from y down
    int alignment = ParaProps::kLeft;
    QColor shading;
    ParagraphBorders borders;
    bool firstLine = false;
    bool lastLine = false;
    double fontSize = 11.0;
    std::vector<double> caretX; // relative to x, first entry 0 (left to right)
    // Each character's trailing edge relative to x, only on lines where right-
    // to-left text makes it differ from the next caret; else empty.
    std::vector<double> trailX;
    std::vector<LaidRun> runs;
    std::vector<TabLeader> leaders;
};

// One table cell's part on one page.
struct CellFrame {
    QRectF rect;
    CellBorders borders;
    QColor fill;
};

struct PlacedObject {
    int objectIndex = -1;
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

struct LaidPage {
    int sectionIndex = 0;
    double widthPt = 0.0;
    double heightPt = 0.0;
    QString headerKey;
    QString footerKey;
    std::vector<CellFrame> cellFrames;
    std::vector<PlacedObject> objects; // at most one per object index
    std::vector<LaidLine> bodyLines;
    std::vector<LaidLine> headerLines;
    std::vector<LaidLine> footerLines;
    std::vector<LaidLine> footnoteLines;
};

struct PageLayout {
    std::vector<LaidPage> pages; // at least one after pagination
    // Pagination stopped once the pages asked for were laid: not the whole
    // document, never to be kept as if it were.
    bool partial = false;
};

struct LaidDocument {
    Document document;
    PageLayout layout;
    qint64 buildMs = 0;
    qint64 layoutMs = 0;
};

// A line as the line layout measured it, before it is placed.
struct MeasuredLine {
    int textStart = 0;
    int textLength = 0;
    QString text;
    double fontSize = 11.0;
    std::vector<double> caretX;
    std::vector<double> trailX; // as in LaidLine
    double naturalHeight = 0.0;
    double textHeight = 0.0; // text alone, on lines holding an inline object
    double ascent = 0.0;
    double naturalWidth = 0.0;
    double availableWidth = 0.0;
    double xOffset = 0.0;
    bool spacer = false; // a blank filler without text
    std::vector<TabLeader> leaders;
    int alignment = ParaProps::kLeft;
    QColor shading;
    ParagraphBorders borders;
    bool firstLine = false;
    bool lastLine = false;
    std::vector<LaidRun> runs;
};

// The area a placed floating object keeps free of text: x in page points,
// top and bottom relative to the top of the body area.
struct ExclusionRect {
    double left = 0.0;
    double right = 0.0;
    double top = 0.0;
    double bottom = 0.0;
    int objectIndex = -1;
};

// Where a paragraph starts and what it must flow around.
struct LayoutOrigin {
    double x = 0.0; // page x of the left indent edge
    double y = 0.0; // first line top, relative to the body area
    const std::vector<ExclusionRect>* exclusions = nullptr;
};

} // namespace docmodel
