/*
 * Carries out the scripted checks of the viewer: it drives the preview or the folder browser
 * through their testing calls and records what happened in the log, in report lines or in an
 * output file. The two request builders join parsed options with the widget to act on, and the
 * check functions then need nothing but that request. The selection check works in a fixed order
 * of select, read back, copy and compare, and is the one whose result is returned as an outcome.
 */
#include "viewer/viewer_probes.h"

#include "core/log.h"
#include "preview/preview_widget.h"
#include "viewer/file_browser_window.h"
#include "viewer/viewer_checks.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QStringList>
#include <QTreeView>

namespace {

// Fixed notation with three decimals and a point in every locale, so probe output can be compared
// as text: 0.5 gives "0.500".
QString fixed3(double value)
{
    return QString::number(value, 'f', 3);
}

} // namespace

PdfSelectionRequest pdfSelectionRequestFrom(const ViewerOptions& options, PreviewWidget* preview)
{
    PdfSelectionRequest request;
    // Assigns the whole base part at once, so a field added to PdfSelectionProbe reaches the
    // request without a change here. The fields that belong to the request alone are filled
    // afterwards.
    static_cast<PdfSelectionProbe&>(request) = options.pdfSelection;
    request.previewWidget = preview;
    request.copiedTextOutput = options.copiedTextOutput;
    return request;
}

PdfProbeRequest pdfProbeRequestFrom(const ViewerOptions& options, PreviewWidget* preview)
{
    PdfProbeRequest request;
    static_cast<PdfLinkProbe&>(request) = options.pdfProbe;
    request.previewWidget = preview;
    return request;
}

// Lists the direct children of the tree's root, one name per line in the model's row order.
// QFileSystemModel reads folders in the background, so a call made too early writes a short or
// empty list.
void dumpBrowserListForTesting(FileBrowserWindow* window, const QString& output)
{
    QFileSystemModel* model = window->model();
    const QModelIndex root = window->tree()->rootIndex();
    // Only what the model has loaded so far counts.
    QStringList names;
    const int rows = model->rowCount(root);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0, root);
        if (index.isValid())
            names.append(model->fileName(index));
    }
    writeTextOutput(output, names.join(QLatin1Char('\n')));
}

// With a browser the file goes through its previewFile and the preview argument is not used;
// without one the preview must not be null.
void rapidSwitchSetFile(PreviewWidget* preview, FileBrowserWindow* browser, const QString& path, int index)
{
    const QFileInfo info(path);
    // The suffix and path go in through one arg call, so a "%1" inside a file name is not taken
    // for a placeholder. A missing file is logged with size 0.
    writeLog(L"GlimraView", QStringLiteral("rapidSwitch setFile index=%1 size=%2 suffix=%3 path=%4")
                                .arg(index)
                                .arg(info.exists() ? info.size() : 0)
                                .arg(info.suffix(), path));
    if (!browser) {
        preview->setFile(path);
        return;
    }
    QTreeView* tree = browser->tree();
    const QModelIndex modelIndex = browser->model()->index(info.absoluteFilePath());
    // A path the model cannot find skips the selection but is still previewed below.
    if (modelIndex.isValid()) {
        // The selection change must not preview the file a second time.
        QItemSelectionModel* selection = tree->selectionModel();
        // The earlier blocking state is kept and put back, so a caller that had already blocked
        // the signals finds them still blocked.
        const bool wasBlocked = selection->blockSignals(true);
        tree->setCurrentIndex(modelIndex);
        tree->scrollTo(modelIndex, QAbstractItemView::PositionAtCenter);
        selection->blockSignals(wasBlocked);
    }
    browser->previewFile(path);
}

void previewScrollForTesting(PreviewWidget* preview, int x, int y)
{
    // Negative offsets become 0, which covers an axis left at its unset value of -1.
    preview->scrollPreviewForTesting(qMax(0, x), qMax(0, y));
    writeLog(L"GlimraView", QStringLiteral("previewScrollForTesting x=%1 y=%2").arg(x).arg(y));
}

void previewZoomForTesting(PreviewWidget* preview, bool fitWidth, bool fitPage, int zoomInSteps, int zoomOutSteps)
{
    if (fitWidth)
        preview->zoomToFitWidthForTesting();
    if (fitPage)
        preview->zoomToActualSizeForTesting();
    // The steps come after the fit calls so that they start from the scale those set. With 3 steps
    // in and 1 out, all three run before the one out; a count of 0 or less does nothing.
    for (int step = 0; step < zoomInSteps; ++step)
        preview->zoomInForTesting();
    for (int step = 0; step < zoomOutSteps; ++step)
        preview->zoomOutForTesting();
    writeLog(L"GlimraView", QStringLiteral("previewZoomForTesting fitWidth=%1 fitPage=%2 zoomInSteps=%3 zoomOutSteps=%4")
                                .arg(flagText(fitWidth), flagText(fitPage))
                                .arg(zoomInSteps)
                                .arg(zoomOutSteps));
}

void resizeWindowForTesting(QWidget* window, const QSize& size)
{
    writeLog(L"GlimraView", QStringLiteral("window.resizeTo size=%1x%2").arg(size.width()).arg(size.height()));
    window->resize(size);
}

CopyOutcome pdfSelectTextForTesting(const PdfSelectionRequest& r)
{
    PreviewWidget* preview = r.previewWidget;
    // Tested once and used for both the gesture and the mode word, so the two agree on whether the
    // rectangle counts. A rectangle without area falls through to the character range.
    const bool rectValid = r.rect.width() > 0 && r.rect.height() > 0;
    bool selected = false;
    // The first gesture that was given wins and the rest are ignored. A drag without an end page
    // ends on its start page.
    if (r.wordPage >= 0)
        selected = preview->selectPdfWordForTesting(r.wordPage, r.wordX, r.wordY);
    else if (r.dragStartPage >= 0)
        selected = preview->selectPdfTextDragForTesting(r.dragStartPage, r.dragStart,
                                                        r.dragEndPage >= 0 ? r.dragEndPage : r.dragStartPage, r.dragEnd);
    else if (r.rectPage >= 0 && rectValid)
        selected = preview->selectPdfTextRectForTesting(r.rectPage, r.rect);
    else
        selected = preview->selectPdfTextRangeForTesting(r.textPage, r.textStart, r.textCount);

    // The selection is read before the copy, so the clipboard is compared with what was selected
    // at that moment. The copy replaces what the clipboard held.
    const QString selection = preview->pdfSelectedTextForTesting();
    preview->copyPdfSelectionForTesting();
    const QString clip = clipboardText();
    const bool match = selection == clip;

    // The mode word names the drag, rectangle and range gestures only.
    QString mode = QStringLiteral("range");
    int page = r.textPage;
    if (r.dragStartPage >= 0) {
        mode = QStringLiteral("drag");
        page = r.dragStartPage;
    } else if (r.rectPage >= 0 && rectValid) {
        mode = QStringLiteral("rect");
        page = r.rectPage;
    }
    // All eight values are passed as strings in one arg call, which fills the placeholders in a
    // single pass.
    writeLog(L"GlimraView", QStringLiteral("pdfSelectTextForTesting selected=%1 clipboardMatchesSelection=%2 mode=%3 "
                                           "page=%4 start=%5 count=%6 selectedChars=%7 clipboardChars=%8")
                                .arg(flagText(selected), flagText(match), mode, QString::number(page),
                                     QString::number(r.textStart), QString::number(r.textCount),
                                     QString::number(selection.size()), QString::number(clip.size())));
    emitReportLine(QStringLiteral("COPY_CHECK kind=pdf selected=%1 clipboardMatchesSelection=%2 selectedChars=%3 "
                                  "clipboardChars=%4")
                       .arg(flagText(selected), flagText(match))
                       .arg(selection.size())
                       .arg(clip.size()));
    // Both tests are needed, as a gesture may report success and still select no text. This return
    // comes before the write, so no output file is produced. A clipboard that differs from the
    // selection is only reported and does not change the outcome.
    if (!selected || selection.isEmpty()) {
        const char* option = r.wordPage >= 0 ? "--pdf-select-word"
            : mode == QLatin1String("drag")  ? "--pdf-select-drag"
            : mode == QLatin1String("rect")  ? "--pdf-select-rect"
                                             : "--pdf-select-text";
        qCritical("%s: nothing was copied", option);
        return CopyOutcome::NothingCopied;
    }
    return writtenOrNot(writeTextOutput(r.copiedTextOutput, clip));
}

// Works on plain values without a widget. An outline count of 3 and one point on page 0 at 0.5,
// 0.25 without a link give "outline=3" and "link@0,0.500,0.250=(none)".
QString pdfProbeText(int outlineCount, const QList<PdfProbePoint>& points, const QStringList& targets)
{
    QStringList lines;
    lines.append(QStringLiteral("outline=%1").arg(outlineCount));
    for (int i = 0; i < points.size(); ++i) {
        const PdfProbePoint& point = points.at(i);
        // The index is checked first, so a target list shorter than the points is allowed; a
        // missing target and an empty one read the same.
        const QString target = i < targets.size() && !targets.at(i).isEmpty() ? targets.at(i) : QStringLiteral("(none)");
        lines.append(QStringLiteral("link@%1,%2,%3=%4")
                         .arg(QString::number(point.page), fixed3(point.x), fixed3(point.y), target));
    }
    return lines.join(QLatin1Char('\n'));
}

void pdfProbeForTesting(const PdfProbeRequest& r)
{
    const int outline = r.previewWidget->pdfOutlineCountForTesting();
    QStringList targets;
    // One target is added per point, empty or not, because pdfProbeText pairs the two lists by
    // index.
    for (const PdfProbePoint& point : r.points)
        targets.append(r.previewWidget->pdfLinkAtForTesting(point.page, point.x, point.y));
    emitReportLine(QStringLiteral("PDF_PROBE outline=%1 points=%2").arg(outline).arg(r.points.size()));
    writeTextOutput(r.output, pdfProbeText(outline, r.points, targets));
}
