// Toolbar state, zoom controls and the find bar.

#include "preview/preview_widget.h"

#include "core/appearance.h"
#include "core/svg_icons.h"
#include "core/translations.h"
#include "preview/markdown_upload_action.h"
#include "preview/qmarkdown_text_edit.h"
#include "views/pdf_preview_widget.h"
#include "views/preview_view.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStackedLayout>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int kFindBarMaxWidth = 420;
constexpr int kFindBarInset = 16;

} // namespace

// Also false for a null view and while the stack does not exist yet, so callers may pass a view
// that has not been created.
bool PreviewWidget::isCurrent(const QWidget* view) const
{
    return view && viewStack && viewStack->currentWidget() == view;
}

QWidget* PreviewWidget::shownWidget() const
{
    return viewStack ? viewStack->currentWidget() : nullptr;
}

// The stack holds plain widgets and the list holds the view interface, so the two are matched
// through each view's scroll area. The result is null when the page on show is not in the list,
// and callers have to allow for that.
PreviewView* PreviewWidget::currentView() const
{
    const QWidget* current = shownWidget();
    for (PreviewView* view : views) {
        if (view->scrollArea() == current)
            return view;
    }
    return nullptr;
}

// ---- Toolbar ----

void PreviewWidget::updateToolbarState()
{
    const bool hasMarkdown = !currentMarkdown.isEmpty();
    copyMarkdownButton->setVisible(hasMarkdown);
    copyMarkdownButton->setEnabled(hasMarkdown);
    otlUpload->updateButton(hasMarkdown, effectiveLanguage());
    // The toggle switches between the widget's own two Markdown views.
    markdownToggleButton->setVisible(hasMarkdown && (isCurrent(textBrowser) || isCurrent(sourceEdit)));
    updateZoomControls();
    updateOutlineButton();
    const PreviewView* view = currentView();
    // With no view on show the button stays visible; only a view that says it cannot be searched
    // hides it.
    findButton->setVisible(!view || view->isFindable());
    toolbar->setVisible(true);
    // Comes after the toolbar is made visible, because the bar's vertical position depends on the
    // toolbar's visibility and height.
    positionFindBar();
}

void PreviewWidget::updateOutlineButton()
{
    const PreviewView* view = currentView();
    const bool shown = view && view->outlineCount() > 0;
    outlineButton->setVisible(shown);
    // Setting the check state from code would otherwise emit toggled, as a click does.
    const QSignalBlocker blocker(outlineButton);
    outlineButton->setChecked(shown && view->bookmarksShown());
}

// ---- Zoom ----

void PreviewWidget::zoomIn()
{
    PreviewView* view = currentView();
    if (!view || !view->isZoomable())
        return;
    view->zoomIn();
    updateZoomControls();
    syncFloatingScrollBar();
}

void PreviewWidget::zoomOut()
{
    PreviewView* view = currentView();
    if (!view || !view->isZoomable())
        return;
    view->zoomOut();
    updateZoomControls();
    syncFloatingScrollBar();
}

void PreviewWidget::zoomToFitWidth()
{
    PreviewView* view = currentView();
    if (!view || !view->hasFitModes())
        return;
    view->zoomToFitWidth();
    updateZoomControls();
    syncFloatingScrollBar();
}

void PreviewWidget::zoomToActualSize()
{
    PreviewView* view = currentView();
    if (!view || !view->hasFitModes())
        return;
    view->zoomToActualSize();
    updateZoomControls();
    syncFloatingScrollBar();
}

void PreviewWidget::toggleFitMode()
{
    // With no view, or one without fit modes, this ends in zoomToFitWidth, whose own guard then
    // does nothing.
    const PreviewView* view = currentView();
    if (view && view->hasFitModes() && view->fitsWidth())
        zoomToActualSize();
    else
        zoomToFitWidth();
}

void PreviewWidget::updateZoomControls()
{
    const PreviewView* view = currentView();
    const bool zoomable = view && view->isZoomable();
    // A view can be zoomable but not ready: its controls then show disabled, with a dash in place
    // of the percentage.
    const bool enabled = zoomable && view->isZoomReady();

    zoomOutButton->setVisible(zoomable);
    zoomInButton->setVisible(zoomable);
    zoomOutButton->setEnabled(enabled);
    zoomInButton->setEnabled(enabled);
    zoomLabel->setVisible(zoomable);
    if (enabled) {
        const QLocale locale = this->locale();
        zoomLabel->setText(QStringLiteral("%1%2").arg(locale.toString(view->zoomPercent()), locale.percent()));
    } else {
        zoomLabel->setText(QString(QChar(0x2014)));
    }

    // The order of the test matters: zoomable is false for a null view, so the pointer is not
    // followed in that case.
    const bool fitShown = zoomable && view->hasFitModes();
    fitModeButton->setVisible(fitShown);
    fitModeButton->setEnabled(fitShown && enabled);
    if (fitShown) {
        const bool lightGlyph = palette().color(QPalette::Window).lightness() < 128;
        // The icon stands for what a click will do, while the tooltip names the present state
        // first. At fit width the icon is therefore the one for actual size.
        if (view->fitsWidth()) {
            fitModeButton->setIcon(svgIcon(QStringLiteral("actual-size"), lightGlyph));
            fitModeButton->setToolTip(tr("Fit Width (click for Actual Size)"));
            fitModeButton->setAccessibleName(tr("Fit Width (click for Actual Size)"));
        } else {
            fitModeButton->setIcon(svgIcon(QStringLiteral("fit-width"), lightGlyph));
            fitModeButton->setToolTip(tr("Fit Width"));
            fitModeButton->setAccessibleName(tr("Fit Width"));
        }
    }
}

// ---- Find ----

void PreviewWidget::positionFindBar()
{
    if (!findBar)
        return;
    // At a width of 1000 the bar is min(420, 968) = 420 wide and sits at x = 564. At 300 it
    // shrinks to 268 and sits at x = 16. Below 32 the inner max stops the width from going
    // negative.
    const int barWidth = std::min(kFindBarMaxWidth, std::max(0, width() - 2 * kFindBarInset));
    findBar->setFixedWidth(barWidth);
    const int x = std::max(kFindBarInset, width() - barWidth - kFindBarInset);
    // isVisibleTo asks whether the toolbar would show along with this widget, so the offset is
    // also right while the preview itself is still hidden.
    const int y = kFindBarInset + (toolbar && toolbar->isVisibleTo(this) ? toolbar->height() : 0);
    findBar->move(x, y);
}

void PreviewWidget::showFindBar()
{
    const PreviewView* view = currentView();
    if (!findBar || !findEdit || (view && !view->isFindable()))
        return;
    positionFindBar();
    findBar->show();
    findBar->raise();
    findEdit->setFocus(Qt::ShortcutFocusReason);
    findEdit->selectAll();
    // Keeping the position means that reopening the bar with the same text stays on the match
    // shown before.
    runFind(true);
}

void PreviewWidget::setFindCounter(int count)
{
    // The index counts from 0 and the label from 1, so index 2 of 7 reads 3/7. currentMatchIndex
    // must be set before this is called, as the label is built from it.
    findStatusLabel->setText(count < 1 ? QStringLiteral("0/0")
                                       : QStringLiteral("%1/%2").arg(currentMatchIndex + 1).arg(count));
    findPreviousButton->setEnabled(count > 0);
    findNextButton->setEnabled(count > 0);
}

void PreviewWidget::runFind(bool keepPosition)
{
    if (!findEdit)
        return;
    // Read before clearFindHighlights, which sets the index back to -1.
    const int previous = keepPosition ? currentMatchIndex : -1;
    const QString query = findEdit->text();
    clearFindHighlights();
    // A blank query leaves the cleared state in place; clearFindHighlights has already set the
    // counter to 0/0.
    if (query.trimmed().isEmpty())
        return;

    // A kept index may lie beyond a shorter result: 5 with 3 matches becomes 2, and -1 becomes 0.
    // It is called only with n above 0.
    auto clampIndex = [previous](int n) { return previous < 0 ? 0 : std::min(previous, n - 1); };
    PreviewView* view = currentView();
    QTextDocument* document = view ? view->findDocument() : nullptr;

    int n = 0;
    if (document) {
        // Text views: the widget searches their document and highlights in them.
        QTextCursor cursor(document);
        // Each search starts after the selection of the cursor passed in, so matches do not
        // overlap and the loop moves forward. The cap bounds the work and the number of highlights
        // for a short query in a long text.
        while (findMatches.size() < kMaxTextFindMatches) {
            cursor = document->find(query, cursor);
            if (cursor.isNull())
                break;
            findMatches.append(cursor);
        }
        n = findMatches.size();
        if (n > 0) {
            currentMatchIndex = clampIndex(n);
            applyFindHighlights();
        }
    } else if (view) {
        // This view searches by itself and findMatches stays empty, which is how stepFindMatch
        // later tells the two kinds apart.
        n = view->setFindQuery(query);
        if (n > 0) {
            currentMatchIndex = clampIndex(n);
            view->showFindMatch(currentMatchIndex);
        }
    }
    setFindCounter(n);
}

void PreviewWidget::stepFindMatch(bool backwards)
{
    PreviewView* view = currentView();
    int n = findMatches.size();
    if (n == 0 && view)
        n = view->findMatchCount();
    if (n < 1)
        return;
    // Adding n - 1 steps back without a negative remainder: with 5 matches, index 0 goes back to
    // 4, and index 4 goes forward to 0.
    currentMatchIndex = (currentMatchIndex + (backwards ? n - 1 : 1)) % n;
    // If the list is empty, n came from the view's own count, so the view pointer cannot be null
    // in the other branch.
    if (!findMatches.isEmpty())
        applyFindHighlights();
    else
        view->showFindMatch(currentMatchIndex);
    setFindCounter(n);
}

void PreviewWidget::applyFindHighlights()
{
    if (findMatches.isEmpty() || currentMatchIndex < 0 || currentMatchIndex >= findMatches.size())
        return;
    const QPalette palette = QGuiApplication::palette();
    const bool light = isLightPalette(palette);
    QTextCharFormat other;
    other.setBackground(QColor(light ? QStringLiteral("#fff0a6") : QStringLiteral("#6a5422")));
    other.setForeground(QColor(light ? QStringLiteral("#1f2328") : QStringLiteral("#f3f4f6")));
    QTextCharFormat current;
    current.setBackground(palette.color(QPalette::Highlight));
    current.setForeground(palette.color(QPalette::HighlightedText));

    QList<QTextEdit::ExtraSelection> selections;
    selections.reserve(findMatches.size());
    for (int i = 0; i < findMatches.size(); ++i) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = findMatches[i];
        selection.format = i == currentMatchIndex ? current : other;
        selections.append(selection);
    }
    // The current match's cursor goes along separately from the full list, so the view knows which
    // of the selections is the current one.
    if (PreviewView* view = currentView())
        view->showTextMatches(selections, findMatches[currentMatchIndex]);
}

void PreviewWidget::clearFindHighlights()
{
    // Views not on show are cleared too, since one that was searched before a switch may still
    // hold its marks.
    for (PreviewView* view : views)
        view->clearFind();
    findMatches.clear();
    currentMatchIndex = -1;
    if (findStatusLabel)
        setFindCounter(0);
}

// Serves views that report their count after runFind has returned. A first result selects match 0,
// and a shrinking one pulls the index back: index 7 with 3 matches becomes 2. Reports from a view
// no longer on show, or arriving with a blank query, are dropped.
void PreviewWidget::onViewFindMatchesChanged(PreviewView* view, int count)
{
    if (view != currentView() || !findEdit || findEdit->text().trimmed().isEmpty())
        return;
    if (count < 1) {
        currentMatchIndex = -1;
        setFindCounter(0);
        return;
    }
    if (currentMatchIndex < 0) {
        currentMatchIndex = 0;
        view->showFindMatch(currentMatchIndex);
    } else if (currentMatchIndex >= count) {
        currentMatchIndex = count - 1;
        view->showFindMatch(currentMatchIndex);
    }
    setFindCounter(count);
}

// The page view searches each page as its text arrives and keeps the match
// on show; the bar follows its count and index.
void PreviewWidget::onPdfFindMatchesChanged(int count)
{
    if (!pdfView || !isCurrent(pdfView) || !findBar || !findBar->isVisible() || !findEdit
        || findEdit->text().trimmed().isEmpty())
        return;
    // The view's own index is taken over here instead of being clamped. The max turns a missing
    // current match into the first one, and a count of 0 gives -1.
    currentMatchIndex = count > 0 ? std::max(0, pdfView->currentFindMatch()) : -1;
    setFindCounter(count);
}
