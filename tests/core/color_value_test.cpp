/*
 * Runs three colour parsers over one table of written forms, then checks the modifiers that child
 * elements apply to a drawing colour. Results are compared as text by nameOf, which includes alpha
 * and gives refused input a name of its own, so good and bad input share a table.
 */
#include "core/color_value.h"

#include <gtest/gtest.h>

namespace {

pugi::xml_document parse(const char* xml)
{
    pugi::xml_document document;
    // EXPECT is used because ASSERT returns without a value, which a function with a result does
    // not allow. Nodes point into the document, so callers keep it in a local while they use them.
    EXPECT_TRUE(document.load_string(xml));
    return document;
}

QString nameOf(const QColor& color)
{
    return color.isValid() ? color.name(QColor::HexArgb) : QStringLiteral("invalid");
}

} // namespace

TEST(ColorValue, WrittenForms)
{
    struct Case {
        const char* text;
        const char* hex;     // fromHex
        const char* hashHex; // fromHashHex
        const char* argb;    // fromArgb
    };
    // fromArgb also takes eight digits but drops the first two unread: 801F2328 comes out opaque,
    // and even ZZ1F2328 is accepted. "0x1234" and " 12345" have the right length of six, yet a
    // general number parser might let them through.
    const Case cases[] = {
        {"1F2328", "#ff1f2328", "invalid", "#ff1f2328"},
        {"abcdef", "#ffabcdef", "invalid", "#ffabcdef"},
        {"#1f2328", "invalid", "#ff1f2328", "invalid"},
        {"801F2328", "invalid", "invalid", "#ff1f2328"},
        {"ZZ1F2328", "invalid", "invalid", "#ff1f2328"},
        {"12345", "invalid", "invalid", "invalid"},
        {"12345G", "invalid", "invalid", "invalid"},
        {"0x1234", "invalid", "invalid", "invalid"},
        {" 12345", "invalid", "invalid", "invalid"},
        {"auto", "invalid", "invalid", "invalid"},
        {"", "invalid", "invalid", "invalid"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(nameOf(color_value::fromHex(text)), QLatin1String(c.hex)) << c.text;
        EXPECT_EQ(nameOf(color_value::fromHex(c.text)), QLatin1String(c.hex)) << c.text;
        EXPECT_EQ(color_value::isHex(text), color_value::fromHex(text).isValid()) << c.text;
        EXPECT_EQ(nameOf(color_value::fromHashHex(text)), QLatin1String(c.hashHex)) << c.text;
        EXPECT_EQ(nameOf(color_value::fromArgb(text)), QLatin1String(c.argb)) << c.text;
    }
    // Digits outside ASCII are no hex digits, in UTF-16 or in UTF-8.
    EXPECT_FALSE(color_value::fromHex(QStringLiteral("١٢٣٤٥٦")).isValid());
    // Three Arabic-Indic digits of two bytes each make six bytes, so a length check alone would
    // accept them.
    EXPECT_FALSE(color_value::fromHex("\xd9\xa1\xd9\xa2\xd9\xa3").isValid());
    EXPECT_FALSE(color_value::fromHex(static_cast<const char*>(nullptr)).isValid());
}

TEST(ColorValue, DrawingModifiers)
{
    struct Case {
        const char* element;
        const char* applied;
    };
    // Values are thousandths of a percent. White at 75000 gives 255 * 0.75 = 191, or bf; black
    // halved and then raised by 50000 gives 128, or 80. Excess is clamped, so the huge lumOff ends
    // at white and the negative alpha at 0. The unreadable lumMod and the tint leave the colour as
    // it was, and a value of eight digits is refused.
    const Case cases[] = {
        {"<srgbClr val='FFFFFF'><lumMod val='75000'/></srgbClr>", "#ffbfbfbf"},
        {"<a:srgbClr val='000000'><a:lumMod val='50000'/><a:lumOff val='50000'/></a:srgbClr>", "#ff808080"},
        {"<srgbClr val='4472C4'><alpha val='50000'/></srgbClr>", "#804472c4"},
        {"<srgbClr val='4472C4'><lumOff val='90000000'/><alpha val='-5'/></srgbClr>", "#00ffffff"},
        {"<srgbClr val='4472C4'><lumMod val='x'/><tint val='50000'/></srgbClr>", "#ff4472c4"},
        {"<srgbClr val='FF4472C4'><lumMod val='50000'/></srgbClr>", "invalid"},
        {"<srgbClr><lumMod val='50000'/></srgbClr>", "invalid"},
    };
    for (const Case& c : cases) {
        const pugi::xml_document document = parse(c.element);
        const pugi::xml_node element = document.first_child();
        EXPECT_EQ(nameOf(color_value::drawingRgbColor(element, color_value::DrawingTransforms::Apply)),
                  QLatin1String(c.applied))
            << c.element;
        const QColor plain = color_value::drawingRgbColor(element, color_value::DrawingTransforms::Ignore);
        // Validity depends on the val attribute alone, so both modes must refuse the same rows.
        EXPECT_EQ(plain.isValid(), QLatin1String(c.applied) != QLatin1String("invalid")) << c.element;
        if (plain.isValid()) {
            EXPECT_EQ(plain, color_value::fromHex(QString::fromUtf8(element.attribute("val").value()))) << c.element;
        }
    }
}
