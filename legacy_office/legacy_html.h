#pragma once

// The pieces both legacy HTML pages are made of: the page of any legacy
// record (LegacyOfficeParser::toHtml) and the legacy Word page built over the
// document model (importers/). Both write the same head, classes, table
// geometry, text-box placement and inline CSS, so each piece lives here once.
// Everything from a document reaches the markup escaped; CSS values that
// come from a document are filtered to what cannot end a declaration.

#include "legacy_office/legacy_office_document.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Escaped text: "&<>\"" as entities, line feeds as <br>, tabs as &emsp;.
QString legacyEscapeHtml(const QString& text);
// "name:value px" for twips clamped to [minimum, maximum]; nothing for 0.
void appendPxDeclaration(QStringList& declarations, const char* name, int twips, int minimum, int maximum);
// Word colour index 1..16 as "#rrggbb"; empty for any other index.
QString legacyTextColor(int index);
QString legacyHighlightColor(int index);

// The paragraph and character declarations of both pages, from the fields
// both records carry.
struct LegacyParagraphCssFields {
    LegacyAlignment alignment = LegacyAlignDefault;
    int leftIndentTwips = 0;
    int rightIndentTwips = 0;
    int firstLineIndentTwips = 0;
    int spacingBeforeTwips = 0;
    int spacingAfterTwips = 0;
    int lineHeightTwips = 0; // 0 or less: no line height
    bool keepTogether = false;
};
struct LegacyCharacterCssFields {
    QString font;
    int sizeHalfPoints = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool smallCaps = false;
    bool allCaps = false;
    QString color;      // "#rrggbb" or empty
    QString background; // "#rrggbb" or empty
    int positionHalfPoints = 0;
    int scalePercent = 100;
};
QString legacyParagraphCss(const LegacyParagraphCssFields& fields);
QString legacyCharacterCss(const LegacyCharacterCssFields& fields);
QString legacyParagraphCss(const LegacyParagraphStyle& style);
QString legacyCharacterCss(const LegacyCharacterStyle& style);

// An img element with the picture as a data: URI; empty when the picture
// declares more pixels than the picture decoder allows (the text view
// decodes data: URIs without a limit).
QString legacyImageHtml(const QByteArray& bytes);
// `inner` wrapped in a link when there is an allowed target.
QString legacyLinkHtml(const QString& href, const QString& inner);
// `escaped` wrapped in a span carrying `css`, when there is any.
QString legacySpanHtml(const QString& css, const QString& escaped);
QString legacyRunHtml(const LegacyRun& run);
QString legacyBlockInlineHtml(const LegacyOfficeBlock& block);

// Page skeleton.
const QString& legacyPageHead();
QString legacyMetaSection(const QString& heading, const QString& summary, const QStringList& warnings);
QString legacyPageEnd();
QString legacyHeadingHtml(const QString& css, const QString& inner);
QString legacyParagraphHtml(const QString& css, const QString& inner);
QString legacyPageBreakHtml();
QString legacyTextBoxHtml(const QString& text);
// The visible remainder of a field instruction ("SHAPE ... MERGEFORMAT").
bool isLegacyFieldRemainder(const QString& text);

// Tables: the opening tag and colgroup from column widths in twips, a row's
// height attribute, and one border declaration ("none" for width 0).
QString legacyTableOpenHtml(const std::vector<int>& columnWidths);
QString legacyRowAttribute(int heightTwips);
QString legacyBorderDeclaration(const char* side, int widthEighths);
QString legacyCellHtml(const QString& attributes, const QString& content);

// Floating text boxes, placed one below the other in top order.
struct LegacyFloatingBox {
    std::int64_t leftTwips = 0;
    std::int64_t topTwips = 0;
    std::int64_t widthTwips = 0;
    std::int64_t heightTwips = 0;
    QString text;
};
QString legacyFloatingBoxesHtml(std::vector<LegacyFloatingBox> boxes);
