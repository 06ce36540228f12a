/*
 * Runs the viewer from its command line to its exit code. Options are parsed, the application and
 * renderers are set up, and then one route is taken: a dump that needs no window, or a debug shell
 * or folder browser with an event loop. The top window is owned by the outermost function, while
 * the preview and browser pointers handed to the scripted actions merely point into it. That is
 * why the window is torn down explicitly before the options and the application. Usage errors end
 * with 2, and the file dialog at the end serves the debug shell started without a file.
 */
#include "viewer/viewer_entry.h"

#include "core/appearance.h"
#include "core/document_format.h"
#include "core/format_catalog.h"
#include "core/format_traits.h"
#include "core/log.h"
#include "core/translations.h"
#include "preview/preview_widget.h"
#include "renderers/install_renderers.h"
#include "viewer/dump_commands.h"
#include "viewer/entry_application.h"
#include "viewer/file_browser_window.h"
#include "viewer/office_page_dump.h"
#include "viewer/viewer_actions.h"
#include "viewer/viewer_options.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>

#include <cstdio>
#include <memory>

namespace {

void exportOfficeEnvironment(const ViewerOptions& options)
{
    // Read by the settings store for the Office preview path, set before any renderer runs.
    if (options.officeTextDocumentPreview)
        qputenv("GLIMRA_OFFICE_TEXT_DOCUMENT_PREVIEW", "1");
    // Each variable is set only when its option was given, so a value inherited from the calling
    // environment otherwise stays in force.
    if (!options.officePreviewModeText.isEmpty())
        qputenv("GLIMRA_OFFICE_PREVIEW_MODE", options.officePreviewModeText.toUtf8());
}

std::unique_ptr<QMainWindow> makeDebugShell(const ViewerOptions& options, PreviewWidget** preview)
{
    auto shell = std::make_unique<QMainWindow>();
    shell->setWindowTitle(QCoreApplication::translate("DebugShell", "Glimra Debug Shell - %1").arg(options.file));
    shell->resize(options.windowSize);
    // The shell owns the widget as its parent, so the pointer handed back through preview is valid
    // only while the shell lives.
    auto* widget = new PreviewWidget(shell.get());
    widget->setMarkdownMode(options.markdownMode);
    widget->setOpenWindowButtonVisible(false);
    shell->setCentralWidget(widget);
    *preview = widget;
    return shell;
}

// Everything between the parsed options and the clean-up: a dump, the Office
// page dump, or a window and its event loop.
int runWithOptions(ViewerOptions& options, std::unique_ptr<QWidget>& topWindow)
{
    // Filled in by the dump when it returns true; a dump that ran ends the run here, before the
    // environment is changed or a window is built.
    int exitCode = 0;
    if (runRequestedDump(options, &exitCode))
        return exitCode;

    exportOfficeEnvironment(options);
    // The first file of a rapid switch list stands in for a missing file. Done before the dialog
    // test below, so "--preview-only" with such a list does not ask for a file.
    if (options.file.isEmpty() && !options.rapidSwitchFiles.isEmpty())
        options.file = options.rapidSwitchFiles.first();
    if (options.previewOnly && options.file.isEmpty()) {
        options.file = openFileWithoutRecent();
        // A cancelled dialog is a normal end, not an error.
        if (options.file.isEmpty())
            return 0;
    }
    if (!options.dumpOfficePagesDir.isEmpty()) {
        // isFile is also false for a folder, so a folder is refused here with 2, whereas a real
        // file of the wrong kind ends with 1 further down.
        if (options.file.isEmpty() || !QFileInfo(options.file).isFile()) {
            if (options.file.isEmpty())
                std::fprintf(stderr, "--dump-office-pages requires --file\n");
            else
                std::fprintf(stderr, "--dump-office-pages: file not found: %s\n", options.file.toLocal8Bit().constData());
            return 2;
        }
        const FormatDetection detection = detectDocumentFormat(options.file);
        const RenderRequest request = RenderRequest::forFile(options.file, detection, renderSwitches());
        const DocumentFormat format = request.format;
        if (officeRendererPaints(request))
            runOfficePageDump(options.file, detection, viewerOfficeDump(options.dumpOfficePagesDir));  // ends the process
        // The other 97-2003 formats go through the preview; nothing else has Office pages.
        if (format != DocumentFormat::Ppt && format != DocumentFormat::Xls) {
            std::fprintf(stderr, "--dump-office-pages: %s is not an Office document\n",
                         options.file.toLocal8Bit().constData());
            return 1;
        }
    }
    // Just a warning: the window still opens with the missing path, and the preview is left to
    // deal with it.
    if (!options.file.isEmpty() && !QFileInfo::exists(options.file))
        std::fprintf(stderr, "--file: file not found: %s\n", options.file.toLocal8Bit().constData());

    PreviewWidget* preview = nullptr;
    FileBrowserWindow* browser = nullptr;
    if (options.previewOnly) {
        topWindow = makeDebugShell(options, &preview);
    } else {
        auto window = std::make_unique<FileBrowserWindow>(options);
        browser = window.get();
        // Both raw pointers are taken before the move; moving the unique_ptr hands over ownership
        // but leaves the window at the same address, so they stay valid.
        preview = window->previewWidget();
        topWindow = std::move(window);
    }
    // Other files of the page dump go through the preview, synchronously.
    if (!options.dumpOfficePagesDir.isEmpty())
        preview->setOfficeDumpMode(viewerOfficeDump(options.dumpOfficePagesDir));
    {
        // The braces end the span right after show, so the trace times this step alone; the two
        // blocks below work the same way.
        TraceSpan span(L"GlimraView", L"window.show");
        topWindow->show();
    }
    {
        TraceSpan span(L"GlimraView", L"processEvents.beforeSetFile");
        // Lets the window handle its pending show and layout events before a file loads. User
        // input is held back, so a click cannot act on a half-started window.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // Only the debug shell is given its file here; the browser window received the whole options
    // in its constructor.
    if (options.previewOnly && !options.file.isEmpty()) {
        TraceSpan span(L"GlimraView", L"preview.setFile");
        preview->setFile(options.file);
    }
    // Scheduled after the file was handed over, so the delays do not include the time that call
    // took. The timers can fire only once the event loop below runs.
    scheduleViewerActions(options, topWindow.get(), preview, browser);
    return QApplication::exec();
}

} // namespace

QStringList supportedFilePatterns()
{
    QStringList patterns;
    for (const FormatCatalogEntry& row : builtinFormatCatalog()) {
        for (const std::wstring& extension : row.extensions) {
            // The catalog's extensions carry their own dot, so ".txt" becomes "*.txt"; a later
            // ".TXT" is then skipped as a duplicate.
            const QString pattern = QLatin1Char('*') + QString::fromStdWString(extension);
            if (!patterns.contains(pattern, Qt::CaseInsensitive))
                patterns.append(pattern);
        }
    }
    return patterns;
}

QString openFileWithoutRecent()
{
    TraceSpan span(L"GlimraView", L"openFileWithoutRecent");
    // Qt's own dialog: it keeps no entry in the desktop's recent-files list.
    QFileDialog dialog(nullptr, QCoreApplication::translate("DebugShell", "Open preview file"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Qt reads the patterns from the parentheses, separated by spaces, as in "Name (*.a *.b)".
    const QString supported = QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("DebugShell", "Supported preview files"),
                                                            supportedFilePatterns().join(QLatin1Char(' ')));
    const QString all = QStringLiteral("%1 (*)").arg(QCoreApplication::translate("DebugShell", "All files"));
    dialog.setNameFilters({supported, all});
    dialog.selectNameFilter(supported);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : QDir::toNativeSeparators(files.first());
}

namespace glimra_viewer {

bool viewerNeedsNoDisplay(const QStringList& arguments)
{
    // Selection fields start at -1, so row 0 with column 0 counts as a request, while a row given
    // without a column does not.
    const ViewerOptions options = parseOptions(arguments);
    // The copy checks end the run with their verdict, as a picture does.
    const bool checksEndTheRun = options.copyMarkdown || (options.xlsxSelectRow1 >= 0 && options.xlsxSelectColumn1 >= 0)
        || options.pdfSelection.requested();
    return options.opensNoWindow() || !options.screenshotPath.isEmpty() || checksEndTheRun || options.help
        || !options.problem.isEmpty();
}

int runGlimraViewer(int argc, char** argv)
{
    // Held by pointer so that it can be ended by hand, after the clean-up. Declared first, it also
    // outlasts the other locals on the early returns.
    auto total = std::make_unique<TraceSpan>(L"GlimraView", L"main.total");
    // The platform plugin is chosen when the application is constructed, so this has to come
    // first; with an application already in the process there is nothing left to choose.
    if (!QCoreApplication::instance() && viewerNeedsNoDisplay(commandLineOf(argc, argv)))
        useOffscreenPlatformWithoutDisplay(argc, argv);
    EntryApplication application(argc, argv,
                                 {Qt::AA_EnableHighDpiScaling, Qt::AA_UseHighDpiPixmaps,
                                  Qt::AA_DontCreateNativeWidgetSiblings},
                                 "GlimraViewer: the running application cannot show windows");
    if (!application.usable())
        return 1;

    installGlimraRenderers();
    installTranslators();
    applyConfiguredAppearance();

    auto options = std::make_unique<ViewerOptions>(parseOptions(QCoreApplication::arguments()));
    // Tested before the problem, so a command line with both prints the usage and ends with 0.
    if (options->help) {
        std::fputs(viewerUsage().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!options->problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", options->problem.toLocal8Bit().constData());
        return 2;
    }
    // Comes after the configured appearance, which it overrides, and before any window exists. A
    // theme without a screenshot path has no effect.
    if (!options->screenshotPath.isEmpty() && !options->screenshotTheme.isEmpty())
        QApplication::setPalette(paletteForTheme(parseThemeMode(options->screenshotTheme)));

    std::unique_ptr<QWidget> topWindow;
    const int exitCode = runWithOptions(*options, topWindow);

    // Widgets must be gone before the application is, so the window goes first, then the options
    // and the application; the trace ends last to cover it all.
    topWindow.reset();
    options.reset();
    application.release();
    total.reset();
    return exitCode;
}

} // namespace glimra_viewer
