/*
 * Turns the viewer's argument list into one ViewerOptions value that the rest of the run reads. A
 * table built on first use maps each switch to a handler; parseOptions walks the arguments once,
 * looks each up and lets the handler convert its text and store the result. The small parsers
 * above the table return nothing or false on malformed text, and they check a whole value before
 * they store part of it. Numbers out of range are pulled to the nearest limit, while text of the
 * wrong form becomes the single problem line that ends the run.
 */
#include "viewer/viewer_options.h"

#include "core/log.h"
#include "core/settings_store.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QUrl>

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
// These two limits serve both --resize-after and --screenshot-delay. --preview-scroll-after shares
// the upper one but starts at 0, so it alone of the three may ask for no delay.
constexpr int kMinActionDelayMs = 100;
constexpr int kMaxActionDelayMs = 30000;
constexpr int kMinRapidSwitchIntervalMs = 10;
constexpr int kMaxRapidSwitchIntervalMs = 5000;
constexpr int kMaxSheetIndex = 1024;
constexpr int kMaxZoomSteps = 20;
constexpr int kMaxFindNextSteps = 1000;
constexpr int kMaxPdfSelectCount = 20000;

// Base 10 is fixed, so "0x10" is malformed rather than 16. Text that is empty, has trailing
// letters or overflows an int also gives nullopt, which keeps a bad value apart from a real 0.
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
    // Built once and reused by later calls. The C locale keeps "0.5" readable whatever the user's
    // language settings are, where a system locale might expect a decimal comma.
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
    // The count is checked before any conversion, so callers may index the result from 0 to count
    // - 1 without checking its size again.
    if (parts.size() != count)
        return std::nullopt;
    std::vector<T> values;
    for (const QString& part : parts) {
        // One bad part drops the whole list. "1,2,x,4" gives nothing rather than the numbers
        // before the x, so no caller can apply half a value.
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
bool parseSize(const QString& value, QSize* size)
{
    // Keeping empty parts makes "800x" two parts, the second of which fails to convert, and
    // "800x600x2" three, which fails the count. "5000X100" is well formed and ends as 2400x240
    // after clamping.
    const auto v = toInts(value.toLower().split(QLatin1Char('x'), Qt::KeepEmptyParts), 2);
    if (!v)
        return false;
    *size = QSize(qBound(kMinWindowWidth, (*v)[0], kMaxWindowWidth), qBound(kMinWindowHeight, (*v)[1], kMaxWindowHeight));
    return true;
}

// Writes the field only when the text is a number; a number out of range still counts as success.
// With limits 100 and 30000, "50" stores 100 and returns true, while "soon" stores nothing and
// returns false.
bool parseClampedInt(const QString& value, int low, int high, int* field)
{
    const auto v = toInt(value);
    if (v)
        *field = qBound(low, *v, high);
    return bool(v);
}

// "<page>:<x>:<y>" with the point clamped into the page.
std::optional<PdfProbePoint> parsePagePoint(const QString& value)
{
    // Empty parts are dropped before the count, so a doubled colon does no harm: "1::0.5:0.5"
    // reads like "1:0.5:0.5".
    const QStringList parts = value.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return std::nullopt;
    const auto page = toInt(parts[0]);
    const auto x = toDouble(parts[1]);
    const auto y = toDouble(parts[2]);
    if (!page || !x || !y)
        return std::nullopt;
    // Pages count from 0 and a negative one becomes 0; the page is not checked against a document,
    // as none is open here. "-2:1.5:0.25" gives page 0 at (1.0, 0.25).
    return PdfProbePoint {qMax(0, *page), qBound(0.0, *x, 1.0), qBound(0.0, *y, 1.0)};
}

// "<page>:<a>,<b>,<c>,<d>" split at the colon, as a rectangle or a one-page
// drag gives it: the page (a negative one as 0) and the four numbers.
struct PageQuad {
    int page = 0;
    // Holds exactly four numbers when it comes from parsePageQuad, which is what lets parseDrag
    // and parseRect index it directly. Their meaning is the caller's: two corners for a drag, a
    // corner and a size for a rectangle.
    std::vector<double> v;
};

// Takes parts already split, because parseDrag has to count them first to tell its two forms
// apart. "2:10,20,300,40" arrives as "2" and "10,20,300,40" and gives page 2 with those four
// numbers.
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

// Reads one "x,y" end of a drag across pages. The point is not clamped, unlike that of
// parsePagePoint, since drag coordinates are points and not fractions of the page.
std::optional<QPointF> parsePoint(const QString& value)
{
    const auto v = toDoubles(value.split(QLatin1Char(','), Qt::SkipEmptyParts), 2);
    if (!v)
        return std::nullopt;
    return QPointF((*v)[0], (*v)[1]);
}

// The number of colon-separated parts picks the form. "0:10,20,300,40" has two and stays on page
// 0; "0:10,20:1:30,40" has four and runs from page 0 to page 1. Any other count is malformed.
bool parseDrag(const QString& value, ViewerOptions* o)
{
    const QStringList parts = value.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.size() == 2) {
        const auto quad = parsePageQuad(parts);
        if (!quad)
            return false;
        o->pdfSelection.dragStartPage = o->pdfSelection.dragEndPage = quad->page;
        o->pdfSelection.dragStart = QPointF(quad->v[0], quad->v[1]);
        o->pdfSelection.dragEnd = QPointF(quad->v[2], quad->v[3]);
    } else if (parts.size() == 4) {
        const auto startPage = toInt(parts[0]);
        const auto start = parsePoint(parts[1]);
        const auto endPage = toInt(parts[2]);
        const auto end = parsePoint(parts[3]);
        // All four pieces are tested before the first is stored, so a drag with a good start and a
        // bad end leaves the selection untouched.
        if (!startPage || !start || !endPage || !end)
            return false;
        o->pdfSelection.dragStartPage = qMax(0, *startPage);
        o->pdfSelection.dragEndPage = qMax(0, *endPage);
        o->pdfSelection.dragStart = *start;
        o->pdfSelection.dragEnd = *end;
    } else {
        return false;
    }
    return true;
}

bool parseRect(const QString& value, ViewerOptions* o)
{
    const auto quad = parsePageQuad(value.split(QLatin1Char(':'), Qt::SkipEmptyParts));
    if (!quad)
        return false;
    o->pdfSelection.rectPage = quad->page;
    // A width or height below 1 is raised to 1, so the stored rectangle passes the isValid() test
    // in PdfSelectionProbe::requested(). "0:50,60,0,-3" becomes a 1 by 1 rectangle at (50, 60).
    o->pdfSelection.rect = QRectF(quad->v[0], quad->v[1], qMax(1.0, quad->v[2]), qMax(1.0, quad->v[3]));
    return true;
}

// A value handler says whether the value had the option's form; the form
// is what the refusal names.
using ValueHandler = std::function<bool(ViewerOptions*, const QString&)>;
using FlagHandler = std::function<void(ViewerOptions*)>;

// The form is a bare pointer that the table keeps for the life of the process, so it must point to
// a string literal or something that lives as long.
struct ValueOption {
    ValueHandler handler;
    const char* form = "a value";
};

// Values and flags are kept apart because only a value option uses up the argument after it. A
// name belongs in one of the two: parseOptions looks among the flags first, so a value option of
// the same name would never be reached.
struct OptionTable {
    QHash<QString, ValueOption> values;
    QHash<QString, FlagHandler> flags;
};

const OptionTable& optionTable()
{
    // Filled on the first call and constant from then on. The helper lambdas hold t by reference
    // and may run only inside this initializer, while the handlers they store outlive it and
    // therefore capture their field pointers and limits by value.
    static const OptionTable table = [] {
        OptionTable t;
        // Accepts whatever text it gets, empty text included, and does not look at the file
        // system. The form "a path" is shown only when the option stands last with nothing after
        // it.
        auto text = [&t](const char* name, QString ViewerOptions::*field) {
            t.values.insert(QLatin1String(name), {[field](ViewerOptions* o, const QString& v) {
                                                      o->*field = v;
                                                      return true;
                                                  },
                                                  "a path"});
        };
        auto flag = [&t](const char* name, bool ViewerOptions::*field) {
            t.flags.insert(QLatin1String(name), [field](ViewerOptions* o) { o->*field = true; });
        };
        // The handler gets its limits by value and the field as a member pointer, so one table
        // serves any number of ViewerOptions objects.
        auto clamped = [&t](const char* name, int ViewerOptions::*field, int low, int high, const char* form) {
            t.values.insert(QLatin1String(name),
                            {[field, low, high](ViewerOptions* o, const QString& v) {
                                 return parseClampedInt(v, low, high, &(o->*field));
                             },
                             form});
        };
        auto value = [&t](const char* name, const char* form, ValueHandler handler) {
            t.values.insert(QLatin1String(name), {std::move(handler), form});
        };
        // Wraps a setter that cannot fail into a handler that reports success, for options whose
        // text has no form to check.
        auto any = [](std::function<void(ViewerOptions*, const QString&)> set) {
            return [set = std::move(set)](ViewerOptions* o, const QString& v) {
                set(o, v);
                return true;
            };
        };
        const char* ms = "milliseconds";
        const char* steps = "a number";

        text("--file", &ViewerOptions::file);
        text("--dump-office-pages", &ViewerOptions::dumpOfficePagesDir);
        text("--dump-model", &ViewerOptions::dumpModel);
        text("--dump-docmodel", &ViewerOptions::dumpDocModel);
        text("--dump-docx-model", &ViewerOptions::dumpDocxModel);
        text("--dump-html", &ViewerOptions::dumpHtml);
        text("--dump-model-html", &ViewerOptions::dumpModelHtml);

        flag("--preview-only", &ViewerOptions::previewOnly);
        value("--window-size", "WIDTHxHEIGHT", [](ViewerOptions* o, const QString& v) { return parseSize(v, &o->windowSize); });
        value("--resize-to", "WIDTHxHEIGHT", [](ViewerOptions* o, const QString& v) { return parseSize(v, &o->resizeTo); });
        clamped("--resize-after", &ViewerOptions::resizeAfterMs, kMinActionDelayMs, kMaxActionDelayMs, ms);
        text("--screenshot", &ViewerOptions::screenshotPath);
        value("--screenshot-theme", "light or dark", [](ViewerOptions* o, const QString& v) {
            o->screenshotTheme = v;
            return true;
        });
        clamped("--screenshot-delay", &ViewerOptions::actionDelayMs, kMinActionDelayMs, kMaxActionDelayMs, ms);
        value("--markdown-mode", "rendered or source", [](ViewerOptions* o, const QString& v) {
            // Case is ignored, so "Source" works. An accepted mode replaces the default the
            // constructor took from the saved setting; a refused one leaves that default in place.
            const QString mode = v.toLower();
            if (mode != QLatin1String("source") && mode != QLatin1String("rendered"))
                return false;
            o->markdownMode = mode == QLatin1String("source") ? 1 : 0;
            return true;
        });
        // This option replaces the list while --rapid-switch-file appends to it, so their order
        // matters. "--rapid-switch a;b --rapid-switch-file c" gives a, b, c; the other way round
        // gives only a, b. The appending form is also the one for a path that contains a
        // semicolon.
        value("--rapid-switch", "file;file;...", any([](ViewerOptions* o, const QString& v) {
                  o->rapidSwitchFiles = v.split(QLatin1Char(';'), Qt::SkipEmptyParts);
              }));
        value("--rapid-switch-file", "a path", any([](ViewerOptions* o, const QString& v) {
                  if (!v.isEmpty())
                      o->rapidSwitchFiles.append(v);
              }));
        clamped("--rapid-switch-interval", &ViewerOptions::rapidSwitchIntervalMs, kMinRapidSwitchIntervalMs,
                kMaxRapidSwitchIntervalMs, ms);
        text("--browser-navigate", &ViewerOptions::browserNavigatePath);
        text("--dump-browser-list", &ViewerOptions::dumpBrowserListPath);

        // The lower limit is 0 while the field starts at -1, so even "--sheet-index -1" ends as
        // sheet 0 and stays distinct from the option not being given.
        clamped("--sheet-index", &ViewerOptions::sheetIndex, 0, kMaxSheetIndex, steps);
        value("--preview-scroll", "XxY", [](ViewerOptions* o, const QString& v) {
            // Both numbers must convert before either is stored. "-5x20" scrolls to 0, 20, and
            // "x20" is refused because its kept empty part is no number.
            const auto xy = toInts(v.toLower().split(QLatin1Char('x'), Qt::KeepEmptyParts), 2);
            if (xy) {
                o->scrollX = qMax(0, (*xy)[0]);
                o->scrollY = qMax(0, (*xy)[1]);
            }
            return bool(xy);
        });
        clamped("--preview-scroll-after", &ViewerOptions::scrollAfterMs, 0, kMaxActionDelayMs, ms);
        clamped("--preview-zoom-in", &ViewerOptions::zoomInSteps, 0, kMaxZoomSteps, steps);
        clamped("--preview-zoom-out", &ViewerOptions::zoomOutSteps, 0, kMaxZoomSteps, steps);
        flag("--preview-fit-width", &ViewerOptions::previewFitWidth);
        flag("--preview-fit-page", &ViewerOptions::previewFitPage);
        value("--find-text", "a text", any([](ViewerOptions* o, const QString& v) { o->findText = v; }));
        flag("--show-find-bar", &ViewerOptions::showFindBar);
        clamped("--find-next", &ViewerOptions::findNextSteps, 0, kMaxFindNextSteps, steps);
        text("--copied-text-output", &ViewerOptions::copiedTextOutput);
        flag("--copy-image", &ViewerOptions::copyImage);
        text("--copied-image-output", &ViewerOptions::copiedImageOutput);
        text("--save-image-output", &ViewerOptions::saveImageOutput);
        flag("--copy-markdown", &ViewerOptions::copyMarkdown);
        flag("--copy-active-text", &ViewerOptions::copyActiveText);
        // Rows and columns count from 0 and negative ones become 0. The two corners are stored in
        // the order given, not sorted.
        value("--xlsx-select-range", "row1,col1,row2,col2", [](ViewerOptions* o, const QString& v) {
            const auto r = toInts(v.split(QLatin1Char(','), Qt::SkipEmptyParts), 4);
            if (r) {
                o->xlsxSelectRow1 = qMax(0, (*r)[0]);
                o->xlsxSelectColumn1 = qMax(0, (*r)[1]);
                o->xlsxSelectRow2 = qMax(0, (*r)[2]);
                o->xlsxSelectColumn2 = qMax(0, (*r)[3]);
            }
            return bool(r);
        });

        value("--pdf-probe", "a path", any([](ViewerOptions* o, const QString& v) { o->pdfProbe.output = v; }));
        value("--pdf-probe-point", "page:x:y", [](ViewerOptions* o, const QString& v) {
            const auto point = parsePagePoint(v);
            // The option may be repeated: each use adds a point, and the points keep their order
            // on the command line. --pdf-select-word keeps only its last point.
            if (point)
                o->pdfProbe.points.append(*point);
            return bool(point);
        });
        value("--pdf-select-word", "page:x:y", [](ViewerOptions* o, const QString& v) {
            const auto point = parsePagePoint(v);
            if (point) {
                o->pdfSelection.wordPage = point->page;
                o->pdfSelection.wordX = point->x;
                o->pdfSelection.wordY = point->y;
            }
            return bool(point);
        });
        value("--pdf-select-text", "page:start:count", [](ViewerOptions* o, const QString& v) {
            const auto r = toInts(v.split(QLatin1Char(':'), Qt::SkipEmptyParts), 3);
            if (r) {
                o->pdfSelection.textPage = qMax(0, (*r)[0]);
                o->pdfSelection.textStart = qMax(0, (*r)[1]);
                // A count below 1 becomes 1, so a well-formed range counts as requested. "0:5:0"
                // selects one character from position 5 on page 0.
                o->pdfSelection.textCount = qBound(1, (*r)[2], kMaxPdfSelectCount);
            }
            return bool(r);
        });
        value("--pdf-select-rect", "page:x,y,width,height", [](ViewerOptions* o, const QString& v) { return parseRect(v, o); });
        value("--pdf-select-drag", "page:x1,y1,x2,y2 or page:x,y:page:x,y",
              [](ViewerOptions* o, const QString& v) { return parseDrag(v, o); });

        flag("--office-text-document-preview", &ViewerOptions::officeTextDocumentPreview);
        value("--office-preview-mode", "a mode", any([](ViewerOptions* o, const QString& v) {
                  o->officePreviewModeText = v.toLower();
              }));
        return t;
    }();
    return table;
}

} // namespace

// Page 0 is a real page, so "not asked for" is -1 and the tests use >= 0. A range needs all three
// of its numbers and a rectangle a positive size; for a drag or a word the page alone decides.
bool PdfSelectionProbe::requested() const
{
    return (textPage >= 0 && textStart >= 0 && textCount > 0) || (rectPage >= 0 && rect.isValid())
        || dragStartPage >= 0 || wordPage >= 0;
}

// Constructing the options reads the saved Markdown mode, so --markdown-mode only has to overwrite
// it. The leading :: is needed because the member of the same name would otherwise hide the
// function.
ViewerOptions::ViewerOptions()
    : markdownMode(::markdownMode() == MarkdownMode::Source ? 1 : 0)
{
}

// --dump-format without a path stores "-", which is not empty, so a report to standard output
// counts here as well.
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
    // Only the first fault is told: the run ends on it.
    auto refuse = [&options](const QString& problem) {
        if (options.problem.isEmpty())
            options.problem = problem;
    };
    // Starts at 1 because entry 0 is the program. Later arguments are still read after a fault, so
    // the other fields are filled as far as possible.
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
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.help = true;
            continue;
        }
        // The settings program starts the viewer with this switch.
        if (argument == QLatin1String("--viewer"))
            continue;
        if (const auto flag = table.flags.constFind(argument); flag != table.flags.constEnd()) {
            (*flag)(&options);
            continue;
        }
        if (const auto option = table.values.constFind(argument); option != table.values.constEnd()) {
            const bool given = i + 1 < count;
            const QString value = given ? arguments.at(++i) : QString();
            // The handler runs even when nothing follows, with an empty string. The test of given
            // is still needed, because handlers that accept any text would return true: a closing
            // "--find-text" is refused as "--find-text: expected a text".
            if (!option->handler(&options, value) || !given)
                refuse(QStringLiteral("%1: expected %2").arg(argument, QLatin1String(option->form)));
            continue;
        }
        // A lone "-" is no option and goes on to the file check below.
        if (argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-")) {
            refuse(QStringLiteral("unknown option ") + argument);
            continue;
        }
        if (options.file.isEmpty()) {
            // A missing file is taken too, so that the run says it is missing;
            // a folder is no file to preview.
            const QUrl url(argument, QUrl::TolerantMode);
            const QFileInfo info(url.isLocalFile() ? url.toLocalFile() : argument);
            if (!info.isDir())
                options.file = info.absoluteFilePath();
        }
    }
    return options;
}

// Written by hand and not built from the option table, so a new option, a changed form or a new
// default has to be entered here too. The 1800 repeats the initial value of actionDelayMs.
QString viewerUsage()
{
    return QStringLiteral(
        "usage: GlimraSettings --viewer [--file] <file-or-folder> [options]\n"
        "       GlimraSettings <file> [options]\n"
        "Shows the file in the folder browser (--preview-only: in a bare preview window).\n"
        "windows and pictures:\n"
        "  --preview-only  --window-size WIDTHxHEIGHT  --resize-to WIDTHxHEIGHT  --resize-after MS\n"
        "  --screenshot <png>  --screenshot-theme light|dark  --screenshot-delay MS (default 1800)\n"
        "  --markdown-mode rendered|source  --sheet-index N  --preview-scroll XxY  --preview-scroll-after MS\n"
        "  --preview-zoom-in N  --preview-zoom-out N  --preview-fit-width  --preview-fit-page\n"
        "  --rapid-switch <file;file;...>  --rapid-switch-file <file>  --rapid-switch-interval MS\n"
        "  --browser-navigate <folder>  --dump-browser-list <file>\n"
        "copy and find checks (without --screenshot the Markdown, cell-range and PDF selection checks end\n"
        "the run: 0, 1 nothing copied, 2 output not written):\n"
        "  --copy-markdown  --copy-active-text  --copy-image  --copied-image-output <png>\n"
        "  --save-image-output <file>  --copied-text-output <file>  --find-text <text>  --find-next N\n"
        "  --show-find-bar  --xlsx-select-range row1,col1,row2,col2 (from 0)\n"
        "  --pdf-select-text page:start:count (pages from 0)  --pdf-select-word page:x:y (fractions of the page)\n"
        "  --pdf-select-rect page:x,y,width,height (points)\n"
        "  --pdf-select-drag page:x1,y1,x2,y2 or page:x,y:page:x,y (points)\n"
        "  --pdf-probe <file>  --pdf-probe-point page:x:y\n"
        "reports without a window:\n"
        "  --dump-format [<file>]  --dump-model <file>  --dump-html <file>  --dump-model-html <file>\n"
        "  --dump-docmodel <file>  --dump-docx-model <file>  --dump-office-pages <folder>\n"
        "  --office-text-document-preview  --office-preview-mode <mode>\n"
        "Unknown options and malformed values end the run with 2.\n");
}
