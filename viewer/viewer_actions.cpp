/*
 * Turns the parsed command-line options into single-shot timers on the event loop, so that each
 * requested check runs against a window that is already up. A base delay from the options is
 * scaled per action, and the callables take copies of the option values because they run after the
 * scheduling function has returned. Copy checks append their outcomes to one shared vector, which
 * the callable that ends the run reads to choose the exit code. That callable must therefore fire
 * after the checks.
 */
#include "viewer/viewer_actions.h"

#include "core/log.h"
#include "preview/preview_widget.h"
#include "viewer/file_browser_window.h"
#include "viewer/viewer_checks.h"
#include "viewer/viewer_options.h"
#include "viewer/viewer_probes.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Exit code of a screenshot that could not be saved, like a dump's output.
constexpr int kScreenshotWriteFailed = 2;
// The same for the text a Markdown, cell-range or PDF selection check copied.
constexpr int kCheckOutputWriteFailed = 2;
// A copy check that found nothing of its kind to copy.
constexpr int kNothingCopied = 1;
constexpr int kOfficeQuitDelayMs = 3000;

// The exit code the copy checks give the run, with the line for an output
// that could not be written.
int copyChecksExitCode(const std::vector<CopyOutcome>& outcomes, const QString& output)
{
    const auto any = [&outcomes](CopyOutcome outcome) {
        return std::find(outcomes.begin(), outcomes.end(), outcome) != outcomes.end();
    };
    // A failed write outranks an empty copy, whatever order the checks ran in: {NothingCopied,
    // NotWritten} gives 2. An empty vector, when no copy check was requested, gives 0.
    if (any(CopyOutcome::NotWritten)) {
        qCritical("%s", QStringLiteral("--copied-text-output: cannot write %1").arg(output).toLocal8Bit().constData());
        return kCheckOutputWriteFailed;
    }
    return any(CopyOutcome::NothingCopied) ? kNothingCopied : 0;
}

} // namespace

// Scales the base delay by action and clamps the result, so one option stretches the whole
// sequence on a slow machine. With a base of 3000 the folder opens at 750, the sheet is selected
// at 800 (1000 clamped), scroll and zoom come at 1400, the list dump and resize at 1800, the
// checks at 2500 and the screenshot at 3000.
int viewerActionDelayMs(ViewerAction action, const ViewerOptions& o)
{
    const int d = o.actionDelayMs;
    switch (action) {
    case ViewerAction::OpenFolder:
        return qBound(100, d / 4, 900);
    case ViewerAction::DumpBrowserList:
        return qBound(300, d * 3 / 4, 1800);
    case ViewerAction::SelectSheet:
        return qBound(100, d / 3, 800);
    case ViewerAction::Scroll:
        // An explicit value skips the clamp. Zero counts as explicit here, while a resize time of
        // 0 falls back to the derived one.
        return o.scrollAfterMs >= 0 ? o.scrollAfterMs : qBound(200, d / 2, 1400);
    case ViewerAction::Zoom:
        return qBound(250, d / 2, 1400);
    case ViewerAction::Resize:
        return o.resizeAfterMs > 0 ? o.resizeAfterMs : qBound(300, d * 2 / 3, 1800);
    case ViewerAction::Checks:
        return qBound(300, d - 500, 30000);
    case ViewerAction::Screenshot:
        return d;
    case ViewerAction::OfficeQuit:
        return kOfficeQuitDelayMs;
    }
    return d;
}

bool saveWindowScreenshot(QWidget* window, const QString& path)
{
    // Saving a pixmap does not create missing folders, so the parent has to come first.
    makeParentFolder(path);
    const QPixmap pixmap = window->grab();
    if (pixmap.isNull() || !pixmap.save(path)) {
        qCritical("%s", QStringLiteral("--screenshot: cannot write %1").arg(path).toLocal8Bit().constData());
        return false;
    }
    return true;
}

void scheduleViewerActions(const ViewerOptions& o, QWidget* window, PreviewWidget* preview, FileBrowserWindow* browser)
{
    // The delay is computed at once, while the options are alive. With the window as context
    // object, a timer still pending when the window is destroyed never fires.
    auto at = [window, &o](ViewerAction action, auto callable) {
        QTimer::singleShot(viewerActionDelayMs(action, o), window, std::move(callable));
    };

    if (browser && !o.browserNavigatePath.isEmpty())
        at(ViewerAction::OpenFolder, [browser, path = o.browserNavigatePath] { browser->openFolder(path); });
    if (browser && !o.dumpBrowserListPath.isEmpty())
        at(ViewerAction::DumpBrowserList,
           [browser, path = o.dumpBrowserListPath] { dumpBrowserListForTesting(browser, path); });
    if (!o.rapidSwitchFiles.isEmpty()) {
        writeLog(L"GlimraView", QStringLiteral("rapidSwitch schedule files=%1 interval=%2")
                                    .arg(o.rapidSwitchFiles.size())
                                    .arg(o.rapidSwitchIntervalMs));
        for (int i = 0; i < o.rapidSwitchFiles.size(); ++i) {
            // The delays count from the same moment: an interval of 100 switches files at 0, 100
            // and 200 ms.
            QTimer::singleShot(i * o.rapidSwitchIntervalMs, window,
                               [preview, browser, path = o.rapidSwitchFiles.at(i), i] {
                                   rapidSwitchSetFile(preview, browser, path, i);
                               });
        }
    }
    if (o.sheetIndex >= 0)
        at(ViewerAction::SelectSheet, [preview, index = o.sheetIndex] { preview->selectSpreadsheetSheet(index); });
    // One axis is enough; the other may be passed on negative.
    if (o.scrollX >= 0 || o.scrollY >= 0)
        at(ViewerAction::Scroll, [preview, x = o.scrollX, y = o.scrollY] { previewScrollForTesting(preview, x, y); });
    if (o.previewFitWidth || o.previewFitPage || o.zoomInSteps > 0 || o.zoomOutSteps > 0)
        at(ViewerAction::Zoom, [preview, fitWidth = o.previewFitWidth, fitPage = o.previewFitPage,
                                in = o.zoomInSteps, out = o.zoomOutSteps] {
            previewZoomForTesting(preview, fitWidth, fitPage, in, out);
        });
    if (o.resizeTo.isValid())
        at(ViewerAction::Resize, [window, size = o.resizeTo] { resizeWindowForTesting(window, size); });
    // The Markdown, cell-range and PDF selection checks end the run once
    // their output is written, unless a screenshot or the Office page dump
    // ends it: 0, 1 when there was nothing to copy, 2 when the output could
    // not be written.
    auto outcomes = std::make_shared<std::vector<CopyOutcome>>();
    // The request is built now, in the capture, and only the selection itself waits for the timer.
    if (o.pdfSelection.requested())
        at(ViewerAction::Checks, [request = pdfSelectionRequestFrom(o, preview), outcomes] {
            outcomes->push_back(pdfSelectTextForTesting(request));
        });
    if (!o.pdfProbe.output.isEmpty())
        at(ViewerAction::Checks, [request = pdfProbeRequestFrom(o, preview)] { pdfProbeForTesting(request); });
    if (o.copyImage)
        at(ViewerAction::Checks, [preview, out = o.copiedImageOutput] { imageCopyForTesting(preview, out); });
    if (!o.saveImageOutput.isEmpty())
        at(ViewerAction::Checks, [preview, out = o.saveImageOutput] { imageSaveForTesting(preview, out); });
    if (o.copyMarkdown)
        at(ViewerAction::Checks, [preview, out = o.copiedTextOutput, outcomes] {
            outcomes->push_back(markdownCopyForTesting(preview, out));
        });
    // No outcome is recorded here, so this check neither ends the run nor changes its exit code.
    if (o.copyActiveText)
        at(ViewerAction::Checks, [preview, out = o.copiedTextOutput] { activeTextCopyForTesting(preview, out); });
    if (!o.findText.isEmpty())
        at(ViewerAction::Checks, [preview, text = o.findText, steps = o.findNextSteps] {
            findTextForTesting(preview, text, steps);
        });
    if (o.showFindBar && o.findText.isEmpty())
        at(ViewerAction::Checks, [preview] { emptyFindBarForTesting(preview); });
    if (o.xlsxSelectRow1 >= 0 && o.xlsxSelectColumn1 >= 0)
        at(ViewerAction::Checks, [preview, r1 = o.xlsxSelectRow1, c1 = o.xlsxSelectColumn1, r2 = o.xlsxSelectRow2,
                                  c2 = o.xlsxSelectColumn2, out = o.copiedTextOutput, outcomes] {
            outcomes->push_back(xlsxCopyForTesting(preview, r1, c1, r2, c2, out));
        });
    // Must match the condition that schedules the range check above.
    const bool rangeCheck = o.xlsxSelectRow1 >= 0 && o.xlsxSelectColumn1 >= 0;
    if ((o.copyMarkdown || rangeCheck || o.pdfSelection.requested()) && o.screenshotPath.isEmpty()
        && o.dumpOfficePagesDir.isEmpty()) {
        // Due with the checks and set after them, so it fires after every one.
        at(ViewerAction::Checks, [outcomes, out = o.copiedTextOutput] {
            QCoreApplication::exit(copyChecksExitCode(*outcomes, out));
        });
    }
    if (!o.screenshotPath.isEmpty()) {
        at(ViewerAction::Screenshot, [window, path = o.screenshotPath, outcomes, out = o.copiedTextOutput] {
            const bool saved = saveWindowScreenshot(window, path);
            // A failed save gives 2 whatever the checks found; after a good save their outcomes
            // decide, so an empty copy still ends the run with 1.
            QCoreApplication::exit(saved ? copyChecksExitCode(*outcomes, out) : kScreenshotWriteFailed);
        });
    } else if (!o.dumpOfficePagesDir.isEmpty()) {
        // Bound to the application instead of the window, so the quit comes even if the window is
        // gone. The base delay does not affect it.
        QTimer::singleShot(viewerActionDelayMs(ViewerAction::OfficeQuit, o), QCoreApplication::instance(),
                           [] { QCoreApplication::quit(); });
    }
}
