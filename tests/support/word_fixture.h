#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

// Builders for Word 97-2003 fixtures: the binary tables one by one (FIB,
// piece table, formatted disk pages, stylesheet, font table, modifiers,
// shape anchors, text-box breaks, OfficeArt records, PICF) and whole
// documents made of paragraphs and runs, as streams or as a compound file.
namespace word_fixture {

QByteArray le16(std::uint16_t value);
QByteArray le32(std::uint32_t value);

// Property modifiers.
QByteArray sprm(std::uint16_t id, const QByteArray& operand);
QByteArray sprm8(std::uint16_t id, std::uint8_t value);
QByteArray sprm16(std::uint16_t id, std::uint16_t value);
QByteArray sprm32(std::uint16_t id, std::uint32_t value);
// A variable-length modifier: length byte, then the bytes.
QByteArray sprmVariable(std::uint16_t id, const QByteArray& bytes);
// sprmTDefTable from cell edges (itcMac + 1 values) and optional 20-byte cells.
QByteArray tableDefinition(const std::vector<int>& edges, const std::vector<QByteArray>& cells = {});
// One TC80: flags, then four borders of the given width and type.
QByteArray tc80(std::uint16_t flags, int borderEighths = 0, int borderType = 0);
// One 10-byte SHD.
QByteArray shd(std::uint32_t fore, std::uint32_t back, std::uint16_t ipat);

// Stylesheet and fonts.
struct Style {
    bool present = true; // false writes an empty slot
    std::uint16_t sti = 0;
    std::uint16_t istdBase = 0x0FFF;
    bool paragraph = true;
    QByteArray paragraphGrpprl;
    QByteArray characterGrpprl;
    QString name = QStringLiteral("Normal");
};
QByteArray stylesheet(const std::vector<Style>& styles);
QByteArray fontTable(const QStringList& names);

// Piece table.
struct Piece {
    std::uint32_t cpStart = 0;
    std::uint32_t cpEnd = 0;
    std::uint32_t fc = 0; // as stored: bit 30 marks 8-bit text at half the value
};
std::uint32_t compressedFc(std::uint32_t byteOffset);
QByteArray clx(const std::vector<Piece>& pieces, const QByteArray& prcs = QByteArray());

// Formatted disk pages (512 bytes each) and their bin table.
struct PapxEntry {
    std::uint32_t fcStart = 0;
    std::uint32_t fcEnd = 0;
    std::uint16_t istd = 0;
    QByteArray grpprl;
    bool noProperties = false; // bOffset 0
};
QByteArray papxFkp(const std::vector<PapxEntry>& entries, int crunOverride = -1);
struct ChpxEntry {
    std::uint32_t fcStart = 0;
    std::uint32_t fcEnd = 0;
    QByteArray grpprl; // empty: rgb 0
};
QByteArray chpxFkp(const std::vector<ChpxEntry>& entries, int crunOverride = -1);
QByteArray plcBte(const std::vector<std::uint32_t>& fcs, const std::vector<std::uint32_t>& pages);
// How many entries of `entries` from `first` fit one page.
int papxEntriesPerPage(const std::vector<PapxEntry>& entries, std::size_t first);
int chpxEntriesPerPage(const std::vector<ChpxEntry>& entries, std::size_t first);

// Drawing tables.
struct Anchor {
    std::int32_t spid = 0;
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};
// Anchor i stands at character position cps[i], or i when `cps` is empty.
QByteArray plcfSpa(const std::vector<Anchor>& anchors, const std::vector<std::uint32_t>& cps = {});
QByteArray plcfTxbxBkd(const std::vector<std::uint32_t>& cps, const std::vector<std::int16_t>& textBoxIndexes);
QByteArray officeArt(int version, int instance, std::uint16_t type, const QByteArray& body);
QByteArray rect32(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);
// A text-box shape container (type 202) with its spid, text id and child anchor.
QByteArray textBoxShape(std::int32_t spid, std::int32_t textBoxId, const QByteArray& childAnchor);

// A drawing group whose picture store holds `blips` (each embedded in its
// FBSE), then one drawing of picture shapes: spid and store entry (1-based).
QByteArray drawingGroup(const std::vector<QByteArray>& blips, const std::vector<std::pair<std::int32_t, int>>& shapes);

// Pictures.
QByteArray picf(std::int32_t lcb, std::uint16_t cbHeader = 68, std::int16_t mm = 0x64, std::int16_t dxaGoal = 0,
                std::int16_t dyaGoal = 0, std::uint16_t mx = 0, std::uint16_t my = 0);
// A BLIP record: header, the identifiers (16 bytes, or 32 when `twoIds`), one tag byte, the picture.
QByteArray blip(std::uint16_t type, int instance, const QByteArray& picture, bool twoIds = false);
QByteArray pngPicture(int width, int height);
// A bare 8-bit DIB (40-byte header, 256-entry palette).
QByteArray dib8(int width, int height);

// File Information Block.
struct Fib {
    std::uint16_t wIdent = 0xA5EC;
    std::uint16_t lid = 0x0409;
    std::uint16_t flags = 0x0200; // fWhichTblStm: 1Table
    std::uint32_t fcMin = 0;
    std::uint32_t fcMac = 0;
    int csw = 14;
    int cslw = 22;
    int cbRgFcLcb = 93;
    std::int32_t cbMac = 0;
    std::int32_t ccp[8] = {}; // ccpText, ccpFtn, ccpHdd, ccpMcr, ccpAtn, ccpEdn, ccpTxbx, ccpHdrTxbx
    std::map<int, std::pair<std::uint32_t, std::uint32_t>> pairs; // index -> (fc, lcb)
};
QByteArray fib(const Fib& fib);
// Offset of pair k in a FIB written with these counts.
int fibPairOffset(const Fib& fib, int k);

// Whole documents.
struct Run {
    int length = 0; // characters
    QByteArray grpprl;
};
struct Paragraph {
    QString text; // without the final paragraph mark
    QByteArray grpprl;
    std::uint16_t istd = 0;
    std::vector<Run> runs; // the rest of the paragraph has no character properties
    QChar mark = QChar(0x000D);
};
struct Document {
    std::vector<Paragraph> paragraphs;
    QString textBoxStory;
    bool compressed = true;
    bool piecePerParagraph = false; // one piece-table entry per paragraph instead of one for the text
    Fib fib;
    std::vector<Style> styles = {Style()};
    QStringList fonts = {QStringLiteral("Times New Roman"), QStringLiteral("Arial")};
    QByteArray data; // Data stream
    std::map<int, QByteArray> tableBlobs; // FIB pair -> bytes appended to the table stream
};
struct Streams {
    QByteArray wordDocument;
    QByteArray table;
    QByteArray data;
    std::uint32_t textOffset = 0;
};
Streams buildStreams(const Document& document);
QByteArray buildFile(const Document& document);
// The compound file of ready streams (table named after the FIB flag).
QByteArray fileOf(const Streams& streams, bool tableIsOne = true);

// A Word 6.0/95 file: its FIB, 8-bit text and, when `complex`, a piece
// table (in the WordDocument stream, as that format keeps it) that puts the
// second half of the text before the first in the file.
QByteArray word6File(const QByteArray& text, bool complex, std::uint16_t lid = 0x0409);

} // namespace word_fixture
