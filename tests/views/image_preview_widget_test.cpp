/*
 * Drives an ImagePreviewWidget with picture files written to a temporary folder and checks zoom,
 * decoding, error texts, animation, copy, save, context menu and theme. The bytes come from the
 * fixtures, Qt's encoders or literals; file() stores them and show() loads them. Pixels are read
 * back by shown(), which saves the current image and reloads it, so these checks depend on saving
 * as well as on decoding. Animations and menus need a running event loop, so those tests wait in
 * it or queue a timer before the call that blocks.
 */
#include "views/image_preview_widget.h"

#include "tests/support/test_environment.h"
#include "tests/views/image_fixtures.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace image_test;

namespace {

QImage solid(int width, int height, const QColor& colour)
{
    // Eight bits per channel, so a fill colour survives the lossless PNG round trip exactly and
    // can be compared with ==.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// GoogleTest builds a new fixture for each test, so a view starts with nothing shown; the checks
// that copy and save refuse rely on that.
class ImageViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = glimra_test::makeTempDir(QStringLiteral("img"));
        view = std::make_unique<ImagePreviewWidget>();
        // The zoom test depends on this width: 1004 / 4000 is 25.1 %, reported as 25.
        view->resize(1004, 700);
        view->show();
    }

    QString file(const QString& name, const QByteArray& bytes) { return glimra_test::writeFile(dir + '/' + name, bytes); }
    // Encodes as PNG whatever suffix the name has. A test that needs other content passes the
    // bytes itself.
    QString file(const QString& name, const QImage& image) { return file(name, encodePng(image)); }

    bool show(const QString& path, QString* error = nullptr)
    {
        QString message;
        const bool ok = view->setImageFile(path, &message);
        if (error)
            *error = message;
        return ok;
    }

    // The image as shown right now, through a save.
    QImage shown()
    {
        const QString path = dir + QStringLiteral("/shown.png");
        // A file left by an earlier call must not pass for the current image. If the save fails,
        // the result is a null image of size 0 x 0, which fails the comparisons.
        QFile::remove(path);
        return view->saveImageForTesting(path) ? QImage(path) : QImage();
    }

    QString dir;
    std::unique_ptr<ImagePreviewWidget> view;
};

void wheel(QWidget* target, const QPoint& delta)
{
    // The pixel delta stays empty and the turn is given as an angle delta, as a plain mouse wheel
    // reports it. sendEvent delivers synchronously, so callers can check the zoom on the next
    // line.
    QWheelEvent event(QPointF(50, 50), target->mapToGlobal(QPoint(50, 50)), QPoint(), delta, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

} // namespace

TEST_F(ImageViewTest, FitsWidthAndZoomsWithinLimits)
{
    ASSERT_TRUE(show(file(QStringLiteral("small.png"), solid(300, 200, Qt::red))));
    EXPECT_EQ(view->zoomMode(), ImagePreviewWidget::FitWidth);
    EXPECT_EQ(view->zoomPercent(), 100); // never enlarged

    // Created after the first picture, so the count covers just the change from 100 to 25.
    QSignalSpy zoomed(view.get(), &ImagePreviewWidget::zoomChanged);
    ASSERT_TRUE(show(file(QStringLiteral("wide.png"), solid(4000, 400, Qt::blue))));
    EXPECT_EQ(view->viewport()->width(), 1004);
    EXPECT_EQ(view->zoomPercent(), 25);
    EXPECT_EQ(zoomed.count(), 1);

    // The loops run past both limits: from 25 the zoom must stop at exactly 800, and from there at
    // exactly 5, however many steps are left over.
    for (int i = 0; i < 30; ++i)
        view->zoomIn();
    EXPECT_EQ(view->zoomPercent(), 800);
    EXPECT_EQ(view->zoomMode(), ImagePreviewWidget::Custom);
    for (int i = 0; i < 40; ++i)
        view->zoomOut();
    EXPECT_EQ(view->zoomPercent(), 5);
    view->zoomToActualSize();
    EXPECT_EQ(view->zoomPercent(), 100);

    // A resize in custom mode keeps the scale; a horizontal-only wheel turn does nothing.
    zoomed.clear();
    // Fitting the width again would give 900 / 4000, about 22 %, and emit a change.
    view->resize(900, 600);
    EXPECT_EQ(zoomed.count(), 0);
    // At 100 % the 4000 pixel image is far wider than the view, so the bar has room to move and an
    // unchanged value really means that the turn was ignored.
    const int scroll = view->horizontalScrollBar()->value();
    wheel(view->viewport(), QPoint(120, 0));
    EXPECT_EQ(view->zoomPercent(), 100);
    EXPECT_EQ(view->horizontalScrollBar()->value(), scroll);
    // 120 is one notch of an ordinary wheel and takes the zoom from 100 to 120.
    wheel(view->viewport(), QPoint(0, 120));
    EXPECT_EQ(view->zoomPercent(), 120);
    view->zoomToFitWidth();
    EXPECT_EQ(view->zoomMode(), ImagePreviewWidget::FitWidth);
}

TEST_F(ImageViewTest, ReportsFilesThatCannotBeShown)
{
    QString error;
    EXPECT_FALSE(show(dir + QStringLiteral("/missing/none.png"), &error));
    EXPECT_EQ(error, QStringLiteral("Unable to open image: none.png"));
    // The path exists but holds no picture data, and it must give the open error rather than the
    // decode error.
    EXPECT_FALSE(show(dir, &error)); // a folder
    EXPECT_TRUE(error.startsWith(QStringLiteral("Unable to open image: ")));

    // These files open but don't decode: a PNG signature followed by junk, an empty file, and a
    // GIF header cut off after one more byte. The explicit length 17 counts the literal's
    // terminating zero.
    const QByteArray corrupt[] = {QByteArray("\x89PNG\r\n\x1a\n garbage", 17), QByteArray(), QByteArray("GIF89a\x01")};
    for (const QByteArray& bytes : corrupt) {
        EXPECT_FALSE(show(file(QStringLiteral("bad.png"), bytes), &error));
        EXPECT_TRUE(error.startsWith(QStringLiteral("Unable to decode image bad.png: "))) << error.toStdString();
    }
    // Nothing shown: copy and save refuse.
    EXPECT_FALSE(view->copyImageForTesting());
    EXPECT_FALSE(view->saveImageForTesting(dir + QStringLiteral("/out.png")));
}

TEST_F(ImageViewTest, DecodesRotationVectorsAndIcons)
{
    // The stored picture is wider than high, so a missing quarter turn would show up as 40 x 20.
    QImage stored = solid(40, 20, Qt::white);
    ASSERT_TRUE(show(file(QStringLiteral("photo.jpg"), jpegRotated90(stored))));
    EXPECT_EQ(shown().size(), QSize(20, 40)); // EXIF orientation applied

    ASSERT_TRUE(show(file(QStringLiteral("logo.svg"),
                          "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='32'>"
                          "<rect width='64' height='32' fill='#00ff00'/></svg>")));
    const QImage svg = shown();
    EXPECT_EQ(svg.size(), QSize(64, 32));
    EXPECT_EQ(svg.pixelColor(10, 10), QColor(0, 255, 0));

    // A multi-resolution icon shows its largest frame; the first of two equal ones.
    ASSERT_TRUE(show(file(QStringLiteral("app.ico"), iconFile({solid(16, 16, Qt::red), solid(48, 48, Qt::green),
                                                                solid(48, 48, Qt::blue), solid(32, 32, Qt::black)}))));
    // Green is the second of four entries, so taking the first (red), the last (black) or the
    // later of the two equal ones (blue) would each fail the colour check.
    const QImage icon = shown();
    EXPECT_EQ(icon.size(), QSize(48, 48));
    EXPECT_EQ(icon.pixelColor(5, 5), QColor(Qt::green));
}

TEST_F(ImageViewTest, ReadsTheContentWhenTheSuffixIsWrong)
{
    QByteArray jpeg;
    {
        // The inner scope ends the buffer before the bytes are used.
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        solid(12, 10, Qt::white).save(&buffer, "JPG");
    }
    const std::pair<const char*, QByteArray> cases[] = {
        {"favicon.ico", encodePng(solid(32, 32, Qt::red))},
        {"photo.png", jpeg},
        {"picture.jpg", encodePng(solid(7, 5, Qt::green))},
    };
    for (const auto& [name, bytes] : cases) {
        QString error;
        EXPECT_TRUE(show(file(QLatin1String(name), bytes), &error)) << name << ": " << error.toStdString();
        // The expected size comes from decoding the same bytes without a file name: 32 x 32, 12 x
        // 10 and 7 x 5.
        EXPECT_EQ(shown().size(), QImage::fromData(bytes).size()) << name;
    }
    // An animation under a still format's suffix still plays from its first frame.
    ASSERT_TRUE(show(file(QStringLiteral("blink.png"), animatedGif(8, 6, {0, 2}))));
    EXPECT_EQ(shown().pixelColor(1, 1), QColor(Qt::red));
}

TEST_F(ImageViewTest, RefusesPicturesTooLargeToDecode)
{
    // 8200 x 8200 pixels of one bit each: a file of a few kilobytes that would
    // decode to more than 256 MiB of pixels.
    QImage bomb(8200, 8200, QImage::Format_Mono);
    bomb.fill(0);
    const QString path = file(QStringLiteral("bomb.png"), encodePng(bomb));
    bomb = QImage();
    QString error;
    EXPECT_FALSE(show(path, &error));
    EXPECT_EQ(error, QStringLiteral("Image is too large to preview: 8200 x 8200 pixels"));
    EXPECT_FALSE(view->copyImageForTesting()); // nothing shown
}

TEST_F(ImageViewTest, PlaysAnimations)
{
    // Colour 0 is red and 2 is blue; the fixture's default delay of 5 hundredths of a second holds
    // each frame for 50 ms.
    ASSERT_TRUE(show(file(QStringLiteral("blink.gif"), animatedGif(8, 6, {0, 2}))));
    EXPECT_EQ(shown().pixelColor(1, 1), QColor(Qt::red));
    // qWaitFor runs the event loop between polls, which lets the animation advance; each poll
    // saves and reloads the current frame.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown().pixelColor(1, 1) == QColor(Qt::blue); }, 5000))
        << "the second frame never appeared";

    // A still image afterwards stops the animation: well past a frame's 20 ms, no frame came.
    ASSERT_TRUE(show(file(QStringLiteral("still.png"), solid(8, 6, Qt::black))));
    ASSERT_TRUE(glimra_test::waitForMarker(200));
    EXPECT_EQ(shown().pixelColor(1, 1), QColor(Qt::black));
}

TEST_F(ImageViewTest, CopiesAndSavesInTheSuffixFormat)
{
    ASSERT_TRUE(show(file(QStringLiteral("pic.png"), solid(30, 20, Qt::red))));
    // Emptied first, so that the image found below can only come from this copy.
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(view->copyImageForTesting());
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(30, 20));

    // Pairs a file name with the first bytes the saved file must have. The upper-case suffix
    // checks that case is ignored, and the nested name needs folders that the test doesn't create,
    // so saving has to make them.
    const std::pair<const char*, QByteArray> cases[] = {
        {"out.JPEG", QByteArray("\xff\xd8")},
        {"out.jpg", QByteArray("\xff\xd8")},
        {"out.bmp", QByteArray("BM")},
        {"out.webp", QByteArray("RIFF")},
        {"out.gif", QByteArray("\x89PNG")}, // no GIF writer: PNG data under that name
        {"nested/deeper/out.png", QByteArray("\x89PNG")},
    };
    for (const auto& [name, magic] : cases) {
        const QString path = dir + QLatin1Char('/') + QLatin1String(name);
        ASSERT_TRUE(view->saveImageForTesting(path)) << name;
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.read(8).startsWith(magic)) << name;
    }
    // An image is shown here, so the refusal is due to the empty path.
    EXPECT_FALSE(view->saveImageForTesting(QString()));
}

TEST_F(ImageViewTest, ContextMenuFollowsTheImageAndSurvivesTheView)
{
    const auto menuEntries = [this] {
        QStringList entries;
        // Queued before the event is sent, because sendEvent doesn't return until the menu has
        // closed. The timer fires while the menu is open, notes the entries with + for enabled and
        // - for disabled, then closes it; entries is still alive at that point.
        QTimer::singleShot(0, [&entries] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                entries << action->text() + (action->isEnabled() ? "+" : "-");
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), view->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(view->viewport(), &event);
        return entries;
    };
    EXPECT_EQ(menuEntries(), QStringList({QStringLiteral("Copy Image-"), QStringLiteral("Save Image As...-")}));
    ASSERT_TRUE(show(file(QStringLiteral("pic.png"), solid(30, 20, Qt::red))));
    EXPECT_EQ(menuEntries(), QStringList({QStringLiteral("Copy Image+"), QStringLiteral("Save Image As...+")}));

    QPointer<ImagePreviewWidget> guard(view.get());
    // Destroys the view from inside its own context menu handler. The handler has to return
    // without touching the dead widget, and guard then proves that the view really went away.
    QTimer::singleShot(0, [this] { view.reset(); });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), guard->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(guard->viewport(), &event);
    EXPECT_TRUE(guard.isNull());
}

TEST_F(ImageViewTest, CheckerboardFollowsThePalette)
{
    QPalette dark = view->palette();
    dark.setColor(QPalette::Base, QColor(40, 42, 45));
    view->setPalette(dark);
    view->applyTheme();
    // The tile is 20 pixels wide with squares of 10, so x = 2 and x = 12 fall on neighbouring
    // squares of different grey.
    const QImage tile = view->backgroundBrush().texture().toImage();
    ASSERT_EQ(tile.size(), QSize(20, 20));
    EXPECT_EQ(tile.pixelColor(2, 2), QColor(128, 128, 128));
    EXPECT_EQ(tile.pixelColor(12, 2), QColor(112, 112, 112));
    // #282a2d is the Base colour set above: 40, 42 and 45 in hexadecimal.
    EXPECT_TRUE(view->styleSheet().startsWith(QStringLiteral("ImagePreviewWidget { border:0; background:#282a2d; }")));
}
