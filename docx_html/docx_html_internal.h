#pragma once

#include "core/html_nesting.h"
#include "core/ooxml.h"
#include "core/zip_archive.h"
#include "docmodel/docx_html_shared.h"

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <functional>
#include <map>
#include <vector>

// The builder's steps, shared by its source files and the tests.
namespace docx_html {

// Limits against hostile packages, in one place.
// - At most kMaxEmbeddedPictures pictures enter one result's images.
// - Decoded pictures of one conversion (embedded and anchored alike) hold at
//   most kMaxDecodedBytes; a picture part is decoded once however often it
//   is used. Each picture is decoded within bounded_image's pixel limit and
//   kept at no more than kPicturePixelsPerPoint of its shown size (at most
//   kMaxPictureSide pixels on its longer side).
// - Tables and content controls open inside one another: kMaxNesting; deeper
//   content is left out.
// - Tables inside tables keep their grid for the rich-text engine's bound
//   (html::kMaxTableNesting levels); a deeper table's cells follow on as
//   paragraphs in the deepest cell written.
// - A table grid counts at most kMaxGridColumns columns, so a spanning cell
//   cannot ask the rich-text engine for a table millions of columns wide.
// - List levels are 0..kMaxListLevel, as in the file format.
// - A basedOn chain is followed for at most kMaxStyleChain styles.
constexpr int kMaxEmbeddedPictures = 120;
constexpr qint64 kMaxDecodedBytes = qint64(256) * 1024 * 1024;
constexpr double kPicturePixelsPerPoint = 4.0;
constexpr int kMaxPictureSide = 4096;
constexpr int kMaxNesting = 64;
constexpr int kMaxTableNesting = html::kMaxTableNesting;
constexpr int kMaxGridColumns = 1024;
constexpr int kMaxListLevel = 8;
constexpr int kMaxStyleChain = 64;

using Relationships = ooxml::Relationships;

// Working state of one conversion beyond the result: the running picture
// number, the decoded pictures by part and their memory, and the depth of
// the tables and content controls being written.
struct DocxConversionState {
    int imageCounter = 0;
    qint64 decodedBytes = 0;
    std::map<QString, QImage> decodedParts; // a null image: the part failed or did not fit
    int nesting = 0;
    int tableDepth = 0; // tables written with their grid, one inside the other
};

// --- Styles (word/styles.xml) -------------------------------------------------

struct DocxStyleInfo {
    QString name;
    QString basedOn;
    QString paragraphCss;
    QString runCss;
    QString numId;
    int ilvl = -1;
    int headingLevel = 0;
    bool isDefault = false;
    QString type; // "paragraph", "character", "table", "numbering"; empty = paragraph
    int bidi = -1; // the style's own w:bidi: 1, 0, or -1 when it gives none
};
using DocxStyleMap = std::map<QString, DocxStyleInfo>;

DocxStyleMap readDocxStyles(const ZipArchive& package);
int headingLevelFromStyleName(const QString& text);
int headingLevelOfStyle(const QString& styleId, const DocxStyleMap& styles, QStringList* visited = nullptr);
QString defaultParagraphStyleId(const DocxStyleMap& styles);
bool styleNumbering(const QString& styleId, const DocxStyleMap& styles, QString* numIdOut, int* ilvlOut,
                    QStringList* visited = nullptr);
QString styleParagraphCss(const QString& styleId, const DocxStyleMap& styles, QStringList* visited = nullptr);
QString styleRunCss(const QString& styleId, const DocxStyleMap& styles, QStringList* visited = nullptr);
bool isOversizedHeading(const pugi::xml_node& paragraph, const DocxStyleMap& styles);
QString paragraphPlainText(const pugi::xml_node& node);
int maxFontSizeHalfPoints(const pugi::xml_node& node);

// --- Property CSS ---------------------------------------------------------------

// Alignment and indents come out by side of the paragraph's direction
// ("text-align:start", "margin-start:" ...); visualParagraphCss names the
// sides once the direction is known.
QString paragraphPropertiesCss(const pugi::xml_node& pPr);
QString visualParagraphCss(const QString& css, bool rightToLeft);
// The paragraph's w:bidi: 1 on, 0 off, -1 not given.
int paragraphBidi(const pugi::xml_node& pPr);
// The bidi of the nearest style in the chain that gives one; false when none does.
bool styleBidi(const QString& styleId, const DocxStyleMap& styles);
QString runPropertiesCss(const pugi::xml_node& rPr);
QString fontFamilyCss(const pugi::xml_node& rPr);

// --- Numbering (word/numbering.xml) ---------------------------------------------

struct DocxNumberingLevel {
    QString numFmt;
    QString lvlText;
    QString paragraphCss;
    int start = 1;
};

struct DocxNumbering {
    std::map<QString, QString> numToAbstract;
    std::map<QString, std::map<int, DocxNumberingLevel>> abstractLevels;
};

// Counters per numbering instance, index = level.
using DocxNumberState = std::map<QString, std::vector<int>>;

DocxNumbering readDocxNumbering(const ZipArchive& package);
QString docxParagraphListLabel(const pugi::xml_node& node, const DocxNumbering& numbering, DocxNumberState* state,
                               QString* levelCss, int* levelOut);
QString docxListLabel(const QString& numId, int ilvl, const DocxNumbering& numbering, DocxNumberState* state,
                      QString* levelCss, int* levelOut);
QString formatListNumber(int value, const QString& numFmt);
QString alphabeticListNumber(int value, QChar firstLetter);
QString romanListNumber(int value);
const QString& docxBulletLabel();

// --- Paragraphs and runs --------------------------------------------------------

QString docxParagraphHtml(const ZipArchive& package, const pugi::xml_node& paragraph,
                          const Relationships& relationships, const DocxStyleMap& styles,
                          const DocxNumbering& numbering, DocxNumberState* numberState, DocxHtmlResult* result,
                          DocxConversionState* state);
QString docxRunHtml(const ZipArchive& package, const pugi::xml_node& run, const Relationships& relationships,
                    DocxHtmlResult* result, DocxConversionState* state, const QString& inheritedRunCss);
QString docxNodeText(const pugi::xml_node& node);

// --- Tables -----------------------------------------------------------------------

// One cell of a row as the grid sees it.
struct DocxGridCell {
    int startColumn = 0;
    bool continuation = false; // a vertical-merge continuation
};

struct DocxTableLayout {
    std::vector<int> gridWidths;
    qint64 totalWidth = 0;
    QString align;
    QString css;
    pugi::xml_node borders;
    pugi::xml_node cellMargins;
    std::vector<std::vector<DocxGridCell>> rows; // the direct tr children, their tc children
};

DocxTableLayout readDocxTableLayout(const pugi::xml_node& tbl);
QString docxTableHtml(const ZipArchive& package, const pugi::xml_node& tbl, const Relationships& relationships,
                      const DocxStyleMap& styles, const DocxNumbering& numbering, DocxNumberState* numberState,
                      DocxHtmlResult* result, DocxConversionState* state);
QStringList docxTableHtmlChunks(const ZipArchive& package, const pugi::xml_node& tbl,
                                const Relationships& relationships, const DocxStyleMap& styles,
                                const DocxNumbering& numbering, DocxNumberState* numberState,
                                DocxHtmlResult* result, DocxConversionState* state);
QString wrapDocxTableHtml(const QString& rowsHtml, const DocxTableLayout& layout);
int docxGridSpan(const pugi::xml_node& tc);
bool isVMergeContinuation(const pugi::xml_node& tc);
// Rows the cell starting at `startColumn` of row `rowIndex` spans downwards.
int docxRowSpan(const DocxTableLayout& layout, int rowIndex, int startColumn);
QString docxCellPaddingCss(const pugi::xml_node& tableCellMargins, const pugi::xml_node& cellMargins);
int docxCellMarginTwips(const pugi::xml_node& marginsElement, const char* side, int defaultTwips);
QString docxCellBorderCss(const pugi::xml_node& tableBorders, const pugi::xml_node& cellBorders, const char* side,
                          const char* insideName, bool outer);
QString docxBorderCss(const pugi::xml_node& borderElement, const QString& side);
int intAttribute(const pugi::xml_node& node, const char* name, int defaultValue);
// Six hex digits, as written; empty for anything else ("auto", short, not hex).
QString hexColorAttribute(const QString& value);

// --- Drawings and pictures --------------------------------------------------------

enum DocxPlacement : int { Inline = 0, FloatLeft = 1, FloatRight = 2, Block = 3 };

QString docxPictureHtml(const ZipArchive& package, const pugi::xml_node& node, const Relationships& relationships,
                        DocxHtmlResult* result, DocxConversionState* state);
DocxPlacement docxDrawingPlacement(const pugi::xml_node& node);
void docxPlacementCss(DocxPlacement placement, QString* floatCss, QString* align);
QString docxImageTag(const QString& source, double widthPt, double heightPt, const QString& floatCss,
                     const QString& align);
double cssLengthToPoints(QString length);
QString childText(const pugi::xml_node& node, const char* name);
bool hasFloatingObject(const pugi::xml_node& node);
void collectAnchoredObjects(const ZipArchive& package, const pugi::xml_node& node,
                            const Relationships& relationships, DocxHtmlResult* result,
                            DocxConversionState* state);
double anchorOffsetTwips(const pugi::xml_node& anchor, const char* name);
void collectIdsByName(const pugi::xml_node& node, const char* name, std::vector<QString>* ids);
// The picture of a part, decoded once per conversion within the limits
// above; null when it is missing, no picture or does not fit. `shownPt` is
// the size it will be shown at, when known.
QImage decodeDocxPicture(const ZipArchive& package, const QString& part, const QSizeF& shownPt,
                         DocxConversionState* state);

// --- Watermark ----------------------------------------------------------------------

bool containsWatermarkShape(const pugi::xml_node& node);
QString docxWatermarkHtml(const ZipArchive& package, const pugi::xml_node& node, const Relationships& relationships,
                          DocxHtmlResult* result, DocxConversionState* state);

// --- Notes ----------------------------------------------------------------------------

using DocxNoteMap = std::map<QString, QString>;

DocxNoteMap docxNotesFor(const ZipArchive& package, const QString& partPath, const DocxStyleMap& styles,
                         const DocxNumbering& numbering, DocxHtmlResult* result, DocxConversionState* state);
void assignDocxNoteNumbers(const std::vector<QString>& referenceIds, const DocxNoteMap& notes,
                           std::map<QString, int>* numbers);
QString docxNotesBlockHtml(const DocxNoteMap& notes, const std::map<QString, int>& numbers, const QString& heading);

// The part walk of headers, footers and notes: paragraphs and whole tables,
// content controls unwrapped.
QString docxPartHtml(const ZipArchive& package, const pugi::xml_node& parent, const Relationships& relationships,
                     const DocxStyleMap& styles, const DocxNumbering& numbering, DocxNumberState* numberState,
                     DocxHtmlResult* result, DocxConversionState* state);

// --- Driver ------------------------------------------------------------------------------

struct DocxSectionGeometry {
    int pageWidth = 12240;
    int pageHeight = 15840;
    int marginLeft = 1440;
    int marginRight = 1440;
    int marginTop = 1440;
    int marginBottom = 1440;
};

DocxSectionGeometry readDocxSectionGeometry(const pugi::xml_node& document);
QColor readDocxPageBackground(const pugi::xml_node& document);
QString docxHeaderPartPath(const pugi::xml_node& document, const Relationships& relationships);
QString docxFooterPartPath(const pugi::xml_node& document, const Relationships& relationships);
pugi::xml_node findHeaderReference(const pugi::xml_node& node, const QString& type);
pugi::xml_node findFooterReference(const pugi::xml_node& node, const QString& type);
bool hasLastRenderedPageBreak(const pugi::xml_node& node);
// Parses a part with the builder's options; false for a missing or broken part.
bool loadDocxPart(const ZipArchive& package, const QString& partName, pugi::xml_document* document);

// --- Palette ------------------------------------------------------------------------------

double relativeLuminance(const QColor& color);
bool isTooDarkTextForDark(const QColor& color);
bool isTooLightTextForLight(const QColor& color);
bool isTooLightBackgroundForDark(const QColor& color);
bool isTooDarkBackgroundForLight(const QColor& color);
QColor parseCssColor(QString value);
QString rewriteCssColorProperty(const QString& html, const QString& property,
                                const std::function<bool(const QColor&)>& test, const QString& replacement);
// adaptDocxHtmlToPalette for a given mode.
QString adaptDocxHtmlToMode(const QString& html, bool dark);

// Scoped count of the tables and content controls open in one conversion.
class NestingGuard {
public:
    explicit NestingGuard(DocxConversionState* state)
        : state_(state)
    {
        if (state_)
            ++state_->nesting;
    }
    ~NestingGuard()
    {
        if (state_)
            --state_->nesting;
    }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    // False once the content sits deeper than the limit (or depth is unknown).
    bool allowed() const { return state_ && state_->nesting <= kMaxNesting; }

private:
    DocxConversionState* state_;
};

} // namespace docx_html
