#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <vector>

// Small PDF files written by the tests themselves, with exact xref offsets.
// Coordinates are PDF points with the origin at the bottom left.
namespace pdf_fixture {

struct Text {
    double x = 72;
    double y = 720;
    double size = 12;
    QString text; // ASCII
};

struct Link {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0; // the /Rect as written, corners may be reversed
    QString uri;      // a URI action when not empty
    int destPage = -1; // a /Dest to that page otherwise
};

// A grey image whose pixel p holds (p x 37) mod 256, drawn w x h points
// large from (x, y).
struct Image {
    Image() = default;
    Image(int width, int height, double x, double y, double w, double h)
        : width(width), height(height), x(x), y(y), w(w), h(h)
    {
    }
    int width = 8;
    int height = 8;
    double x = 72, y = 72, w = 100, h = 100;
    double angle = 0;     // degrees, counter-clockwise about (x, y)
    bool softMask = false; // a soft mask that hides the image's left half
    QRectF clip;          // a clip rectangle in points, when not empty
};

struct Page {
    double width = 612;
    double height = 792;
    std::vector<Text> texts;
    std::vector<Link> links;
    std::vector<Image> images;
};

struct Outline {
    QString title;
    int page = -1;
    std::vector<Outline> children;
};

QByteArray build(const std::vector<Page>& pages, const std::vector<Outline>& outline = {});
// A page per string, each at the top left in 12 pt text.
QByteArray simplePages(const QStringList& texts);
// One letter-size page of `count` wide lines, each stroked on its own across
// the page: slow to draw when `count` is large.
QByteArray strokedLines(int count);
// Writes `bytes` to `path`; returns the path.
QString write(const QString& path, const QByteArray& bytes);
// Encrypts with qpdf (AES-256, the given user password); false when qpdf is missing or fails.
bool encrypt(const QString& input, const QString& output, const QString& userPassword);

} // namespace pdf_fixture
