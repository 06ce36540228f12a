// The paginator: pours the main story's blocks into the body areas and
// columns of pages, with section, page and column breaks and keep-with-next.
#include "layout/paginator.h"

#include "core/log.h"
#include "layout/layout_limits.h"
#include "layout/line_layout.h"
#include "layout/line_spacing.h"

#include <algorithm>

namespace docmodel {

namespace limits = layout_limits;

namespace {

// Converts a page side from twips to points at 20 twips per point, so 12240 twips give 612. The
// clamp runs on the twips first, which keeps a zero, negative or huge side from an imported file
// within the layout limits.
double clampedSidePoints(int twips)
{
    return std::clamp(twips, limits::kMinPageSideTwips, limits::kMaxPageSideTwips) / 20.0;
}

} // namespace

// Each call builds its own Paginator, and run moves the finished layout out of it, so a Paginator
// serves for one run only.
PageLayout paginate(const Document& document, const PaginateOptions& options)
{
    Paginator paginator(document, options);
    return paginator.run();
}

Paginator::Paginator(const Document& document, const PaginateOptions& options)
    : document(&document), options(options), pointsPerPixel(screenPointsPerPixel())
{
    // One stamp per document object. Zero is the value restoreSnapshot puts back when it takes an
    // object off the page again.
    objectPageStamp.assign(document.objects.size(), 0);
    indexNotes();
}

// Asks the cancel token afresh on each call, so a cancellation counts here even before run or
// startPage has recorded it in wasCancelled.
bool Paginator::stopped() const
{
    return truncated || hadEnough || wasCancelled || isCancelled(options.cancel);
}

// An index outside the document's sections yields the default section, so callers can use the
// result without a check. The default is static, which keeps the returned reference valid.
const Section& Paginator::section() const
{
    static const Section kDefaultSection;
    if (currentSection >= 0 && std::size_t(currentSection) < document->sections.size())
        return document->sections[std::size_t(currentSection)];
    return kDefaultSection;
}

// Recomputes the body area and columns from the current section, so it must run after each change
// of currentSection. With a 12240 twip page, 1440 twip side margins and no gutter, the width is
// 468 points; two columns 720 twips apart are then (468 - 36) / 2 = 216 points wide, the second
// starting 252 points after the first.
void Paginator::setUpSection()
{
    columns.clear();
    const Section& s = section();
    // Twips sums in double: importers may hand any int.
    const double pageWidth = clampedSidePoints(s.pageWidthTwips) * 20.0;
    const double pageHeight = clampedSidePoints(s.pageHeightTwips) * 20.0;
    const double left = double(s.marginLeftTwips) + s.gutterTwips;
    contentLeft = left / 20.0;
    contentTop = s.marginTopTwips / 20.0;
    contentWidth = (pageWidth - s.marginRightTwips - left) / 20.0;
    contentHeight = (pageHeight - double(s.marginBottomTwips) - s.marginTopTwips) / 20.0;
    // Margins that use up the whole page leave zero or less here, so a fixed width in points
    // stands in; the height below is treated the same way.
    if (contentWidth <= 0.0)
        contentWidth = 451.3;
    if (contentHeight <= 0.0)
        contentHeight = 632.0;
    const int n = std::clamp(s.columnCount, 1, limits::kMaxColumns);
    const double gap = s.columnSpacingTwips / 20.0;
    const double width = (contentWidth - (n - 1) * gap) / n;
    for (int i = 0; i < n; ++i)
        columns.push_back({contentLeft + i * (width + gap), width});
    // The new section may have fewer columns than the last, and currentColumn is used as an index
    // into columns.
    currentColumn = std::min(currentColumn, n - 1);
}

void Paginator::startPage(bool fromBreak)
{
    if (isCancelled(options.cancel))
        wasCancelled = true;
    pageOpen = true;
    page = LaidPage();
    page.sectionIndex = currentSection;
    page.widthPt = clampedSidePoints(section().pageWidthTwips);
    page.heightPt = clampedSidePoints(section().pageHeightTwips);
    ++pageSerial;
    // Cursor positions count from the top of the body area, not from the page edge; contentTop is
    // added for page positions.
    cursorY = 0.0;
    columnTop = 0.0;
    currentColumn = 0;
    footnoteReserve = 0.0;
    exclusions.clear();
    pageFromBreak = fromBreak;
    ++pagesInSection;
    layoutHeaderFooter();
    // A footer taller than the bottom margin leaves takes the room above it
    // from the body and the notes, as editors do, up to half the page's.
    const double footerTop = page.heightPt - section().footerMarginTwips / 20.0 - footerHeight;
    // With contentTop 72, contentHeight 648 and a footer starting at 696, the body would end at
    // 720, so 24 points are cut. A footer that starts below the body cuts nothing.
    footerCut = std::clamp(contentTop + contentHeight - footerTop, 0.0, contentHeight / 2.0);
    // The reserve starts with the footer's cut, so the check of contentHeight minus
    // footnoteReserve covers both the footer and the notes added later.
    footnoteReserve = footerCut;
    // Notes left unfinished by earlier pages are placed before any body text of this page. Those
    // that still have lines left are carried on in the same order.
    std::vector<PendingNote> continuing;
    for (PendingNote& note : pendingNotes) {
        placeFootnoteLines(note, true);
        if (note.linesPlaced < note.lines.size())
            continuing.push_back(std::move(note));
    }
    pendingNotes = std::move(continuing);
}

// Does nothing without an open page, so callers need not check first. Footer and footnote
// positions are settled only here, once the page's content is known.
void Paginator::finishPage()
{
    if (!pageOpen)
        return;
    // A continuous break may already have moved currentSection on while this page is open, so the
    // footer margin is taken from the section the page started with.
    const Section* pageSection = &section();
    if (page.sectionIndex >= 0 && std::size_t(page.sectionIndex) < document->sections.size())
        pageSection = &document->sections[std::size_t(page.sectionIndex)];
    // Footer lines are laid out from their own top and moved down here, so that the footer ends at
    // the footer margin above the page's bottom edge.
    const double shift = page.heightPt - pageSection->footerMarginTwips / 20.0 - footerHeight;
    for (LaidLine& line : page.footerLines)
        line.y += shift;
    // Objects anchored in the footer wait until the shift is known. The anchor's y is made
    // relative to the body top for resolveAnchor, and contentTop is added back to the result.
    for (const FooterAnchor& anchor : footerAnchors) {
        if (objectOnPage(anchor.objectIndex))
            continue;
        const DrawingObject& object = document->objects[std::size_t(anchor.objectIndex)];
        const Point at = resolveAnchor(object, firstColumn(), anchor.y + shift - contentTop, anchor.height);
        addPlacedObject(anchor.objectIndex, at.x, at.y + contentTop);
    }
    footerAnchors.clear();
    // Footnotes are stacked upwards from the bottom of the body area, last line first. With the
    // bottom at 720 and two lines of 12 points, the last goes to 708 and the first to 696.
    double below = contentTop + contentHeight - footerCut;
    for (auto line = page.footnoteLines.rbegin(); line != page.footnoteLines.rend(); ++line) {
        line->y = below - line->height;
        below = line->y;
    }
    if (!truncated) {
        layout.pages.push_back(std::move(page));
        const int index = int(layout.pages.size()) - 1;
        if (options.pageFinished)
            options.pageFinished(index, layout.pages.back());
        // Asked after each stored page. A true answer makes stopped() hold, and run then marks the
        // layout as partial.
        if (options.enough && options.enough(*document, layout))
            hadEnough = true;
        if (layout.pages.size() >= std::size_t(limits::kMaxLaidPages)) {
            truncated = true;
            writeLog(L"GlimraHost", QStringLiteral("Paginator.finishPage stopped=maxPages pages=%1")
                                         .arg(layout.pages.size()));
        }
    }
    page = LaidPage();
    pageOpen = false;
}

// Moves on when a column is full. The next column starts at columnTop rather than 0, because a
// continuous section can begin partway down the page. A page opened here comes from overflow, so
// it is not marked as started by a break.
void Paginator::advanceColumn()
{
    if (currentColumn + 1 < int(columns.size())) {
        ++currentColumn;
        cursorY = columnTop;
        return;
    }
    finishPage();
    breakPending = false;
    startPage(false);
}

PageLayout Paginator::run()
{
    const std::vector<Block>& story = document->mainStory;
    // Taking over the first block's section keeps the loop from treating that block as a section
    // change.
    if (bodyBlockCount > 0)
        currentSection = story.front().sectionIndex;
    setUpSection();
    for (int i = 0; i < bodyBlockCount; ++i) {
        if (isCancelled(options.cancel))
            wasCancelled = true;
        if (stopped())
            break;
        const Block& block = story[std::size_t(i)];
        if (block.sectionIndex != currentSection) {
            // A snapshot does not hold the section or its columns, so a chain must not be rolled
            // back across a section change.
            keepChain.clear();
            const bool known = block.sectionIndex >= 0 && std::size_t(block.sectionIndex) < document->sections.size();
            const int breakType =
                known ? document->sections[std::size_t(block.sectionIndex)].breakType : Section::kNextPage;
            if (breakType == Section::kContinuous) {
                currentSection = block.sectionIndex;
                pagesInSection = 0;
                setUpSection();
                // With less than 20 points left, the new section starts on a fresh page instead of
                // at the foot of this one.
                if (pageOpen && contentHeight - footnoteReserve - cursorY < 20.0) {
                    finishPage();
                    columnTop = 0.0;
                    currentColumn = 0;
                    breakPending = true;
                } else {
                    columnTop = cursorY;
                    currentColumn = 0;
                }
            } else {
                // The page must be closed before setUpSection replaces contentTop and
                // contentHeight, which finishPage uses to place its notes.
                finishPage();
                hasPrevParagraph = false;
                prevSpacingAfter = 0.0;
                pagesInSection = 0;
                currentSection = block.sectionIndex;
                setUpSection();
                const std::size_t finished = layout.pages.size();
                // The next page's number is finished + 1. After 4 finished pages an even-page
                // section would land on page 5, so an empty page 5 is added and the section starts
                // on page 6.
                if ((breakType == Section::kEvenPage && finished % 2 == 0)
                    || (breakType == Section::kOddPage && finished % 2 == 1)) {
                    startPage(true);
                    finishPage();
                }
                breakPending = true;
            }
        }
        if (block.type == Block::kPageBreak) {
            // A break that comes while no page is open still opens one, so two breaks in a row
            // leave an empty page between them.
            if (!pageOpen) {
                startPage(breakPending);
                breakPending = false;
            }
            keepChain.clear();
            hasPrevParagraph = false;
            prevSpacingAfter = 0.0;
            if (columns.size() >= 2 && currentColumn + 1 < int(columns.size())) {
                ++currentColumn;
                cursorY = columnTop;
            } else {
                finishPage();
                breakPending = true;
            }
            continue;
        }
        placeBlock(i);
    }
    if (!stopped())
        placeEndnotes();
    // When the caller has enough pages, the page still being filled is dropped rather than
    // delivered half done.
    if (!hadEnough)
        finishPage();
    layout.partial = hadEnough;
    if (isCancelled(options.cancel))
        wasCancelled = true;
    // A document without any blocks still gets one page, unless the run was cancelled.
    if (layout.pages.empty() && !wasCancelled) {
        startPage(true);
        finishPage();
    }
    return std::move(layout);
}

// Keeps paragraphs marked keepNext together with the block after them. Chain members are placed at
// once; if the following block's start does not fit, the page is rolled back to the snapshot and
// the chain is placed again on a new page. For a cursor at 630, a body of 648 and a start needing
// 20 points, 650 passes 648 and the chain moves.
void Paginator::placeBlock(int blockIndex)
{
    const Block& block = document->mainStory[std::size_t(blockIndex)];
    const bool keepsWithNext = block.type == Block::kParagraph && block.paragraph.paraProps.keepNext;
    if (!keepChain.empty() && (block.type == Block::kParagraph || block.type == Block::kTable)) {
        // A chain that began at the top of its page has nowhere better to go:
        // moving it would only leave that page blank. The block that does not
        // fit may be a member of the chain itself (the second of two
        // headings): it moves the chain too, or the first one stays behind
        // alone at the bottom of the page.
        const bool onOpenPage = pageOpen && std::size_t(keepSnapshot.pageCount) == layout.pages.size();
        // Rolling back only works while the page of the snapshot is still open; the page count
        // shows whether it has been finished since. The small tolerance keeps rounding from moving
        // a block that fits exactly.
        if (onOpenPage && !keepSnapshot.atPageTop
            && cursorY + estimateBlockStart(block) > contentHeight - footnoteReserve + 1e-6) {
            // The order matters: the chain's lines are taken off first, so that finishPage stores
            // the page without them.
            restoreSnapshot(keepSnapshot);
            finishPage();
            breakPending = true;
            std::vector<int> chain = std::move(keepChain);
            keepChain.clear();
            if (keepsWithNext) {
                // The chain goes on from the top of the new page, where it stays.
                keepSnapshot = takeSnapshot();
                keepChain = chain;
                keepChain.push_back(blockIndex);
            }
            for (int index : chain) {
                if (stopped())
                    return;
                placeParagraph(index, document->mainStory[std::size_t(index)].paragraph);
            }
            if (block.type == Block::kParagraph)
                placeParagraph(blockIndex, block.paragraph);
            else
                placeTable(blockIndex, block.table);
            return;
        }
        if (!keepsWithNext)
            keepChain.clear();
    }
    if (keepsWithNext) {
        // Taken only before the chain's first member, so that a rollback removes the whole chain.
        if (keepChain.empty())
            keepSnapshot = takeSnapshot();
        keepChain.push_back(blockIndex);
    }
    if (block.type == Block::kParagraph)
        placeParagraph(blockIndex, block.paragraph);
    else if (block.type == Block::kTable)
        placeTable(blockIndex, block.table);
}

// The least height the block needs to begin here: a flat 14 points for a table, otherwise the
// space before plus the first line at the current column's width. Nothing is placed.
double Paginator::estimateBlockStart(const Block& block) const
{
    if (block.type == Block::kTable)
        return 14.0;
    const Paragraph& paragraph = block.paragraph;
    const Column& column = columns[std::size_t(currentColumn)];
    const std::vector<MeasuredLine> lines =
        layoutParagraph(*document, paragraph, 0, true, column.width, 0.0, pointsPerPixel, nullptr, 0.0,
                        options.cancel);
    const double gridPitch = paragraph.paraProps.snapToGrid ? section().lineGridPitchTwips / 20.0 : 0.0;
    return spacingBefore(paragraph) + lineHeight(paragraph, lines.front(), gridPitch);
}

// Placing content only appends to the page's lists, so their sizes are enough to undo it. Pending
// notes are copied whole because their progress changes in place. Cell frames need no count, as
// chains hold paragraphs only.
KeepSnapshot Paginator::takeSnapshot() const
{
    KeepSnapshot s;
    s.pageCount = int(layout.pages.size());
    s.bodyLineCount = page.bodyLines.size();
    s.objectCount = page.objects.size();
    s.footnoteLineCount = page.footnoteLines.size();
    s.cursorY = cursorY;
    s.footnoteReserve = footnoteReserve;
    s.currentColumn = currentColumn;
    s.placedFootnoteCount = placedFootnoteLog.size();
    s.pendingNotes = pendingNotes;
    s.exclusionCount = exclusions.size();
    s.prevSpacingAfter = prevSpacingAfter;
    s.prevStyle = prevStyle;
    s.prevContextual = prevContextual;
    s.hasPrevParagraph = hasPrevParagraph;
    s.columnTop = columnTop;
    s.atPageTop = !pageOpen
        || (page.bodyLines.empty() && page.cellFrames.empty() && currentColumn == 0
            && cursorY <= columnTop + 0.01);
    return s;
}

void Paginator::restoreSnapshot(const KeepSnapshot& s)
{
    page.bodyLines.resize(std::min(page.bodyLines.size(), s.bodyLineCount));
    // The stamps must be cleared before the list is cut, while the object indexes can still be
    // read; otherwise the removed objects would keep their stamps when the chain is placed again.
    for (std::size_t i = s.objectCount; i < page.objects.size(); ++i)
        objectPageStamp[std::size_t(page.objects[i].objectIndex)] = 0;
    page.objects.resize(std::min(page.objects.size(), s.objectCount));
    page.footnoteLines.resize(std::min(page.footnoteLines.size(), s.footnoteLineCount));
    exclusions.resize(std::min(exclusions.size(), s.exclusionCount));
    cursorY = s.cursorY;
    footnoteReserve = s.footnoteReserve;
    currentColumn = s.currentColumn;
    // The log keeps the order in which footnotes were placed, so those added since the snapshot
    // can be undone from the newest back.
    while (placedFootnoteLog.size() > s.placedFootnoteCount) {
        placedFootnotes.erase(placedFootnoteLog.back());
        placedFootnoteLog.pop_back();
    }
    pendingNotes = s.pendingNotes;
    prevSpacingAfter = s.prevSpacingAfter;
    prevStyle = s.prevStyle;
    prevContextual = s.prevContextual;
    hasPrevParagraph = s.hasPrevParagraph;
    columnTop = s.columnTop;
}

// Joins a measured line with its place on the page.
LaidLine Paginator::laidLineFrom(const MeasuredLine& line, int blockIndex, double x, double y, double height,
                                 double baseline) const
{
    LaidLine laid;
    laid.blockIndex = blockIndex;
    laid.textStart = line.textStart;
    laid.textLength = line.textLength;
    laid.text = line.text;
    laid.x = x;
    laid.y = y;
    laid.naturalWidth = line.naturalWidth;
    laid.boxWidth = line.availableWidth;
    laid.height = height;
    laid.baseline = baseline;
    laid.alignment = line.alignment;
    laid.shading = line.shading;
    laid.borders = line.borders;
    laid.firstLine = line.firstLine;
    laid.lastLine = line.lastLine;
    laid.fontSize = line.fontSize;
    laid.caretX = line.caretX;
    laid.trailX = line.trailX;
    laid.runs = line.runs;
    // Runs are measured from the line's start and get the line's x added here, while the caret
    // positions and leaders are copied unchanged.
    for (LaidRun& run : laid.runs)
        run.x += x;
    laid.leaders = line.leaders;
    return laid;
}

} // namespace docmodel
