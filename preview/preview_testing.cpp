// The scripted checks' hooks of the standalone viewer. Each acts on the view
// on show only: the generic ones ask it through PreviewView, the others are
// the checks of one kind of view and name it.

#include "preview/preview_widget.h"

#include "views/image_preview_widget.h"
#include "views/pdf_preview_widget.h"
#include "views/preview_view.h"
#include "views/spreadsheet_preview_widget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStackedLayout>

namespace {

QString clipboardText()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

} // namespace

// Opens the find bar, enters the query and searches at once, then returns the number of matches.
// Matches held in findMatches come first; with none there, the count is the current view's own, or
// 0 without a view.
int PreviewWidget::setFindQueryForTesting(const QString& query)
{
    showFindBar();
    if (findEdit) {
        // Blocks the field's change signals, so that setText can't set off a search of its own
        // beside the explicit one below.
        const QSignalBlocker blocker(findEdit);
        findEdit->setText(query);
    }
    runFind(false);
    if (!findMatches.isEmpty())
        return findMatches.size();
    const PreviewView* view = currentView();
    return view ? view->findMatchCount() : 0;
}

// Tells whether the step landed on a match, judged by how currentMatchIndex changed.
bool PreviewWidget::findNextForTesting(bool backwards)
{
    const int before = currentMatchIndex;
    stepFindMatch(backwards);
    if (currentMatchIndex < 0)
        return false;
    // Staying on the same index counts as failure, except at 0, where a lone match steps back onto
    // itself: 0 to 0 is true, 2 to 2 is false.
    return !(currentMatchIndex == before && before != 0);
}

QString PreviewWidget::activeMatchTextForTesting() const
{
    // The index is checked against both ends before use; otherwise the view is asked for its own
    // match text.
    if (!findMatches.isEmpty() && currentMatchIndex >= 0 && currentMatchIndex < findMatches.size())
        return findMatches[currentMatchIndex].selectedText();
    const PreviewView* view = currentView();
    return view ? view->findMatchText() : QString();
}

// Goes through the real clipboard and replaces what it held. The text is read back only if the
// view reports a successful copy, so old clipboard contents aren't returned as a result.
QString PreviewWidget::copyActiveTextForTesting()
{
    PreviewView* view = currentView();
    if (!view || !view->copyAllText())
        return QString();
    return clipboardText();
}

QString PreviewWidget::copyMarkdownForTesting()
{
    // Both checks come before the copy, so with no Markdown to give, the result is empty and this
    // function doesn't read the clipboard.
    if (currentMarkdown.isEmpty() || materializedCopyMarkdown().isEmpty())
        return QString();
    copyMarkdown();
    return clipboardText();
}

bool PreviewWidget::copyImageForTesting()
{
    ImagePreviewWidget* image = currentViewAs<ImagePreviewWidget>();
    // The null check comes first, so without an image view the result is false and nothing is
    // called. The other hooks returning bool for one kind of view follow the same pattern.
    return image && image->copyImageForTesting();
}

bool PreviewWidget::saveImageForTesting(const QString& path)
{
    ImagePreviewWidget* image = currentViewAs<ImagePreviewWidget>();
    return image && image->saveImageForTesting(path);
}

void PreviewWidget::copyPdfSelectionForTesting()
{
    if (PdfPreviewWidget* pages = currentViewAs<PdfPreviewWidget>())
        pages->copySelection();
}

// Reads the selection straight from the page view, without touching the clipboard. An empty string
// is also the answer when no such view is current.
QString PreviewWidget::pdfSelectedTextForTesting() const
{
    const PdfPreviewWidget* pages = currentViewAs<PdfPreviewWidget>();
    return pages ? pages->selectedText() : QString();
}

bool PreviewWidget::selectPdfTextDragForTesting(int startPage, const QPointF& start, int endPage, const QPointF& end)
{
    PdfPreviewWidget* pages = currentViewAs<PdfPreviewWidget>();
    return pages && pages->selectTextDragForTesting(startPage, start, endPage, end);
}

bool PreviewWidget::selectPdfTextRangeForTesting(int page, int start, int count)
{
    PdfPreviewWidget* pages = currentViewAs<PdfPreviewWidget>();
    return pages && pages->selectTextRangeForTesting(page, start, count);
}

bool PreviewWidget::selectPdfTextRectForTesting(int page, const QRectF& rect)
{
    PdfPreviewWidget* pages = currentViewAs<PdfPreviewWidget>();
    return pages && pages->selectTextRectForTesting(page, rect);
}

bool PreviewWidget::selectPdfWordForTesting(int page, double fx, double fy)
{
    PdfPreviewWidget* pages = currentViewAs<PdfPreviewWidget>();
    return pages && pages->selectWordForTesting(page, fx, fy);
}

// These two read the page view even when another view is on show.
QString PreviewWidget::pdfLinkAtForTesting(int page, double fx, double fy) const
{
    return pdfView ? pdfView->linkAtForTesting(page, fx, fy) : QString();
}

// A result of 0 can mean either that there is no page view or that its outline count is 0.
int PreviewWidget::pdfOutlineCountForTesting() const
{
    return pdfView ? pdfView->outlineCount() : 0;
}

bool PreviewWidget::copySpreadsheetSelectionForTesting()
{
    SpreadsheetPreviewWidget* sheet = currentViewAs<SpreadsheetPreviewWidget>();
    return sheet && sheet->copySelectionForTesting();
}

bool PreviewWidget::selectSpreadsheetRangeForTesting(int row1, int column1, int row2, int column2)
{
    SpreadsheetPreviewWidget* sheet = currentViewAs<SpreadsheetPreviewWidget>();
    return sheet && sheet->selectRangeForTesting(row1, column1, row2, column2);
}

// Leaves the clipboard out of it, and gives an empty string when the current view is not a
// spreadsheet.
QString PreviewWidget::spreadsheetSelectedTextForTesting() const
{
    const SpreadsheetPreviewWidget* sheet = currentViewAs<SpreadsheetPreviewWidget>();
    return sheet ? sheet->selectedTextForTesting() : QString();
}
