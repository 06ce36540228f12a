/*
 * Offers the preview interface without showing anything: setFile records the path and returns a
 * rising request number, while the remaining methods do nothing or answer false, zero or an empty
 * string. Callers can therefore be built and run against it, but get no rendered content,
 * selection or search results.
 */
#pragma once

// Temporary stand-in until the preview widget lands on main; removed then.
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

class PreviewWidget : public QWidget {
    Q_OBJECT

public:
    explicit PreviewWidget(QWidget* parent = nullptr) : QWidget(parent) {}
    // The increment comes before the return, so the first request gets 1 and the next 2, even for
    // the same path. The file is not opened, so a missing one is accepted as well.
    int setFile(const QString& path) { lastPath = path; return ++serial; }
    void setMarkdownMode(int) {}
    void setOpenWindowButtonVisible(bool) {}
    void selectSpreadsheetSheet(int) {}
    void zoomInForTesting() {}
    void zoomOutForTesting() {}
    void zoomToFitWidthForTesting() {}
    void zoomToActualSizeForTesting() {}
    void showFindBarForTesting() {}
    int setFindQueryForTesting(const QString&) { return 0; }
    bool findNextForTesting(bool) { return false; }
    QString activeMatchTextForTesting() const { return QString(); }
    QString copyActiveTextForTesting() { return QString(); }
    QString copyMarkdownForTesting() { return QString(); }
    bool copyImageForTesting() { return false; }
    bool saveImageForTesting(const QString&) { return false; }
    void copyPdfSelectionForTesting() {}
    QString pdfSelectedTextForTesting() const { return QString(); }
    bool selectPdfTextDragForTesting(int, const QPointF&, int, const QPointF&) { return false; }
    bool selectPdfTextRangeForTesting(int, int, int) { return false; }
    bool selectPdfTextRectForTesting(int, const QRectF&) { return false; }
    bool selectPdfWordForTesting(int, double, double) { return false; }
    QString pdfLinkAtForTesting(int, double, double) const { return QString(); }
    int pdfOutlineCountForTesting() const { return 0; }
    bool copySpreadsheetSelectionForTesting() { return false; }
    bool selectSpreadsheetRangeForTesting(int, int, int, int) { return false; }
    QString spreadsheetSelectedTextForTesting() const { return QString(); }
    void scrollPreviewForTesting(int, int) {}

    QString lastPath;
    int serial = 0;

signals:
    // No method in this class emits it, so a caller must not wait for it after setFile.
    void previewRequestFinished(int serial, bool ok);
};
