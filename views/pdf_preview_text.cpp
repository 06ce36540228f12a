// Text layer of the page view: selection, copy and find.
#include "views/pdf_preview_widget.h"

#include "core/log.h"
#include "views/pdf_text_layout.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <set>

using page_text::PlacedChar;

namespace {

// Keeps the text selection as a list of page and character positions, and derives the highlight,
// the copied text and the find matches from the text layers of the pages. Dragging,
// double-clicking a word and showing a find match all fill the same selectedChars and then redraw
// the single overlay, so each replaces what the other had selected. Character boxes are local to
// their page and are shifted by the page's rectangle when they go into the scene. The page_text
// helpers supply the reading order, rows and columns, while positions always refer back to the
// index in the layer.
const QColor kSelectionColor(74, 144, 226, 88);

// Left without the square root, as the results are just compared with one another.
double squaredDistance(const QPointF& a, const QPointF& b)
{
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

// Drops the characters that cannot be selected but keeps the layer index of the rest, so a result
// can be traced back after sorting. The boxes stay local to the page.
std::vector<PlacedChar> selectableChars(const PageTextLayer& chars, int page)
{
    std::vector<PlacedChar> out;
    out.reserve(std::size_t(chars.size()));
    for (int i = 0; i < chars.size(); ++i) {
        if (chars.isSelectable(i))
            out.push_back(PlacedChar {page, i, chars.box(i), chars.text(i).toString()});
    }
    return out;
}

bool separatedByWordGap(const PlacedChar& previous, const PlacedChar& c)
{
    return page_text::separatedByWordGap(previous.box, previous.text, c.box, c.text);
}

// Returns a position in the given list, not a layer index, or -1 for an empty list. Distances go
// to the box centres, and on a tie the earlier character stays.
int nearestChar(const std::vector<PlacedChar>& chars, const QPointF& point)
{
    int best = -1;
    double bestDistance = 0;
    for (int i = 0; i < static_cast<int>(chars.size()); ++i) {
        const double d = squaredDistance(chars[i].box.center(), point);
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

QString rectText(const QRectF& r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(qRound(r.x())).arg(qRound(r.y())).arg(qRound(r.width())).arg(qRound(r.height()));
}

} // namespace

void PdfPreviewWidget::removeSelectionOverlay()
{
    if (!selectionOverlay)
        return;
    // removeItem hands the item back to the caller, so it has to be deleted here. Clearing the
    // pointer lets this be called again with no overlay.
    scene_->removeItem(selectionOverlay);
    delete selectionOverlay;
    selectionOverlay = nullptr;
}

// Leaves the find results and the current match alone; clearFind resets those.
void PdfPreviewWidget::clearSelection()
{
    removeSelectionOverlay();
    selectedChars.clear();
}

// Positions are bare indices and do not follow changes to pageTexts, so they are checked before
// use. The page comes first, because the index check needs its layer.
bool PdfPreviewWidget::isSelectedCharValid(const TextPosition& pos) const
{
    if (pos.page < 0 || pos.page >= static_cast<int>(pageTexts.size()))
        return false;
    const PageTextLayer& chars = pageTexts[pos.page];
    return pos.index >= 0 && pos.index < chars.size() && chars.isSelectable(pos.index);
}

void PdfPreviewWidget::updateSelectionOverlay()
{
    removeSelectionOverlay();
    std::vector<PlacedChar> placed;
    for (const TextPosition& pos : selectedChars) {
        // The overlay needs the page's rectangle besides its text. Positions that fail are left
        // out of the drawing but stay in the list.
        if (!isSelectedCharValid(pos) || pos.page >= static_cast<int>(pageRects.size()))
            continue;
        const PageTextLayer& chars = pageTexts[pos.page];
        // The overlay is a scene item, so page-local boxes are moved to where the page lies in the
        // scene.
        placed.push_back(PlacedChar {pos.page, pos.index, chars.box(pos.index).translated(pageRects[pos.page].topLeft()),
                                     chars.text(pos.index).toString()});
    }
    QPainterPath path;
    // Neighbouring characters are merged into runs, so the highlight is drawn as one bar per run,
    // one unit larger on each side, and not as separate letters.
    for (const page_text::TextSegment& run : page_text::buildSegments(page_text::groupRows(std::move(placed))))
        path.addRect(run.rect.adjusted(-1, -1, 1, 1));
    if (path.isEmpty())
        return;
    selectionOverlay = scene_->addPath(path, Qt::NoPen, QBrush(kSelectionColor));
    // Lifts the highlight above items left at the default height of 0.
    selectionOverlay->setZValue(2);
}

bool PdfPreviewWidget::isOverText(const QPointF& scenePoint) const
{
    const int page = pageContaining(scenePoint, std::min(pageRects.size(), pageTexts.size()));
    if (page < 0)
        return false;
    const QPointF local = scenePoint - pageRects[page].topLeft();
    const PageTextLayer& chars = pageTexts[page];
    for (int i = 0; i < chars.size(); ++i) {
        // The margin of 1.5 bridges small gaps between letters: a box from 100 to 108 also takes
        // points from 98.5 to 109.5, so the cursor does not flicker along a word.
        if (chars.isSelectable(i) && chars.box(i).adjusted(-1.5, -1.5, 1.5, 1.5).contains(local))
            return true;
    }
    return false;
}

void PdfPreviewWidget::updateDragSelection(const QPointF& pressScene, const QPointF& currentScene)
{
    // The range is built afresh from the press point on each call, so dragging back to the start
    // leaves nothing selected.
    clearSelection();
    // Less than 2 scene units both ways selects nothing. mouseReleaseEvent relies on this to tell
    // a click on a link's text from a drag.
    if (std::fabs(currentScene.x() - pressScene.x()) < 2 && std::fabs(currentScene.y() - pressScene.y()) < 2)
        return;
    const size_t limit = std::min(pageRects.size(), pageTexts.size());
    int pressPage = pageContaining(pressScene, limit);
    int currentPage = pageContaining(currentScene, limit);
    // If the press is off the pages or the two points are not on the same page, both pages are
    // looked up again with pageIndexAt, so a drag may cross pages or end beside one.
    if (pressPage < 0 || pressPage != currentPage) {
        pressPage = pageIndexAt(pressScene);
        currentPage = pageIndexAt(currentScene);
        if (pressPage < 0 || currentPage < 0) {
            updateSelectionOverlay();
            return;
        }
    }
    selectedChars = dragSelectionRange(pressPage, pressScene - pageRects[pressPage].topLeft(), currentPage,
                                       currentScene - pageRects[currentPage].topLeft());
    updateSelectionOverlay();
}

// Collects the characters between two page-local points in reading order. The first page counts
// from the character nearest its point to the end, pages between count whole, and the last counts
// up to the character nearest its point.
std::vector<PdfPreviewWidget::TextPosition> PdfPreviewWidget::dragSelectionRange(int startPage, const QPointF& startPoint,
                                                                                 int endPage, const QPointF& endPoint) const
{
    std::vector<TextPosition> out;
    const int limit = static_cast<int>(std::min(pageRects.size(), pageTexts.size()));
    if (startPage < 0 || endPage < 0 || startPage >= limit || endPage >= limit)
        return out;
    int firstPage = startPage;
    QPointF firstPoint = startPoint;
    int lastPage = endPage;
    QPointF lastPoint = endPoint;
    // A drag towards an earlier page is turned round, points and pages together, so the loop below
    // can run forwards.
    if (endPage < startPage) {
        std::swap(firstPage, lastPage);
        std::swap(firstPoint, lastPoint);
    }
    for (int p = firstPage; p <= lastPage; ++p) {
        const std::vector<PlacedChar> ordered = page_text::readingOrder(selectableChars(pageTexts[p], p));
        if (ordered.empty())
            continue;
        int from = p == firstPage ? nearestChar(ordered, firstPoint) : 0;
        int to = p == lastPage ? nearestChar(ordered, lastPoint) : static_cast<int>(ordered.size()) - 1;
        // Within one page the drag may run against the reading order: from 40 and to 12 become 12
        // to 40. Over several pages this cannot happen, as one end is then the page's own start or
        // end.
        if (firstPage == lastPage && to < from)
            std::swap(from, to);
        for (int i = from; i <= to; ++i)
            out.push_back(TextPosition {p, ordered[i].index});
    }
    return out;
}

bool PdfPreviewWidget::selectWordAt(int page, const QPointF& point)
{
    if (page < 0 || page >= static_cast<int>(pageTexts.size()))
        return false;
    const PageTextLayer& chars = pageTexts[page];
    QString text;
    // Maps each character index to its offset in the page text, which ties the word finder's
    // offsets back to characters.
    std::vector<int> starts(std::size_t(chars.size()), 0);
    int previous = -1;
    for (int i = 0; i < chars.size(); ++i) {
        const bool selectable = chars.isSelectable(i);
        const QRectF box = chars.box(i);
        if (selectable && previous >= 0) {
            const QRectF q = chars.box(previous);
            const double h = std::min(box.height(), q.height());
            bool blank = chars.startsRun(i);
            // Layers may hold no blank between words, so one is added where the geometry shows a
            // gap. With h = 12, that is centres more than 7.8 apart in height or a space over 3
            // wide. The test is for pairs of upright characters.
            if (!blank && chars.isUpright(i) && chars.isUpright(previous)) {
                blank = std::fabs(box.center().y() - q.center().y()) > std::max(2.0, 0.65 * h)
                    || box.left() - q.right() > std::max(2.0, 0.25 * h);
            }
            if (blank)
                text += QLatin1Char(' ');
        }
        // Noted after the blank, so the offset points at the character itself. Characters that
        // cannot be selected also go into the text and can part words, but do not count as the
        // previous box.
        starts[i] = text.size();
        text += chars.text(i);
        if (selectable)
            previous = i;
    }
    const std::vector<PlacedChar> ordered = page_text::readingOrder(selectableChars(chars, page));
    const int nearest = nearestChar(ordered, point);
    if (nearest < 0)
        return false;
    int f = starts[ordered[nearest].index];
    // The offset can equal the text's length when the last characters carry no text, so the bound
    // is tested before the character is read.
    if (f >= text.size() || text.at(f).isSpace())
        return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    finder.setPosition(f);
    // Stepping back from a position that already starts a word would land on the part before it.
    // In "the page view" the g at offset 6 goes back to 4, and the next boundary, 8, ends the
    // word.
    if (!(finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
        f = finder.toPreviousBoundary();
    if (f < 0)
        return false;
    finder.setPosition(f);
    const int g = finder.toNextBoundary();
    if (!(f < g))
        return false;
    // Cleared once a word is certain, so a failed attempt leaves the present selection as it was.
    clearSelection();
    for (int i = 0; i < chars.size(); ++i) {
        if (!chars.isSelectable(i))
            continue;
        const int start = starts[i];
        const int end = start + int(chars.text(i).size());
        // Any overlap with the word is enough, so one character that stands for several letters is
        // selected even if the word covers just a part of it.
        if (start < g && end > f)
            selectedChars.push_back(TextPosition {page, i});
    }
    if (selectedChars.empty())
        return false;
    updateSelectionOverlay();
    return true;
}

QString PdfPreviewWidget::selectedText() const
{
    if (selectedChars.empty())
        return QString();
    std::vector<PlacedChar> chars;
    for (const TextPosition& pos : selectedChars) {
        if (isSelectedCharValid(pos)) {
            const PageTextLayer& layer = pageTexts[pos.page];
            chars.push_back(PlacedChar {pos.page, pos.index, layer.box(pos.index), layer.text(pos.index).toString()});
        }
    }
    if (chars.empty())
        return QString();
    // The selection may be in reading order, so it is put back into layer order to test whether it
    // is one unbroken stretch.
    std::sort(chars.begin(), chars.end(), [](const PlacedChar& a, const PlacedChar& b) {
        return a.page != b.page ? a.page < b.page : a.index < b.index;
    });

    // Contiguous in the producer's order: no repeats and no selectable gap.
    bool contiguous = std::adjacent_find(chars.begin(), chars.end(), [](const PlacedChar& a, const PlacedChar& b) {
                          return a.page == b.page && a.index == b.index;
                      }) == chars.end();
    if (contiguous) {
        // Counts the selectable characters from the first to the last one chosen. With 3, 4 and 6
        // chosen, the count is 3 if 5 cannot be selected, which means no gap; if 5 can be selected
        // it is 4, and the text is built by columns instead.
        size_t expected = 0;
        const PlacedChar& first = chars.front();
        const PlacedChar& last = chars.back();
        for (int p = first.page; p <= last.page && contiguous; ++p) {
            if (p >= static_cast<int>(pageTexts.size())) {
                contiguous = false;
                break;
            }
            const PageTextLayer& list = pageTexts[p];
            const int from = p == first.page ? first.index : 0;
            const int to = p == last.page ? last.index : list.size() - 1;
            for (int i = from; i <= to && i < list.size(); ++i) {
                if (list.isSelectable(i))
                    ++expected;
            }
        }
        contiguous = contiguous && expected == chars.size();
    }

    QString out;
    if (contiguous) {
        struct Line {
            int page;
            QString text;
        };
        std::vector<Line> lines;
        const PlacedChar* previous = nullptr;
        for (const PlacedChar& c : chars) {
            bool newLine = lines.empty() || c.page != lines.back().page;
            if (!newLine && previous) {
                const double h = std::max(c.box.height(), previous->box.height());
                // A line ends when the centres differ by more than half the taller height, or when
                // a wide gap follows: for h = 12, more than 6 in height or more than max(18, 15.6)
                // = 18 across.
                newLine = std::fabs(c.box.center().y() - previous->box.center().y()) > 0.5 * h
                    || c.box.left() - previous->box.right() > std::max(18.0, 1.3 * h);
            }
            if (newLine)
                lines.push_back(Line {c.page, QString()});
            else if (previous && separatedByWordGap(*previous, c))
                lines.back().text += QLatin1Char(' ');
            lines.back().text += c.text;
            previous = &c;
        }
        int lastPage = -1;
        for (const Line& line : lines) {
            if (line.text.isEmpty())
                continue;
            // Lines of one page are joined by one newline, pages by an empty line. The starting
            // value of -1 keeps the first line free of either.
            if (lastPage >= 0)
                out += line.page == lastPage ? QStringLiteral("\n") : QStringLiteral("\n\n");
            out += line.text;
            lastPage = line.page;
        }
        return out;
    }

    // A selection with gaps is laid out by position instead: rows, then runs, then columns, so
    // that text side by side is copied one column after the other. chars is moved from here and
    // must not be used afterwards.
    int lastPage = -1;
    for (const page_text::TextColumn& column :
         page_text::groupColumns(page_text::buildSegments(page_text::groupRows(std::move(chars))))) {
        for (const page_text::TextSegment& run : column.segments) {
            if (run.text.isEmpty())
                continue;
            if (lastPage >= 0)
                out += run.page == lastPage ? QStringLiteral("\n") : QStringLiteral("\n\n");
            // Starts anew for every run, so no blank is added across the line break.
            const PlacedChar* previous = nullptr;
            for (const PlacedChar& c : run.chars) {
                if (previous && separatedByWordGap(*previous, c))
                    out += QLatin1Char(' ');
                out += c.text;
                previous = &c;
            }
            lastPage = run.page;
        }
        // Together with the newline put before the next run, this leaves an empty line between
        // columns on the same page. The newlines left at the very end are cut off below.
        if (!out.isEmpty() && !out.endsWith(QLatin1Char('\n')))
            out += QLatin1Char('\n');
    }
    while (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out;
}

bool PdfPreviewWidget::copySelectionToClipboard()
{
    if (selectedText().isEmpty())
        return false;
    copySelectedText();
    return true;
}

void PdfPreviewWidget::copySelectedText()
{
    const QString text = selectedText();
    QClipboard* clipboard = QApplication::clipboard();
    if (text.isEmpty() || !clipboard)
        return;
    clipboard->setText(text, QClipboard::Clipboard);
    // Platforms with a separate selection clipboard, such as X11, get the text there too, for
    // pasting with the middle button.
    if (clipboard->supportsSelection())
        clipboard->setText(text, QClipboard::Selection);
    // The log records just the counts, not the copied text.
    writeLog(L"GlimraHost", QStringLiteral("PdfPreviewWidget.copySelectedText chars=%1 selected=%2")
                                .arg(text.size()).arg(selectedChars.size()));
}

// Takes points local to their pages and goes straight to dragSelectionRange, without the scene
// mapping and the 2-unit threshold of a real drag.
bool PdfPreviewWidget::selectTextDragForTesting(int startPage, const QPointF& start, int endPage, const QPointF& end)
{
    clearSelection();
    selectedChars = dragSelectionRange(startPage, start, endPage, end);
    if (selectedChars.empty())
        return false;
    updateSelectionOverlay();
    writeLog(L"GlimraHost", QStringLiteral("PdfPreviewWidget.selectTextDragForTesting startPage=%1 endPage=%2 selected=%3 textChars=%4")
                                .arg(startPage).arg(endPage).arg(selectedChars.size()).arg(selectedText().size()));
    return true;
}

bool PdfPreviewWidget::selectTextRangeForTesting(int page, int start, int count)
{
    clearSelection();
    if (page < 0 || page >= static_cast<int>(pageTexts.size()) || start < 0 || count <= 0)
        return false;
    const PageTextLayer& chars = pageTexts[page];
    if (start >= chars.size())
        return false;
    // Added up as long long so that a large count cannot overflow int. With 50 characters, start
    // 45 and count 10 end at 50.
    const int end = static_cast<int>(std::min<long long>(chars.size(), static_cast<long long>(start) + count));
    for (int i = start; i < end; ++i) {
        if (chars.isSelectable(i))
            selectedChars.push_back(TextPosition {page, i});
    }
    updateSelectionOverlay();
    writeLog(L"GlimraHost", QStringLiteral("PdfPreviewWidget.selectTextRangeForTesting page=%1 start=%2 count=%3 selected=%4 textChars=%5")
                                .arg(page).arg(start).arg(count).arg(selectedChars.size()).arg(selectedText().size()));
    return !selectedChars.empty();
}

bool PdfPreviewWidget::selectTextRectForTesting(int page, const QRectF& rect)
{
    clearSelection();
    if (page < 0 || page >= static_cast<int>(pageRects.size()) || page >= static_cast<int>(pageTexts.size())
        || !rect.isValid() || rect.isEmpty())
        return false;
    const PageTextLayer& chars = pageTexts[page];
    for (int i = 0; i < chars.size(); ++i) {
        // Touching the rectangle is enough; a character need not lie wholly inside. The rectangle
        // is local to the page.
        if (chars.isSelectable(i) && chars.box(i).intersects(rect))
            selectedChars.push_back(TextPosition {page, i});
    }
    updateSelectionOverlay();
    writeLog(L"GlimraHost", QStringLiteral("PdfPreviewWidget.selectTextRectForTesting page=%1 rect=%2 selected=%3 textChars=%4")
                                .arg(page).arg(rectText(rect)).arg(selectedChars.size()).arg(selectedText().size()));
    return !selectedChars.empty();
}

bool PdfPreviewWidget::selectWordForTesting(int page, double fx, double fy)
{
    // Clears first, so unlike a double-click a failed attempt here leaves nothing selected.
    clearSelection();
    const QRectF r = pageRect(page);
    if (r.isEmpty())
        return false;
    return selectWordAt(page, QPointF(fx * r.width(), fy * r.height()));
}

// ---- Find ----

// The matches of the query on one page, in reading order, appended.
void PdfPreviewWidget::searchPage(int p, std::vector<std::vector<TextPosition>>* matches) const
{
    // The caller must pass a page that pageTexts holds; there is no check here.
    const PageTextLayer& chars = pageTexts[p];
    const std::vector<PlacedChar> ordered = page_text::readingOrder(selectableChars(chars, p));
    QString text;
    std::vector<int> map; // character index per UTF-16 unit; -1 for an inserted blank
    text.reserve(int(ordered.size()) + 16);
    map.reserve(ordered.size() + 16);
    for (const PlacedChar& c : ordered) {
        // A blank stands in for the break between runs, so a query with a space can match across
        // it. Runs "foo" and "bar" give "foo bar" with the map 0, 1, 2, -1, 3, 4, 5 if their
        // indices follow on.
        if (!text.isEmpty() && chars.startsRun(c.index)) {
            text += QLatin1Char(' ');
            map.push_back(-1);
        }
        // Adds one map entry per UTF-16 unit, so the map stays as long as the text and a match
        // offset can index it directly.
        for (int u = 0; u < c.text.size(); ++u) {
            text += c.text.at(u);
            map.push_back(c.index);
        }
    }
    int from = 0;
    while (from < text.size()) {
        const int m = text.indexOf(findQuery, from, Qt::CaseInsensitive);
        if (m < 0)
            break;
        std::vector<TextPosition> match;
        const int end = std::min(text.size(), m + findQuery.size());
        for (int u = m; u < end; ++u) {
            if (map[u] < 0)
                continue;
            // A character made of several units appears that many times in a row in the map but
            // goes into the match once.
            if (!match.empty() && match.back().index == map[u])
                continue;
            match.push_back(TextPosition {p, map[u]});
        }
        if (!match.empty())
            matches->push_back(std::move(match));
        // Goes on behind the match, so matches do not overlap: "aa" in "aaaa" is found at 0 and 2.
        // The step of at least 1 makes the loop end even for an empty query.
        from = m + std::max(1, findQuery.size());
    }
}

int PdfPreviewWidget::setFindQuery(const QString& query)
{
    // The old matches and the selection go even when the new query is blank, so a blank query
    // works as a reset.
    clearFind();
    if (query.trimmed().isEmpty())
        return 0;
    // Kept untrimmed, so blanks at either end must match too.
    findQuery = query;
    // Pages are searched in ascending order, which sorts the results by page; mergePageMatches
    // depends on that order.
    for (int p = 0; p < static_cast<int>(pageTexts.size()); ++p)
        searchPage(p, &findResults);
    if (!findResults.empty())
        showFindMatch(0);
    writeLog(L"GlimraHost", QStringLiteral("PdfPreviewWidget.setFindQuery queryChars=%1 matches=%2")
                                .arg(query.size()).arg(findResults.size()));
    return static_cast<int>(findResults.size());
}

// Text that arrives while a query is set is searched once, its page alone;
// its matches take the page's place among the others, so the order is that
// of a search over all pages, and the match on show stays the one shown.
void PdfPreviewWidget::mergePageMatches(int page)
{
    std::vector<std::vector<TextPosition>> found;
    searchPage(page, &found);
    const auto pageOf = [](const std::vector<TextPosition>& match) { return match.empty() ? -1 : match.front().page; };
    // The matches the page had before form one block, since the results are sorted by page; with
    // none, the block is empty and marks where new ones belong.
    const auto begin = std::lower_bound(findResults.begin(), findResults.end(), page,
                                        [&](const std::vector<TextPosition>& m, int p) { return pageOf(m) < p; });
    auto end = begin;
    while (end != findResults.end() && pageOf(*end) == page)
        ++end;
    // Kept as a number because erase makes the iterators invalid.
    const int start = int(begin - findResults.begin());
    const int removed = int(end - begin);
    const int added = int(found.size());
    if (removed == 0 && added == 0)
        return;
    findResults.erase(begin, end);
    findResults.insert(findResults.begin() + start, std::make_move_iterator(found.begin()),
                       std::make_move_iterator(found.end()));
    // A current match behind the block moves with it: with start 5, 2 removed and 3 added, 9
    // becomes 10. One inside the block keeps its place as far as the new block reaches. If nothing
    // was added, the index goes to the match that followed, or to the last one, or to -1 when the
    // list is empty. A match before the block keeps its index.
    if (currentMatch >= start + removed)
        currentMatch += added - removed;
    else if (currentMatch >= start)
        currentMatch = added > 0 ? start + std::min(currentMatch - start, added - 1)
                                 : std::min(start, int(findResults.size()) - 1);
    // If no match was current, the first one is shown. Otherwise the view moves just when the
    // current match lies among the new ones, so text arriving for other pages does not scroll it.
    if (currentMatch < 0 && !findResults.empty())
        showFindMatch(0);
    else if (currentMatch >= start && currentMatch < start + added)
        showFindMatch(currentMatch);
    emit findMatchesChanged(int(findResults.size()));
}

bool PdfPreviewWidget::showFindMatch(int index)
{
    // An index out of range changes nothing and does not wrap round; that is left to the caller.
    if (index < 0 || index >= static_cast<int>(findResults.size()))
        return false;
    currentMatch = index;
    // The match becomes the ordinary selection, so copying takes its text.
    selectedChars = findResults[index];
    updateSelectionOverlay();
    if (selectedChars.empty())
        return true;
    const int page = selectedChars.front().page;
    // The match is still current when its page has no rectangle yet, so the result is true and
    // just the scrolling is left out.
    if (page < 0 || page >= static_cast<int>(pageRects.size()) || page >= static_cast<int>(pageTexts.size()))
        return true;
    const PageTextLayer& chars = pageTexts[page];
    if (selectedChars.front().index < 0 || selectedChars.front().index >= chars.size())
        return true;
    QRectF rect;
    for (const TextPosition& pos : selectedChars) {
        if (pos.page != page || pos.index < 0 || pos.index >= chars.size())
            continue;
        // A null rectangle means no box has been taken yet, so the first one is used as it is and
        // later ones extend it.
        rect = rect.isNull() ? chars.box(pos.index) : rect.united(chars.box(pos.index));
    }
    // Scrolls no further than needed to show the whole match with 24 pixels to spare around it.
    ensureVisible(rect.translated(pageRects[page].topLeft()), 24, 24);
    return true;
}

// Also drops a selection made with the mouse, since both share the same list and overlay.
void PdfPreviewWidget::clearFind()
{
    findResults.clear();
    findQuery.clear();
    currentMatch = -1;
    clearSelection();
}
