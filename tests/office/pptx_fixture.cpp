/*
 * Writes a built deck to a temporary file and measures how much of an image region has a given
 * colour, so that tests can judge painted output.
 */
#include "tests/office/pptx_fixture.h"

#include "tests/support/test_environment.h"

#include <cstdlib>

namespace pptx_fixture {

QString write(const Deck& deck, const QString& name)
{
    return glimra_test::writeFile(glimra_test::makeTempDir(QStringLiteral("pptx")) + QLatin1Char('/') + name,
                                  build(deck));
}

double coverage(const QImage& image, const QRect& rect, const QColor& color, int tolerance)
{
    // Clipping keeps pixelColor within the image, and returning 0 for an empty area avoids
    // dividing by zero below.
    const QRect area = rect.intersected(image.rect());
    if (area.isEmpty())
        return 0;
    int near = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) <= tolerance && std::abs(pixel.green() - color.green()) <= tolerance
                && std::abs(pixel.blue() - color.blue()) <= tolerance)
                ++near;
        }
    }
    return double(near) / (area.width() * area.height());
}

} // namespace pptx_fixture
