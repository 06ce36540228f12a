#include "viewer/viewer_options.h"

#include "core/log.h"
#include "core/settings_store.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace {

// Value ranges of the numeric options, clamped rather than rejected.
constexpr int kMinWindowWidth = 240;
constexpr int kMaxWindowWidth = 2400;
constexpr int kMinWindowHeight = 240;
constexpr int kMaxWindowHeight = 1800;
constexpr int kMinActionDelayMs = 100;
constexpr int kMaxActionDelayMs = 30000;
constexpr int kMinRapidSwitchIntervalMs = 10;
constexpr int kMaxRapidSwitchIntervalMs = 5000;
constexpr int kMaxSheetIndex = 1024;
constexpr int kMaxZoomSteps = 20;
constexpr int kMaxFindNextSteps = 1000;
constexpr int kMaxPdfSelectCount = 20000;

std::optional<int> toInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Decimals are read in the C locale; infinities, NaN and digit grouping
// (1,000 would read as a thousand) count as malformed.
std::optional<double> toDouble(const QString& text)
{
    static const QLocale locale = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        return c;
    }();
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Exactly `count` parts, every one of which must convert.
template <typename T>
std::optional<std::vector<T>> toNumbers(const QStringList& parts, int count,
                                        std::optional<T> (*convert)(const QString&))
{
    if (parts.size() != count)
        return std::nullopt;
    std::vector<T> values;
    for (const QString& part : parts) {
        const auto value = convert(part);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

std::optional<std::vector<int>> toInts(const QStringList& parts, int count)
{
    return toNumbers<int>(parts, count, toInt);
}

std::optional<std::vector<double>> toDoubles(const QStringList& parts, int count)
{
    return toNumbers<double>(parts, count, toDouble);
}

// "<w>x<h>" (any case), empty parts kept, then clamped.
void parseSize(const QString& value, QSize* size)
{
    const auto v = toInts(value.toLower().split(QLatin1Char('x'), Qt::KeepEmptyParts), 2);
    if (!v)
        return;
    *size = QSize(qBound(kMinWindowWidth, (*v)[0], kMaxWindowWidth), qBound(kMinWindowHeight, (*v)[1], kMaxWindowHeight));
}

void parseClampedInt(const QString& value, int low, int high, int* field)
{
    if (const auto v = toInt(value))
        *field = qBound(low, *v, high);
}

// "<page>:<x>:<y>" with the point clamped into the page.
std::optional<PdfProbePoint> parsePagePoint(const QString& value)
{
    const QStringList parts = value.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return std::nullopt;
    const auto page = toInt(parts[0]);
    const auto x = toDouble(parts[1]);
    const auto y = toDouble(parts[2]);
    if (!page || !x || !y)
        return std::nullopt;
    return PdfProbePoint {qMax(0, *page), qBound(0.0, *x, 1.0), qBound(0.0, *y, 1.0)};
}

// "<page>:<a>,<b>,<c>,<d>" split at the colon, as a rectangle or a one-page
// drag gives it: the page (a negative one as 0) and the four numbers.
struct PageQuad {
    int page = 0;
    std::vector<double> v;
};

std::optional<PageQuad> parsePageQuad(const QStringList& parts)
{
    if (parts.size() != 2)
        return std::nullopt;
    const auto page = toInt(parts[0]);
    const auto v = toDoubles(parts[1].split(QLatin1Char(','), Qt::SkipEmptyParts), 4);
    if (!page || !v)
        return std::nullopt;
    return PageQuad {qMax(0, *page), *v};
}

std::optional<QPointF> parsePoint(const QString& value)
{
    const auto v = toDoubles(value.split(QLatin1Char(','), Qt::SkipEmptyParts), 2);
    if (!v)
        return std::nullopt;
    return QPointF((*v)[0], (*v)[1]);
}

void parseDrag(const QString& value, ViewerOptions* o)
{
    const QStringList parts = value.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.size() == 2) {
        const auto quad = parsePageQuad(parts);
        if (!quad)
            return;
        o->pdfSelection.dragStartPage = o->pdfSelection.dragEndPage = quad->page;
        o->pdfSelection.dragStart = QPointF(quad->v[0], quad->v[1]);
        o->pdfSelection.dragEnd = QPointF(quad->v[2], quad->v[3]);
    } else if (parts.size() == 4) {
        const auto startPage = toInt(parts[0]);
        const auto start = parsePoint(parts[1]);
        const auto endPage = toInt(parts[2]);
        const auto end = parsePoint(parts[3]);
        if (!startPage || !start || !endPage || !end)
            return;
        o->pdfSelection.dragStartPage = qMax(0, *startPage);
        o->pdfSelection.dragEndPage = qMax(0, *endPage);
        o->pdfSelection.dragStart = *start;
        o->pdfSelection.dragEnd = *end;
    }
}

void parseRect(const QString& value, ViewerOptions* o)
{
    const auto quad = parsePageQuad(value.split(QLatin1Char(':'), Qt::SkipEmptyParts));
    if (!quad)
        return;
    o->pdfSelection.rectPage = quad->page;
    o->pdfSelection.rect = QRectF(quad->v[0], quad->v[1], qMax(1.0, quad->v[2]), qMax(1.0, quad->v[3]));
}

using ValueHandler = std::function<void(ViewerOptions*, const QString&)>;
using FlagHandler = std::function<void(ViewerOptions*)>;

struct OptionTable {
    QHash<QString, ValueHandler> values;
    QHash<QString, FlagHandler> flags;
};

const OptionTable& optionTable()
{
    static const OptionTable table = [] {
        OptionTable t;
        auto text = [&t](const char* name, QString ViewerOptions::*field) {
            t.values.insert(QLatin1String(name), [field](ViewerOptions* o, const QString& v) { o->*field = v; });
        };
        auto flag = [&t](const char* name, bool ViewerOptions::*field) {
            t.flags.insert(QLatin1String(name), [field](ViewerOptions* o) { o->*field = true; });
        };
        auto clamped = [&t](const char* name, int ViewerOptions::*field, int low, int high) {
            t.values.insert(QLatin1String(name),
                            [field, low, high](ViewerOptions* o, const QString& v) { parseClampedInt(v, low, high, &(o->*field)); });
        };
        auto value = [&t](const char* name, ValueHandler handler) { t.values.insert(QLatin1String(name), std::move(handler)); };

        text("--file", &ViewerOptions::file);
        text("--dump-office-pages", &ViewerOptions::dumpOfficePagesDir);
        text("--dump-model", &ViewerOptions::dumpModel);
        text("--dump-docmodel", &ViewerOptions::dumpDocModel);
        text("--dump-docx-model", &ViewerOptions::dumpDocxModel);
        text("--dump-html", &ViewerOptions::dumpHtml);
        text("--dump-model-html", &ViewerOptions::dumpModelHtml);

        flag("--preview-only", &ViewerOptions::previewOnly);
        value("--window-size", [](ViewerOptions* o, const QString& v) { parseSize(v, &o->windowSize); });
        value("--resize-to", [](ViewerOptions* o, const QString& v) { parseSize(v, &o->resizeTo); });
        clamped("--resize-after", &ViewerOptions::resizeAfterMs, kMinActionDelayMs, kMaxActionDelayMs);
        text("--screenshot", &ViewerOptions::screenshotPath);
        text("--screenshot-theme", &ViewerOptions::screenshotTheme);
        clamped("--screenshot-delay", &ViewerOptions::actionDelayMs, kMinActionDelayMs, kMaxActionDelayMs);
        value("--markdown-mode", [](ViewerOptions* o, const QString& v) {
            o->markdownMode = v.toLower() == QLatin1String("source") ? 1 : 0;
        });
        value("--rapid-switch", [](ViewerOptions* o, const QString& v) {
            o->rapidSwitchFiles = v.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        });
        value("--rapid-switch-file", [](ViewerOptions* o, const QString& v) {
            if (!v.isEmpty())
                o->rapidSwitchFiles.append(v);
        });
        clamped("--rapid-switch-interval", &ViewerOptions::rapidSwitchIntervalMs, kMinRapidSwitchIntervalMs,
                kMaxRapidSwitchIntervalMs);
        text("--browser-navigate", &ViewerOptions::browserNavigatePath);
        text("--dump-browser-list", &ViewerOptions::dumpBrowserListPath);

        clamped("--sheet-index", &ViewerOptions::sheetIndex, 0, kMaxSheetIndex);
        value("--preview-scroll", [](ViewerOptions* o, const QString& v) {
            if (const auto xy = toInts(v.toLower().split(QLatin1Char('x'), Qt::KeepEmptyParts), 2)) {
                o->scrollX = qMax(0, (*xy)[0]);
                o->scrollY = qMax(0, (*xy)[1]);
            }
        });
        clamped("--preview-scroll-after", &ViewerOptions::scrollAfterMs, 0, kMaxActionDelayMs);
        clamped("--preview-zoom-in", &ViewerOptions::zoomInSteps, 0, kMaxZoomSteps);
        clamped("--preview-zoom-out", &ViewerOptions::zoomOutSteps, 0, kMaxZoomSteps);
        flag("--preview-fit-width", &ViewerOptions::previewFitWidth);
        flag("--preview-fit-page", &ViewerOptions::previewFitPage);
        text("--find-text", &ViewerOptions::findText);
        flag("--show-find-bar", &ViewerOptions::showFindBar);
        clamped("--find-next", &ViewerOptions::findNextSteps, 0, kMaxFindNextSteps);
        text("--copied-text-output", &ViewerOptions::copiedTextOutput);
        flag("--copy-image", &ViewerOptions::copyImage);
        text("--copied-image-output", &ViewerOptions::copiedImageOutput);
        text("--save-image-output", &ViewerOptions::saveImageOutput);
        flag("--copy-markdown", &ViewerOptions::copyMarkdown);
        flag("--copy-active-text", &ViewerOptions::copyActiveText);
        value("--xlsx-select-range", [](ViewerOptions* o, const QString& v) {
            if (const auto r = toInts(v.split(QLatin1Char(','), Qt::SkipEmptyParts), 4)) {
                o->xlsxSelectRow1 = qMax(0, (*r)[0]);
                o->xlsxSelectColumn1 = qMax(0, (*r)[1]);
                o->xlsxSelectRow2 = qMax(0, (*r)[2]);
                o->xlsxSelectColumn2 = qMax(0, (*r)[3]);
            }
        });

        value("--pdf-probe", [](ViewerOptions* o, const QString& v) { o->pdfProbe.output = v; });
        value("--pdf-probe-point", [](ViewerOptions* o, const QString& v) {
            if (const auto point = parsePagePoint(v))
                o->pdfProbe.points.append(*point);
        });
        value("--pdf-select-word", [](ViewerOptions* o, const QString& v) {
            if (const auto point = parsePagePoint(v)) {
                o->pdfSelection.wordPage = point->page;
                o->pdfSelection.wordX = point->x;
                o->pdfSelection.wordY = point->y;
            }
        });
        value("--pdf-select-text", [](ViewerOptions* o, const QString& v) {
            if (const auto r = toInts(v.split(QLatin1Char(':'), Qt::SkipEmptyParts), 3)) {
                o->pdfSelection.textPage = qMax(0, (*r)[0]);
                o->pdfSelection.textStart = qMax(0, (*r)[1]);
                o->pdfSelection.textCount = qBound(1, (*r)[2], kMaxPdfSelectCount);
            }
        });
        value("--pdf-select-rect", [](ViewerOptions* o, const QString& v) { parseRect(v, o); });
        value("--pdf-select-drag", [](ViewerOptions* o, const QString& v) { parseDrag(v, o); });

        flag("--office-text-document-preview", &ViewerOptions::officeTextDocumentPreview);
        value("--office-preview-mode", [](ViewerOptions* o, const QString& v) { o->officePreviewModeText = v.toLower(); });
        return t;
    }();
    return table;
}

} // namespace

bool PdfSelectionProbe::requested() const
{
    return (textPage >= 0 && textStart >= 0 && textCount > 0) || (rectPage >= 0 && rect.isValid())
        || dragStartPage >= 0 || wordPage >= 0;
}

ViewerOptions::ViewerOptions()
    : markdownMode(::markdownMode() == MarkdownMode::Source ? 1 : 0)
{
}

bool ViewerOptions::opensNoWindow() const
{
    for (const QString* output : {&dumpOfficePagesDir, &dumpModel, &dumpDocModel, &dumpDocxModel, &dumpHtml,
                                  &dumpModelHtml, &dumpFormat}) {
        if (!output->isEmpty())
            return true;
    }
    return false;
}

ViewerOptions parseOptions(const QStringList& arguments)
{
    TraceSpan span(L"GlimraView", L"parseOptions");
    ViewerOptions options;
    const OptionTable& table = optionTable();
    const int count = arguments.size();
    for (int i = 1; i < count; ++i) {
        const QString& argument = arguments.at(i);
        if (argument == QLatin1String("--dump-format")) {
            // The report goes to standard output unless a path follows.
            if (i + 1 < count && !arguments.at(i + 1).startsWith(QLatin1String("--")))
                options.dumpFormat = arguments.at(++i);
            else
                options.dumpFormat = QStringLiteral("-");
            continue;
        }
        if (const auto flag = table.flags.constFind(argument); flag != table.flags.constEnd()) {
            (*flag)(&options);
            continue;
        }
        if (const auto handler = table.values.constFind(argument); handler != table.values.constEnd()) {
            const QString value = i + 1 < count ? arguments.at(++i) : QString();
            (*handler)(&options, value);
            continue;
        }
        if (!argument.startsWith(QLatin1Char('-')) && options.file.isEmpty()) {
            const QFileInfo info(argument);
            if (info.isFile())
                options.file = info.absoluteFilePath();
        }
    }
    return options;
}
