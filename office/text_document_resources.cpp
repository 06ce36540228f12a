/*
 * Registers pictures with a text document and answers requests for unregistered resources itself:
 * a transparent pixel for an image, an empty value for anything else.
 */
#include "office/text_document_resources.h"

#include <QUrl>
#include <QVariant>

void addDocxImageResources(QTextDocument* document, const std::map<QString, QImage>& images)
{
    for (const auto& entry : images)
        document->addResource(QTextDocument::ImageResource, QUrl(entry.first), QVariant(entry.second));
}

QVariant RegisteredResourceDocument::loadResource(int type, const QUrl& name)
{
    // Reached only for names that were not registered.
    Q_UNUSED(name);
    if (type != QTextDocument::ImageResource)
        return QVariant();
    // Built once on first use; later calls return copies that share its pixels.
    static const QImage blank = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    }();
    return blank;
}
