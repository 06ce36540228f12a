// Screenshots of the real viewer window on an X server: the picture shows
// the window in the theme's colours and is not blank.

#include "core/appearance.h"
#include "tests/support/test_environment.h"
#include "tests/viewer/viewer_test_support.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

namespace {

int distinctColours(const QImage& image, const QRect& area)
{
    QSet<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

TEST(ViewerScreenshotTest, PictureShowsThePreviewInTheThemeColours)
{
    if (qEnvironmentVariableIsEmpty("GLIMRA_TEST_DISPLAY"))
        GTEST_SKIP() << "no X display (GLIMRA_TEST_DISPLAY unset)";
    const QString folder = glimra_test::makeTempDir(QStringLiteral("x11shot"));
    QByteArray csv = "name,count,price\n";
    for (int row = 0; row < 40; ++row)
        csv += "item" + QByteArray::number(row) + "," + QByteArray::number(row * 3) + ",9.5\n";
    const QString input = glimra_test::writeFile(folder + QStringLiteral("/items.csv"), csv);

    for (const char* theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        const QString shot = folder + QStringLiteral("/%1.png").arg(QLatin1String(theme));
        QProcessEnvironment x11;
        x11.insert(QStringLiteral("DISPLAY"), qEnvironmentVariable("GLIMRA_TEST_DISPLAY"));
        x11.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        const auto run = viewer_test::runViewer({"--file", input, "--screenshot", shot, "--screenshot-theme",
                                                 QLatin1String(theme), "--screenshot-delay", "1500"},
                                                x11);
        ASSERT_TRUE(run.finished);
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        const QImage image(shot);
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(image.width(), 600);
        EXPECT_GT(distinctColours(image, image.rect()), 20);
        // The preview pane (right of the 284-pixel folder panel, below the
        // tool bars) shows the grid with its text, not an empty surface.
        const QRect pane(300, 140, 400, 260);
        EXPECT_GT(distinctColours(image, pane), 8);

        // The title bar's background is the theme's window colour (above its text).
        const QColor window = paletteForTheme(parseThemeMode(QLatin1String(theme))).color(QPalette::Window);
        const QColor titleBar = image.pixelColor(image.width() / 2, 3);
        EXPECT_EQ(titleBar.name(), window.name());
    }
}

} // namespace
