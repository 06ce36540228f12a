#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

// Shared by the engine's plain page text and the page view's text layer;
// knows nothing of the engine, only character codes and boxes (any y axis).
namespace pdf_engine {

// A glyph drawn again over itself, the way some producers fake bold type, is
// one letter on the page. A repeat of a character whose centre lies within
// kOverstrikeShare of the glyph's smaller side (at most kOverstrikeCell
// points) of one already kept is dropped.
constexpr double kOverstrikeShare = 0.3;
constexpr double kOverstrikeCell = 8.0;

class OverstrikeFilter {
public:
    // True when the character repeats one kept before; a part without extent
    // (the rest of a ligature) goes with the glyph before it.
    bool repeats(int c, double x0, double y0, double x1, double y1)
    {
        const double width = x1 - x0;
        const double height = y1 - y0;
        if (!(width > 0) || !(height > 0))
            return lastDropped_;
        const double tolerance = std::min(kOverstrikeCell, kOverstrikeShare * std::min(width, height));
        const double cx = (x0 + x1) / 2;
        const double cy = (y0 + y1) / 2;
        const long long gx = static_cast<long long>(std::floor(cx / kOverstrikeCell));
        const long long gy = static_cast<long long>(std::floor(cy / kOverstrikeCell));
        // The tolerance is at most a cell, so the square around the centre
        // meets one or two cells each way.
        const long long fromX = static_cast<long long>(std::floor((cx - tolerance) / kOverstrikeCell));
        const long long toX = static_cast<long long>(std::floor((cx + tolerance) / kOverstrikeCell));
        const long long fromY = static_cast<long long>(std::floor((cy - tolerance) / kOverstrikeCell));
        const long long toY = static_cast<long long>(std::floor((cy + tolerance) / kOverstrikeCell));
        lastDropped_ = false;
        for (long long x = fromX; x <= toX && !lastDropped_; ++x) {
            for (long long y = fromY; y <= toY && !lastDropped_; ++y) {
                const unsigned long long k = key(c, x, y);
                if (!maybeKept(k))
                    continue;
                for (int n = heads_[slot(k)]; n >= 0; n = nodes_[std::size_t(n)].next) {
                    const Kept& kept = nodes_[std::size_t(n)];
                    if (kept.key == k && std::fabs(kept.x - cx) <= tolerance && std::fabs(kept.y - cy) <= tolerance) {
                        lastDropped_ = true;
                        break;
                    }
                }
            }
        }
        if (!lastDropped_)
            keep(key(c, gx, gy), cx, cy);
        return lastDropped_;
    }

    void reserve(std::size_t characters)
    {
        nodes_.reserve(characters);
        std::size_t buckets = 1024;
        while (buckets < 2 * characters)
            buckets *= 2;
        rehash(buckets);
    }

private:
    // Kept characters chained per hash slot in one array: no allocation per
    // character, where a map of vectors cost a fifth of the text layer's time.
    // A small bit set in front answers "never kept here" for nearly every
    // character without touching the table.
    static constexpr std::size_t kFilterBits = 1 << 16;
    struct Kept {
        unsigned long long key;
        double x;
        double y;
        int next;
    };
    static unsigned long long key(int c, long long gx, long long gy)
    {
        return (static_cast<unsigned long long>(c) << 42) ^ (static_cast<unsigned long long>(gx & 0x1FFFFF) << 21)
            ^ static_cast<unsigned long long>(gy & 0x1FFFFF);
    }
    std::size_t slot(unsigned long long k) const
    {
        return std::size_t((k * 0x9E3779B97F4A7C15ull) >> 32) & (heads_.size() - 1);
    }
    std::size_t filterBit(unsigned long long k) const
    {
        return std::size_t((k * 0xC2B2AE3D27D4EB4Full) >> 48) & (kFilterBits - 1);
    }
    bool maybeKept(unsigned long long k) const
    {
        const std::size_t bit = filterBit(k);
        return !filter_.empty() && (filter_[bit / 64] >> (bit % 64)) & 1u;
    }
    void keep(unsigned long long k, double x, double y)
    {
        if (filter_.empty())
            filter_.assign(kFilterBits / 64, 0);
        const std::size_t bit = filterBit(k);
        filter_[bit / 64] |= std::uint64_t(1) << (bit % 64);
        if (nodes_.size() * 2 >= heads_.size())
            rehash(heads_.empty() ? 1024 : heads_.size() * 2);
        const std::size_t s = slot(k);
        nodes_.push_back(Kept {k, x, y, heads_[s]});
        heads_[s] = int(nodes_.size() - 1);
    }
    void rehash(std::size_t buckets)
    {
        heads_.assign(buckets, -1);
        for (std::size_t n = 0; n < nodes_.size(); ++n) {
            const std::size_t s = slot(nodes_[n].key);
            nodes_[n].next = heads_[s];
            heads_[s] = int(n);
        }
    }
    std::vector<std::uint64_t> filter_;
    std::vector<int> heads_;
    std::vector<Kept> nodes_;
    bool lastDropped_ = false;
};

} // namespace pdf_engine
