// Toolbar state, zoom controls and the find bar.

#include "preview/preview_widget.h"

#include "core/appearance.h"
#include "core/svg_icons.h"
#include "core/translations.h"
#include "preview/markdown_upload_action.h"
#include "preview/preview_views.h"
#include "preview/qmarkdown_text_edit.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStackedLayout>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int kFindBarMaxWidth = 420;
constexpr int kFindBarInset = 16;

} // namespace

bool PreviewWidget::isCurrent(const QWidget* view) const
{
    return view && viewStack && viewStack->currentWidget() == view;
}

// ---- Toolbar ----

void PreviewWidget::updateToolbarState()
{
    const bool hasMarkdown = !currentMarkdown.isEmpty();
    copyMarkdownButton->setVisible(hasMarkdown);
    copyMarkdownButton->setEnabled(hasMarkdown);
    otlUpload->updateButton(hasMarkdown, effectiveLanguage());
    markdownToggleButton->setVisible(hasMarkdown && (isCurrent(textBrowser) || isCurrent(sourceEdit)));
    updateZoomControls();
    updateOutlineButton();
    findButton->setVisible(!isCurrent(imageView));
    toolbar->setVisible(true);
    positionFindBar();
}

void PreviewWidget::updateOutlineButton()
{
    const bool shown = isCurrent(pdfView) && pdfView->outlineCount() > 0;
    outlineButton->setVisible(shown);
    const QSignalBlocker blocker(outlineButton);
    outlineButton->setChecked(shown && pdfView->bookmarksShown());
}

// ---- Zoom ----

void PreviewWidget::zoomIn()
{
    if (isCurrent(pdfView))
        pdfView->zoomIn();
    else if (isCurrent(imageView))
        imageView->zoomIn();
    else if (isCurrent(codeView))
        codeView->zoomIn();
    else if (isCurrent(spreadsheetView))
        spreadsheetView->zoomIn();
    else
        return;
    updateZoomControls();
    syncFloatingScrollBar();
}

void PreviewWidget::zoomOut()
{
    if (isCurrent(pdfView))
        pdfView->zoomOut();
    else if (isCurrent(imageView))
        imageView->zoomOut();
    else if (isCurrent(codeView))
        codeView->zoomOut();
    else if (isCurrent(spreadsheetView))
        spreadsheetView->zoomOut();
    else
        return;
    updateZoomControls();
    syncFloatingScrollBar();
}

void PreviewWidget::zoomToFitWidth()
{
    if (isCurrent(pdfView))
        pdfView->zoomToFitWidth();
    else if (isCurrent(imageView))
        imageView->zoomToFitWidth();
    else
        return;
    updateZoomControls();
    syncFloatingScrollBar();
}

void PreviewWidget::zoomToActualSize()
{
    if (isCurrent(pdfView))
        pdfView->zoomToActualSize();
    else if (isCurrent(imageView))
        imageView->zoomToActualSize();
    else
        return;
    updateZoomControls();
    syncFloatingScrollBar();
}

void PreviewWidget::toggleFitMode()
{
    int mode = -1;
    if (isCurrent(pdfView))
        mode = int(pdfView->zoomMode());
    else if (isCurrent(imageView))
        mode = imageView->zoomMode();
    if (mode == 0)
        zoomToActualSize();
    else
        zoomToFitWidth();
}

void PreviewWidget::updateZoomControls()
{
    const bool pdf = isCurrent(pdfView);
    const bool image = isCurrent(imageView);
    const bool code = isCurrent(codeView);
    const bool sheet = isCurrent(spreadsheetView);
    const bool zoomable = pdf || image || code || sheet;
    const bool enabled = zoomable && (!pdf || pdfView->renderedPageCount() > 0);

    zoomOutButton->setVisible(zoomable);
    zoomInButton->setVisible(zoomable);
    zoomOutButton->setEnabled(enabled);
    zoomInButton->setEnabled(enabled);
    zoomLabel->setVisible(zoomable);
    if (enabled) {
        const int percent = pdf ? pdfView->zoomPercent()
            : image            ? imageView->zoomPercent()
            : code             ? codeView->zoomPercent()
                               : spreadsheetView->zoomPercent();
        const QLocale locale = this->locale();
        zoomLabel->setText(QStringLiteral("%1%2").arg(locale.toString(percent), locale.percent()));
    } else {
        zoomLabel->setText(QString(QChar(0x2014)));
    }

    const bool fitShown = pdf || image;
    fitModeButton->setVisible(fitShown);
    fitModeButton->setEnabled(fitShown && enabled);
    if (fitShown) {
        const int mode = pdf ? int(pdfView->zoomMode()) : imageView->zoomMode();
        const bool lightGlyph = palette().color(QPalette::Window).lightness() < 128;
        if (mode == 0) {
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
    const int barWidth = std::min(kFindBarMaxWidth, std::max(0, width() - 2 * kFindBarInset));
    findBar->setFixedWidth(barWidth);
    const int x = std::max(kFindBarInset, width() - barWidth - kFindBarInset);
    const int y = kFindBarInset + (toolbar && toolbar->isVisibleTo(this) ? toolbar->height() : 0);
    findBar->move(x, y);
}

void PreviewWidget::showFindBar()
{
    if (!findBar || !findEdit || isCurrent(imageView))
        return;
    positionFindBar();
    findBar->show();
    findBar->raise();
    findEdit->setFocus(Qt::ShortcutFocusReason);
    findEdit->selectAll();
    runFind(true);
}

void PreviewWidget::setFindCounter(int count)
{
    findStatusLabel->setText(count < 1 ? QStringLiteral("0/0")
                                       : QStringLiteral("%1/%2").arg(currentMatchIndex + 1).arg(count));
    findPreviousButton->setEnabled(count > 0);
    findNextButton->setEnabled(count > 0);
}

void PreviewWidget::runFind(bool keepPosition)
{
    if (!findEdit)
        return;
    const int previous = keepPosition ? currentMatchIndex : -1;
    const QString query = findEdit->text();
    clearFindHighlights();
    if (query.trimmed().isEmpty())
        return;

    auto clampIndex = [previous](int n) { return previous < 0 ? 0 : std::min(previous, n - 1); };
    QTextDocument* document = nullptr;
    if (isCurrent(textBrowser))
        document = textBrowser->document();
    else if (isCurrent(sourceEdit))
        document = sourceEdit->document();
    else if (isCurrent(codeView))
        document = codeView->document();

    int n = 0;
    if (document) {
        QTextCursor cursor(document);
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
    } else if (isCurrent(pdfView)) {
        n = pdfView->setFindQuery(query);
        if (n > 0) {
            currentMatchIndex = clampIndex(n);
            pdfView->showFindMatch(currentMatchIndex);
        }
    } else if (isCurrent(spreadsheetView)) {
        n = spreadsheetView->setFindQuery(query);
        if (n > 0) {
            currentMatchIndex = clampIndex(n);
            spreadsheetView->showFindMatch(currentMatchIndex);
        }
    }
    setFindCounter(n);
}

void PreviewWidget::stepFindMatch(bool backwards)
{
    int n = findMatches.size();
    if (n == 0) {
        if (isCurrent(pdfView))
            n = pdfView->findMatchCount();
        else if (isCurrent(spreadsheetView))
            n = spreadsheetView->findMatchCount();
        else
            return;
    }
    if (n < 1)
        return;
    currentMatchIndex = (currentMatchIndex + (backwards ? n - 1 : 1)) % n;
    if (!findMatches.isEmpty())
        applyFindHighlights();
    else if (isCurrent(pdfView))
        pdfView->showFindMatch(currentMatchIndex);
    else if (isCurrent(spreadsheetView))
        spreadsheetView->showFindMatch(currentMatchIndex);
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
    const QTextCursor& match = findMatches[currentMatchIndex];
    if (isCurrent(textBrowser)) {
        textBrowser->setExtraSelections(selections);
        textBrowser->setTextCursor(match);
        textBrowser->ensureCursorVisible();
    } else if (isCurrent(sourceEdit)) {
        sourceEdit->setExtraSelections(selections);
        sourceEdit->setTextCursor(match);
        sourceEdit->ensureCursorVisible();
    } else if (isCurrent(codeView)) {
        codeView->setExtraSelections(selections);
        codeView->setTextCursor(match);
        codeView->ensureCursorVisible();
    }
}

void PreviewWidget::clearFindHighlights()
{
    if (textBrowser)
        textBrowser->setExtraSelections({});
    if (codeView)
        codeView->setExtraSelections({});
    if (sourceEdit)
        sourceEdit->setExtraSelections({});
    if (pdfView)
        pdfView->clearFind();
    if (spreadsheetView)
        spreadsheetView->clearFind();
    findMatches.clear();
    currentMatchIndex = -1;
    if (findStatusLabel)
        setFindCounter(0);
}

void PreviewWidget::onSpreadsheetFindMatchesChanged(int count)
{
    if (!isCurrent(spreadsheetView) || !findEdit || findEdit->text().trimmed().isEmpty())
        return;
    if (count < 1) {
        currentMatchIndex = -1;
        setFindCounter(0);
        return;
    }
    if (currentMatchIndex < 0) {
        currentMatchIndex = 0;
        spreadsheetView->showFindMatch(currentMatchIndex);
    } else if (currentMatchIndex >= count) {
        currentMatchIndex = count - 1;
        spreadsheetView->showFindMatch(currentMatchIndex);
    }
    setFindCounter(count);
}

void PreviewWidget::onPdfTextLayerChanged()
{
    if (findBar && findBar->isVisible() && findEdit && !findEdit->text().trimmed().isEmpty())
        runFind(true);
}
