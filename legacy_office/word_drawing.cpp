/*
 * Recovers text boxes, floating pictures and picture sizes from the binary drawing data of a
 * legacy Word document. For text boxes, readWordShapeAnchors yields the anchor map that
 * walkWordDrawing needs to turn group coordinates into anchored positions; buildWordTextBoxBlocks
 * then joins the resulting shapes to pieces of the text box story cut by readWordTextBoxBreaks.
 * readWordFloatingPictures is a separate path that links an anchor entry to a shape id, the shape
 * to a store entry, and that entry to image data. Both paths walk nested records through
 * readHeader and check each record's length against the enclosing range before entering it. No
 * state is kept between calls, and malformed tables give empty results.
 */
#include "legacy_office/word_reader.h"

#include "legacy_office/legacy_bytes.h"
#include "legacy_office/legacy_limits.h"
#include "legacy_office/legacy_office_parser.h"
#include "legacy_office/legacy_text.h"
#include "legacy_office/office_art.h"

#include <algorithm>
#include <limits>

using namespace legacy_bytes;
using namespace legacy_limits;

// The stored goal size is scaled by a factor in thousandths, where 1000 means full size. A goal of
// 1440 twips with a factor of 500 gives 720. Both outputs are written together and only on
// success, and either pointer may be null.
bool wordPictureSize(const QByteArray& data, int offset, int* widthTwips, int* heightTwips)
{
    if (offset < 0 || !fits(data, offset, 36))
        return false;
    const int dxaGoal = i16(data, std::int64_t(offset) + 28);
    const int dyaGoal = i16(data, std::int64_t(offset) + 30);
    if (dxaGoal <= 0 || dyaGoal <= 0)
        return false;
    int mx = u16(data, std::int64_t(offset) + 32);
    int my = u16(data, std::int64_t(offset) + 34);
    // A zero factor counts as unscaled. Without this the product would be zero and the picture
    // would be rejected below.
    if (mx == 0)
        mx = 1000;
    if (my == 0)
        my = 1000;
    const int width = int(std::int64_t(dxaGoal) * mx / 1000);
    const int height = int(std::int64_t(dyaGoal) * my / 1000);
    // Integer division can reach zero even from positive inputs: a goal of 1 with a factor of 500
    // gives 0.
    if (width <= 0 || height <= 0)
        return false;
    if (widthTwips)
        *widthTwips = width;
    if (heightTwips)
        *heightTwips = height;
    return true;
}

// The table holds k + 1 four-byte positions followed by k records of 26 bytes, so its length must
// be 4 + 30k. The result is keyed by shape id, and a damaged table gives an empty map.
std::map<int, WordShapeAnchor> readWordShapeAnchors(const QByteArray& table, std::uint32_t fc, std::uint32_t lcb)
{
    std::map<int, WordShapeAnchor> anchors;
    if (lcb < 34 || !rangeInside(table.size(), fc, lcb) || (lcb - 4) % 30 != 0)
        return anchors;
    const std::uint32_t k = (lcb - 4) / 30;
    if (k < 1 || k > std::uint32_t(kMaxShapeAnchors))
        return anchors;
    for (std::uint32_t i = 0; i < k; ++i) {
        // The records start after all k + 1 positions. With k = 2 they lie at fc + 12 and fc + 38.
        const std::int64_t at = std::int64_t(fc) + 4 * (std::int64_t(k) + 1) + 26 * std::int64_t(i);
        WordShapeAnchor anchor;
        anchor.spid = i32(table, at);
        anchor.left = i32(table, at + 4);
        anchor.top = i32(table, at + 8);
        anchor.right = i32(table, at + 12);
        anchor.bottom = i32(table, at + 16);
        anchor.valid = anchor.left < anchor.right && anchor.top < anchor.bottom;
        // Empty or inverted rectangles are left out, so a lookup in this map finds only usable
        // bounds. If an id occurs twice, emplace keeps the first valid one.
        if (anchor.valid)
            anchors.emplace(anchor.spid, anchor);
    }
    return anchors;
}

namespace {

// The eight-byte header in front of each drawing record. length counts the body alone, so the next
// sibling starts at header position + 8 + length.
struct Header {
    std::uint16_t version = 0;
    std::uint16_t instance = 0;
    std::uint16_t type = 0;
    std::uint32_t length = 0;
};

Header readHeader(const QByteArray& bytes, std::int64_t pos)
{
    Header header;
    // The first 16 bits pack two values: the low four are the version and the upper twelve the
    // instance. 0x0CA2 splits into version 2 and instance 202.
    const std::uint16_t verInstance = u16(bytes, pos);
    header.version = verInstance & 0xF;
    header.instance = verInstance >> 4;
    header.type = u16(bytes, pos + 2);
    header.length = u32(bytes, pos + 4);
    return header;
}

// x' = anchorFrom + (x - groupFrom) x anchorSpan / groupSpan, in 128-bit
// arithmetic: int32 extremes overflow 64 bits. Clamped to int32.
std::int32_t mapEdge(std::int32_t x, std::int32_t groupFrom, std::int32_t groupTo, std::int32_t anchorFrom,
                     std::int32_t anchorTo)
{
    // The group span must not be zero; the caller checks that the group has a positive width and
    // height first. With x = 150, a group of 100 to 200 and an anchor of 1000 to 3000, the result
    // is 1000 + 50 x 2000 / 100 = 2000.
    const __int128 value = __int128(anchorFrom)
        + (__int128(x) - groupFrom) * (__int128(anchorTo) - anchorFrom) / (__int128(groupTo) - groupFrom);
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return std::int32_t(value);
}

// Calls `visit(header, bodyStart)` for each child record of [begin, end) up
// to the first one that would pass the end; stops early when it returns false.
template <typename Visit>
void forEachChild(const QByteArray& table, std::int64_t begin, std::int64_t end, Visit visit)
{
    // At least eight bytes must remain for a header. A child with length 0 still moves p on by
    // eight, so the loop ends on any input.
    for (std::int64_t p = begin; p + 8 <= end;) {
        const Header child = readHeader(table, p);
        const std::int64_t body = p + 8;
        if (std::int64_t(child.length) > end - body || !visit(child, body))
            return;
        p = body + child.length;
    }
}

// Collects the shape's id, type, text box id and child anchor in one pass, and decides only
// afterwards, so the order of the child records does not matter. A shape is added only if its type
// is 202 and it has a non-empty child anchor.
void readShapeContainer(const QByteArray& table, std::int64_t begin, std::int64_t end, const WordGroupContext& context,
                        std::vector<WordDrawingShape>* shapes)
{
    int shapeType = -1;
    WordDrawingShape shape;
    bool childAnchor = false;
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    forEachChild(table, begin, end, [&](const Header& child, std::int64_t body) {
        if (child.type == 0xF00A && child.length >= 8) {
            // For this record the instance field carries the shape type, while the body starts
            // with the shape id.
            shapeType = child.instance;
            shape.spid = i32(table, body);
        } else if (child.type == 0xF00B && child.instance >= 1) {
            // The instance is the number of six-byte properties: a 16-bit id and a 32-bit value.
            // The length test stops a count that is larger than the record from reading into the
            // next one.
            for (int i = 0; i < child.instance && 6 * std::int64_t(i + 1) <= child.length; ++i) {
                // The top two bits of the id are flags and must be masked off before comparing.
                const std::uint16_t id = u16(table, body + 6 * i) & 0x3FFF;
                // The text box id is the upper half of the value, so 0x00030000 gives 3. It stays
                // a candidate key for matching breaks in buildWordTextBoxBlocks.
                if (id == 0x0080)
                    shape.textBoxId = std::int32_t(u32(table, body + 6 * i + 2) >> 16);
            }
        } else if (child.type == 0xF00F && child.length > 15) {
            left = i32(table, body);
            top = i32(table, body + 4);
            right = i32(table, body + 8);
            bottom = i32(table, body + 12);
            childAnchor = left < right && top < bottom;
        }
        return true;
    });
    if (shapeType != 202 || !childAnchor)
        return;
    // Mapping needs both rectangles to be non-empty, which also keeps the divisor in mapEdge above
    // zero. Otherwise the shape is still kept, with its child coordinates unchanged.
    const bool groupUsable = context.groupValid && context.anchorValid && context.groupLeft < context.groupRight
        && context.groupTop < context.groupBottom && context.anchorLeft < context.anchorRight
        && context.anchorTop < context.anchorBottom;
    if (groupUsable) {
        const std::int32_t l = mapEdge(left, context.groupLeft, context.groupRight, context.anchorLeft, context.anchorRight);
        const std::int32_t r = mapEdge(right, context.groupLeft, context.groupRight, context.anchorLeft, context.anchorRight);
        const std::int32_t t = mapEdge(top, context.groupTop, context.groupBottom, context.anchorTop, context.anchorBottom);
        const std::int32_t b = mapEdge(bottom, context.groupTop, context.groupBottom, context.anchorTop, context.anchorBottom);
        left = l;
        right = r;
        top = t;
        bottom = b;
    }
    shape.left = left;
    shape.top = top;
    shape.right = right;
    shape.bottom = bottom;
    shape.valid = true;
    shapes->push_back(shape);
}

// Builds the coordinate context for the contents of one group. The group's first shape container
// supplies its id and coordinate range, and the id then selects the anchor. A group that yields
// neither a valid range nor an anchor leaves the enclosing context in force.
WordGroupContext groupContext(const QByteArray& table, std::int64_t begin, std::int64_t end,
                              const WordGroupContext& enclosing, const std::map<int, WordShapeAnchor>* anchors)
{
    WordGroupContext context;
    bool found = false;
    forEachChild(table, begin, end, [&](const Header& child, std::int64_t body) {
        // Other records may come before the shape container; returning true keeps the search going
        // past them.
        if (child.type != 0xF004)
            return true;
        found = true;
        forEachChild(table, body, body + child.length, [&](const Header& record, std::int64_t recordBody) {
            if (record.type == 0xF00A && record.length >= 8) {
                context.spid = i32(table, recordBody);
            } else if (record.type == 0xF009 && record.length >= 16) {
                context.groupLeft = i32(table, recordBody);
                context.groupTop = i32(table, recordBody + 4);
                context.groupRight = i32(table, recordBody + 8);
                context.groupBottom = i32(table, recordBody + 12);
                context.groupValid = context.groupLeft < context.groupRight && context.groupTop < context.groupBottom;
            }
            return true;
        });
        return false; // only the first shape container describes the group
    });
    if (!found)
        return enclosing;
    if (anchors) {
        const auto hit = anchors->find(context.spid);
        if (hit != anchors->end()) {
            context.anchorLeft = hit->second.left;
            context.anchorTop = hit->second.top;
            context.anchorRight = hit->second.right;
            context.anchorBottom = hit->second.bottom;
            context.anchorValid = hit->second.valid;
        }
    }
    return context.groupValid || context.anchorValid ? context : enclosing;
}

} // namespace

// Recursive scan that appends text box shapes to the caller's vector. Depth is limited so that
// deeply nested input cannot exhaust the stack, and a null vector or an empty or out-of-range span
// is a no-op.
void walkWordDrawing(const QByteArray& table, int start, int end, int depth, const WordGroupContext& context,
                     const std::map<int, WordShapeAnchor>* anchors, std::vector<WordDrawingShape>* shapes)
{
    if (!shapes || depth > kMaxDrawingDepth || start < 0 || end > table.size() || start >= end)
        return;
    std::int64_t p = start;
    while (p + 8 <= end) {
        const Header header = readHeader(table, p);
        const std::int64_t body = p + 8;
        // A type outside the drawing range or a length past the end means p is not on a record.
        // Moving on by one byte lets the scan find later records after stray bytes.
        if (header.type < 0xF000 || header.type > 0xF122 || std::int64_t(header.length) > end - body) {
            ++p; // resynchronise on the next byte
            continue;
        }
        const std::int64_t next = body + header.length;
        if (header.type == 0xF003) {
            // The context is worked out before descending, because the group's own shape container
            // is read ahead here and then visited again by the nested walk.
            const WordGroupContext inner = groupContext(table, body, next, context, anchors);
            walkWordDrawing(table, int(body), int(next), depth + 1, inner, anchors, shapes);
        } else if (header.type == 0xF004) {
            readShapeContainer(table, body, next, context, shapes);
        } else if (header.version == 0xF) {
            walkWordDrawing(table, int(body), int(next), depth + 1, context, anchors, shapes);
        }
        p = next;
    }
}

// The table holds n + 1 four-byte positions followed by n six-byte records, so its length must be
// 4 + 10n and at least 14. Neighbouring breaks share a position: the end of one is the start of
// the next.
std::vector<WordTextBoxBreak> readWordTextBoxBreaks(const QByteArray& table, int fc, std::uint32_t lcb)
{
    std::vector<WordTextBoxBreak> breaks;
    if (lcb <= 13 || fc < 0 || !rangeInside(table.size(), std::uint64_t(fc), lcb) || (lcb - 4) % 10 != 0)
        return breaks;
    const std::uint32_t n = (lcb - 4) / 10;
    if (n < 1 || n > std::uint32_t(kMaxTextBoxBreaks))
        return breaks;
    for (std::uint32_t i = 0; i < n; ++i) {
        WordTextBoxBreak entry;
        entry.cpStart = u32(table, std::int64_t(fc) + 4 * i);
        entry.cpEnd = u32(table, std::int64_t(fc) + 4 * i + 4);
        // The index is the first field of each six-byte record. With n = 2 the records start at fc
        // + 12 and fc + 18.
        entry.textBoxIndex = i16(table, std::int64_t(fc) + 4 * (std::int64_t(n) + 1) + 6 * i);
        // Empty or reversed ranges and entries with index -1 carry no usable text box and are
        // dropped.
        if (entry.cpStart < entry.cpEnd && entry.textBoxIndex != -1)
            breaks.push_back(entry);
    }
    return breaks;
}

// Field instructions are removed before the general cleaning, and text that ends up empty adds no
// entry. A null or invalid shape still keeps the text, only without a position.
void addWordTextBoxEntry(std::vector<WordTextBoxEntry>* entries, const QString& text, const WordDrawingShape* shape)
{
    const QString clean = cleanLegacyText(withoutWordFieldInstructions(text));
    if (clean.isEmpty())
        return;
    WordTextBoxEntry entry;
    entry.text = clean;
    if (shape && shape->valid) {
        entry.shape = *shape;
        entry.hasShape = true;
    }
    entries->push_back(std::move(entry));
}

namespace {

// Orders shapes from top to bottom, then left to right. The stable sort keeps shapes at the same
// position in their original order, so the pairing with text is repeatable.
std::vector<WordDrawingShape> sortedByPosition(const std::vector<WordDrawingShape>& shapes)
{
    std::vector<WordDrawingShape> sorted = shapes;
    std::stable_sort(sorted.begin(), sorted.end(), [](const WordDrawingShape& a, const WordDrawingShape& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    return sorted;
}

} // namespace

// Uses the breaks to cut the story where they yield text, and otherwise splits it at control
// characters. Either way each entry becomes one text box block, with bounds when a shape could be
// paired with it.
void buildWordTextBoxBlocks(const QString& textBoxStory, const std::vector<WordDrawingShape>& shapes,
                            const std::vector<WordTextBoxBreak>& breaks, LegacyOfficeDocument* doc)
{
    if (!doc || textBoxStory.isEmpty())
        return;
    const std::uint32_t length = std::uint32_t(textBoxStory.size());
    std::vector<WordTextBoxEntry> entries;
    if (!breaks.empty()) {
        // A working copy from which shapes are removed as they are used, so one shape is not given
        // to two breaks.
        std::vector<WordDrawingShape> available = sortedByPosition(shapes);
        for (const WordTextBoxBreak& entry : breaks) {
            if (entry.cpStart >= length)
                continue;
            // A break may run past the recovered story and is then cut short: with 50 characters,
            // a break from 40 to 60 yields the last 10.
            const std::uint32_t end = std::min(entry.cpEnd, length);
            const QString text = textBoxStory.mid(int(entry.cpStart), int(end - entry.cpStart));
            const WordDrawingShape* chosen = nullptr;
            for (const WordDrawingShape& shape : available) {
                // Id 0 means no id was read, so it must not match index 0. Index 4 accepts id 4 or
                // 5, and the first such shape in position order is taken.
                if (shape.textBoxId != 0
                    && (shape.textBoxId == entry.textBoxIndex || shape.textBoxId == int(entry.textBoxIndex) + 1)) {
                    chosen = &shape;
                    break;
                }
            }
            // With no matching id, the topmost remaining shape is used. Text of at most one
            // character after trimming does not claim a shape this way, which leaves it for a
            // later break.
            if (!chosen && !available.empty() && text.trimmed().size() > 1)
                chosen = &available.front();
            WordDrawingShape picked;
            if (chosen)
                picked = *chosen;
            addWordTextBoxEntry(&entries, text, chosen ? &picked : nullptr);
            if (chosen) {
                const auto same = std::find_if(available.begin(), available.end(), [&](const WordDrawingShape& s) {
                    return s.spid == picked.spid && s.left == picked.left && s.top == picked.top;
                });
                if (same != available.end())
                    available.erase(same);
            }
        }
    }
    // Reached when there are no breaks or none of them gave any text. Pieces end at 0x000D or
    // 0x0007, and empty pieces add no entry.
    if (entries.empty()) {
        QString piece;
        for (const QChar c : textBoxStory) {
            if (c == QChar(0x000D) || c == QChar(0x0007)) {
                addWordTextBoxEntry(&entries, piece, nullptr);
                piece.clear();
            } else {
                piece.append(c);
            }
        }
        // The last piece may have no closing mark, so it is added after the loop.
        addWordTextBoxEntry(&entries, piece, nullptr);
        const std::vector<WordDrawingShape> sorted = sortedByPosition(shapes);
        // Without breaks the order is the only link: the first piece gets the first shape by
        // position. With three pieces and two shapes, the third stays unplaced.
        for (std::size_t i = 0; i < entries.size() && i < sorted.size(); ++i) {
            entries[i].shape = sorted[i];
            entries[i].hasShape = sorted[i].valid;
        }
    }
    bool unplaced = false;
    for (const WordTextBoxEntry& entry : entries) {
        LegacyOfficeBlock block;
        block.type = LegacyBlockTextBox;
        block.text = entry.text;
        if (entry.hasShape) {
            block.leftTwips = entry.shape.left;
            block.topTwips = entry.shape.top;
            block.rightTwips = entry.shape.right;
            block.bottomTwips = entry.shape.bottom;
            // Bounds are tested again because mapping can collapse a valid shape. Scaling a group
            // span of 100000 to an anchor span of 10 turns edges 1 and 2 both into an offset of 0.
            block.hasBounds = block.leftTwips < block.rightTwips && block.topTwips < block.bottomTwips;
        }
        unplaced = unplaced || !block.hasBounds;
        doc->blocks.push_back(std::move(block));
    }
    // One warning covers the whole document, however many boxes lack bounds.
    if (unplaced)
        doc->warnings.append(
            LegacyOfficeParser::tr("Text box content was recovered without original shape position or text direction."));
}

namespace {

struct StoredPicture {
    std::int64_t blip = -1;     // header position of the BLIP record
    bool inWordDocument = false; // in the WordDocument stream, else in the table stream
};

// The picture store: each FBSE's BLIP, in the store or at its offset in the
// WordDocument stream (1-based, as shapes name them).
std::vector<StoredPicture> readPictureStore(const QByteArray& wordDocument, const QByteArray& table, std::int64_t begin,
                                            std::int64_t end)
{
    std::vector<StoredPicture> store;
    forEachChild(table, begin, end, [&](const Header& record, std::int64_t body) {
        if (record.type != 0xF007 || record.length < 36)
            return int(store.size()) < kMaxStoredPictures;
        StoredPicture picture;
        const int cbName = u8(table, body + 33);
        // The picture may be embedded after the 36 fixed bytes and the name, whose length is at
        // byte 33. There must be more than an eight-byte header left for it; otherwise the offset
        // at byte 28 is tried.
        if (std::int64_t(record.length) > 36 + cbName + 8) {
            picture.blip = body + 36 + cbName;
        } else {
            const std::uint32_t delay = u32(table, body + 28);
            // 0xFFFFFFFF stands for no stored offset. Only room for the header is checked here;
            // the full length is checked before decoding.
            if (delay != 0xFFFFFFFF && fits(wordDocument, delay, 8)) {
                picture.blip = delay;
                picture.inWordDocument = true;
            }
        }
        // An entry whose picture was not found is still added, with blip at -1. Leaving it out
        // would shift the numbers of the entries after it.
        store.push_back(picture);
        return int(store.size()) < kMaxStoredPictures;
    });
    return store;
}

// Shape ids and the store entry (pib) each shows; a group shows its first
// picture under the group's id.
void collectShapePictures(const QByteArray& table, std::int64_t begin, std::int64_t end, int depth,
                          std::map<std::int32_t, int>* pictures)
{
    if (depth > kMaxDrawingDepth)
        return;
    std::int32_t groupSpid = 0;
    bool first = true;
    forEachChild(table, begin, end, [&](const Header& record, std::int64_t body) {
        const std::int64_t recordEnd = body + record.length;
        if (record.type == 0xF003) {
            collectShapePictures(table, body, recordEnd, depth + 1, pictures);
        } else if (record.type == 0xF004) {
            std::int32_t spid = 0;
            int pib = 0;
            forEachChild(table, body, recordEnd, [&](const Header& child, std::int64_t childBody) {
                if (child.type == 0xF00A && child.length >= 8)
                    spid = i32(table, childBody);
                else if (child.type == 0xF00B)
                    for (int i = 0; i < child.instance && 6 * std::int64_t(i + 1) <= child.length; ++i)
                        if ((u16(table, childBody + 6 * i) & 0x3FFF) == 0x0104)
                            pib = int(std::min<std::uint32_t>(u32(table, childBody + 6 * i + 2), 0x7FFFFFFF));
                return true;
            });
            // The first shape container at a level gives the group's id. It is set before the
            // picture is filed, so a picture on that very shape also works.
            if (first)
                groupSpid = spid;
            if (pib > 0) {
                // emplace keeps an existing entry, which is what makes the first picture win for a
                // group id. Depth 0 has no enclosing group, so nothing is filed under a group
                // there.
                pictures->emplace(spid, pib);
                if (depth > 0 && groupSpid != 0)
                    pictures->emplace(groupSpid, pib);
            }
            first = false;
        } else if (record.version == 0xF) {
            collectShapePictures(table, body, recordEnd, depth + 1, pictures);
        }
        return true;
    });
}

} // namespace

std::map<std::uint32_t, WordFloatingPicture> readWordFloatingPictures(const QByteArray& wordDocument,
                                                                      const QByteArray& table, std::uint32_t spaFc,
                                                                      std::uint32_t spaLcb, std::uint32_t dggFc,
                                                                      std::uint32_t dggLcb)
{
    std::map<std::uint32_t, WordFloatingPicture> result;
    if (spaLcb < 34 || (spaLcb - 4) % 30 != 0 || !rangeInside(table.size(), spaFc, spaLcb) || dggLcb < 8
        || !rangeInside(table.size(), dggFc, dggLcb))
        return result;
    const std::int64_t count = std::min<std::int64_t>((spaLcb - 4) / 30, kMaxFloatingPictures);

    // The drawing group comes first; the drawings follow it, each after a
    // one-byte label, so the shapes are looked for across the whole range.
    const std::int64_t dggEnd = std::int64_t(dggFc) + dggLcb;
    std::vector<StoredPicture> store;
    const Header group = readHeader(table, dggFc);
    if (group.type == 0xF000 && std::int64_t(group.length) <= dggEnd - (dggFc + 8))
        forEachChild(table, dggFc + 8, dggFc + 8 + group.length, [&](const Header& record, std::int64_t body) {
            if (record.type == 0xF001)
                store = readPictureStore(wordDocument, table, body, body + record.length);
            // Stops at the first store that has entries.
            return store.empty();
        });
    // A non-empty store also proves that group.length passed the range check, so the scan below
    // can rely on it to find the end of the drawing group.
    if (store.empty())
        return result;
    std::map<std::int32_t, int> shapePictures;
    for (std::int64_t p = dggFc + 8 + group.length; p + 8 <= dggEnd;) {
        const Header header = readHeader(table, p);
        if (header.type != 0xF002 || std::int64_t(header.length) > dggEnd - (p + 8)) {
            ++p; // the drawing's label, or bytes to resynchronise on
            continue;
        }
        collectShapePictures(table, p + 8, p + 8 + header.length, 0, &shapePictures);
        p += 8 + header.length;
    }

    // Each picture is decoded once, however many entries and shapes name
    // it, and all of them together stay within the picture budget.
    std::map<std::pair<bool, std::int64_t>, WordFloatingPicture> decoded;
    std::int64_t decodedBytes = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::uint32_t cp = u32(table, std::int64_t(spaFc) + 4 * i);
        const std::int64_t spa = std::int64_t(spaFc) + 4 * (count + 1) + 26 * i;
        const auto shape = shapePictures.find(i32(table, spa));
        // Only positive store numbers are collected, so checking the upper limit is enough before
        // subtracting 1 for the index.
        if (shape == shapePictures.end() || shape->second > int(store.size()))
            continue;
        const StoredPicture& stored = store[std::size_t(shape->second - 1)];
        // The stream is part of the key because the same offset can occur in both streams and mean
        // different pictures.
        const std::pair<bool, std::int64_t> key(stored.inWordDocument, stored.blip);
        auto picture = decoded.find(key);
        if (picture == decoded.end()) {
            WordFloatingPicture made;
            const QByteArray& bytes = stored.inWordDocument ? wordDocument : table;
            const Header blip = readHeader(bytes, stored.blip);
            const std::int64_t blipEnd = stored.blip + 8 + std::int64_t(blip.length);
            // A missing or truncated picture leaves an empty result, which is cached as well and
            // so not tried again. Once decodedBytes reaches kMaxPictureBytes, further pictures are
            // not decoded.
            if (stored.blip >= 0 && fits(bytes, stored.blip, 8 + std::int64_t(blip.length))
                && decodedBytes < kMaxPictureBytes) {
                // Metafile types are only flagged and get no image data, but they still reach the
                // result with their size.
                made.metafile = blip.type >= 0xF01A && blip.type <= 0xF01C;
                if (!made.metafile)
                    made.image = wordBlipImage(bytes, int(stored.blip), int(blipEnd), blip.type,
                                               std::uint8_t(u8(bytes, stored.blip)));
                decodedBytes += made.image.size();
            }
            picture = decoded.emplace(key, std::move(made)).first;
        }
        // Works on a copy, since several anchors can share one decoded picture and each sets its
        // own size.
        WordFloatingPicture placed = picture->second;
        // The edges are subtracted in 64 bits because two 32-bit extremes would overflow. Left
        // 1440 and right 4320 give 2880, and a reversed pair gives 0.
        placed.widthTwips = std::max(0, int(std::clamp<std::int64_t>(std::int64_t(i32(table, spa + 12)) - i32(table, spa + 4), 0, 0x7FFFFFFF)));
        placed.heightTwips = std::max(0, int(std::clamp<std::int64_t>(std::int64_t(i32(table, spa + 16)) - i32(table, spa + 8), 0, 0x7FFFFFFF)));
        // Entries with neither an image nor the metafile flag are left out. If two entries share a
        // character position, the first one stays.
        if (!placed.image.isEmpty() || placed.metafile)
            result.emplace(cp, std::move(placed));
    }
    return result;
}
