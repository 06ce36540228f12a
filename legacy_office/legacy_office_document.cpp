/*
 * Supplies equality for the paragraph and character style records, and the user-facing texts that
 * name a file kind. The comparisons read nothing but their two operands, and the header's
 * not-equal operators are built on them.
 */
#include "legacy_office/legacy_office_document.h"
#include "legacy_office/legacy_office_parser.h"

#include <tuple>

bool LegacyParagraphStyle::operator==(const LegacyParagraphStyle& o) const
{
    // Both tuples must list the same fields in the same order; a field missing from both would let
    // differing styles compare equal.
    return std::tie(alignment, leftIndentTwips, rightIndentTwips, firstLineIndentTwips, spacingBeforeTwips,
                    spacingAfterTwips, lineSpacingTwips, lineSpacingRule, keepLines, keepNext, pageBreakBefore)
        == std::tie(o.alignment, o.leftIndentTwips, o.rightIndentTwips, o.firstLineIndentTwips, o.spacingBeforeTwips,
                    o.spacingAfterTwips, o.lineSpacingTwips, o.lineSpacingRule, o.keepLines, o.keepNext, o.pageBreakBefore);
}

bool LegacyCharacterStyle::operator==(const LegacyCharacterStyle& o) const
{
    return std::tie(font, eastAsiaFont, complexFont, sizeHalfPoints, colorIndex, highlightIndex, positionHalfPoints,
                    characterScale, bold, italic, underline, strike, hidden, smallCaps, allCaps, symbolCode)
        == std::tie(o.font, o.eastAsiaFont, o.complexFont, o.sizeHalfPoints, o.colorIndex, o.highlightIndex,
                    o.positionHalfPoints, o.characterScale, o.bold, o.italic, o.underline, o.strike, o.hidden,
                    o.smallCaps, o.allCaps, o.symbolCode);
}

QString LegacyOfficeParser::kindDisplayName(LegacyOfficeKind kind)
{
    switch (kind) {
    case LegacyKindWord:
        return tr("Word 97-2003");
    case LegacyKindExcel:
        return tr("Excel 97-2003");
    case LegacyKindPowerPoint:
        return tr("PowerPoint 97-2003");
    // Covers LegacyKindUnknown and values outside the enum.
    default:
        return tr("Legacy Office");
    }
}

QString LegacyOfficeParser::olderFormatMessage(const QString& format, LegacyOfficeKind kind)
{
    // The two-argument arg() fills both places in one pass, so a place marker inside format is not
    // expanded again.
    return tr("%1 files are not supported; only %2 and newer files can be previewed.").arg(format, kindDisplayName(kind));
}
