/*
 * Builds small Word property lists, stylesheets and font tables as raw bytes, passes them to the
 * reader's functions and checks the style values that come out. The tests work in layers: operand
 * lengths first, then character, paragraph and table modifiers on their own, then whole
 * stylesheets where the same modifiers are reached through inheritance. No document file is
 * opened. Many expectations sit on a limit, such as an index equal to the font count or a cell
 * count of 64, where the reader has to ignore the value and keep what it had.
 */
#include "legacy_office/word_reader.h"
#include "tests/legacy_office/word_test_support.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace word_fixture;

namespace {

// The order matters, because modifiers name a font by its index here: 0 gives Arial, 1 gives
// Courier New, and 2 is the first index out of range.
const std::vector<QString> kFonts = {QStringLiteral("Arial"), QStringLiteral("Courier New")};

// Applies one property list to a default style, so the returned value shows only what the list
// itself changed. The table outputs go through the optional pointers, and a caller that wants only
// those ignores the return value. Pointers left out are handed on as null, so the reader has to
// accept any mix of wanted and unwanted outputs.
LegacyParagraphStyle paragraphStyle(const QByteArray& grpprl, int* cellCount = nullptr,
                                    std::vector<int>* widths = nullptr,
                                    std::vector<LegacyTableCellStyle>* cells = nullptr)
{
    LegacyParagraphStyle style;
    applyWordParagraphSprms(grpprl, 0, grpprl.size(), &style, nullptr, nullptr, cellCount, widths, cells, nullptr);
    return style;
}

TEST(WordSprms, OperandLengthsFollowSpra)
{
    // These bytes serve as the operand in each case. The top three bits of a modifier code give
    // its operand size: 0x4A43 >> 13 is 2, which means two bytes. Group 6 stores its own length:
    // 0xC615 reads the first byte, 1, and adds the length byte itself for 2. 0xD608 has a two-byte
    // count that is one too high, so 0x0401 gives 0x0402 in all. That is more than the ten bytes
    // present, so the result is the declared length and callers must still check it against the
    // end.
    const QByteArray bytes = le16(0x0401) + QByteArray(8, '\x05');
    struct Case {
        std::uint16_t sprm;
        int expected;
    } cases[] = {{0x0835, 1}, {0x2A42, 1}, {0x4A43, 2}, {0x6A03, 4}, {0x840F, 2}, {0xA413, 2}, {0xE000, 3},
                 {0xC615, 2}, {0xD608, 0x0402}};
    for (const Case& c : cases)
        EXPECT_EQ(wordSprmOperandLength(bytes, 0, bytes.size(), c.sprm), c.expected) << std::hex << c.sprm;
    // Zero means that no length could be determined. Here position 10 is already the end, and
    // below only one byte of the two-byte count is left.
    EXPECT_EQ(wordSprmOperandLength(bytes, 10, 10, 0x0835), 0);
    EXPECT_EQ(wordSprmOperandLength(bytes, 9, 10, 0xD608), 0);
}

TEST(WordSprms, CharacterModifiers)
{
    LegacyCharacterStyle style;
    int picture = -1;
    // One list with many modifiers also shows that the reader steps over each operand correctly,
    // since one wrong length would misread those that follow. 0xFFFA has to be taken as a signed
    // 16-bit value, -6, for a lowered position. The picture offset comes back through its own
    // pointer and not in the style.
    const QByteArray grpprl = sprm8(0x0835, 1) + sprm8(0x0836, 1) + sprm8(0x2A53, 1) + sprm8(0x2A3E, 3)
        + sprm8(0x2A0C, 7) + sprm8(0x2A42, 6) + sprm16(0x4A43, 28) + sprm16(0x4845, 0xFFFA) + sprm16(0x4852, 80)
        + sprm16(0x4A4F, 1) + sprm16(0x4A50, 2) /* equal to the font count: unchanged */ + sprm32(0x6A03, 4242)
        + sprm8(0x083C, 1);
    applyWordCharacterSprms(grpprl, 0, grpprl.size(), kFonts, &style, &picture);
    EXPECT_TRUE(style.bold && style.italic && style.strike && style.underline && style.hidden);
    EXPECT_EQ(style.highlightIndex, 7);
    EXPECT_EQ(style.colorIndex, 6);
    EXPECT_EQ(style.sizeHalfPoints, 28);
    EXPECT_EQ(style.positionHalfPoints, -6);
    EXPECT_EQ(style.characterScale, 80);
    EXPECT_EQ(style.font, QStringLiteral("Courier New"));
    EXPECT_EQ(picture, 4242);

    // The style still holds everything set above. An operand of 0 must leave it alone, while 1
    // puts every field back to its default, which the comparison with a fresh style proves. The
    // null last argument stands for a caller that wants no picture offset.
    const QByteArray plainOff = sprm8(0x2A33, 0);
    applyWordCharacterSprms(plainOff, 0, plainOff.size(), kFonts, &style, nullptr);
    EXPECT_TRUE(style.bold);
    const QByteArray plainOn = sprm8(0x2A33, 1);
    applyWordCharacterSprms(plainOn, 0, plainOn.size(), kFonts, &style, nullptr);
    EXPECT_EQ(style, LegacyCharacterStyle());

    // Toggles: 0x80 keeps what the style says, 0x81 turns it round.
    for (const auto& c : {std::make_tuple(false, 0x80, false), std::make_tuple(true, 0x80, true),
                          std::make_tuple(true, 0x81, false), std::make_tuple(false, 0x81, true),
                          std::make_tuple(true, 0x00, false)}) {
        LegacyCharacterStyle toggled;
        // The starting value plays the part of what the paragraph's style says. From true, 0x80
        // stays true, 0x81 gives false and a plain 0x00 gives false, so the operand can't be
        // treated as a simple boolean.
        toggled.italic = std::get<0>(c);
        const QByteArray italic = sprm8(0x0836, std::uint8_t(std::get<1>(c)));
        applyWordCharacterSprms(italic, 0, italic.size(), kFonts, &toggled, nullptr);
        EXPECT_EQ(toggled.italic, std::get<2>(c)) << std::get<1>(c);
    }
}

// The ASCII and high-ANSI fonts are Latin text's; the East Asian and
// complex-script fonts only their own scripts', whatever their order.
TEST(WordSprms, EachScriptKeepsItsOwnFont)
{
    const std::vector<QString> fonts = {QStringLiteral("Times New Roman"), QStringLiteral("FreeSans"),
                                        QStringLiteral("SimSun")};
    // Each row gives a property list and the three fonts expected after it. In the first, 0x4A50
    // picks index 2 for East Asian text and 0x4A5E picks index 1 for complex scripts, while the
    // Latin font stays at index 0. An empty name means that script has no font of its own. The
    // last row uses index 3, equal to the font count, so it changes nothing.
    const struct {
        QByteArray grpprl;
        const char* font;
        const char* eastAsia;
        const char* complex;
    } cases[] = {
        {sprm16(0x4A4F, 0) + sprm16(0x4A50, 2) + sprm16(0x4A51, 0) + sprm16(0x4A5E, 1), "Times New Roman", "SimSun",
         "FreeSans"},
        {sprm16(0x4A5E, 1), "Arial", "", "FreeSans"},
        {sprm16(0x4A50, 1) + sprm16(0x4A4F, 2), "SimSun", "FreeSans", ""},
        {sprm16(0x4A51, 1), "FreeSans", "", ""},
        {sprm16(0x4A5E, 3), "Arial", "", ""},
    };
    for (const auto& c : cases) {
        LegacyCharacterStyle style;
        style.font = QStringLiteral("Arial"); // from the paragraph's style
        applyWordCharacterSprms(c.grpprl, 0, c.grpprl.size(), fonts, &style, nullptr);
        EXPECT_EQ(style.font, QLatin1String(c.font)) << c.font;
        EXPECT_EQ(style.eastAsiaFont, QLatin1String(c.eastAsia)) << c.font;
        EXPECT_EQ(style.complexFont, QLatin1String(c.complex)) << c.font;
    }
}

TEST(WordSprms, ParagraphModifiersAndTableDefinitions)
{
    // 0xFF10 is -240 as a signed 16-bit value, which makes a hanging indent. The line spacing
    // operand packs two 16-bit halves, the amount in the low one and the multiple flag in the high
    // one; 360 with no flag therefore reads as "at least 360 twips".
    const LegacyParagraphStyle style = paragraphStyle(sprm8(0x2461, 4) + sprm16(0x845E, 720) + sprm16(0x8460, 0xFF10)
                                                      + sprm32(0x6412, 360) + sprm16(0xA413, 120) + sprm8(0x2407, 1));
    EXPECT_EQ(style.alignment, LegacyAlignJustify);
    EXPECT_EQ(style.leftIndentTwips, 720);
    EXPECT_EQ(style.firstLineIndentTwips, -240);
    EXPECT_EQ(style.lineSpacingTwips, 360);
    EXPECT_EQ(style.spacingBeforeTwips, 120);
    EXPECT_TRUE(style.pageBreakBefore);
    EXPECT_EQ(style.lineSpacingRule, LegacyLineAtLeast);
    // 9 is not a known alignment, so the paragraph falls back to left.
    EXPECT_EQ(paragraphStyle(sprm8(0x2403, 9)).alignment, LegacyAlignLeft);
    // The line: 240ths of a line with the multiple flag, exact when negative.
    const LegacyParagraphStyle multiple = paragraphStyle(sprm32(0x6412, 276 | 1u << 16));
    // 276 of 240 parts is 1.15 lines. The number is kept in 240ths, so it means nothing without
    // the rule stored next to it.
    EXPECT_EQ(std::make_pair(multiple.lineSpacingTwips, int(multiple.lineSpacingRule)), std::make_pair(276, int(LegacyLineMultiple)));
    const LegacyParagraphStyle exact = paragraphStyle(sprm32(0x6412, 0xFED4)); // -300
    // The sign only selects the exact rule; the stored spacing is positive, so 0xFED4, or -300,
    // becomes 300.
    EXPECT_EQ(std::make_pair(exact.lineSpacingTwips, int(exact.lineSpacingRule)), std::make_pair(300, int(LegacyLineExact)));

    int count = 0;
    std::vector<int> widths;
    std::vector<LegacyTableCellStyle> cells;
    // Three edges describe two cells, and a width is the distance between neighbouring edges. The
    // first two edges are equal, so the first width would be 0 and is raised to 1; the second is
    // 1440 - 0 = 1440.
    paragraphStyle(tableDefinition({0, 0, 1440}, {tc80(0x0001 | 0x0080, 4, 1), tc80(0x0002)}), &count, &widths, &cells);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(widths, (std::vector<int> {1, 1440}));
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(cells[0].firstMerged);
    EXPECT_EQ(cells[0].verticalAlign, 1);
    EXPECT_EQ(cells[0].borderTopEighths, 4);
    EXPECT_TRUE(cells[1].merged);
    EXPECT_EQ(cells[1].borderLeftEighths, -1) << "an all-zero border leaves the side to the table";
    // The low byte is the width in eighths of a point and the next byte is the border type.
    // 0x00000105 is therefore type 1 with width 5. All bits set means no border, and 0 is a
    // definite "none", unlike the -1 above, which leaves the choice to the table.
    EXPECT_EQ(wordBorderEighths(le32(0xFFFFFFFF), 0), 0);
    EXPECT_EQ(wordBorderEighths(le32(0x00000105), 0), 5);
    EXPECT_EQ(wordBorderEighths(le32(0x00000005), 0), 0) << "border type none";

    // Byte 4 is the cell count, after the two-byte modifier code and the two-byte length. The 66
    // edges would be enough for 64 cells, so that count is refused for its value and not for lack
    // of data. 0x80 also covers a byte that turns negative when read as a signed char. The
    // caller's 5 has to survive each time.
    for (int itcMac : {0, 64, 0x80}) {
        int unchanged = 5;
        QByteArray def = tableDefinition(std::vector<int>(66, 100));
        def[4] = char(itcMac);
        paragraphStyle(def, &unchanged);
        EXPECT_EQ(unchanged, 5) << itcMac;
    }
}

TEST(WordSprms, ShadingColours)
{
    // Red is in the lowest byte, so 0x00336699 reads backwards as 99, 66, 33. A high byte of 0xFF
    // marks the automatic colour, which has no CSS value.
    EXPECT_EQ(wordColorRefToCss(0x00336699), QStringLiteral("#996633"));
    EXPECT_TRUE(wordColorRefToCss(0xFF000000).isEmpty());
    // 16 is the last index with a colour; one past it gives an empty string and no read beyond the
    // table.
    EXPECT_EQ(wordIcoColor(16), QStringLiteral("#c0c0c0"));
    EXPECT_TRUE(wordIcoColor(17).isEmpty());
    struct Case {
        QByteArray shd;
        QString expected;
    } cases[] = {
        {shd(0x000000FF, 0xFF000000, 0), QString()},                   // clear pattern, automatic back
        {shd(0x000000FF, 0x0000FF00, 0), QStringLiteral("#00ff00")},   // clear: the back colour
        {shd(0xFF000000, 0x0000FF00, 1), QString()},                   // solid, automatic fore: no fill, never black
        {shd(0x000000FF, 0x0000FF00, 1), QStringLiteral("#ff0000")},
        {shd(0x000000FF, 0x0000FF00, 0xFFFF), QString()},
        {shd(0, 0, 0), QString()},                                     // all zero: none
        {shd(0xFF000000, 0xFF000000, 4), QStringLiteral("#cccccc")},   // 20 % of black on white
        {shd(0x000000FF, 0x00FFFFFF, 8), QStringLiteral("#ff8080")},   // 50 % red on white
    };
    // Percentage patterns mix fore and back for each channel, with an automatic fore taken as
    // black and an automatic back as white. 20 % black on white leaves 255 * 0.8 = 204, or cc. 50
    // % red on white keeps red at ff and brings the other two channels to 127.5, rounded up to 80.
    for (const Case& c : cases)
        EXPECT_EQ(wordShadingColor(c.shd, 0), c.expected);

    std::vector<LegacyTableCellStyle> cells;
    // The first two operand bytes are a cell range, from 1 up to but not including 6, and this
    // modifier shades only every second cell in it. Cells 1, 3 and 5 turn red. The list starts
    // empty and has to grow to the end of the range, with the cells between left unshaded.
    paragraphStyle(sprmVariable(0xD62E, QByteArray("\x01\x06", 2) + shd(0x000000FF, 0, 1)), nullptr, nullptr, &cells);
    ASSERT_EQ(cells.size(), 6u);
    QStringList shaded;
    for (const LegacyTableCellStyle& cell : cells)
        shaded << cell.shade;
    EXPECT_EQ(shaded, (QStringList {QString(), QStringLiteral("#ff0000"), QString(), QStringLiteral("#ff0000"),
                                    QString(), QStringLiteral("#ff0000")}));

    // The 16-bit form packs the fore index in bits 0 to 4, the back index in bits 5 to 9 and the
    // pattern from bit 10 up.
    std::vector<LegacyTableCellStyle> shd80Cells;
    // SHD80: icoFore 2 (blue), icoBack 6 (red), ipat 1 solid -> fore.
    paragraphStyle(sprmVariable(0xD609, le16(std::uint16_t(2 | 6 << 5 | 1 << 10))), nullptr, nullptr, &shd80Cells);
    ASSERT_EQ(shd80Cells.size(), 1u);
    EXPECT_EQ(shd80Cells[0].shade, QStringLiteral("#0000ff"));
    // SHD80 20 %: icoFore 1 (black), icoBack automatic: a light grey, not a black box.
    std::vector<LegacyTableCellStyle> tint;
    paragraphStyle(sprmVariable(0xD609, le16(std::uint16_t(1 | 4 << 10))), nullptr, nullptr, &tint);
    ASSERT_EQ(tint.size(), 1u);
    EXPECT_EQ(tint[0].shade, QStringLiteral("#cccccc"));
    std::vector<LegacyTableCellStyle> second;
    // This modifier carries on at cell 22, so a single entry makes a list of 23 cells with only
    // the last one shaded.
    paragraphStyle(sprmVariable(0xD616, shd(0x000000FF, 0, 1)), nullptr, nullptr, &second);
    ASSERT_EQ(second.size(), 23u);
    EXPECT_EQ(second[22].shade, QStringLiteral("#ff0000"));
}

TEST(WordStylesheet, InheritanceHeadingsAndWarnings)
{
    // Style 2 builds on 1, which builds on 0, so size, bold and heading level pass down the chain
    // while each style adds its own formatting. Slot 4 is left empty: it is not counted among the
    // five styles, but the later ones keep their numbers and asking for it still returns defaults.
    std::vector<Style> styles(6);
    styles[0].characterGrpprl = sprm16(0x4A43, 20);
    styles[1].sti = 1; // heading 1
    styles[1].istdBase = 0;
    styles[1].characterGrpprl = sprm8(0x0835, 1);
    styles[2].istdBase = 1; // based on the heading
    styles[2].paragraphGrpprl = sprm8(0x2461, 1);
    styles[3].istdBase = 5; // 3 and 5 based on each other
    styles[3].characterGrpprl = sprm8(0x0836, 1);
    styles[4].present = false;
    styles[5].istdBase = 3;
    styles[5].characterGrpprl = sprm8(0x083B, 1);
    QStringList warnings;
    const WordStylesheet sheet = readWordStylesheet(stylesheet(styles), kFonts, &warnings);
    EXPECT_EQ(sheet.styles.size(), 5u);
    EXPECT_EQ(sheet.properties(1).headingLevel, 1);
    EXPECT_EQ(sheet.properties(1).characterStyle.sizeHalfPoints, 20);
    EXPECT_EQ(sheet.properties(2).headingLevel, 1);
    EXPECT_EQ(sheet.properties(2).paragraphStyle.alignment, LegacyAlignCenter);
    EXPECT_TRUE(sheet.properties(2).characterStyle.bold);
    EXPECT_TRUE(sheet.properties(5).characterStyle.allCaps);
    // Resolving 3 leads to 5, whose base is 3 again, so the link from 5 back to 3 is cut. Style 5
    // is left with all caps only, and 3 then adds italic to that. The result depends on the order
    // in which styles are resolved, and the loop is reported once, not once for each style in it.
    EXPECT_FALSE(sheet.properties(5).characterStyle.italic);
    EXPECT_TRUE(sheet.properties(3).characterStyle.allCaps && sheet.properties(3).characterStyle.italic);
    EXPECT_EQ(sheet.properties(4).headingLevel, 0); // empty slot: defaults
    EXPECT_EQ(warnings, QStringList {QStringLiteral(
                            "A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix.")});

    // A style based on itself ends its chain quietly; a character style's one UPX is character formatting.
    std::vector<Style> self(2);
    self[0].istdBase = 0;
    self[0].characterGrpprl = sprm8(0x0835, 1);
    self[1].paragraph = false;
    self[1].characterGrpprl = sprm8(0x0836, 1);
    QStringList none;
    const WordStylesheet selfSheet = readWordStylesheet(stylesheet(self), kFonts, &none);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(selfSheet.properties(0).characterStyle.bold);
    EXPECT_TRUE(selfSheet.properties(1).characterStyle.italic);

    QStringList truncated;
    const QByteArray bytes = stylesheet(styles);
    // Three bytes short, the data ends inside the last style. Only the first warning is compared,
    // so others may follow it.
    readWordStylesheet(bytes.left(bytes.size() - 3), kFonts, &truncated);
    EXPECT_EQ(truncated.first(), QStringLiteral("The Word stylesheet was truncated; remaining styles were skipped."));
}

TEST(WordFonts, TableEntriesAndBounds)
{
    // The seven filler bytes make the table start at a nonzero offset, as it would inside a larger
    // stream. Blanks around a name are trimmed.
    const QByteArray table = QByteArray(7, 'x') + fontTable({QStringLiteral(" Arial "), QStringLiteral("SimSun")});
    EXPECT_EQ(readWordFontTable(table, 7, table.size() - 7), (std::vector<QString> {QStringLiteral("Arial"), QStringLiteral("SimSun")}));
    // With the full size as length, the range ends seven bytes past the data, and the whole table
    // is refused, not just its tail.
    EXPECT_TRUE(readWordFontTable(table, 7, table.size()).empty());
    // The sum of these two values overflows a 32-bit int, so a bounds check that adds them first
    // could wrap round and accept the range.
    EXPECT_TRUE(readWordFontTable(table, 0x7FFFFFF0, 0x7FFFFFF0).empty());
}

} // namespace

namespace {

// Styles that name no font take the stylesheet's standard font; a style's
// own font wins.
TEST(WordStylesheet, StylesWithoutAFontTakeTheStandardFont)
{
    std::vector<Style> styles(2);
    styles[1].istdBase = 0;
    styles[1].characterGrpprl = sprm16(0x4A4F, 0);
    QByteArray bytes = stylesheet(styles);
    bytes[14] = 1; // the standard font for Latin text: Courier New
    QStringList warnings;
    const WordStylesheet sheet = readWordStylesheet(bytes, kFonts, &warnings);
    EXPECT_EQ(sheet.properties(0).characterStyle.font, QStringLiteral("Courier New"));
    EXPECT_EQ(sheet.properties(1).characterStyle.font, QStringLiteral("Arial"));
    // There is no style 7, yet its defaults carry the standard font too.
    EXPECT_EQ(sheet.properties(7).characterStyle.font, QStringLiteral("Courier New"));
    bytes[14] = 9; // past the font table: no font
    EXPECT_TRUE(readWordStylesheet(bytes, kFonts, &warnings).properties(0).characterStyle.font.isEmpty());
}

} // namespace
