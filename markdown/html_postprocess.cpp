#include "markdown/html_postprocess.h"

#include "core/color_value.h"
#include "core/image_format.h"
#include "core/shared_file_reader.h"
#include "markdown/html_nesting.h"
#include "markdown/markdown_limits.h"
#include "markdown/mermaid_render.h"
#include "markdown/tex_render.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <functional>
#include <iterator>
#include <vector>

namespace markdown {

namespace {

constexpr double kPictureRatio = 2.0;

// The text view draws a point at 96/72 pixels while equation pictures measure
// one point as one CSS pixel; scaling the typeset size keeps formulas as large
// as the text around them.
constexpr double kEquationSizeToText = 96.0 / 72.0;

// A picture's own paragraph gets a plain line height: the page's proportional
// line height would otherwise leave half a diagram's height blank below it.
const char kPictureParagraph[] = "<p style=\"text-align:center;line-height:100%\">%1</p>";

struct RenderSettings {
    double fontSize = 12.0;
    QColor textColor = Qt::black;
    QColor fillColor = QColor(QStringLiteral("#f3f5f8"));
    QColor borderColor = QColor(QStringLiteral("#e0e3e7"));
    QColor backgroundColor = Qt::white;
};

// Diagram lines and their labels stand on the page itself: the faint rule
// colour of tables and headings would all but vanish there.
constexpr double kMinimumDiagramContrast = 4.5;

QString firstCapture(const QString& text, const QString& pattern)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

RenderSettings readSettings(const QString& css)
{
    RenderSettings settings;
    const QString size = firstCapture(css, QStringLiteral("font-size:\\s*([0-9.]+)pt"));
    if (!size.isNull())
        settings.fontSize = size.toDouble();
    const QString background = firstCapture(css, QStringLiteral("body\\{[^}]*?background:\\s*(#[0-9a-fA-F]+)"));
    if (!background.isNull())
        settings.backgroundColor = QColor(background);
    const QString text = firstCapture(css, QStringLiteral("body\\{[^}]*?color:\\s*(#[0-9a-fA-F]+)"));
    if (!text.isNull())
        settings.textColor = QColor(text);
    const QString fill = firstCapture(css, QStringLiteral("pre\\{background:\\s*(#[0-9a-fA-F]+)"));
    if (!fill.isNull())
        settings.fillColor = QColor(fill);
    const QString border = firstCapture(css, QStringLiteral("solid\\s+(#[0-9a-fA-F]+)"));
    if (!border.isNull())
        settings.borderColor = QColor(border);
    return settings;
}

// Whether the text has markup starting with `tag` (which begins with '<').
// One scan for '<': much cheaper on a long page than a general substring
// search, above all a case-insensitive one.
bool containsMarkup(QStringView text, QLatin1String tag, Qt::CaseSensitivity sensitivity)
{
    const QChar* chars = text.data();
    const qsizetype count = text.size() - tag.size();
    auto lower = [](ushort c) { return c >= 'A' && c <= 'Z' ? ushort(c + 32) : c; };
    for (qsizetype i = 0; i <= count; ++i) {
        if (chars[i] != QLatin1Char('<'))
            continue;
        qsizetype j = 1;
        for (; j < tag.size(); ++j) {
            const ushort c = chars[i + j].unicode();
            const ushort wanted = uchar(tag.at(j).toLatin1());
            if ((sensitivity == Qt::CaseSensitive ? c : lower(c)) != wanted)
                break;
        }
        if (j == tag.size())
            return true;
    }
    return false;
}

// Rebuilds the text with every match replaced by what `replace` returns; a
// null result keeps the match as it was.
QString replaceMatches(const QString& html, const QRegularExpression& expression,
                       const std::function<QString(const QRegularExpressionMatch&)>& replace)
{
    QString out;
    int copied = 0;
    bool replaced = false;
    QRegularExpressionMatchIterator it = expression.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString replacement = replace(match);
        if (replacement.isNull())
            continue;
        if (!replaced)
            out.reserve(html.size());
        replaced = true;
        out += QStringView(html).mid(copied, match.capturedStart() - copied);
        out += replacement;
        copied = match.capturedEnd();
    }
    if (!replaced)
        return html;
    out += QStringView(html).mid(copied);
    return out;
}

// Rebuilds the text with every equation left by the display pass replaced:
// "<x-equation>" or "<x-equation type=\"display\">", its text, then the first
// "</x-equation>". A literal scan: a pattern search with a lazy body runs from
// every unclosed opener to the end of the page, which takes seconds on a page
// of raw "<x-equation>" tags.
QString replaceEquations(const QString& html, const std::function<QString(const QString& tex, bool display)>& replace)
{
    const QLatin1String opener("<x-equation");
    const QLatin1String displayRest(" type=\"display\">");
    const QLatin1String closer("</x-equation>");
    QString out;
    int copied = 0;
    bool replaced = false;
    for (int from = 0;;) {
        const int start = html.indexOf(opener, from);
        if (start < 0)
            break;
        int contentStart = start + opener.size();
        const bool display = QStringView(html).mid(contentStart).startsWith(displayRest);
        if (display) {
            contentStart += displayRest.size();
        } else if (contentStart < html.size() && html.at(contentStart) == QLatin1Char('>')) {
            ++contentStart;
        } else {
            from = start + 1;
            continue;
        }
        const int end = html.indexOf(closer, contentStart);
        if (end < 0)
            break; // no later opener is closed either
        from = end + closer.size();
        const QString replacement = replace(html.mid(contentStart, end - contentStart), display);
        if (replacement.isNull())
            continue;
        if (!replaced)
            out.reserve(html.size());
        replaced = true;
        out += QStringView(html).mid(copied, start - copied);
        out += replacement;
        copied = from;
    }
    if (!replaced)
        return html;
    out += QStringView(html).mid(copied);
    return out;
}

// Reads a picture's header through a shared reader; only the bytes the image
// reader asks for are read.
class SharedFileDevice : public QIODevice {
public:
    explicit SharedFileDevice(SharedFileReader& reader) : reader_(reader) {}
    bool isSequential() const override { return false; }
    qint64 size() const override { return reader_.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, reader_.size() - pos());
        if (count <= 0)
            return 0;
        return reader_.readAt(std::uint64_t(pos()), data, std::uint64_t(count)) ? count : -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    SharedFileReader& reader_;
};

} // namespace

QString pngImageTag(const QImage& image, double devicePixelRatio)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return QString();
    const int width = std::max(1, qRound(image.width() / devicePixelRatio));
    const int height = std::max(1, qRound(image.height() / devicePixelRatio));
    return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%3\" />")
        .arg(QString::fromLatin1(bytes.toBase64()), QString::number(width), QString::number(height));
}

QString htmlUnescape(const QString& text)
{
    QString out = text;
    out.replace(QLatin1String("&lt;"), QLatin1String("<"));
    out.replace(QLatin1String("&gt;"), QLatin1String(">"));
    out.replace(QLatin1String("&quot;"), QLatin1String("\""));
    out.replace(QLatin1String("&#39;"), QLatin1String("'"));
    out.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return out;
}

QString decodeAttributeValue(const QString& value)
{
    static const struct {
        const char* reference;
        char character;
    } references[] = {
        {"&amp;", '&'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&apos;", '\''}, {"&lt;", '<'}, {"&gt;", '>'},
    };
    if (!value.contains(QLatin1Char('&')))
        return value;
    QString out;
    out.reserve(value.size());
    for (int i = 0; i < value.size();) {
        bool decoded = false;
        if (value.at(i) == QLatin1Char('&')) {
            for (const auto& entry : references) {
                const QLatin1String reference(entry.reference);
                if (QStringView(value).mid(i).startsWith(reference)) {
                    out += QLatin1Char(entry.character);
                    i += reference.size();
                    decoded = true;
                    break;
                }
            }
        }
        if (!decoded)
            out += value.at(i++);
    }
    return out;
}

QString htmlAttributeValue(const QString& tag, const QString& name)
{
    return firstCapture(tag, QStringLiteral("\\b%1\\s*=\\s*\"([^\"]*)\"").arg(name));
}

QString removeHtmlAttribute(const QString& text, const QString& name)
{
    QString out = text;
    out.remove(QRegularExpression(QStringLiteral("\\s+\\b%1\\s*=\\s*\"[^\"]*\"").arg(name)));
    return out;
}

QString renderMathAndDiagrams(const QString& html, const QString& css)
{
    const bool hasMath = containsMarkup(html, QLatin1String("<x-equation"), Qt::CaseSensitive);
    const bool hasDiagrams =
        containsMarkup(html, QLatin1String("<code class=\"language-mermaid\">"), Qt::CaseSensitive);
    if (!hasMath && !hasDiagrams)
        return html;
    const RenderSettings settings = readSettings(css);
    int equations = 0;
    int texChars = 0;
    int diagrams = 0;
    QString out = html;

    auto typeset = [&](const QString& escaped, bool display) {
        const QString tex = htmlUnescape(escaped);
        texChars += std::min(tex.size(), kMaxTexSourceChars + 1);
        if (++equations > kMaxEquationImagesPerPage || texChars > kMaxTexCharsPerPage)
            return QString();
        const QImage image = renderTex(tex, settings.fontSize * kEquationSizeToText, settings.textColor, display, kPictureRatio);
        if (image.isNull())
            return QString();
        const QString tag = pngImageTag(image, kPictureRatio);
        return tag.isEmpty() ? QString() : tag;
    };

    if (hasMath) {
        // The capture may not run past the first closing tag: a display
        // equation followed by text would otherwise swallow everything up to
        // the next paragraph that ends in an equation.
        static const QRegularExpression displayParagraph(
            QStringLiteral("<p><x-equation type=\"display\">((?:(?!</x-equation>).)*?)</x-equation></p>"),
            QRegularExpression::DotMatchesEverythingOption);
        out = replaceMatches(out, displayParagraph, [&](const QRegularExpressionMatch& match) {
            const QString tag = typeset(match.captured(1), true);
            return tag.isNull() ? QString() : QString::fromLatin1(kPictureParagraph).arg(tag);
        });
        out = replaceEquations(out, typeset);
    }
    if (hasDiagrams) {
        static const QRegularExpression diagram(
            QStringLiteral("<pre><code class=\"language-mermaid\">(.*?)</code></pre>"),
            QRegularExpression::DotMatchesEverythingOption);
        out = replaceMatches(out, diagram, [&](const QRegularExpressionMatch& match) {
            if (++diagrams > kMaxDiagramImagesPerPage)
                return QString();
            const QColor lines = color_value::withContrast(settings.borderColor, settings.textColor,
                                                           settings.backgroundColor, kMinimumDiagramContrast);
            const QColor labels = color_value::withContrast(settings.textColor, lines, settings.backgroundColor,
                                                            kMinimumDiagramContrast);
            const QImage image = renderMermaid(htmlUnescape(match.captured(1)), labels, lines, settings.fillColor,
                                               kPictureRatio);
            if (image.isNull())
                return QString();
            const QString tag = pngImageTag(image, kPictureRatio);
            return tag.isEmpty() ? QString() : QString::fromLatin1(kPictureParagraph).arg(tag);
        });
    }
    return out;
}

QString limitImageTag(const QString& tag, const QUrl& localUrl, int maxWidth)
{
    const QString path = localUrl.toLocalFile();
    // The reader opens regular files only, so a FIFO or device never blocks here.
    SharedFileReader reader;
    if (!reader.open(path))
        return tag;
    SharedFileDevice device(reader);
    if (!device.open(QIODevice::ReadOnly))
        return tag;
    // The page shows a PNG saved as .jpg all the same, so its size is read
    // from what the bytes are.
    const QString format = QString::fromLatin1(imageFormatFor(&device, QFileInfo(path).suffix().toLatin1()));
    QImageReader imageReader(&device, format.toLatin1());
    imageReader.setAutoTransform(true);
    const QSize size = imageReader.size();
    if (!size.isValid() || size.width() <= maxWidth)
        return tag;

    // 64-bit: a hostile header may claim a width near INT_MAX.
    const qint64 width = size.width();
    const qint64 factor = std::max<qint64>(1, (width + maxWidth - 1) / maxWidth);
    // The file's suffix tells a vector picture (it takes the limit) from a
    // raster one (an integer fraction of its size); the bytes only give the size.
    const qint64 newWidth = QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0
        ? maxWidth
        : std::max<qint64>(1, width / factor);
    const qint64 newHeight = std::clamp<qint64>(qRound64(double(size.height()) * double(newWidth) / double(width)), 1,
                                                INT_MAX);

    QString body = tag.mid(4, tag.size() - 5).trimmed();
    if (body.endsWith(QLatin1Char('/'))) {
        body.chop(1);
        body = body.trimmed();
    }
    body = removeHtmlAttribute(body, QStringLiteral("width"));
    body = removeHtmlAttribute(body, QStringLiteral("height")).trimmed();
    // One multi-argument arg(): a "%2" inside the tag must stay as written.
    const QString attributes = body.isEmpty()
        ? QStringLiteral("width=\"%1\" height=\"%2\"").arg(newWidth).arg(newHeight)
        : QStringLiteral("%1 width=\"%2\" height=\"%3\"")
              .arg(body, QString::number(newWidth), QString::number(newHeight));
    return QStringLiteral("<img %1 />").arg(attributes);
}

QString limitLocalImageSizes(const QString& html, const QUrl& baseUrl, int maxWidth)
{
    if (maxWidth <= 0 || !containsMarkup(html, QLatin1String("<img"), Qt::CaseInsensitive))
        return html;
    static const QRegularExpression imageTag(QStringLiteral("<img\\b[^>]*>"),
                                             QRegularExpression::CaseInsensitiveOption);
    return replaceMatches(html, imageTag, [&](const QRegularExpressionMatch& match) {
        const QString tag = match.captured(0);
        const QString source = decodeAttributeValue(htmlAttributeValue(tag, QStringLiteral("src")));
        const QUrl url = baseUrl.resolved(QUrl(source, QUrl::TolerantMode));
        if (!url.isLocalFile())
            return QString();
        const QString limited = limitImageTag(tag, url, maxWidth);
        return limited == tag ? QString() : limited;
    });
}

int pictureLineDistance(const QString& css)
{
    const QString factorText = firstCapture(css, QStringLiteral("body\\{[^}]*?line-height:\\s*([0-9.]+)\\s*[;}]"));
    const double factor = factorText.toDouble();
    if (!(factor > 1))
        return 0;
    const RenderSettings settings = readSettings(css);
    QString family = firstCapture(css, QStringLiteral("body\\{[^}]*?font-family:\\s*'((?:\\\\'|[^'])*)'"));
    family.replace(QLatin1String("\\'"), QLatin1String("'"));
    // The text view measures the font as the screen does; without a screen,
    // a common line spacing for the size.
    double lineSpacing = settings.fontSize * 96.0 / 72.0 * 1.17;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QFont font(family);
        font.setPointSizeF(settings.fontSize);
        lineSpacing = QFontMetricsF(font).height();
    }
    return std::max(0, qRound((factor - 1) * lineSpacing));
}

QString spacePictureLines(const QString& html, int lineDistance)
{
    if (lineDistance <= 0 || !containsMarkup(html, QLatin1String("<img"), Qt::CaseInsensitive))
        return html;
    static const QLatin1String blocks[] = {
        QLatin1String("p"),  QLatin1String("li"), QLatin1String("td"), QLatin1String("th"), QLatin1String("dd"),
        QLatin1String("dt"), QLatin1String("h1"), QLatin1String("h2"), QLatin1String("h3"), QLatin1String("h4"),
        QLatin1String("h5"), QLatin1String("h6"),
    };
    const auto isBlock = [](QStringView name) {
        return std::any_of(std::begin(blocks), std::end(blocks),
                           [&](const QLatin1String& block) { return isHtmlName(name, block); });
    };
    struct Open {
        QStringView name;
        qsizetype tagEnd; // one past the open tag's '>'
    };
    std::vector<Open> open;
    std::vector<qsizetype> marked; // the open tags to space, by their end
    const QStringView text(html);
    for (qsizetype at = text.indexOf(QLatin1Char('<')); at >= 0;) {
        const HtmlTag tag = readHtmlTag(text, at);
        if (!tag.terminated)
            break;
        if (tag.kind == HtmlTag::Kind::Open && isBlock(tag.name)) {
            open.push_back({tag.name, tag.end});
        } else if (tag.kind == HtmlTag::Kind::Close && isBlock(tag.name)) {
            while (!open.empty()) {
                const bool same = open.back().name.compare(tag.name, Qt::CaseInsensitive) == 0;
                open.pop_back();
                if (same)
                    break;
            }
        } else if (tag.kind == HtmlTag::Kind::Other && isHtmlName(tag.name, QLatin1String("img")) && !open.empty()) {
            const qsizetype end = open.back().tagEnd;
            const QStringView openTag = text.mid(0, end).mid(text.lastIndexOf(QLatin1Char('<'), end - 1));
            if ((marked.empty() || marked.back() != end) && !openTag.contains(QLatin1String("style="), Qt::CaseInsensitive))
                marked.push_back(end);
        }
        at = text.indexOf(QLatin1Char('<'), tag.end);
    }
    if (marked.empty())
        return html;
    const QString style =
        QStringLiteral(" style=\"-qt-line-height-type:line-distance;line-height:%1px\"").arg(lineDistance);
    QString out;
    out.reserve(html.size() + int(marked.size()) * style.size());
    qsizetype copied = 0;
    for (const qsizetype end : marked) {
        // Before the '>' (and a self-closing '/') of the open tag.
        qsizetype insertAt = end - 1;
        if (insertAt > 0 && text[insertAt - 1] == QLatin1Char('/'))
            --insertAt;
        out += text.mid(copied, insertAt - copied);
        out += style;
        copied = insertAt;
    }
    out += text.mid(copied);
    return out;
}

} // namespace markdown
