#include "markdown/markdown_renderer.h"

#include "core/appearance.h"
#include "core/convert_error.h"
#include "core/log.h"
#include "core/shared_file_reader.h"
#include "markdown/html_nesting.h"
#include "markdown/html_postprocess.h"
#include "markdown/markdown_dialect.h"
#include "markdown/markdown_head.h"
#include "markdown/markdown_limits.h"

#include <QFileInfo>
#include <QFont>
#include <QPalette>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>

#include <md4c-html.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

namespace {

constexpr unsigned kHtmlFlags = MD_HTML_FLAG_SKIP_UTF8_BOM;

constexpr int kDocumentMargin = 24;
constexpr int kViewportImageInset = 48;
constexpr int kMinImageWidth = 64;
constexpr int kMaxImageWidth = 900;

const wchar_t* const kCategory = L"GlimraHost";

// Whether md4c's output holds markup starting with `tag` (lower case, with
// its '<'); memmem and memchr keep this cheap on long pages.
bool containsMarkup(const std::string& html, const char* tag, bool anyCase)
{
    const std::size_t length = std::strlen(tag);
    if (!anyCase)
        return ::memmem(html.data(), html.size(), tag, length) != nullptr;
    const char* end = html.data() + html.size();
    for (const char* p = html.data(); (p = static_cast<const char*>(std::memchr(p, '<', std::size_t(end - p))));
         ++p) {
        if (std::size_t(end - p) < length)
            return false;
        std::size_t i = 1;
        while (i < length && (p[i] >= 'A' && p[i] <= 'Z' ? p[i] + 32 : p[i]) == tag[i])
            ++i;
        if (i == length)
            return true;
    }
    return false;
}

// Appends UTF-8 text decoded to UTF-16. ASCII runs go through Qt's fast
// Latin-1 conversion; a malformed byte becomes U+FFFD. Decoding straight into
// the page saves a second copy of a page that may be tens of megabytes.
void appendUtf8(QString& out, const char* data, std::size_t size)
{
    const auto* p = reinterpret_cast<const uchar*>(data);
    const uchar* const end = p + size;
    while (p < end) {
        const uchar* run = p;
        while (p < end && *p < 0x80)
            ++p;
        if (p > run)
            out.append(QLatin1String(reinterpret_cast<const char*>(run), int(p - run)));
        if (p == end)
            break;
        uint code = *p;
        int continuation = 0;
        uint minimum = 0;
        if ((code & 0xE0) == 0xC0) {
            continuation = 1, code &= 0x1F, minimum = 0x80;
        } else if ((code & 0xF0) == 0xE0) {
            continuation = 2, code &= 0x0F, minimum = 0x800;
        } else if ((code & 0xF8) == 0xF0) {
            continuation = 3, code &= 0x07, minimum = 0x10000;
        }
        bool valid = continuation > 0 && end - p > continuation;
        for (int i = 1; valid && i <= continuation; ++i) {
            valid = (p[i] & 0xC0) == 0x80;
            code = (code << 6) | (p[i] & 0x3F);
        }
        if (!valid || code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.append(QChar(QChar::ReplacementCharacter));
            ++p;
            continue;
        }
        if (QChar::requiresSurrogates(code)) {
            out.append(QChar(QChar::highSurrogate(code)));
            out.append(QChar(QChar::lowSurrogate(code)));
        } else {
            out.append(QChar(ushort(code)));
        }
        p += continuation + 1;
    }
}

void appendChunk(const MD_CHAR* text, MD_SIZE size, void* userdata)
{
    if (size > 0)
        static_cast<std::string*>(userdata)->append(text, size);
}

QString mebibytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', bytes % (1024 * 1024) ? 1 : 0);
}

// The box above a page that shows only the head of its Markdown, in the
// colours of the code view's notice.
QString headNoticeHtml(const markdown::MarkdownHead& head, const QPalette& palette)
{
    const bool light = isLightPalette(palette);
    const QString detail = MarkdownRenderer::tr("showing the first %1 MiB of %2 MiB")
                               .arg(mebibytes(head.shownBytes), mebibytes(head.totalBytes));
    const QString message =
        ConvertError::resourceLimitExceeded(QStringLiteral("markdownBytes"), detail).message().toHtmlEscaped();
    return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" style=\"margin:0 0 12px 0;\"><tr>"
                          "<td style=\"background:%1;color:%2;border:1px solid %3;padding:6px 12px;\">%4</td>"
                          "</tr></table>")
        .arg(light ? QStringLiteral("#fff8e1") : QStringLiteral("#3a3220"), palette.color(QPalette::Text).name(),
             light ? QStringLiteral("#e0e3e7") : QStringLiteral("#3c3f43"), message);
}

} // namespace

namespace markdown {

QString markdownStyleSheet(const QPalette& palette, const QFont& font)
{
    const QColor base = palette.color(QPalette::Base);
    const bool light = base.lightness() >= 128;
    const QString codeBackground = light ? QStringLiteral("#f3f5f8") : QStringLiteral("#2d3036");
    const QString rule = light ? QStringLiteral("#e0e3e7") : QStringLiteral("#3c3f43");
    const double pointSize = font.pointSizeF() > 0 ? font.pointSizeF() : 10.5;
    QString family = font.family();
    if (family.isEmpty())
        family = QStringLiteral("Helvetica Neue");
    family.replace(QLatin1Char('\''), QLatin1String("\\'"));

    // The post-processing reads the body font size, the body colour, the pre
    // background and the first solid border colour back out of this sheet,
    // so the order of its rules matters.
    return QStringLiteral(
               "body{font-family:'%8';font-size:%7pt;background:%1;color:%2;line-height:1.55;margin:0;padding:0;}"
               "h1{font-size:2em;margin:.35em 0 .65em;color:%2;border-bottom:1px solid %6;padding-bottom:.25em;}"
               "h2{font-size:1.55em;margin:1em 0 .55em;color:%2;border-bottom:1px solid %6;padding-bottom:.2em;}"
               "h3{font-size:1.28em;margin:1em 0 .45em;color:%2;}h4,h5,h6{margin:.9em 0 .4em;color:%2;}"
               "p{color:%2;margin:.65em 0;}"
               "pre{background:%4;color:%2;padding:12px;white-space:pre-wrap;border-radius:4px;overflow:auto;}"
               "code{font-family:Menlo,monospace;background:%4;color:%2;padding:1px 4px;border-radius:3px;}"
               "pre code{background:transparent;padding:0;border-radius:0;}"
               "blockquote{border-left:4px solid %6;margin:.75em 0;padding:.1em 0 .1em 12px;color:%3;}"
               "a{color:%5;text-decoration:none;}ul,ol{padding-left:24px;color:%2;}li{margin:.25em 0;}"
               "table{border-collapse:collapse;margin:.8em 0;}th,td{border:1px solid %6;padding:4px 8px;}"
               "th{background:%4;font-weight:600;}hr{border:0;border-top:1px solid %6;margin:1.25em 0;}"
               "img{max-width:100%;}")
        .arg(base.name(), palette.color(QPalette::Text).name(), palette.color(QPalette::PlaceholderText).name(),
             codeBackground, palette.color(QPalette::Link).name(), rule, QString::number(pointSize, 'f', 1), family);
}

int imageWidthLimit(int viewportWidth)
{
    return std::clamp(viewportWidth - kViewportImageInset, kMinImageWidth, kMaxImageWidth);
}

} // namespace markdown

QString MarkdownRenderer::name() const
{
    static const QString name = QStringLiteral("Markdown");
    return name;
}

PreviewTarget MarkdownRenderer::target() const
{
    return PreviewTarget::TextBrowser;
}

bool MarkdownRenderer::renderFile(const QString& path, QTextBrowser& view, QString* error)
{
    return renderFile(path, view, nullptr, error);
}

bool MarkdownRenderer::renderFile(const QString& path, QTextBrowser& view, QString* markdownOut, QString* error)
{
    TraceSpan span(kCategory, L"MarkdownRenderer.renderFile");
    QString text;
    {
        TraceSpan readSpan(kCategory, L"MarkdownRenderer.readFile", QStringLiteral("path=") + path);
        if (!SharedFileReader::readText(path, &text, error))
            return false;
    }
    const QString baseFolder = QFileInfo(path).absolutePath();
    // A file in the root folder already has its '/'; "//" would name a host.
    const QUrl baseUrl =
        QUrl::fromLocalFile(baseFolder.endsWith(QLatin1Char('/')) ? baseFolder : baseFolder + QLatin1Char('/'));
    const bool shown = setHtml(text, baseUrl, view, error);
    if (shown && markdownOut)
        *markdownOut = embedLocalImages(text, baseFolder);
    return shown;
}

bool MarkdownRenderer::setHtml(const QString& markdown, const QUrl& baseUrl, QTextEdit& view, QString* error)
{
    const QString css = markdown::markdownStyleSheet(view.palette(), view.font());
    const int maxImageWidth = markdown::imageWidthLimit(view.viewport()->width());
    const markdown::MarkdownHead head = markdown::markdownHead(markdown, markdown::kMaxRenderedMarkdownBytes);
    QString html;
    if (head.isCut()) {
        writeLog(kCategory, QStringLiteral("MarkdownRenderer.setHtml truncated=1 shownBytes=%1 totalBytes=%2")
                                .arg(head.shownBytes)
                                .arg(head.totalBytes));
        html = buildPage(markdown.left(head.length), css, baseUrl, maxImageWidth, headNoticeHtml(head, view.palette()),
                         error);
    } else {
        html = markdownToHtml(markdown, css, baseUrl, maxImageWidth, error);
    }
    if (html.isEmpty() && error && !error->isEmpty())
        return false;

    TraceSpan span(kCategory, L"MarkdownRenderer.setHtml", QStringLiteral("htmlChars=") + QString::number(html.size()));
    QTextDocument* document = view.document();
    document->setDefaultStyleSheet(css);
    document->setBaseUrl(baseUrl);
    view.setHtml(html);
    document->setDocumentMargin(kDocumentMargin);
    view.moveCursor(QTextCursor::Start);
    return true;
}

QString MarkdownRenderer::markdownToHtml(const QString& markdown, const QString& css, const QUrl& baseUrl,
                                         int maxImageWidth, QString* error)
{
    return buildPage(markdown, css, baseUrl, maxImageWidth, QString(), error);
}

QString MarkdownRenderer::buildPage(const QString& markdown, const QString& css, const QUrl& baseUrl,
                                    int maxImageWidth, const QString& notice, QString* error)
{
    TraceSpan span(kCategory, L"MarkdownRenderer.markdownToHtml",
                   QStringLiteral("chars=") + QString::number(markdown.size()));
    const QByteArray utf8 = markdown.toUtf8();
    if (utf8.isEmpty())
        return QStringLiteral("<html><head><style>%1</style></head><body>%2</body></html>").arg(css, notice);

    // md4c hands over many small chunks; std::string appends them cheaply.
    std::string html;
    html.reserve(std::size_t(utf8.size()) + std::size_t(utf8.size()) / 2);
    const int result =
        md_html(utf8.constData(), MD_SIZE(utf8.size()), &appendChunk, &html, markdown::kParserFlags, kHtmlFlags);
    if (result != 0) {
        if (error)
            *error = tr("md4c failed to render Markdown");
        return QString();
    }
    if (html.size() > std::size_t(std::numeric_limits<int>::max() / 2))
        return QString();
    markdown::limitHtmlNesting(&html);
    markdown::limitListLength(&html);
    // The passes only change pages that hold their elements; finding out on
    // the bytes spares full scans of the decoded page.
    const bool hasMathOrDiagrams = containsMarkup(html, "<x-equation", false)
        || containsMarkup(html, "<code class=\"language-mermaid\">", false);
    const bool hasImages = containsMarkup(html, "<img", true);

    const QLatin1String head("<html><head><meta charset=\"utf-8\"><style>");
    const QLatin1String middle("</style></head><body>");
    const QLatin1String tail("</body></html>");
    QString page;
    page.reserve(head.size() + css.size() + middle.size() + notice.size() + int(html.size()) + tail.size());
    page += head;
    page += css;
    page += middle;
    page += notice;
    const int bodyStart = page.size();
    appendUtf8(page, html.data(), html.size());
    std::string().swap(html);
    if (hasMathOrDiagrams || hasImages) {
        QString body = page.mid(bodyStart);
        if (hasMathOrDiagrams)
            body = markdown::renderMathAndDiagrams(body, css);
        if (hasImages)
            body = markdown::limitLocalImageSizes(body, baseUrl, maxImageWidth);
        page.truncate(bodyStart);
        page += body;
    }
    page += tail;
    return page;
}
