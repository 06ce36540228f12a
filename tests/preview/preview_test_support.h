#pragma once

#include "core/office_operations.h"
#include "core/renderer.h"
#include "preview/markdown_upload_action.h"
#include "preview/preview_widget.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

#include "tests/support/qt_print.h"

#include <functional>

class QAbstractScrollArea;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QToolButton;

namespace preview_test {

// What the stub renderers did and will do; reset before every test. The
// registry is built once per process, so stubs read this at render time.
struct StubState {
    QStringList calls;                 // "<renderer name>:<operation>:<file name>"
    QStringList failing;               // renderer names whose renders fail
    QString errorText = QStringLiteral("stub failure");
    std::function<void()> duringRender; // runs inside every stub render
    bool realPdf = false;              // the PDF step forwards to the real PDF renderer
    bool realMarkdown = false;         // the Markdown step forwards to the real Markdown renderer
    int stubPages = 0;                 // page images a page-view stub delivers per render
};
StubState& stubs();

// Real image, code and CSV renderers; stubs for every other step.
void installTestRenderers();

// Log lines of this process written after the mark, message part only.
void markLog();
QStringList logLinesSinceMark();
QStringList logLinesContaining(const QString& needle);

// A widget of a fixed size, shown, with the light palette and a known font.
class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // setFile, then waits for the request's previewRequestFinished; false on time-out.
    bool showFile(PreviewWidget& widget, const QString& path, bool* ok = nullptr, int timeoutMs = 3000);
    QString fixture(const QString& name, const QByteArray& bytes);
    void setEnv(const char* name, const QByteArray& value);

    QString dir;

private:
    QList<QPair<QByteArray, QByteArray>> savedEnv;
    QPalette savedPalette;
    QFont savedFont;
};

QPalette lightPalette();
QPalette darkPalette();

// Counts the calls queued to the application object (postToApplication), so a
// test can wait until a worker's outcome has arrived even where it changes nothing.
class ApplicationCallCounter : public QObject {
public:
    ApplicationCallCounter();
    ~ApplicationCallCounter() override;
    int calls() const { return calls_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int calls_ = 0;
};

// Records the URLs the desktop is asked to open.
class UrlSink : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace preview_test

// Reads and drives the widget's inner parts for tests.
struct PreviewWidgetProbe {
    static QWidget* currentView(const PreviewWidget& w);
    static QTextBrowser* textBrowser(const PreviewWidget& w) { return w.textBrowser; }
    static QWidget* codeView(const PreviewWidget& w);
    static QWidget* imageView(const PreviewWidget& w);
    static QWidget* spreadsheetView(const PreviewWidget& w);
    static QWidget* pdfView(const PreviewWidget& w);
    static QWidget* sourceEdit(const PreviewWidget& w);
    static QAbstractScrollArea* scrollTarget(const PreviewWidget& w) { return w.scrollTarget; }
    static QWidget* floatingScrollBar(const PreviewWidget& w);
    static QWidget* toolbar(const PreviewWidget& w) { return w.toolbar; }
    static QToolButton* outlineButton(const PreviewWidget& w) { return w.outlineButton; }
    static QWidget* findBar(const PreviewWidget& w);
    static QLineEdit* findEdit(const PreviewWidget& w) { return w.findEdit; }
    static QLabel* findStatus(const PreviewWidget& w) { return w.findStatusLabel; }
    static QLabel* zoomLabel(const PreviewWidget& w) { return w.zoomLabel; }
    static QWidget* popupPanel(const PreviewWidget& w);
    static QLabel* popupLabel(const PreviewWidget& w) { return w.popupLabel; }
    static QLineEdit* popupLink(const PreviewWidget& w) { return w.popupLinkEdit; }
    static QPushButton* popupCopy(const PreviewWidget& w) { return w.popupCopyButton; }
    static QWidget* popupBrand(const PreviewWidget& w);
    static QString currentMarkdown(const PreviewWidget& w) { return w.currentMarkdown; }
    static int markdownMode(const PreviewWidget& w) { return w.markdownViewMode; }
    static int requestSerial(const PreviewWidget& w) { return w.requestSerial; }
    static int currentMatch(const PreviewWidget& w) { return w.currentMatchIndex; }
    static DocumentFormat currentFormat(const PreviewWidget& w) { return w.currentFormat; }
    static QString displayPath(const PreviewWidget& w) { return w.displayPath; }
    static int lastRasterWidth(const PreviewWidget& w) { return w.lastRasterWidth; }
    static bool rasterTimerActive(const PreviewWidget& w);
    static bool pdfZoomTimerActive(const PreviewWidget& w);
    // The new preview's scroll position is still being held at its start.
    static bool scrollResetPending(const PreviewWidget& w) { return w.scrollResetGeneration != 0; }
    static void setMarkdownState(PreviewWidget& w, const QString& markdown, const QString& baseDir, bool pending);
    static void setUploadInProgress(PreviewWidget& w, bool busy) { w.otlUpload->setInProgress(busy); }
    static bool uploadInProgress(const PreviewWidget& w) { return w.otlUpload->inProgress(); }
    static int uploadSerial(const PreviewWidget& w) { return w.otlUpload->serial(); }
    static void updateToolbar(PreviewWidget& w) { w.updateToolbarState(); }
    static void showMessage(PreviewWidget& w, const QString& title, const QString& text) { w.showMessage(title, text); }
    static void showPopup(PreviewWidget& w, const QString& text, const QString& link, bool brand)
    {
        w.showPopup(text, link, brand);
    }
    static void showAbout(PreviewWidget& w) { w.showAbout(); }
    static void copyPopupLink(PreviewWidget& w) { w.copyPopupLink(); }
    static void copyMarkdown(PreviewWidget& w) { w.copyMarkdown(); }
    static void openSettings(PreviewWidget& w) { w.openSettingsProgram(); }
    static void openStandalone(PreviewWidget& w) { w.openInStandaloneWindow(); }
    static void showFindBar(PreviewWidget& w) { w.showFindBar(); }
    static void stepFind(PreviewWidget& w, bool backwards) { w.stepFindMatch(backwards); }
    static void setScrollBarHovered(PreviewWidget& w, bool hovered) { w.setScrollBarHovered(hovered); }
    static void refreshOfficeRaster(PreviewWidget& w) { w.refreshOfficeRasterForCurrentFile(); }
    static void refreshPdfZoom(PreviewWidget& w) { w.refreshPdfZoom(); }
    static void activateTextLink(PreviewWidget& w, const QUrl& url) { w.onTextLinkActivated(url); }
};

namespace preview_test {

// A page-view renderer with the Office operations, as the Office renderer will be.
class OfficeStub : public IRenderer, public OfficeRendererOperations {
public:
    QString name() const override { return QStringLiteral("Office Stub"); }
    PreviewTarget target() const override { return PreviewTarget::PdfPreview; }
    using IRenderer::renderFile;
    bool renderFile(const RenderRequest& request, PageReceiver& view, QString* error) override;
    bool renderFileAsTextDocument(const RenderRequest& request, QTextEdit* target, QString* error) override;
    bool refreshDocumentPages(const RenderRequest& request, PageReceiver& view, int firstPage, int lastPage, int width,
                              QString* error) override;
    bool refreshPptxPages(const RenderRequest& request, PageReceiver& view, int firstPage, int lastPage, int width,
                          QString* error) override;
};

} // namespace preview_test
