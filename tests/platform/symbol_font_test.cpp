/*
 * Checks how symbol-font codes become Unicode, one step at a time: a single code through
 * toUnicode, a font name through fontNamed, and a string through mapText, which takes the name and
 * so joins the other two steps. A result of 0 or Font::None stands for "no mapping", and text
 * under such a name comes back as it was.
 */
#include "platform/symbol_font.h"

#include <gtest/gtest.h>

namespace {

using symbol_font::Font;

TEST(SymbolFont, MapsCodesAndPrivateUseFormsOfEachFont)
{
    struct Case {
        Font font;
        char32_t code;
        char32_t expected;
    };
    // A code is accepted plain or in its private use form, 0xF000 higher: 0xB7 and 0xF0B7 both
    // give the bullet 0x2022.
    const Case cases[] = {
        {Font::Symbol, 0xF0B7, 0x2022}, {Font::Symbol, 0xB7, 0x2022},   {Font::Symbol, 0xF0B3, 0x2265},
        {Font::Symbol, 0x61, 0x03B1},   {Font::Symbol, 0xF057, 0x03A9}, {Font::Symbol, 0xF0E5, 0x2211},
        {Font::Symbol, 0x31, 0x31},     {Font::Wingdings, 0xF0FC, 0x2713}, {Font::Wingdings, 0xF0A7, 0x25AA},
        {Font::Wingdings, 0x4A, 0x263A}, {Font::Wingdings, 0xF0D8, 0x27A2}, {Font::Wingdings, 0xF081, 0x2460},
        {Font::Wingdings, 0xF0B7, 0x1F550}, {Font::Webdings, 0xF061, 0x2714}, {Font::Webdings, 0xF0FF, 0x1F54A},
        // Codes a font leaves empty, and codes outside both ranges.
        {Font::Symbol, 0xF080, 0}, {Font::Symbol, 0xF0FF, 0}, {Font::Wingdings, 0xF07F, 0},
        {Font::Symbol, 0x1F, 0},   {Font::Symbol, 0x100, 0},  {Font::Symbol, 0xF100, 0}, {Font::None, 0xF0B7, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(symbol_font::toUnicode(c.font, c.code), c.expected) << int(c.font) << " " << std::hex << c.code;
}

TEST(SymbolFont, NamesAndTextMapping)
{
    EXPECT_EQ(symbol_font::fontNamed(QStringLiteral(" symbol ")), Font::Symbol);
    EXPECT_EQ(symbol_font::fontNamed(QStringLiteral("WINGDINGS")), Font::Wingdings);
    EXPECT_EQ(symbol_font::fontNamed(QStringLiteral("Webdings")), Font::Webdings);
    // A known name at the start is not enough: "Wingdings 2" and "Symbolic" must not match.
    for (const char* other : {"Wingdings 2", "Arial", "", "Symbolic"})
        EXPECT_EQ(symbol_font::fontNamed(QString::fromLatin1(other)), Font::None) << other;

    // Characters beyond the first plane come as surrogate pairs; others stay.
    EXPECT_EQ(symbol_font::mapText(QStringLiteral("Wingdings"), QString::fromUtf8("\xEF\x83\xBC\xEF\x80\xB1 x\xE4\xB8\xAD")),
              QString::fromUtf8("\xE2\x9C\x93\xF0\x9F\x93\x82 \xE2\x8C\xA7\xE4\xB8\xAD"));
    // The letter a becomes alpha, the no-break space stays and U+F0B7 becomes a bullet.
    EXPECT_EQ(symbol_font::mapText(QStringLiteral("Symbol"), QString::fromUtf8("a\xC2\xA0\xEF\x82\xB7")),
              QString::fromUtf8("\xCE\xB1\xC2\xA0\xE2\x80\xA2"));
    const QString plain = QString::fromUtf8("a\xEF\x82\xB7");
    EXPECT_EQ(symbol_font::mapText(QStringLiteral("Arial"), plain), plain);
}

} // namespace
