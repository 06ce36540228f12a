#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <map>

// The picture loader of the spreadsheet view: limits and its work list.
namespace sheet_pictures {

// Picture parts whose declared size is larger are skipped unread; pictures
// over bounded_image::kMaxPixels follow that decoder's rule (skipped unless
// the format can scale while decoding).
constexpr std::uint64_t kMaxPicturePartBytes = 64ull * 1024 * 1024;
// Largest decoded picture in device-independent pixels, times the device
// pixel ratio (1 to 2).
constexpr int kMaxDecodedWidth = 520;
constexpr int kMaxDecodedHeight = 360;

struct Item {
    int index = -1; // into the sheet's images
    QString partPath;
};
// Anchor row -> picture; equal rows keep their picture order.
using Queue = std::multimap<int, Item>;

// Takes the picture anchored nearest the focus row out of the queue (a tie
// goes to the row above). The queue must not be empty.
Item takeNearest(Queue& queue, int focusRow);

} // namespace sheet_pictures

// A picture shown over the cells it is anchored to, stretched to its box as
// it paints (nothing is scaled ahead, however large the box); clicks go
// through to the cells below.
class SheetPictureWidget : public QWidget {
    Q_OBJECT
public:
    SheetPictureWidget(const QImage& image, QWidget* parent);
    const QImage& image() const { return picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture;
};
