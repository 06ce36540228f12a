#pragma once

// The Word 97-2003 reader's own records and steps, shared by its source
// files and reachable from tests. Callers outside the legacy readers use
// LegacyOfficeParser::readWordDocument.

#include "legacy_office/legacy_office_document.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <vector>

struct WordPiece {
    std::uint32_t cpStart = 0;
    std::uint32_t cpEnd = 0;
    std::uint32_t fc = 0; // byte offset in the WordDocument stream
    bool compressed = false;
};

struct WordStyleDefinition {
    std::uint16_t sti = 0;
    std::uint16_t istdBase = 0x0FFF;
    bool isParagraphStyle = false;
    QByteArray paragraphUpx;
    QByteArray characterUpx;
};

struct WordStyleProperties {
    LegacyParagraphStyle paragraphStyle;
    LegacyCharacterStyle characterStyle;
    int headingLevel = 0;
};

struct WordStylesheet {
    std::map<std::uint16_t, WordStyleProperties> styles;
    WordStyleProperties defaultProperties;

    bool empty() const { return styles.empty(); }
    const WordStyleProperties& properties(std::uint16_t istd) const;
};

// Table-row geometry and borders of a row-end paragraph, beyond what the
// cell list holds.
struct WordRowFormat {
    std::vector<int> cellEdges; // itcMac + 1 cell boundaries, twips
    // Table borders in eighths of a point: top, left, bottom, right, inside
    // horizontal, inside vertical; 0 = none, -1 = not given.
    int borders[6] = {-1, -1, -1, -1, -1, -1};
};

struct WordParagraphRecord {
    std::uint32_t cpStart = 0;
    std::uint32_t cpEnd = 0;
    LegacyParagraphStyle paragraphStyle;
    LegacyCharacterStyle characterStyle;
    int headingLevel = 0;
    bool inTable = false;
    bool rowEnd = false;
    int cellCount = 0;
    std::vector<int> cellWidths;
    int rowHeight = 0;
    std::vector<LegacyTableCellStyle> cellStyles;
    WordRowFormat rowFormat;
};

struct WordCharacterRun {
    std::uint32_t cpStart = 0;
    std::uint32_t cpEnd = 0;
    LegacyCharacterStyle characterStyle;
    QByteArray grpprl;
    int pictureOffset = -1;
};

struct WordShapeAnchor {
    std::int32_t spid = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    bool valid = false;
};

struct WordDrawingShape {
    std::int32_t spid = 0;
    std::int32_t textBoxId = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    bool valid = false;
};

struct WordGroupContext {
    std::int32_t spid = 0;
    std::int32_t groupLeft = 0, groupTop = 0, groupRight = 0, groupBottom = 0;
    std::int32_t anchorLeft = 0, anchorTop = 0, anchorRight = 0, anchorBottom = 0;
    bool groupValid = false;
    bool anchorValid = false;
};

struct WordTextBoxBreak {
    std::uint32_t cpStart = 0;
    std::uint32_t cpEnd = 0;
    std::int16_t textBoxIndex = 0;
};

struct WordTextBoxEntry {
    QString text;
    WordDrawingShape shape;
    bool hasShape = false;
};

// Inline pictures already extracted in this document, by Data-stream
// location, so that many anchors on one picture share its bytes.
struct WordPictureCache {
    struct Entry {
        QByteArray image;
        bool sawMetafile = false;
    };
    std::map<int, Entry> byLocation;
    int runs = 0;
    std::int64_t bytes = 0;
    bool capped = false; // a picture was left out because the caps were reached
};

// A field the run walk is inside of.
struct WordOpenField {
    QString instruction;
    bool inResult = false;     // past its separator
    QString enclosingHyperlink; // the link to restore at its end
};

// A picture the text anchors as a drawing (U+0008), with the size of its anchor.
struct WordFloatingPicture {
    QByteArray image;
    int widthTwips = 0;
    int heightTwips = 0;
    bool metafile = false; // a WMF, EMF or PICT picture, which is not shown
};

// A Word document embedded as an object, read from its storage, and the
// result of the field that shows it (whose preview picture it replaces).
struct WordEmbeddedDocument {
    std::uint32_t resultStart = 0; // the field's separator
    std::uint32_t resultEnd = 0;   // the field's end mark
    std::vector<LegacyOfficeBlock> blocks;
};

// The walk of one paragraph's characters into runs.
struct WordRunState {
    QString pendingText;
    LegacyCharacterStyle style;
    std::vector<WordOpenField> fields; // innermost last
    // Indices into `fields` of those still in their instruction, innermost
    // last: a field in another's instruction is part of that instruction.
    std::vector<std::size_t> openInstructions;
    QString hyperlink;
    bool inFieldCode = false;
    bool sawMetafile = false;
    int maxSizeHalfPoints = 0;
    std::vector<LegacyRun> runs;
    WordPictureCache* pictures = nullptr; // shared per document; may be null
    // Pictures by the position of their drawing anchor, and the position of
    // the next character walked; the map may be null.
    const std::map<std::uint32_t, WordFloatingPicture>* floatingPictures = nullptr;
    std::uint32_t position = 0;
    // Field results whose pictures are previews of embedded documents shown
    // in their place; may be null.
    const std::vector<WordEmbeddedDocument>* embeddedDocuments = nullptr;
};

// Text and recovery.
QString recoverReadableText(const QByteArray& bytes, int codePage);

// Fonts, stylesheet and property modifiers.
std::vector<QString> readWordFontTable(const QByteArray& table, int fc, int lcb);
WordStylesheet readWordStylesheet(const QByteArray& stsh, const std::vector<QString>& fonts, QStringList* warnings);
WordStyleDefinition parseWordStyleDefinition(const QByteArray& std, int cbSTDBaseInFile);
WordStyleProperties resolveWordStyle(std::uint16_t istd, const std::map<std::uint16_t, WordStyleDefinition>& definitions,
                                     std::map<std::uint16_t, WordStyleProperties>* cache,
                                     const std::vector<QString>& fonts, bool* cycleFound);
int wordSprmOperandLength(const QByteArray& bytes, int operandPos, int end, std::uint16_t sprm);
// The Data stream offset a sprmPHugePapx in [start, end) names, -1 without one:
// a paragraph whose properties outgrow its page keeps them there.
std::int64_t wordHugePapxOffset(const QByteArray& bytes, int start, int end);
void applyWordCharacterSprms(const QByteArray& bytes, int start, int end, const std::vector<QString>& fonts,
                             LegacyCharacterStyle* style, int* pictureOffset);
void applyWordParagraphSprms(const QByteArray& bytes, int start, int end, LegacyParagraphStyle* style, bool* inTable,
                             bool* rowEnd, int* cellCount, std::vector<int>* cellWidths,
                             std::vector<LegacyTableCellStyle>* cellStyles, int* rowHeight,
                             WordRowFormat* rowFormat = nullptr);
// The value of a one-byte flag modifier in a list (false when absent).
bool wordSprmFlag(const QByteArray& grpprl, std::uint16_t sprm);
void applyWordTableShading(const QByteArray& bytes, int operandPos, int operandLength, int firstCell, bool shd80,
                           std::vector<LegacyTableCellStyle>* cells);
QString wordShadingColor(const QByteArray& bytes, int pos);
QString wordColorRefToCss(std::uint32_t colorRef);
QString wordIcoColor(int ico);
LegacyTableCellStyle readWordTc80(const QByteArray& bytes, int pos);
// A BRC80: -1 when it is all zero (the table's borders apply) or does not
// fit, 0 for no border, else its width in eighths of a point.
int wordBorderEighths(const QByteArray& bytes, int pos);
// A BRC (8 bytes): 0 for no border, else its width; -1 when it does not fit.
int wordBorderEighths2000(const QByteArray& bytes, int pos);

// Bin tables.
std::vector<WordParagraphRecord> readWordParagraphRecords(const QByteArray& wordDocument, const QByteArray& table,
                                                          std::uint32_t fc, std::uint32_t lcb,
                                                          const std::vector<WordPiece>& pieces,
                                                          const WordStylesheet* stylesheet,
                                                          const QByteArray& dataStream = QByteArray());
std::vector<WordCharacterRun> readWordCharacterRuns(const QByteArray& wordDocument, const QByteArray& table,
                                                    std::uint32_t fc, std::uint32_t lcb,
                                                    const std::vector<WordPiece>& pieces,
                                                    const std::vector<QString>& fonts);
// A stretch of a bin-table entry that lies in one piece, in character
// positions; `entryEnd` marks the stretch that holds the entry's last byte.
struct WordBinSegment {
    std::uint32_t cpStart = 0;
    std::uint32_t cpEnd = 0;
    std::size_t entry = 0;
    bool entryEnd = false;
};
// The stretches of the file-offset ranges [fcs[2i], fcs[2i+1]) that the
// pieces hold, sorted by position. Ranges no piece holds (text a fast save
// left behind) give nothing.
std::vector<WordBinSegment> mapWordBinRanges(const std::vector<std::uint32_t>& fcs, const std::vector<WordPiece>& pieces);

// Sections: the position of each section mark (the U+000C that ends every
// section but the last), true when the next section goes on on the same page.
std::map<std::uint32_t, bool> readWordSectionMarks(const QByteArray& wordDocument, const QByteArray& table,
                                                   std::uint32_t fc, std::uint32_t lcb);

// Fields and links.
QString wordFieldLinkTarget(const QString& instruction);
QString sanitizeWordLinkTarget(const QString& target);
// The text with every field instruction and field mark removed: what a
// reader sees of the fields, their results.
QString withoutWordFieldInstructions(const QString& text);
// The same rule a character at a time: a walk skips from a field begin to its
// separator or end, and a field inside an instruction is part of that
// instruction, its result too. It keeps a count of the fields still in their
// instruction, so deep nesting costs no more per character than none.
class WordFieldSkipper {
public:
    // True when the character is shown (false for field marks and instructions).
    bool shows(std::uint16_t c);

private:
    std::vector<bool> inResult_; // per open field, innermost last
    std::size_t instructions_ = 0; // open fields not yet past their separator
};

// Paragraphs, runs and tables.
struct WordStoryContext {
    std::vector<QString> fonts;
    QByteArray dataStream;
    std::map<std::uint32_t, bool> sectionMarks; // position -> continuous
    std::map<std::uint32_t, WordFloatingPicture> floatingPictures;
    std::vector<WordEmbeddedDocument> embeddedDocuments; // by position
};
// Tables and paragraphs in text order: a Table block where each table
// stands, Heading, Paragraph and PageBreak blocks around them. True when
// any block was added.
bool buildWordBlocks(const QString& text, const std::vector<WordParagraphRecord>& paragraphs,
                     const std::vector<WordCharacterRun>& runs, const WordStoryContext& context,
                     LegacyOfficeDocument* doc);
void buildWordPlainBlocks(const QString& text, LegacyOfficeDocument* doc);
void appendWordRunText(const QString& piece, const LegacyCharacterStyle& style, int pictureOffset,
                       const QByteArray& dataStream, WordRunState* state);
void flushWordRun(WordRunState* state);
QString wordCellText(const QString& text, std::uint32_t cpStart, std::uint32_t cpEnd);

// Pictures and text boxes.
bool wordPictureSize(const QByteArray& data, int offset, int* widthTwips, int* heightTwips);
std::map<int, WordShapeAnchor> readWordShapeAnchors(const QByteArray& table, std::uint32_t fc, std::uint32_t lcb);
void walkWordDrawing(const QByteArray& table, int start, int end, int depth, const WordGroupContext& context,
                     const std::map<int, WordShapeAnchor>* anchors, std::vector<WordDrawingShape>* shapes);
std::vector<WordTextBoxBreak> readWordTextBoxBreaks(const QByteArray& table, int fc, std::uint32_t lcb);
// The pictures drawn over the text, by the position of their anchors: the
// shape anchors (PlcfSpa at spa), the drawing group and its picture store
// (at dgg in the table stream, the pictures themselves in the WordDocument
// stream or in the store).
std::map<std::uint32_t, WordFloatingPicture> readWordFloatingPictures(const QByteArray& wordDocument,
                                                                      const QByteArray& table, std::uint32_t spaFc,
                                                                      std::uint32_t spaLcb, std::uint32_t dggFc,
                                                                      std::uint32_t dggLcb);
void addWordTextBoxEntry(std::vector<WordTextBoxEntry>* entries, const QString& text, const WordDrawingShape* shape);
void buildWordTextBoxBlocks(const QString& textBoxStory, const std::vector<WordDrawingShape>& shapes,
                            const std::vector<WordTextBoxBreak>& breaks, LegacyOfficeDocument* doc);
