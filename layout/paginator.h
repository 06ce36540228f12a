#pragma once

#include "core/background_work.h"
#include "layout/laid_model.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace docmodel {

struct PaginateOptions {
    // Tested before each block and each new page; when it is set pagination
    // stops early and the caller drops the result.
    RenderToken cancel;
    // Called with each finished page and its index. A finished page is final:
    // the keep-with-next rollback only touches the open page.
    std::function<void(int pageIndex, const LaidPage& page)> pageFinished;
    // Asked after each finished page: true ends pagination there, the layout
    // then marked partial (its later pages and endnotes never laid).
    std::function<bool(const Document& document, const PageLayout& laid)> enough;
};

// Lays the document's main story out into pages. Never fails: the result has
// at least one page unless it was cancelled.
PageLayout paginate(const Document& document, const PaginateOptions& options = PaginateOptions());

// A footnote laid out across pages.
struct PendingNote {
    int noteNumber = 0;
    std::vector<MeasuredLine> lines; // final heights
    std::size_t linesPlaced = 0;
    int blockIndex = -1;
};

// The state taken just before the first paragraph of a keep-with-next chain.
struct KeepSnapshot {
    int pageCount = 0;
    std::size_t bodyLineCount = 0;
    std::size_t objectCount = 0;
    std::size_t footnoteLineCount = 0;
    double cursorY = 0.0;
    double footnoteReserve = 0.0;
    int currentColumn = 0;
    std::size_t placedFootnoteCount = 0; // entries of the placed-footnote log
    std::vector<PendingNote> pendingNotes;
    std::size_t exclusionCount = 0;
    double prevSpacingAfter = 0.0;
    QString prevStyle;
    bool prevContextual = false;
    bool hasPrevParagraph = false;
    double columnTop = 0.0;
    bool atPageTop = false; // nothing stood on the page before the chain
};

class Paginator {
public:
    Paginator(const Document& document, const PaginateOptions& options);
    PageLayout run();

private:
    struct Column {
        double x = 0.0;
        double width = 0.0;
    };
    struct NoteEntry {
        int blockIndex = -1;
        const Paragraph* paragraph = nullptr;
    };
    struct NoteRef {
        int textPos = 0;
        int noteNumber = 0;
        bool endnote = false;
    };
    struct FooterAnchor {
        int objectIndex = -1;
        double y = 0.0;
        double height = 0.0;
    };
    // Floating objects anchored in a paragraph, by span start.
    struct AnchoredObject {
        int textPos = 0;
        int objectIndex = -1;
    };
    struct ParagraphAnchors {
        std::vector<AnchoredObject> floating; // every floating object, sorted by textPos
        std::vector<NoteRef> notes;           // sorted by textPos
        double gridPitch = 0.0;
    };
    struct MeasuredRow;
    class TablePlacer;

    // Sections, pages and columns.
    const Section& section() const;
    void setUpSection();
    void startPage(bool fromBreak);
    void finishPage();
    void advanceColumn();
    void placeBlock(int blockIndex);
    bool stopped() const;

    // Paragraphs.
    double spacingBefore(const Paragraph& paragraph) const;
    void placeParagraph(int blockIndex, const Paragraph& paragraph);
    void placeLine(int blockIndex, const Paragraph& paragraph, const MeasuredLine& line, double x,
                   const ParagraphAnchors& anchors);
    ParagraphAnchors collectAnchors(const Paragraph& paragraph) const;
    double estimateBlockStart(const Block& block) const;
    KeepSnapshot takeSnapshot() const;
    void restoreSnapshot(const KeepSnapshot& snapshot);

    // Floating objects.
    struct Point {
        double x = 0.0;
        double y = 0.0;
    };
    Point resolveAnchor(const DrawingObject& object, const Column& column, double anchorY, double anchorHeight) const;
    void placeParagraphFloats(const Paragraph& paragraph, const std::vector<int>& floats, const Column& column,
                              double indentLeft, double availableWidth, double firstLineIndent, double paragraphTop,
                              double gridPitch);
    void addExclusion(ExclusionRect rect);
    bool objectOnPage(int objectIndex) const;
    void addPlacedObject(int objectIndex, double x, double y);
    Column firstColumn() const;

    // Headers, footers and notes.
    void indexNotes();
    QString chooseStory(const std::map<QString, QString>& refs,
                        const std::map<QString, std::vector<Block>>& stories) const;
    void layoutHeaderFooter();
    std::vector<LaidLine> layoutStory(const std::vector<Block>& blocks, const QString& storyKey, bool header);
    void placeNotesInLine(const ParagraphAnchors& anchors, const MeasuredLine& line);
    void placeFootnoteLines(PendingNote& note, bool atPageStart);
    void placeEndnotes();

    // Tables.
    void placeTable(int blockIndex, const Table& table);

    LaidLine laidLineFrom(const MeasuredLine& line, int blockIndex, double x, double y, double height,
                          double baseline) const;

    std::vector<FooterAnchor> footerAnchors;
    const Document* document = nullptr;
    PaginateOptions options;
    PageLayout layout;
    double pointsPerPixel = 1.0;
    int currentSection = 0;
    int pagesInSection = 0;
    bool pageOpen = false;
    bool pageFromBreak = false;
    bool breakPending = false;
    LaidPage page;
    double footerHeight = 0.0;
    double prevSpacingAfter = 0.0;
    QString prevStyle;
    bool prevContextual = false;
    bool hasPrevParagraph = false;
    double contentLeft = 0.0;
    double contentTop = 0.0;
    double contentWidth = 0.0;
    double contentHeight = 0.0;
    std::vector<Column> columns;
    int currentColumn = 0;
    double cursorY = 0.0;
    double columnTop = 0.0;
    double footnoteReserve = 0.0; // from the body's bottom: the footer's cut, then the notes
    double footerCut = 0.0;       // body room a tall footer takes on this page
    int bodyBlockCount = 0;
    std::map<int, NoteEntry> footnotes;
    std::set<int> placedFootnotes;
    std::vector<int> placedFootnoteLog; // insertion order, so a rollback undoes it cheaply
    std::vector<PendingNote> pendingNotes;
    int endnotesHeadingIndex = -1;
    std::map<int, NoteEntry> endnotes;
    std::vector<int> endnoteOrder;
    std::set<int> seenEndnotes;
    std::vector<ExclusionRect> exclusions;
    std::vector<int> keepChain; // block indices of the current keep-with-next run
    KeepSnapshot keepSnapshot;  // taken before the chain's first paragraph only

    std::vector<int> objectPageStamp; // per object: serial of the page it is placed on
    int pageSerial = 0;
    bool truncated = false;
    bool hadEnough = false;
    bool wasCancelled = false;
};

} // namespace docmodel
