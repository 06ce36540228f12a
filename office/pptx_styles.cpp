/*
 * Resolves the colour, fill and outline of a shape from DrawingML nodes and the theme's format
 * lists. A colour element gives a base colour, its modifier children alter that, and the result
 * goes into a PptxFill or PptxLine from which a brush can be made. Shape lookups try the shape's
 * own properties first and turn to the style reference only when no fill element was found there.
 * Theme entries are read with the reference's colour standing in for phClr, and the result is kept
 * in a memo shared by copies of the formats. The node handles in the formats and in picture fills
 * do not own their XML, so the parsed document must outlive them.
 */
#include "office/pptx_styles.h"

#include "core/color_value.h"
#include "core/ooxml.h"
#include "docmodel/docx_html_shared.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// Relies on pugixml giving an empty name for a null node, so callers can pass the result of a
// failed lookup and simply get no match.
bool hasName(const pugi::xml_node& node, const char* name)
{
    return ooxml::localName(node.name()) == QLatin1String(name);
}

// A modifier's val as a fraction (100000 is 1); false when missing or no number.
bool fraction(const pugi::xml_node& modifier, double* value)
{
    bool ok = false;
    const double parsed = ooxml::attribute(modifier, QStringLiteral("val")).toDouble(&ok);
    if (!ok || !std::isfinite(parsed))
        return false;
    *value = parsed / 100000.0;
    return true;
}

// Rounds to the nearest integer with halves going up, so 127.5 becomes 128, then limits the result
// to a colour byte.
int channel(double value)
{
    return std::clamp(int(std::floor(value + 0.5)), 0, 255);
}

// tint and shade work on linear light, as the producers that write them do.
double toLinear(int c)
{
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

int fromLinear(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    return channel(255 * (v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055));
}

// tint moves towards white, shade towards black, satMod scales the
// saturation; lumMod, lumOff and alpha are the shared colour transforms.
QColor applyModifiers(QColor color, const pugi::xml_node& element)
{
    // The shared transforms run first wherever they stand among the children; tint, shade and
    // satMod then follow in document order, each working on the result of the one before.
    color = applyDrawingColorTransforms(color, element);
    if (!color.isValid())
        return color;
    for (const pugi::xml_node& modifier : element.children()) {
        double value = 0;
        if (!fraction(modifier, &value))
            continue;
        if (hasName(modifier, "tint")) {
            // A val of 100000 keeps the colour and 0 gives white. Black with val 50000 becomes 0.5
            // in linear light, which encodes to 188 in each channel rather than 128.
            const auto tint = [value](int c) { return fromLinear(1 - (1 - toLinear(c)) * std::clamp(value, 0.0, 1.0)); };
            color.setRgb(tint(color.red()), tint(color.green()), tint(color.blue()), color.alpha());
        } else if (hasName(modifier, "shade")) {
            const auto shade = [value](int c) { return fromLinear(toLinear(c) * std::clamp(value, 0.0, 1.0)); };
            color.setRgb(shade(color.red()), shade(color.green()), shade(color.blue()), color.alpha());
        } else if (hasName(modifier, "satMod")) {
            qreal h = 0, s = 0, l = 0, a = 0;
            color.getHslF(&h, &s, &l, &a);
            // getHslF reports a hue of -1 for an achromatic colour, so greys, black and white pass
            // through unchanged.
            if (h >= 0) // a grey has no hue to saturate
                color.setHslF(h, std::clamp(s * value, 0.0, 1.0), l, a);
        }
    }
    return color;
}

// The first element child of a holder (solidFill, gs, fgClr, a reference).
pugi::xml_node firstElement(const pugi::xml_node& holder)
{
    // Text, comments and processing instructions can also be children, so the node type is
    // checked. A null holder has no children and yields a null node.
    for (const pugi::xml_node& child : holder.children()) {
        if (child.type() == pugi::node_element)
            return child;
    }
    return pugi::xml_node();
}

QColor holderColor(const pugi::xml_node& holder, const QColor& placeholder)
{
    return pptxColorElement(firstElement(holder), placeholder);
}

// The n-th element child (1-based) of a style list; null when there is none.
pugi::xml_node styleEntry(const pugi::xml_node& list, int index)
{
    int n = 0;
    for (const pugi::xml_node& child : list.children()) {
        // The count rises only for elements, so whitespace or comments between entries do not
        // shift the numbering. An index of 0 or less matches nothing.
        if (child.type() == pugi::node_element && ++n == index)
            return child;
    }
    return pugi::xml_node();
}

int styleIndex(const pugi::xml_node& reference)
{
    bool ok = false;
    const int index = ooxml::attribute(reference, QStringLiteral("idx")).toInt(&ok);
    // A missing or unreadable idx becomes 0, which callers treat like any non-positive index: the
    // style list is not consulted.
    return ok ? index : 0;
}

// The stop nearest the middle: the one colour a gradient outline takes.
QColor middleColor(const QGradientStops& stops)
{
    QColor color;
    // Starts above any possible distance, since stop positions lie in 0..1, so the first stop is
    // always taken. The strict comparison below keeps the earlier stop on a tie: with stops at 0
    // and 1 only, the one at 0 wins.
    double best = 2;
    for (const QGradientStop& stop : stops) {
        if (std::abs(stop.first - 0.5) < best) {
            best = std::abs(stop.first - 0.5);
            color = stop.second;
        }
    }
    return color;
}

const char* const kFillNames[] = {"noFill", "solidFill", "gradFill", "pattFill", "blipFill"};

bool isFill(const pugi::xml_node& node)
{
    return std::any_of(std::begin(kFillNames), std::end(kFillNames), [&](const char* name) { return hasName(node, name); });
}

// noFill wins over any other fill beside it.
pugi::xml_node ownFill(const pugi::xml_node& properties)
{
    if (const pugi::xml_node none = ooxml::child(properties, "noFill"))
        return none;
    // Looks at direct children only, so a fill inside a nested ln is not mistaken for the shape's
    // own.
    for (const pugi::xml_node& child : properties.children()) {
        if (isFill(child))
            return child;
    }
    return pugi::xml_node();
}

// The fill of entry `index` of a theme list (for a line list, of the line's
// own fill element) in the reference's colour, read once per memo.
bool themeFill(const PptxThemeFormats& formats, int listKind, const pugi::xml_node& list, int index,
               const QColor& color, PptxFill* fill)
{
    const auto read = [&](PptxFill* out) {
        const pugi::xml_node entry = styleEntry(list, index);
        // Entries of the fill and background lists are fill elements themselves, while a line
        // entry holds its fill as a child. A missing entry arrives as a null node and reads as no
        // fill.
        return pptxReadFill(listKind == 2 ? ownFill(entry) : entry, color, out);
    };
    if (!formats.fills)
        return read(fill);
    // An invalid colour still returns an rgba value, so validity needs its own field to keep it
    // apart from a real colour with the same value. The list itself is not in the key, so one memo
    // must serve a single theme only.
    const auto key = std::make_tuple(listKind, index, color.rgba(), color.isValid());
    auto known = formats.fills->find(key);
    if (known == formats.fills->end()) {
        PptxFill made;
        std::optional<PptxFill> entry;
        if (read(&made))
            entry = std::move(made);
        // Failures are stored as an empty optional, so an entry without a fill is not read again
        // for each shape that refers to it.
        known = formats.fills->emplace(key, std::move(entry)).first;
    }
    if (!known->second)
        return false;
    *fill = *known->second;
    return true;
}

} // namespace

// Each call starts a new, empty memo. To share the fills already read, copy the returned formats
// instead of calling this again for the same theme.
PptxThemeFormats pptxThemeFormats(const pugi::xml_node& themeDocument)
{
    const pugi::xml_node scheme = ooxml::descendant(themeDocument, "fmtScheme");
    return {ooxml::child(scheme, "fillStyleLst"), ooxml::child(scheme, "lnStyleLst"),
            ooxml::child(scheme, "bgFillStyleLst"), std::make_shared<PptxThemeFillMemo>()};
}

QColor pptxColorElement(const pugi::xml_node& element, const QColor& placeholder)
{
    QColor base;
    if (hasName(element, "srgbClr")) {
        base = color_value::fromHex(ooxml::attribute(element, QStringLiteral("val")));
    } else if (hasName(element, "schemeClr")) {
        const QString name = ooxml::attribute(element, QStringLiteral("val"));
        // With no valid placeholder phClr gives an invalid base, and so no colour. That is the
        // case for a shape's own fill, which is read without a style reference.
        base = name == QLatin1String("phClr") ? placeholder : drawingSchemeBaseColor(name);
    } else if (hasName(element, "sysClr")) {
        base = color_value::fromHex(ooxml::attribute(element, QStringLiteral("lastClr")));
    } else if (hasName(element, "prstClr")) {
        // Preset names (white, black, red ...) as far as they are colour
        // names at all; nothing but letters is taken as one.
        const QString name = ooxml::attribute(element, QStringLiteral("val"));
        const bool letters = !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
            return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        });
        if (letters && QColor::isValidColor(name))
            base = QColor(name);
    }
    return base.isValid() ? applyModifiers(base, element) : QColor();
}

QColor pptxSolidFillColor(const pugi::xml_node& properties)
{
    return holderColor(ooxml::child(properties, "solidFill"), QColor());
}

// The return value tells whether the element is a fill at all, not whether it paints. A solidFill
// with an unreadable colour gives true with kind None, which stops callers from falling back to
// the theme.
bool pptxReadFill(const pugi::xml_node& element, const QColor& placeholder, PptxFill* fill)
{
    *fill = PptxFill();
    if (hasName(element, "noFill"))
        return true;
    if (hasName(element, "solidFill")) {
        fill->color = holderColor(element, placeholder);
        fill->kind = fill->color.isValid() ? PptxFill::Solid : PptxFill::None;
        return true;
    }
    if (hasName(element, "pattFill")) {
        // A pattern reads as its background at a glance.
        fill->color = holderColor(ooxml::child(element, "bgClr"), placeholder);
        fill->kind = fill->color.isValid() ? PptxFill::Solid : PptxFill::None;
        return true;
    }
    if (hasName(element, "blipFill")) {
        fill->kind = PptxFill::Picture;
        fill->picture = element;
        return true;
    }
    if (!hasName(element, "gradFill"))
        return false;
    int stopsRead = 0;
    for (const pugi::xml_node& stop : ooxml::child(element, "gsLst").children()) {
        // Counts each child of gsLst, including ones skipped below as unreadable, so the limit
        // bounds the work done and not just the stops kept. It applies in file order, before
        // sorting.
        if (stopsRead++ >= kMaxPptxGradientStops)
            break;
        const QColor color = holderColor(stop, placeholder);
        if (!hasName(stop, "gs") || !color.isValid())
            continue;
        bool ok = false;
        // Positions are in thousandths of a percent: 50000 becomes 0.5.
        const double position = ooxml::attribute(stop, QStringLiteral("pos")).toDouble(&ok) / 100000.0;
        if (ok && std::isfinite(position))
            fill->stops.append({std::clamp(position, 0.0, 1.0), color});
    }
    // Stops may be listed in any order, but QGradient needs them ascending. The stable sort keeps
    // file order for stops at the same position.
    std::stable_sort(fill->stops.begin(), fill->stops.end(),
                     [](const QGradientStop& a, const QGradientStop& b) { return a.first < b.first; });
    if (fill->stops.isEmpty())
        return true;
    fill->kind = PptxFill::Gradient;
    // Lets a gradient serve where only one colour can be used, as for an outline.
    fill->color = middleColor(fill->stops);
    const pugi::xml_node line = ooxml::child(element, "lin");
    // Angles are in 60000ths of a degree: 5400000 gives 90, which runs from top to bottom because
    // y grows downwards. Without a lin element the angle is 0.
    const double angle = ooxml::attribute(line, QStringLiteral("ang")).toDouble() / 60000.0;
    fill->angleDegrees = std::isfinite(angle) ? angle : 0;
    // A lin element takes precedence over path; with neither, the gradient runs from left to
    // right.
    fill->radial = !line && ooxml::child(element, "path");
    return true;
}

QBrush pptxFillBrush(const PptxFill& fill, const QRectF& rect)
{
    if (fill.kind == PptxFill::Solid)
        return QBrush(fill.color);
    // Kinds None and Picture get an empty brush that paints nothing, so a picture fill has to be
    // drawn by the caller from its blipFill node.
    if (fill.kind != PptxFill::Gradient)
        return QBrush();
    if (fill.radial) {
        // The radius is half the diagonal, so the last stop lands exactly on the corners: a 300 by
        // 400 box gets 250.
        QRadialGradient gradient(rect.center(), std::hypot(rect.width(), rect.height()) / 2);
        gradient.setStops(fill.stops);
        return QBrush(gradient);
    }
    // The line through the centre along the angle, as long as the box is
    // across in that direction.
    const double radians = fill.angleDegrees * M_PI / 180.0;
    const QPointF direction(std::cos(radians), std::sin(radians));
    // Half the box's extent along the direction, so no corner lies beyond the end stops. For a 200
    // by 100 box, 90 degrees gives 50 and 45 degrees about 106.
    const double half = (std::abs(rect.width() * direction.x()) + std::abs(rect.height() * direction.y())) / 2;
    QLinearGradient gradient(rect.center() - direction * half, rect.center() + direction * half);
    gradient.setStops(fill.stops);
    return QBrush(gradient);
}

// An explicit noFill counts as the shape's own answer and ends the search with kind None; only a
// missing fill element leads on to fillRef.
PptxFill pptxShapeFill(const pugi::xml_node& spPr, const pugi::xml_node& style, const PptxThemeFormats& formats)
{
    PptxFill fill;
    if (pptxReadFill(ownFill(spPr), QColor(), &fill))
        return fill;
    const pugi::xml_node reference = ooxml::child(style, "fillRef");
    const int index = styleIndex(reference);
    if (index <= 0)
        return fill;
    const QColor color = holderColor(reference, QColor());
    // Indexes from 1001 up address the background list, counted from 1 again: 1001 is its first
    // entry, while 3 is the third entry of the fill list.
    const bool background = index >= 1001;
    const pugi::xml_node list = background ? formats.backgroundStyles : formats.fillStyles;
    if (themeFill(formats, background ? 1 : 0, list, background ? index - 1000 : index, color, &fill))
        return fill;
    // A theme without the style: the reference's colour alone.
    fill.kind = color.isValid() ? PptxFill::Solid : PptxFill::None;
    fill.color = color;
    return fill;
}

PptxLine pptxShapeLine(const pugi::xml_node& spPr, const pugi::xml_node& style, const PptxThemeFormats& formats)
{
    PptxLine line;
    const pugi::xml_node own = ooxml::child(spPr, "ln");
    line.widthEmu = std::max(ooxml::attribute(own, QStringLiteral("w")).toDouble(), 0.0);
    PptxFill fill;
    if (pptxReadFill(ownFill(own), QColor(), &fill)) {
        // An outline has a single colour: a gradient gives the one nearest its middle, while
        // noFill and pictures leave it invalid, meaning no outline.
        line.color = fill.kind == PptxFill::Picture ? QColor() : fill.color;
        return line;
    }
    const pugi::xml_node reference = ooxml::child(style, "lnRef");
    if (styleIndex(reference) <= 0)
        return line;
    const QColor color = holderColor(reference, QColor());
    const pugi::xml_node themed = styleEntry(formats.lineStyles, styleIndex(reference));
    // The theme's width is used only where the shape gives no positive one, so an ln with just a w
    // keeps its width and takes its colour from the style.
    if (line.widthEmu <= 0)
        line.widthEmu = std::max(ooxml::attribute(themed, QStringLiteral("w")).toDouble(), 0.0);
    if (!std::isfinite(line.widthEmu))
        line.widthEmu = 0;
    // A theme entry holding noFill also counts as found and leaves no outline; the reference's own
    // colour is used only when the entry is missing or has no fill element.
    if (themeFill(formats, 2, formats.lineStyles, styleIndex(reference), color, &fill))
        line.color = fill.kind == PptxFill::Picture ? QColor() : fill.color;
    else
        line.color = color;
    return line;
}

// Only the reference's colour child is used; its idx is not looked at.
QColor pptxStyleFontColor(const pugi::xml_node& style)
{
    return holderColor(ooxml::child(style, "fontRef"), QColor());
}
