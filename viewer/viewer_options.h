#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

// One link probe point: a page and a point as fractions (0..1) of its size.
struct PdfProbePoint {
    int page = 0;
    double x = 0.0;
    double y = 0.0;
};

// A scripted selection of PDF text: a word at a point, a drag, a rectangle
// or a character range, in this order of precedence.
struct PdfSelectionProbe {
    int textPage = -1;
    int textStart = -1;
    int textCount = 0;
    int rectPage = -1;
    QRectF rect;
    int dragStartPage = -1;
    int dragEndPage = -1;
    QPointF dragStart;
    QPointF dragEnd;
    int wordPage = -1;
    double wordX = 0.0;
    double wordY = 0.0;

    // Some gesture was asked for.
    bool requested() const;
};

// The outline's size and the link targets at points of pages, written to output.
struct PdfLinkProbe {
    QString output;
    QList<PdfProbePoint> points;
};

// The standalone viewer's command line, parsed once by the entry and copied
// into the dumps, the browser window and the scripted actions.
struct ViewerOptions {
    ViewerOptions();

    // A dump or report asked for: the run shows no window (the Office page
    // dump of other files opens one nobody needs to see).
    bool opensNoWindow() const;

    QString file;
    QString dumpOfficePagesDir;
    QString dumpModel;
    QString dumpDocModel;
    QString dumpDocxModel;
    QString dumpHtml;
    QString dumpModelHtml;
    QString dumpFormat;  // "-" means standard output
    QStringList rapidSwitchFiles;
    QString screenshotPath;
    QString screenshotTheme;
    QString browserNavigatePath;
    QString dumpBrowserListPath;
    QSize windowSize {980, 760};
    QSize resizeTo {-1, -1};
    int rapidSwitchIntervalMs = 120;
    int actionDelayMs = 1800;
    int resizeAfterMs = -1;
    int sheetIndex = -1;
    int scrollX = -1;
    int scrollY = -1;
    int scrollAfterMs = -1;
    int zoomInSteps = 0;
    int zoomOutSteps = 0;
    QString findText;
    int findNextSteps = 0;
    bool showFindBar = false;
    PdfSelectionProbe pdfSelection;
    PdfLinkProbe pdfProbe;
    int xlsxSelectRow1 = -1;
    int xlsxSelectColumn1 = -1;
    int xlsxSelectRow2 = -1;
    int xlsxSelectColumn2 = -1;
    bool officeTextDocumentPreview = false;
    bool copyImage = false;
    bool copyMarkdown = false;
    bool copyActiveText = false;
    bool previewFitWidth = false;
    bool previewFitPage = false;
    bool previewOnly = false;
    QString copiedTextOutput;
    QString copiedImageOutput;
    QString saveImageOutput;
    QString officePreviewModeText;
    int markdownMode = 0;  // 0 rendered, 1 source; the default follows the saved setting
    bool help = false;     // "--help": the usage and nothing else
    // The first fault of the command line as the line that tells it
    // ("unknown option --x", "--pdf-select-text: expected page:start:count");
    // the run does nothing else and ends with 2.
    QString problem;
};

// Prints nothing: an unknown option, a malformed value or a missing one
// leaves its field as it was and is named in `problem`. The first argument
// that is no option is the file unless "--file" names one or it is a folder.
// arguments[0] is the program.
ViewerOptions parseOptions(const QStringList& arguments);

// The viewer's usage, as "--help" prints it.
QString viewerUsage();
