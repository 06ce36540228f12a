/*
 * Turns a PowerPoint binary file into title and text blocks and placed pictures, one page per
 * slide. The parser method reads the main stream, turns away encrypted files, and takes the slides
 * from the slide list or, without one, from the Slide records in stream order. Text and pictures
 * are gathered in separate walks over the same records, each with its own allowance of visits, and
 * each result is tagged with a slide index that becomes its page index. Group frames carry shape
 * positions from nested groups to slide coordinates. The blocks are written last, when both walks
 * are done.
 */
#include "legacy_office/powerpoint_reader.h"

#include "core/compound_file_probe.h"
#include "core/convert_error.h"
#include "core/office_open_error.h"
#include "legacy_office/compound_file.h"
#include "legacy_office/legacy_bytes.h"
#include "legacy_office/legacy_limits.h"
#include "legacy_office/legacy_office_parser.h"
#include "legacy_office/legacy_read_cancel.h"
#include "legacy_office/legacy_text.h"
#include "legacy_office/office_art.h"
#include "legacy_office/word_reader.h"
#include "platform/symbol_font.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

using namespace legacy_bytes;
using namespace legacy_limits;

namespace {

// Record types the walkers act on. Those from 0xF003 up are OfficeArt drawing records, the others
// PowerPoint's own; both kinds share one 8-byte header, so the same loop can step over either.
enum PptRecord : std::uint16_t {
    kSlide = 1006,
    kNotes = 1008,
    kNotSlide1014 = 1014,
    kMainMaster = 1016,
    kTextChars = 4000,
    kTextBytes = 4008,
    kCString = 4026,
    kProgTags = 5000,
    kGroupContainer = 0xF003,
    kShapeContainer = 0xF004,
    kGroupCoordinates = 0xF009,
    kShape = 0xF00A,
    kProperties = 0xF00B,
    kChildAnchor = 0xF00F,
    kClientAnchor = 0xF010,
};

struct Header {
    int version = 0;
    int instance = 0;
    std::uint16_t type = 0;
    std::uint32_t length = 0;
};

Header headerAt(const QByteArray& bytes, std::int64_t pos)
{
    // The first two bytes hold the version in the low 4 bits and the instance in the upper 12:
    // 0x00A3 gives version 3 and instance 10. Version 0xF marks a container.
    const std::uint16_t verInstance = u16(bytes, pos);
    return {verInstance & 0x0F, verInstance >> 4, u16(bytes, pos + 2), u32(bytes, pos + 4)};
}

bool walkable(const QByteArray& bytes, int begin, int end)
{
    return begin >= 0 && end <= bytes.size() && begin < end;
}

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

Rect rect32(const QByteArray& bytes, int pos)
{
    return {readInt32Le(bytes, pos), readInt32Le(bytes, pos + 4), readInt32Le(bytes, pos + 8),
            readInt32Le(bytes, pos + 12)};
}

// Client anchors store top, left, right, bottom: 16-bit in 8 bytes, else 32-bit.
Rect clientAnchor(const QByteArray& bytes, int content, std::uint32_t length)
{
    if (length < 16)
        return {i16(bytes, content + 2), i16(bytes, content), i16(bytes, content + 4), i16(bytes, content + 6)};
    return {readInt32Le(bytes, content + 4), readInt32Le(bytes, content), readInt32Le(bytes, content + 8),
            readInt32Le(bytes, content + 12)};
}

Rect mapped(const ShapeGroupFrame& frame, const Rect& r)
{
    return {mapGroupX(frame, r.left), mapGroupY(frame, r.top), mapGroupX(frame, r.right), mapGroupY(frame, r.bottom)};
}

int clampToInt(__int128 value)
{
    return int(std::clamp<__int128>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// anchorFrom + (v - groupFrom) * (anchorTo - anchorFrom) / (groupTo - groupFrom): each
// difference needs 33 bits and their product 66, so the sum is taken in 128.
int mapAxis(int v, int groupFrom, int groupTo, int anchorFrom, int anchorTo)
{
    // A group without extent gives no scale and would divide by zero, so the value stays unmapped.
    // Otherwise, with a group of 100 to 300 and an anchor of 1000 to 2000, v = 150 becomes 1000 +
    // 50 * 1000 / 200 = 1250. The division drops any fraction.
    if (groupTo == groupFrom)
        return v;
    const __int128 numerator = (__int128(v) - groupFrom) * (__int128(anchorTo) - anchorFrom);
    return clampToInt(__int128(anchorFrom) + numerator / (__int128(groupTo) - groupFrom));
}

double cropFraction(std::uint32_t value)
{
    // The value is a signed 16.16 fixed-point number: 16384 / 65536 = 0.25 cuts a quarter off.
    // Negative values become 0, and a single edge cuts off at most 95 percent.
    return std::clamp(double(std::int32_t(value)) / 65536.0, 0.0, 0.95);
}

void readProperties(const QByteArray& stream, int content, const Header& header, LegacySlideImage* picture,
                    std::uint32_t* pictureIndex)
{
    // The header's instance is the number of 6-byte entries, and the data of complex properties
    // follows the table in the same order. With 3 entries and a length of 30, the table takes 18
    // bytes and complex data the remaining 12, starting at content + 18. A table that does not fit
    // its record is ignored as a whole.
    const std::int64_t n = header.instance;
    if (n == 0 || std::int64_t(header.length) < 6 * n)
        return;
    std::int64_t complexLeft = std::int64_t(header.length) - 6 * n;
    std::int64_t complexAt = content + 6 * n;
    for (std::int64_t k = 0; k < n; ++k) {
        const std::int64_t at = content + 6 * k;
        const std::uint16_t id = u16(stream, at);
        const std::uint32_t value = u32(stream, at + 2);
        const int property = id & 0x3FFF;
        if (id & 0x8000) {
            // For a complex property the value is a byte count. If it exceeds what is left,
            // reading stops, but properties already read stay set.
            if (std::int64_t(value) > complexLeft)
                return;
            if (property == 0x0186)
                picture->image = extractEmbeddedImage(stream.mid(int(complexAt), int(value)));
            // This must move on for complex properties that are not used too, or the next one
            // would be read from the wrong place.
            complexAt += value;
            complexLeft -= value;
            continue;
        }
        switch (property) {
        case 0x0004: picture->rotationDegrees = double(std::int32_t(value)) / 65536.0; break;
        case 0x0100: picture->cropTop = cropFraction(value); break;
        case 0x0101: picture->cropBottom = cropFraction(value); break;
        case 0x0102: picture->cropLeft = cropFraction(value); break;
        case 0x0103: picture->cropRight = cropFraction(value); break;
        // Kept as an index for now; the caller looks the image up after all records of the shape
        // are read.
        case 0x0104: *pictureIndex = value; break;
        case 0x0180: picture->fillMode = value == 2 ? LegacyFillTile : LegacyFillStretch; break;
        case 0x0182: picture->opacity = std::clamp(double(value) / 65536.0, 0.0, 1.0); break;
        default: break;
        }
    }
}

bool onSlide(const LegacySlideImage& p)
{
    // Besides the coordinate limits this rejects rectangles without width or height and those
    // whose edges are swapped.
    return p.left >= -kMaxSlideCoordinate && p.top >= -kMaxSlideCoordinate && p.right <= kMaxSlideCoordinate
        && p.bottom <= kMaxSlideCoordinate && p.right > p.left && p.bottom > p.top;
}

// Sets *cut when the block cap leaves some of the texts out.
void appendBlocks(const QStringList& texts, int pageIndex, LegacyOfficeDocument* out, bool* cut)
{
    if (int(out->blocks.size()) + texts.size() > kMaxSlideBlocks)
        *cut = true;
    // The cap counts the blocks of the whole document, not of one slide. The first text of each
    // call becomes the title, so callers pass one slide's lines in a single call.
    for (int i = 0; i < texts.size() && int(out->blocks.size()) < kMaxSlideBlocks; ++i) {
        LegacyOfficeBlock block;
        block.type = i == 0 ? LegacyBlockSlideTitle : LegacyBlockSlideText;
        block.text = texts.at(i);
        block.pageIndex = pageIndex;
        out->blocks.push_back(std::move(block));
    }
}

} // namespace

int readInt32Le(const QByteArray& bytes, int offset)
{
    return i32(bytes, offset);
}

int mapGroupX(const ShapeGroupFrame& f, int x)
{
    return mapAxis(x, f.groupLeft, f.groupRight, f.anchorLeft, f.anchorRight);
}

int mapGroupY(const ShapeGroupFrame& f, int y)
{
    return mapAxis(y, f.groupTop, f.groupBottom, f.anchorTop, f.anchorBottom);
}

void addPowerPointText(PowerPointTextState* state, int slideIndex, QString text)
{
    if (!state)
        return;
    // An index of -1, or one without a list, sends the text to the loose texts, which are shown
    // only if no slide gives a block.
    QStringList& list = slideIndex >= 0 && std::size_t(slideIndex) < state->slideTexts.size()
        ? state->slideTexts[std::size_t(slideIndex)]
        : state->looseTexts;
    // A text atom holds a whole text body, its paragraphs ended by carriage
    // returns; each paragraph is a line of the slide.
    for (const QString& paragraph : text.split(QChar(0x000D))) {
        const QString line = cleanLegacyText(paragraph);
        // Lines under two characters are dropped, and so are repeats, since the slide list and the
        // slide's container can hold the same text. "Agenda\rx\rAgenda" adds one line, "Agenda". A
        // repeat does not set the cut flag even when the list is full.
        if (line.size() < 2 || list.contains(line))
            continue;
        if (list.size() < kMaxStringsPerSlide)
            list.append(line);
        else
            state->cut = true;
    }
}

void collectPowerPointText(const QByteArray& stream, int begin, int end, int depth, int slideIndex,
                           PowerPointTextState* state)
{
    if (!state || depth > kMaxSlideTextDepth || !walkable(stream, begin, end))
        return;
    std::int64_t pos = begin;
    while (pos + 8 <= end) {
        // The allowance lives in the state, so it is shared by all nested calls and all slides.
        // Both running out and a cancelled read mark the text as cut.
        if (--state->recordsLeft < 0 || legacyReadCancelled()) {
            state->cut = true;
            return;
        }
        const Header h = headerAt(stream, pos);
        // The next record cannot be found behind a length that overruns the range, so this level
        // ends and the caller goes on after the container.
        if (std::int64_t(h.length) > end - (pos + 8))
            return;
        const int content = int(pos + 8);
        int child = slideIndex;
        switch (h.type) {
        case kSlide:
            // The new index goes only to the records inside this Slide; records after it at this
            // level keep the caller's index.
            if (int(state->slideTexts.size()) < kMaxSlideLists) {
                state->slideTexts.emplace_back();
                child = int(state->slideTexts.size()) - 1;
            } else {
                state->cut = true;
            }
            break;
        case kTextChars:
            addPowerPointText(state, slideIndex,
                              mapPowerPointSymbols(decodeUtf16LeText(stream, content, int(h.length)), h.length / 2,
                                                   stream, content + std::int64_t(h.length), end, state->fonts));
            break;
        case kCString:
            addPowerPointText(state, slideIndex,
                              symbol_font::mapPrivateUse(state->fonts.fallback,
                                                         decodeUtf16LeText(stream, content, int(h.length))));
            break;
        case kTextBytes:
            addPowerPointText(state, slideIndex, decodeCodePageText(stream.mid(content, int(h.length)), state->codePage));
            break;
        default:
            break;
        }
        // Programmable tags hold names such as "___PPT10" for the producer,
        // never slide text; masters and notes hold prompts and notes.
        const bool skipped = h.type == kProgTags || h.type == kMainMaster || h.type == kNotes;
        // A container shorter than 8 bytes cannot hold even one record header.
        if (h.version == 0xF && h.length >= 8 && !skipped)
            collectPowerPointText(stream, content, int(content + h.length), depth + 1, child, state);
        pos += 8 + std::int64_t(h.length);
    }
}

// Builds the mapping from a group's inner coordinates to those its anchor uses. The first shape
// container in the group describes the group itself: its group coordinates give the inner range
// and its anchor gives the outer one. If no such shape or no anchor is found, the frame is
// returned without being marked valid, and callers then use child anchors unmapped.
ShapeGroupFrame groupShapeFrame(const QByteArray& stream, int contentBegin, int contentEnd,
                                const ShapeGroupFrame& parent)
{
    ShapeGroupFrame frame;
    if (!walkable(stream, contentBegin, contentEnd))
        return frame;
    std::int64_t shapeBegin = -1, shapeEnd = -1;
    for (std::int64_t pos = contentBegin; pos + 8 <= contentEnd;) {
        const Header h = headerAt(stream, pos);
        if (std::int64_t(h.length) > contentEnd - (pos + 8))
            return frame;
        if (h.type == kShapeContainer) {
            shapeBegin = pos + 8;
            shapeEnd = shapeBegin + h.length;
            break;
        }
        pos += 8 + std::int64_t(h.length);
    }
    if (shapeBegin < 0)
        return frame;

    bool hasChild = false, hasClient = false;
    Rect child, client;
    for (std::int64_t pos = shapeBegin; pos + 8 <= shapeEnd;) {
        const Header h = headerAt(stream, pos);
        if (std::int64_t(h.length) > shapeEnd - (pos + 8))
            break;
        const int content = int(pos + 8);
        if (h.type == kGroupCoordinates && h.length >= 16) {
            const Rect g = rect32(stream, content);
            frame.groupLeft = g.left;
            frame.groupTop = g.top;
            frame.groupRight = g.right;
            frame.groupBottom = g.bottom;
        } else if (h.type == kChildAnchor && h.length >= 16) {
            child = rect32(stream, content);
            hasChild = true;
        } else if (h.type == kClientAnchor && h.length >= 8) {
            client = clientAnchor(stream, content, h.length);
            hasClient = true;
        }
        pos += 8 + std::int64_t(h.length);
    }
    Rect anchor;
    // A child anchor is in the parent group's coordinates and is mapped at once, so nested shapes
    // need only their nearest frame. If the parent maps 0..100 to 1000..3000, a child anchor of
    // 25..50 becomes 1500..2000. A client anchor is used only when there is no child anchor.
    if (hasChild)
        anchor = parent.valid ? mapped(parent, child) : child;
    else if (hasClient)
        anchor = client;
    else
        return frame;
    frame.anchorLeft = anchor.left;
    frame.anchorTop = anchor.top;
    frame.anchorRight = anchor.right;
    frame.anchorBottom = anchor.bottom;
    frame.valid = true;
    return frame;
}

// Gathers position, crop and image from the records of one shape and adds a picture only if it has
// an image, is not marked deleted and passes the position check. When several anchors occur, the
// last one stands. A record that overruns the shape ends the loop, and what was read before it
// still counts.
void readPictureShape(const QByteArray& stream, int contentBegin, int contentEnd, int slideIndex,
                      const ShapeGroupFrame& group, const std::vector<QByteArray>* blips, LegacyOfficeDocument* out,
                      SlidePictureBudget* budget)
{
    if (!out || slideIndex < 0 || !walkable(stream, contentBegin, contentEnd))
        return;
    LegacySlideImage picture;
    picture.pageIndex = slideIndex;
    bool deleted = false;
    // Unsigned: a negative index read as signed passed "not beyond the list".
    std::uint32_t pictureIndex = 0;
    for (std::int64_t pos = contentBegin; pos + 8 <= contentEnd;) {
        const Header h = headerAt(stream, pos);
        if (std::int64_t(h.length) > contentEnd - (pos + 8))
            break;
        const int content = int(pos + 8);
        if (h.type == kShape && h.length >= 8) {
            deleted = u32(stream, content + 4) & 0x08;
        } else if (h.type == kChildAnchor && h.length >= 16) {
            Rect r = rect32(stream, content);
            if (group.valid)
                r = mapped(group, r);
            picture.left = r.left;
            picture.top = r.top;
            picture.right = r.right;
            picture.bottom = r.bottom;
        } else if (h.type == kClientAnchor && h.length >= 8) {
            // Client anchors are taken as slide coordinates, so unlike child anchors they do not
            // go through the group frame.
            const Rect r = clientAnchor(stream, content, h.length);
            picture.left = r.left;
            picture.top = r.top;
            picture.right = r.right;
            picture.bottom = r.bottom;
        } else if (h.type == kProperties) {
            readProperties(stream, content, h, &picture, &pictureIndex);
        }
        pos += 8 + std::int64_t(h.length);
    }
    // An image found in the properties goes before the picture store. Store indexes count from 1,
    // so index 1 takes blips[0] and the initial 0 means no picture.
    if (picture.image.isEmpty() && blips && pictureIndex >= 1 && pictureIndex <= blips->size())
        picture.image = (*blips)[pictureIndex - 1];
    if (deleted || picture.image.isEmpty() || !onSlide(picture))
        return;
    // Counted only after the checks above, so deleted, empty or misplaced shapes use up none of
    // the limits. Without a budget no limit applies.
    if (budget) {
        int& onThisSlide = budget->perSlide[slideIndex];
        if (onThisSlide >= kMaxPicturesPerSlide || budget->total >= kMaxPicturesPerDocument) {
            budget->capped = true;
            return;
        }
        ++onThisSlide;
        ++budget->total;
    }
    out->slideImages.push_back(std::move(picture));
}

// The context is 0 outside slides, 1 below a Slide record, and 2 below notes, masters and type
// 1014; shapes are read only at 1. Each Slide record raises a counter local to this call, so
// slideIndex is the number before the first slide: -1 for a whole stream, j - 1 for a listed
// slide, whose own record then becomes j. The counter is handed down into containers but not back
// up.
void collectSlideImages(const QByteArray& stream, int begin, int end, int depth, int slideIndex, int context,
                        const ShapeGroupFrame& group, const std::vector<QByteArray>* blips, LegacyOfficeDocument* out,
                        SlidePictureBudget* budget)
{
    if (!out || depth > kMaxSlidePictureDepth || !walkable(stream, begin, end))
        return;
    int counter = slideIndex;
    for (std::int64_t pos = begin; pos + 8 <= end;) {
        if (budget && (--budget->recordsLeft < 0 || legacyReadCancelled())) {
            budget->cut = true;
            return;
        }
        const Header h = headerAt(stream, pos);
        if (std::int64_t(h.length) > end - (pos + 8))
            return;
        const int content = int(pos + 8);
        const int next = int(content + h.length);
        int childContext = context;
        if (h.type == kSlide) {
            childContext = 1;
            ++counter;
        } else if (h.type == kNotes || h.type == kNotSlide1014 || h.type == kMainMaster) {
            childContext = 2;
        }
        if (h.type == kGroupContainer) {
            // The frame of this group replaces the outer one for everything inside; the outer one
            // is already worked into its anchor.
            const ShapeGroupFrame frame = groupShapeFrame(stream, content, next, group);
            collectSlideImages(stream, content, next, depth + 1, counter, childContext, frame, blips, out, budget);
        } else {
            if (h.type == kShapeContainer && childContext == 1)
                readPictureShape(stream, content, next, counter, group, blips, out, budget);
            if (h.version == 0xF)
                collectSlideImages(stream, content, next, depth + 1, counter, childContext, group, blips, out, budget);
        }
        pos = next;
    }
}

bool isEncryptedPresentation(const CompoundFile& file, const QByteArray& stream)
{
    // Either sign is enough: a stream of this name, or what the main and Current User streams say
    // together.
    return file.findStream(QStringLiteral("EncryptedSummary"))
        || powerPointStreamIsEncrypted(stream, file.stream(QStringLiteral("Current User")));
}

// Returns false with an error for a short stream, an encrypted file or a deck without any blocks,
// and false without setting one here when the read was cancelled. Pictures and warnings go to out
// along the way, so it may be partly filled after a false result.
bool LegacyOfficeParser::readPowerPointDocument(const CompoundFile& file, const QString& path,
                                                LegacyOfficeDocument* out, QString* error)
{
    const QByteArray stream = file.stream(QLatin1String(kPowerPointDocumentStream));
    if (stream.size() < 8) {
        if (error)
            *error = tr("The PowerPoint Document stream is missing or truncated.");
        return false;
    }
    // Its text and pictures would be ciphertext read as records.
    if (isEncryptedPresentation(file, stream)) {
        OfficeOpenError encrypted;
        encrypted.kind = OfficeOpenError::Encrypted;
        if (error)
            *error = encrypted.message();
        return false;
    }
    // The slide list gives the slides in show order with most of their text;
    // the stream also keeps masters, notes and the slides' earlier versions.
    // Without a list, every Slide record in stream order is a slide.
    bool textCut = false;
    const PowerPointFonts fonts = readPowerPointFonts(stream);
    const std::vector<PowerPointSlideEntry> slides =
        readPowerPointSlideList(stream, file.stream(QStringLiteral("Current User")), &textCut, &fonts);
    // Each record is walked about once in a sound deck; twice as many visits
    // as the stream can hold records ends the walk.
    const std::int64_t recordVisits = 2 * (std::int64_t(stream.size()) / 8) + 64;
    // Slides may name one container: it is walked for the first of them, and
    // the others show what that walk found.
    std::map<std::int64_t, std::size_t> firstSlideOf;
    std::vector<std::size_t> sameAs(slides.size());
    // emplace keeps the first entry for an offset, so sameAs gives the earliest slide with that
    // container: offsets 500, 900, 500 give 0, 1, 0. A slide without a container stands for
    // itself.
    for (std::size_t j = 0; j < slides.size(); ++j)
        sameAs[j] = slides[j].offset >= 0 ? firstSlideOf.emplace(slides[j].offset, j).first->second : j;
    PowerPointTextState text;
    // One allowance for the text of all slides together: a stream of 80,000 bytes gives 2 * 10,000
    // + 64 = 20,064 visits.
    text.recordsLeft = recordVisits;
    text.fonts = fonts;
    if (slides.empty()) {
        // Starting at -1 makes each Slide record open its own list, while text outside slides goes
        // to the loose texts.
        collectPowerPointText(stream, 0, stream.size(), 0, -1, &text);
    } else {
        // The lists must exist before text is added, or every line would end up among the loose
        // texts.
        text.slideTexts.resize(slides.size());
        for (std::size_t j = 0; j < slides.size() && !legacyReadCancelled(); ++j) {
            // The listed texts go in first, so their first line becomes the title; the container
            // walk then adds only lines not yet there.
            for (const QString& body : slides[j].texts)
                addPowerPointText(&text, int(j), body);
            if (sameAs[j] != j) {
                // sameAs[j] is below j, so that slide's lines are complete, and they are appended
                // to a different list than the one being read.
                for (const QString& line : text.slideTexts[sameAs[j]])
                    addPowerPointText(&text, int(j), line);
            } else if (slides[j].offset >= 0) {
                // Starts behind the 8-byte header of the Slide record; walking the record itself
                // would open a further list instead of filling list j.
                collectPowerPointText(stream, int(slides[j].offset + 8), int(slides[j].end), 1, int(j), &text);
            }
            // A Slide record inside a slide is no slide of the presentation.
            text.slideTexts.resize(slides.size());
        }
    }

    // A cancelled read makes nothing: its caller drops the document anyway.
    if (legacyReadCancelled())
        return false;
    std::vector<QByteArray> blips;
    {
        const QByteArray pictures = file.stream(QStringLiteral("Pictures"));
        collectBlipImages(pictures, 0, pictures.size(), 0, &blips);
    }
    // Without images in the Pictures stream, the main stream is searched for BLIP records instead.
    if (blips.empty())
        collectBlipImages(stream, 0, stream.size(), 0, &blips);
    SlidePictureBudget budget;
    // The picture walk gets a full allowance of its own, whatever the text walk has used.
    budget.recordsLeft = recordVisits;
    if (slides.empty())
        collectSlideImages(stream, 0, stream.size(), 0, -1, 0, ShapeGroupFrame(), &blips, out, &budget);
    for (std::size_t j = 0; j < slides.size() && !legacyReadCancelled(); ++j) {
        if (sameAs[j] != j) {
            // The pictures of the slide walked for this container, placed again.
            const std::size_t placed = out->slideImages.size();
            // The count is fixed before the loop, so copies added here are not visited again. The
            // source slide was already held to the limit per slide, which leaves only the document
            // limit to test.
            for (std::size_t k = 0; k < placed; ++k) {
                if (out->slideImages[k].pageIndex != int(sameAs[j]))
                    continue;
                int& onThisSlide = budget.perSlide[int(j)];
                if (budget.total >= kMaxPicturesPerDocument) {
                    budget.capped = true;
                    break;
                }
                ++onThisSlide;
                ++budget.total;
                // A full copy is taken first, because push_back may move the vector's elements.
                LegacySlideImage copy = out->slideImages[k];
                copy.pageIndex = int(j);
                out->slideImages.push_back(std::move(copy));
            }
        } else if (slides[j].offset >= 0) {
            // Walked from the Slide record itself, which numbers it j.
            collectSlideImages(stream, int(slides[j].offset), int(slides[j].end), 0, int(j) - 1, 0, ShapeGroupFrame(),
                               &blips, out, &budget);
        }
    }
    if (budget.capped)
        out->warnings.append(tr("Some slide pictures were left out: a slide shows at most %1 pictures and a "
                                "presentation at most %2.")
                                 .arg(kMaxPicturesPerSlide)
                                 .arg(kMaxPicturesPerDocument));
    if (textCut || text.cut || budget.cut || budget.capped)
        out->warnings.append(ConvertError::contentLimitWarning());

    // A cancel during the picture walk only ends the loops, so it has to be asked for again before
    // the document is finished.
    if (legacyReadCancelled())
        return false;
    // With a slide list there is one entry per slide, even an empty one, so this recovery runs
    // only for a stream without a list whose walk found neither slides nor text.
    if (text.slideTexts.empty() && text.looseTexts.empty()) {
        text.looseTexts = recoverReadableText(stream, 1252).split(QChar(0x000D), Qt::SkipEmptyParts);
        for (QString& line : text.looseTexts)
            line = symbol_font::mapPrivateUse(fonts.fallback, line);
        out->warnings.append(tr("PowerPoint text records were incomplete; readable text recovery was used."));
    }
    out->kind = LegacyKindPowerPoint;
    out->title = QFileInfo(path).completeBaseName();

    bool blocksCut = false;
    for (std::size_t j = 0; j < text.slideTexts.size(); ++j) {
        // A listed slide without text is still a page: an empty title keeps its place.
        if (text.slideTexts[j].isEmpty() && !slides.empty())
            appendBlocks({QString()}, int(j), out, &blocksCut);
        else
            appendBlocks(text.slideTexts[j], int(j), out, &blocksCut);
    }
    // Loose texts are a last resort: they become a single page 0, and only when the slides gave no
    // block.
    if (out->blocks.empty())
        appendBlocks(text.looseTexts, 0, out, &blocksCut);
    // The walks may have added the same warning already, and it should appear once.
    if (blocksCut && !out->warnings.contains(ConvertError::contentLimitWarning()))
        out->warnings.append(ConvertError::contentLimitWarning());
    if (out->blocks.empty()) {
        if (error)
            *error = tr("No readable PowerPoint slide text was found.");
        return false;
    }
    // Missing pictures only add a warning; the text alone is enough for a successful read.
    if (out->slideImages.empty())
        out->warnings.append(
            tr("No supported embedded PowerPoint image fills were found; the preview uses selectable slide text."));
    return true;
}
