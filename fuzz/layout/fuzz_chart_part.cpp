// Chart parts as a package may hold them: read with parseChart, then painted
// into 200 x 150 pixels. Every reported text rectangle must be finite, and a
// model that was read must respect the reader's caps.
#include "fuzz/support/gui_application.h"
#include "layout/chart_painter.h"
#include "docmodel/chart_reader.h"
#include "layout/drawing_limits.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

GLIMRA_FUZZ_GUI_APPLICATION()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    chart::Model model;
    if (!chart::parseChart(bytes, &model))
        return 0;
    check(!model.series.empty() && int(model.series.size()) <= drawing_limits::kMaxChartSeries);
    check(int(model.categories.size()) <= drawing_limits::kMaxChartPoints);
    for (const chart::Series& series : model.series) {
        check(int(series.values.size()) <= drawing_limits::kMaxChartPoints);
        check(series.name.size() <= drawing_limits::kMaxChartLabelLength);
        for (double value : series.values)
            check(std::isfinite(value));
    }
    QImage image(200, 150, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    chart::paintChart(&painter, model, QRectF(0, 0, 200, 150),
                      [](const QString&, const QFont&, const QRectF& rect, int) {
                          check(std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
                                && std::isfinite(rect.height()));
                      });
    return 0;
}
