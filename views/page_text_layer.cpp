/*
 * Packs the characters of a page into parallel arrays and reads them back by index. append()
 * writes four floats, two code units and one flag byte for a character, so character i begins at 4
 * * i, 2 * i and i. A text of more than two units goes to a side list under its index, and because
 * characters are only ever added at the end, that list stays sorted for the binary search in
 * text().
 */
#include "views/page_text_layer.h"

#include <algorithm>
#include <cmath>

namespace {

// The angle within which a character counts as horizontal, in radians, both
// for selection (folded over half a turn) and for word selection (unfolded).
constexpr double kMaxHorizontalAngle = 0.15;

bool nearHorizontal(double angle)
{
    if (std::fabs(angle) <= kMaxHorizontalAngle)
        return true; // nearly all text: no need to fold
    // Folding lets text that is upside down, or just below a full turn, count too: 6.2 leaves
    // 3.06, which is within 0.15 of pi, while 1.57 is far from both ends.
    const double a = std::fmod(std::fabs(angle), M_PI);
    return a <= kMaxHorizontalAngle || std::fabs(a - M_PI) <= kMaxHorizontalAngle;
}

} // namespace

bool PageTextLayer::isSelectable(const QRectF& box, QStringView text, double angle)
{
    const bool lineBreak = text.size() == 1 && (text.front() == QLatin1Char('\n') || text.front() == QLatin1Char('\r'));
    return !text.isEmpty() && !box.isEmpty() && !lineBreak && nearHorizontal(angle);
}

void PageTextLayer::reserve(std::size_t count)
{
    boxes_.reserve(4 * count);
    units_.reserve(2 * count);
    flags_.reserve(count);
}

void PageTextLayer::append(const QRectF& box, QStringView text, double angle, bool startsRun)
{
    const float b[4] = {float(box.x()), float(box.y()), float(box.width()), float(box.height())};
    boxes_.insert(boxes_.end(), b, b + 4);
    std::uint8_t flags = 0;
    if (text.size() <= 2) {
        flags = std::uint8_t(text.size());
        units_.push_back(text.size() > 0 ? text.at(0).unicode() : 0);
        units_.push_back(text.size() > 1 ? text.at(1).unicode() : 0);
    } else {
        flags = kLongText;
        // Two zeros are still stored, so that 2 * i stays right for the characters that follow.
        units_.push_back(0);
        units_.push_back(0);
        longTexts_.emplace_back(size(), text.toString());
    }
    // The test made on the stored box, as every reader sees it.
    if (isSelectable(QRectF(b[0], b[1], b[2], b[3]), text, angle))
        flags |= kSelectable;
    if (startsRun)
        flags |= kStartsRun;
    // Stricter than selection: an angle of 3.1 is selectable after folding but not upright, and so
    // is one of exactly 0.15.
    if (std::fabs(angle) < kMaxHorizontalAngle)
        flags |= kUpright;
    flags_.push_back(flags);
}

void PageTextLayer::squeeze()
{
    boxes_.shrink_to_fit();
    units_.shrink_to_fit();
    flags_.shrink_to_fit();
    longTexts_.shrink_to_fit();
}

QStringView PageTextLayer::text(int i) const
{
    const std::uint8_t length = flags_[std::size_t(i)] & kLengthMask;
    if (length != kLongText)
        return QStringView(units_.data() + 2 * std::size_t(i), length);
    const auto found = std::lower_bound(longTexts_.begin(), longTexts_.end(), i,
                                        [](const std::pair<int, QString>& entry, int index) { return entry.first < index; });
    return found != longTexts_.end() && found->first == i ? QStringView(found->second) : QStringView();
}

std::int64_t PageTextLayer::bytes() const
{
    // Capacities are counted, not sizes, so room not yet given back by squeeze() is included.
    std::int64_t total = std::int64_t(boxes_.capacity() * sizeof(float) + units_.capacity() * sizeof(char16_t)
                                      + flags_.capacity() + longTexts_.capacity() * sizeof(longTexts_[0]));
    for (const auto& entry : longTexts_)
        total += entry.second.capacity() * 2;
    return total;
}
