#pragma once

#include "viewer/viewer_checks.h"
#include "viewer/viewer_options.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

class FileBrowserWindow;
class PreviewWidget;
class QWidget;

// Scripted navigation, zoom and PDF probes of a live viewer window. Like the
// copy checks they run once on the GUI thread; only the PDF selection, a copy
// check, tells how it went so that the run can end after it.

// The options' probes with the window they act on.
struct PdfSelectionRequest : PdfSelectionProbe {
    PreviewWidget* previewWidget = nullptr;
    QString copiedTextOutput;
};

struct PdfProbeRequest : PdfLinkProbe {
    PreviewWidget* previewWidget = nullptr;
};

PdfSelectionRequest pdfSelectionRequestFrom(const ViewerOptions& options, PreviewWidget* preview);
PdfProbeRequest pdfProbeRequestFrom(const ViewerOptions& options, PreviewWidget* preview);

void dumpBrowserListForTesting(FileBrowserWindow* window, const QString& output);
void rapidSwitchSetFile(PreviewWidget* preview, FileBrowserWindow* browser, const QString& path, int index);
void previewScrollForTesting(PreviewWidget* preview, int x, int y);
void previewZoomForTesting(PreviewWidget* preview, bool fitWidth, bool fitPage, int zoomInSteps, int zoomOutSteps);
void resizeWindowForTesting(QWidget* window, const QSize& size);
CopyOutcome pdfSelectTextForTesting(const PdfSelectionRequest& request);
void pdfProbeForTesting(const PdfProbeRequest& request);

// The probe output: "outline=<n>" and one "link@page,x,y=<target>" line per point.
QString pdfProbeText(int outlineCount, const QList<PdfProbePoint>& points, const QStringList& targets);
