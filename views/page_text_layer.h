#pragma once

#include <QRectF>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <utility>
#include <vector>

// The selectable text of one page, packed: a long document holds hundreds of
// thousands of characters, and one QString and object per character cost
// about a hundred bytes each where these arrays take about twenty. Per
// character: its box in page coordinates as four floats, its text as two
// UTF-16 code units (the second 0 for a character of one unit), and flags.
// The rare longer text lives beside, looked up by index.
class PageTextLayer {
public:
    PageTextLayer() = default;

    void reserve(std::size_t count);
    void append(const QRectF& box, QStringView text, double angle, bool startsRun);
    // Gives back unused room, once the layer is complete.
    void squeeze();

    int size() const { return static_cast<int>(flags_.size()); }
    bool isEmpty() const { return flags_.empty(); }

    QRectF box(int i) const
    {
        const float* b = boxes_.data() + 4 * std::size_t(i);
        return QRectF(b[0], b[1], b[2], b[3]);
    }
    QStringView text(int i) const;
    // Takes part in selection, search and copy: visible, not a line break, near horizontal.
    bool isSelectable(int i) const { return flags_[std::size_t(i)] & kSelectable; }
    // Starts a separately drawn run: search and word selection put a blank before it.
    bool startsRun(int i) const { return flags_[std::size_t(i)] & kStartsRun; }
    // Its angle is below the small tolerance of word selection, without folding.
    bool isUpright(int i) const { return flags_[std::size_t(i)] & kUpright; }

    // The rule behind isSelectable, for a character not yet packed.
    static bool isSelectable(const QRectF& box, QStringView text, double angle);

    // Bytes the layer holds, for the page view's memory figures.
    std::int64_t bytes() const;

private:
    enum Flag : std::uint8_t {
        kLengthMask = 0x03, // 0, 1 or 2 code units inline; 3: a longer text beside
        kLongText = 0x03,
        kSelectable = 0x04,
        kStartsRun = 0x08,
        kUpright = 0x10,
    };

    std::vector<float> boxes_;
    std::vector<char16_t> units_;
    std::vector<std::uint8_t> flags_;
    std::vector<std::pair<int, QString>> longTexts_; // by index, ascending
};
