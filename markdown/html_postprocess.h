#pragma once

#include <QString>
#include <QUrl>

class QImage;

// Passes over the HTML that md4c writes for a Markdown page: TeX and Mermaid
// become embedded PNG pictures, wide local pictures get a smaller size.
// Both work on the text with regular expressions; markup they cannot improve
// stays exactly as it was.
namespace markdown {

// Display equations, inline equations and Mermaid code blocks -> pictures, in
// the font size and colours read back from the page style sheet.
QString renderMathAndDiagrams(const QString& html, const QString& css);

// img elements showing local pictures wider than maxWidth get width and
// height attributes scaled down (raster pictures by an integer factor).
QString limitLocalImageSizes(const QString& html, const QUrl& baseUrl, int maxWidth);

// The page's proportional line height would make a line that holds a
// picture half as tall again as the picture. Blocks (paragraphs, list items,
// headings, table cells) that hold a picture get the page's extra spacing as
// a fixed distance instead: their lines of text are spaced as everywhere,
// a line with a picture is the picture's height plus that distance. Blocks
// with a style of their own are left alone.
QString spacePictureLines(const QString& html, int lineDistance);
// That distance in pixels for the page style sheet `css`: the share of the
// body's line height above one, of the body font's line spacing; 0 when the
// sheet sets no proportional line height.
int pictureLineDistance(const QString& css);

// <img src="data:image/png;base64,..." width=".." height=".." /> shown at
// the image's size divided by the ratio; empty when PNG encoding fails.
QString pngImageTag(const QImage& image, double devicePixelRatio);

// The character references md4c writes in element content.
QString htmlUnescape(const QString& text);
// Character references of an attribute value, each decoded once.
QString decodeAttributeValue(const QString& value);
// Value of the first name="..." in a tag, or empty.
QString htmlAttributeValue(const QString& tag, const QString& name);
// The text without any ` name="..."` attribute.
QString removeHtmlAttribute(const QString& text, const QString& name);
// One img element of a local picture, capped to maxWidth, or unchanged.
QString limitImageTag(const QString& tag, const QUrl& localUrl, int maxWidth);

} // namespace markdown
