#include "markdown/markdown_renderer.h"

#include "core/appearance.h"
#include "core/convert_error.h"
#include "core/html_nesting.h"
#include "core/html_safety.h"
#include "core/log.h"
#include "core/shared_file_reader.h"
#include "markdown/html_nesting.h"
#include "markdown/html_postprocess.h"
#include "markdown/markdown_dialect.h"
#include "markdown/markdown_head.h"
#include "markdown/markdown_limits.h"
#include "markdown/page_writer.h"

#include <QFileInfo>
#include <QFont>
#include <QPalette>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>

#include <md4c-html.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned kHtmlFlags = MD_HTML_FLAG_SKIP_UTF8_BOM;

constexpr int kDocumentMargin = 24;
constexpr int kViewportImageInset = 48;
constexpr int kMinImageWidth = 64;
constexpr int kMaxImageWidth = 900;

const wchar_t* const kCategory = L"GlimraHost";

QString mebibytes(qint64 bytes)
{
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', bytes % (1024 * 1024) ? 1 : 0);
}

// The box above a page that shows only the head of its Markdown, in the
// colours of the code view's notice.
QString headNoticeHtml(const markdown::MarkdownHead& head, const QPalette& palette)
{
    const bool light = isLightPalette(palette);
    const QString detail = head.cutAtTableCells
        ? MarkdownRenderer::tr("showing the first %1 of %2 table cells").arg(head.shownTableCells).arg(head.totalTableCells)
        : MarkdownRenderer::tr("showing the first %1 MiB of %2 MiB").arg(mebibytes(head.shownBytes), mebibytes(head.totalBytes));
    const QString limit = head.cutAtTableCells ? QStringLiteral("markdownTableCells") : QStringLiteral("markdownBytes");
    const QString message = html::escape(ConvertError::resourceLimitExceeded(limit, detail).message());
    return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" style=\"margin:0 0 12px 0;\"><tr>"
                          "<td style=\"background:%1;color:%2;border:1px solid %3;padding:6px 12px;\">%4</td>"
                          "</tr></table>")
        .arg(light ? QStringLiteral("#fff8e1") : QStringLiteral("#3a3220"), palette.color(QPalette::Text).name(),
             light ? QStringLiteral("#e0e3e7") : QStringLiteral("#3c3f43"), message);
}

// What md4c's output callback keeps between its calls.
struct PageOutput {
    markdown::PageWriter* writer = nullptr;
    // Inside a task item's check box, which md4c writes in two or three
    // pieces: 1 open, 2 checked.
    int checkBox = 0;
};

bool chunkIs(const MD_CHAR* text, MD_SIZE size, const char* literal, std::size_t length)
{
    return size == length && std::memcmp(text, literal, length) == 0;
}

// md4c's output callback. The text view shows the line break that ends a
// code block's last line as one more, empty line, so it is left out. It
// drops the check box of a task item too, so the item shows a ballot box in
// its place, checked or not.
void appendToPage(const MD_CHAR* text, MD_SIZE size, void* userdata)
{
    static const char kCodeBlockEnd[] = "</code></pre>";
    static const char kTaskItem[] = "<li class=\"task-list-item\">";
    static const char kCheckBox[] = "<input type=\"checkbox\" class=\"task-list-item-checkbox\" disabled";
    static const char kChecked[] = " checked";
    auto* output = static_cast<PageOutput*>(userdata);
    markdown::PageWriter* writer = output->writer;
    if (output->checkBox) {
        if (output->checkBox == 1 && chunkIs(text, size, kChecked, sizeof(kChecked) - 1)) {
            output->checkBox = 2;
            return;
        }
        if (chunkIs(text, size, ">", 1)) {
            // U+2611 BALLOT BOX WITH CHECK or U+2610 BALLOT BOX, then a space.
            writer->write(output->checkBox == 2 ? "\xE2\x98\x91 " : "\xE2\x98\x90 ", 4);
            output->checkBox = 0;
            return;
        }
        output->checkBox = 0; // not md4c's check box after all
    }
    if (size >= 2 && text[0] == '<') {
        if (text[1] == '/' && size >= sizeof(kCodeBlockEnd) - 1
            && std::memcmp(text, kCodeBlockEnd, sizeof(kCodeBlockEnd) - 1) == 0) {
            writer->dropTrailingLineBreak();
        } else if (text[1] == 'l' && size == sizeof(kTaskItem) - 1 + sizeof(kCheckBox) - 1
                   && std::memcmp(text, kTaskItem, sizeof(kTaskItem) - 1) == 0
                   && std::memcmp(text + sizeof(kTaskItem) - 1, kCheckBox, sizeof(kCheckBox) - 1) == 0) {
            writer->write(text, qsizetype(sizeof(kTaskItem) - 1));
            output->checkBox = 1;
            return;
        }
    }
    markdown::PageWriter::append(text, size, writer);
}

// Runs the markup limits over the body between the head and `tailSize`
// closing characters, rewriting the body only when they change it.
void limitBody(QString& page, int bodyStart, int tailSize)
{
    QString body;
    if (!markdown::limitNestingAndLists(QStringView(page).mid(bodyStart, page.size() - bodyStart - tailSize), &body))
        return;
    const QString tail = page.right(tailSize);
    page.truncate(bodyStart);
    page += body;
    page += tail;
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
    // so the order of its rules matters. A code block keeps a plain line
    // height: the text view gives each of its lines a block of its own, and
    // the page's proportional height would leave gaps between their
    // backgrounds, a stripe per line instead of one box.
    return QStringLiteral(
               "body{font-family:'%8';font-size:%7pt;background:%1;color:%2;line-height:1.55;margin:0;padding:0;}"
               "h1{font-size:2em;margin:.35em 0 .65em;color:%2;border-bottom:1px solid %6;padding-bottom:.25em;}"
               "h2{font-size:1.55em;margin:1em 0 .55em;color:%2;border-bottom:1px solid %6;padding-bottom:.2em;}"
               "h3{font-size:1.28em;margin:1em 0 .45em;color:%2;}h4,h5,h6{margin:.9em 0 .4em;color:%2;}"
               "p{color:%2;margin:.65em 0;}"
               "pre{background:%4;color:%2;padding:12px;white-space:pre-wrap;border-radius:4px;overflow:auto;"
               "line-height:100%;}"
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

bool MarkdownRenderer::renderFile(const RenderRequest& request, QTextBrowser& view, QString* error)
{
    return renderFile(request, view, nullptr, error);
}

bool MarkdownRenderer::renderFile(const RenderRequest& request, QTextBrowser& view, QString* markdownOut,
                                  QString* error)
{
    const QString& path = request.path;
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
    const markdown::MarkdownHead head =
        markdown::markdownHead(markdown, markdown::kMaxRenderedMarkdownBytes, markdown::kMaxRenderedTableCells);
    QString html;
    if (head.isCut()) {
        writeLog(kCategory, QStringLiteral("MarkdownRenderer.setHtml truncated=1 shownBytes=%1 totalBytes=%2 "
                                           "shownTableCells=%3 totalTableCells=%4")
                                .arg(head.shownBytes)
                                .arg(head.totalBytes)
                                .arg(head.shownTableCells)
                                .arg(head.totalTableCells));
        const QString shown = markdown.left(head.length);
        TraceSpan convertSpan(kCategory, L"MarkdownRenderer.markdownToHtml",
                              QStringLiteral("chars=") + QString::number(shown.size()));
        html = buildPage(shown.toUtf8(), css, baseUrl, maxImageWidth, headNoticeHtml(head, view.palette()), error);
    } else {
        html = markdownToHtml(markdown, css, baseUrl, maxImageWidth, error);
    }
    if (html.isEmpty() && error && !error->isEmpty())
        return false;

    TraceSpan span(kCategory, L"MarkdownRenderer.setHtml", QStringLiteral("htmlChars=") + QString::number(html.size()));
    QTextDocument* document = view.document();
    document->setDefaultStyleSheet(css);
    document->setBaseUrl(baseUrl);
    view.setHtml(html::boundedRichText(html));
    document->setDocumentMargin(kDocumentMargin);
    view.moveCursor(QTextCursor::Start);
    return true;
}

QString MarkdownRenderer::markdownToHtml(const QString& markdown, const QString& css, const QUrl& baseUrl,
                                         int maxImageWidth, QString* error)
{
    TraceSpan span(kCategory, L"MarkdownRenderer.markdownToHtml",
                   QStringLiteral("chars=") + QString::number(markdown.size()));
    return buildPage(markdown.toUtf8(), css, baseUrl, maxImageWidth, QString(), error);
}

QString MarkdownRenderer::buildPage(const QByteArray& utf8, const QString& css, const QUrl& baseUrl,
                                    int maxImageWidth, const QString& notice, QString* error)
{
    if (utf8.isEmpty())
        return QStringLiteral("<html><head><style>%1</style></head><body>%2</body></html>").arg(css, notice);

    QString page = QLatin1String("<html><head><meta charset=\"utf-8\"><style>") + css
        + QLatin1String("</style></head><body>") + notice;
    const int bodyStart = page.size();
    const QLatin1String tail("</body></html>");
    // Ordinary pages come out one and a half to two and a half times as long
    // as their Markdown. Room for three times that keeps a long page from
    // being moved while it is written; the unused part costs address space
    // only, and is given back at the end.
    markdown::PageWriter writer(page, 3 * qsizetype(utf8.size()) + tail.size() + 4096);
    PageOutput output;
    output.writer = &writer;
    const int result = md_html(utf8.constData(), MD_SIZE(utf8.size()), &appendToPage, &output,
                               markdown::kParserFlags, kHtmlFlags);
    if (result != 0) {
        if (error)
            *error = tr("md4c failed to render Markdown");
        return QString();
    }
    if (!writer.finish(tail))
        return QString();
    limitBody(page, bodyStart, tail.size());
    const bool longRuns = writer.longestRun() > markdown::kMaxUnbrokenRun;
    if (writer.hasMathOrDiagrams() || writer.hasImages() || longRuns) {
        QString body = page.mid(bodyStart, page.size() - bodyStart - tail.size());
        if (writer.hasMathOrDiagrams())
            body = markdown::renderMathAndDiagrams(body, css);
        if (writer.hasImages())
            body = markdown::limitLocalImageSizes(body, baseUrl, maxImageWidth);
        if (writer.hasMathOrDiagrams() || writer.hasImages())
            body = markdown::spacePictureLines(body, markdown::pictureLineDistance(css));
        QString broken;
        if (longRuns && markdown::breakLongRuns(body, markdown::kMaxUnbrokenRun, &broken))
            body = broken;
        page.truncate(bodyStart);
        page += body;
        page += tail;
    }
    return page;
}
