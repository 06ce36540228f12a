#include "legacy_office/word_reader.h"

#include "core/compound_file_probe.h"
#include "core/convert_error.h"
#include "core/office_open_error.h"
#include "legacy_office/compound_file.h"
#include "legacy_office/legacy_bytes.h"
#include "legacy_office/legacy_limits.h"
#include "legacy_office/legacy_office_parser.h"
#include "legacy_office/legacy_text.h"
#include "platform/code_page.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <climits>
#include <set>

using namespace legacy_bytes;
using namespace legacy_limits;

namespace {

constexpr int kMinFragmentChars = 4;

// Fragments kept in first-seen order without repeats; full once the cap is
// reached, which ends both passes early with the same result.
struct FragmentSet {
    QStringList ordered;
    QSet<QString> seen;

    bool full() const { return ordered.size() >= kMaxRecoveredFragments; }
    void add(const QString& fragment)
    {
        if (fragment.size() >= kMinFragmentChars && !full() && !seen.contains(fragment)) {
            seen.insert(fragment);
            ordered.append(fragment);
        }
    }
};

bool endsByteFragment(std::uint8_t b)
{
    return (b <= 0x08) || (b >= 0x0A && b <= 0x1F) || b == 0x7F;
}

bool endsUnitFragment(std::uint16_t u)
{
    return u == 0 || (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D);
}

bool isDoubleByteCodePage(int codePage)
{
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950;
}

// 8-bit text read as UTF-16 pairs its bytes into characters of the CJK,
// Hangul and private ranges; a document in a single-byte code page holds
// no such text.
bool isForeignUnit(std::uint16_t u, int codePage)
{
    return !isDoubleByteCodePage(codePage) && ((u >= 0x3400 && u <= 0x9FFF) || (u >= 0xAC00 && u <= 0xF8FF));
}

// Printable ASCII pairs are 8-bit text in any code page.
bool looksLikeUtf16Text(const QString& fragment, const QByteArray& bytes, int begin, int end, int codePage)
{
    bool asciiPairs = true;
    for (int i = begin; i + 1 < end && asciiPairs; i += 2) {
        const auto low = std::uint8_t(bytes[i]);
        const auto high = std::uint8_t(bytes[i + 1]);
        asciiPairs = low >= 0x20 && low < 0x7F && high >= 0x20 && high < 0x7F;
    }
    if (asciiPairs)
        return false;
    return std::none_of(fragment.begin(), fragment.end(), [codePage](QChar c) { return isForeignUnit(c.unicode(), codePage); });
}

} // namespace

QString recoverReadableText(const QByteArray& bytes, int codePage)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());

    // UTF-16 pass first, to learn which bytes hold real UTF-16 text; its
    // fragments still come after the byte pass's.
    struct Span {
        QString text;
        int begin = 0;
        int end = 0;
    };
    std::vector<Span> wide;
    std::vector<std::pair<int, int>> wideBytes; // byte ranges of the UTF-16 text kept
    {
        WordFieldSkipper fields;
        QString current;
        int begin = 0;
        const auto close = [&](int end) {
            const QString clean = cleanLegacyText(current);
            if (clean.size() >= kMinFragmentChars && looksLikeUtf16Text(clean, bytes, begin, end, codePage)) {
                wide.push_back({clean, begin, end});
                wideBytes.emplace_back(begin, end);
            }
            current.clear();
        };
        int i = 0;
        for (; i + 1 < bytes.size() && int(wide.size()) < kMaxRecoveredFragments; i += 2) {
            const std::uint16_t unit = std::uint16_t(data[i] | data[i + 1] << 8);
            if (!fields.shows(unit) || endsUnitFragment(unit) || isForeignUnit(unit, codePage)) {
                close(i);
                begin = i + 2;
            } else {
                current.append(QChar(unit));
            }
        }
        close(i);
    }
    const auto inWideText = [&](int begin, int end) {
        const auto next = std::upper_bound(wideBytes.begin(), wideBytes.end(), std::make_pair(begin, INT_MAX));
        return next != wideBytes.begin() && (next - 1)->second >= end;
    };

    FragmentSet fragments;
    WordFieldSkipper fields;
    int begin = 0;
    QByteArray current;
    const auto endBytes = [&](int end) {
        if (current.size() >= kMinFragmentChars && !inWideText(begin, end))
            fragments.add(cleanLegacyText(decodeCodePageText(current, codePage)));
        current.clear();
    };
    for (int i = 0; i < bytes.size() && !fragments.full(); ++i) {
        if (!fields.shows(data[i]) || endsByteFragment(data[i])) {
            endBytes(i);
            begin = i + 1;
        } else {
            current.append(char(data[i]));
        }
    }
    if (!fragments.full())
        endBytes(bytes.size());
    for (const Span& span : wide)
        fragments.add(span.text);
    return fragments.ordered.join(QChar(0x000D));
}

namespace {

struct FcLcb {
    std::uint32_t fc = 0;
    std::uint32_t lcb = 0;
};

struct WordStreams {
    QByteArray wordDocument;
    QByteArray table;
    std::int64_t blobStart = 0; // B: the fibRgFcLcbBlob
    int pairCount = 0;          // cbRgFcLcb
    std::int32_t ccp[8] = {};   // ccpText .. ccpHdrTxbx

    // Pair k when the stream reaches its end and k is below the count.
    bool pair(int k, FcLcb* out) const
    {
        if (k >= pairCount || !fits(wordDocument, blobStart + 8 * std::int64_t(k), 8))
            return false;
        out->fc = u32(wordDocument, blobStart + 8 * k);
        out->lcb = u32(wordDocument, blobStart + 8 * k + 4);
        return true;
    }
    // Pair k when the stream reaches its end, whatever the declared count.
    FcLcb pairInStream(int k) const
    {
        FcLcb value;
        if (fits(wordDocument, blobStart + 8 * std::int64_t(k), 8)) {
            value.fc = u32(wordDocument, blobStart + 8 * k);
            value.lcb = u32(wordDocument, blobStart + 8 * k + 4);
        }
        return value;
    }
};

enum CcpIndex { CcpText = 0, CcpFtn, CcpHdd, CcpMcr, CcpAtn, CcpEdn, CcpTxbx, CcpHdrTxbx };

// The piece table at [fcClx, fcClx + lcbClx) of `stream`. Word 6.0/95 keeps
// 8-bit text only, so its piece offsets are plain byte offsets.
bool readClx(const QByteArray& stream, std::uint32_t fcClx, std::uint32_t lcbClx, bool word6,
             std::vector<WordPiece>* pieces)
{
    if (lcbClx == 0 || fcClx >= std::uint32_t(stream.size()) || !rangeInside(stream.size(), fcClx, lcbClx))
        return false;
    const QByteArray& table = stream;
    const std::int64_t clxEnd = std::int64_t(fcClx) + lcbClx;
    std::int64_t p = fcClx;
    while (p < clxEnd && u8(table, p) == 1) {
        if (clxEnd - p < 3)
            return false;
        p += 3 + std::int64_t(u16(table, p + 1));
        if (p > clxEnd)
            return false;
    }
    if (p >= clxEnd || u8(table, p) != 2)
        return false;
    if (clxEnd - p < 5)
        return false;
    const std::uint32_t lcb = u32(table, p + 1);
    if (lcb <= 3 || std::uint64_t(lcb) > std::uint64_t(clxEnd - (p + 5)))
        return false;
    const std::uint64_t n = (std::uint64_t(lcb) - 4) / 12;
    if (n >= kMaxPieces)
        return false;
    const std::int64_t plc = p + 5;
    const std::int64_t pcdAt = plc + 4 * std::int64_t(n + 1);
    for (std::uint64_t i = 0; i < n; ++i) {
        WordPiece piece;
        piece.cpStart = u32(table, plc + 4 * std::int64_t(i));
        piece.cpEnd = u32(table, plc + 4 * std::int64_t(i) + 4);
        if (piece.cpStart >= piece.cpEnd)
            continue;
        const std::uint32_t fc = u32(table, pcdAt + 8 * std::int64_t(i) + 2);
        piece.compressed = word6 || (fc & 0x40000000);
        piece.fc = word6 ? fc : piece.compressed ? (fc >> 1) & 0x1FFFFFFF : fc & 0x3FFFFFFF;
        pieces->push_back(piece);
    }
    return !pieces->empty();
}

// The FIB's variable part and the piece table; false sends the reader to recovery.
bool readPieceTable(WordStreams* s, std::vector<WordPiece>* pieces)
{
    const QByteArray& doc = s->wordDocument;
    const std::int64_t csw = u16(doc, 32);
    if (s->table.isEmpty() || doc.size() <= 33 || doc.size() < 36 + 2 * csw)
        return false;
    const std::int64_t cslwAt = 34 + 2 * csw;
    const std::int64_t cslw = u16(doc, cslwAt);
    for (int k = 3; k <= 10 && k < cslw; ++k)
        s->ccp[k - 3] = i32(doc, cslwAt + 2 + 4 * k);
    const std::int64_t countAt = 36 + 2 * csw + 4 * cslw;
    s->pairCount = fits(doc, countAt, 2) ? u16(doc, countAt) : 0;
    s->blobStart = countAt + 2;
    if (s->pairCount <= 33 || !fits(doc, s->blobStart, 272))
        return false;
    const std::uint32_t fcClx = u32(doc, s->blobStart + 264);
    const std::uint32_t lcbClx = u32(doc, s->blobStart + 268);

    return readClx(s->table, fcClx, lcbClx, false, pieces);
}

// The document text from its pieces. A sound file's pieces never hold more
// characters than the WordDocument stream has bytes; pieces that all point
// at the same bytes could otherwise multiply the stream many times over.
QString assembleText(const QByteArray& doc, const std::vector<WordPiece>& pieces, int codePage, bool* capped)
{
    const std::int64_t maxChars = doc.size();
    QString text;
    for (const WordPiece& piece : pieces) {
        if (piece.fc >= std::uint32_t(doc.size()))
            continue;
        if (text.size() >= maxChars) {
            *capped = true;
            break;
        }
        const std::int64_t left = std::int64_t(doc.size()) - piece.fc;
        const std::int64_t cch = std::int64_t(piece.cpEnd) - piece.cpStart;
        QString part;
        if (piece.compressed) {
            part = decodeCodePageText(doc.mid(int(piece.fc), int(std::min(cch, left))), codePage);
        } else {
            part = decodeUtf16LeText(doc, int(piece.fc), int(std::min(2 * cch, left)));
        }
        if (text.size() + part.size() > maxChars) {
            part.truncate(int(maxChars - text.size()));
            *capped = true;
        }
        text.append(part);
    }
    return text;
}

// Word 6.0 and 95 files: 8-bit text in the WordDocument stream, which also
// holds their tables. Their formatting is made of modifiers of another form,
// so the text comes out plain, in its own order.
bool readWord6Text(const QByteArray& doc, int codePage, QString* mainText, bool* cut)
{
    if (doc.size() < 0x168)
        return false;
    const std::uint32_t fcMin = u32(doc, 0x18);
    const std::uint32_t fcMac = u32(doc, 0x1C);
    const std::int64_t ccpText = i32(doc, 0x34);
    std::vector<WordPiece> pieces;
    const bool complex = u16(doc, 10) & 0x0004;
    if (!complex || !readClx(doc, u32(doc, 0x160), u32(doc, 0x164), true, &pieces)) {
        pieces.clear();
        if (fcMin >= fcMac || fcMin >= std::uint32_t(doc.size()))
            return false;
        pieces.push_back({0, fcMac - fcMin, fcMin, true});
    }
    bool capped = false;
    const QString text = assembleText(doc, pieces, codePage, &capped);
    *mainText = ccpText > 0 && ccpText < text.size() ? text.left(int(ccpText)) : text;
    if (mainText->size() > kMaxWord6TextChars) {
        mainText->truncate(kMaxWord6TextChars);
        *cut = true;
    }
    return !mainText->isEmpty();
}

// Word 6.0/95 text as plain paragraphs in Word's own default, Times New
// Roman at 10 points, since its styles are not read.
void buildWord6Blocks(const QString& text, bool cut, LegacyOfficeDocument* out)
{
    out->warnings = QStringList {LegacyOfficeParser::word6PlainTextWarning()};
    if (cut)
        out->warnings.append(ConvertError::contentLimitWarning());
    buildWordPlainBlocks(text, out);
    LegacyCharacterStyle plain;
    plain.font = QStringLiteral("Times New Roman");
    plain.sizeHalfPoints = kWordDefaultSizeHalfPoints;
    for (LegacyOfficeBlock& block : out->blocks)
        if (!block.text.isEmpty())
            block.runs.push_back({block.text, plain, QByteArray(), 0, 0, QString()});
}

} // namespace

QString LegacyOfficeParser::word6PlainTextWarning()
{
    return tr("This Word 6.0/95 document is shown as plain text, without its formatting.");
}

namespace {

QString pieceTableWarning()
{
    return LegacyOfficeParser::tr("The Word piece table could not be decoded completely; readable text recovery was used.");
}

// The first pair of a group that gives a non-empty result.
template <typename Read>
auto firstNonEmpty(const WordStreams& s, std::initializer_list<int> group, Read read) -> decltype(read(FcLcb()))
{
    for (int k : group) {
        FcLcb pair;
        if (!s.pair(k, &pair))
            continue;
        auto result = read(pair);
        if (!result.empty())
            return result;
    }
    return decltype(read(FcLcb()))();
}

bool readWord(const CompoundFile& file, const QString& path, LegacyOfficeDocument* out, QString* error, int depth);

// Word documents embedded as objects ("EMBED Word.Document" fields): each
// is read from its storage in the object pool, named after the object
// number that the field's result carries, and shown in the field's place.
std::vector<WordEmbeddedDocument> readEmbeddedDocuments(const CompoundFile& file, const QString& path,
                                                        const QString& text, const std::vector<WordCharacterRun>& runs,
                                                        int depth, QStringList* warnings)
{
    std::vector<WordEmbeddedDocument> found;
    if (depth >= kMaxEmbeddingDepth)
        return found;
    struct OpenField {
        std::uint32_t separator = 0xFFFFFFFF;
        QString instruction;
    };
    std::vector<OpenField> open;
    std::set<std::int64_t> read;
    const auto objectOf = [&](std::uint32_t from, std::uint32_t to) -> std::int64_t {
        auto run = std::lower_bound(runs.begin(), runs.end(), from,
                                    [](const WordCharacterRun& r, std::uint32_t cp) { return r.cpEnd <= cp; });
        for (; run != runs.end() && run->cpStart <= to; ++run)
            if (run->pictureOffset >= 0 && wordSprmFlag(run->grpprl, 0x080A))
                return run->pictureOffset;
        return -1;
    };
    for (int p = 0; p < text.size() && int(found.size()) < kMaxEmbeddedDocuments; ++p) {
        const QChar c = text.at(p);
        if (c == QChar(0x13)) {
            open.emplace_back();
        } else if (c == QChar(0x14)) {
            if (!open.empty() && open.back().separator == 0xFFFFFFFF)
                open.back().separator = std::uint32_t(p);
        } else if (c == QChar(0x15)) {
            if (open.empty())
                continue;
            const OpenField field = open.back();
            open.pop_back();
            if (field.separator == 0xFFFFFFFF
                || !field.instruction.simplified().startsWith(QLatin1String("EMBED Word.Document"), Qt::CaseInsensitive))
                continue;
            const std::int64_t object = objectOf(field.separator, std::uint32_t(p));
            if (object < 0 || !read.insert(object).second)
                continue; // each object once, however many fields show it
            const CompoundFile storage =
                file.storage({QStringLiteral("ObjectPool"), QLatin1Char('_') + QString::number(object)});
            LegacyOfficeDocument embedded;
            if (!storage.findStream(QStringLiteral("WordDocument"))
                || !readWord(storage, path, &embedded, nullptr, depth + 1))
                continue;
            for (const QString& warning : embedded.warnings)
                if (!warnings->contains(warning))
                    warnings->append(warning);
            found.push_back({field.separator, std::uint32_t(p), std::move(embedded.blocks)});
        } else if (!open.empty() && open.back().separator == 0xFFFFFFFF && open.back().instruction.size() < 256) {
            open.back().instruction.append(c);
        }
    }
    return found;
}

bool readWord(const CompoundFile& file, const QString& path, LegacyOfficeDocument* out, QString* error, int depth)
{
    const auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    const CompoundFileEntry* entry = file.findStream(QLatin1String(kWordDocumentStream));
    if (entry && entry->size > kMaxWordDocumentBytes) {
        OfficeOpenError limit;
        limit.kind = OfficeOpenError::LimitExceeded;
        limit.detail = QStringLiteral("WordDocument");
        limit.limit = QStringLiteral("max_stream_bytes");
        return fail(limit.message());
    }
    WordStreams s;
    s.wordDocument = file.stream(QLatin1String(kWordDocumentStream));
    const QByteArray& doc = s.wordDocument;
    if (doc.size() < 32) {
        OfficeOpenError missing;
        missing.kind = OfficeOpenError::MissingPart;
        missing.part = QStringLiteral("WordDocument");
        return fail(missing.message());
    }
    QStringList warnings;
    const bool word6 = u16(doc, 0) == 0xA5DC; // Word 6.0 and 95 sign their FIB so
    if (u16(doc, 0) != 0xA5EC && !word6)
        warnings.append(LegacyOfficeParser::tr("Unexpected Word FIB signature; attempting recovery."));
    const int codePage = code_page::ansiCodePageForLanguage(u16(doc, 6));
    const std::uint16_t flags = u16(doc, 10);
    if (flags & 0x0100) {
        OfficeOpenError encrypted;
        encrypted.kind = OfficeOpenError::Encrypted;
        return fail(encrypted.message());
    }
    QString word6Text;
    bool word6Cut = false;
    if (word6 && readWord6Text(doc, codePage, &word6Text, &word6Cut)) {
        out->kind = LegacyKindWord;
        out->title = QFileInfo(path).completeBaseName();
        buildWord6Blocks(word6Text, word6Cut, out);
        if (out->blocks.empty())
            return fail(LegacyOfficeParser::tr("No readable Word document content was found."));
        return true;
    }
    if (word6)
        warnings.append(LegacyOfficeParser::tr("Unexpected Word FIB signature; attempting recovery."));
    s.table = file.stream(flags & 0x0200 ? QStringLiteral("1Table") : QStringLiteral("0Table"));
    const QByteArray dataStream = file.stream(QStringLiteral("Data"));

    std::vector<WordPiece> pieces;
    QString mainText;
    QString textBoxStory;
    std::vector<QString> fonts;
    WordStylesheet stylesheet;
    std::vector<WordParagraphRecord> paragraphs;
    std::vector<WordCharacterRun> runs;
    std::vector<WordDrawingShape> shapes;
    std::vector<WordTextBoxBreak> breaks;
    WordStoryContext story;

    if (readPieceTable(&s, &pieces)) {
        bool capped = false;
        const QString text = assembleText(doc, pieces, codePage, &capped);
        if (capped)
            warnings.append(pieceTableWarning());
        const std::int64_t ccpText = s.ccp[CcpText];
        mainText = ccpText > 0 && ccpText < text.size() ? text.left(int(ccpText)) : text;
        if (s.ccp[CcpTxbx] > 0) {
            std::int64_t start = 0;
            for (int k = CcpText; k <= CcpEdn; ++k)
                start += s.ccp[k];
            if (start >= 0 && start < text.size())
                textBoxStory = text.mid(int(start), int(std::min<std::int64_t>(s.ccp[CcpTxbx], text.size() - start)));
        }

        const FcLcb fontPair = s.pairInStream(15);
        if (fits(doc, s.blobStart + 8 * 15, 8))
            fonts = readWordFontTable(s.table, int(std::min<std::uint32_t>(fontPair.fc, 0x7FFFFFFF)),
                                      int(std::min<std::uint32_t>(fontPair.lcb, 0x7FFFFFFF)));
        if (fits(doc, s.blobStart, 8)) {
            const FcLcb stsh = s.pairInStream(0);
            if (stsh.lcb != 0 && rangeInside(s.table.size(), stsh.fc, stsh.lcb))
                stylesheet = readWordStylesheet(s.table.mid(int(stsh.fc), int(stsh.lcb)), fonts, &warnings);
        }
        if (fits(doc, s.blobStart + 8 * 13, 8)) {
            const FcLcb papx = s.pairInStream(13);
            paragraphs = readWordParagraphRecords(doc, s.table, papx.fc, papx.lcb, pieces,
                                                  stylesheet.empty() ? nullptr : &stylesheet, dataStream);
        }
        if (fits(doc, s.blobStart + 8 * 12, 8)) {
            const FcLcb chpx = s.pairInStream(12);
            runs = readWordCharacterRuns(doc, s.table, chpx.fc, chpx.lcb, pieces, fonts);
        }
        if (fits(doc, s.blobStart + 8 * 6, 8)) {
            const FcLcb sections = s.pairInStream(6);
            story.sectionMarks = readWordSectionMarks(doc, s.table, sections.fc, sections.lcb);
        }
        const std::map<int, WordShapeAnchor> anchors = firstNonEmpty(s, {40, 39, 61}, [&](const FcLcb& pair) {
            return pair.lcb == 0 ? std::map<int, WordShapeAnchor>() : readWordShapeAnchors(s.table, pair.fc, pair.lcb);
        });
        shapes = firstNonEmpty(s, {50, 49, 76}, [&](const FcLcb& pair) {
            std::vector<WordDrawingShape> found;
            if (pair.lcb != 0 && rangeInside(s.table.size(), pair.fc, pair.lcb))
                walkWordDrawing(s.table, int(pair.fc), int(std::uint64_t(pair.fc) + pair.lcb), 0, WordGroupContext(),
                                &anchors, &found);
            return found;
        });
        FcLcb spa;
        FcLcb dgg;
        if (s.pair(40, &spa) && s.pair(50, &dgg))
            story.floatingPictures = readWordFloatingPictures(doc, s.table, spa.fc, spa.lcb, dgg.fc, dgg.lcb);
        breaks = firstNonEmpty(s, {75, 74}, [&](const FcLcb& pair) {
            return pair.fc > 0x7FFFFFFF ? std::vector<WordTextBoxBreak>()
                                        : readWordTextBoxBreaks(s.table, int(pair.fc), pair.lcb);
        });
    } else {
        pieces.clear();
        const std::uint32_t fcMin = u32(doc, 24);
        const std::uint32_t fcMac = u32(doc, 28);
        if (fcMin < fcMac && fcMin < std::uint32_t(doc.size())) {
            const std::uint32_t end = std::min<std::uint32_t>(fcMac, std::uint32_t(doc.size()));
            mainText = recoverReadableText(doc.mid(int(fcMin), int(end - fcMin)), codePage);
        }
        if (mainText.isEmpty())
            mainText = recoverReadableText(doc, codePage);
        warnings.append(pieceTableWarning());
    }

    out->kind = LegacyKindWord;
    out->title = QFileInfo(path).completeBaseName();
    out->warnings = warnings;
    story.fonts = fonts;
    story.dataStream = dataStream;
    story.embeddedDocuments = readEmbeddedDocuments(file, path, mainText, runs, depth, &out->warnings);
    if (!buildWordBlocks(mainText, paragraphs, runs, story, out))
        buildWordPlainBlocks(mainText, out);
    buildWordTextBoxBlocks(textBoxStory, shapes, breaks, out);
    if (out->blocks.empty())
        return fail(LegacyOfficeParser::tr("No readable Word document content was found."));
    return true;
}

} // namespace

bool LegacyOfficeParser::readWordDocument(const CompoundFile& file, const QString& path, LegacyOfficeDocument* out,
                                          QString* error)
{
    return readWord(file, path, out, error, 0);
}
