/*
 * Paints a one-colour picture, stores it in the result's image map and returns the img tag that
 * refers to it by the same key.
 */
#include "tests/office/docx_html_blocks.h"

#include <QImage>

#include <algorithm>

namespace docx_html_blocks {

QString pictureBlock(DocxHtmlResult* result, const QString& name, int height, const QColor& color, int width)
{
    // An image of height 0 would be null, so at least one row is made; the tag keeps the height
    // asked for.
    QImage image(width, std::max(height, 1), QImage::Format_ARGB32);
    image.fill(color);
    const QString key = QStringLiteral("docx-image:") + name;
    result->images[key] = image;
    return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">").arg(key).arg(width).arg(height);
}

} // namespace docx_html_blocks
