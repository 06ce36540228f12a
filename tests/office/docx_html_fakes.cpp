#include "tests/office/docx_html_fakes.h"

#include "office/docx_html_slots.h"

#include <QRegularExpression>

namespace docx_html_fakes {

QString pageTemplate()
{
    return QStringLiteral("<html><body style=\"margin:0;\">%1</body></html>");
}

Builder::Builder(std::function<bool(DocxHtmlResult*, QString*)> fill)
{
    docx_html_services::buildDocxHtml().install(
        [this, fill](const ZipPackage&, DocxHtmlResult* result, QString* error) {
            ++builds_;
            sawInline_ = result->inlineFloatingObjects;
            return fill(result, error);
        });
    docx_html_services::adaptDocxHtmlToPalette().install(
        [](const QString& html) { return html + QStringLiteral("<p>adapted</p>"); });
    docx_html_services::docxPageHtml().install([](const QString& block) { return pageTemplate().arg(block); });
    docx_html_services::docxHtmlDocumentTemplate().install([] { return pageTemplate(); });
    docx_html_services::isBlankHtml().install([](const QString& html) {
        return !html.contains(QLatin1String("<img")) && !html.contains(QLatin1String("<table"))
            && QString(html).remove(QRegularExpression(QStringLiteral("<[^>]*>"))).remove(QStringLiteral("&nbsp;"))
                   .trimmed()
                   .isEmpty();
    });
}

Builder::~Builder()
{
    docx_html_services::buildDocxHtml().install(nullptr);
    docx_html_services::adaptDocxHtmlToPalette().install(nullptr);
    docx_html_services::docxPageHtml().install(nullptr);
    docx_html_services::docxHtmlDocumentTemplate().install(nullptr);
    docx_html_services::isBlankHtml().install(nullptr);
}

QString pictureBlock(DocxHtmlResult* result, const QString& name, int height, const QColor& color, int width)
{
    QImage image(width, std::max(height, 1), QImage::Format_ARGB32);
    image.fill(color);
    const QString key = QStringLiteral("docx-image:") + name;
    result->images[key] = image;
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">").arg(key).arg(width).arg(height);
}

} // namespace docx_html_fakes
