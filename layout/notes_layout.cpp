// Headers and footers of each page, footnotes at the bottom of the page that
// references them, and endnotes after the main text.
#include "layout/line_layout.h"
#include "layout/line_spacing.h"
#include "layout/paginator.h"

#include <algorithm>

namespace docmodel {
namespace {

const QString kNotesHeading = QStringLiteral("NotesHeading");
const QString kEndnotesHeading = QStringLiteral("EndnotesHeading");

// "[n]" as the importer labels a note's first paragraph; -1 otherwise.
int noteLabelNumber(const QString& label)
{
    // The shortest label accepted has one character between the brackets, so "[]" gives -1 and
    // "[12]" gives 12.
    if (label.size() < 3 || !label.startsWith(QLatin1Char('[')) || !label.endsWith(QLatin1Char(']')))
        return -1;
    bool ok = false;
    const int number = label.midRef(1, label.size() - 2).toInt(&ok, 10);
    return ok ? number : -1;
}

} // namespace

// Splits the main story in one pass: blocks before the first notes heading are body text, and
// labelled paragraphs after it are filed by number. The entries hold pointers into the story, so
// the document's blocks must not move while they are in use.
void Paginator::indexNotes()
{
    const std::vector<Block>& story = document->mainStory;
    // Without a notes heading the whole story counts as body.
    bodyBlockCount = int(story.size());
    bool inEndnotes = false;
    bool headingSeen = false;
    for (std::size_t i = 0; i < story.size(); ++i) {
        const Block& block = story[i];
        if (block.type != Block::kParagraph)
            continue;
        const ParaProps& props = block.paragraph.paraProps;
        if (props.styleName == kNotesHeading || props.styleName == kEndnotesHeading) {
            if (!headingSeen)
                bodyBlockCount = int(i);
            headingSeen = true;
            // Each heading switches which map the labels below it go to, so the two sections may
            // come in either order.
            inEndnotes = props.styleName == kEndnotesHeading;
            if (inEndnotes)
                endnotesHeadingIndex = int(i);
            continue;
        }
        // A bracketed label before the first heading is ordinary body text, not a note.
        if (!headingSeen)
            continue;
        // If a number occurs twice in one section, the later paragraph replaces the earlier one.
        const int number = noteLabelNumber(props.labelText);
        if (number < 0)
            continue;
        (inEndnotes ? endnotes : footnotes)[number] = {int(i), &block.paragraph};
    }
}

QString Paginator::chooseStory(const std::map<QString, QString>& refs,
                               const std::map<QString, std::vector<Block>>& stories) const
{
    // The page being laid is not in the list yet, hence the added one.
    const int pageNumber = int(layout.pages.size()) + 1;
    QString key;
    const auto first = refs.find(QStringLiteral("first"));
    const auto even = refs.find(QStringLiteral("even"));
    const auto plain = refs.find(QStringLiteral("default"));
    // A distinct first page shows its own story, or none when it has none:
    // never the default one.
    if (section().titlePage && pagesInSection == 1) {
        if (first != refs.end())
            key = first->second;
    } else if (pageNumber % 2 == 0 && even != refs.end())
        key = even->second;
    else if (plain != refs.end())
        key = plain->second;
    // A reference to a story the document doesn't hold counts as no story, which lets the caller
    // use at() on the key it gets back.
    if (key.isEmpty() || stories.find(key) == stories.end())
        return QString();
    return key;
}

void Paginator::layoutHeaderFooter()
{
    footerAnchors.clear();
    const Section& s = section();
    const QString headerKey = chooseStory(s.headerRefs, document->headers);
    if (!headerKey.isEmpty()) {
        page.headerKey = headerKey;
        page.headerLines = layoutStory(document->headers.at(headerKey), headerKey, true);
    }
    // Cleared first so that a page without a footer doesn't inherit the height of the page before.
    footerHeight = 0.0;
    const QString footerKey = chooseStory(s.footerRefs, document->footers);
    if (!footerKey.isEmpty()) {
        page.footerKey = footerKey;
        page.footerLines = layoutStory(document->footers.at(footerKey), footerKey, false);
        // The room the footer takes is the one its lines are drawn in, from
        // the first line's top to the last one's foot, spacing between its
        // paragraphs included.
        if (!page.footerLines.empty())
            footerHeight = page.footerLines.back().y + page.footerLines.back().height - page.footerLines.front().y;
    }
}

// Lays the story's paragraphs from top to bottom and places or records the floating objects
// anchored in them. Header lines get their page position at once; footer lines start at 0.
std::vector<LaidLine> Paginator::layoutStory(const std::vector<Block>& blocks, const QString& storyKey, bool header)
{
    std::vector<LaidLine> lines;
    const double top = header ? section().headerMarginTwips / 20.0 : 0.0;
    const int objectCount = int(document->objects.size());
    double y = 0.0;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        // Skipped blocks still advance k, so the block index in each laid line matches the story.
        if (blocks[k].type != Block::kParagraph)
            continue;
        // The page count is not known while the pages are laid: it keeps the file's text.
        const bool numbered = holdsNumberField(blocks[k].paragraph, false);
        const Paragraph withNumber =
            numbered ? withFieldNumbers(blocks[k].paragraph, int(layout.pages.size()) + 1, 0) : Paragraph();
        // The copy with its number filled in lives until the end of this pass, so the reference
        // stays valid for the span loop below.
        const Paragraph& paragraph = numbered ? withNumber : blocks[k].paragraph;
        const ParaProps& props = paragraph.paraProps;
        const double indentLeft = props.indentLeftTwips / 20.0;
        const std::vector<MeasuredLine> measured =
            layoutParagraph(*document, paragraph, 0, true, contentWidth, props.indentFirstLineTwips / 20.0,
                            pointsPerPixel, nullptr, indentLeft, options.cancel);
        const std::size_t firstLine = lines.size();
        const double x = indentLeft + contentLeft;
        for (const MeasuredLine& line : measured) {
            const double height = lineHeight(paragraph, line, 0.0);
            const double baseline = extraAboveText(*document, height, line.naturalHeight) + line.ascent;
            lines.push_back(laidLineFrom(line, int(k), x, y + top, height, baseline));
            y += height;
        }
        // This moves the next paragraph down but belongs to no line, so space after the last
        // paragraph isn't part of the footer height.
        y += paragraphSpacing(paragraph, false, pointsPerPixel, 0.0);

        for (const Span& span : paragraph.spans) {
            if (span.object < 0 || span.object >= objectCount)
                continue;
            const DrawingObject& object = document->objects[std::size_t(span.object)];
            if (object.placement != DrawingObject::kFloating || object.anchorStoryKey != storyKey)
                continue;
            const LaidLine* anchor = nullptr;
            // Span positions are relative to their own paragraph, so the search starts at that
            // paragraph's first line.
            for (std::size_t i = firstLine; i < lines.size(); ++i) {
                const LaidLine& line = lines[i];
                // An empty line is treated as one character long, so an object at position 0 of an
                // empty paragraph still finds its anchor.
                if (span.start >= line.textStart && span.start < line.textStart + std::max(line.textLength, 1)) {
                    anchor = &line;
                    break;
                }
            }
            if (!anchor)
                continue;
            if (header) {
                // An object already on the page is not placed a second time.
                if (objectOnPage(span.object))
                    continue;
                // The anchor is resolved relative to the content top, so the offset is taken off
                // going in and added back to the result.
                const Point at = resolveAnchor(object, firstColumn(), anchor->y - contentTop, anchor->height);
                addPlacedObject(span.object, at.x, at.y + contentTop);
            } else {
                // Footer lines are still measured from 0 here, so the anchor's y and height are
                // kept instead of a placed object.
                footerAnchors.push_back({span.object, anchor->y, anchor->height});
            }
        }
    }
    return lines;
}

// Handles the notes referenced within one body line. Endnotes are only queued for later, while
// footnotes are measured and put on the current page as far as they fit.
void Paginator::placeNotesInLine(const ParagraphAnchors& anchors, const MeasuredLine& line)
{
    if (anchors.notes.empty() || line.textLength <= 0)
        return;
    const int from = line.textStart;
    const int to = line.textStart + line.textLength;
    // The binary search needs the references sorted by text position. The range is half open: a
    // line covering 10 to 20 takes a reference at 10 but leaves one at 20 to the next line.
    auto it = std::lower_bound(anchors.notes.begin(), anchors.notes.end(), from,
                               [](const NoteRef& ref, int pos) { return ref.textPos < pos; });
    for (; it != anchors.notes.end() && it->textPos < to; ++it) {
        if (it->endnote) {
            // Only the first reference to a known endnote queues it, so endnotes come out in order
            // of first mention.
            if (endnotes.count(it->noteNumber) && seenEndnotes.insert(it->noteNumber).second)
                endnoteOrder.push_back(it->noteNumber);
            continue;
        }
        const auto note = footnotes.find(it->noteNumber);
        // Inserting into the set also marks the note, so a repeated reference doesn't lay it out
        // again.
        if (note == footnotes.end() || !placedFootnotes.insert(it->noteNumber).second)
            continue;
        placedFootnoteLog.push_back(it->noteNumber);
        const Paragraph& paragraph = *note->second.paragraph;
        PendingNote pending;
        pending.noteNumber = it->noteNumber;
        pending.blockIndex = note->second.blockIndex;
        pending.lines =
            layoutParagraph(*document, paragraph, 0, true, contentWidth, 0.0, pointsPerPixel, nullptr, 0.0,
                            options.cancel);
        // The final heights are stored in the lines themselves, because the placing code takes
        // natural height as the height to reserve.
        for (MeasuredLine& noteLine : pending.lines) {
            const double height = lineHeight(paragraph, noteLine, 0.0);
            noteLine.ascent += extraAboveText(*document, height, noteLine.naturalHeight);
            noteLine.naturalHeight = height;
        }
        placeFootnoteLines(pending, false);
        // The placed count moves along with the note, so the rest can continue from the first line
        // left over.
        if (pending.linesPlaced < pending.lines.size())
            pendingNotes.push_back(std::move(pending));
    }
}

void Paginator::placeFootnoteLines(PendingNote& note, bool atPageStart)
{
    // The 6 point gap is charged only while the reserve holds nothing beyond the footer cut, so
    // later notes on the page don't add it again.
    const double separator = footnoteReserve <= footerCut ? 6.0 : 0.0;
    // With a content height of 700, no reserve and the cursor at 640, the room is 54. Four lines
    // of 12 fit and the reserve ends at 54, gap included.
    double room = contentHeight - footnoteReserve - separator - (atPageStart ? 0.0 : cursorY);
    bool firstInCall = true;
    while (note.linesPlaced < note.lines.size()) {
        const MeasuredLine& line = note.lines[note.linesPlaced];
        // Stops at the first line that doesn't fit, even if a later one would, to keep the note's
        // lines in order.
        if (line.naturalHeight > room)
            break;
        page.footnoteLines.push_back(
            laidLineFrom(line, note.blockIndex, contentLeft, 0.0, line.naturalHeight, line.ascent));
        // The gap joins the reserve with the first placed line, so a call that places nothing
        // leaves the reserve unchanged.
        footnoteReserve += line.naturalHeight + (firstInCall ? separator : 0.0);
        room -= line.naturalHeight;
        firstInCall = false;
        ++note.linesPlaced;
    }
}

void Paginator::placeEndnotes()
{
    // Without a referenced endnote the heading isn't drawn either.
    if (endnoteOrder.empty() || endnotesHeadingIndex < 0)
        return;
    if (!pageOpen) {
        startPage(breakPending);
        breakPending = false;
    }
    // Forgets the last body paragraph, so its space after isn't combined with the heading's
    // spacing.
    hasPrevParagraph = false;
    prevSpacingAfter = 0.0;
    // The 18 point gap is left out when the cursor is still at the top of the column.
    if (cursorY > columnTop + 1.0)
        cursorY += 18.0;
    const std::vector<Block>& story = document->mainStory;
    placeParagraph(endnotesHeadingIndex, story[std::size_t(endnotesHeadingIndex)].paragraph);
    for (int number : endnoteOrder) {
        // The lookup can't fail, since a number is queued only after it was found in this map.
        const int first = endnotes.at(number).blockIndex;
        for (std::size_t i = std::size_t(first); i < story.size(); ++i) {
            if (stopped())
                return;
            const Block& block = story[i];
            // A note runs on through the unlabelled paragraphs after its first one and ends at the
            // next label or at a block that isn't a paragraph.
            if (block.type != Block::kParagraph
                || (int(i) != first && !block.paragraph.paraProps.labelText.isEmpty()))
                break;
            placeParagraph(int(i), block.paragraph);
        }
    }
}

} // namespace docmodel
