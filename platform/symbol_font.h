#pragma once

#include <QString>

// The symbol fonts of Windows (Symbol, Wingdings, Webdings) draw their own
// pictures in place of letters. Documents keep those characters as their
// byte codes 0x20..0xFF or as the private-use code points U+F020..U+F0FF,
// which no other font draws; these tables give the Unicode character each
// code shows, so that the text reads and draws without the font.
namespace symbol_font {

enum class Font { None, Symbol, Wingdings, Webdings };

// The symbol font a font name stands for (case and outer blanks ignored);
// None for any other font.
Font fontNamed(const QString& name);

// The Unicode character of `code` (0x20..0xFF, or U+F020..U+F0FF) in
// `font`; 0 where the font has nothing there or the code is outside both
// ranges.
char32_t toUnicode(Font font, char32_t code);

// `text` written in the font named `fontName`, its symbol characters as
// Unicode; text in other fonts and codes without a character stay as they are.
QString mapText(const QString& fontName, const QString& text);
QString mapText(Font font, const QString& text);
// Only the private-use forms U+F020..U+F0FF: for text whose runs' fonts are
// not known, where only a symbol font could draw those code points.
QString mapPrivateUse(Font font, const QString& text);

} // namespace symbol_font
