#pragma once

// The PowerPoint 97-2003 reader's own records and steps, reachable from
// tests. Callers outside the legacy readers use
// LegacyOfficeParser::readPowerPointDocument.

#include "legacy_office/legacy_office_document.h"
#include "platform/symbol_font.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <limits>
#include <map>
#include <vector>

// The deck's fonts as text runs name them: the symbol font each entry of the
// font collection stands for (None for other fonts), by index, and the first
// symbol font listed, for runs whose font is not known.
struct PowerPointFonts {
    std::vector<symbol_font::Font> byIndex;
    symbol_font::Font fallback = symbol_font::Font::None;
};
PowerPointFonts readPowerPointFonts(const QByteArray& stream);

// A text atom's private-use characters, which only a symbol font draws, read
// in the font of their run: the style atom that follows the text atom
// (`after` is the text atom's end, `limit` its container's) gives each run's
// font over the atom's `atomLength` characters (the text may be cut shorter).
// Runs without a symbol font, and text without a style atom, take the fallback.
QString mapPowerPointSymbols(const QString& text, std::int64_t atomLength, const QByteArray& stream, std::int64_t after,
                             std::int64_t limit, const PowerPointFonts& fonts);

struct PowerPointTextState {
    std::vector<QStringList> slideTexts; // one list per Slide record met, at most 500
    QStringList looseTexts;              // text met outside any slide
    int codePage = 1252;                 // of TextBytesAtom text
    PowerPointFonts fonts;               // for the symbol characters of text atoms
    // Records the walks may still visit; slides whose containers nest in one
    // another would otherwise walk the same records once per slide.
    std::int64_t recordsLeft = std::numeric_limits<std::int64_t>::max();
    bool cut = false; // the walk stopped at the bound or the cancel flag
};

// One slide of the presentation as the document's slide list names it.
struct PowerPointSlideEntry {
    std::int64_t offset = -1; // the slide's container in the stream; -1 = not found
    std::int64_t end = -1;    // the end of that container
    QStringList texts;        // the text bodies listed with the slide, in record order
};

// The slides in show order from the slide list of the newest document
// container (found through the user edits and persist directories); empty
// when the stream has no such list. At most 500 slides, each with at most 200
// text bodies, and kMaxSlideListTextChars characters in all; `textCut` (may
// be null) is set when text was left out.
// `fonts` (may be null) reads the symbol characters of the listed text.
std::vector<PowerPointSlideEntry> readPowerPointSlideList(const QByteArray& stream, const QByteArray& currentUser,
                                                         bool* textCut = nullptr,
                                                         const PowerPointFonts* fonts = nullptr);
// Whether the stream is a password-protected deck's: the Current User atom's
// encrypted token, a newest user edit that carries a crypt session, or a
// crypt session container among the top-level records.
bool powerPointStreamIsEncrypted(const QByteArray& stream, const QByteArray& currentUser);

// A group's own coordinate space and where it sits in its parent's space.
struct ShapeGroupFrame {
    int groupLeft = 0;
    int groupTop = 0;
    int groupRight = 0;
    int groupBottom = 0;
    int anchorLeft = 0;
    int anchorTop = 0;
    int anchorRight = 0;
    int anchorBottom = 0;
    bool valid = false;
};

// Pictures placed so far, against the per-slide and per-document caps.
struct SlidePictureBudget {
    std::map<int, int> perSlide;
    int total = 0;
    bool capped = false; // a picture was left out
    // Records the walks may still visit, as for the text walk.
    std::int64_t recordsLeft = std::numeric_limits<std::int64_t>::max();
    bool cut = false;
};

class CompoundFile;

// Whether the deck is password-protected: an EncryptedSummary stream, or
// what powerPointStreamIsEncrypted finds.
bool isEncryptedPresentation(const CompoundFile& file, const QByteArray& stream);

void collectPowerPointText(const QByteArray& stream, int begin, int end, int depth, int slideIndex,
                           PowerPointTextState* state);
// Adds each paragraph (text between carriage returns) of an atom's text.
void addPowerPointText(PowerPointTextState* state, int slideIndex, QString text);
// `context`: 0 outside any slide container, 1 on a slide, 2 on notes or masters.
void collectSlideImages(const QByteArray& stream, int begin, int end, int depth, int slideIndex, int context,
                        const ShapeGroupFrame& group, const std::vector<QByteArray>* blips, LegacyOfficeDocument* out,
                        SlidePictureBudget* budget);
ShapeGroupFrame groupShapeFrame(const QByteArray& stream, int contentBegin, int contentEnd,
                                const ShapeGroupFrame& parent);
void readPictureShape(const QByteArray& stream, int contentBegin, int contentEnd, int slideIndex,
                      const ShapeGroupFrame& group, const std::vector<QByteArray>* blips, LegacyOfficeDocument* out,
                      SlidePictureBudget* budget);
int readInt32Le(const QByteArray& bytes, int offset);
// A horizontal (vertical) position of a group's space in its parent's space,
// computed wide and clamped to int.
int mapGroupX(const ShapeGroupFrame& frame, int x);
int mapGroupY(const ShapeGroupFrame& frame, int y);
