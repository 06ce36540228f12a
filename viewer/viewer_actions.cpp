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

#include <memory>

namespace {

// Exit code of a screenshot that could not be saved, like a dump's output.
constexpr int kScreenshotWriteFailed = 2;
// The same for the text a Markdown or cell-range check copied.
constexpr int kCheckOutputWriteFailed = 2;
constexpr int kOfficeQuitDelayMs = 3000;

} // namespace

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
            QTimer::singleShot(i * o.rapidSwitchIntervalMs, window,
                               [preview, browser, path = o.rapidSwitchFiles.at(i), i] {
                                   rapidSwitchSetFile(preview, browser, path, i);
                               });
        }
    }
    if (o.sheetIndex >= 0)
        at(ViewerAction::SelectSheet, [preview, index = o.sheetIndex] { preview->selectSpreadsheetSheet(index); });
    if (o.scrollX >= 0 || o.scrollY >= 0)
        at(ViewerAction::Scroll, [preview, x = o.scrollX, y = o.scrollY] { previewScrollForTesting(preview, x, y); });
    if (o.previewFitWidth || o.previewFitPage || o.zoomInSteps > 0 || o.zoomOutSteps > 0)
        at(ViewerAction::Zoom, [preview, fitWidth = o.previewFitWidth, fitPage = o.previewFitPage,
                                in = o.zoomInSteps, out = o.zoomOutSteps] {
            previewZoomForTesting(preview, fitWidth, fitPage, in, out);
        });
    if (o.resizeTo.isValid())
        at(ViewerAction::Resize, [window, size = o.resizeTo] { resizeWindowForTesting(window, size); });
    if (o.pdfSelection.requested())
        at(ViewerAction::Checks, [request = pdfSelectionRequestFrom(o, preview)] { pdfSelectTextForTesting(request); });
    if (!o.pdfProbe.output.isEmpty())
        at(ViewerAction::Checks, [request = pdfProbeRequestFrom(o, preview)] { pdfProbeForTesting(request); });
    if (o.copyImage)
        at(ViewerAction::Checks, [preview, out = o.copiedImageOutput] { imageCopyForTesting(preview, out); });
    if (!o.saveImageOutput.isEmpty())
        at(ViewerAction::Checks, [preview, out = o.saveImageOutput] { imageSaveForTesting(preview, out); });
    // The Markdown and cell-range checks end the run once their output is
    // written, unless a screenshot or the Office page dump ends it.
    auto outputWritten = std::make_shared<bool>(true);
    if (o.copyMarkdown)
        at(ViewerAction::Checks, [preview, out = o.copiedTextOutput, outputWritten] {
            *outputWritten = markdownCopyForTesting(preview, out) && *outputWritten;
        });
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
                                  c2 = o.xlsxSelectColumn2, out = o.copiedTextOutput, outputWritten] {
            *outputWritten = xlsxCopyForTesting(preview, r1, c1, r2, c2, out) && *outputWritten;
        });
    const bool rangeCheck = o.xlsxSelectRow1 >= 0 && o.xlsxSelectColumn1 >= 0;
    if ((o.copyMarkdown || rangeCheck) && o.screenshotPath.isEmpty() && o.dumpOfficePagesDir.isEmpty()) {
        // Due with the checks and set after them, so it fires after every one.
        at(ViewerAction::Checks, [outputWritten, out = o.copiedTextOutput] {
            if (!*outputWritten)
                qCritical("%s", QStringLiteral("--copied-text-output: cannot write %1").arg(out).toLocal8Bit().constData());
            QCoreApplication::exit(*outputWritten ? 0 : kCheckOutputWriteFailed);
        });
    }
    if (!o.screenshotPath.isEmpty()) {
        at(ViewerAction::Screenshot, [window, path = o.screenshotPath] {
            const bool saved = saveWindowScreenshot(window, path);
            QCoreApplication::exit(saved ? 0 : kScreenshotWriteFailed);
        });
    } else if (!o.dumpOfficePagesDir.isEmpty()) {
        QTimer::singleShot(viewerActionDelayMs(ViewerAction::OfficeQuit, o), QCoreApplication::instance(),
                           [] { QCoreApplication::quit(); });
    }
}
