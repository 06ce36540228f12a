/*
 * Replaces local picture references in a Markdown text with data URIs, leaving every reference it
 * cannot embed as written. A parse by md4c first marks the stretches that are code, raw HTML or
 * math, and regular expressions then find definitions, inline images and reference images outside
 * them. Each target found is split, unwrapped, resolved to a path and read, with SVG drawn to PNG
 * on the way. Positions refer to the original text throughout: edits are collected as replacements
 * and applied in one pass at the end, so they must be ascending and must not overlap.
 */
#include "markdown/image_embedding.h"

#include "core/html_safety.h"
#include "core/shared_file_reader.h"
#include "markdown/markdown_dialect.h"
#include "markdown/markdown_limits.h"
#include "markdown/markdown_renderer.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace markdown {

namespace {

constexpr int kSvgFallbackWidth = 640;
constexpr int kSvgFallbackHeight = 360;
// Bounds the drawing buffer as well as the picture: at four bytes a pixel, 1600 x 1600 takes
// 10,240,000 bytes.
constexpr int kSvgMaxSide = 1600;

// UTF-8 of a text plus a sparse table back to UTF-16 positions.
class Utf8Text {
public:
    // Keeps a reference to the text, so the text must outlive this object. The counter starts at a
    // full stride to make the first round record checkpoint (0, 0), which positionOf needs as its
    // lowest entry.
    explicit Utf8Text(const QString& text) : text_(text)
    {
        bytes.reserve(text.size());
        int sinceCheckpoint = kCheckpointStride;
        for (int i = 0; i < text.size();) {
            if (sinceCheckpoint >= kCheckpointStride) {
                checkpoints_.emplace_back(i, bytes.size());
                sinceCheckpoint = 0;
            }
            uint code = text.at(i).unicode();
            int units = 1;
            if (QChar::isHighSurrogate(code) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
                units = 2;
            } else if (QChar::isSurrogate(code)) {
                // A lone surrogate has no UTF-8 form. It becomes a one-byte question mark, and
                // byteLength must count it as one byte too, or all later positions would shift.
                code = '?';
            }
            append(code);
            i += units;
            sinceCheckpoint += units;
        }
        // The closing entry gives even an empty text a checkpoint, so the search in positionOf has
        // one to step back to.
        checkpoints_.emplace_back(text.size(), bytes.size());
    }

    // UTF-16 position of the character that starts at or covers a byte offset.
    int positionOf(int byteOffset) const
    {
        // Finds the first checkpoint beyond the offset and steps back to the one at or before it.
        // From there the characters are measured one by one, which keeps the walk to about one
        // stride.
        auto it = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), byteOffset,
                                   [](int offset, const std::pair<int, int>& c) { return offset < c.second; });
        --it;
        int position = it->first;
        int offset = it->second;
        while (position < text_.size()) {
            const int units = text_.at(position).isHighSurrogate() && position + 1 < text_.size()
                    && text_.at(position + 1).isLowSurrogate()
                ? 2
                : 1;
            const int length = byteLength(position, units);
            // Stops at the character whose bytes reach past the offset. In "aé", byte 2 is the
            // second byte of é: "a" ends at 1, é ends at 3, so the result is position 1.
            if (offset + length > byteOffset)
                break;
            offset += length;
            position += units;
        }
        return position;
    }

    QByteArray bytes;

private:
    static constexpr int kCheckpointStride = 256;

    // Expects a whole code point, with pairs already joined and lone surrogates replaced. U+20AC
    // takes the three-byte branch and gives E2 82 AC.
    void append(uint code)
    {
        if (code < 0x80) {
            bytes += char(code);
        } else if (code < 0x800) {
            bytes += char(0xC0 | (code >> 6));
            bytes += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            bytes += char(0xE0 | (code >> 12));
            bytes += char(0x80 | ((code >> 6) & 0x3F));
            bytes += char(0x80 | (code & 0x3F));
        } else {
            bytes += char(0xF0 | (code >> 18));
            bytes += char(0x80 | ((code >> 12) & 0x3F));
            bytes += char(0x80 | ((code >> 6) & 0x3F));
            bytes += char(0x80 | (code & 0x3F));
        }
    }

    // Must agree with append for every character, as positionOf adds these lengths up to reach
    // offsets in the bytes that append wrote.
    int byteLength(int position, int units) const
    {
        if (units == 2)
            return 4;
        const ushort code = text_.at(position).unicode();
        if (QChar::isSurrogate(code) || code < 0x80)
            return 1;
        return code < 0x800 ? 2 : 3;
    }

    const QString& text_;
    std::vector<std::pair<int, int>> checkpoints_; // (UTF-16 position, byte offset)
};

// Stretches of the text that md4c reads as code, raw HTML or math: image
// syntax inside them is no image of the document.
class LiteralRanges {
public:
    // The parser reports pointers into the UTF-8 buffer, so that buffer has to live until the last
    // offset is mapped back to a UTF-16 position.
    explicit LiteralRanges(const QString& markdown)
    {
        const Utf8Text utf8(markdown);
        MD_PARSER parser {};
        parser.flags = kParserFlags;
        // md4c calls the block and span callbacks without testing for null, so they are set even
        // though they do nothing. Returning zero lets the parse go on.
        parser.enter_block = [](MD_BLOCKTYPE, void*, void*) { return 0; };
        parser.leave_block = [](MD_BLOCKTYPE, void*, void*) { return 0; };
        parser.enter_span = [](MD_SPANTYPE, void*, void*) { return 0; };
        parser.leave_span = [](MD_SPANTYPE, void*, void*) { return 0; };
        parser.text = &LiteralRanges::onText;
        Collector collector {utf8.bytes.constData(), utf8.bytes.size(), {}};
        md_parse(utf8.bytes.constData(), MD_SIZE(utf8.bytes.size()), &parser, &collector);
        auto& byteRanges = collector.byteRanges;
        // Merging compares a range only with the one before it, so the ranges must be in order
        // first.
        std::sort(byteRanges.begin(), byteRanges.end());
        for (const auto& [start, end] : byteRanges) {
            const int first = utf8.positionOf(start);
            const int last = utf8.positionOf(end - 1) + 1;
            // Touching ranges are joined as well: 4 to 9 and 9 to 12 become 4 to 12. The result is
            // sorted and disjoint, as the binary search in contains requires.
            if (!ranges_.empty() && first <= ranges_.back().second)
                ranges_.back().second = std::max(ranges_.back().second, last);
            else
                ranges_.emplace_back(first, last);
        }
    }

    bool contains(int position) const
    {
        // The only candidate is the last range that starts at or before the position. Its end is
        // exclusive.
        auto it = std::upper_bound(ranges_.begin(), ranges_.end(), position,
                                   [](int p, const std::pair<int, int>& r) { return p < r.first; });
        return it != ranges_.begin() && position < std::prev(it)->second;
    }

private:
    // The begin and size of the parsed buffer let onText tell slices of the input from other
    // strings; only a slice has a meaningful offset.
    struct Collector {
        const char* begin;
        int size;
        std::vector<std::pair<int, int>> byteRanges;
    };

    static int onText(MD_TEXTTYPE type, const MD_CHAR* text, MD_SIZE size, void* userdata)
    {
        if (type != MD_TEXT_CODE && type != MD_TEXT_HTML && type != MD_TEXT_LATEXMATH)
            return 0;
        auto* collector = static_cast<Collector*>(userdata);
        // Some chunks (indentation, line ends) come from md4c's own constants.
        if (size == 0 || text < collector->begin || text + size > collector->begin + collector->size)
            return 0;
        const int start = int(text - collector->begin);
        collector->byteRanges.emplace_back(start, start + int(size));
        return 0;
    }

    std::vector<std::pair<int, int>> ranges_;
};

// Backslashes pair up from the left, so only an odd run escapes the character: one before "!["
// makes it plain text, while two are an escaped backslash followed by an image.
bool isEscaped(const QString& text, int position)
{
    int backslashes = 0;
    while (position - backslashes > 0 && text.at(position - backslashes - 1) == QLatin1Char('\\'))
        ++backslashes;
    return backslashes % 2 == 1;
}

// Covers start up to but not including end, in UTF-16 positions of the original text.
struct Replacement {
    int start;
    int end;
    QString text;
};

} // namespace

// Counting data URIs as external means that pictures already embedded are left alone when the text
// is processed again.
bool isExternalImageTarget(const QString& target)
{
    const QString trimmed = target.trimmed();
    return html::isSafeLink(trimmed) || trimmed.startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
}

// For a.png "My title" the result is a.png and the quoted title. Angle brackets stay on the
// destination, for unwrapLinkDestination to remove, and blanks inside them do not split it.
std::pair<QString, QString> splitLinkTarget(const QString& target)
{
    const QString trimmed = target.trimmed();
    if (trimmed.startsWith(QLatin1Char('<'))) {
        const int close = trimmed.indexOf(QLatin1Char('>'));
        if (close >= 0)
            return {trimmed.left(close + 1), trimmed.mid(close + 1).trimmed()};
    }
    bool inSingle = false;
    bool inDouble = false;
    for (int i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c == QLatin1Char('\'') && !inDouble)
            inSingle = !inSingle;
        else if (c == QLatin1Char('"') && !inSingle)
            inDouble = !inDouble;
        else if (c.isSpace() && !inSingle && !inDouble)
            return {trimmed.left(i).trimmed(), trimmed.mid(i + 1).trimmed()};
    }
    return {trimmed, QString()};
}

QString unwrapLinkDestination(const QString& destination)
{
    QString text = destination.trimmed();
    // The length test keeps a single quote character from counting as both the opening and the
    // closing one. With it, <my%20pic.png> becomes my pic.png.
    if (text.size() >= 2
        && ((text.startsWith(QLatin1Char('<')) && text.endsWith(QLatin1Char('>')))
            || (text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
            || (text.startsWith(QLatin1Char('\'')) && text.endsWith(QLatin1Char('\''))))) {
        text = text.mid(1, text.size() - 2);
    }
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QString imageMimeType(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return QStringLiteral("image/jpeg");
    if (suffix == QLatin1String("png"))
        return QStringLiteral("image/png");
    if (suffix == QLatin1String("gif"))
        return QStringLiteral("image/gif");
    if (suffix == QLatin1String("bmp"))
        return QStringLiteral("image/bmp");
    if (suffix == QLatin1String("svg"))
        return QStringLiteral("image/svg+xml");
    return QString();
}

// The whole picture, unless it is not a regular file or is too large to embed.
static bool readPicture(const QString& path, QByteArray* out)
{
    SharedFileReader reader;
    // The size is tested before the buffer is allocated. The cast to int below relies on the limit
    // fitting in an int.
    if (!reader.open(path) || reader.size() > kMaxEmbeddedPictureBytes)
        return false;
    out->resize(int(reader.size()));
    return reader.readAt(0, out->data(), std::uint64_t(out->size()));
}

QByteArray svgToPng(const QString& path)
{
    QByteArray svg;
    if (!readPicture(path, &svg))
        return QByteArray();
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return QByteArray();
    QSize size = renderer.defaultSize();
    if (!size.isValid() || size.isEmpty())
        size = QSize(kSvgFallbackWidth, kSvgFallbackHeight);
    size = QSize(std::clamp(size.width(), 1, kSvgMaxSide), std::clamp(size.height(), 1, kSvgMaxSide));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so parts the drawing does not cover would otherwise show
    // garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // Painting has to be finished before the image is encoded.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return QByteArray();
    return png;
}

QString imageDataUri(const QString& target, const QString& baseFolder, const QString& allowedFolder)
{
    if (target.isEmpty() || isExternalImageTarget(target))
        return QString();
    const QString destination = splitLinkTarget(target).first;
    if (destination.isEmpty() || isExternalImageTarget(destination))
        return QString();
    QString path = unwrapLinkDestination(destination);
    const QUrl url(path, QUrl::TolerantMode);
    // A file URL yields its path, a relative path is joined to the base folder, so img/a.png under
    // /docs is /docs/img/a.png, and an absolute path stays as it is.
    if (url.isLocalFile())
        path = url.toLocalFile();
    else if (QDir::isRelativePath(path))
        path = QDir(baseFolder).absoluteFilePath(path);

    const QFileInfo info(path);
    QString mimeType = imageMimeType(info.fileName());
    if (!info.exists() || !info.isFile() || mimeType.isEmpty())
        return QString();
    if (!allowedFolder.isEmpty()) {
        // Canonical paths have links and ".." resolved, so the comparison is between real
        // locations. A folder that does not exist gives an empty path and refuses everything. The
        // added slash keeps /docs from matching /docs-old/a.png.
        const QString folder = QFileInfo(allowedFolder).canonicalFilePath();
        if (folder.isEmpty() || !info.canonicalFilePath().startsWith(folder + QLatin1Char('/')))
            return QString();
    }
    QByteArray bytes;
    if (mimeType == QLatin1String("image/svg+xml")) {
        bytes = svgToPng(info.absoluteFilePath());
        // The bytes are now those of the drawn PNG, so the type has to follow.
        mimeType = QStringLiteral("image/png");
    } else if (!readPicture(path, &bytes)) {
        return QString();
    }
    const QByteArray base64 = bytes.toBase64();
    // Catches an SVG that could not be drawn, for which svgToPng returns no bytes, and also an
    // empty file.
    if (base64.isEmpty())
        return QString();
    return QStringLiteral("data:%1;base64,%2").arg(mimeType, QString::fromLatin1(base64));
}

} // namespace markdown

QString MarkdownRenderer::embedLocalImages(const QString& markdown, const QString& baseFolder)
{
    // An empty allowed folder switches off the folder test in imageDataUri.
    return embedLocalImagesWithin(markdown, baseFolder, QString());
}

QString MarkdownRenderer::embedLocalImagesWithin(const QString& markdown, const QString& baseFolder,
                                                 const QString& allowedFolder)
{
    using namespace markdown;
    if (markdown.isEmpty() || baseFolder.isEmpty() || !markdown.contains(QLatin1String("![")))
        return markdown;
    const LiteralRanges literal(markdown);
    auto namesImage = [&](int position) { return !literal.contains(position) && !isEscaped(markdown, position); };

    // Each target is read once, and all of them together stay within the budget.
    QHash<QString, QString> uris;
    qint64 budget = kMaxEmbeddedTotalChars;
    // Failures are stored too, as empty strings, so a missing file named many times is looked up
    // once.
    auto uriFor = [&](const QString& target) {
        auto known = uris.constFind(target);
        if (known == uris.constEnd())
            known = uris.insert(target, imageDataUri(target, baseFolder, allowedFolder));
        return known.value();
    };
    // Charges every use, even of a picture already cached, since each use adds its full text to
    // the output. One that does not fit is skipped without ending the search: with 100 left, sizes
    // 60, 50 and 30 embed the first and the third.
    auto spend = [&](const QString& uri) {
        if (uri.isEmpty() || uri.size() > budget)
            return false;
        budget -= uri.size();
        return true;
    };

    QHash<QString, QString> definitions;
    static const QRegularExpression definition(QStringLiteral("(?m)^\\s*\\[([^\\]\\r\\n]+)\\]:\\s+(.+?)\\s*$"));
    for (auto it = definition.globalMatch(markdown); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Tests the opening bracket, not the start of the match, because the leading blanks in the
        // pattern can begin on an earlier line.
        if (!namesImage(match.capturedStart(1) - 1))
            continue;
        const QString uri = uriFor(match.captured(2));
        // Nothing is charged here; the budget is spent only where an image uses the definition.
        if (!uri.isEmpty())
            definitions.insert(match.captured(1).trimmed().toLower(), uri);
    }

    std::vector<Replacement> replacements;
    // A quoted title may hold parentheses; without that form the match would end
    // inside the title and leave its tail behind the embedded picture.
    static const QRegularExpression inlineImage(QStringLiteral(
        "!\\[([^\\]\\r\\n]*)\\]\\("
        "((?:<[^>\\r\\n]*>|[^\\s)]+)[ \\t]+(?:\"[^\"\\r\\n]*\"|'[^'\\r\\n]*')[ \\t]*|[^)\\r\\n]+)\\)"));
    for (auto it = inlineImage.globalMatch(markdown); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (!namesImage(match.capturedStart()))
            continue;
        const QString uri = uriFor(match.captured(2));
        if (spend(uri)) {
            // Only the alternative text is carried over, so a title is dropped. Both values go
            // into one arg call, which keeps a "%2" inside the alternative text from being taken
            // as a placeholder.
            replacements.push_back({match.capturedStart(), match.capturedEnd(),
                                    QStringLiteral("![%1](%2)").arg(match.captured(1), uri)});
        }
    }

    // Reference images come second, so inline images have first claim on the budget wherever they
    // stand in the text.
    if (!definitions.isEmpty()) {
        // Searches a copy because the loop below appends to replacements, which would then no
        // longer be sorted by start.
        const std::vector<Replacement> inlined = replacements;
        // Reference syntax can sit in the title of an inline image, as in ![a](b.png "![x][y]").
        // Replacing both would produce overlapping edits.
        auto insideInlined = [&](int position) {
            auto it = std::upper_bound(inlined.begin(), inlined.end(), position,
                                       [](int p, const Replacement& r) { return p < r.start; });
            return it != inlined.begin() && position < std::prev(it)->end;
        };
        static const QRegularExpression referenceImage(QStringLiteral("!\\[([^\\]\\r\\n]*)\\]\\[([^\\]\\r\\n]*)\\]"));
        for (auto it = referenceImage.globalMatch(markdown); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            if (!namesImage(match.capturedStart()) || insideInlined(match.capturedStart()))
                continue;
            // With empty second brackets the alternative text is the label, so ![Logo][] looks up
            // "logo".
            const QString label = match.captured(2).trimmed().isEmpty() ? match.captured(1) : match.captured(2);
            const auto uri = definitions.constFind(label.trimmed().toLower());
            if (uri != definitions.constEnd() && spend(uri.value())) {
                replacements.push_back({match.capturedStart(), match.capturedEnd(),
                                        QStringLiteral("![%1](%2)").arg(match.captured(1), uri.value())});
            }
        }
        // Reference images were appended after all the inline ones, and the copying below needs
        // text order.
        std::sort(replacements.begin(), replacements.end(),
                  [](const Replacement& a, const Replacement& b) { return a.start < b.start; });
    }

    if (replacements.empty())
        return markdown;
    QString out;
    // End of the original text already dealt with. For one replacement from 5 to 12, characters 0
    // to 5 are copied, then the new text, and the tail continues from 12.
    int copied = 0;
    for (const Replacement& replacement : replacements) {
        out += QStringView(markdown).mid(copied, replacement.start - copied);
        out += replacement.text;
        copied = replacement.end;
    }
    out += QStringView(markdown).mid(copied);
    return out;
}
