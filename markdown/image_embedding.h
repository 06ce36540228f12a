#pragma once

#include <QByteArray>
#include <QString>

#include <utility>

// Helpers that turn local picture references of a Markdown text into data
// URIs (MarkdownRenderer::embedLocalImages).
namespace markdown {

// "data:<type>;base64,<bytes>" for one link target (destination and optional
// title), or empty when it names no readable local picture, or, with an
// allowed folder, none whose real path lies inside that folder.
QString imageDataUri(const QString& target, const QString& baseFolder, const QString& allowedFolder = QString());

// Remote, data, mail and in-page targets are never embedded.
bool isExternalImageTarget(const QString& target);

// (destination, rest): the destination ends at the first blank outside quotes,
// or at the first '>' of an angle-bracket destination.
std::pair<QString, QString> splitLinkTarget(const QString& target);

// Drops one pair of <>, "" or '' around the destination, then percent-decodes it.
QString unwrapLinkDestination(const QString& destination);

// MIME type by lower-case suffix (jpg, jpeg, png, gif, bmp, svg), or empty.
QString imageMimeType(const QString& fileName);

// PNG of an SVG file at its default size (640 x 360 without one), each side
// held within 1..1600; empty when it cannot be rendered.
QByteArray svgToPng(const QString& path);

} // namespace markdown
