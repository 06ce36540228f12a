/*
 * Puts the preview widget on a mix of real and stub renderers and lets tests steer and observe it.
 * PreviewTest::SetUp installs the factories, rebuilds the registry and resets the shared
 * StubState, so it has to run before a test builds its widget. A render that reaches a stub goes
 * through recordCall, which logs it and decides whether it fails, and then fills the view with
 * text, blank pages or a one-cell workbook. showFile ties a request to its finished signal by
 * serial number, and PreviewWidgetProbe reads and sets the widget's inner state directly.
 */
#include "tests/preview/preview_test_support.h"

#include "core/appearance.h"
#include "core/log.h"
#include "core/page_scheduler.h"
#include "core/renderer_registry.h"
#include "core/settings_store.h"
#include "light_renderers/code_renderer.h"
#include "light_renderers/csv_renderer.h"
#include "light_renderers/image_renderer.h"
#include "markdown/markdown_renderer.h"
#include "platform/program_files.h"
#include "preview/floating_scroll_bar.h"
#include "preview/preview_views.h"
#include "preview/qmarkdown_text_edit.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_environment.h"
#include "views/pdf_renderer.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTextBrowser>
#include <QTimer>

#include <memory>

#include <unistd.h>

namespace preview_test {
namespace {

// Number of log lines that existed at the last markLog, used as an index into allLogLines. It
// lives as long as the process, so a new mark replaces the old one.
int& logMark()
{
    static int mark = 0;
    return mark;
}

QStringList allLogLines()
{
    return glimra_test::hostLogLines(::getpid());
}

// Common first step of the stub renders; false tells the caller to stop and report failure. An
// entry reads like "PDF:pages:a.pdf", with the folder dropped so that expectations don't depend on
// the temporary directory.
bool recordCall(const QString& name, const char* operation, const QString& path, QString* error)
{
    StubState& state = stubs();
    state.calls.append(name + QLatin1Char(':') + QLatin1String(operation) + QLatin1Char(':') + QFileInfo(path).fileName());
    // Runs after the call is logged and before the failure check, so the hook can see this call in
    // the list and can still make this very render fail by adding its name to failing.
    if (state.duringRender)
        state.duringRender();
    if (state.failing.contains(name)) {
        if (error)
            *error = state.errorText;
        return false;
    }
    return true;
}

// Page images as a paged producer would deliver them: the view's preferred
// width, letter proportions, 612 points wide.
void deliverStubPages(PageReceiver& view, bool refresh, int first, int last, int width)
{
    // With the default of 0 pages the view is left untouched: no render is begun or finished on
    // it, yet the stub still reports success.
    const int count = stubs().stubPages;
    if (count <= 0)
        return;
    // A full render takes its page count from stubPages and its width from the view; first, last
    // and width are ignored, which is why callers pass 0, -1, 0.
    if (!refresh) {
        const RenderToken token = view.beginRender();
        const int w = view.preferredRenderWidth();
        for (int i = 0; i < count; ++i) {
            // The height uses integer arithmetic: a width of 800 gives 1100.
            QImage page(w, w * 11 / 8, QImage::Format_ARGB32);
            page.fill(Qt::white);
            // The recorded page width stays 612 whatever the pixel width, so a sharper image still
            // describes a page of the same size.
            setPageWidthText(&page, 612);
            view.appendRenderedPage(page, token);
        }
        view.finishRender(QString(), token);
        return;
    }
    // A refresh replaces pages in place at the width the caller asks for and has no finishRender.
    // The range includes both ends: 2 to 4 replaces three pages.
    const RenderToken token = view.beginPageRefresh();
    for (int i = first; i <= last; ++i) {
        QImage page(width, width * 11 / 8, QImage::Format_ARGB32);
        page.fill(Qt::white);
        setPageWidthText(&page, 612);
        view.replaceRenderedPage(i, page, token);
    }
}

// A file that can't be opened reads as an empty string, so the caller can't tell it from an empty
// file.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Stands in for the renderers that have not landed: records the call and
// shows the file's text where a text view is asked for.
class StubRenderer : public IRenderer {
public:
    // The name is more than a label: it is the prefix of the logged calls, the key looked up in
    // StubState::failing, and what selects the special cases below.
    StubRenderer(const char* name, PreviewTarget target)
        : name_(QLatin1String(name))
        , target_(target)
    {
    }
    QString name() const override { return name_; }
    PreviewTarget target() const override { return target_; }
    using IRenderer::renderFile;
    bool renderFile(const RenderRequest& request, QTextBrowser& view, QString* markdownOut, QString* error) override
    {
        const QString& path = request.path;
        // The real renderer takes over before recordCall, so such a render leaves no entry in
        // calls and ignores failing and duringRender.
        if (name_ == QLatin1String("Markdown") && stubs().realMarkdown)
            return MarkdownRenderer().renderFile(request, view, markdownOut, error);
        // Cleared ahead of the failure check, so that a failed render doesn't leave the previous
        // document's Markdown with the caller.
        if (markdownOut)
            markdownOut->clear();
        if (!recordCall(name_, "text", path, error))
            return false;
        const QString text = readText(path);
        // Only a file that begins with exactly this tag is shown as HTML; leading white space or a
        // doctype makes it plain text.
        if (text.startsWith(QLatin1String("<html>")))
            view.setHtml(text);
        else
            view.setPlainText(text);
        // The legacy Word stub shows its text but hands back empty Markdown, which lets tests
        // cover a text view that has no source.
        if (markdownOut && name_ != QLatin1String("Legacy Word Document"))
            *markdownOut = text;
        return true;
    }
    bool renderFile(const RenderRequest& request, QTextBrowser& view, QString* error) override
    {
        return renderFile(request, view, nullptr, error);
    }
    bool renderFile(const RenderRequest& request, PageReceiver& view, QString* error) override
    {
        // As with Markdown, the real renderer bypasses the call log and the failure switch.
        if (name_ == QLatin1String("PDF") && stubs().realPdf)
            return PdfRenderer().renderFile(request, view, error);
        if (!recordCall(name_, "pages", request.path, error))
            return false;
        deliverStubPages(view, false, 0, -1, 0);
        return true;
    }
    bool renderFile(const RenderRequest& request, SpreadsheetPreviewWidget& view, QString* error) override
    {
        const QString& path = request.path;
        if (!recordCall(name_, "grid", path, error))
            return false;
        // The smallest workbook with content: one sheet whose last row and column are index 0, so
        // it holds a single cell. The file itself is not read.
        SpreadsheetWorkbook workbook;
        workbook.path = path;
        SpreadsheetSheet sheet;
        sheet.name = QStringLiteral("Stub");
        sheet.cells[cellKey(0, 0)].text = QStringLiteral("stub cell");
        sheet.lastRow = 0;
        sheet.lastColumn = 0;
        workbook.sheets.push_back(sheet);
        return view.loadWorkbook(workbook, error);
    }

private:
    QString name_;
    PreviewTarget target_;
};

// The PDF step: a stub, or the real PDF renderer's pages and their refresh.
class PdfStub : public StubRenderer, public PageRefreshOperations {
public:
    PdfStub()
        : StubRenderer("PDF", PreviewTarget::PdfPreview)
    {
    }
    // Redraws the given pages at a new width. A stubbed refresh of pages 0 to 2 at 900 is logged
    // as "PDF:refresh 0-2 900:a.pdf", so tests can check range and width from the text alone.
    bool refreshShownPages(const RenderRequest& request, PageReceiver& view, int firstPage, int lastPage, int width,
                           QString* error) override
    {
        if (stubs().realPdf)
            return PdfRenderer().refreshShownPages(request, view, firstPage, lastPage, width, error);
        // The byte array is kept in a variable because recordCall receives a bare pointer into it.
        const QByteArray op = QStringLiteral("refresh %1-%2 %3").arg(firstPage).arg(lastPage).arg(width).toUtf8();
        if (!recordCall(name(), op.constData(), request.path, error))
            return false;
        deliverStubPages(view, true, firstPage, lastPage, width);
        return true;
    }
};

// Adds ranged slide rendering to the page stub; the plain "pages" render is inherited and stays
// available beside it.
class SlideStub : public StubRenderer, public LegacySlideOperations {
public:
    SlideStub()
        : StubRenderer("Legacy PowerPoint Slides", PreviewTarget::PdfPreview)
    {
    }
    // Serves first renders and refreshes alike. The flag ends the logged operation as 0 or 1, as
    // in "slides 0-3 800 1". Without refresh the range and width are merely logged, and stubPages
    // decides what is delivered.
    bool renderSlidePages(const RenderRequest& request, PageReceiver& view, int firstPage, int lastPage, int width,
                          bool refresh, QString* error) override
    {
        const QByteArray op = QStringLiteral("slides %1-%2 %3 %4").arg(firstPage).arg(lastPage).arg(width).arg(refresh).toUtf8();
        if (!recordCall(name(), op.constData(), request.path, error))
            return false;
        deliverStubPages(view, refresh, firstPage, lastPage, width);
        return true;
    }
};

template <typename T, typename... Args>
void installStub(RendererStep step, Args... args)
{
    // The arguments are captured by value because the factory outlives this call. A name passed as
    // const char* is copied as a pointer, so it has to be a string literal or live as long.
    installRendererFactory(step, [args...] { return std::unique_ptr<IRenderer>(new T(args...)); });
}

} // namespace

// One instance for the whole process, built on first use. Renderer objects hold no test state of
// their own; they and the tests meet here, and the returned reference lets SetUp replace the whole
// state at once.
StubState& stubs()
{
    static StubState state;
    return state;
}

bool OfficeStub::renderFile(const RenderRequest& request, PageReceiver& view, QString* error)
{
    if (!recordCall(name(), "pages", request.path, error))
        return false;
    deliverStubPages(view, false, 0, -1, 0);
    return true;
}

// Writes a fixed phrase with the file name instead of the content, so a test can tell from the
// shown text that this route was taken and not a page or plain text render.
bool OfficeStub::renderFileAsTextDocument(const RenderRequest& request, QTextEdit* target, QString* error)
{
    const QString& path = request.path;
    if (!recordCall(name(), "textdoc", path, error))
        return false;
    target->setPlainText(QStringLiteral("text document of ") + QFileInfo(path).fileName());
    return true;
}

// Differs from refreshPptxPages just in the logged operation, which is how a test sees which of
// the two the widget chose for a format.
bool OfficeStub::refreshDocumentPages(const RenderRequest& request, PageReceiver& view, int firstPage, int lastPage,
                                      int width, QString* error)
{
    const QString& path = request.path;
    const QByteArray op = QStringLiteral("refreshDocument %1-%2 %3").arg(firstPage).arg(lastPage).arg(width).toUtf8();
    if (!recordCall(name(), op.constData(), path, error))
        return false;
    deliverStubPages(view, true, firstPage, lastPage, width);
    return true;
}

bool OfficeStub::refreshPptxPages(const RenderRequest& request, PageReceiver& view, int firstPage, int lastPage,
                                  int width, QString* error)
{
    const QString& path = request.path;
    const QByteArray op = QStringLiteral("refreshPptx %1-%2 %3").arg(firstPage).arg(lastPage).arg(width).toUtf8();
    if (!recordCall(name(), op.constData(), path, error))
        return false;
    deliverStubPages(view, true, firstPage, lastPage, width);
    return true;
}

// The factories go in first and the registry is rebuilt last, so that the rebuilt instance is made
// from them. The names given here are the ones tests put into failing and look for in calls.
void installTestRenderers()
{
    installRendererFactory(RendererStep::Image, [] { return std::make_unique<ImageRenderer>(); });
    installRendererFactory(RendererStep::Csv, [] { return std::make_unique<CsvRenderer>(); });
    installRendererFactory(RendererStep::Code, [] { return std::make_unique<CodeRenderer>(); });
    installStub<StubRenderer>(RendererStep::Markdown, "Markdown", PreviewTarget::TextBrowser);
    installRendererFactory(RendererStep::Pdf, [] { return std::make_unique<PdfStub>(); });
    installStub<StubRenderer>(RendererStep::OfficeMarkdown, "Office Markdown", PreviewTarget::TextBrowser);
    installRendererFactory(RendererStep::Office, [] { return std::make_unique<OfficeStub>(); });
    installStub<StubRenderer>(RendererStep::LegacyWord, "Legacy Word Document", PreviewTarget::TextBrowser);
    installRendererFactory(RendererStep::LegacyPowerPoint, [] { return std::make_unique<SlideStub>(); });
    installStub<StubRenderer>(RendererStep::LegacySpreadsheet, "Legacy Excel Spreadsheet", PreviewTarget::SpreadsheetPreview);
    installStub<StubRenderer>(RendererStep::Xlsx, "XLSX Spreadsheet", PreviewTarget::SpreadsheetPreview);
    // The widget asks the process-wide registry: it must hold these, not the
    // renderers of whatever test ran first.
    RendererRegistry::rebuildInstanceForTesting();
}

void markLog()
{
    logMark() = allLogLines().size();
}

// Reads the log again on each call, so lines written since the previous call are included; with
// nothing new after the mark the list is empty.
QStringList logLinesSinceMark()
{
    return allLogLines().mid(logMark());
}

// Plain substring match, case-sensitive.
QStringList logLinesContaining(const QString& needle)
{
    return logLinesSinceMark().filter(needle);
}

// Needs a live application object, both here and in the destructor.
ApplicationCallCounter::ApplicationCallCounter()
{
    QCoreApplication::instance()->installEventFilter(this);
}

ApplicationCallCounter::~ApplicationCallCounter()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool ApplicationCallCounter::eventFilter(QObject* watched, QEvent* event)
{
    // A filter on the application object sees events for other objects too, hence the check of the
    // receiver. MetaCall is the event behind a queued call. It is counted just before delivery, so
    // the call itself has not run yet when the number goes up.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::MetaCall)
        ++calls_;
    // Returning false lets the call go on to its receiver; the counter merely watches.
    return false;
}

QPalette lightPalette()
{
    return paletteForTheme(ThemeMode::Light);
}

QPalette darkPalette()
{
    return paletteForTheme(ThemeMode::Dark);
}

void PreviewTest::SetUp()
{
    installTestRenderers();
    // Drops the previous test's calls, failures and hook. A test therefore sets its stub options
    // after this has run.
    stubs() = StubState();
    dir = glimra_test::makeTempDir(QStringLiteral("preview"));
    {
        // The block ends the QSettings object's life here, and its destructor writes pending
        // changes, so the cleared settings are stored before a test builds a widget.
        QSettings settings = openSettings();
        settings.clear();
    }
    // Both are saved before the light palette is applied; saved later, the palette put back by
    // TearDown would be the test's own.
    savedPalette = QApplication::palette();
    savedFont = QApplication::font();
    QApplication::setPalette(lightPalette());
    // Marked last, so that lines logged during set-up don't count as the test's.
    markLog();
}

void PreviewTest::TearDown()
{
    for (const auto& [name, value] : savedEnv) {
        // A null value stands for a variable that was not set, which is different from one set to
        // an empty value, so it is removed rather than emptied.
        if (value.isNull())
            qunsetenv(name.constData());
        else
            qputenv(name.constData(), value);
    }
    platform::setProgramFolderForTesting(QString());
    QApplication::setPalette(savedPalette);
    QApplication::setFont(savedFont);
}

void PreviewTest::setEnv(const char* name, const QByteArray& value)
{
    savedEnv.append({QByteArray(name), qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray()});
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

QString PreviewTest::fixture(const QString& name, const QByteArray& bytes)
{
    return glimra_test::writeFile(dir + QLatin1Char('/') + name, bytes);
}

// True means that the request finished, not that it succeeded; success goes to ok. On a time-out
// ok keeps the value it had.
bool PreviewTest::showFile(PreviewWidget& widget, const QString& path, bool* ok, int timeoutMs)
{
    // The spy is connected before setFile, so a request that finishes inside that call is caught
    // as well.
    QSignalSpy spy(&widget, &PreviewWidget::previewRequestFinished);
    const int serial = widget.setFile(path);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        // Goes through the recorded signals for this serial, because an earlier request may finish
        // during the wait and must not be taken for this one.
        for (const QList<QVariant>& args : spy) {
            if (args.at(0).toInt() == serial) {
                if (ok)
                    *ok = args.at(1).toBool();
                return true;
            }
        }
        // Runs the event loop for up to 20 ms, or until the next signal, which lets queued results
        // arrive between two looks at the list.
        spy.wait(20);
    }
    return false;
}

} // namespace preview_test

// Null while the stack holds no view.
QWidget* PreviewWidgetProbe::currentView(const PreviewWidget& w)
{
    return w.viewStack->currentWidget();
}
// These accessors are defined here rather than in the header because turning a view pointer into
// QWidget* needs the view's complete class.
QWidget* PreviewWidgetProbe::codeView(const PreviewWidget& w) { return w.codeView; }
QWidget* PreviewWidgetProbe::imageView(const PreviewWidget& w) { return w.imageView; }
QWidget* PreviewWidgetProbe::spreadsheetView(const PreviewWidget& w) { return w.spreadsheetView; }
QWidget* PreviewWidgetProbe::pdfView(const PreviewWidget& w) { return w.pdfView; }
QWidget* PreviewWidgetProbe::sourceEdit(const PreviewWidget& w) { return w.sourceEdit; }
QWidget* PreviewWidgetProbe::floatingScrollBar(const PreviewWidget& w) { return w.floatingScrollBar; }
QWidget* PreviewWidgetProbe::findBar(const PreviewWidget& w) { return w.findBar; }
QWidget* PreviewWidgetProbe::popupPanel(const PreviewWidget& w) { return w.popupPanel; }
QWidget* PreviewWidgetProbe::popupBrand(const PreviewWidget& w) { return w.popupBrandLabel; }
bool PreviewWidgetProbe::rasterTimerActive(const PreviewWidget& w) { return w.rasterRefreshTimer->isActive(); }
bool PreviewWidgetProbe::pdfZoomTimerActive(const PreviewWidget& w) { return w.pdfZoomRefreshTimer->isActive(); }

// Puts the widget into a chosen Markdown state without rendering a file. The source editor is
// marked stale because its text no longer matches the new Markdown, and the toolbar is updated
// last so that it reflects the fields just set.
void PreviewWidgetProbe::setMarkdownState(PreviewWidget& w, const QString& markdown, const QString& baseDir, bool pending)
{
    w.currentMarkdown = markdown;
    w.markdownImageBaseDir = baseDir;
    w.markdownImagesPending = pending;
    w.sourceEditStale = true;
    w.updateToolbarState();
}
