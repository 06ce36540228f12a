#include "viewer/office_page_dump.h"

#include "core/log.h"
#include "core/open_document.h"
#include "core/reader_warnings.h"
#include "core/renderer.h"
#include "core/renderer_registry.h"
#include "core/settings_store.h"
#include "views/pdf_preview_widget.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The dump keeps at most this many pages unless the caller chose a number.
constexpr int kDefaultDumpMaxPages = 5;
constexpr int kDumpFailed = 1;

} // namespace

OfficeDumpMode viewerOfficeDump(const QString& folder)
{
    OfficeDumpMode dump;
    dump.folder = folder;
    dump.only = true;
    dump.maxPages = renderSwitches().dump.maxPages;
    return dump;
}

void runOfficePageDump(const QString& file, const FormatDetection& detection, const OfficeDumpMode& dump)
{
    RenderSwitches switches = renderSwitches();
    switches.dump = dump;
    if (switches.dump.maxPages <= 0)
        switches.dump.maxPages = kDefaultDumpMaxPages;
    switches.dump.pagesWritten = std::make_shared<std::atomic<int>>(0);
    switches.dump.warnings = std::make_shared<reader_warnings::Collected>();
    const RenderRequest request = RenderRequest::forFile(file, detection, switches);
    // Never shown: with the dump folder set the renderer works synchronously
    // and writes the pages as image files. The process ends right after, so
    // the view is deliberately never freed.
    auto* view = new PdfPreviewWidget(nullptr);
    view->resize(900, 700);
    QString error;
    const std::shared_ptr<OpenDocument> document =
        OpenDocument::open(request, nullptr, createStepRenderer(RendererStep::Office));
    if (document->renderer())
        document->renderPages(*view, &error);
    else
        error = QStringLiteral("the Office renderer is not available in this build");
    const int written = *switches.dump.pagesWritten;
    // A render that painted pages none of which reached the folder has failed too.
    if (error.isEmpty() && written == 0) {
        error = QCoreApplication::translate("OfficePageDump", "No page could be written into %1.")
                    .arg(QDir::toNativeSeparators(dump.folder));
    }
    writeLog(L"GlimraView", QStringLiteral("officePageDump path=%1 pages=%2 error=%3").arg(file).arg(written).arg(error));
    reader_warnings::print(switches.dump.warnings->all());
    if (!error.isEmpty())
        qCritical("--dump-office-pages: %s", error.toLocal8Bit().constData());
    std::fflush(nullptr);
    std::_Exit(error.isEmpty() ? 0 : kDumpFailed);
}
