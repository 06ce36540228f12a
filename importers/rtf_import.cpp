/*
 * Reads RTF in one forward pass and builds a document's blocks, page settings, pictures and
 * warnings. One cursor is shared by the main loop and by the readers of font tables, colour
 * tables, pictures and skipped groups. Text bytes wait in a buffer until a brace or control word,
 * then are decoded and formatted with the state still in force. Finished paragraphs go to the body
 * or the open cell, cells to the open row, and rows to the body as tables. Font and colour tables
 * must precede the text that uses them, because their numbers are resolved as the text is read.
 */
#include "importers/rtf_import.h"

#include "core/bounded_image.h"
#include "core/color_value.h"
#include "core/convert_error.h"
#include "core/document_format.h"
#include "core/shared_file_reader.h"
#include "importers/import_limits.h"
#include "importers/paragraph_runs.h"
#include "platform/code_page.h"
#include "platform/symbol_font.h"

#include <QColor>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace docmodel {
namespace {

// The formatting state a group saves at '{' and restores at its '}'.
struct RtfState {
    // Holds no font name: currentCharProps() adds it from fontIndex when text is appended.
    CharProps chp;
    int fontIndex = -1; // no font
    ParaProps paraProps;
    // Set by \intbl and cleared by \pard; decides whether \par files its paragraph in the open
    // cell or in the body.
    bool inTable = false;
    int unicodeSkip = 1;
    bool inShapePicture = false; // in {\*\shppict}: only its picture shows
    // The paragraph's shading words: pattern colours (colour table indexes)
    // and the foreground's share in hundredths of a percent; -1 = not given.
    int shadingBack = -1;
    int shadingFore = -1;
    int shadingShare = -1;
};

// A control word as read from the data. `word` is a view into the importer's bytes, not a copy, so
// it is valid only as long as they are. `hasParameter` tells \b from \b0, which both have
// parameter 0 but mean on and off.
struct ControlWord {
    std::string_view word; // empty for a backslash before anything else
    int parameter = 0;
    bool hasParameter = false;
};

// A font table entry while it is being read. The name stays in raw bytes until the entry ends,
// because the charset or code page that decodes it may come at any point before that.
struct FontEntry {
    QByteArray nameBytes;
    int charset = -1;  // \fcharset
    int codePage = 0;  // \cpg, wins over the charset
};

enum class Word {
    Par, Pard, Uc, Plain, Bold, Italic, Strike, Underline, UnderlineNone, Super, Sub, NoSuperSub, FontSize,
    Font, Color, Highlight, AlignLeft, AlignCenter, AlignRight, AlignJustify, IndentLeft, IndentRight,
    IndentFirst, SpaceBefore, SpaceAfter, LineSpacing, LineMultiple, Tab, Line, Bullet, EmDash, EnDash,
    LeftQuote, RightQuote, LeftDoubleQuote, RightDoubleQuote, InTable, RowStart, CellBoundary, Cell, Row,
    PaperWidth, PaperHeight, MarginLeft, MarginRight, MarginTop, MarginBottom, SectionEnd, AnsiCodePage,
    RightToLeftParagraph, LeftToRightParagraph, CellBorderTop, CellBorderLeft, CellBorderBottom, CellBorderRight,
    RowBorderTop, RowBorderLeft, RowBorderBottom, RowBorderRight, RowBorderInsideH, RowBorderInsideV,
    ParagraphBorderTop, ParagraphBorderLeft, ParagraphBorderBottom, ParagraphBorderRight, ParagraphBorderBetween,
    ParagraphBox, BorderSingle, BorderThick, BorderDouble, BorderDotted, BorderDashed, BorderWave, BorderNone,
    BorderWidth, BorderColor, BorderSpace, CellShading, CellMergeFirst, CellMergeNext, CellTop, CellCenter,
    CellBottom, RowHeight, Hidden, ShadingBack, ShadingFore, ShadingShare,
};

// Finds the value for a word's exact, case-sensitive spelling. The map is built on the first call,
// and its keys view string literals, so they stay valid for the whole run.
const std::unordered_map<std::string_view, Word>& controlWords()
{
    static const std::unordered_map<std::string_view, Word> words {
        {"par", Word::Par}, {"pard", Word::Pard}, {"uc", Word::Uc}, {"plain", Word::Plain}, {"b", Word::Bold},
        {"i", Word::Italic}, {"strike", Word::Strike}, {"ul", Word::Underline}, {"ulnone", Word::UnderlineNone},
        {"super", Word::Super}, {"sub", Word::Sub}, {"nosupersub", Word::NoSuperSub}, {"fs", Word::FontSize},
        {"f", Word::Font}, {"cf", Word::Color}, {"highlight", Word::Highlight}, {"ql", Word::AlignLeft},
        {"qc", Word::AlignCenter}, {"qr", Word::AlignRight}, {"qj", Word::AlignJustify}, {"li", Word::IndentLeft},
        {"ri", Word::IndentRight}, {"fi", Word::IndentFirst}, {"sb", Word::SpaceBefore}, {"sa", Word::SpaceAfter},
        {"sl", Word::LineSpacing}, {"slmult", Word::LineMultiple}, {"tab", Word::Tab}, {"line", Word::Line},
        {"bullet", Word::Bullet}, {"emdash", Word::EmDash}, {"endash", Word::EnDash}, {"lquote", Word::LeftQuote},
        {"rquote", Word::RightQuote}, {"ldblquote", Word::LeftDoubleQuote}, {"rdblquote", Word::RightDoubleQuote},
        {"intbl", Word::InTable}, {"trowd", Word::RowStart}, {"cellx", Word::CellBoundary}, {"cell", Word::Cell},
        {"row", Word::Row}, {"paperw", Word::PaperWidth}, {"paperh", Word::PaperHeight},
        {"margl", Word::MarginLeft}, {"margr", Word::MarginRight}, {"margt", Word::MarginTop},
        {"margb", Word::MarginBottom}, {"sect", Word::SectionEnd}, {"ansicpg", Word::AnsiCodePage},
        {"rtlpar", Word::RightToLeftParagraph}, {"ltrpar", Word::LeftToRightParagraph},
        {"clbrdrt", Word::CellBorderTop}, {"clbrdrl", Word::CellBorderLeft}, {"clbrdrb", Word::CellBorderBottom},
        {"clbrdrr", Word::CellBorderRight}, {"trbrdrt", Word::RowBorderTop}, {"trbrdrl", Word::RowBorderLeft},
        {"trbrdrb", Word::RowBorderBottom}, {"trbrdrr", Word::RowBorderRight}, {"trbrdrh", Word::RowBorderInsideH},
        {"trbrdrv", Word::RowBorderInsideV}, {"brdrt", Word::ParagraphBorderTop}, {"brdrl", Word::ParagraphBorderLeft},
        {"brdrb", Word::ParagraphBorderBottom}, {"brdrr", Word::ParagraphBorderRight},
        {"brdrbtw", Word::ParagraphBorderBetween}, {"box", Word::ParagraphBox}, {"brdrs", Word::BorderSingle},
        {"brdrhair", Word::BorderSingle}, {"brdrsh", Word::BorderSingle}, {"brdrth", Word::BorderThick},
        {"brdrdb", Word::BorderDouble}, {"brdrtriple", Word::BorderDouble}, {"brdrdot", Word::BorderDotted},
        {"brdrdash", Word::BorderDashed}, {"brdrdashsm", Word::BorderDashed}, {"brdrdashd", Word::BorderDashed},
        {"brdrdashdd", Word::BorderDashed}, {"brdrwavy", Word::BorderWave}, {"brdrwavydb", Word::BorderWave},
        {"brdrnone", Word::BorderNone}, {"brdrnil", Word::BorderNone}, {"brdrtbl", Word::BorderNone},
        {"brdrw", Word::BorderWidth}, {"brdrcf", Word::BorderColor}, {"brsp", Word::BorderSpace},
        {"clcbpat", Word::CellShading}, {"clvmgf", Word::CellMergeFirst}, {"clvmrg", Word::CellMergeNext},
        {"clvertalt", Word::CellTop}, {"clvertalc", Word::CellCenter}, {"clvertalb", Word::CellBottom},
        {"trrh", Word::RowHeight}, {"v", Word::Hidden}, {"cbpat", Word::ShadingBack},
        {"cfpat", Word::ShadingFore}, {"shading", Word::ShadingShare},
    };
    return words;
}

// Destinations whose groups hold nothing to show.
bool isSkippedDestination(std::string_view word)
{
    // The whole word must match. \nonshppict is the fallback copy of a picture that \shppict also
    // carries; skipping it keeps the picture from showing twice.
    static const std::string_view skipped[] = {
        "stylesheet", "info",      "object",     "header",          "footer",     "nonshppict",
        "headerl",    "headerr",   "headerf",    "footerl",    "footerr",         "footerf",
        "footnote",   "annotation", "listtable", "listoverridetable", "revtbl",   "rsidtbl",
        "generator",  "themedata", "colorschememapping", "latentstyles", "datafield", "objdata",
    };
    return std::find(std::begin(skipped), std::end(skipped), word) != std::end(skipped);
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value of a hex digit; callers take a negative result as "not a digit". Going through uint8_t
// keeps a byte of 0x80 or more from being sign-extended into another UTF-16 unit.
int hexValue(char c)
{
    return color_value::hexDigit(char16_t(std::uint8_t(c)));
}

// Narrows a 64-bit result to the importer's parameter range. Sums and products are done in 64 bits
// and passed through here, so extreme numbers in a file end at a limit instead of overflowing an
// int.
int saturatedInt(std::int64_t value)
{
    return int(std::clamp(value, import_limits::kMinRtfParameter, import_limits::kMaxRtfParameter));
}

// A cell of the row being defined: what its words before \cellx said.
struct CellDefinition {
    // The defaults stand for a cell whose words name no border, fill, merge or alignment; \cellx
    // stores a copy and starts again from them.
    CellBorders borders;
    QColor shading;
    int vMerge = TableCell::kNoMerge;
    int verticalAlign = TableCell::kTop;
};

// Twips of a border width as eighths of a point; a drawn border keeps at least one.
int borderEighths(int twips)
{
    // A twip is 1/20 point, so eighths are twips * 8 / 20. \brdrw15 gives 6 (0.75 pt); \brdrw1
    // gives 0.4, which rounds to 0 and is raised to 1.
    return twips <= 0 ? 0 : std::max(1, int(std::lround(twips * 0.4)));
}

// A one-use reader: construct it, call run() once, then take `body` and `section`. It keeps a
// pointer to the bytes and a reference to the document, so both must outlive it. Pictures and
// warnings go straight into the document, while blocks stay in `body`. It must not be copied or
// moved during a run, since borderTargets_ points at its own members.
class RtfImporter {
public:
    RtfImporter(const QByteArray& bytes, Document& document)
        : data_(bytes.constData()), size_(bytes.size()), document_(document), runs_(document)
    {
    }

    void run();

    // The main story in file order: paragraphs outside tables from endParagraph(), tables from
    // endRow().
    std::vector<Block> body;
    Section section; // Letter with one-inch margins until the file sets the page

private:
    bool atEnd() const { return pos_ >= size_; }
    // Not bounds-checked: callers compare the offset with size_ first.
    char at(int offset) const { return data_[offset]; }

    ControlWord readControlWord();
    void skipBinary(const ControlWord& word);
    void skipGroup();
    void openGroup();
    void enterGroup();
    void leaveGroup();
    void readFontTable();
    void readColorTable();
    void skipUnicodeFallback();
    void handle(const ControlWord& word);
    void readPicture();
    void targetBorders(std::initializer_list<Border*> borders);
    void setBorderStyle(int style);
    void applyParagraphShading();

    QString decode(const QByteArray& bytes, int codePage) const;
    int fontCodePage(int fontIndex) const;
    QString currentFontName() const;
    void flushPending();
    void appendText(const QString& text);
    CharProps currentCharProps() const;
    void endParagraph(std::vector<Block>& target);
    void endCell();
    void endRow();
    QColor tableColor(const ControlWord& word) const;

    const char* data_;
    int size_;
    // The next unread byte. Readers that look ahead compare with size_ before they move it.
    int pos_ = 0;
    Document& document_;
    std::map<int, QString> fontTable_;
    std::map<int, int> fontCodePages_; // fonts whose charset or \cpg names a code page
    // Indexed by the number in \cf, \highlight and the like. An invalid QColor is an automatic or
    // unusable entry and still takes its place, so later numbers stay right.
    std::vector<QColor> colorTable_;
    // From \ansicpg; used for bytes whose font names no code page, or one that cannot be
    // converted.
    int ansiCodePage_ = code_page::kAnsiCodePage;
    // One saved state for each open group up to the depth limit; state_ itself is the current one.
    std::vector<RtfState> groupStack_;
    std::int64_t extraDepth_ = 0; // groups open beyond the depth limit
    bool warnedDepth_ = false;
    std::int64_t textChars_ = 0; // characters kept, all stories together
    std::int64_t cells_ = 0;     // table cells kept
    bool textFull_ = false;      // text past its limit is left out
    bool cut_ = false;           // text or cells past a limit were left out
    void noteCut();
    RtfState state_;
    // Text bytes not yet decoded. They belong to the current state_, so flushPending() has to run
    // before anything changes the font or formatting.
    QByteArray pendingBytes_;

    ParagraphRuns runs_;
    // True once text or a picture has gone into runs_ since the last paragraph end, so that
    // leftover content is closed at the end of a cell, row or file.
    bool paragraphOpen_ = false;

    // A \trowd was read and its row is not closed yet.
    bool rowPending_ = false;
    // The \cellx positions in twips. Filled and cleared together with cellDefinitions_, so index i
    // in both describes the same cell.
    std::vector<int> cellBoundaries_;
    std::vector<CellDefinition> cellDefinitions_; // one per \cellx
    CellDefinition pendingCell_;                  // the words before the next \cellx
    ParagraphBorders rowBorders_;
    Border rowInsideH_;
    Border rowInsideV_;
    int rowHeight_ = 0; // \trrh: at least, or exactly when negative
    // Points into pendingCell_, the row borders or state_.paraProps. These are assigned in place,
    // so the pointers stay valid when a group closes or \pard resets the paragraph.
    std::vector<Border*> borderTargets_;          // the sides the next border words describe
    // The finished cells of the open row, each with its blocks.
    std::vector<std::vector<Block>> rowCells_;
    // The finished paragraphs of the cell still being filled.
    std::vector<Block> cellBlocks_;
};

// From the byte after the backslash: letters, an optional '-', digits (read
// in 64 bits, saturated) and one space that ends the word.
ControlWord RtfImporter::readControlWord()
{
    // For "\li-720 x" the result is word "li" and parameter -720, and the cursor stops at the x.
    // For "\b" followed by a backslash there is no parameter, and the next word is left unread.
    ControlWord result;
    const int start = pos_;
    while (!atEnd() && isLetter(at(pos_)))
        ++pos_;
    result.word = std::string_view(data_ + start, std::size_t(pos_ - start));
    bool negative = false;
    if (!atEnd() && at(pos_) == '-') {
        negative = true;
        ++pos_;
    }
    std::int64_t value = 0;
    while (!atEnd() && isDigit(at(pos_))) {
        // Past the int range the value only has to stay there.
        value = std::min<std::int64_t>(value * 10 + (at(pos_) - '0'), import_limits::kMaxRtfParameter + 1);
        result.hasParameter = true;
        ++pos_;
    }
    // The digits were capped one above the maximum, so negating them cannot overflow, and
    // saturatedInt() brings either sign back into range.
    if (result.hasParameter)
        result.parameter = saturatedInt(negative ? -value : value);
    if (!atEnd() && at(pos_) == ' ')
        ++pos_;
    return result;
}

// \binN is followed by N raw bytes that are neither text nor syntax.
void RtfImporter::skipBinary(const ControlWord& word)
{
    // The bytes may contain braces and backslashes, so every reader of control words has to step
    // over them to keep its group count right. The count is cut to what is left of the data, so
    // the cursor cannot pass the end.
    if (word.word == "bin" && word.hasParameter && word.parameter > 0)
        pos_ += std::min(word.parameter, size_ - pos_);
}

// From right after a '{': past the matching '}' or to the end of the data.
void RtfImporter::skipGroup()
{
    // Starts at 1 for the '{' the caller has already consumed.
    int depth = 1;
    while (!atEnd() && depth > 0) {
        const char c = at(pos_++);
        if (c == '\\') {
            // A backslash before anything but a letter takes one character with it, so that \{ and
            // \} do not count as group braces.
            if (!atEnd() && isLetter(at(pos_)))
                skipBinary(readControlWord());
            else if (!atEnd())
                ++pos_;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            --depth;
        }
    }
}

// Decides what to do with a group from its first word, with the cursor right after '{'. The word
// is only looked at here. Pictures, font tables and colour tables go to readers that consume the
// group with its '}', and starred or listed destinations are skipped whole, so none of these
// pushes a state. In a field, {\*\fldinst ...} is skipped as starred, while {\fldrslt ...} is
// entered and its text shows.
void RtfImporter::openGroup()
{
    bool starred = false;
    std::string_view destination;
    if (pos_ + 1 < size_ && at(pos_) == '\\') {
        if (at(pos_ + 1) == '*') {
            starred = true;
        } else {
            int end = pos_ + 1;
            while (end < size_ && at(end) >= 'a' && at(end) <= 'z')
                ++end;
            destination = std::string_view(data_ + pos_ + 1, std::size_t(end - pos_ - 1));
        }
    }
    // A picture in a shape's result ({\*\shppict{\pict ...}}) is the one to show.
    if (starred && std::string_view(data_ + pos_, std::size_t(std::min(size_ - pos_, 10))) == "\\*\\shppict") {
        // Checked before enterGroup(): past the depth limit no state is pushed, so a flag set here
        // would not be undone at this group's '}' and would go on hiding the text of the enclosing
        // group.
        const bool kept = groupStack_.size() < std::size_t(import_limits::kMaxRtfGroupDepth);
        enterGroup();
        pos_ += 10;
        // The space after the word ends it; it is no text.
        if (!atEnd() && at(pos_) == ' ')
            ++pos_;
        if (kept)
            state_.inShapePicture = true;
        return;
    }
    if (destination == "pict") {
        // Passes the backslash and the word. A following space, parameter or control word is left
        // to the reader.
        pos_ += 1 + int(destination.size());
        readPicture();
    } else if (destination == "fonttbl") {
        pos_ += 1 + int(destination.size());
        readFontTable();
    } else if (destination == "colortbl") {
        pos_ += 1 + int(destination.size());
        readColorTable();
    } else if (starred || isSkippedDestination(destination)) {
        skipGroup();
    } else {
        enterGroup();
    }
}

// A group past the depth limit becomes part of the deepest one kept: its
// text shows with that group's formatting, and only its count is kept, so
// that its '}' restores nothing.
void RtfImporter::enterGroup()
{
    // Pushes a copy, so the new group starts with the formatting around it and changes it only for
    // itself.
    if (groupStack_.size() < std::size_t(import_limits::kMaxRtfGroupDepth)) {
        groupStack_.push_back(state_);
        return;
    }
    if (!warnedDepth_) {
        warnedDepth_ = true;
        document_.warnings.append(
            QCoreApplication::translate("RtfImporter",
                                        "Groups nested deeper than %1 levels were read as part of the group at level %1.")
                .arg(import_limits::kMaxRtfGroupDepth));
    }
    ++extraDepth_;
}

void RtfImporter::leaveGroup()
{
    // The innermost groups close first, so the uncounted levels are used up before a saved state
    // is restored. With two groups beyond the limit, the first two '}' change nothing and the
    // third restores.
    if (extraDepth_ > 0) {
        --extraDepth_;
        return;
    }
    // The document's own closing brace keeps the state, so a last
    // paragraph without \par keeps its formatting.
    if (groupStack_.size() > 1)
        state_ = std::move(groupStack_.back());
    // A '}' without an open group finds the stack empty and is ignored.
    if (!groupStack_.empty())
        groupStack_.pop_back();
}

// {\fonttbl{\f0\fswiss\fcharset0 Arial;}...}: names by font number, and the
// code page each font's text is written in.
void RtfImporter::readFontTable()
{
    // Consumes the table with its '}'. In {\f0\fswiss\fcharset0 Arial;} \f0 starts entry 0,
    // \fswiss has no parameter and is passed over, \fcharset0 sets the charset and takes the space
    // after it, the letters collect as the name, and ';' stores it.
    int depth = 1;
    int current = -1;
    bool haveCurrent = false;
    FontEntry entry;
    const auto commit = [&] {
        // At the limit a new font number is dropped with a warning, while a number already in the
        // table may still be redefined, because that does not make the table grow.
        if (haveCurrent && fontTable_.size() >= std::size_t(import_limits::kMaxRtfFonts) && !fontTable_.count(current)) {
            noteCut();
            haveCurrent = false;
        }
        if (haveCurrent) {
            // The name is decoded with the entry's own page first. decode() falls back on
            // ansiCodePage_, so \ansicpg has to come before the font table to affect names.
            const int codePage = entry.codePage > 0 ? entry.codePage : code_page::forCharset(entry.charset);
            fontTable_[current] = decode(entry.nameBytes, codePage).trimmed();
            // A redefined font without a code page must also lose the page of its earlier
            // definition; otherwise its text would still be decoded with that one.
            if (codePage > 0)
                fontCodePages_[current] = codePage;
            else
                fontCodePages_.erase(current);
        }
        haveCurrent = false;
        entry = FontEntry();
    };
    while (!atEnd() && depth > 0) {
        const char c = at(pos_++);
        if (c == '{') {
            // Alternative names and PANOSE numbers are starred groups, not part of the name.
            if (pos_ + 1 < size_ && at(pos_) == '\\' && at(pos_ + 1) == '*')
                skipGroup();
            else
                ++depth;
        } else if (c == '}') {
            --depth;
        } else if (c == '\\') {
            if (!atEnd() && at(pos_) == '\'') {
                if (pos_ + 2 < size_ && hexValue(at(pos_ + 1)) >= 0 && hexValue(at(pos_ + 2)) >= 0 && haveCurrent)
                    entry.nameBytes += char(hexValue(at(pos_ + 1)) * 16 + hexValue(at(pos_ + 2)));
                // Passes the quote and two characters even when they are not hex digits, but not
                // the end of the data.
                pos_ = std::min(size_, pos_ + 3);
                continue;
            }
            const ControlWord word = readControlWord();
            skipBinary(word);
            if (!word.hasParameter)
                continue;
            if (word.word == "f") {
                // Stores an entry that had no ';' before the next font number starts a new one.
                commit();
                current = word.parameter;
                haveCurrent = true;
            } else if (word.word == "fcharset") {
                entry.charset = word.parameter;
            } else if (word.word == "cpg") {
                entry.codePage = word.parameter;
            }
        } else if (c == ';') {
            // After this, characters are ignored until the next \f, so line breaks between entries
            // do not get into a name.
            commit();
        } else if (haveCurrent) {
            entry.nameBytes += c;
        }
    }
    // Keeps a last entry whose ';' is missing.
    commit();
}

// {\colortbl;\red255\green0\blue0;}: entry 0 is usually the automatic colour.
void RtfImporter::readColorTable()
{
    // Consumes the table with its '}'. In {\colortbl;\red255\green0\blue0;} the first ';' comes
    // with no component set and stores an invalid colour as entry 0; the second stores pure red as
    // entry 1, which \cf1 then names.
    int depth = 1;
    int red = -1;
    int green = -1;
    int blue = -1;
    while (!atEnd() && depth > 0) {
        const char c = at(pos_++);
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            --depth;
        } else if (c == '\\') {
            const ControlWord word = readControlWord();
            skipBinary(word);
            if (!word.hasParameter)
                continue;
            if (word.word == "red")
                red = word.parameter;
            else if (word.word == "green")
                green = word.parameter;
            else if (word.word == "blue")
                blue = word.parameter;
        } else if (c == ';') {
            if (red < 0 && green < 0 && blue < 0) {
                colorTable_.emplace_back();
            } else {
                // A component that was not given is still -1 and counts as 0, so "\red255;" alone
                // is red.
                const auto component = [](int value) { return value < 1 ? 0 : value; };
                QColor color;
                if (component(red) <= 255 && component(green) <= 255 && component(blue) <= 255)
                    color = QColor(component(red), component(green), component(blue));
                // A component above 255 leaves the colour invalid. It is stored all the same,
                // because dropping it would shift every later colour number.
                colorTable_.push_back(color);
            }
            // Back to "not given", so that an empty entry after a colour is automatic and not a
            // repeat.
            red = green = blue = -1;
        }
    }
}

// The \ucN characters after a \uN that stand in for readers without Unicode.
void RtfImporter::skipUnicodeFallback()
{
    int remaining = state_.unicodeSkip;
    while (remaining > 0 && !atEnd()) {
        const char c = at(pos_);
        // A brace ends the fallback early and is left unread, so that the main loop still opens or
        // closes its group.
        if (c == '{' || c == '}')
            return;
        ++pos_;
        // Line breaks in the file are not text, so they are passed without being counted.
        if (c == '\r' || c == '\n')
            continue;
        --remaining;
        if (c != '\\' || atEnd())
            continue;
        if (at(pos_) == '\'') {
            ++pos_;
            if (pos_ + 1 < size_ && hexValue(at(pos_)) >= 0 && hexValue(at(pos_ + 1)) >= 0)
                pos_ += 2;
        } else if (isLetter(at(pos_))) {
            // A control word counts as one character together with its parameter and any \bin
            // data.
            skipBinary(readControlWord());
        } else {
            ++pos_;
        }
    }
}

// The main loop. Plain bytes, \'hh and escaped characters only collect in pendingBytes_; control
// words and braces flush them first, so the text gets the formatting it was written under and
// stays in order with tabs, pictures and paragraph ends.
void RtfImporter::run()
{
    while (!atEnd()) {
        const char c = at(pos_);
        if (c == '\\') {
            ++pos_;
            if (atEnd())
                break;
            const char next = at(pos_);
            if (next == '\'') {
                ++pos_;
                if (pos_ + 1 < size_) {
                    const int high = hexValue(at(pos_));
                    const int low = hexValue(at(pos_ + 1));
                    // Both characters are passed even if they are not hex digits; they then add
                    // nothing.
                    if (high >= 0 && low >= 0)
                        pendingBytes_ += char(high * 16 + low);
                    pos_ += 2;
                }
            } else if (next == '\\' || next == '{' || next == '}') {
                pendingBytes_ += next;
                ++pos_;
            } else if (next == '~') {
                pendingBytes_ += ' ';
                ++pos_;
            } else if (next == '\n' || next == '\r') {
                // A backslash ending a line is a paragraph break (Cocoa's writer).
                flushPending();
                // Of a CR LF pair only the CR is consumed here. The loop passes over the LF as a
                // plain line break, so the pair makes one paragraph.
                ++pos_;
                ControlWord par;
                par.word = "par";
                handle(par);
            } else {
                flushPending();
                const ControlWord word = readControlWord();
                if (word.word == "u" && word.hasParameter) {
                    appendText(QString(QChar(ushort(unsigned(word.parameter) & 0xFFFFu))));
                    skipUnicodeFallback();
                } else {
                    handle(word);
                }
            }
        } else if (c == '\r' || c == '\n') {
            ++pos_;
        } else if (c == '{') {
            // Flushed before the group is read, so that text before a picture lands ahead of it in
            // the paragraph.
            flushPending();
            ++pos_;
            openGroup();
        } else if (c == '}') {
            // Flushed before the state is restored: afterwards the bytes would be decoded and
            // formatted with the outer group's font.
            flushPending();
            ++pos_;
            leaveGroup();
        } else {
            pendingBytes_ += c;
            ++pos_;
        }
    }
    // The data may end without a last \par, \cell or \row. The open row goes first, because
    // endRow() takes an open paragraph into its last cell; a paragraph still open after that
    // belongs to the body.
    flushPending();
    if (rowPending_ || !rowCells_.empty() || !cellBlocks_.empty())
        endRow();
    if (paragraphOpen_)
        endParagraph(body);
}

QColor RtfImporter::tableColor(const ControlWord& word) const
{
    // Number 0 and numbers outside the table give an invalid QColor, which stands for the
    // automatic colour.
    if (word.parameter > 0 && std::size_t(word.parameter) < colorTable_.size())
        return colorTable_[std::size_t(word.parameter)];
    return QColor();
}

void RtfImporter::handle(const ControlWord& word)
{
    // Comes before the lookup, because \bin is not in the word table and its bytes would otherwise
    // be read as text.
    skipBinary(word);
    // Words that are not in the table change nothing; the text around them still shows.
    const auto found = controlWords().find(word.word);
    if (found == controlWords().end())
        return;
    // Both references are into state_, so what a word sets lasts until the '}' of its group
    // restores the saved state.
    CharProps& chp = state_.chp;
    ParaProps& para = state_.paraProps;
    // A toggle word is on without a parameter or with any but 0: \b and \b1 are on, \b0 is off.
    const bool on = !word.hasParameter || word.parameter != 0;
    const int n = word.parameter;
    const bool has = word.hasParameter;
    switch (found->second) {
    case Word::Par: endParagraph(state_.inTable ? cellBlocks_ : body); break;
    case Word::Pard:
        para = ParaProps();
        state_.inTable = false;
        // The shading words are forgotten along with the fill; a share left from an earlier
        // paragraph would otherwise be mixed into the next \cbpat.
        state_.shadingBack = state_.shadingFore = state_.shadingShare = -1;
        break;
    case Word::Uc:
        if (has && n >= 0)
            state_.unicodeSkip = n;
        break;
    case Word::Plain:
        chp = CharProps();
        state_.fontIndex = 0;
        break;
    case Word::Bold: chp.bold = on; break;
    case Word::Italic: chp.italic = on; break;
    case Word::Strike: chp.strike = on; break;
    case Word::Underline: chp.underline = on ? CharProps::kUnderlineSingle : CharProps::kUnderlineNone; break;
    case Word::UnderlineNone: chp.underline = CharProps::kUnderlineNone; break;
    case Word::Super: chp.vertAlign = CharProps::kSuperscript; break;
    case Word::Sub: chp.vertAlign = CharProps::kSubscript; break;
    case Word::NoSuperSub: chp.vertAlign = CharProps::kBaseline; break;
    case Word::FontSize: if (has) chp.sizeHalfPoints = n; break;
    case Word::Font: if (has) state_.fontIndex = n; break;
    // Resolved here and not when the text is appended, so the colour table has to be read before
    // this word.
    case Word::Color: if (has) chp.color = tableColor(word); break;
    case Word::Highlight: if (has) chp.highlight = tableColor(word); break;
    case Word::AlignLeft: para.alignment = ParaProps::kLeft; break;
    case Word::AlignCenter: para.alignment = ParaProps::kCenter; break;
    case Word::AlignRight: para.alignment = ParaProps::kRight; break;
    case Word::AlignJustify: para.alignment = ParaProps::kJustify; break;
    case Word::IndentLeft: if (has) para.indentLeftTwips = n; break;
    case Word::IndentRight: if (has) para.indentRightTwips = n; break;
    case Word::IndentFirst: if (has) para.indentFirstLineTwips = n; break;
    case Word::SpaceBefore: if (has) para.spacingBeforeTwips = n; break;
    case Word::SpaceAfter: if (has) para.spacingAfterTwips = n; break;
    case Word::LineSpacing: if (has) para.lineValue = n; break;
    case Word::LineMultiple:
        if (!has)
            break;
        // \slmult says how the preceding \sl is meant, so it has to come after it. \sl360\slmult1
        // keeps 360 under the automatic rule; \sl240\slmult0 is at least 240 twips;
        // \sl-240\slmult0 is exactly 240.
        if (n != 0) {
            para.lineRule = ParaProps::kLineAuto;
        } else if (para.lineValue >= 0) {
            para.lineRule = ParaProps::kLineAtLeast;
        } else {
            para.lineRule = ParaProps::kLineExact;
            // Negated in 64 bits, since the lowest int has no positive counterpart.
            para.lineValue = saturatedInt(-std::int64_t(para.lineValue));
        }
        break;
    // Goes straight to the paragraph instead of the byte buffer; the order holds because run()
    // flushed the buffer before calling handle().
    case Word::Tab: appendText(QStringLiteral("\t")); break;
    case Word::Line: appendText(QStringLiteral("\n")); break;
    case Word::Bullet: appendText(QString(QChar(0x2022))); break;
    case Word::EmDash: appendText(QString(QChar(0x2014))); break;
    case Word::EnDash: appendText(QString(QChar(0x2013))); break;
    case Word::LeftQuote: appendText(QString(QChar(0x2018))); break;
    case Word::RightQuote: appendText(QString(QChar(0x2019))); break;
    case Word::LeftDoubleQuote: appendText(QString(QChar(0x201C))); break;
    case Word::RightDoubleQuote: appendText(QString(QChar(0x201D))); break;
    case Word::InTable: state_.inTable = true; break;
    case Word::RowStart:
        // A row or cell content still open is closed first, because endRow() reads the boundaries,
        // cell definitions and borders that are cleared below.
        if (rowPending_ || paragraphOpen_ || !rowCells_.empty() || !cellBlocks_.empty())
            endRow();
        rowPending_ = true;
        cellBoundaries_.clear();
        cellDefinitions_.clear();
        pendingCell_ = CellDefinition();
        rowBorders_ = ParagraphBorders();
        rowInsideH_ = rowInsideV_ = Border();
        rowHeight_ = 0;
        borderTargets_.clear();
        break;
    case Word::CellBoundary:
        if (has) {
            // \cellx ends the description of a cell: the words before it fill pendingCell_, and it
            // adds the right edge. Both lists grow together, which keeps their indexes in step.
            cellBoundaries_.push_back(n);
            cellDefinitions_.push_back(pendingCell_);
        }
        pendingCell_ = CellDefinition();
        // pendingCell_ now serves the next cell. Without this, a border word that follows with no
        // side word would draw on that cell.
        borderTargets_.clear();
        break;
    case Word::Cell: endCell(); break;
    case Word::Row: endRow(); break;
    // There is one set of page measures for the whole document, so a later \paperw or \margl
    // replaces an earlier one.
    case Word::PaperWidth: if (has) section.pageWidthTwips = n; break;
    case Word::PaperHeight: if (has) section.pageHeightTwips = n; break;
    case Word::MarginLeft: if (has) section.marginLeftTwips = n; break;
    case Word::MarginRight: if (has) section.marginRightTwips = n; break;
    case Word::MarginTop: if (has) section.marginTopTwips = n; break;
    case Word::MarginBottom: if (has) section.marginBottomTwips = n; break;
    // A section break ends the paragraph and adds it to the body; it starts no new set of page
    // measures.
    case Word::SectionEnd: endParagraph(body); break;
    case Word::AnsiCodePage: if (has && n > 0) ansiCodePage_ = n; break;
    case Word::RightToLeftParagraph: para.bidi = true; break;
    case Word::LeftToRightParagraph: para.bidi = false; break;
    case Word::CellBorderTop: targetBorders({&pendingCell_.borders.top}); break;
    case Word::CellBorderLeft: targetBorders({&pendingCell_.borders.left}); break;
    case Word::CellBorderBottom: targetBorders({&pendingCell_.borders.bottom}); break;
    case Word::CellBorderRight: targetBorders({&pendingCell_.borders.right}); break;
    case Word::RowBorderTop: targetBorders({&rowBorders_.top}); break;
    case Word::RowBorderLeft: targetBorders({&rowBorders_.left}); break;
    case Word::RowBorderBottom: targetBorders({&rowBorders_.bottom}); break;
    case Word::RowBorderRight: targetBorders({&rowBorders_.right}); break;
    case Word::RowBorderInsideH: targetBorders({&rowInsideH_}); break;
    case Word::RowBorderInsideV: targetBorders({&rowInsideV_}); break;
    case Word::ParagraphBorderTop: targetBorders({&para.borders.top}); break;
    case Word::ParagraphBorderLeft: targetBorders({&para.borders.left}); break;
    case Word::ParagraphBorderBottom: targetBorders({&para.borders.bottom}); break;
    case Word::ParagraphBorderRight: targetBorders({&para.borders.right}); break;
    case Word::ParagraphBorderBetween: targetBorders({&para.borders.between}); break;
    // One word for four sides: the style, width, colour and spacing words that follow apply to all
    // of them. The border between paragraphs is not part of the box.
    case Word::ParagraphBox:
        targetBorders({&para.borders.top, &para.borders.left, &para.borders.bottom, &para.borders.right});
        break;
    case Word::BorderSingle: setBorderStyle(Border::kSingle); break;
    case Word::BorderThick: setBorderStyle(Border::kThick); break;
    case Word::BorderDouble: setBorderStyle(Border::kDouble); break;
    case Word::BorderDotted: setBorderStyle(Border::kDotted); break;
    case Word::BorderDashed: setBorderStyle(Border::kDashed); break;
    case Word::BorderWave: setBorderStyle(Border::kWave); break;
    case Word::BorderNone: setBorderStyle(Border::kNone); break;
    case Word::BorderWidth:
        for (Border* border : borderTargets_)
            if (has)
                border->widthEighths = borderEighths(n);
        break;
    case Word::BorderColor:
        for (Border* border : borderTargets_)
            if (has)
                border->color = tableColor(word);
        break;
    case Word::BorderSpace:
        for (Border* border : borderTargets_)
            if (has)
                border->spacePoints = std::max(0, n / 20);
        break;
    case Word::CellShading: if (has) pendingCell_.shading = tableColor(word); break;
    case Word::CellMergeFirst: pendingCell_.vMerge = TableCell::kMergeRestart; break;
    case Word::CellMergeNext: pendingCell_.vMerge = TableCell::kMergeContinue; break;
    case Word::CellTop: pendingCell_.verticalAlign = TableCell::kTop; break;
    case Word::CellCenter: pendingCell_.verticalAlign = TableCell::kCenter; break;
    case Word::CellBottom: pendingCell_.verticalAlign = TableCell::kBottom; break;
    case Word::RowHeight: if (has) rowHeight_ = n; break;
    case Word::Hidden: chp.hidden = on; break;
    // Each of the three shading words stores its number and recomputes the fill from all three, so
    // they may come in any order.
    case Word::ShadingBack: if (has) state_.shadingBack = n; applyParagraphShading(); break;
    case Word::ShadingFore: if (has) state_.shadingFore = n; applyParagraphShading(); break;
    case Word::ShadingShare: if (has) state_.shadingShare = n; applyParagraphShading(); break;
    }
}

// The paragraph's fill: the background pattern colour, with the foreground
// colour mixed in by its share (\shading10000 is the foreground alone).
void RtfImporter::applyParagraphShading()
{
    // Number 0, a number outside the table and an invalid entry all give the automatic colour:
    // white for the background, black for the foreground.
    const auto entry = [this](int index, const QColor& automatic) {
        return index > 0 && std::size_t(index) < colorTable_.size() && colorTable_[std::size_t(index)].isValid()
            ? colorTable_[std::size_t(index)]
            : automatic;
    };
    // A share that was not given is -1 and becomes 0, which leaves the background alone.
    const int share = std::clamp(state_.shadingShare, 0, 10000);
    // With neither a background nor a share there is nothing to paint, and the invalid colour
    // means no fill.
    if (state_.shadingBack < 0 && share == 0) {
        state_.paraProps.shading = QColor();
        return;
    }
    const QColor back = entry(state_.shadingBack, Qt::white);
    const QColor fore = entry(state_.shadingFore, Qt::black);
    // A weighted mean, with 5000 added to round to the nearest. At \shading2500, black on white
    // gives (0 * 2500 + 255 * 7500 + 5000) / 10000 = 191 for each component.
    const auto mix = [share](int f, int b) { return (f * share + b * (10000 - share) + 5000) / 10000; };
    state_.paraProps.shading = QColor(mix(fore.red(), back.red()), mix(fore.green(), back.green()),
                                      mix(fore.blue(), back.blue()));
}

// The side words (\clbrdrt, \brdrb, \box ...) start their borders afresh;
// the style, width and colour words after them fill them in.
void RtfImporter::targetBorders(std::initializer_list<Border*> borders)
{
    // Replaces the earlier targets, so later border words no longer reach them. In
    // \clbrdrt\brdrs\brdrw15\clbrdrl\brdrs the width belongs to the top side, and the left side
    // gets the default hairline.
    borderTargets_.assign(borders.begin(), borders.end());
    for (Border* border : borderTargets_)
        *border = Border();
}

void RtfImporter::setBorderStyle(int style)
{
    for (Border* border : borderTargets_) {
        border->style = style;
        // Writers may leave the width out: a hairline then, not nothing.
        if (style != Border::kNone && border->widthEighths == 0)
            border->widthEighths = 2;
    }
}

// {\pict ...} from after its word: a PNG or JPEG picture in hexadecimal (or
// \bin bytes) becomes an inline picture; other kinds (metafiles, bitmaps of
// the older formats) show nothing.
void RtfImporter::readPicture()
{
    // Consumes the group with its '}' whether or not a picture comes of it. Data counts only at
    // depth 1, in the \pict group itself.
    int depth = 1;
    bool supported = false;
    int widthGoal = 0;
    int heightGoal = 0;
    int widthPixels = 0;
    int heightPixels = 0;
    int scaleX = 100;
    int scaleY = 100;
    QByteArray bytes;
    int high = -1; // the first digit of a hex pair
    while (!atEnd() && depth > 0) {
        const char c = at(pos_++);
        if (c == '{') {
            // Starred groups such as {\*\blipuid ...} hold hex digits of their own, which would
            // get mixed into the image data.
            if (pos_ + 1 < size_ && at(pos_) == '\\' && at(pos_ + 1) == '*')
                skipGroup();
            else
                ++depth;
        } else if (c == '}') {
            --depth;
        } else if (c == '\\') {
            if (atEnd() || !isLetter(at(pos_))) {
                if (!atEnd())
                    ++pos_;
                continue;
            }
            const ControlWord word = readControlWord();
            if (word.word == "bin" && word.hasParameter && word.parameter > 0) {
                const int count = std::min(word.parameter, size_ - pos_);
                if (depth == 1)
                    bytes.append(data_ + pos_, count);
                pos_ += count;
            } else if (word.word == "pngblip" || word.word == "jpegblip") {
                // The last word that names a kind decides.
                supported = true;
            } else if (word.word == "emfblip" || word.word == "wmetafile" || word.word == "macpict"
                       || word.word == "dibitmap" || word.word == "wbitmap" || word.word == "pmmetafile") {
                supported = false;
            } else if (word.hasParameter) {
                if (word.word == "picwgoal")
                    widthGoal = word.parameter;
                else if (word.word == "pichgoal")
                    heightGoal = word.parameter;
                else if (word.word == "picw")
                    widthPixels = word.parameter;
                else if (word.word == "pich")
                    heightPixels = word.parameter;
                else if (word.word == "picscalex")
                    scaleX = word.parameter;
                else if (word.word == "picscaley")
                    scaleY = word.parameter;
            }
        } else if (depth == 1) {
            const int digit = hexValue(c);
            // Line breaks and spaces between digits are ignored. `high` keeps its value across
            // them, so a pair may be split over two lines.
            if (digit < 0)
                continue;
            if (high < 0) {
                high = digit;
            } else {
                bytes += char(high * 16 + digit);
                high = -1;
            }
        }
    }
    if (!supported || bytes.isEmpty())
        return;
    QSize pixels(widthPixels, heightPixels);
    // Unless both goals are given, the size declared in the image data is preferred to \picw and
    // \pich, which serve when that size is not valid.
    if (widthGoal <= 0 || heightGoal <= 0) {
        const QSize declared = bounded_image::declaredSize(bytes);
        if (declared.isValid())
            pixels = declared;
    }
    // A scale of 0 or less counts as 100 percent. The product is taken in 64 bits and then limited
    // to the parameter range.
    const auto scaled = [](std::int64_t twips, int percent) {
        return saturatedInt(twips * (percent > 0 ? percent : 100) / 100);
    };
    DrawingObject object;
    object.kind = DrawingObject::kImage;
    object.placement = DrawingObject::kInline;
    object.imageBytes = bytes;
    // Goals are twips; the picture's own size counts at 96 pixels an inch.
    object.widthTwips = scaled(widthGoal > 0 ? widthGoal : std::int64_t(pixels.width()) * 15, scaleX);
    object.heightTwips = scaled(heightGoal > 0 ? heightGoal : std::int64_t(pixels.height()) * 15, scaleY);
    if (object.widthTwips <= 0 || object.heightTwips <= 0)
        return;
    // A picture can be the first thing in a paragraph, so it opens one just as text does.
    if (!paragraphOpen_) {
        runs_.clear();
        paragraphOpen_ = true;
    }
    // The object is stored first, because the run refers to it by its index, which is then the
    // last one.
    document_.objects.push_back(std::move(object));
    runs_.appendObject(int(document_.objects.size()) - 1, currentCharProps());
}

// Bytes in a Windows code page; the document's page, then 1252, where the
// named one is not known here.
QString RtfImporter::decode(const QByteArray& bytes, int codePage) const
{
    // Bytes that are all below 0x80 need no conversion. The short cut holds for double-byte pages
    // too, since a pair there starts with a byte of 0x80 or more.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(bytes);
    QString text;
    // A page of 0 means none was named and is passed over. If no page converts the bytes, they are
    // read as Latin-1, so some text is kept.
    for (int page : {codePage, ansiCodePage_, code_page::kAnsiCodePage}) {
        if (page > 0 && code_page::toUnicode(page, bytes, &text))
            return text;
    }
    return QString::fromLatin1(bytes);
}

int RtfImporter::fontCodePage(int fontIndex) const
{
    // 0 for a font without a page of its own; decode() then goes on to the document's page.
    const auto found = fontCodePages_.find(fontIndex);
    return found == fontCodePages_.end() ? 0 : found->second;
}

// Text bytes collected since the last control word, in the code page of the
// current font (double-byte pairs stay together within one run).
void RtfImporter::flushPending()
{
    if (pendingBytes_.isEmpty())
        return;
    // Once the limit is reached the bytes are dropped without being decoded.
    if (textFull_) {
        pendingBytes_.clear();
        return;
    }
    // A symbol font's bytes are its own codes, in no code page.
    if (symbol_font::fontNamed(currentFontName()) != symbol_font::Font::None)
        appendText(QString::fromLatin1(pendingBytes_));
    else
        appendText(decode(pendingBytes_, fontCodePage(state_.fontIndex)));
    pendingBytes_.clear();
}

void RtfImporter::appendText(const QString& text)
{
    // Hidden text and the words of a shape's picture group are not shown.
    if (text.isEmpty() || state_.chp.hidden || state_.inShapePicture || textFull_)
        return;
    QString kept = text;
    // textChars_ stays at or below the limit, so the room left is not negative. Text that fits
    // exactly passes uncut, and the next character is the one that sets textFull_.
    if (textChars_ + text.size() > import_limits::kMaxRtfTextChars) {
        // What fits stays; a pair of surrogates is not cut in two.
        int room = int(import_limits::kMaxRtfTextChars - textChars_);
        // With room for 10 and a high surrogate in the tenth place, only 9 units are kept.
        if (room > 0 && kept.at(room - 1).isHighSurrogate())
            --room;
        kept.truncate(room);
        textFull_ = true;
        noteCut();
        if (kept.isEmpty())
            return;
    }
    textChars_ += kept.size();
    // The first text after a paragraph end opens the next paragraph on empty runs.
    if (!paragraphOpen_) {
        runs_.clear();
        paragraphOpen_ = true;
    }
    // mapText() gets the font's name so that the codes of a symbol font can be turned into
    // characters; the length was counted before this step.
    runs_.appendText(symbol_font::mapText(currentFontName(), kept), currentCharProps());
}

QString RtfImporter::currentFontName() const
{
    // Looked up at each use, because the state carries only the font's number. A number missing
    // from the table gives an empty name.
    const auto font = fontTable_.find(state_.fontIndex);
    return font == fontTable_.end() ? QString() : font->second;
}

CharProps RtfImporter::currentCharProps() const
{
    // Works on a copy, so the name does not stay in state_.chp, where it would outlast a change of
    // font.
    CharProps chp = state_.chp;
    const auto font = fontTable_.find(state_.fontIndex);
    if (font != fontTable_.end()) {
        chp.fontAscii = font->second;
        chp.fontEastAsia = font->second;
        chp.fontHAnsi = font->second;
    }
    return chp;
}

// Closes the paragraph into `target`. The properties in force at this point apply to all of it,
// even when they were set after some of its text. Called without text, as for two \par in a row,
// it adds an empty paragraph.
void RtfImporter::endParagraph(std::vector<Block>& target)
{
    Paragraph paragraph;
    runs_.take(&paragraph);
    paragraph.paraProps = state_.paraProps;
    paragraph.paraMarkChp = state_.chp;
    target.push_back(makeParagraphBlock(std::move(paragraph)));
    paragraphOpen_ = false;
}

void RtfImporter::noteCut()
{
    // One warning covers fonts, text and cells, however many are left out.
    if (cut_)
        return;
    cut_ = true;
    document_.warnings.append(ConvertError::contentLimitWarning());
}

void RtfImporter::endCell()
{
    // The last paragraph of a cell usually ends with \cell and has no \par of its own.
    if (paragraphOpen_)
        endParagraph(cellBlocks_);
    if (cells_ >= import_limits::kMaxRtfCells) {
        noteCut();
        // The content is dropped here; if it stayed, it would be taken as part of the next cell.
        cellBlocks_.clear();
        return;
    }
    ++cells_;
    // An empty cell is stored too, so the cells after it keep their columns.
    rowCells_.push_back(std::move(cellBlocks_));
    cellBlocks_.clear();
}

// Each RTF row becomes a table block of its own with one row.
void RtfImporter::endRow()
{
    // Content after the last \cell becomes a cell of its own instead of being lost.
    if (paragraphOpen_ || !cellBlocks_.empty())
        endCell();
    // A \row without a \trowd and without cells adds nothing, and neither does a row whose cells
    // were all left out at the limit.
    if ((!rowPending_ || cells_ >= import_limits::kMaxRtfCells) && rowCells_.empty()) {
        rowPending_ = false;
        return;
    }
    Table table;
    std::int64_t previous = 0;
    for (int boundary : cellBoundaries_) {
        // Boundaries are right edges, so a width is the distance from the edge before:
        // \cellx2000\cellx5000 gives 2000 and 3000. An edge at or before the previous one gives a
        // width of 1.
        table.grid.push_back(saturatedInt(std::max<std::int64_t>(1, std::int64_t(boundary) - previous)));
        previous = boundary;
    }
    // Cells beyond the defined boundaries get a fixed width, so that the grid has at least as many
    // columns as the row has cells.
    while (table.grid.size() < rowCells_.size())
        table.grid.push_back(2340);
    TableRow row;
    if (rowHeight_ != 0) {
        // \trrh-400 is exactly 400 twips, \trrh400 at least 400. The sign is removed in 64 bits,
        // as the lowest int has no positive counterpart.
        row.heightTwips = saturatedInt(std::abs(std::int64_t(rowHeight_)));
        row.heightRule = rowHeight_ < 0 ? TableRow::kHeightExact : TableRow::kHeightAtLeast;
    }
    for (std::size_t i = 0; i < rowCells_.size(); ++i) {
        TableCell cell;
        // A cell beyond the definitions keeps the default borders, fill, merge and alignment.
        if (i < cellDefinitions_.size()) {
            const CellDefinition& definition = cellDefinitions_[i];
            cell.borders = definition.borders;
            cell.shading = definition.shading;
            cell.vMerge = definition.vMerge;
            cell.verticalAlign = definition.verticalAlign;
        }
        cell.blocks = std::move(rowCells_[i]);
        // Gives an empty cell one empty paragraph, so every cell built here has a block.
        if (cell.blocks.empty())
            cell.blocks.push_back(makeParagraphBlock(Paragraph()));
        row.cells.push_back(std::move(cell));
    }
    table.rows.push_back(std::move(row));
    // The table has just this row, so the row's borders serve as the table's.
    table.borders = rowBorders_;
    table.insideHorizontal = rowInsideH_;
    table.insideVertical = rowInsideV_;
    body.push_back(makeTableBlock(std::move(table)));
    // Reset so that the next row, or a stray \row, does not reuse this row's cells or definitions.
    rowCells_.clear();
    cellBoundaries_.clear();
    cellDefinitions_.clear();
    rowPending_ = false;
}

// Returns false so that a caller can report and leave in one statement; `error` may be null.
bool fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

bool buildRtfPreviewModelFromBytes(const QByteArray& bytes, Document* document, QString* error)
{
    // The same openings the format detection calls RTF: a byte-order mark and white space.
    const int start = rtfContentStart(bytes);
    if (start < 0)
        return fail(error, QStringLiteral("The file is not an RTF document."));
    // The importer reads over the bytes it is given: they must outlive it.
    const QByteArray content = start == 0 ? bytes : bytes.mid(start);
    // Built apart from the caller's document, which is replaced only at the end, so a failed
    // import leaves it as it was.
    Document built;
    RtfImporter importer(content, built);
    importer.run();
    // The blocks can be moved out because the importer is done with them once run() has returned.
    built.mainStory = std::move(importer.body);
    built.sections.push_back(importer.section);
    if (built.mainStory.empty())
        return fail(error, QStringLiteral("The RTF document has no readable content."));
    *document = std::move(built);
    return true;
}

// Reads the whole file and hands it to the function above. On failure it returns false, fills
// `error` if one is given, and leaves *document alone.
bool buildRtfPreviewModel(const QString& path, Document* document, QString* error)
{
    QByteArray bytes;
    if (!SharedFileReader::readAll(path, &bytes))
        return fail(error, QStringLiteral("Cannot read RTF file."));
    return buildRtfPreviewModelFromBytes(bytes, document, error);
}

} // namespace docmodel
