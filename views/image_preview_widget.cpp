/*
 * Shows one image, still or animated, on a checkerboard, with zooming, panning, copying and
 * saving. setImageFile reads the whole file into memory and then tries it as an animation before
 * decoding it as a still; both ways go through setImage, which resets the scene, the zoom and
 * sourcePath. The zoom has a mode and a custom factor, and applyZoom turns them into appliedScale,
 * the scale in effect, from which further zoom steps start. Scroll bar ranges decide whether the
 * image can be dragged. A movie reads from movieBuffer, which reads from movieBytes, so both must
 * outlive it.
 */
#include "views/image_preview_widget.h"

#include "core/appearance.h"
#include "core/bounded_image.h"
#include "core/image_format.h"
#include "core/log.h"
#include "core/menu_style.h"
#include "core/shared_file_reader.h"
#include "views/preview_dialog.h"
#include "views/zoom_input.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImageReader>

#include <QKeyEvent>
#include <QMenu>
#include <QMovie>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStandardPaths>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

QBrush checkerboardBrush(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    const bool dark = base.lightnessF() < 0.5;
    const QColor a = dark ? QColor(112, 112, 112) : base;
    const QColor b = dark ? QColor(128, 128, 128) : palette.color(QPalette::AlternateBase);
    // Two 10-pixel squares on the diagonal of a 20-pixel tile; the brush repeats the tile into a
    // checkerboard. A dark base gets fixed greys, a light one the palette's own colours.
    QPixmap tile(20, 20);
    tile.fill(a);
    QPainter painter(&tile);
    painter.fillRect(0, 0, 10, 10, b);
    painter.fillRect(10, 10, 10, 10, b);
    // Painting has to be finished before the pixmap is copied into the brush.
    painter.end();
    return QBrush(tile);
}

// The file name alone decides the format written. An unknown or absent suffix falls back to PNG.
const char* imageFormatForPath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "JPG";
    if (suffix == QLatin1String("bmp"))
        return "BMP";
    if (suffix == QLatin1String("webp"))
        return "WEBP";
    return "PNG";
}

QString imageStyleSheet(const QPalette& palette)
{
    // The bars sit on the checkerboard's own colour and keep their grey under the mouse.
    ScrollBarStyle bars = ScrollBarStyle::solid(QStringLiteral("ImagePreviewWidget"),
                                                palette.color(QPalette::AlternateBase).name(), ScrollBarColours());
    bars.handle = palette.color(QPalette::PlaceholderText).name();
    return QStringLiteral("ImagePreviewWidget { border:0; background:%1; }").arg(palette.color(QPalette::Base).name())
        + scrollBarStyleSheet(bars);
}

} // namespace

ImagePreviewWidget::ImagePreviewWidget(QWidget* parent)
    : QGraphicsView(parent)
    , imageScene(new QGraphicsScene(this))
{
    setScene(imageScene);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignCenter);
    setDragMode(QGraphicsView::NoDrag);
    setInteractive(true);
    setRenderHint(QPainter::SmoothPixmapTransform, true);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAutoFillBackground(true);
    viewport()->setAutoFillBackground(true);
    // Zooming, resizing and new images all show up as a change of scroll range, which is what
    // makes the image draggable or not.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateCursor(); });
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateCursor(); });
    applyTheme();
}

ImagePreviewWidget::~ImagePreviewWidget()
{
    // The movie is a child object and would otherwise be deleted by the base class, after the
    // buffer and bytes it reads from are gone.
    stopAnimation();
}

bool ImagePreviewWidget::hasImage() const
{
    return pixmapItem && !pixmapItem->pixmap().isNull();
}

bool ImagePreviewWidget::setImageFile(const QString& path, QString* error)
{
    TraceSpan span(L"GlimraHost", L"ImagePreviewWidget.setImageFile", QStringLiteral("path=") + path);
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        if (error)
            *error = tr("Unable to open image: %1").arg(info.fileName());
        return false;
    }
    // Absolute, so saveImageAs still finds the file's folder if the working directory changes
    // later.
    const QString absolutePath = info.absoluteFilePath();
    QByteArray bytes;
    if (!SharedFileReader::readAll(absolutePath, &bytes, error))
        return false;

    QByteArray format;
    {
        // Each pass below opens its own buffer over the same bytes, so each one reads from the
        // start.
        QBuffer sniffed(&bytes);
        sniffed.open(QIODevice::ReadOnly);
        format = imageFormatFor(&sniffed, info.suffix().toLatin1());
    }
    QSize tooLarge;
    {
        QBuffer probe(&bytes);
        probe.open(QIODevice::ReadOnly);
        QImageReader reader(&probe, format);
        reader.setAutoTransform(true);
        // An animation plays at its full size; a too large one is shown still.
        const bool withinLimit = bounded_image::pixelCount(reader.size()) <= bounded_image::kMaxPixels;
        if (withinLimit && reader.supportsAnimation() && startAnimation(bytes, format)) {
            // Set after startAnimation, because setImage, called in there, clears sourcePath.
            sourcePath = absolutePath;
            return true;
        }
    }

    QImage image;
    QString readerError;
    {
        TraceSpan readSpan(L"GlimraHost", L"ImagePreviewWidget.readImage");
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, format);
        // Applies the orientation stored in the file, so a photo taken sideways appears upright.
        reader.setAutoTransform(true);
        if (reader.imageCount() > 1) {
            // Multi-resolution files (icons): show the largest frame, the first of equals.
            int best = -1;
            qint64 bestArea = -1;
            for (int i = 0; i < reader.imageCount(); ++i) {
                if (!reader.jumpToImage(i))
                    continue;
                const qint64 area = bounded_image::pixelCount(reader.size());
                // Strictly greater keeps the first of equals: with frames of 16 x 16, 32 x 32 and
                // 32 x 32 the areas are 256, 1024 and 1024, and best stays 1.
                if (area > bestArea) {
                    bestArea = area;
                    best = i;
                }
            }
            // The loop left the reader at another frame, so it has to jump back. If no frame could
            // be reached, best is -1, the image stays null and the decode error below is reported.
            if (best >= 0 && reader.jumpToImage(best) && bounded_image::fitReaderWithinPixelLimit(reader, &tooLarge))
                image = reader.read();
        } else if (bounded_image::fitReaderWithinPixelLimit(reader, &tooLarge)) {
            image = reader.read();
        }
        // Copied out here because the reader ends with this block.
        readerError = reader.errorString();
    }
    // Tested before the null image: an image refused for its size is null as well and would be
    // reported as undecodable.
    if (tooLarge.isValid()) {
        if (error)
            *error = tr("Image is too large to preview: %1 x %2 pixels").arg(tooLarge.width()).arg(tooLarge.height());
        return false;
    }
    if (image.isNull()) {
        if (error)
            *error = tr("Unable to decode image %1: %2").arg(info.fileName(), readerError);
        return false;
    }
    setImage(image);
    sourcePath = absolutePath;
    return true;
}

// Replaces whatever is shown and starts over at fit-width. sourcePath is cleared because an image
// passed in directly has no file; setImageFile sets it again afterwards.
void ImagePreviewWidget::setImage(const QImage& image)
{
    TraceSpan span(L"GlimraHost", L"ImagePreviewWidget.setImage");
    // Must come first: clearing the scene deletes the old item, and a running movie would go on
    // writing its frames to it.
    stopAnimation();
    imageScene->clear();
    pixmapItem = imageScene->addPixmap(QPixmap::fromImage(image));
    pixmapItem->setTransformationMode(Qt::SmoothTransformation);
    // Set explicitly, since a scene left to itself only grows its rectangle and would keep the
    // size of a larger earlier image.
    imageScene->setSceneRect(pixmapItem->boundingRect());
    appliedScale = 1.0;
    customZoom.reset();
    // No real scale is negative, so the first zoom of a new image is logged in either mode.
    lastLoggedScale = -1.0;
    lastLoggedMode = Custom;
    panning = false;
    currentZoomMode = FitWidth;
    sourcePath.clear();
    applyZoom();
    updateCursor();
}

void ImagePreviewWidget::applyZoom()
{
    if (!hasImage())
        return;
    // scale() multiplies into the current transform; without the reset each call would add to the
    // one before.
    resetTransform();
    const QRectF bounds = pixmapItem->boundingRect();
    if (bounds.isEmpty())
        return;
    double scale = customZoom.factor();
    if (currentZoomMode == FitWidth) {
        // Fit-width leaves 4 pixels spare and never enlarges: a viewport of 804 and an image of
        // 1600 give 800 / 1600 = 0.5, while an image of 400 would give 2 and is held at 1.
        const double available = std::max(1.0, double(viewport()->width() - 4));
        scale = std::min(1.0, available / std::max(1.0, bounds.width()));
    }
    scale = customZoom.clamped(scale);
    const double previous = appliedScale;
    QGraphicsView::scale(scale, scale);
    appliedScale = scale;
    updateCursor();
    logZoomState();
    // Listeners hear only of a noticeable change, not of each resize that ends at the same scale.
    if (std::abs(previous - appliedScale) >= 0.001)
        emit zoomChanged();
}

void ImagePreviewWidget::reapplyZoom()
{
    if (!hasImage())
        return;
    // The scene point in the middle is taken while the old transform is in force and put back in
    // the middle under the new one.
    const QPointF centre = mapToScene(viewport()->rect().center());
    applyZoom();
    centerOn(centre);
    updateCursor();
}

void ImagePreviewWidget::zoomAroundPoint(double scale, const QPoint& viewportPos)
{
    if (!hasImage())
        return;
    // Remembers which image point lies under the given position, zooms, and scrolls by the
    // distance it moved. If the point was at x = 100 and lands at 150, the bar goes up by 50 and
    // brings it back to 100, as far as the scroll range allows.
    const QPointF scenePoint = mapToScene(viewportPos);
    currentZoomMode = Custom;
    customZoom.setFactor(scale);
    applyZoom();
    const QPoint moved = mapFromScene(scenePoint);
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + moved.x() - viewportPos.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + moved.y() - viewportPos.y());
    updateCursor();
}

void ImagePreviewWidget::zoomIn()
{
    currentZoomMode = Custom;
    // Steps from the scale on screen, not from the stored factor, which fit-width leaves alone: at
    // a fitted 0.5 the next step starts from 0.5. zoomOut works the same way.
    customZoom.zoomInFrom(appliedScale);
    reapplyZoom();
}

void ImagePreviewWidget::zoomOut()
{
    currentZoomMode = Custom;
    customZoom.zoomOutFrom(appliedScale);
    reapplyZoom();
}

void ImagePreviewWidget::zoomToFitWidth()
{
    currentZoomMode = FitWidth;
    reapplyZoom();
}

void ImagePreviewWidget::zoomToActualSize()
{
    currentZoomMode = Custom;
    customZoom.reset();
    reapplyZoom();
}

int ImagePreviewWidget::zoomPercent() const
{
    // Based on the applied scale, so the figure is right in fit-width mode too.
    return customZoom.percentOf(appliedScale);
}

bool ImagePreviewWidget::isPannable() const
{
    const QScrollBar* h = horizontalScrollBar();
    const QScrollBar* v = verticalScrollBar();
    return (h && h->minimum() < h->maximum()) || (v && v->minimum() < v->maximum());
}

void ImagePreviewWidget::updateCursor()
{
    // The range can change in the middle of a drag; leaving here keeps the drag mode and the
    // closed hand until the button is released.
    if (panning) {
        viewport()->setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (isPannable()) {
        // setDragMode changes the viewport's cursor itself, so the wanted cursor is set after it.
        setDragMode(QGraphicsView::ScrollHandDrag);
        viewport()->setCursor(Qt::OpenHandCursor);
    } else {
        setDragMode(QGraphicsView::NoDrag);
        viewport()->setCursor(Qt::ArrowCursor);
    }
}

void ImagePreviewWidget::logZoomState()
{
    // Compares with the last logged scale, not the last applied one, so a slow drift in small
    // steps is still logged once it adds up to 0.01.
    if (currentZoomMode == lastLoggedMode && std::abs(lastLoggedScale - appliedScale) < 0.01)
        return;
    lastLoggedMode = currentZoomMode;
    lastLoggedScale = appliedScale;
    const QRectF bounds = pixmapItem ? pixmapItem->boundingRect() : QRectF();
    writeLog(L"GlimraHost",
             QStringLiteral("ImagePreviewWidget.applyZoom mode=%1 scale=%2/1000 viewport=%3x%4 image=%5x%6 pannable=%7")
                 .arg(currentZoomMode == FitWidth ? QStringLiteral("fit-width") : QStringLiteral("custom"))
                 .arg(std::lround(appliedScale * 1000.0))
                 .arg(viewport()->width())
                 .arg(viewport()->height())
                 .arg(std::lround(bounds.width()))
                 .arg(std::lround(bounds.height()))
                 .arg(isPannable() ? 1 : 0));
}

void ImagePreviewWidget::applyTheme()
{
    // The tile holds colours as pixels, so a palette change needs a new brush.
    const QBrush brush = checkerboardBrush(palette());
    setBackgroundBrush(brush);
    imageScene->setBackgroundBrush(brush);
    setStyleSheet(imageStyleSheet(palette()));
}

// The wheel zooms and does not scroll. Each event is one step whatever the size of its delta, and
// in and out use the same factor, so they undo each other. The event is accepted even for a
// sideways turn, which keeps it from a parent widget.
void ImagePreviewWidget::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta > 0)
        zoomAroundPoint(appliedScale * customZoom.range().step, event->position().toPoint());
    else if (delta < 0)
        zoomAroundPoint(appliedScale / customZoom.range().step, event->position().toPoint());
    event->accept();
}

void ImagePreviewWidget::keyPressEvent(QKeyEvent* event)
{
    // With no image copyImage returns false, and the key goes on to the zoom keys and the base
    // class.
    if (event->matches(QKeySequence::Copy) && copyImage()) {
        event->accept();
        return;
    }
    if (!zoom_input::zoomByKey(event, *this))
        QGraphicsView::keyPressEvent(event);
}

void ImagePreviewWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isPannable()) {
        // Set before the base class starts its hand drag, so a range change from now on leaves the
        // cursor alone.
        panning = true;
        setDragMode(QGraphicsView::ScrollHandDrag);
        viewport()->setCursor(Qt::ClosedHandCursor);
    }
    QGraphicsView::mousePressEvent(event);
}

void ImagePreviewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class ends its drag first and may change the cursor; updateCursor then has the last
    // word.
    QGraphicsView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        panning = false;
        updateCursor();
    }
}

void ImagePreviewWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (movie) {
        // A running movie is paused and a paused one goes on.
        movie->setPaused(movie->state() == QMovie::Running);
        event->accept();
        return;
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void ImagePreviewWidget::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    // Fit-width depends on the viewport's width. In custom mode the scale stays and the call keeps
    // the same image point in the middle.
    reapplyZoom();
}

void ImagePreviewWidget::contextMenuEvent(QContextMenuEvent* event)
{
    enum Choice { Copy, Save }; // the actions in the order they are added
    auto* menu = new QMenu(this);
    menu->addAction(tr("Copy Image"))->setEnabled(hasImage());
    menu->addAction(tr("Save Image As..."))->setEnabled(hasImage());
    // The result is compared with the enum, so a new action needs its entry at the same position
    // there. A value matching neither choice does nothing.
    const int chosen = execContextMenu(menu, event->globalPos());
    if (chosen == Copy)
        copyImage();
    else if (chosen == Save)
        saveImageAs();
}

bool ImagePreviewWidget::copyImage()
{
    if (!hasImage())
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    // For an animation this is the frame on screen.
    clipboard->setPixmap(pixmapItem->pixmap(), QClipboard::Clipboard);
    return true;
}

void ImagePreviewWidget::saveImageAs()
{
    if (!hasImage())
        return;
    const QFileInfo source(sourcePath);
    // False for an image that came without a file, or whose file is gone by now; then the pictures
    // folder and a neutral name are offered.
    const bool known = !sourcePath.isEmpty() && source.exists();
    QString folder = known ? source.absolutePath()
                           : QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    // Only the last suffix is replaced: "photo.old.jpg" suggests "photo.old.png".
    const QString base = known ? source.completeBaseName() : QStringLiteral("preview-image");
    const QString suggested = QDir(folder).filePath(base + QStringLiteral(".png"));

    // exec runs an event loop in which this widget can be destroyed, taking the dialog, its child,
    // with it. The guarded pointers turn null then, and no member may be used after that.
    QPointer<ImagePreviewWidget> self(this);
    QPointer<QFileDialog> dialog = new QFileDialog(
        this, tr("Save Image As"), suggested,
        tr("PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp);;WebP images (*.webp);;All files (*)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->selectFile(suggested);
    const int result = dialog->exec();
    if (!self || !dialog)
        return;
    // The file list is copied before the dialog that owns the selection is deleted.
    const QStringList files = dialog->selectedFiles();
    delete dialog.data();
    const QString target = result == QDialog::Accepted && !files.isEmpty() ? files.first() : QString();
    if (target.isEmpty())
        return;
    if (!saveImageTo(target))
        PreviewDialog::showMessage(this, tr("Save Failed"), tr("Unable to save image to: %1").arg(target));
}

bool ImagePreviewWidget::saveImageTo(const QString& path)
{
    if (!hasImage() || path.isEmpty())
        return false;
    // Creates missing folders. If that does not work, the save below fails and its false tells the
    // caller.
    const QString folder = QFileInfo(path).absolutePath();
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return pixmapItem->pixmap().save(path, imageFormatForPath(path));
}

bool ImagePreviewWidget::startAnimation(const QByteArray& bytes, const QByteArray& format)
{
    {
        // The trial movie has its own buffer, so bytes that turn out not to be playable leave the
        // current image as it is, and the real movie starts from an unread buffer.
        QByteArray probeBytes = bytes;
        QBuffer probeBuffer(&probeBytes);
        probeBuffer.open(QIODevice::ReadOnly);
        QMovie probe(&probeBuffer, format);
        if (!probe.isValid() || !probe.jumpToFrame(0) || probe.currentImage().isNull())
            return false;
        // Shows the first frame and also stops an earlier movie, which must happen before
        // movieBytes is replaced under it.
        setImage(probe.currentImage());
    }
    movieBytes = bytes;
    // QBuffer ignores setBuffer while it is open.
    movieBuffer.close();
    movieBuffer.setBuffer(&movieBytes);
    if (!movieBuffer.open(QIODevice::ReadOnly))
        return false;
    movie = new QMovie(&movieBuffer, format, this);
    // Frames are kept once decoded, so later loops replay them at the price of memory.
    movie->setCacheMode(QMovie::CacheAll);
    if (!movie->isValid()) {
        stopAnimation();
        return false;
    }
    connect(movie, &QMovie::frameChanged, this, [this] { onMovieFrameChanged(); });
    movie->start();
    return true;
}

// The movie goes before its buffer is closed, as it reads from it. Also called when nothing plays;
// then it just resets the state, so a pause left from hiding cannot carry over to the next movie.
void ImagePreviewWidget::stopAnimation()
{
    if (movie) {
        movie->stop();
        delete movie;
        movie = nullptr;
    }
    pausedByHide = false;
    if (movieBuffer.isOpen())
        movieBuffer.close();
}

void ImagePreviewWidget::onMovieFrameChanged()
{
    if (!movie || !pixmapItem)
        return;
    const QImage frame = movie->currentImage();
    if (frame.isNull())
        return;
    const QSize before = pixmapItem->pixmap().size();
    pixmapItem->setPixmap(QPixmap::fromImage(frame));
    // Frames of equal size only swap the pixmap and leave zoom and position alone; a new size
    // needs a new scene rectangle and, for fit-width, a new scale.
    if (frame.size() != before) {
        imageScene->setSceneRect(pixmapItem->boundingRect());
        applyZoom();
    }
}

void ImagePreviewWidget::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    // Resumes only what hideEvent paused; a movie paused by double-click stays paused.
    if (pausedByHide && movie)
        movie->setPaused(false);
    pausedByHide = false;
}

void ImagePreviewWidget::hideEvent(QHideEvent* event)
{
    // A hidden movie would go on decoding and painting frames nobody sees. Only a running one is
    // marked, so showEvent can tell the two kinds of pause apart.
    if (movie && movie->state() == QMovie::Running) {
        movie->setPaused(true);
        pausedByHide = true;
    }
    QGraphicsView::hideEvent(event);
}
