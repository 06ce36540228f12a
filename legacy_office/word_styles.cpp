/*
 * Decodes the formatting side of a Word document: the font table, the stylesheet and the lists of
 * property modifiers that change character, paragraph and table styles. Fonts come first, because
 * styles and modifiers name them by index; readWordStylesheet then parses each definition,
 * resolves its chain of base styles and stores the finished properties. The modifier lists are
 * walked by forEachSprm, which checks lengths and hands each operand to a callback. Modifiers act
 * in list order on a style the caller owns, so a later one overrides an earlier one and the
 * starting values matter.
 */
#include "legacy_office/word_reader.h"

#include "legacy_office/legacy_bytes.h"
#include "legacy_office/legacy_limits.h"
#include "legacy_office/legacy_office_parser.h"
#include "legacy_office/legacy_text.h"

#include <QColor>

#include <algorithm>
#include <cstdlib>
#include <set>

using namespace legacy_bytes;
using namespace legacy_limits;

// An unknown style index gives defaultProperties, which carries the standard font once
// readWordStylesheet has found one. The reference points into this stylesheet and lives no longer
// than it.
const WordStyleProperties& WordStylesheet::properties(std::uint16_t istd) const
{
    const auto it = styles.find(istd);
    return it == styles.end() ? defaultProperties : it->second;
}

// Gives the operand's length including any count field in front of it, or 0 when there is no room
// for one, which ends the walk in forEachSprm.
int wordSprmOperandLength(const QByteArray& bytes, int operandPos, int end, std::uint16_t sprm)
{
    if (operandPos >= end)
        return 0;
    if (sprm < 0x4000)
        return 1;
    // The top three bits of the code give the operand's size class: 0x6A03 >> 13 is 3, so four
    // bytes follow.
    switch (sprm >> 13) {
    case 2: case 4: case 5: return 2;
    case 3: return 4;
    case 7: return 3;
    case 6:
        // The table definition has a two-byte count that is one less than the operand's full
        // length, count included: a count of 48 means 49 bytes. Other variable operands have a
        // one-byte count that leaves itself out.
        if (sprm == 0xD608) {
            if (end - operandPos < 2)
                return 0;
            return u16(bytes, operandPos) + 1;
        }
        return 1 + u8(bytes, operandPos);
    default: return 1;
    }
}

namespace {

// Calls `apply(sprm, operandPos, operandLength)` for each modifier in [start, end).
template <typename Apply>
void forEachSprm(const QByteArray& bytes, int start, int end, Apply apply)
{
    end = std::min(end, bytes.size());
    std::int64_t p = start;
    while (p >= 0 && p + 2 <= end) {
        const std::uint16_t sprm = u16(bytes, p);
        const int operand = int(p + 2);
        const int length = wordSprmOperandLength(bytes, operand, end, sprm);
        // An operand that does not fit ends the walk instead of being skipped, since the start of
        // the next modifier can't be known. Callbacks may therefore read `length` bytes at the
        // operand; those of variable-length modifiers must still check that `length` covers their
        // fields.
        if (length <= 0 || std::int64_t(operand) + length > end)
            return;
        apply(sprm, operand, length);
        p = std::int64_t(operand) + length;
    }
}

// A character toggle: 0 off, 1 on, 0x80 as the style has it, 0x81 the
// opposite of the style; other values count as on.
void toggle(bool* flag, std::uint8_t value)
{
    if (value == 0x80)
        return;
    *flag = value == 0x81 ? !*flag : value != 0;
}

} // namespace

// Changes the given style in place, so the caller must first fill it with what the text inherits:
// the toggles 0x80 and 0x81 refer to the values already there. Without a style nothing is read,
// the picture offset included.
void applyWordCharacterSprms(const QByteArray& bytes, int start, int end, const std::vector<QString>& fonts,
                             LegacyCharacterStyle* style, int* pictureOffset)
{
    if (!style)
        return;
    forEachSprm(bytes, start, end, [&](std::uint16_t sprm, int at, int length) {
        const std::uint8_t byte = u8(bytes, at);
        switch (sprm) {
        case 0x0835: toggle(&style->bold, byte); break;
        case 0x0836: toggle(&style->italic, byte); break;
        case 0x0837: case 0x2A53: toggle(&style->strike, byte); break;
        case 0x083A: toggle(&style->smallCaps, byte); break;
        case 0x083B: toggle(&style->allCaps, byte); break;
        case 0x083C: toggle(&style->hidden, byte); break;
        case 0x2A3E: style->underline = byte != 0; break;
        case 0x2A0C: style->highlightIndex = byte; break;
        case 0x2A42: case 0x4A60: style->colorIndex = byte; break;
        // A nonzero value drops everything gathered so far, inherited values too; modifiers after
        // it start from a default style.
        case 0x2A33:
            if (byte != 0)
                *style = LegacyCharacterStyle();
            break;
        case 0x4A43: case 0x4A61:
            if (length >= 2)
                style->sizeHalfPoints = u16(bytes, at);
            break;
        case 0x4845: style->positionHalfPoints = i16(bytes, at); break;
        case 0x4852: style->characterScale = u16(bytes, at); break;
        case 0x4A4F: case 0x4A50: case 0x4A51: case 0x4A5E: {
            // ASCII and high-ANSI fonts are Latin text's; the East Asian and
            // complex-script ones serve only their own scripts.
            const std::uint16_t ftc = u16(bytes, at);
            // An index past the font table leaves the inherited font in place.
            if (ftc >= fonts.size())
                break;
            QString& font = sprm == 0x4A50 ? style->eastAsiaFont : sprm == 0x4A5E ? style->complexFont : style->font;
            font = fonts[ftc];
            break;
        }
        case 0x6A09:
            // An inserted symbol: its font and code stand for the run's mark character.
            if (length >= 4 && u16(bytes, at) < fonts.size()) {
                style->font = fonts[u16(bytes, at)];
                style->symbolCode = u16(bytes, at + 2);
            }
            break;
        case 0x6A03:
            if (length >= 4 && pictureOffset)
                *pictureOffset = i32(bytes, at);
            break;
        default: break;
        }
    });
}

// The last match wins. The 64-bit result keeps every unsigned 32-bit offset apart from the -1 for
// "none".
std::int64_t wordHugePapxOffset(const QByteArray& bytes, int start, int end)
{
    std::int64_t offset = -1;
    forEachSprm(bytes, start, end, [&](std::uint16_t sprm, int at, int length) {
        if (sprm == 0x6646 && length >= 4)
            offset = u32(bytes, at);
    });
    return offset;
}

bool wordSprmFlag(const QByteArray& grpprl, std::uint16_t sprm)
{
    bool value = false;
    forEachSprm(grpprl, 0, grpprl.size(), [&](std::uint16_t id, int at, int) {
        if (id == sprm)
            value = u8(grpprl, at) != 0;
    });
    return value;
}

// Red is in the lowest byte, so 0x00FF8000 becomes #0080ff. A top byte of 0xFF means automatic and
// gives an empty string.
QString wordColorRefToCss(std::uint32_t colorRef)
{
    if ((colorRef >> 24) == 0xFF)
        return QString();
    return QStringLiteral("#%1%2%3")
        .arg(colorRef & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((colorRef >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((colorRef >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

QString wordIcoColor(int ico)
{
    static const char* const colors[] = {"#000000", "#0000ff", "#00a0a0", "#008000", "#ff00ff", "#ff0000",
                                         "#ffff00", "#ffffff", "#000080", "#008080", "#008000", "#800080",
                                         "#800000", "#808000", "#808080", "#c0c0c0"};
    // The index counts from 1, so 6 reads colors[5], #ff0000. Zero and values above 16 give an
    // empty string, which shadingColor takes as automatic.
    if (ico < 1 || ico > 16)
        return QString();
    return QString::fromLatin1(colors[ico - 1]);
}

namespace {

// The share of the foreground colour in a shading pattern, in 1/1000; the
// patterns that are no even tint (stripes and the like) count as half.
int patternShare(int ipat)
{
    static const int percentages[] = {0, 1000, 50, 100, 200, 250, 300, 400, 500, 600, 700, 750, 800, 900};
    static const int finer[] = {25, 75, 125, 150, 175, 225, 275, 325, 350, 375, 425, 450, 475, 525,
                                550, 575, 625, 650, 675, 725, 775, 825, 850, 875, 925, 950, 975, 970};
    if (ipat >= 0 && ipat < int(std::size(percentages)))
        return percentages[ipat];
    if (ipat >= 35 && ipat < 35 + int(std::size(finer)))
        return finer[ipat - 35];
    return 500;
}

QString rgbCss(QRgb rgb)
{
    return QStringLiteral("#%1%2%3")
        .arg(qRed(rgb), 2, 16, QLatin1Char('0'))
        .arg(qGreen(rgb), 2, 16, QLatin1Char('0'))
        .arg(qBlue(rgb), 2, 16, QLatin1Char('0'));
}

// A shading from its two colours (empty = automatic) and pattern. Clear
// shows the background, solid the foreground; an automatic colour there
// is no fill. A tint mixes the foreground (automatic: black) into the
// background (automatic: white), as the pattern's dots do on paper.
QString shadingColor(const QString& fore, const QString& back, int ipat)
{
    if (ipat == 0)
        return back;
    if (ipat == 1)
        return fore;
    const QRgb f = fore.isEmpty() ? qRgb(0, 0, 0) : QColor(fore).rgb();
    const QRgb b = back.isEmpty() ? qRgb(255, 255, 255) : QColor(back).rgb();
    const int share = patternShare(ipat);
    // Adding 500 rounds to the nearest value. Black at share 250 on white gives (0 * 250 + 255 *
    // 750 + 500) / 1000 = 191 per channel, #bfbfbf.
    const auto mix = [share](int x, int y) { return (x * share + y * (1000 - share) + 500) / 1000; };
    return rgbCss(qRgb(mix(qRed(f), qRed(b)), mix(qGreen(f), qGreen(b)), mix(qBlue(f), qBlue(b))));
}

} // namespace

// Reads ten bytes: foreground colour, background colour, then the pattern at byte 8. An empty
// result stands for no fill.
QString wordShadingColor(const QByteArray& bytes, int pos)
{
    if (!fits(bytes, pos, 10))
        return QString();
    const std::uint16_t ipat = u16(bytes, std::int64_t(pos) + 8);
    const std::uint32_t fore = u32(bytes, pos);
    const std::uint32_t back = u32(bytes, std::int64_t(pos) + 4);
    // All zero is how some writers say "no shading".
    if (ipat == 0xFFFF || (fore == 0 && back == 0 && ipat == 0))
        return QString();
    return shadingColor(wordColorRefToCss(fore), wordColorRefToCss(back), ipat);
}

namespace {

QString shd80Color(std::uint16_t value)
{
    if (value == 0xFFFF)
        return QString();
    // The low five bits are the foreground index, the next five the background and the top six the
    // pattern: 0x1501 is foreground 1, background 8, pattern 5, a quarter black on white, #bfbfbf.
    return shadingColor(wordIcoColor(value & 0x1F), wordIcoColor((value >> 5) & 0x1F), value >> 10);
}

void growCells(std::vector<LegacyTableCellStyle>* cells, int index)
{
    // Grows but never shrinks the list; the cells added have default styles and those present keep
    // theirs.
    if (int(cells->size()) <= index)
        cells->resize(std::size_t(index) + 1);
}

} // namespace

// Shades consecutive cells from firstCell on, one entry each. A one-byte count has room for at
// most 25 ten-byte entries, so wide rows spread their shading over several modifiers with
// different first cells.
void applyWordTableShading(const QByteArray& bytes, int operandPos, int operandLength, int firstCell, bool shd80,
                           std::vector<LegacyTableCellStyle>* cells)
{
    if (!cells || operandLength <= 2)
        return;
    const int entrySize = shd80 ? 2 : 10;
    // The count byte is left out and a partial last entry is dropped: 21 bytes of ten-byte entries
    // shade two cells, 22 and 23 when firstCell is 22.
    const int count = (operandLength - 1) / entrySize;
    for (int e = 0; e < count; ++e) {
        const int cell = firstCell + e;
        if (cell > kMaxShadedCell)
            break;
        growCells(cells, cell);
        const std::int64_t at = std::int64_t(operandPos) + 1 + std::int64_t(e) * entrySize;
        const QString color = shd80 ? shd80Color(u16(bytes, at)) : wordShadingColor(bytes, int(at));
        // An empty colour keeps the shade that an earlier modifier gave the cell.
        if (!color.isEmpty())
            (*cells)[std::size_t(cell)].shade = color;
    }
}

int wordBorderEighths(const QByteArray& bytes, int pos)
{
    if (!fits(bytes, pos, 4))
        return -1;
    const std::uint32_t brc = u32(bytes, pos);
    // All zero must be told apart before the type is tested, since a type of 0 in a record that
    // has other bits set means no border.
    if (brc == 0)
        return -1;
    const int width = u8(bytes, pos);
    const int type = u8(bytes, std::int64_t(pos) + 1);
    if (brc == 0xFFFFFFFF || type == 0 || type == 0xFF)
        return 0;
    // A border with a type but width 0 still counts as 1, because 0 would read as no border. A
    // width byte of 8 is one point.
    return std::max(1, width);
}

// The first four bytes are not read; width and type follow them. Unlike the four-byte form, an
// all-zero record here gives 0, not -1.
int wordBorderEighths2000(const QByteArray& bytes, int pos)
{
    if (!fits(bytes, pos, 8))
        return -1;
    const int width = u8(bytes, std::int64_t(pos) + 4);
    const int type = u8(bytes, std::int64_t(pos) + 5);
    if (type == 0 || type == 0xFF)
        return 0;
    return std::max(1, width);
}

// A cell descriptor is 20 bytes: the flags, two bytes not read here, then four borders of four
// bytes in the order top, left, bottom, right. A descriptor that does not fit gives a default
// cell.
LegacyTableCellStyle readWordTc80(const QByteArray& bytes, int pos)
{
    LegacyTableCellStyle cell;
    if (!fits(bytes, pos, 20))
        return cell;
    const std::uint16_t flags = u16(bytes, pos);
    cell.firstMerged = flags & 0x0001;
    cell.merged = flags & 0x0002;
    cell.verticalMerged = flags & 0x0020;
    cell.verticalMergeRestart = flags & 0x0040;
    cell.verticalAlign = (flags >> 7) & 0x3;
    cell.borderTopEighths = wordBorderEighths(bytes, pos + 4);
    cell.borderLeftEighths = wordBorderEighths(bytes, pos + 8);
    cell.borderBottomEighths = wordBorderEighths(bytes, pos + 12);
    cell.borderRightEighths = wordBorderEighths(bytes, pos + 16);
    return cell;
}

namespace {

// After the two-byte count come the number of cells, one more edge than cells as 16-bit positions,
// and then the cell descriptors, which may be fewer than the cells or absent. Each output may be
// null.
void applyTableDefinition(const QByteArray& bytes, int at, int length, int* cellCount, std::vector<int>* cellWidths,
                          std::vector<LegacyTableCellStyle>* cellStyles, WordRowFormat* rowFormat)
{
    // Read as signed, so that bytes from 0x80 up turn negative and are refused below.
    const int itcMac = std::int8_t(u8(bytes, std::int64_t(at) + 2));
    if (itcMac < 1 || itcMac > kMaxTableCells)
        return;
    // Where the edges end: two cells have three edges, 2 + 1 + 2 * 3 = 9, so the descriptors start
    // at byte 9 of the operand.
    const int centersEnd = 2 + 1 + 2 * (itcMac + 1);
    if (length < centersEnd)
        return;
    if (cellCount)
        *cellCount = itcMac;
    if (rowFormat) {
        rowFormat->cellEdges.clear();
        for (int k = 0; k <= itcMac; ++k)
            rowFormat->cellEdges.push_back(i16(bytes, std::int64_t(at) + 3 + 2 * k));
    }
    if (cellWidths) {
        cellWidths->clear();
        for (int k = 0; k < itcMac; ++k) {
            // A width is the distance between neighbouring edges: 0, 2000, 5000 give 2000 and
            // 3000. Equal or reversed edges give 1, so a width is never zero or negative.
            const int width = int(i16(bytes, std::int64_t(at) + 3 + 2 * (k + 1))) - int(i16(bytes, std::int64_t(at) + 3 + 2 * k));
            cellWidths->push_back(width < 2 ? 1 : width);
        }
    }
    if (cellStyles && length - centersEnd >= 20) {
        // The definition replaces the list, so shading and borders set by earlier modifiers are
        // lost and later ones apply on top.
        cellStyles->clear();
        for (int k = 0; k < itcMac && centersEnd + 20 * (k + 1) <= length; ++k)
            cellStyles->push_back(readWordTc80(bytes, at + centersEnd + 20 * k));
    }
}

void applyRangeShading(const QByteArray& bytes, int at, int length, bool oddOnly,
                       std::vector<LegacyTableCellStyle>* cells)
{
    // Thirteen bytes are the count, the first cell, the limit and a ten-byte shading.
    if (!cells || length < 13)
        return;
    const int first = u8(bytes, std::int64_t(at) + 1);
    const int limit = u8(bytes, std::int64_t(at) + 2);
    const QString color = wordShadingColor(bytes, at + 3);
    if (color.isEmpty())
        return;
    // The limit itself is not shaded. oddOnly counts from the first cell, not from cell 0: first 1
    // and limit 5 shade cells 1 and 3.
    for (int cell = first; cell < limit && cell <= kMaxShadedCell; ++cell) {
        if (oddOnly && (cell - first) % 2 != 0)
            continue;
        growCells(cells, cell);
        (*cells)[std::size_t(cell)].shade = color;
    }
}

// sprmTTableBorders80 (six BRC80) and sprmTTableBorders (six BRC).
void applyTableBorders(const QByteArray& bytes, int at, int length, bool brc80, WordRowFormat* rowFormat)
{
    const int size = brc80 ? 4 : 8;
    if (!rowFormat || length < 1 + 6 * size)
        return;
    for (int side = 0; side < 6; ++side) {
        const int pos = at + 1 + side * size;
        const int width = brc80 ? wordBorderEighths(bytes, pos) : wordBorderEighths2000(bytes, pos);
        // Once the modifier is present, an empty border means none, so -1 becomes 0; -1 stays
        // reserved for rows without this modifier.
        rowFormat->borders[side] = std::max(width, 0);
    }
}

// sprmTSetBrc80 and sprmTSetBrc: one border for the chosen sides of a cell range.
void applyCellBorders(const QByteArray& bytes, int at, int length, bool brc80, std::vector<LegacyTableCellStyle>* cells)
{
    if (!cells || length < 4 + (brc80 ? 4 : 8))
        return;
    const int first = u8(bytes, std::int64_t(at) + 1);
    const int limit = u8(bytes, std::int64_t(at) + 2);
    const int sides = u8(bytes, std::int64_t(at) + 3);
    const int width = std::max(0, brc80 ? wordBorderEighths(bytes, at + 4) : wordBorderEighths2000(bytes, at + 4));
    // The range comes from the file and ends before its limit; the cap on the cell number bounds
    // how far the list can grow. Sides whose bit is clear keep their border: 0x05 sets top and
    // bottom.
    for (int cell = first; cell < limit && cell < kMaxTableCells; ++cell) {
        growCells(cells, cell);
        LegacyTableCellStyle& style = (*cells)[std::size_t(cell)];
        if (sides & 0x01)
            style.borderTopEighths = width;
        if (sides & 0x02)
            style.borderLeftEighths = width;
        if (sides & 0x04)
            style.borderBottomEighths = width;
        if (sides & 0x08)
            style.borderRightEighths = width;
    }
}

// sprmPDyaLine: a height in twips (negative: exact), or 240ths of a line.
void applyLineSpacing(const QByteArray& bytes, int at, int length, LegacyParagraphStyle* style)
{
    // 360 with the multiple flag set is one and a half lines, 240 without it is at least 12
    // points, and -240 is exactly 12 points. The sign is dropped from the stored value, so the
    // rule must carry it.
    const int dyaLine = i16(bytes, at);
    const bool multiple = length >= 4 && i16(bytes, std::int64_t(at) + 2) != 0;
    style->lineSpacingTwips = std::abs(dyaLine);
    style->lineSpacingRule = multiple ? LegacyLineMultiple : dyaLine < 0 ? LegacyLineExact : LegacyLineAtLeast;
}

LegacyAlignment alignmentFromJc(int jc)
{
    switch (jc) {
    case 1: return LegacyAlignCenter;
    case 2: return LegacyAlignRight;
    case 3: case 4: return LegacyAlignJustify;
    default: return LegacyAlignLeft;
    }
}

} // namespace

// Each output may be null, and its modifiers are then passed over; resolveWordStyle asks for the
// paragraph style alone this way. Values without a modifier stay as the caller set them.
void applyWordParagraphSprms(const QByteArray& bytes, int start, int end, LegacyParagraphStyle* style, bool* inTable,
                             bool* rowEnd, int* cellCount, std::vector<int>* cellWidths,
                             std::vector<LegacyTableCellStyle>* cellStyles, int* rowHeight,
                             WordRowFormat* rowFormat)
{
    forEachSprm(bytes, start, end, [&](std::uint16_t sprm, int at, int length) {
        const std::uint8_t byte = u8(bytes, at);
        switch (sprm) {
        case 0x2403: case 0x2461: if (style) style->alignment = alignmentFromJc(byte); break;
        case 0x2405: if (style) style->keepLines = byte != 0; break;
        case 0x2406: if (style) style->keepNext = byte != 0; break;
        case 0x2407: if (style) style->pageBreakBefore = byte != 0; break;
        case 0x840E: case 0x845D: if (style) style->rightIndentTwips = i16(bytes, at); break;
        case 0x840F: case 0x845E: if (style) style->leftIndentTwips = i16(bytes, at); break;
        case 0x8411: case 0x8460: if (style) style->firstLineIndentTwips = i16(bytes, at); break;
        case 0x6412: if (style) applyLineSpacing(bytes, at, length, style); break;
        case 0xA413: if (style) style->spacingBeforeTwips = i16(bytes, at); break;
        case 0xA414: if (style) style->spacingAfterTwips = i16(bytes, at); break;
        case 0x2416: if (inTable) *inTable = byte != 0; break;
        case 0x2417: if (rowEnd) *rowEnd = byte != 0; break;
        // The sign of the height is dropped, so a negative and a positive height look the same to
        // the caller.
        case 0x9407: if (rowHeight) *rowHeight = std::abs(int(i16(bytes, at))); break;
        case 0xD608: applyTableDefinition(bytes, at, length, cellCount, cellWidths, cellStyles, rowFormat); break;
        case 0xD605: applyTableBorders(bytes, at, length, true, rowFormat); break;
        case 0xD613: applyTableBorders(bytes, at, length, false, rowFormat); break;
        case 0xD620: applyCellBorders(bytes, at, length, true, cellStyles); break;
        case 0xD62F: applyCellBorders(bytes, at, length, false, cellStyles); break;
        // The three groups of full-colour shading modifiers start at cells 0, 22 and 44; the older
        // two-byte form starts at 0.
        case 0xD609: applyWordTableShading(bytes, at, length, 0, true, cellStyles); break;
        case 0xD612: case 0xD670: applyWordTableShading(bytes, at, length, 0, false, cellStyles); break;
        case 0xD616: case 0xD671: applyWordTableShading(bytes, at, length, 22, false, cellStyles); break;
        case 0xD60C: case 0xD672: applyWordTableShading(bytes, at, length, 44, false, cellStyles); break;
        case 0xD62D: applyRangeShading(bytes, at, length, false, cellStyles); break;
        case 0xD62E: applyRangeShading(bytes, at, length, true, cellStyles); break;
        default: break;
        }
    });
}

// A four-byte header holds the number of fonts and the size of extra data after each entry. A
// font's place in the result is the index that styles and modifiers use.
std::vector<QString> readWordFontTable(const QByteArray& table, int fc, int lcb)
{
    std::vector<QString> fonts;
    if (lcb <= 3 || fc < 0 || !rangeInside(table.size(), std::uint64_t(fc), std::uint64_t(lcb)))
        return fonts;
    const std::int64_t end = std::int64_t(fc) + lcb;
    const int count = std::min<int>(u16(table, fc), kMaxFonts);
    const int extra = u16(table, std::int64_t(fc) + 2);
    std::int64_t entry = std::int64_t(fc) + 4;
    for (int i = 0; i < count && entry < end; ++i) {
        const int length = u8(table, entry);
        // The length byte does not count itself: a length of 51 makes an entry of 52 bytes, whose
        // name takes the 12 bytes from byte 40 on.
        const std::int64_t entryEnd = entry + 1 + length;
        if (entryEnd > end)
            break;
        const std::int64_t nameStart = entry + 40;
        QString name;
        if (nameStart < entryEnd)
            name = decodeUtf16LeText(table, int(nameStart), int(entryEnd - nameStart));
        // An entry too short for a name still adds an empty one, or the fonts after it would move
        // to wrong indices.
        fonts.push_back(name.trimmed());
        entry = entryEnd + extra;
    }
    return fonts;
}

// Splits one style record into its base, its kind and its modifier lists without applying them. A
// record cut short returns what was read up to there.
WordStyleDefinition parseWordStyleDefinition(const QByteArray& std, int cbSTDBaseInFile)
{
    WordStyleDefinition definition;
    if (std.size() < 10)
        return definition;
    definition.sti = u16(std, 0) & 0x0FFF;
    // The upper twelve bits are the base style and the lower four the kind: 0x0051 is a paragraph
    // style based on style 5.
    definition.istdBase = u16(std, 2) >> 4;
    definition.isParagraphStyle = (u16(std, 2) & 0xF) == 1;
    const int cupx = u8(std, 4) & 0xF;

    const std::int64_t nameStart = std::max(cbSTDBaseInFile, 10);
    if (!fits(std, nameStart, 2))
        return definition;
    const int cch = u16(std, nameStart);
    if (cch > kMaxStyleNameChars)
        return definition;
    // The name has a two-byte length in front and a two-byte terminator behind, hence the 4: a
    // name of 6 characters at 18 puts the first list at 18 + 4 + 12 = 34.
    std::int64_t p = nameStart + 4 + 2 * std::int64_t(cch);
    std::vector<QByteArray> upx;
    for (int i = 0; i < std::min(cupx, kMaxUpxPerStyle); ++i) {
        // Each list starts at an even offset, so a list of odd length is followed by a padding
        // byte.
        if (p % 2 != 0)
            ++p;
        if (!fits(std, p, 2))
            break;
        const int cb = u16(std, p);
        if (!fits(std, p + 2, cb))
            break;
        upx.push_back(std.mid(int(p + 2), cb));
        p += 2 + cb;
    }
    // Order gives the lists their meaning: a paragraph style has paragraph modifiers first and
    // character modifiers second, other styles begin with character modifiers.
    if (definition.isParagraphStyle) {
        if (upx.size() > 0)
            definition.paragraphUpx = upx[0];
        if (upx.size() > 1)
            definition.characterUpx = upx[1];
    } else if (!upx.empty()) {
        definition.characterUpx = upx[0];
    }
    return definition;
}

// Gathers the chain of base styles in a loop, then applies it from the root down. The cache must
// not be null; *cycleFound is set on a cycle but never cleared, so the caller initialises it.
WordStyleProperties resolveWordStyle(std::uint16_t istd, const std::map<std::uint16_t, WordStyleDefinition>& definitions,
                                     std::map<std::uint16_t, WordStyleProperties>* cache,
                                     const std::vector<QString>& fonts, bool* cycleFound)
{
    const auto cached = cache->find(istd);
    if (cached != cache->end())
        return cached->second;

    std::vector<std::uint16_t> chain;
    std::set<std::uint16_t> visited;
    WordStyleProperties value;
    std::uint16_t current = istd;
    for (;;) {
        const auto hit = cache->find(current);
        // A base resolved earlier already includes its own bases, so the walk can stop there and
        // build on its value.
        if (hit != cache->end()) {
            value = hit->second;
            break;
        }
        // A cycle ends the chain at the first repeat: with 5 based on 6 and 6 on 5, asking for 5
        // applies 6 and then 5. Both results are cached, so the style asked for first decides
        // where the ring is cut.
        if (!visited.insert(current).second) {
            if (cycleFound)
                *cycleFound = true;
            break;
        }
        const auto definition = definitions.find(current);
        if (definition == definitions.end())
            break;
        chain.push_back(current);
        const std::uint16_t base = definition->second.istdBase;
        // No base, or a style based on itself, ends the chain normally and is not reported as a
        // cycle.
        if (base == 0x0FFF || base == current)
            break;
        current = base;
    }

    // Bases go first because derived styles override them and toggles act on the inherited value.
    // For 3 based on 2 based on 0 the order is 0, 2, 3.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const WordStyleDefinition& definition = definitions.at(*it);
        // The paragraph list starts with a two-byte style index, which is no modifier and is
        // skipped.
        if (definition.isParagraphStyle && definition.paragraphUpx.size() > 1)
            applyWordParagraphSprms(definition.paragraphUpx, 2, definition.paragraphUpx.size(), &value.paragraphStyle,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        applyWordCharacterSprms(definition.characterUpx, 0, definition.characterUpx.size(), fonts,
                                &value.characterStyle, nullptr);
        // Built-in styles 1 to 9 are the headings. The level travels with the value, so a custom
        // style based on heading 2 is level 2 as well.
        if (definition.sti >= 1 && definition.sti <= 9)
            value.headingLevel = definition.sti;
        (*cache)[*it] = value;
    }
    return value;
}

// Parses every definition before resolving any, because a style may be based on one that comes
// later. A header that makes no sense gives an empty stylesheet without a warning.
WordStylesheet readWordStylesheet(const QByteArray& stsh, const std::vector<QString>& fonts, QStringList* warnings)
{
    WordStylesheet stylesheet;
    if (stsh.size() <= 5)
        return stylesheet;
    const int cbStshi = u16(stsh, 0);
    const int cstd = u16(stsh, 2);
    const int cbSTDBaseInFile = u16(stsh, 4);
    if (cbStshi <= 3 || cstd < 1 || cstd > kMaxStyles)
        return stylesheet;

    std::map<std::uint16_t, WordStyleDefinition> definitions;
    // The header's size field does not count its own two bytes.
    std::int64_t p = 2 + std::int64_t(cbStshi);
    for (int istd = 0; istd < cstd; ++istd) {
        if (!fits(stsh, p, 2))
            break;
        const int cbStd = u16(stsh, p);
        p += 2;
        // An empty slot still uses up its index, so the styles after it keep their numbers.
        if (cbStd == 0)
            continue;
        if (!fits(stsh, p, cbStd)) {
            if (warnings)
                warnings->append(LegacyOfficeParser::tr("The Word stylesheet was truncated; remaining styles were skipped."));
            break;
        }
        definitions[std::uint16_t(istd)] = parseWordStyleDefinition(stsh.mid(int(p), cbStd), cbSTDBaseInFile);
        p += cbStd;
    }

    std::map<std::uint16_t, WordStyleProperties> cache;
    bool cycle = false;
    // The shared cache means that a base used by many styles is applied once.
    for (const auto& entry : definitions)
        stylesheet.styles[entry.first] = resolveWordStyle(entry.first, definitions, &cache, fonts, &cycle);
    if (cycle && warnings)
        warnings->append(LegacyOfficeParser::tr(
            "A cyclic Word style inheritance chain was cut; remaining styles were applied from the acyclic prefix."));
    // Text whose styles name no font is in the stylesheet's standard font
    // (its first standard character font, the one for Latin text).
    if (cbStshi >= 14 && fits(stsh, 14, 2) && u16(stsh, 14) < fonts.size()) {
        const QString standardFont = fonts[u16(stsh, 14)];
        stylesheet.defaultProperties.characterStyle.font = standardFont;
        // This must wait until the chains are resolved: given earlier, the standard font could not
        // be told from one a base style names. Here an empty font means that no style in the chain
        // set one.
        for (auto& entry : stylesheet.styles)
            if (entry.second.characterStyle.font.isEmpty())
                entry.second.characterStyle.font = standardFont;
    }
    return stylesheet;
}
