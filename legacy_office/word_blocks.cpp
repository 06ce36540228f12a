/*
 * Turns the text of a Word document's main story into the blocks of a LegacyOfficeDocument, in one
 * of two ways. With paragraph records at hand, buildWordBlocks cuts the text at its marks and
 * hands each stretch to a StoryBuilder, which sends it either to the table being gathered or to
 * the body, and builds its runs through appendWordRunText. That function walks the characters one
 * by one and keeps fields, links, pending text and position in a WordRunState that lives for one
 * stretch of text. Without records, buildWordPlainBlocks splits on the marks alone and guesses
 * headings. Offsets throughout are positions in the raw text, control characters included, so
 * nothing may be removed from it before the offsets have been used.
 */
#include "legacy_office/word_reader.h"

#include "core/convert_error.h"
#include "legacy_office/legacy_limits.h"
#include "legacy_office/legacy_office_parser.h"
#include "legacy_office/legacy_text.h"
#include "legacy_office/office_art.h"
#include "legacy_office/word_tables.h"
#include "platform/symbol_font.h"

#include <algorithm>

using namespace legacy_limits;

namespace {

// Control characters that stand in the text among the letters. They take up a position like any
// letter, which is why they are dropped or replaced only while the output is built.
constexpr QChar kPictureAnchor(0x0001);
constexpr QChar kDrawingAnchor(0x0008);
constexpr QChar kCellMark(0x0007);
constexpr QChar kTab(0x0009);
constexpr QChar kLineBreak(0x000B);
constexpr QChar kPageBreak(0x000C);
constexpr QChar kParagraphMark(0x000D);
constexpr QChar kFieldBegin(0x0013);
constexpr QChar kFieldSeparator(0x0014);
constexpr QChar kFieldEnd(0x0015);

// Removes one mark at most: a paragraph that ends in two cell marks keeps the first.
QString withoutFinalMark(QString text)
{
    if (text.endsWith(kCellMark) || text.endsWith(kParagraphMark))
        text.chop(1);
    return text;
}

// The characters [from, to), with the end held to the text's length. A reversed range, or one that
// starts past the text, gives an empty string: of 10 characters, 8 to 20 yields two and 12 to 20
// none.
QString textRange(const QString& text, std::uint32_t from, std::uint32_t to)
{
    const std::uint32_t end = std::min<std::uint32_t>(to, std::uint32_t(text.size()));
    if (from >= end)
        return QString();
    return text.mid(int(from), int(end - from));
}

// What a reader sees of a stretch of paragraph text: field results without
// their instructions, no marks or breaks.
QString visibleText(const QString& raw)
{
    // The final mark goes first, while it is still the last character; page breaks inside the text
    // are taken out separately, since they may stand anywhere.
    QString text = withoutWordFieldInstructions(withoutFinalMark(raw));
    text.remove(kPageBreak);
    return cleanLegacyText(text);
}

// The picture at a Data-stream location, extracted once per document.
const WordPictureCache::Entry* cachedPicture(WordPictureCache* cache, const QByteArray& dataStream, int location)
{
    // Entries are kept even when their image is empty, so a location that yields no picture is not
    // extracted again for the next anchor that names it.
    const auto hit = cache->byLocation.find(location);
    if (hit != cache->byLocation.end())
        return &hit->second;
    // The sum is tested before extracting, so the picture that crosses the limit is still kept and
    // only later new ones are refused. Locations already held are served by the lookup above even
    // then.
    if (cache->bytes >= kMaxPictureBytes) {
        cache->capped = true;
        return nullptr;
    }
    WordPictureCache::Entry entry;
    entry.image = extractWordPicture(dataStream, location, &entry.sawMetafile);
    cache->bytes += entry.image.size();
    return &cache->byLocation.emplace(location, std::move(entry)).first->second;
}

// A preview picture of an embedded document that is shown in its place.
bool isEmbeddedPreview(const WordRunState& state, std::uint32_t position)
{
    if (!state.embeddedDocuments)
        return false;
    return std::any_of(state.embeddedDocuments->begin(), state.embeddedDocuments->end(),
                       [position](const WordEmbeddedDocument& d) {
                           // Both bounds are exclusive: for a result from 10 to 14, anchors at 11
                           // to 13 count as the preview.
                           return position > d.resultStart && position < d.resultEnd;
                       });
}

// Adds the inline picture at `pictureOffset` as a run of its own; a negative offset means the run
// names no picture, and then nothing is added.
void appendPicture(int pictureOffset, const QByteArray& dataStream, WordRunState* state)
{
    // The text before the anchor must become a run first, or the picture would land ahead of it.
    flushWordRun(state);
    if (state->style.hidden)
        return;
    LegacyRun run;
    run.style = state->style;
    run.href = state->hyperlink;
    if (pictureOffset >= 0 && !dataStream.isEmpty()) {
        if (state->pictures) {
            if (state->pictures->runs >= kMaxPictureRuns) {
                state->pictures->capped = true;
                return;
            }
            const WordPictureCache::Entry* entry = cachedPicture(state->pictures, dataStream, pictureOffset);
            if (!entry)
                return;
            run.image = entry->image; // shared, not copied
            // The flag is taken from the cache entry too, so a paragraph that meets an already
            // extracted metafile reports it just as the first one did.
            state->sawMetafile = state->sawMetafile || entry->sawMetafile;
        } else {
            run.image = extractWordPicture(dataStream, pictureOffset, &state->sawMetafile);
        }
        int width = 0;
        int height = 0;
        if (wordPictureSize(dataStream, pictureOffset, &width, &height)) {
            run.imageWidthTwips = width;
            run.imageHeightTwips = height;
        }
    }
    if (run.image.isEmpty())
        return;
    // Counted only once there is an image to show, so hidden or unreadable pictures do not use up
    // the limit.
    if (state->pictures)
        ++state->pictures->runs;
    state->runs.push_back(std::move(run));
}

// A picture drawn over the text, shown where its anchor stands.
void appendFloatingPicture(const WordFloatingPicture& picture, WordRunState* state)
{
    flushWordRun(state);
    // Noted before the checks below, so that a metafile with no image, or one at a hidden anchor,
    // still leads to the warning in makeParagraph.
    if (picture.metafile)
        state->sawMetafile = true;
    if (state->style.hidden || picture.image.isEmpty())
        return;
    // Floating pictures share the run count with the inline ones, but their bytes are not added to
    // the cache's sum.
    if (state->pictures) {
        if (state->pictures->runs >= kMaxPictureRuns) {
            state->pictures->capped = true;
            return;
        }
        ++state->pictures->runs;
    }
    LegacyRun run;
    run.style = state->style;
    run.href = state->hyperlink;
    run.image = picture.image;
    run.imageWidthTwips = picture.widthTwips;
    run.imageHeightTwips = picture.heightTwips;
    state->runs.push_back(std::move(run));
}

} // namespace

// Turns the pending text into a run under the current style and link. It has to be called before
// either of them changes, since pending text carries neither.
void flushWordRun(WordRunState* state)
{
    if (state->pendingText.isEmpty())
        return;
    LegacyRun run;
    // Mapping depends on the font, so it is done here, where the whole text has one style.
    run.text = symbol_font::mapText(state->style.font, state->pendingText);
    run.style = state->style;
    run.href = state->hyperlink;
    if (!run.style.hidden) {
        // Hidden text has no say in the largest size, which addSegment uses to tell headings.
        state->maxSizeHalfPoints = std::max(state->maxSizeHalfPoints, run.style.sizeHalfPoints);
        state->runs.push_back(std::move(run));
    }
    // Emptied for hidden text too; otherwise it would turn up in the next run that is visible.
    state->pendingText.clear();
}

// Appends one piece of text in a single style. Fields stay open in `state` between calls, so an
// instruction or a link may span several pieces; the caller sets `state->position` to the offset
// of the piece's first character.
void appendWordRunText(const QString& piece, const LegacyCharacterStyle& style, int pictureOffset,
                       const QByteArray& dataStream, WordRunState* state)
{
    state->style = style;
    for (const QChar c : piece) {
        // Moves on for every character, shown or not, because floating pictures and embedded
        // previews are looked up by raw text position.
        const std::uint32_t position = state->position++;
        if (c == kFieldBegin) {
            flushWordRun(state);
            // `openInstructions` holds the indexes of the fields still in their instruction,
            // innermost last. A field leaves it at its separator, or at its end if it had none.
            state->openInstructions.push_back(state->fields.size());
            // The link in force is saved with the field, so that the field's end can bring it
            // back.
            state->fields.push_back({QString(), false, state->hyperlink});
            state->inFieldCode = true;
        } else if (c == kFieldSeparator) {
            flushWordRun(state);
            if (!state->fields.empty() && !state->fields.back().inResult) {
                WordOpenField& field = state->fields.back();
                field.inResult = true;
                state->openInstructions.pop_back(); // the innermost field is the last one open
                const QString target = wordFieldLinkTarget(field.instruction);
                if (!target.isEmpty())
                    state->hyperlink = target;
            }
            // Still true when an outer instruction is open. With a field nested in the instruction
            // of another, the list goes from [0, 1] to [0] at the inner separator, so the inner
            // result is added to the outer instruction and not shown.
            state->inFieldCode = !state->openInstructions.empty();
        } else if (c == kFieldEnd) {
            flushWordRun(state);
            if (!state->fields.empty()) {
                // The enclosing field goes on where it was: its link, and in
                // its result or its instruction.
                state->hyperlink = state->fields.back().enclosingHyperlink;
                // A field that reached its result was taken off the list at its separator; popping
                // again would remove the enclosing field's entry.
                if (!state->fields.back().inResult)
                    state->openInstructions.pop_back();
                state->fields.pop_back();
            } else {
                // The state starts afresh with each stretch of text, so this end may belong to a
                // field begun in an earlier paragraph.
                state->hyperlink.clear();
            }
            state->inFieldCode = !state->openInstructions.empty();
        } else if (state->inFieldCode) {
            // Into the instruction being read, which a nested result is part of.
            state->fields[state->openInstructions.back()].instruction.append(c);
        } else if (c == kPictureAnchor) {
            if (!isEmbeddedPreview(*state, position))
                appendPicture(pictureOffset, dataStream, state);
        } else if (c == kDrawingAnchor) {
            if (state->floatingPictures) {
                const auto picture = state->floatingPictures->find(position);
                if (picture != state->floatingPictures->end())
                    appendFloatingPicture(picture->second, state);
            }
        } else if (c == kTab) {
            state->pendingText.append(QLatin1String("    "));
        } else if (c == kLineBreak) {
            state->pendingText.append(QChar(0x000A));
        } else if (style.symbolCode != 0 && c.unicode() >= 0x20) {
            // A symbol run shows its symbol code in place of whatever character the text holds,
            // once per character. The marks and tabs tested above keep their own meaning even in
            // such a run.
            state->pendingText.append(QChar(style.symbolCode));
        } else if (c == QChar(0x000A) || c.unicode() >= 0x20) {
            // Other control characters fall through and are dropped here, paragraph marks, cell
            // marks and page breaks among them.
            state->pendingText.append(c);
        }
    }
    // The next call replaces the style at once, so no text may be left pending.
    flushWordRun(state);
}

// The visible text of one cell, given as the range [cpStart, cpEnd); an empty range, or one that
// starts beyond the text, gives an empty string.
QString wordCellText(const QString& text, std::uint32_t cpStart, std::uint32_t cpEnd)
{
    if (cpStart >= cpEnd || cpStart >= std::uint32_t(text.size()))
        return QString();
    return visibleText(textRange(text, cpStart, cpEnd));
}

namespace {

// The paragraph, table and page-break blocks of the main story, in the
// order the text holds them.
class StoryBuilder {
public:
    // Keeps references to the text, the runs and the context, so all three must outlive the
    // builder.
    StoryBuilder(const QString& text, const std::vector<WordCharacterRun>& runs, const WordStoryContext& context,
                 LegacyOfficeDocument* doc)
        : text_(text), runs_(runs), context_(context), doc_(doc)
    {
        // The runs are sorted by start; the running maximum of their ends
        // lets each paragraph find its first overlapping run by binary search.
        maxEnd_.resize(runs.size());
        // Run ends 10, 50, 20, 60 give 10, 50, 50, 60. The list never falls, as the binary search
        // in makeParagraph needs: for a paragraph starting at 30 it lands on the second run and
        // passes over the first.
        for (std::size_t i = 0; i < runs.size(); ++i)
            maxEnd_[i] = std::max(runs[i].cpEnd, i > 0 ? maxEnd_[i - 1] : 0u);
    }

    // One paragraph [start, end) whose mark `record` describes; `rowEnd`
    // when its mark ends a table row.
    void addUnit(std::uint32_t start, std::uint32_t end, const WordParagraphRecord& record, bool rowEnd)
    {
        if (record.inTable) {
            addTableUnit(start, end, record, rowEnd);
            return;
        }
        // A body paragraph ends the table before it, which has to be stored first to keep the
        // blocks in text order.
        flushTable();
        addBodyParagraph(start, end, record);
        // Embedded documents come after the paragraph that shows them.
        for (const WordEmbeddedDocument& embedded : context_.embeddedDocuments) {
            // The paragraph holding the end of the result takes the document's blocks, so an
            // object whose result spans several paragraphs is inserted once, after the last of
            // them.
            if (embedded.resultEnd < start || embedded.resultEnd >= end)
                continue;
            for (const LegacyOfficeBlock& block : embedded.blocks)
                if (block.type != LegacyBlockTextBox)
                    doc_->blocks.push_back(block);
            added_ = true;
        }
    }

    // Stores a table still open at the end of the text and adds the limit warnings. The result
    // tells whether any block was added at all.
    bool finish()
    {
        flushTable();
        if (pictures_.capped)
            doc_->warnings.append(LegacyOfficeParser::tr(
                "Some pictures of this Word document were left out because it holds too many of them."));
        if (table_.cut() || pictures_.capped)
            doc_->warnings.append(ConvertError::contentLimitWarning());
        return added_;
    }

private:
    struct Made {
        LegacyOfficeBlock block;
        bool hasPicture = false;
        int maxSizeHalfPoints = 0;
    };

    // The block of the paragraph text [start, end), with its runs.
    Made makeParagraph(std::uint32_t start, std::uint32_t end, const WordParagraphRecord& record)
    {
        const bool body = !record.inTable;
        Made made;
        const QString raw = textRange(text_, start, end);
        made.block.text = visibleText(raw);
        made.block.paragraphStyle = record.paragraphStyle;
        // Goes by the anchors in the raw text, whether or not an image could be read for them.
        made.hasPicture = raw.contains(kPictureAnchor) || raw.contains(kDrawingAnchor);
        WordRunState state;
        state.pictures = &pictures_;
        state.floatingPictures = &context_.floatingPictures;
        // In table cells the preview stays visible, since addUnit inserts embedded blocks after
        // body paragraphs only.
        if (body)
            state.embeddedDocuments = &context_.embeddedDocuments;
        LegacyCharacterStyle markStyle = record.characterStyle;
        // `h` is the position up to which the text has been walked. For a paragraph [100, 120)
        // with runs [95, 105) and [103, 110), the first gives 100 to 105, the second 105 to 110,
        // and the rest takes the paragraph's own style.
        std::uint32_t h = start;
        // The first run that ends after `start`. Later ones may still end before it, and the empty
        // range test in the loop skips those.
        const auto first = std::upper_bound(maxEnd_.begin(), maxEnd_.end(), start);
        for (std::size_t i = std::size_t(first - maxEnd_.begin()); i < runs_.size() && runs_[i].cpStart < end; ++i) {
            // The count runs over the whole story, not one paragraph. Once it is used up, text
            // keeps coming but in its paragraph's style only, without run formatting or inline
            // pictures.
            if (++runVisits_ > kMaxRunVisits)
                break;
            const WordCharacterRun& run = runs_[i];
            // Overlapping runs go on from where the text already is: each
            // character is walked once.
            const std::uint32_t s = std::max({start, run.cpStart, h});
            const std::uint32_t t = std::min(end, run.cpEnd);
            if (s >= t)
                continue;
            state.position = h;
            if (h < s)
                appendWordRunText(textRange(text_, h, s), record.characterStyle, -1, context_.dataStream, &state);
            state.position = s;
            // A run takes its paragraph's character style, then its own modifiers.
            LegacyCharacterStyle style = record.characterStyle;
            applyWordCharacterSprms(run.grpprl, 0, run.grpprl.size(), context_.fonts, &style, nullptr);
            appendWordRunText(textRange(text_, s, t), style, run.pictureOffset, context_.dataStream, &state);
            // The run that reaches the end also covers the paragraph's mark, so its style is the
            // one an empty paragraph takes.
            if (t == end)
                markStyle = style;
            h = std::max(h, t);
        }
        state.position = h;
        if (h < end)
            appendWordRunText(textRange(text_, h, end), record.characterStyle, -1, context_.dataStream, &state);
        // Warned of once per story, however many paragraphs hold metafiles.
        if (state.sawMetafile && !metafileWarned_) {
            doc_->warnings.append(LegacyOfficeParser::tr("Embedded WMF/EMF pictures are skipped in this Word preview."));
            metafileWarned_ = true;
        }
        if (state.runs.empty()) {
            // Hidden text still shows here, field instructions never do; an
            // empty paragraph keeps its mark's formatting for its height.
            LegacyRun run;
            run.text = made.block.text;
            run.style = made.block.text.isEmpty() ? markStyle : record.characterStyle;
            // An empty line with a hidden mark is still given a visible run.
            if (run.style.hidden && made.block.text.isEmpty())
                run.style.hidden = false;
            state.runs.push_back(std::move(run));
        }
        made.block.runs = std::move(state.runs);
        made.maxSizeHalfPoints = state.maxSizeHalfPoints;
        return made;
    }

    void addPageBreak()
    {
        LegacyOfficeBlock pageBreak;
        pageBreak.type = LegacyBlockPageBreak;
        doc_->blocks.push_back(std::move(pageBreak));
        added_ = true;
    }

    // Keeps a "page break before" from adding a second break, or a blank page at the very start.
    bool atPageTop() const { return doc_->blocks.empty() || doc_->blocks.back().type == LegacyBlockPageBreak; }

    void addBodyParagraph(std::uint32_t start, std::uint32_t end, const WordParagraphRecord& record)
    {
        // A page break inside the paragraph starts a new page there; a
        // section mark ends the paragraph, on a new page unless the next
        // section continues on this one.
        std::uint32_t from = start;
        bool first = true;
        // For "ab", a page break, "cd" and the mark this yields segment [0, 2), the break, then
        // segment [3, 6); the break character itself belongs to neither. Positions are read
        // without a bounds check, so `end` must not exceed the text's length.
        for (std::uint32_t p = start; p < end; ++p) {
            if (text_.at(int(p)) != kPageBreak)
                continue;
            if (p > from)
                addSegment(from, p, record, &first);
            const auto mark = context_.sectionMarks.find(p);
            // The value stored for a section mark is true when the next section continues on the
            // same page. A page break that is no section mark always starts a new page.
            if (mark == context_.sectionMarks.end() || !mark->second)
                addPageBreak();
            from = p + 1;
            // What follows is no longer the paragraph's beginning, so its "page break before" must
            // not act again.
            first = false;
        }
        if (from < end)
            addSegment(from, end, record, &first);
    }

    void addSegment(std::uint32_t start, std::uint32_t end, const WordParagraphRecord& record, bool* first)
    {
        if (*first && record.paragraphStyle.pageBreakBefore && !atPageTop())
            addPageBreak();
        *first = false;
        Made made = makeParagraph(start, end, record);
        LegacyOfficeBlock& block = made.block;
        const QString& clean = block.text;
        // A segment with a picture but no text counts as shown.
        const bool shown = !clean.isEmpty()
            || std::any_of(block.runs.begin(), block.runs.end(), [](const LegacyRun& run) { return !run.image.isEmpty(); });
        if (!shown) {
            block.type = LegacyBlockParagraph; // an empty line of the author's
        } else if (record.headingLevel >= 1 && record.headingLevel <= 9) {
            // An explicit level from 1 to 9 wins over the guesses below, which go by size and
            // place.
            block.type = LegacyBlockHeading;
        } else if (made.maxSizeHalfPoints >= 28) {
            // 28 half-points are 14 pt. Large text is taken for a heading only among the first 12
            // shown segments, so a document set in large type throughout does not turn into
            // headings.
            block.type = counter_ < 12 ? LegacyBlockHeading : LegacyBlockParagraph;
        } else {
            // The opening segment passes for a title if it is at most 120 characters long and has
            // no picture.
            block.type = counter_ == 0 && clean.size() <= 120 && !made.hasPicture ? LegacyBlockHeading
                                                                                : LegacyBlockParagraph;
        }
        // Empty lines are not counted, so blank lines at the top do not cost the first real line
        // its chance to be the title.
        if (shown)
            ++counter_;
        doc_->blocks.push_back(std::move(block));
        added_ = true;
    }

    void addTableUnit(std::uint32_t start, std::uint32_t end, const WordParagraphRecord& record, bool rowEnd)
    {
        const QString raw = textRange(text_, start, end);
        if (rowEnd) {
            // The row's end mark; text before it (rare) is a last cell.
            if (!visibleText(raw).isEmpty() || raw.contains(kPictureAnchor))
                addCellParagraph(start, end, record, true);
            table_.closeRow(&record);
            return;
        }
        // Only a cell mark closes the cell. After a paragraph mark it stays open, and the next
        // paragraph joins the same cell.
        addCellParagraph(start, end, record, raw.endsWith(kCellMark));
    }

    void addCellParagraph(std::uint32_t start, std::uint32_t end, const WordParagraphRecord& record, bool endsCell)
    {
        // Cell paragraphs skip addSegment, so they never become headings and do not move the
        // counter the heading guesses use.
        Made made = makeParagraph(start, end, record);
        made.block.type = LegacyBlockParagraph;
        table_.addParagraph(std::move(made.block));
        if (endsCell)
            table_.closeCell();
    }

    void flushTable()
    {
        LegacyOfficeBlock block;
        if (!table_.finish(&block))
            return;
        doc_->blocks.push_back(std::move(block));
        added_ = true;
    }

    const QString& text_;
    const std::vector<WordCharacterRun>& runs_;
    const WordStoryContext& context_;
    LegacyOfficeDocument* doc_;
    std::vector<std::uint32_t> maxEnd_;
    WordPictureCache pictures_;
    WordTableBuilder table_;
    std::int64_t runVisits_ = 0;
    int counter_ = 0;
    bool metafileWarned_ = false;
    bool added_ = false;
};

bool endsParagraph(QChar c)
{
    return c == kParagraphMark || c == kCellMark;
}

} // namespace

// Returns false when there is no document, no paragraph record, or no block came of the text.
// `from` is where the paragraph being gathered starts: with records [0, 5) holding no mark and [5,
// 9) ending in one, a single unit [0, 9) takes the second record's properties.
bool buildWordBlocks(const QString& text, const std::vector<WordParagraphRecord>& paragraphs,
                     const std::vector<WordCharacterRun>& runs, const WordStoryContext& context,
                     LegacyOfficeDocument* doc)
{
    if (!doc || paragraphs.empty())
        return false;
    // The marks make the paragraphs: each one ends at a paragraph, cell or
    // section mark and takes the properties of the record that holds its
    // mark. Records that end before their mark (pieces of a fast save) lend
    // their text to the paragraph that goes on after them.
    StoryBuilder builder(text, runs, context, doc);
    const std::uint32_t length = std::uint32_t(text.size());
    std::uint32_t from = 0;
    std::uint32_t scanned = 0; // marks before this were all met; records that overlap scan on from here
    const WordParagraphRecord* last = nullptr;
    std::vector<std::uint32_t> marks;
    for (const WordParagraphRecord& record : paragraphs) {
        const std::uint32_t end = std::min(record.cpEnd, length);
        // Starting past what was already scanned keeps overlapping records from reporting a mark
        // twice; a record that lies wholly in scanned text is skipped.
        const std::uint32_t begin = std::max({record.cpStart, from, scanned});
        if (begin >= end)
            continue;
        scanned = end;
        last = &record;
        marks.clear();
        for (std::uint32_t p = begin; p < end; ++p) {
            const QChar c = text.at(int(p));
            // A page break ends a paragraph only where a section ends; any other stays inside and
            // is split off by addBodyParagraph.
            if (endsParagraph(c) || (c == kPageBreak && context.sectionMarks.count(p)))
                marks.push_back(p);
        }
        for (std::size_t k = 0; k < marks.size(); ++k) {
            // Just the last mark of a row-end record can close the row, so all marks are gathered
            // before any unit is added. With cell marks at 1, 3 and 4, the first two end cells and
            // the one at 4 ends the row.
            const bool rowEnd = record.rowEnd && k + 1 == marks.size() && text.at(int(marks[k])) == kCellMark;
            builder.addUnit(from, marks[k] + 1, record, rowEnd);
            from = marks[k] + 1;
        }
    }
    // Text after the last mark still becomes a paragraph, with the properties of the last record
    // scanned.
    if (last && from < std::min(last->cpEnd, length))
        builder.addUnit(from, std::min(last->cpEnd, length), *last, false);
    return builder.finish();
}

namespace {

// Turns the collected text into one block and empties it for the next paragraph, also when nothing
// is added because the text is blank or the block limit is reached.
void flushPlainParagraph(QString* collected, int* counter, LegacyOfficeDocument* doc)
{
    const QString text = cleanLegacyText(withoutWordFieldInstructions(*collected));
    collected->clear();
    if (text.isEmpty() || int(doc->blocks.size()) >= kMaxPlainTextBlocks)
        return;
    LegacyOfficeBlock block;
    block.text = text;
    ++*counter;
    // Long text, or text closing with a full stop or semicolon, Western or East Asian, reads as a
    // sentence and not as a heading.
    const bool sentence = text.size() > 80 || text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x3002))
        || text.endsWith(QLatin1Char(';')) || text.endsWith(QChar(0xFF1B));
    // The first paragraph with text is the heading whatever its length; after it, short lines that
    // are no sentences count as headings up to the twelfth.
    if (*counter == 1)
        block.type = LegacyBlockHeading;
    else if (sentence)
        block.type = LegacyBlockParagraph;
    else
        block.type = *counter <= 12 ? LegacyBlockHeading : LegacyBlockParagraph;
    doc->blocks.push_back(std::move(block));
}

} // namespace

// Needs only the characters, no records or runs, so the blocks carry neither styles nor pictures.
// Field characters are collected as they are, because the instructions are cut out when the
// paragraph is flushed.
void buildWordPlainBlocks(const QString& text, LegacyOfficeDocument* doc)
{
    if (!doc)
        return;
    QString collected;
    int counter = 0;
    for (const QChar c : text) {
        if (c == kParagraphMark) {
            flushPlainParagraph(&collected, &counter, doc);
        } else if (c == kPageBreak) {
            flushPlainParagraph(&collected, &counter, doc);
            LegacyOfficeBlock pageBreak;
            pageBreak.type = LegacyBlockPageBreak;
            doc->blocks.push_back(std::move(pageBreak));
        } else if (c == kLineBreak) {
            collected.append(QChar(0x000A));
        } else if (c == kTab) {
            collected.append(QLatin1String("    "));
        } else if (c == kCellMark) {
            // A cell mark does not end the paragraph here, so neighbouring cells gather in one
            // block, parted by tabs.
            collected.append(kTab);
        } else {
            collected.append(c);
        }
    }
    // The text may end without a mark, and what is left would otherwise be lost.
    flushPlainParagraph(&collected, &counter, doc);
}
