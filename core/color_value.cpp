/*
 * Turns colour text and DrawingML colour elements into QColor and adjusts colours for contrast.
 * The text forms are cut down to six digits and meet in fromSixDigits, so they share one rule for
 * what is malformed: an invalid QColor. drawingRgbColor adds the element's modifiers on top of
 * that. The contrast functions build on each other, from linear channel to luminance to ratio, and
 * withContrast searches with that ratio.
 */
#include "core/color_value.h"

#include "core/ooxml.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace color_value {

int hexDigit(char16_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

namespace {

// Reads exactly six units without a bounds check, so callers test the length first. "1F2328" gives
// 31, 35, 40.
template <typename Char>
QColor fromSixDigits(const Char* text)
{
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        const int high = hexDigit(char16_t(text[2 * i]));
        const int low = hexDigit(char16_t(text[2 * i + 1]));
        if (high < 0 || low < 0)
            return QColor();
        channels[i] = high * 16 + low;
    }
    return QColor(channels[0], channels[1], channels[2]);
}

// Leaves *value alone when the child is missing or its number does not parse, so the caller's
// preset default stands.
bool childIntValue(const pugi::xml_node& element, const char* name, int* value)
{
    const pugi::xml_node node = ooxml::child(element, name);
    if (!node)
        return false;
    bool ok = false;
    const int parsed = ooxml::attribute(node, QStringLiteral("val")).toInt(&ok);
    if (ok)
        *value = parsed;
    return ok;
}

// Rounds halves up and clamps to 0..255. The finite check comes first because converting an
// infinity or NaN to int is undefined; NaN ends as 0.
int channel(double value)
{
    if (!std::isfinite(value))
        return value > 0 ? 255 : 0;
    return qBound(0, int(std::floor(value + 0.5)), 255);
}

} // namespace

bool isHex(QStringView text)
{
    return fromHex(text).isValid();
}

QColor fromHex(QStringView text)
{
    // Unsigned char16_t units: a unit beyond Latin-1 is never a digit.
    return text.size() == 6 ? fromSixDigits(text.utf16()) : QColor();
}

QColor fromHex(const char* text)
{
    // Read as unsigned char so that a byte above 0x7F is not sign-extended when widened to
    // char16_t.
    return text && std::strlen(text) == 6 ? fromSixDigits(reinterpret_cast<const unsigned char*>(text)) : QColor();
}

QColor fromHashHex(QStringView text)
{
    return text.size() == 7 && text.front() == QLatin1Char('#') ? fromHex(text.mid(1)) : QColor();
}

QColor fromArgb(QStringView text)
{
    // With eight characters the first two are dropped unread. Any other length goes to fromHex
    // whole, which rejects all but six.
    return fromHex(text.size() == 8 ? text.mid(2) : text);
}

QColor applyDrawingColorTransforms(QColor color, const pugi::xml_node& colorElement)
{
    // An unreadable colour has no channels to adjust; it stays "no colour".
    if (!color.isValid())
        return color;
    // Values are in thousandths of a percent, so 100000 and 0 leave the colour unchanged.
    int lumMod = 100000;
    int lumOff = 0;
    childIntValue(colorElement, "lumMod", &lumMod);
    childIntValue(colorElement, "lumOff", &lumOff);
    const double factor = lumMod / 100000.0;
    const double offset = lumOff / 100000.0 * 255.0;
    // The factor is applied before the offset, whatever the order of the children. With lumMod
    // 75000 and lumOff 25000 a channel of 100 becomes 75 + 63.75, rounded to 139.
    color.setRgb(channel(color.red() * factor + offset), channel(color.green() * factor + offset),
                 channel(color.blue() * factor + offset), color.alpha());
    // Replaces the colour's alpha instead of multiplying it: 50000 gives 127.5, rounded to 128.
    // Without the child the alpha passed in is kept.
    int alpha = 0;
    if (childIntValue(colorElement, "alpha", &alpha))
        color.setAlpha(channel(alpha * 255.0 / 100000.0));
    return color;
}

QColor drawingRgbColor(const pugi::xml_node& srgbClr, DrawingTransforms transforms)
{
    const QColor color = fromHex(ooxml::attribute(srgbClr, QStringLiteral("val")));
    return transforms == DrawingTransforms::Apply ? applyDrawingColorTransforms(color, srgbClr) : color;
}

namespace {

double linearChannel(double v)
{
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(const QColor& color)
{
    return 0.2126 * linearChannel(color.redF()) + 0.7152 * linearChannel(color.greenF())
        + 0.0722 * linearChannel(color.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // Taking the lighter colour as numerator makes the order of the arguments irrelevant. The 0.05
    // also keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor withContrast(const QColor& color, const QColor& toward, const QColor& background, double minimum)
{
    constexpr int kSteps = 20;
    // Step 0 is the colour's own channels, so a colour that already has enough contrast is not
    // moved. The last step tried is 0.95; after it `toward` is returned without a test, so the
    // minimum is not guaranteed.
    for (int step = 0; step < kSteps; ++step) {
        const double t = double(step) / kSteps;
        // The mix is built opaque: the alpha of `color` is not carried over.
        const QColor mixed = QColor::fromRgbF(color.redF() + (toward.redF() - color.redF()) * t,
                                              color.greenF() + (toward.greenF() - color.greenF()) * t,
                                              color.blueF() + (toward.blueF() - color.blueF()) * t);
        if (contrastRatio(mixed, background) >= minimum)
            return mixed;
    }
    return toward;
}

} // namespace color_value
