/*
 * Paints the slides of a deck into images and collects their selectable text. renderPptxSlides
 * wraps renderPptxSlideRange, which opens the deck, announces the page sizes and then has
 * renderPptxSlide produce one image after another for the job's callback. For one slide the parts
 * are loaded, its master's theme is put in force, and the background, master, layout and slide
 * trees are painted over each other by TreeWalk. A cache shared by the run keeps parsed parts and
 * theme formats, and it also gathers the warnings about parts left out. The theme scopes must
 * outlive the painting done under them.
 */
#include "office/pptx_slides.h"

#include "core/page_scheduler.h"
#include "core/reader_warnings.h"
#include "docmodel/notice_band.h"
#include "office/office_backends.h"
#include "office/office_dump.h"
#include "office/office_texts.h"
#include "office/pptx_drawing.h"
#include "office/pptx_styles.h"
#include "office/pptx_table.h"
#include "office/pptx_text.h"
#include "office/pptx_theme.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>
#include <utility>

namespace {

bool hasName(const pugi::xml_node& node, const char* name)
{
    return ooxml::localName(node.name()) == QLatin1String(name);
}

// The first element of a parsed part (its document element); null for a null node.
pugi::xml_node rootElement(const pugi::xml_node& document)
{
    for (const pugi::xml_node& child : document.children())
        if (child.type() == pugi::node_element)
            return child;
    return pugi::xml_node();
}

double numberAttribute(const pugi::xml_node& node, const char* name)
{
    const double value = ooxml::attribute(node, QString::fromLatin1(name)).toDouble();
    return std::isfinite(value) ? value : 0.0;
}

// What every shape of one slide shares: its master's theme formats and
// text styles.
struct SlideLook {
    PptxThemeFormats formats;
    pugi::xml_node textStyles; // the master's txStyles
};

pugi::xml_node masterTextStyle(const SlideLook& look, const QString& kind)
{
    // Date, footer, slide number and header placeholders share otherStyle with plain shapes, whose
    // kind is empty.
    const char* name = kind == QLatin1String("title") ? "titleStyle"
                       : kind == QLatin1String("body") ? "bodyStyle"
                                                       : "otherStyle";
    return ooxml::child(look.textStyles, name);
}

// Paints the children of one shape tree in file order, so later shapes cover earlier ones. It
// holds references and must not outlive what it was built from. It is initialised by position, so
// a change in the order of the fields must be repeated where it is built.
struct TreeWalk {
    QPainter* painter;
    const ZipArchive& package;
    const ooxml::Relationships& relationships;
    double scale;
    bool isSlide;
    std::vector<PageTextChar>* chars;
    const PlaceholderMap& layout;
    const PlaceholderMap& master;
    const SlideLook& look;

    // Shapes inside groups are placed by mapping their rectangles, not the
    // painter: outlines, text sizes and insets stay in slide pixels however
    // a group scales its children.
    void walk(const pugi::xml_node& container, const QTransform& toSlide, int depth)
    {
        for (const pugi::xml_node& child : container.children()) {
            if (hasName(child, "pic")) {
                const QRectF rect = toSlide.mapRect(pptxShapeRect(child, scale));
                // A picture without a position or an area is dropped before the costly decoding.
                if (!rect.isValid() || rect.isEmpty())
                    continue;
                // The picture is decoded for the size it takes on the device, not at its full
                // size.
                const QImage image = pptxBlipImage(package, relationships, child, pptxDeviceSize(painter, rect));
                if (!image.isNull())
                    painter->drawImage(rect, image);
            } else if (hasName(child, "graphicFrame")) {
                const QRectF rect = toSlide.mapRect(pptxShapeRect(child, scale));
                if (ooxml::descendant(child, "tbl"))
                    paintPptxTable(painter, child, rect, scale, chars);
                else if (ooxml::descendant(child, "chart"))
                    drawBarChart(painter, package, relationships, child, rect, scale, chars);
            } else if (hasName(child, "grpSp")) {
                // Bounds the recursion: a group nested this deep is left out with all its
                // children.
                if (depth >= pptx_limits::kMaxGroupDepth)
                    continue;
                QTransform transform;
                // QTransform products apply the left side first: child space to the group's
                // parent, then on to the slide. A group without a complete xfrm leaves its
                // children in the parent's space.
                walk(child, pptxGroupTransform(child, scale, &transform) ? transform * toSlide : toSlide, depth + 1);
            } else if (hasName(child, "sp") || hasName(child, "cxnSp")) {
                // On a master or layout the placeholders are templates for slides, so their own
                // text is not painted; the other shapes there are.
                if (!isSlide && !pptxPlaceholderKey(child).isEmpty())
                    continue;
                paintShape(child, toSlide);
            }
        }
    }

    void paintShape(const pugi::xml_node& sp, const QTransform& toSlide)
    {
        const PptxPlaceholderSources sources = pptxPlaceholderSources(sp, layout, master);
        // A placeholder without its own position takes its layout's, then its master's.
        QRectF rect = toSlide.mapRect(pptxShapeRect(sp, scale));
        // Inherited rectangles are not mapped through toSlide: the placeholder maps hold only
        // shapes directly in spTree, which are already in slide coordinates.
        if (!hasShapeTransform(sp)) {
            if (hasShapeTransform(sources.layout))
                rect = pptxShapeRect(sources.layout, scale);
            else if (hasShapeTransform(sources.master))
                rect = pptxShapeRect(sources.master, scale);
        }
        PptxTextDefaults defaults;
        defaults.styleColor = pptxStyleFontColor(ooxml::child(sp, "style"));
        // The defaults go in from nearest to farthest: layout, master, then the master's txStyles
        // for this kind. That last entry is added for every shape, so listStyles is one longer
        // than bodies.
        for (const pugi::xml_node& source : {sources.layout, sources.master}) {
            const pugi::xml_node body = ooxml::descendant(source, "txBody");
            if (!body)
                continue;
            defaults.listStyles.push_back(ooxml::child(body, "lstStyle"));
            defaults.bodies.push_back(ooxml::child(body, "bodyPr"));
        }
        defaults.listStyles.push_back(masterTextStyle(look, sources.kind));
        paintPptxShape(painter, package, relationships, sp, rect, scale, defaults, look.formats, chars);
    }
};

void paintSlide(QPainter* painter, const ZipArchive& package, const PptxSlideParts& parts, const SlideLook& look,
                double scale, std::vector<PageTextChar>* chars)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Themed decks keep their background on the master: a slide without its
    // own takes its layout's, then its master's.
    const QRectF page(0, 0, painter->device()->width(), painter->device()->height());
    if (!paintPptxBackground(painter, package, parts.slideRelationships, parts.slide, page)) {
        // A true result means the part defines a background, even if nothing could be drawn from
        // it, and ends the search. Each call gets the relationships of its own part, because embed
        // ids count only within the part that uses them.
        if (!(parts.hasLayout
              && paintPptxBackground(painter, package, parts.layoutRelationships, parts.layout, page))
            && parts.hasMaster)
            paintPptxBackground(painter, package, parts.masterRelationships, parts.master, page);
    }
    // Master and layout trees are painted without sources to inherit from, so they get empty maps.
    const PlaceholderMap none;
    const auto paintTree = [&](const pugi::xml_node& root, const ooxml::Relationships& relationships, bool isSlide,
                               std::vector<PageTextChar>* sink, const PlaceholderMap& layout,
                               const PlaceholderMap& master) {
        TreeWalk walk {painter, package, relationships, scale, isSlide, sink, layout, master, look};
        walk.walk(hasName(root, "grpSp") ? root : ooxml::descendant(root, "spTree"), QTransform(), 0);
    };
    // Back to front: master, layout, slide. The first two get no character sink, so only the
    // slide's own text becomes selectable.
    if (parts.hasMaster)
        paintTree(parts.master, parts.masterRelationships, false, nullptr, none, none);
    if (parts.hasLayout)
        paintTree(parts.layout, parts.layoutRelationships, false, nullptr, none, none);
    paintTree(parts.slide, parts.slideRelationships, true, chars, parts.layoutPlaceholders, parts.masterPlaceholders);
}

// The colours a slide is painted in: its master's theme (the deck's first
// theme when the master names none) through the master's colour map and
// any override of the layout or slide.
std::map<QString, QColor> slideColors(const PptxSlideParts& parts, const pugi::xml_node& masterTheme)
{
    // Without a theme of the master's own, this falls back to the colours in force, which
    // renderPptxSlideRange set for the deck.
    std::map<QString, QColor> colors = masterTheme ? pptxThemePartColors(masterTheme) : pptxThemeColors();
    if (parts.hasMaster)
        applyPptxColorMap(&colors, ooxml::child(ooxml::child(parts.master, "sldMaster"), "clrMap"));
    // The layout's override is applied before the slide's, so the slide has the last word.
    for (const pugi::xml_node& document : {rootElement(parts.layout), parts.slide.document_element()})
        applyPptxColorMap(&colors, ooxml::child(ooxml::child(document, "clrMapOvr"), "overrideClrMapping"));
    return colors;
}

} // namespace

bool renderPptxSlideRange(const OfficePageJob& job, const PptxSlideRun& run, QString* error)
{
    const OfficePageOptions& options = job.options;
    const int widthPx = job.widthPx;
    // The deck the file's backend opened once: a refresh paints what the render read.
    const std::shared_ptr<PptxBackend> backend = deckOf(job);
    const PptxDeck* deck = backend->deck(error);
    if (!deck)
        return false;
    const ZipArchive& package = deck->package;
    const std::vector<QString>& slides = deck->slides;
    const double slideWidth = deck->widthEmu;
    const double slideHeight = deck->heightEmu;
    QStringList warnings = deck->warnings;
    // Stays in force until the function returns; slideColors falls back on it for slides whose
    // master has no readable theme.
    const PptxThemeScope theme(readPptxThemeColors(package, &warnings));

    // The page cap (the dump's five by default) counts slides as the other formats count pages.
    const int count = options.pageCap(int(slides.size()));
    if (run.opened) {
        // All slides of a deck share one size, so the sizes of all pages can be announced before
        // any is painted.
        const QSize size = pptxSlideRaster(slideWidth, slideHeight, widthPx).size;
        run.opened(std::vector<QSize>(std::size_t(count), size), slideWidth / pptx_limits::kEmuPerPoint);
    }
    const int first = std::max(job.firstPage, 0);
    const int end = job.endPage(count);
    PageScheduler scheduler(first, end, run.focusPage);
    int rendered = 0;
    // One cache for the whole run, so slides with a common master or theme do not parse it again.
    PptxSlideCache cache;
    // The scheduler chooses the order and ends with a negative index. Slides may therefore come
    // out of sequence, which is why each page carries its own pageIndex.
    for (int index = scheduler.next(true); index >= 0; index = scheduler.next(true)) {
        if (isCancelled(job.cancel))
            return false;
        PptxRenderedPage page =
            renderPptxSlide(package, slides[std::size_t(index)], slideWidth, slideHeight, widthPx, &cache);
        // A null image means the page could not be allocated; the slide is skipped and not
        // counted.
        if (page.image.isNull())
            continue;
        page.pageIndex = index;
        // Slide 1 says what was left out of the parts read so far.
        if (index == 0)
            paintNoticeBand(&page.image, reader_warnings::shown(warnings + cache.parts.warnings()), &page.chars);
        ++rendered;
        options.writeDumpPage(rendered, page.image);
        if (!job.onSlide(std::move(page)))
            return false;
    }
    // Added after the loop, when the cache knows about the parts left out by all the slides
    // painted.
    if (options.dump.warnings)
        options.dump.warnings->add(warnings + cache.parts.warnings());
    // Reached when no slide gave an image. A cancelled run or a refusal by onSlide has already
    // returned false above, without this text.
    if (rendered == 0) {
        if (error)
            *error = OfficeTexts::tr("PPTX has no renderable slides");
        return false;
    }
    return true;
}

bool renderPptxSlides(const OfficePageJob& job, QString* error)
{
    PptxSlideRun run;
    // Without a render request there is no page to favour and nobody to announce sizes to, so run
    // keeps its defaults.
    if (OfficeRenderRequest* context = job.render) {
        run.focusPage = context->focusPage;
        // Runs after the deck has been read and before the first slide is painted. The lock is
        // released only if this render still holds it.
        run.opened = [context](std::vector<QSize> sizes, double naturalWidthPt) {
            // Painting needs no exclusive access: the next Office render may start.
            if (context->renderLock && context->renderLock->owns_lock())
                context->renderLock->unlock();
            context->announcePageSizes(std::move(sizes), naturalWidthPt);
        };
    }
    return renderPptxSlideRange(job, run, error);
}

bool renderPptx(const RenderRequest& request, PageReceiver& target, QString* error)
{
    return showDumpedPages(request, target, QStringLiteral("pptx-native"), error,
                           [error](const OfficePageJob& job) { return renderPptxSlides(job, error); });
}

PptxRenderedPage renderPptxSlide(const ZipArchive& package, const QString& slidePart, double slideWidthEmu,
                                 double slideHeightEmu, int widthPx, PptxSlideCache* cache)
{
    PptxSlideCache own;
    if (!cache)
        cache = &own;
    PptxRenderedPage page;
    const PptxSlideRaster raster = pptxSlideRaster(slideWidthEmu, slideHeightEmu, widthPx);
    page.image = QImage(raster.size, QImage::Format_ARGB32_Premultiplied);
    if (page.image.isNull())
        return page;
    // A new QImage has undefined pixels, so it is filled before anything is painted on it; white
    // is also what shows where no background is drawn.
    page.image.fill(Qt::white);
    setPageWidthText(&page.image, slideWidthEmu / pptx_limits::kEmuPerPoint);

    PptxSlideParts parts;
    // A slide that cannot be read still returns its white page, not a null image, so it keeps its
    // place in the deck and counts as rendered.
    if (!loadPptxSlideParts(package, slidePart, &parts, &cache->parts))
        return page;
    // Each slide is painted in the theme of its own master.
    std::shared_ptr<const PptxSharedPart> masterTheme;
    // Stays empty without a master: no theme formats and no text styles.
    SlideLook look;
    if (parts.hasMaster) {
        const QString themePart =
            ooxml::relationshipTargetByType(parts.masterRelationships, QStringLiteral("/theme"));
        masterTheme = themePart.isEmpty() ? nullptr : cache->parts.part(package, themePart);
        if (masterTheme) {
            // The formats are worked out once per theme part and found again by its name for later
            // slides.
            auto formats = cache->themeFormats.find(themePart);
            if (formats == cache->themeFormats.end())
                formats = cache->themeFormats.emplace(themePart, pptxThemeFormats(masterTheme->document)).first;
            look.formats = formats->second;
        }
        look.textStyles = ooxml::child(rootElement(parts.master), "txStyles");
    }
    // Must stand before the painting starts and last until it ends, as theme colours are looked up
    // while shapes are drawn. It takes precedence over the deck-wide scope of the caller for this
    // slide.
    const PptxThemeScope theme(
        slideColors(parts, masterTheme ? masterTheme->document.document_element() : pugi::xml_node()));
    QPainter painter(&page.image);
    paintSlide(&painter, package, parts, look, raster.scale, &page.chars);
    // The painter has to let go of the image before the page is handed back.
    painter.end();
    return page;
}

void paintPptxShapeTree(QPainter* painter, const ZipArchive& package, const pugi::xml_node& root,
                        const ooxml::Relationships& relationships, double scale, bool isSlide,
                        std::vector<PageTextChar>* chars, const PlaceholderMap& layoutPlaceholders,
                        const PlaceholderMap& masterPlaceholders)
{
    const pugi::xml_node container = hasName(root, "grpSp") ? root : ooxml::descendant(root, "spTree");
    // An empty look: shapes get no theme formats or master text styles, just what they carry and
    // what the two placeholder maps supply.
    const SlideLook look;
    TreeWalk walk {painter, package, relationships, scale, isSlide, chars, layoutPlaceholders, masterPlaceholders,
                   look};
    walk.walk(container, QTransform(), 0);
}

bool pptxGroupTransform(const pugi::xml_node& grpSp, double scale, QTransform* out)
{
    const pugi::xml_node xfrm = ooxml::child(ooxml::child(grpSp, "grpSpPr"), "xfrm");
    const pugi::xml_node off = ooxml::child(xfrm, "off");
    const pugi::xml_node ext = ooxml::child(xfrm, "ext");
    const pugi::xml_node childOff = ooxml::child(xfrm, "chOff");
    const pugi::xml_node childExt = ooxml::child(xfrm, "chExt");
    // All four elements are needed to relate the two spaces; on false, *out is left as it was.
    if (!out || !off || !ext || !childOff || !childExt)
        return false;
    double childCx = numberAttribute(childExt, "cx");
    double childCy = numberAttribute(childExt, "cy");
    // An extent of zero or less would divide by zero or mirror the group, so 1 EMU is the least.
    if (childCx <= 1)
        childCx = 1;
    if (childCy <= 1)
        childCy = 1;
    const double sx = numberAttribute(ext, "cx") / childCx;
    const double sy = numberAttribute(ext, "cy") / childCy;
    // Chosen so that chOff lands on off. With off 1000000, ext 2000000, chOff 500000, chExt
    // 4000000 and scale 0.0001, sx is 0.5 and dx is (1000000 - 250000) * 0.0001 = 75. A child at
    // 500000 EMU is at 50 px and maps to 50 * 0.5 + 75 = 100 px, which is off in pixels.
    const double dx = (numberAttribute(off, "x") - numberAttribute(childOff, "x") * sx) * scale;
    const double dy = (numberAttribute(off, "y") - numberAttribute(childOff, "y") * sy) * scale;
    *out = QTransform::fromTranslate(dx, dy);
    // scale() on a QTransform acts before the translation already in it, so dx and dy are not
    // scaled again.
    out->scale(sx, sy);
    return true;
}

bool paintPptxBackground(QPainter* painter, const ZipArchive& package, const ooxml::Relationships& relationships,
                         const pugi::xml_node& partDocument, const QRectF& pageRect)
{
    // Where the part keeps it: a search of the whole part would walk a
    // layout of millions of elements again for every slide.
    const pugi::xml_node background = ooxml::child(ooxml::child(rootElement(partDocument), "cSld"), "bg");
    const pugi::xml_node properties = ooxml::child(background, "bgPr");
    if (properties) {
        if (const pugi::xml_node blipFill = ooxml::child(properties, "blipFill")) {
            const QImage image = pptxBlipImage(package, relationships, blipFill, QSize());
            if (!image.isNull())
                painter->drawImage(pageRect, image);
            // True even when the picture does not decode: the part has settled its background, so
            // the caller does not go on to the layout or master.
            return true;
        }
        const QColor color = drawingSolidFillColor(properties, Qt::transparent);
        if (color.isValid() && color.alpha() > 0)
            painter->fillRect(pageRect, color);
        return true;
    }
    const pugi::xml_node reference = ooxml::child(background, "bgRef");
    // With neither bgPr nor bgRef the part says nothing about its background, and the caller tries
    // the next one.
    if (!reference)
        return false;
    // A theme background style is drawn as the colour the reference gives it.
    const QColor color = drawingElementColor(reference, Qt::transparent);
    if (color.isValid() && color.alpha() > 0)
        painter->fillRect(pageRect, color);
    return true;
}
