#pragma once

#include "core/ooxml.h"
#include "core/zip_archive.h"
#include "office/page_job.h"
#include "office/pptx_placeholders.h"
#include "office/pptx_styles.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>

#include <pugixml.hpp>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QPainter;

// PowerPoint slides as page images: the slide's background, its master's and
// layout's shapes (their placeholders left out), then the slide's own shapes,
// in document order.

namespace pptx_limits {
// Groups nested deeper than this are not painted: a hostile deck could nest
// them without end.
constexpr int kMaxGroupDepth = 32;
} // namespace pptx_limits

// How the render that asked for slides steers them. Everything may be empty.
struct PptxSlideRun {
    // The page the view wants next; without it slides come in order.
    std::shared_ptr<std::atomic<int>> focusPage;
    // Called once the deck and its theme are read, before the first slide is
    // painted, with every slide's image size and the slide width in points.
    std::function<void(std::vector<QSize> sizes, double naturalWidthPt)> opened;
};

// Paints the job's slides at its width and hands each to its onSlide (which
// must hold a callable) with its index. A dump label in the options writes
// each slide as a dump page, numbered by the slides painted. True when a
// slide was delivered and nothing stopped the run; a cancelled run or a
// refusing callback gives false with no message.
bool renderPptxSlideRange(const OfficePageJob& job, const PptxSlideRun& run, QString* error);

// The producer of the render worker, page-range refresh and dump path. For a
// full render the Office render lock is handed back once the deck and theme
// are read, every slot is announced and the view's focus page steers the
// order.
bool renderPptxSlides(const OfficePageJob& job, QString* error);

// The dump entry: every slide into the dump folder, and into the view
// unless the dump leaves it alone; slide text is dropped.
bool renderPptx(const RenderRequest& request, PageReceiver& target, QString* error);

// One slide on white (blank when its part is missing or no XML), with its
// selectable characters; pageIndex -1. The image is null only when it could
// not be allocated.
// What the slides of one deck share once read: its parsed layouts, masters
// and themes, and each theme's formats with the fills read from them.
struct PptxSlideCache {
    PptxPartCache parts;
    std::map<QString, PptxThemeFormats> themeFormats;
};
// `cache` may be null: the slide's parts are read for it alone.
PptxRenderedPage renderPptxSlide(const ZipArchive& package, const QString& slidePart, double slideWidthEmu,
                                 double slideHeightEmu, int widthPx, PptxSlideCache* cache = nullptr);

// The shapes of `root`'s first spTree (or of root itself when it is a grpSp)
// in document order. Placeholder shapes paint only when isSlide. `chars` may
// be null.
void paintPptxShapeTree(QPainter* painter, const ZipArchive& package, const pugi::xml_node& root,
                        const ooxml::Relationships& relationships, double scale, bool isSlide,
                        std::vector<PageTextChar>* chars, const PlaceholderMap& layoutPlaceholders,
                        const PlaceholderMap& masterPlaceholders);

// The transform from a group's child coordinates to its place on the slide;
// false when its xfrm lacks off, ext, chOff or chExt.
bool pptxGroupTransform(const pugi::xml_node& grpSp, double scale, QTransform* out);

// The background of one part (slide, layout or master): bg/bgPr as a picture
// stretched over pageRect or a solid fill, or bg/bgRef as its colour. False
// when the part has no bg, so the caller can fall back to the next part.
bool paintPptxBackground(QPainter* painter, const ZipArchive& package, const ooxml::Relationships& relationships,
                         const pugi::xml_node& partDocument, const QRectF& pageRect);
