#include "legacy_office/word_reader.h"

#include "legacy_office/legacy_limits.h"
#include "legacy_office/legacy_office_parser.h"
#include "legacy_office/legacy_text.h"
#include "legacy_office/office_art.h"

#include <algorithm>

using namespace legacy_limits;

namespace {

constexpr QChar kPictureAnchor(0x0001);
constexpr QChar kCellMark(0x0007);
constexpr QChar kTab(0x0009);
constexpr QChar kLineBreak(0x000B);
constexpr QChar kPageBreak(0x000C);
constexpr QChar kParagraphMark(0x000D);
constexpr QChar kFieldBegin(0x0013);
constexpr QChar kFieldSeparator(0x0014);
constexpr QChar kFieldEnd(0x0015);

QString withoutFinalMark(QString text)
{
    if (text.endsWith(kCellMark) || text.endsWith(kParagraphMark))
        text.chop(1);
    return text;
}

QString textRange(const QString& text, std::uint32_t from, std::uint32_t to)
{
    const std::uint32_t end = std::min<std::uint32_t>(to, std::uint32_t(text.size()));
    if (from >= end)
        return QString();
    return text.mid(int(from), int(end - from));
}

// The picture at a Data-stream location, extracted once per document.
const WordPictureCache::Entry* cachedPicture(WordPictureCache* cache, const QByteArray& dataStream, int location)
{
    const auto hit = cache->byLocation.find(location);
    if (hit != cache->byLocation.end())
        return &hit->second;
    if (cache->bytes >= kMaxPictureBytes) {
        cache->capped = true;
        return nullptr;
    }
    WordPictureCache::Entry entry;
    entry.image = extractWordPicture(dataStream, location, &entry.sawMetafile);
    cache->bytes += entry.image.size();
    return &cache->byLocation.emplace(location, std::move(entry)).first->second;
}

void appendPicture(const LegacyCharacterStyle& style, int pictureOffset, const QByteArray& dataStream,
                   WordRunState* state)
{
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
    if (state->pictures)
        ++state->pictures->runs;
    state->runs.push_back(std::move(run));
}

} // namespace

void flushWordRun(WordRunState* state)
{
    if (state->pendingText.isEmpty())
        return;
    LegacyRun run;
    run.text = state->pendingText;
    run.style = state->style;
    run.href = state->hyperlink;
    if (!run.style.hidden) {
        state->maxSizeHalfPoints = std::max(state->maxSizeHalfPoints, run.style.sizeHalfPoints);
        state->runs.push_back(std::move(run));
    }
    state->pendingText.clear();
}

void appendWordRunText(const QString& piece, const LegacyCharacterStyle& style, int pictureOffset,
                       const QByteArray& dataStream, WordRunState* state)
{
    state->style = style;
    for (const QChar c : piece) {
        if (c == kFieldBegin) {
            flushWordRun(state);
            state->fieldCodes.append(QString());
            state->inFieldCode = true;
        } else if (c == kFieldSeparator) {
            flushWordRun(state);
            if (!state->fieldCodes.isEmpty()) {
                const QString target = wordFieldLinkTarget(state->fieldCodes.last());
                if (!target.isEmpty())
                    state->hyperlink = target;
            }
            state->inFieldCode = false;
        } else if (c == kFieldEnd) {
            flushWordRun(state);
            if (!state->fieldCodes.isEmpty())
                state->fieldCodes.removeLast();
            state->hyperlink.clear();
            state->inFieldCode = !state->fieldCodes.isEmpty();
        } else if (state->inFieldCode) {
            if (!state->fieldCodes.isEmpty())
                state->fieldCodes.last().append(c);
        } else if (c == kPictureAnchor) {
            appendPicture(style, pictureOffset, dataStream, state);
        } else if (c == kTab) {
            state->pendingText.append(QLatin1String("    "));
        } else if (c == kLineBreak) {
            state->pendingText.append(QChar(0x000A));
        } else if (c == QChar(0x000A) || c.unicode() >= 0x20) {
            state->pendingText.append(c);
        }
    }
    flushWordRun(state);
}

QString wordCellText(const QString& text, std::uint32_t cpStart, std::uint32_t cpEnd)
{
    if (cpStart >= cpEnd || cpStart >= std::uint32_t(text.size()))
        return QString();
    return cleanLegacyText(withoutWordFieldInstructions(withoutFinalMark(textRange(text, cpStart, cpEnd))));
}

namespace {

struct TableBuilder {
    LegacyOfficeBlock block;
    std::vector<QString> pendingTexts;
    std::vector<LegacyTableCellStyle> pendingStyles;

    void flushRow(const WordParagraphRecord* end)
    {
        int n = end && end->cellCount > 0 ? end->cellCount : int(pendingTexts.size());
        if (end && end->rowEnd && end->cellCount > 0 && int(pendingTexts.size()) == end->cellCount + 1
            && pendingTexts.back().isEmpty()) {
            pendingTexts.pop_back();
            if (pendingStyles.size() > pendingTexts.size())
                pendingStyles.resize(pendingTexts.size());
        }
        if (n <= 0) {
            pendingTexts.clear();
            pendingStyles.clear();
            return;
        }
        while (int(pendingTexts.size()) > n && pendingTexts.back().isEmpty())
            pendingTexts.pop_back();
        pendingTexts.resize(std::size_t(n));
        block.tableRows.push_back(pendingTexts);
        if (end && !end->cellWidths.empty())
            block.columnWidths = end->cellWidths;
        std::vector<LegacyTableCellStyle> styles = end && !end->cellStyles.empty() ? end->cellStyles : pendingStyles;
        styles.resize(std::size_t(n));
        block.tableCellStyles.push_back(std::move(styles));
        block.rowHeightTwips.push_back(end ? end->rowHeight : 0);
        pendingTexts.clear();
        pendingStyles.clear();
    }

    void addCell(const QString& text)
    {
        pendingTexts.push_back(text);
        pendingStyles.emplace_back();
    }
};

void computeSpans(LegacyOfficeBlock* block)
{
    auto& styles = block->tableCellStyles;
    const std::size_t rows = std::min(block->tableRows.size(), styles.size());
    for (std::size_t r = 0; r < rows; ++r)
        styles[r].resize(block->tableRows[r].size());
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < styles[r].size(); ++c) {
            LegacyTableCellStyle& cell = styles[r][c];
            if (cell.merged || (cell.verticalMerged && !cell.verticalMergeRestart)) {
                cell.hidden = true;
                continue;
            }
            cell.colSpan = 1;
            if (cell.firstMerged)
                for (std::size_t k = c + 1; k < styles[r].size() && styles[r][k].merged; ++k)
                    ++cell.colSpan;
            cell.rowSpan = 1;
            if (cell.verticalMergeRestart)
                for (std::size_t k = r + 1; k < rows && c < styles[k].size() && styles[k][c].verticalMerged
                     && !styles[k][c].verticalMergeRestart;
                     ++k)
                    ++cell.rowSpan;
        }
    }
}

} // namespace

bool buildWordTableBlock(const QString& text, const std::vector<WordParagraphRecord>& paragraphs,
                         LegacyOfficeDocument* doc)
{
    if (!doc)
        return false;
    TableBuilder builder;
    builder.block.type = LegacyBlockTable;
    const WordParagraphRecord* remembered = nullptr;
    for (const WordParagraphRecord& record : paragraphs) {
        if (!record.inTable || record.cpStart >= std::uint32_t(text.size())) {
            if (!builder.pendingTexts.empty())
                builder.flushRow(remembered);
            remembered = nullptr;
            continue;
        }
        const QString raw = textRange(text, record.cpStart, record.cpEnd);
        const QString cell = wordCellText(text, record.cpStart, record.cpEnd);
        if (!raw.contains(kCellMark)) {
            if (!raw.isEmpty() && (!record.rowEnd || !builder.pendingTexts.empty()))
                builder.addCell(cell);
        } else {
            builder.addCell(cell);
        }
        remembered = &record;
        if (record.rowEnd) {
            builder.flushRow(&record);
            remembered = nullptr;
        }
    }
    if (!builder.pendingTexts.empty())
        builder.flushRow(remembered);
    if (builder.block.tableRows.empty())
        return false;
    computeSpans(&builder.block);
    doc->blocks.push_back(std::move(builder.block));
    return true;
}

bool buildWordParagraphBlocks(const QString& text, const std::vector<WordParagraphRecord>& paragraphs,
                              const std::vector<WordCharacterRun>& runs, const std::vector<QString>& fonts,
                              const QByteArray& dataStream, LegacyOfficeDocument* doc)
{
    if (!doc || paragraphs.empty())
        return false;
    // The runs are sorted by start; the running maximum of their ends lets
    // each paragraph find its first overlapping run by binary search.
    std::vector<std::uint32_t> maxEnd(runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i)
        maxEnd[i] = std::max(runs[i].cpEnd, i > 0 ? maxEnd[i - 1] : 0u);

    const std::uint32_t length = std::uint32_t(text.size());
    WordPictureCache pictures;
    std::int64_t runVisits = 0;
    int counter = 0;
    bool metafileWarned = false;
    bool added = false;
    for (const WordParagraphRecord& record : paragraphs) {
        if (record.inTable || record.cpStart >= length)
            continue;
        const std::uint32_t e = std::min(record.cpEnd, length);
        const QString raw = textRange(text, record.cpStart, e);
        const QString clean = cleanLegacyText(withoutFinalMark(raw));
        const bool hasPicture = raw.contains(kPictureAnchor);
        if (clean.isEmpty() && !hasPicture)
            continue;
        if (record.paragraphStyle.pageBreakBefore) {
            LegacyOfficeBlock pageBreak;
            pageBreak.type = LegacyBlockPageBreak;
            doc->blocks.push_back(std::move(pageBreak));
        }
        LegacyOfficeBlock block;
        block.text = clean;
        block.paragraphStyle = record.paragraphStyle;
        WordRunState state;
        state.pictures = &pictures;
        std::uint32_t h = record.cpStart;

        const auto first = std::upper_bound(maxEnd.begin(), maxEnd.end(), record.cpStart);
        for (std::size_t i = std::size_t(first - maxEnd.begin()); i < runs.size() && runs[i].cpStart < e; ++i) {
            if (++runVisits > kMaxRunVisits)
                break;
            const WordCharacterRun& run = runs[i];
            const std::uint32_t s = std::max(record.cpStart, run.cpStart);
            const std::uint32_t t = std::min(e, run.cpEnd);
            if (s >= t)
                continue;
            if (h < s)
                appendWordRunText(textRange(text, h, s), record.characterStyle, -1, dataStream, &state);
            LegacyCharacterStyle style = run.characterStyle;
            if (!run.grpprl.isEmpty()) {
                style = record.characterStyle;
                applyWordCharacterSprms(run.grpprl, 0, run.grpprl.size(), fonts, &style, nullptr);
            }
            appendWordRunText(textRange(text, s, t), style, run.pictureOffset, dataStream, &state);
            h = std::max(h, t);
        }
        if (h < e)
            appendWordRunText(textRange(text, h, e), record.characterStyle, -1, dataStream, &state);

        if (state.sawMetafile && !metafileWarned) {
            doc->warnings.append(LegacyOfficeParser::tr("Embedded WMF/EMF pictures are skipped in this Word preview."));
            metafileWarned = true;
        }
        if (state.runs.empty()) {
            // Hidden text still shows here, field instructions never do.
            const QString visible = cleanLegacyText(withoutWordFieldInstructions(withoutFinalMark(raw)));
            if (visible.isEmpty())
                continue;
            LegacyRun run;
            run.text = visible;
            run.style = record.characterStyle;
            state.runs.push_back(std::move(run));
        }
        block.runs = std::move(state.runs);
        if (record.headingLevel >= 1 && record.headingLevel <= 9)
            block.type = LegacyBlockHeading;
        else if (state.maxSizeHalfPoints >= 28)
            block.type = counter < 12 ? LegacyBlockHeading : LegacyBlockParagraph;
        else
            block.type = counter == 0 && clean.size() <= 120 && !hasPicture ? LegacyBlockHeading : LegacyBlockParagraph;
        doc->blocks.push_back(std::move(block));
        ++counter;
        added = true;
    }
    if (pictures.capped)
        doc->warnings.append(LegacyOfficeParser::tr(
            "Some pictures of this Word document were left out because it holds too many of them."));
    return added;
}

namespace {

void flushPlainParagraph(QString* collected, int* counter, LegacyOfficeDocument* doc)
{
    const QString text = cleanLegacyText(withoutWordFieldInstructions(*collected));
    collected->clear();
    if (text.isEmpty() || int(doc->blocks.size()) >= kMaxPlainTextBlocks)
        return;
    LegacyOfficeBlock block;
    block.text = text;
    ++*counter;
    const bool sentence = text.size() > 80 || text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x3002))
        || text.endsWith(QLatin1Char(';')) || text.endsWith(QChar(0xFF1B));
    if (*counter == 1)
        block.type = LegacyBlockHeading;
    else if (sentence)
        block.type = LegacyBlockParagraph;
    else
        block.type = *counter <= 12 ? LegacyBlockHeading : LegacyBlockParagraph;
    doc->blocks.push_back(std::move(block));
}

} // namespace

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
            collected.append(kTab);
        } else {
            collected.append(c);
        }
    }
    flushPlainParagraph(&collected, &counter, doc);
}
