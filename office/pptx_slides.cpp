#include "office/pptx_slides.h"

#include "core/page_scheduler.h"
#include "office/office_dump.h"
#include "office/office_renderer.h"
#include "office/pptx_drawing.h"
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

double numberAttribute(const pugi::xml_node& node, const char* name)
{
    const double value = ooxml::attribute(node, QString::fromLatin1(name)).toDouble();
    return std::isfinite(value) ? value : 0.0;
}

// Characters a painter inside a group collected in its own coordinates,
// moved to where the group puts them on the slide.
class GroupChars {
public:
    GroupChars(QPainter* painter, std::vector<PageTextChar>* out)
        : painter_(painter), out_(out)
    {
    }

    std::vector<PageTextChar>* sink()
    {
        if (!out_ || painter_->worldTransform().isIdentity())
            return out_;
        local_.clear();
        return &local_;
    }

    void flush()
    {
        if (!out_ || painter_->worldTransform().isIdentity())
            return;
        const QTransform transform = painter_->worldTransform();
        for (PageTextChar& character : local_) {
            character.box = transform.mapRect(character.box);
            out_->push_back(std::move(character));
        }
        local_.clear();
    }

private:
    QPainter* painter_;
    std::vector<PageTextChar>* out_;
    std::vector<PageTextChar> local_;
};

struct TreeWalk {
    QPainter* painter;
    const ZipPackage& package;
    const ooxml::Relationships& relationships;
    double scale;
    bool isSlide;
    std::vector<PageTextChar>* chars;
    const PlaceholderMap& layout;
    const PlaceholderMap& master;

    void walk(const pugi::xml_node& container, int depth)
    {
        GroupChars groupChars(painter, chars);
        for (const pugi::xml_node& child : container.children()) {
            if (hasName(child, "pic")) {
                const QRectF rect = pptxShapeRect(child, scale);
                if (!rect.isValid() || rect.isEmpty())
                    continue;
                const QImage image = pptxBlipImage(package, relationships, child, pptxDeviceSize(painter, rect));
                if (!image.isNull())
                    painter->drawImage(rect, image);
            } else if (hasName(child, "graphicFrame")) {
                if (ooxml::descendant(child, "tbl")) {
                    paintPptxTable(painter, child, scale, groupChars.sink());
                    groupChars.flush();
                } else if (ooxml::descendant(child, "chart")) {
                    drawBarChart(painter, package, relationships, child, scale, chars);
                }
            } else if (hasName(child, "grpSp")) {
                if (depth >= pptx_limits::kMaxGroupDepth)
                    continue;
                QTransform transform;
                const bool placed = pptxGroupTransform(child, scale, &transform);
                painter->save();
                if (placed)
                    painter->setTransform(transform, true);
                walk(child, depth + 1);
                painter->restore();
            } else if (hasName(child, "sp") || hasName(child, "cxnSp")) {
                if (!isSlide && !pptxPlaceholderKey(child).isEmpty())
                    continue;
                paintPptxShape(painter, package, relationships, child, scale,
                               resolveInheritedPlaceholder(child, layout, master), groupChars.sink());
                groupChars.flush();
            }
        }
    }
};

void paintSlide(QPainter* painter, const ZipPackage& package, const PptxSlideParts& parts, double scale,
                std::vector<PageTextChar>* chars)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Themed decks keep their background on the master: a slide without its
    // own takes its layout's, then its master's.
    const QRectF page(0, 0, painter->device()->width(), painter->device()->height());
    if (!paintPptxBackground(painter, package, parts.slideRelationships, parts.slide, page)) {
        if (!(parts.hasLayout
              && paintPptxBackground(painter, package, parts.layoutRelationships, parts.layout, page))
            && parts.hasMaster)
            paintPptxBackground(painter, package, parts.masterRelationships, parts.master, page);
    }
    const PlaceholderMap none;
    if (parts.hasMaster) {
        paintPptxShapeTree(painter, package, parts.master, parts.masterRelationships, scale, false, nullptr, none,
                           none);
    }
    if (parts.hasLayout)
        paintPptxShapeTree(painter, package, parts.layout, parts.layoutRelationships, scale, false, nullptr, none, none);
    paintPptxShapeTree(painter, package, parts.slide, parts.slideRelationships, scale, true, chars,
                       parts.layoutPlaceholders, parts.masterPlaceholders);
}

} // namespace

bool renderPptxSlideRange(const QString& path, int widthPx, const PptxPageCallback& deliver,
                          const OfficePageOptions& options, QString* error, const PptxSlideRun& run, int firstSlide,
                          int lastSlide)
{
    PptxDeck deck;
    if (!openPptxDeck(path, &deck, error, OfficeRenderer::tr("PPTX has no renderable slides")))
        return false;
    const ZipPackage& package = deck.package;
    const std::vector<QString>& slides = deck.slides;
    const double slideWidth = deck.widthEmu;
    const double slideHeight = deck.heightEmu;
    const PptxThemeScope theme(readPptxThemeColors(package));

    if (run.opened) {
        const QSize size = pptxSlideRaster(slideWidth, slideHeight, widthPx).size;
        run.opened(std::vector<QSize>(slides.size(), size), slideWidth / pptx_limits::kEmuPerPoint);
    }
    const int count = int(slides.size());
    const int first = std::max(firstSlide, 0);
    const int end = lastSlide >= 0 ? std::min(lastSlide + 1, count) : count;
    PageScheduler scheduler(first, end, run.focusPage);
    int rendered = 0;
    for (int index = scheduler.next(true); index >= 0; index = scheduler.next(true)) {
        if (isCancelled(run.token))
            return false;
        PptxRenderedPage page =
            renderPptxSlide(package, slides[std::size_t(index)], slideWidth, slideHeight, widthPx);
        if (page.image.isNull())
            continue;
        page.pageIndex = index;
        ++rendered;
        options.writeDumpPage(rendered, page.image);
        if (!deliver(std::move(page)))
            return false;
    }
    if (rendered == 0) {
        if (error)
            *error = OfficeRenderer::tr("PPTX has no renderable slides");
        return false;
    }
    return true;
}

bool renderPptxSlides(const QString& path, int widthPx, const PptxPageCallback& deliver,
                      const OfficePageOptions& options, QString* error, OfficeRenderRequest* context, int firstSlide,
                      int lastSlide)
{
    PptxSlideRun run;
    if (context) {
        run.token = context->token;
        run.focusPage = context->focusPage;
        run.opened = [context](std::vector<QSize> sizes, double naturalWidthPt) {
            // Painting needs no exclusive access: the next Office render may start.
            if (context->renderLock && context->renderLock->owns_lock())
                context->renderLock->unlock();
            context->announcePageSizes(std::move(sizes), naturalWidthPt);
        };
    }
    return renderPptxSlideRange(path, widthPx, deliver, options, error, run, firstSlide, lastSlide);
}

bool renderPptx(const RenderRequest& request, PageReceiver& target, QString* error)
{
    const OfficePageOptions options = officePageOptions(request.switches, QStringLiteral("pptx-native"));
    return showDumpedPages(target, options.dump, error, [&](const PageImageCallback& collect) {
        return renderPptxSlides(
            request.path, target.preferredRenderWidth(), [&collect](PptxRenderedPage page) {
                collect(std::move(page.image));
                return true;
            },
            options, error, nullptr, 0, -1);
    });
}

PptxRenderedPage renderPptxSlide(const ZipPackage& package, const QString& slidePart, double slideWidthEmu,
                                 double slideHeightEmu, int widthPx)
{
    PptxRenderedPage page;
    const PptxSlideRaster raster = pptxSlideRaster(slideWidthEmu, slideHeightEmu, widthPx);
    page.image = QImage(raster.size, QImage::Format_ARGB32_Premultiplied);
    if (page.image.isNull())
        return page;
    page.image.fill(Qt::white);
    setPageWidthText(&page.image, slideWidthEmu / pptx_limits::kEmuPerPoint);

    PptxSlideParts parts;
    if (!loadPptxSlideParts(package, slidePart, &parts))
        return page;
    QPainter painter(&page.image);
    paintSlide(&painter, package, parts, raster.scale, &page.chars);
    painter.end();
    return page;
}

void paintPptxShapeTree(QPainter* painter, const ZipPackage& package, const pugi::xml_node& root,
                        const ooxml::Relationships& relationships, double scale, bool isSlide,
                        std::vector<PageTextChar>* chars, const PlaceholderMap& layoutPlaceholders,
                        const PlaceholderMap& masterPlaceholders)
{
    const pugi::xml_node container = hasName(root, "grpSp") ? root : ooxml::descendant(root, "spTree");
    TreeWalk walk {painter, package, relationships, scale, isSlide, chars, layoutPlaceholders, masterPlaceholders};
    walk.walk(container, 0);
}

bool pptxGroupTransform(const pugi::xml_node& grpSp, double scale, QTransform* out)
{
    const pugi::xml_node xfrm = ooxml::child(ooxml::child(grpSp, "grpSpPr"), "xfrm");
    const pugi::xml_node off = ooxml::child(xfrm, "off");
    const pugi::xml_node ext = ooxml::child(xfrm, "ext");
    const pugi::xml_node childOff = ooxml::child(xfrm, "chOff");
    const pugi::xml_node childExt = ooxml::child(xfrm, "chExt");
    if (!out || !off || !ext || !childOff || !childExt)
        return false;
    double childCx = numberAttribute(childExt, "cx");
    double childCy = numberAttribute(childExt, "cy");
    if (childCx <= 1)
        childCx = 1;
    if (childCy <= 1)
        childCy = 1;
    const double sx = numberAttribute(ext, "cx") / childCx;
    const double sy = numberAttribute(ext, "cy") / childCy;
    const double dx = (numberAttribute(off, "x") - numberAttribute(childOff, "x") * sx) * scale;
    const double dy = (numberAttribute(off, "y") - numberAttribute(childOff, "y") * sy) * scale;
    *out = QTransform::fromTranslate(dx, dy);
    out->scale(sx, sy);
    return true;
}

bool paintPptxBackground(QPainter* painter, const ZipPackage& package, const ooxml::Relationships& relationships,
                         const pugi::xml_node& partDocument, const QRectF& pageRect)
{
    const pugi::xml_node background = ooxml::descendant(partDocument, "bg");
    const pugi::xml_node properties = ooxml::child(background, "bgPr");
    if (properties) {
        if (const pugi::xml_node blipFill = ooxml::child(properties, "blipFill")) {
            const QImage image = pptxBlipImage(package, relationships, blipFill, QSize());
            if (!image.isNull())
                painter->drawImage(pageRect, image);
            return true;
        }
        const QColor color = drawingSolidFillColor(properties, Qt::transparent);
        if (color.isValid() && color.alpha() > 0)
            painter->fillRect(pageRect, color);
        return true;
    }
    const pugi::xml_node reference = ooxml::child(background, "bgRef");
    if (!reference)
        return false;
    // A theme background style is drawn as the colour the reference gives it.
    const QColor color = drawingElementColor(reference, Qt::transparent);
    if (color.isValid() && color.alpha() > 0)
        painter->fillRect(pageRect, color);
    return true;
}
