#pragma once

#include <atomic>
#include <memory>
#include <set>

class QImage;

// The order in which a producer renders pages: in page order, or, with a
// focus page that the viewer updates while the producer runs, always the
// pending page nearest to it (the later one on equal distance).
class PageScheduler {
public:
    PageScheduler(int firstPage, int endPage, std::shared_ptr<std::atomic<int>> focusPage = nullptr);

    // The next page index, or -1 when none is left.
    int next(bool followFocus);

private:
    int nextInOrder_;
    int endPage_;
    std::shared_ptr<std::atomic<int>> focusPage_;
    std::set<int> pending_;
    bool firstCall_ = true;
};

// Page counts from which a document counts as medium or long: its rasters
// are painted narrower (longDocumentRenderWidth), which bounds memory and time.
constexpr int kMediumDocumentPages = 30;
constexpr int kLongDocumentPages = 80;

// At most 1500 pixels for a medium document, 1200 for a long one.
int longDocumentRenderWidth(int width, int pageCount);

// Stores the page width in points as the image text "GlimraPageWidthPt".
void setPageWidthText(QImage* image, double widthPoints);
