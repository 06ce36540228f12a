/*
 * Reads text and formatting from slide paragraphs, paints shapes with their text, and records
 * where the characters land. paintPptxShape draws the body, then works down the paragraphs: it
 * resolves the look, shrinks the font to the room left, draws, records, and moves the top edge on
 * by the measured height. Recording lays the text out a second time with QTextLayout, so font, box
 * and wrapping must match what was drawn; if that yields no boxes, lines are built from character
 * advances. The cell text, pixel size and advance helpers also serve table painting.
 */
#include "office/pptx_text.h"

#include "docmodel/docx_html_shared.h"
#include "office/pptx_drawing.h"
#include "office/pptx_styles.h"
#include "layout/line_layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPaintDevice>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kTextFamily = QStringLiteral("Microsoft YaHei UI");
constexpr double kDefaultPoints = 18;
const QColor kDefaultTextColor(32, 36, 42);

// Body insets without a readable attribute, in pixels at any scale.
constexpr double kDefaultInsetLeft = 8;
constexpr double kDefaultInsetTop = 5;
constexpr double kDefaultInsetRight = 8;
constexpr double kDefaultInsetBottom = 5;
// Space below each drawn paragraph, in pixels.
constexpr double kParagraphGap = 4;

constexpr double kEmuPerInch = 914400;

pugi::xml_node firstRunProperties(const pugi::xml_node& p)
{
    // The first run speaks for the whole paragraph; the formatting of later runs is not read.
    return ooxml::child(ooxml::child(p, "r"), "rPr");
}

// "1" switches on; an empty run value takes the placeholder's default.
bool runFlag(const pugi::xml_node& rPr, const pugi::xml_node& defRPr, const char* name)
{
    const QString own = ooxml::attribute(rPr, QString::fromLatin1(name));
    // A run that says "0" switches the flag off even where the placeholder has "1"; the default
    // counts only when the run's attribute is missing or empty.
    if (!own.isEmpty())
        return own == QLatin1String("1");
    return ooxml::attribute(defRPr, QString::fromLatin1(name)) == QLatin1String("1");
}

bool positiveNumber(const pugi::xml_node& node, const char* name, double* value)
{
    bool ok = false;
    const double parsed = ooxml::attribute(node, QString::fromLatin1(name)).toDouble(&ok);
    // On failure the output stays untouched, so callers can try one node after another with the
    // same variable.
    if (!ok || !std::isfinite(parsed) || parsed <= 0)
        return false;
    *value = parsed;
    return true;
}

double horizontalOffset(Qt::Alignment horizontal, double boxWidth, double lineWidth)
{
    // The spare room is never negative, so a line wider than its box starts at the left edge under
    // any alignment. A 60 px line in a 100 px box moves 40 px when right-aligned and 20 px when
    // centred.
    const double spare = std::max(0.0, boxWidth - lineWidth);
    if (horizontal & Qt::AlignRight)
        return spare;
    if (horizontal & Qt::AlignHCenter)
        return spare / 2;
    return 0;
}

void appendChar(std::vector<PageTextChar>* chars, const QRectF& box, QChar c, int* appended)
{
    // A box that clipping has emptied is neither stored nor counted. The list itself must not be
    // null here; the public functions that take a nullable list check it first.
    if (!box.isValid() || box.isEmpty())
        return;
    PageTextChar character;
    character.box = box;
    character.text = QString(c);
    chars->push_back(character);
    ++*appended;
}

// Lines made from advances alone, for text the layout gave no boxes for.
int appendAdvanceChars(std::vector<PageTextChar>* chars, const QString& text, const QFont& font,
                       const QRectF& box, Qt::Alignment horizontal)
{
    const QFontMetricsF metrics(font);
    const double h = std::max(metrics.height(), 1.0);
    // The minimum of 1 px is the same as in pptxAdvanceWidth and appendAdvanceLine, so the breaks
    // found here agree with the widths used to place the line.
    const auto advance = [&](QChar c) { return std::max(metrics.horizontalAdvance(c), 1.0); };
    std::vector<QString> lines;
    QString current;
    double width = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('\r'))
            continue;
        if (c == QLatin1Char('\n')) {
            lines.push_back(current);
            current.clear();
            width = 0;
            continue;
        }
        const double a = advance(c);
        // With 10 px characters in a 25 px box the third would reach 30, so lines hold two. The
        // test for an empty line lets a character wider than the box stand alone, without an empty
        // line before it.
        if (!current.isEmpty() && width + a > box.width()) {
            lines.push_back(current);
            current.clear();
            width = 0;
        }
        current += c;
        width += a;
    }
    // Empty text still yields one line, while a line feed at the very end adds no extra one.
    if (!current.isEmpty() || lines.empty())
        lines.push_back(current);

    int appended = 0;
    double y = box.top();
    for (const QString& line : lines) {
        if (!(y < box.bottom()))
            break;
        const double x = box.left() + horizontalOffset(horizontal, box.width(), pptxAdvanceWidth(line, metrics));
        appended += appendAdvanceLine(chars, line, metrics, QPointF(x, y), box);
        y += h;
    }
    return appended;
}

bool fitsBox(QFont& font, int pixels, const QRectF& box, int flags, const QString& text)
{
    // The font is left at the size just tried, whether it fits or not, so the caller has to set
    // the final size itself afterwards.
    font.setPixelSize(pixels);
    const QRectF measured = QFontMetricsF(font).boundingRect(box, flags, text);
    // One pixel of tolerance in both directions keeps rounding in the measurement from rejecting a
    // size that just fits.
    return measured.width() <= box.width() + 1 && measured.height() <= box.height() + 1;
}

// The largest pixel size from `start` down to the minimum at which the text
// fits the box; the minimum when none does. Found by bisection, so a huge
// start costs a few measurements, not one per pixel.
int shrinkToFit(QFont& font, int start, const QRectF& box, int flags, const QString& text)
{
    if (start <= pptx_limits::kMinFontPixels || fitsBox(font, start, box, flags, text))
        return start;
    // The minimum is taken as fitting without being measured, while tooLarge has always failed.
    // From 40 with 20 as the best size, the tries are 23 (no), 14, 18, 20 (yes) and 21 (no), which
    // leaves 20.
    int fitting = pptx_limits::kMinFontPixels;
    int tooLarge = start;
    while (tooLarge - fitting > 1) {
        // Written as a difference because start can be as large as the biggest int, where adding
        // the two ends would overflow.
        const int middle = fitting + (tooLarge - fitting) / 2;
        if (fitsBox(font, middle, box, flags, text))
            fitting = middle;
        else
            tooLarge = middle;
    }
    return fitting;
}

} // namespace

double pptxAdvanceWidth(const QString& line, const QFontMetricsF& metrics)
{
    double width = 0;
    for (const QChar c : line)
        width += std::max(metrics.horizontalAdvance(c), 1.0);
    return width;
}

int appendAdvanceLine(std::vector<PageTextChar>* chars, const QString& line,
                      const QFontMetricsF& metrics, const QPointF& start, const QRectF& clip)
{
    const double h = std::max(metrics.height(), 1.0);
    // The last line is cut at the clip's bottom. Callers stop before a line starts at or below
    // that edge, so the height stays positive.
    const double height = std::min(h, clip.bottom() - start.y());
    double x = start.x();
    int appended = 0;
    for (const QChar c : line) {
        const double a = std::max(metrics.horizontalAdvance(c), 1.0);
        // x moves on even when a character falls outside the clip and is dropped, so the positions
        // of the others do not depend on the clipping.
        appendChar(chars, QRectF(x, start.y(), a, height).intersected(clip), c, &appended);
        x += a;
    }
    return appended;
}

QString pptxParagraphText(const pugi::xml_node& p)
{
    QString text;
    for (const pugi::xml_node& child : p.children()) {
        const QString name = ooxml::localName(child.name());
        // A field contributes the text stored in it, just like a run; nothing is computed for it.
        // Children with other names add nothing, apart from the break below.
        if (name == QLatin1String("r") || name == QLatin1String("fld"))
            text += QString::fromUtf8(ooxml::descendant(child, "t").text().get());
        else if (name == QLatin1String("br"))
            text += QLatin1Char('\n');
    }
    return text;
}

QFont pptxParagraphFont(const pugi::xml_node& p, const pugi::xml_node& inherited)
{
    QFont font(kTextFamily);
    font.setPointSizeF(kDefaultPoints);
    const pugi::xml_node rPr = firstRunProperties(p);
    const pugi::xml_node defRPr = ooxml::descendant(inherited, "defRPr");
    double size = 0;
    // sz is in hundredths of a point, so 1800 means 18 pt. The placeholder is asked only when the
    // run has no positive size.
    if (positiveNumber(rPr, "sz", &size) || positiveNumber(defRPr, "sz", &size))
        font.setPointSizeF(std::clamp(size / 100.0, pptx_limits::kMinFontPoints, pptx_limits::kMaxFontPoints));
    font.setWeight(runFlag(rPr, defRPr, "b") ? QFont::Bold : QFont::Normal);
    font.setStyle(runFlag(rPr, defRPr, "i") ? QFont::StyleItalic : QFont::StyleNormal);
    return font;
}

QColor pptxParagraphColor(const pugi::xml_node& p, const pugi::xml_node& inherited)
{
    // An invalid colour is passed as the fallback so that "nothing found" can be told from a real
    // colour, and the next source tried.
    QColor color = findSolidFillColor(firstRunProperties(p), QColor());
    if (!color.isValid())
        color = findSolidFillColor(ooxml::descendant(inherited, "defRPr"), QColor());
    return color.isValid() ? color : kDefaultTextColor;
}

Qt::Alignment pptxParagraphAlignment(const pugi::xml_node& p)
{
    const QString align = ooxml::attribute(ooxml::child(p, "pPr"), QStringLiteral("algn"));
    if (align == QLatin1String("r"))
        return Qt::AlignRight;
    if (align == QLatin1String("ctr") || align == QLatin1String("center"))
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

QString pptxCellText(const pugi::xml_node& tc)
{
    QStringList lines;
    for (const pugi::xml_node& body : tc.children()) {
        if (ooxml::localName(body.name()) != QLatin1String("txBody"))
            continue;
        for (const pugi::xml_node& p : body.children()) {
            if (ooxml::localName(p.name()) != QLatin1String("p"))
                continue;
            // Trimming also removes breaks at either end of the paragraph. Breaks inside it stay,
            // so one paragraph can give several lines in the result.
            const QString text = pptxParagraphText(p).trimmed();
            if (!text.isEmpty())
                lines.append(text);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

int pptxFontPixelSize(double points, double scale, double maxPixels)
{
    // Points over 72 are inches, and EMU per inch times scale is pixels per inch. At a scale of
    // 1/9525 that is 96, so 18 pt becomes 24 px; halves round up.
    double pixels = std::floor(points * kEmuPerInch * scale / 72.0 + 0.5);
    if (!std::isfinite(pixels))
        pixels = std::numeric_limits<int>::max();
    // The cap itself never drops below the minimum: a box with 3 px left still gets 6 px text. A
    // size that was not finite has become the largest int above and ends up at the cap as well.
    pixels = std::min(pixels, std::max(maxPixels, double(pptx_limits::kMinFontPixels)));
    // The limit has to come before the cast below, since converting a double outside the range of
    // int is undefined.
    pixels = std::min(pixels, double(std::numeric_limits<int>::max()));
    return std::max(int(pixels), pptx_limits::kMinFontPixels);
}

PptxParagraphLook pptxParagraphLook(const pugi::xml_node& p, const pugi::xml_node& ownListStyle,
                                    const PptxTextDefaults& defaults)
{
    const pugi::xml_node pPr = ooxml::child(p, "pPr");
    const pugi::xml_node rPr = firstRunProperties(p);
    bool ok = false;
    // A missing or unreadable level gives 0. The clamp keeps to the nine level names: lvl 1 reads
    // lvl2pPr, and 12 reads lvl9pPr.
    const int level = std::clamp(ooxml::attribute(pPr, QStringLiteral("lvl")).toInt(&ok), 0, 8);
    const QByteArray levelName = "lvl" + QByteArray::number(level + 1) + "pPr";
    // Index 0 is the shape's own list style and the inherited ones follow, nearest first. The
    // colour search below relies on this layout.
    std::vector<pugi::xml_node> levels {ooxml::child(ownListStyle, levelName.constData())};
    for (const pugi::xml_node& list : defaults.listStyles)
        levels.push_back(ooxml::child(list, levelName.constData()));

    // The first of the run (paragraph) and the levels that says anything.
    const auto first = [&](const pugi::xml_node& own, bool runProperty, const char* name) {
        const QString value = ooxml::attribute(own, QString::fromLatin1(name));
        if (!value.isEmpty())
            return value;
        for (const pugi::xml_node& levelProperties : levels) {
            // In a list style, run properties sit in the level's defRPr, while paragraph
            // properties such as algn are attributes of the level itself.
            const pugi::xml_node holder = runProperty ? ooxml::child(levelProperties, "defRPr") : levelProperties;
            const QString inherited = ooxml::attribute(holder, QString::fromLatin1(name));
            if (!inherited.isEmpty())
                return inherited;
        }
        return QString();
    };

    PptxParagraphLook look;
    look.font = QFont(kTextFamily);
    look.font.setPointSizeF(kDefaultPoints);
    // The search ends at the first value that is not empty. If that one is no positive number, the
    // size stays at 18 pt and no farther level is asked.
    const double size = first(rPr, true, "sz").toDouble(&ok);
    if (ok && std::isfinite(size) && size > 0)
        look.font.setPointSizeF(std::clamp(size / 100.0, pptx_limits::kMinFontPoints, pptx_limits::kMaxFontPoints));
    const auto on = [](const QString& flag) { return flag == QLatin1String("1") || flag == QLatin1String("true"); };
    look.font.setWeight(on(first(rPr, true, "b")) ? QFont::Bold : QFont::Normal);
    look.font.setStyle(on(first(rPr, true, "i")) ? QFont::StyleItalic : QFont::StyleNormal);

    const auto fillColor = [](const pugi::xml_node& properties) { return pptxSolidFillColor(properties); };
    look.color = fillColor(rPr);
    // Colour cannot use the lookup above, because the style's font colour ranks between the
    // shape's own list style and the inherited ones. That is also why the loop further down starts
    // at index 1.
    if (!look.color.isValid())
        look.color = fillColor(ooxml::child(levels.front(), "defRPr"));
    if (!look.color.isValid())
        look.color = defaults.styleColor;
    for (std::size_t i = 1; i < levels.size() && !look.color.isValid(); ++i)
        look.color = fillColor(ooxml::child(levels[i], "defRPr"));
    if (!look.color.isValid())
        look.color = kDefaultTextColor;

    const QString align = first(pPr, false, "algn");
    if (align == QLatin1String("r"))
        look.alignment = Qt::AlignRight;
    else if (align == QLatin1String("ctr") || align == QLatin1String("center"))
        look.alignment = Qt::AlignHCenter;
    return look;
}

void paintPptxShape(QPainter* painter, const ZipArchive& package, const ooxml::Relationships& relationships,
                    const pugi::xml_node& sp, const QRectF& rect, double scale, const PptxTextDefaults& defaults,
                    const PptxThemeFormats& formats, std::vector<PageTextChar>* chars)
{
    // A shape handled as a line is finished here; a text body it may carry is not drawn.
    if (paintPptxLineShape(painter, sp, rect, formats))
        return;
    // A shape without any extent has no place for its text either.
    if (!std::isfinite(rect.width()) || !std::isfinite(rect.height()) || rect.width() < 0 || rect.height() < 0
        || (rect.width() < 1 && rect.height() < 1))
        return;
    if (!rect.isEmpty())
        paintPptxShapeGeometry(painter, package, relationships, sp, rect, formats);

    const pugi::xml_node body = ooxml::descendant(sp, "txBody");
    if (!body)
        return;
    const pugi::xml_node ownListStyle = ooxml::child(body, "lstStyle");
    // An inset the shape leaves open comes from the placeholders it inherits.
    std::vector<pugi::xml_node> bodies {ooxml::child(body, "bodyPr")};
    bodies.insert(bodies.end(), defaults.bodies.begin(), defaults.bodies.end());
    const auto inset = [&](const char* name, double fallback) {
        for (const pugi::xml_node& bodyPr : bodies) {
            bool ok = false;
            const double emu = ooxml::attribute(bodyPr, QString::fromLatin1(name)).toDouble(&ok);
            // Any finite number ends the search, zero included, so a shape can switch an inherited
            // inset off. Attribute values are EMU and need the scale, while the fallbacks are
            // already pixels.
            if (ok && std::isfinite(emu))
                return emu * scale;
        }
        return fallback;
    };
    const QPaintDevice* device = painter->device();
    // Without a device the slide is empty, so the text area is empty too and no text is drawn.
    const QRectF slide(0, 0, device ? device->width() : 0, device ? device->height() : 0);
    // Text is never dropped for want of room: insets that leave nothing give
    // way to the shape's rectangle, and a shape without width or without
    // height (an autofit box saved flat) lays its text out to the slide's edge.
    const double insetLeft = inset("lIns", kDefaultInsetLeft);
    const double insetRight = inset("rIns", kDefaultInsetRight);
    const double insetTop = inset("tIns", kDefaultInsetTop);
    const double insetBottom = inset("bIns", kDefaultInsetBottom);
    // The two insets of an axis are kept or dropped together, and each axis is judged alone. A
    // shape 15 px wide with 8 px on both sides would be left with -1, so it uses its full width
    // but may keep its top and bottom insets.
    const bool insetX = rect.width() - insetLeft - insetRight >= 1;
    const bool insetY = rect.height() - insetTop - insetBottom >= 1;
    QRectF room = rect.adjusted(insetX ? insetLeft : 0, insetY ? insetTop : 0, insetX ? -insetRight : 0,
                                insetY ? -insetBottom : 0);
    // At most one of these two extensions applies, since a shape below 1 px both ways has already
    // returned.
    if (rect.width() < 1)
        room.setRight(slide.right());
    if (rect.height() < 1)
        room.setBottom(slide.bottom());
    const QRectF area = room.intersected(slide);
    if (!area.isValid() || area.isEmpty())
        return;

    double top = area.top();
    for (const pugi::xml_node& p : body.children()) {
        if (ooxml::localName(p.name()) != QLatin1String("p"))
            continue;
        const QString text = pptxParagraphText(p).trimmed();
        // A blank paragraph takes no height, not even the gap.
        if (text.isEmpty())
            continue;
        const QRectF box(area.left(), top, area.width(), area.bottom() - top);
        const PptxParagraphLook look = pptxParagraphLook(p, ownListStyle, defaults);
        QFont font = look.font;
        // The starting size is capped at the height left, so the search for a fitting size begins
        // no higher than that, except for the 6 px minimum.
        int pixels = pptxFontPixelSize(font.pointSizeF(), scale, box.height());
        const Qt::Alignment align = look.alignment;
        // A run of thousands of letters is wrapped anywhere: measured at
        // word boundaries, each fitting step took minutes.
        const bool anywhere = docmodel::hasOverlongRun(text);
        // These flags serve the measuring, and the option below the drawing. Both have to carry
        // the same alignment and wrapping, or the text would be fitted to different line breaks
        // than those drawn.
        const int flags = int(align | Qt::AlignTop | (anywhere ? Qt::TextWrapAnywhere : Qt::TextWordWrap));
        if (box.width() > 1 && box.height() > 1)
            pixels = shrinkToFit(font, pixels, box, flags, text);
        // Needed even after shrinking, because the search can end on a size that failed, and
        // without a search the font still holds a size in points.
        font.setPixelSize(pixels);
        painter->setFont(font);
        painter->setPen(look.color);
        QTextOption option(align | Qt::AlignTop);
        option.setWrapMode(anywhere ? QTextOption::WrapAnywhere : QTextOption::WordWrap);
        painter->drawText(box, text, option);
        appendWrappedTextChars(chars, text, font, box, align);
        top += QFontMetricsF(font).boundingRect(box, flags, text).height() + kParagraphGap;
        if (top >= area.bottom())
            break;
    }
}

int appendWrappedTextChars(std::vector<PageTextChar>* chars, const QString& text, const QFont& font,
                           const QRectF& box, Qt::Alignment horizontal)
{
    if (!chars || text.isEmpty() || box.width() <= 1 || box.height() <= 1)
        return 0;
    // The painter breaks lines at line feeds as at line separators.
    QString laidText = text;
    // One character replaces one, so positions in the laid-out text are also valid in the
    // original, which the loop at the end reads from.
    laidText.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidText, font);
    // The layout is left-aligned whatever the paragraph says; the alignment is added as an offset
    // per line, from the line's natural width.
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(docmodel::hasOverlongRun(laidText) ? QTextOption::WrapAnywhere : QTextOption::WordWrap);
    layout.setTextOption(option);
    // QTextLine is only a handle into the layout, so these entries must not outlive it.
    struct Placed {
        QTextLine line;
        double offset;
        double y;
    };
    std::vector<Placed> lines;
    double y = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width comes first: the line's text, height and natural width are known only once it
        // is set.
        line.setLineWidth(box.width());
        line.setPosition(QPointF(0, y));
        lines.push_back({line, horizontalOffset(horizontal, box.width(), line.naturalTextWidth()), y});
        y += line.height();
        // The line that crosses the bottom is already stored, and its characters are cut to the
        // box later. Lines after it are not laid out.
        if (y > box.height())
            break;
    }
    layout.endLayout();

    int appended = 0;
    for (const Placed& placed : lines) {
        const QRectF lineBox(box.left() + placed.offset, box.top() + placed.y,
                             std::max(placed.line.naturalTextWidth(), 1.0), std::max(placed.line.height(), 1.0));
        if (lineBox.top() >= box.bottom())
            break;
        const int start = placed.line.textStart();
        const int end = start + placed.line.textLength();
        const double lineStart = placed.line.cursorToX(start);
        for (int i = start; i < end && i < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('\r'))
                continue;
            const double x1 = placed.line.cursorToX(i) - lineStart;
            const double x2 = placed.line.cursorToX(i + 1) - lineStart;
            // In right-to-left text the second edge lies left of the first, hence the smaller one
            // as the start and the absolute distance as the width. Characters without an advance
            // still get 1 px.
            const QRectF charBox(box.left() + placed.offset + std::min(x1, x2), lineBox.top(),
                                 std::max(std::abs(x2 - x1), 1.0), lineBox.height());
            appendChar(chars, charBox.intersected(box), text.at(i), &appended);
        }
    }
    if (appended == 0)
        appended = appendAdvanceChars(chars, text, font, box, horizontal);
    return appended;
}
