// Build tool: renders the application icon's SVG at every size the icon file
// carries and writes them as one .ico (32-bit images with alpha; the 256-pixel
// image PNG-compressed, the smaller ones as uncompressed bitmaps).
//   make_app_icon <input.svg> <output.ico>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>
#include <vector>

namespace {

// The directory loop in main pairs these sizes with the rendered images by index, so both must
// keep the same order.
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Writes the low byte first whatever the machine's byte order: 0x0102 becomes 02 01.
void appendLe16(QByteArray& out, quint16 value)
{
    const uchar bytes[2] = {uchar(value), uchar(value >> 8)};
    out.append(reinterpret_cast<const char*>(bytes), 2);
}

void appendLe32(QByteArray& out, quint32 value)
{
    appendLe16(out, quint16(value));
    appendLe16(out, quint16(value >> 16));
}

QImage render(QSvgRenderer& svg, int size)
{
    // Painting uses premultiplied pixels; the conversion at the end gives the straight alpha that
    // bitmapEntry writes out channel by channel.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, size, size));
    // Painting has to be finished before the image is read for the conversion.
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// BITMAPINFOHEADER, bottom-up BGRA rows, then the 1-bit AND mask (all zero:
// the alpha channel decides transparency).
QByteArray bitmapEntry(const QImage& image)
{
    const int size = image.width();
    QByteArray out;
    appendLe32(out, 40);
    appendLe32(out, quint32(size));
    // The height field counts the colour rows and the mask rows together, so a 32-pixel icon
    // states 64.
    appendLe32(out, quint32(size * 2));
    appendLe16(out, 1);
    appendLe16(out, 32);
    // Compression 0 means plain uncompressed pixels; the size, resolution and palette fields after
    // it may stay zero for such an image.
    appendLe32(out, 0);
    appendLe32(out, 0);
    appendLe32(out, 0);
    appendLe32(out, 0);
    appendLe32(out, 0);
    appendLe32(out, 0);
    for (int y = size - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            const QRgb p = line[x];
            const char bgra[4] = {char(qBlue(p)), char(qGreen(p)), char(qRed(p)), char(qAlpha(p))};
            out.append(bgra, 4);
        }
    }
    // Each mask row holds one bit per pixel, padded to a multiple of 4 bytes: 48 pixels need 8
    // bytes a row, 384 in all.
    const int maskStride = ((size + 31) / 32) * 4;
    out.append(QByteArray(maskStride * size, '\0'));
    return out;
}

QByteArray pngEntry(const QImage& image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_app_icon <input.svg> <output.ico>\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "make_app_icon: cannot read %s\n", argv[1]);
        return 1;
    }

    std::vector<QByteArray> entries;
    for (int size : kSizes) {
        const QImage image = render(svg, size);
        entries.push_back(size >= 256 ? pngEntry(image) : bitmapEntry(image));
    }

    QByteArray file;
    // The icon header: a reserved zero, type 1 for an icon, then the number of images.
    appendLe16(file, 0);
    appendLe16(file, 1);
    appendLe16(file, quint16(entries.size()));
    // Image data starts behind the 6-byte header and one 16-byte directory record per image: with
    // 7 images, at byte 118.
    quint32 offset = 6 + 16 * quint32(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int size = kSizes[i];
        // Width and height have one byte each, which cannot hold 256; the format uses 0 for that
        // size.
        file.append(char(size >= 256 ? 0 : size));
        file.append(char(size >= 256 ? 0 : size));
        file.append(char(0));
        file.append(char(0));
        appendLe16(file, 1);
        appendLe16(file, 32);
        appendLe32(file, quint32(entries[i].size()));
        appendLe32(file, offset);
        offset += quint32(entries[i].size());
    }
    for (const QByteArray& entry : entries)
        file.append(entry);

    // QSaveFile writes to a temporary file and replaces the target on commit, so a failure leaves
    // an existing icon as it was.
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size() || !out.commit()) {
        std::fprintf(stderr, "make_app_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
