// The fonts of a deck's text runs, as far as its symbol characters need them:
// the font collection and the character runs of the style atom after a text atom.
#include "legacy_office/legacy_bytes.h"
#include "legacy_office/legacy_text.h"
#include "legacy_office/powerpoint_reader.h"
#include "legacy_office/powerpoint_records.h"

#include <algorithm>

using namespace legacy_bytes;

namespace {

using namespace ppt_records;

// A style atom is looked for among the few records after its text atom.
constexpr int kMaxRecordsBeforeStyle = 4;
// Fonts a run may name; a collection lists far fewer.
constexpr int kMaxFonts = 4096;

struct Record {
    int version = 0;
    std::uint16_t type = 0;
    std::int64_t content = 0;
    std::int64_t end = 0;
};

bool recordAt(const QByteArray& bytes, std::int64_t pos, std::int64_t limit, Record* out)
{
    if (pos < 0 || pos + 8 > limit || !fits(bytes, pos, 8))
        return false;
    const std::int64_t length = u32(bytes, pos + 4);
    if (length > limit - (pos + 8))
        return false;
    out->version = u16(bytes, pos) & 0x0F;
    out->type = u16(bytes, pos + 2);
    out->content = pos + 8;
    out->end = pos + 8 + length;
    return true;
}

// The first font collection under the document and its environment.
bool readFontCollection(const QByteArray& stream, std::int64_t begin, std::int64_t end, int depth,
                        std::vector<symbol_font::Font>* fonts)
{
    if (depth > 3)
        return false;
    Record r;
    for (std::int64_t pos = begin; recordAt(stream, pos, end, &r); pos = r.end) {
        if (r.version != 0xF)
            continue;
        if (r.type == kFontCollection) {
            Record entity;
            for (std::int64_t at = r.content; recordAt(stream, at, r.end, &entity) && int(fonts->size()) < kMaxFonts;
                 at = entity.end) {
                if (entity.type != kFontEntity)
                    continue;
                const QString name = entity.end - entity.content >= 64
                    ? decodeUtf16LeText(stream, int(entity.content), 64).section(QChar(0), 0, 0)
                    : QString();
                fonts->push_back(symbol_font::fontNamed(name));
            }
            return true;
        }
        if ((r.type == kDocument || r.type == kEnvironment)
            && readFontCollection(stream, r.content, r.end, depth + 1, fonts))
            return true;
    }
    return false;
}

// Reads past the optional fields of a paragraph's properties, as its mask names them.
bool skipParagraphProperties(const QByteArray& b, std::int64_t* pos, std::int64_t end)
{
    if (*pos + 4 > end)
        return false;
    const std::uint32_t mask = u32(b, *pos);
    std::int64_t at = *pos + 4;
    const struct {
        std::uint32_t bits;
        int bytes;
    } fieldsBeforeTabs[] = {
        {0x000F, 2}, // bullet flags
        {0x0080, 2}, // bullet character
        {0x0010, 2}, // bullet font
        {0x0040, 2}, // bullet size
        {0x0020, 4}, // bullet colour
        {0x0800, 2}, // alignment
        {0x1000, 2}, // line spacing
        {0x2000, 2}, // space before
        {0x4000, 2}, // space after
        {0x0100, 2}, // left margin
        {0x0400, 2}, // indent
        {0x8000, 2}, // default tab size
    };
    for (const auto& field : fieldsBeforeTabs)
        if (mask & field.bits)
            at += field.bytes;
    if (mask & 0x100000) { // tab stops: a count, then four bytes each
        if (at + 2 > end)
            return false;
        at += 2 + 4 * std::int64_t(u16(b, at));
    }
    if (mask & 0x10000)
        at += 2; // font alignment
    if (mask & 0xE0000)
        at += 2; // wrap flags
    if (mask & 0x200000)
        at += 2; // text direction
    if (at > end)
        return false;
    *pos = at;
    return true;
}

struct CharacterRun {
    std::int64_t length = 0;
    symbol_font::Font font = symbol_font::Font::None;
};

// The character runs of a style atom over a text of `textLength`
// characters; empty when the atom does not read.
std::vector<CharacterRun> characterRuns(const QByteArray& b, const Record& style, std::int64_t textLength,
                                        const PowerPointFonts& fonts)
{
    std::vector<CharacterRun> runs;
    // Paragraph runs come first and cover the text and one character more.
    std::int64_t pos = style.content;
    for (std::int64_t covered = 0; covered < textLength + 1;) {
        if (pos + 6 > style.end)
            return {};
        const std::int64_t count = u32(b, pos);
        pos += 6; // the count and the indent level
        if (count <= 0 || !skipParagraphProperties(b, &pos, style.end))
            return {};
        covered += count;
    }
    const auto fontAt = [&fonts](std::uint16_t index) {
        return index < fonts.byIndex.size() ? fonts.byIndex[index] : symbol_font::Font::None;
    };
    for (std::int64_t covered = 0; covered < textLength + 1;) {
        if (pos + 8 > style.end)
            break;
        CharacterRun run;
        run.length = u32(b, pos);
        const std::uint32_t mask = u32(b, pos + 4);
        pos += 8;
        if (run.length <= 0)
            return {};
        if (mask & 0xFFFF)
            pos += 2; // style flags
        // A font index the mask says is present; false when it runs past the atom.
        const auto readFont = [&](std::uint32_t bit, symbol_font::Font* font) {
            if (!(mask & bit))
                return true;
            if (pos + 2 > style.end)
                return false;
            *font = fontAt(u16(b, pos));
            pos += 2;
            return true;
        };
        symbol_font::Font typeface = symbol_font::Font::None;
        symbol_font::Font symbolTypeface = symbol_font::Font::None;
        if (!readFont(0x10000, &typeface))
            return {};
        if (mask & 0x200000)
            pos += 2; // East Asian font
        if (mask & 0x400000)
            pos += 2; // ANSI font
        if (!readFont(0x800000, &symbolTypeface))
            return {};
        if (mask & 0x20000)
            pos += 2; // size
        if (mask & 0x40000)
            pos += 4; // colour
        if (mask & 0x80000)
            pos += 2; // position
        if (pos > style.end)
            return {};
        run.font = typeface != symbol_font::Font::None ? typeface : symbolTypeface;
        runs.push_back(run);
        covered += run.length;
    }
    return runs;
}

bool hasPrivateUse(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0xF020 && c.unicode() <= 0xF0FF; });
}

} // namespace

PowerPointFonts readPowerPointFonts(const QByteArray& stream)
{
    PowerPointFonts fonts;
    readFontCollection(stream, 0, stream.size(), 0, &fonts.byIndex);
    for (const symbol_font::Font font : fonts.byIndex) {
        if (font != symbol_font::Font::None) {
            fonts.fallback = font;
            break;
        }
    }
    return fonts;
}

QString mapPowerPointSymbols(const QString& text, std::int64_t atomLength, const QByteArray& stream, std::int64_t after,
                             std::int64_t limit, const PowerPointFonts& fonts)
{
    if (!hasPrivateUse(text))
        return text;
    limit = std::min<std::int64_t>(limit, stream.size());
    Record r;
    std::int64_t pos = after;
    std::vector<CharacterRun> runs;
    for (int k = 0; k < kMaxRecordsBeforeStyle && recordAt(stream, pos, limit, &r); ++k, pos = r.end) {
        if (r.type == kStyleTextProp) {
            runs = characterRuns(stream, r, std::max<std::int64_t>(atomLength, text.size()), fonts);
            break;
        }
        // The next text body starts: this one has no style atom.
        if (r.type == kTextHeader || r.type == kTextChars || r.type == kTextBytes)
            break;
    }
    QString out;
    out.reserve(text.size());
    std::int64_t from = 0;
    for (const CharacterRun& run : runs) {
        if (from >= text.size())
            break;
        const int length = int(std::min<std::int64_t>(run.length, text.size() - from));
        const symbol_font::Font font = run.font != symbol_font::Font::None ? run.font : fonts.fallback;
        out += symbol_font::mapPrivateUse(font, text.mid(int(from), length));
        from += length;
    }
    if (from < text.size())
        out += symbol_font::mapPrivateUse(fonts.fallback, text.mid(int(from)));
    return out;
}
