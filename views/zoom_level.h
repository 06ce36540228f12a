#pragma once

#include <algorithm>
#include <cmath>

// One view's zoom: a factor of the content's natural size, kept within the
// view's bounds and moved by its step. Views whose scale is measured in
// other units (the page view's scene scale) pass the scale of the natural
// size as `unit`.
class ZoomLevel {
public:
    struct Range {
        double minimum;
        double maximum;
        double step;
    };

    constexpr explicit ZoomLevel(Range range, double factor = 1.0)
        : range_(range)
        , factor_(factor)
    {
    }

    double factor() const { return factor_; }
    const Range& range() const { return range_; }

    double clamped(double factor, double unit = 1.0) const
    {
        return std::clamp(factor, range_.minimum * unit, range_.maximum * unit);
    }
    void setFactor(double factor, double unit = 1.0) { factor_ = clamped(factor, unit); }
    void reset() { factor_ = 1.0; }

    // One step from the level itself.
    void zoomIn() { setFactor(factor_ * range_.step); }
    void zoomOut() { setFactor(factor_ / range_.step); }
    // One step from the scale on show (which a fit mode may have chosen).
    void zoomInFrom(double shown, double unit = 1.0) { setFactor(shown * range_.step, unit); }
    void zoomOutFrom(double shown, double unit = 1.0) { setFactor(shown / range_.step, unit); }

    // A length of the natural size at this zoom, in whole pixels.
    int scaledLength(int natural) const { return int(std::floor(natural * factor_ + 0.5)); }

    // The whole percent the toolbar shows for a factor of the natural size.
    int percentOf(double factor) const { return int(std::lround(clamped(factor) * 100.0)); }
    int percent() const { return percentOf(factor_); }

private:
    Range range_;
    double factor_;
};
