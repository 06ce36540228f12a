/*
 * Declares a graphics view that shows one picture or animation and answers the zoom and find
 * questions of the shared preview interface. The zoom mode and the custom zoom are stored apart
 * from the scale last applied, so fitsWidth() is answered from the mode and not worked out from a
 * scale. Copying and saving each have a private routine that reports success, and the two testing
 * entry points call those same routines.
 */
#pragma once

#include "views/preview_view.h"
#include "views/zoom_level.h"

#include <QBuffer>
#include <QByteArray>
#include <QGraphicsView>
#include <QString>

class QGraphicsPixmapItem;
class QGraphicsScene;
class QImage;
class QMovie;

// The image view: a picture (or an animation) centred on a checkerboard, with
// fit-width and custom zoom, hand panning, copy and save.
class ImagePreviewWidget : public QGraphicsView, public PreviewView {
    Q_OBJECT
public:
    // zoomMode() hands these out as a plain int, so the numbers 0 and 2 are visible to callers and
    // there is no mode 1.
    enum ZoomMode { FitWidth = 0, Custom = 2 };
    static constexpr ZoomLevel::Range kZoomRange {0.05, 8.0, 1.2};

    explicit ImagePreviewWidget(QWidget* parent = nullptr);
    ~ImagePreviewWidget() override;

    bool setImageFile(const QString& path, QString* error);

    // What the preview widget asks: zoom with both fit modes, no find.
    QAbstractScrollArea* scrollArea() override { return this; }
    void applyTheme() override;
    bool isZoomable() const override { return true; }
    void zoomIn() override;
    void zoomOut() override;
    int zoomPercent() const override;
    bool hasFitModes() const override { return true; }
    bool fitsWidth() const override { return currentZoomMode == FitWidth; }
    void zoomToFitWidth() override;
    void zoomToActualSize() override;
    // A reset goes to actual size, although a new view starts in FitWidth.
    void resetZoom() override { zoomToActualSize(); }
    bool isFindable() const override { return false; }
    int zoomMode() const { return currentZoomMode; }

    bool copyImageForTesting() { return copyImage(); }
    bool saveImageForTesting(const QString& path) { return saveImageTo(path); }

signals:
    void zoomChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    bool hasImage() const;
    void setImage(const QImage& image);
    void applyZoom();
    void reapplyZoom();
    void zoomAroundPoint(double scale, const QPoint& viewportPos);
    void updateCursor();
    bool isPannable() const;
    void logZoomState();
    bool copyImage();
    void saveImageAs();
    bool saveImageTo(const QString& path);
    bool startAnimation(const QByteArray& bytes, const QByteArray& format);
    void stopAnimation();
    void onMovieFrameChanged();

    QGraphicsScene* imageScene = nullptr;
    QGraphicsPixmapItem* pixmapItem = nullptr;
    double appliedScale = 1.0;
    ZoomLevel customZoom {kZoomRange};
    double lastLoggedScale = -1.0;
    int currentZoomMode = FitWidth;
    // Starts different from currentZoomMode, as lastLoggedScale starts negative, so neither
    // matches a state that was really applied.
    int lastLoggedMode = Custom;
    bool panning = false;
    QString sourcePath;
    QMovie* movie = nullptr;
    // Declared before movieBuffer, so the buffer is destroyed first; keep this order if the buffer
    // reads from these bytes.
    QByteArray movieBytes;
    QBuffer movieBuffer;
    bool pausedByHide = false;
};
