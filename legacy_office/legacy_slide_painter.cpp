/*
 * Paints the text blocks and pictures of a parsed presentation as 16:9 slide images, each with the
 * boxes of its characters. The blocks are first grouped by slide, then a planning pass over the
 * pictures in range records how large and how long each is needed, and only then are the slides
 * painted in ascending order. That order matters, since the picture cache drops a picture once its
 * last planned slide is done. Within a slide a running y carries the layout from title to rule to
 * body, and text that no longer fits is left out.
 */
#include "legacy_office/legacy_slide_painter.h"

#include "core/bounded_image.h"
#include "core/page_scheduler.h"
#include "core/reader_warnings.h"
#include "docmodel/notice_band.h"
#include "legacy_office/legacy_limits.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace legacy_limits;

namespace {

struct SlideGeometry {
    int width = 0;
    int height = 0;
    double s = 1;
    double margin = 0;
    double titleTop = 0;
    double footer = 0;
};

// Lengths are designed for a 1280 pixel wide slide and scaled by `s`. A width of 640, if the
// limits allow it, gives a height of 640 * 9 / 16 = 360, s = 0.5 and a margin of 38. A request
// below 1 falls back to 1280, which is still clamped.
SlideGeometry geometryFor(int requested)
{
    SlideGeometry g;
    const int w = requested >= 1 ? requested : 1280;
    g.width = std::max(std::min(w, kMaxSlideImageWidth), kMinSlideImageWidth);
    g.height = qRound(g.width * 9 * 0.0625);
    g.s = g.width / 1280.0;
    g.margin = 76 * g.s;
    g.titleTop = 62 * g.s;
    g.footer = 38 * g.s;
    return g;
}

QFont slideFont(double pixels, int minimum, bool bold)
{
    QFont font(QStringLiteral("Segoe UI"));
    // The minimum keeps small slides legible: a title of 42 * 0.5 = 21 pixels is raised to 24.
    font.setPixelSize(std::max(qRound(pixels), minimum));
    if (bold)
        font.setWeight(QFont::Bold);
    return font;
}

QPen linePen(const QColor& colour, double width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

struct SlideText {
    std::map<int, QString> titles;
    std::map<int, QStringList> bodies;
    std::vector<int> keys; // the slide set, ascending
};

// The slides are the keys that get a title entry or a body paragraph; pictures alone do not make a
// slide. Keys may have gaps, so a slide's position in `keys` can differ from its page index.
SlideText groupBlocks(const std::vector<LegacyOfficeBlock>& blocks)
{
    SlideText text;
    int maxKey = 0;
    for (const LegacyOfficeBlock& block : blocks) {
        // A block without a page joins the highest page seen so far, not the page of the block
        // before it: after pages 2 and 1, a block with -1 goes to page 2.
        const int key = block.pageIndex >= 0 ? block.pageIndex : maxKey;
        bool asText = block.type != LegacyBlockSlideTitle;
        if (!asText) {
            // The lookup creates the entry even for an empty title, so such a slide still counts.
            // The first non-empty title wins, and later ones become body paragraphs.
            QString& title = text.titles[key];
            if (title.isEmpty())
                title = block.text;
            else
                asText = true;
        }
        // Blank paragraphs must stay out: drawWrappedSlideText returns false for them, and
        // paintSlide would take that as a full body and drop the paragraphs that follow.
        if (asText && !block.text.trimmed().isEmpty())
            text.bodies[key].append(block.text);
        maxKey = std::max(maxKey, key);
    }
    std::set<int> keys;
    for (const auto& entry : text.titles)
        keys.insert(entry.first);
    for (const auto& entry : text.bodies)
        keys.insert(entry.first);
    text.keys.assign(keys.begin(), keys.end());
    return text;
}

// Decodes each picture of the painted slides once, through the bounded
// decoder, no larger than its largest placement needs; a picture is let go
// after the last slide that shows it.
class SlidePictureCache {
public:
    using Key = std::pair<const char*, int>;

    void plan(const LegacySlideImage& picture, int position, const QSizeF& target)
    {
        // Placements that share the same bytes share one plan, which collects the last position
        // and the largest size over all of them. It has to be complete before image() decodes the
        // picture.
        Plan& p = plans_[keyOf(picture.image)];
        p.lastUse = std::max(p.lastUse, position);
        if (picture.fillMode == LegacyFillTile) {
            p.native = true; // tiles take the picture's own pixel size
            return;
        }
        // A cropped picture must be decoded larger, as only its visible part fills the target: 400
        // pixels with a quarter cropped at either side need 400 / 0.5 = 800. The floor of 0.01
        // prevents a division by zero.
        const double visibleWidth = std::max(1.0 - picture.cropLeft - picture.cropRight, 0.01);
        const double visibleHeight = std::max(1.0 - picture.cropTop - picture.cropBottom, 0.01);
        p.needed = p.needed.expandedTo(QSizeF(std::fabs(target.width()) / visibleWidth,
                                              std::fabs(target.height()) / visibleHeight));
    }

    // The reference stays valid while other pictures are added to the map, but only until
    // slidePainted drops this one.
    const QImage& image(const QByteArray& bytes)
    {
        const Key key = keyOf(bytes);
        auto decoded = decoded_.find(key);
        if (decoded != decoded_.end())
            return decoded->second;
        return decoded_.emplace(key, decode(bytes, plans_[key])).first->second;
    }

    // Expects ascending positions, because a picture whose last use is at or before `position` is
    // erased.
    void slidePainted(int position)
    {
        for (auto it = decoded_.begin(); it != decoded_.end();)
            it = plans_[it->first].lastUse <= position ? decoded_.erase(it) : std::next(it);
    }

private:
    struct Plan {
        QSizeF needed;
        bool native = false;
        int lastUse = -1;
    };

    // Identifies a picture by address and length, without comparing contents. The document's byte
    // arrays must therefore stay alive and unmodified as long as the cache is used.
    static Key keyOf(const QByteArray& bytes) { return {bytes.constData(), bytes.size()}; }

    static QImage decode(const QByteArray& bytes, const Plan& plan)
    {
        const QSize declared = bounded_image::declaredSize(bytes);
        if (plan.native || !declared.isValid() || declared.isEmpty())
            return bounded_image::decode(bytes);
        // The larger ratio keeps both sides big enough and the proportions intact: 4000 x 2000
        // needed at 1000 x 200 gives max(0.25, 0.1) = 0.25, so 1000 x 500. From 1 upwards the
        // picture is decoded at its own size, since enlarging adds no detail.
        const double factor = std::max(plan.needed.width() / declared.width(), plan.needed.height() / declared.height());
        if (factor >= 1)
            return bounded_image::decode(bytes);
        const QSize target(std::max(1, int(std::ceil(declared.width() * factor))),
                           std::max(1, int(std::ceil(declared.height() * factor))));
        return bounded_image::decode(bytes, target);
    }

    std::map<Key, Plan> plans_;
    std::map<Key, QImage> decoded_;
};

// Converts slide units to pixels. The subtraction is done in double so that extreme coordinates
// cannot overflow an integer; the size is negative when the edges are swapped.
QRectF pictureTarget(const LegacySlideImage& picture, double sx, double sy)
{
    return QRectF(picture.left * sx, picture.top * sy, (double(picture.right) - picture.left) * sx,
                  (double(picture.bottom) - picture.top) * sy);
}

void drawPicture(QPainter& painter, const LegacySlideImage& picture, const QImage& image, const QRectF& target)
{
    const double w = image.width();
    const double h = image.height();
    // Crops are fractions of the picture, so they hold for a reduced decode too. With a width of
    // 200, a left crop of 0.1 and a right crop of 0.2, the source starts at 20 and is 160 - 20 =
    // 140 wide. At least one pixel remains.
    const QRectF source(w * picture.cropLeft, h * picture.cropTop,
                        std::max((1 - picture.cropRight) * w - w * picture.cropLeft, 1.0),
                        std::max((1 - picture.cropBottom) * h - h * picture.cropTop, 1.0));
    painter.save();
    painter.setOpacity(picture.opacity);
    if (std::fabs(picture.rotationDegrees) > 0.01) {
        // Moving the origin to the centre and back makes the picture turn about its own middle
        // instead of the slide's corner.
        painter.translate(target.center());
        painter.rotate(picture.rotationDegrees);
        painter.translate(-target.center());
    }
    if (picture.fillMode == LegacyFillTile) {
        // Set after the rotation, so the clip turns with the picture and cuts the tiles that stick
        // out.
        painter.setClipRect(target, Qt::IntersectClip);
        const double tileWidth = std::max(source.width(), 4.0);
        const double tileHeight = std::max(source.height(), 4.0);
        // The extra column covers the remainder: a target of 250 with tiles of 100 gives 2 + 1 =
        // 3, the last one cut by the clip. The upper bound limits the work for tiny tiles on a
        // large target.
        const int columns = std::clamp(int(target.width() / tileWidth) + 1, 1, kMaxTilesPerSide);
        const int rows = std::clamp(int(target.height() / tileHeight) + 1, 1, kMaxTilesPerSide);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                painter.drawImage(QRectF(target.left() + column * tileWidth, target.top() + row * tileHeight,
                                         tileWidth, tileHeight),
                                  image, source);
    } else {
        painter.drawImage(target, image, source);
    }
    painter.restore();
}

LegacyRenderedSlide paintSlide(const LegacyOfficeDocument& document, const SlideText& text, int key, int number,
                               int position, const SlideGeometry& g, SlidePictureCache& pictures)
{
    static const QColor accent(QStringLiteral("#2f6fed"));
    static const QColor titleColour(QStringLiteral("#182033"));
    static const QColor ruleColour(QStringLiteral("#d9dee8"));
    static const QColor bodyColour(QStringLiteral("#2a3142"));
    static const QColor footerColour(QStringLiteral("#7a8396"));
    static const QColor frameColour(47, 111, 237, 90);

    LegacyRenderedSlide slide;
    slide.image = QImage(g.width, g.height, QImage::Format_ARGB32_Premultiplied);
    // Slide units are eighths of a point, so a slide width of 5760 is 720 points.
    const double widthPoints = document.slideWidth * 0.125;
    if (widthPoints > 0)
        setPageWidthText(&slide.image, widthPoints);
    slide.image.fill(Qt::white);

    QPainter painter(&slide.image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    // Each axis has its own scale, so a slide of any shape fills the 16:9 image. The lower bound
    // of 1 avoids dividing by zero.
    const double sx = double(g.width) / std::max(document.slideWidth, 1);
    const double sy = double(g.height) / std::max(document.slideHeight, 1);
    bool showedPicture = false;
    // Pictures go first, in document order, so that the bar and all text are drawn over them.
    for (const LegacySlideImage& picture : document.slideImages) {
        if (picture.pageIndex != key)
            continue;
        const QImage& image = pictures.image(picture.image);
        if (image.isNull())
            continue;
        drawPicture(painter, picture, image, pictureTarget(picture, sx, sy));
        showedPicture = true;
    }

    painter.fillRect(QRectF(0, 0, g.width, std::max(10 * g.s, 7.0)), accent);

    const auto title = text.titles.find(key);
    QString titleText = title != text.titles.end() ? title->second.trimmed() : QString();
    if (titleText.isEmpty())
        titleText = QCoreApplication::translate("LegacyPowerPointRenderer", "Slide %1").arg(number);
    // drawWrappedSlideText moves y below the last title line, so the rule and the body follow the
    // title's real height. Title lines beyond a quarter of the slide's height are dropped.
    double y = g.titleTop;
    drawWrappedSlideText(&painter, titleText, QRectF(g.margin, g.titleTop, g.width - 2 * g.margin, g.height * 0.25), &y,
                         slideFont(42 * g.s, 24, true), titleColour, &slide.textChars, QString());

    y += 14 * g.s;
    painter.setPen(linePen(ruleColour, std::max(1.5 * g.s, 1.0)));
    painter.drawLine(QPointF(g.margin, y), QPointF(g.width - g.margin, y));

    y += 25 * g.s;
    // The height is what remains above the footer, so the bottom edge is fixed wherever the title
    // ends: 720 - 38 - 24 = 658 on a 1280 pixel wide slide.
    const QRectF body(g.margin + 8 * g.s, y, g.width - 2 * g.margin - 16 * g.s, g.height - y - g.footer - 24 * g.s);
    const QFont bodyFont = slideFont(28 * g.s, 18, false);
    const auto paragraphs = text.bodies.find(key);
    if (paragraphs != text.bodies.end()) {
        for (const QString& paragraph : paragraphs->second) {
            if (y >= body.bottom())
                break;
            // False means the box is full; the lines that did fit stay painted, and the remaining
            // paragraphs are skipped.
            if (!drawWrappedSlideText(&painter, paragraph, body, &y, bodyFont, bodyColour, &slide.textChars,
                                      QStringLiteral("\u2022  ")))
                break;
            y += 8 * g.s;
        }
    }

    if (showedPicture) {
        painter.setPen(linePen(frameColour, std::max(g.s, 1.0)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(0.5, 0.5, g.width - 1, g.height - 1));
    }

    painter.setFont(slideFont(17 * g.s, 12, false));
    painter.setPen(footerColour);
    painter.drawText(QRectF(g.margin, g.height - g.footer, g.width - 2 * g.margin, g.footer),
                     Qt::AlignRight | Qt::AlignVCenter,
                     QCoreApplication::translate("LegacyPowerPointRenderer", "Legacy PPT \u00b7 Slide %1").arg(number));
    // Painting has to end before the image is handed out, as the caller may paint a notice band on
    // it.
    painter.end();
    pictures.slidePainted(position);
    return slide;
}

} // namespace

// Draws wrapped text from *y down and leaves *y at the next free line. False means nothing could
// be drawn or the text was cut off at the box's bottom; lines already drawn stay, with their boxes
// in `chars`.
bool drawWrappedSlideText(QPainter* painter, const QString& text, const QRectF& box, double* y, const QFont& font,
                          const QColor& colour, std::vector<PageTextChar>* chars, const QString& prefix)
{
    if (!painter || !y || text.trimmed().isEmpty() || box.bottom() <= *y)
        return false;
    painter->setFont(font);
    painter->setPen(colour);
    const QFontMetricsF metrics(font);
    const double lineHeight = std::max(metrics.height(), 1.0);
    const double advance = lineHeight * 1.28;
    // Wrapping and character boxes use this same measure, so they agree with each other. The
    // minimum of 1 gives zero-width characters a box as well.
    const auto unitWidth = [&metrics](QChar c) { return std::max(metrics.horizontalAdvance(c), 1.0); };

    QString line;
    double lineWidth = 0;
    // Draws the collected line if its full height still fits, otherwise leaves line and y alone
    // and returns false. An empty line succeeds without moving y, so blank lines in the text take
    // no space.
    const auto flush = [&]() -> bool {
        if (line.isEmpty())
            return true;
        if (box.bottom() < *y + lineHeight)
            return false;
        // drawText takes the baseline, hence the ascent added to the top of the line.
        painter->drawText(QPointF(box.left(), *y + metrics.ascent()), line);
        if (chars) {
            double x = box.left();
            for (const QChar c : line) {
                const double cw = unitWidth(c);
                if (c.unicode() != 0 && c.unicode() != 0x0A && c.unicode() != 0x0D)
                    chars->push_back({QRectF(x, *y, cw, lineHeight), QString(c), 0, false});
                x += cw;
            }
        }
        line.clear();
        lineWidth = 0;
        *y += advance;
        return true;
    };

    // Lines break at the break opportunities of the text (after spaces,
    // hyphens, between ideographs); a word alone wider than the line breaks
    // between its characters. The prefix sticks to the first word.
    const auto appendByCharacters = [&](const QStringRef& piece) {
        for (const QChar c : piece) {
            const double cw = unitWidth(c);
            // The test for an empty line puts at least one character on each line, even in a box
            // narrower than that character. In a box of 100, characters 30 wide break after three.
            if (!line.isEmpty() && box.width() < lineWidth + cw && !flush())
                return false;
            line.append(c);
            lineWidth += cw;
        }
        return true;
    };
    const auto appendSegment = [&](const QStringRef& segment) {
        double width = 0;
        double inked = 0; // without the spaces at its end, which may hang past the line
        for (const QChar c : segment) {
            width += unitWidth(c);
            if (!c.isSpace())
                inked = width;
        }
        // Only the inked width decides the break: in a box of 100, a line of 60 still takes a word
        // of 40 with a space behind it.
        if (!line.isEmpty() && box.width() < lineWidth + inked && !flush())
            return false;
        if (line.isEmpty() && box.width() < inked)
            return appendByCharacters(segment);
        line.append(segment);
        lineWidth += width;
        return true;
    };

    QString full = prefix + text;
    // Leaves the line feed as the only hard break, so a CR LF pair does not count twice.
    full.remove(QChar(0x000D));
    const int prefixLength = prefix.size();
    int lineStart = 0;
    while (lineStart <= full.size()) {
        int lineEnd = full.indexOf(QChar(0x000A), lineStart);
        if (lineEnd < 0)
            lineEnd = full.size();
        const QString hardLine = full.mid(lineStart, lineEnd - lineStart);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, hardLine);
        int from = 0;
        while (from < hardLine.size()) {
            breaks.setPosition(from);
            int to = breaks.toNextBoundary();
            // Skips break opportunities inside the prefix or right at its end, so that a bullet is
            // never left alone on a line.
            while (to >= 0 && to < hardLine.size() && lineStart + to <= prefixLength)
                to = breaks.toNextBoundary();
            // No further boundary was found, so the rest of the line is taken as one piece; this
            // also guarantees that the loop advances.
            if (to <= from)
                to = hardLine.size();
            if (!appendSegment(hardLine.midRef(from, to - from)))
                return false;
            from = to;
        }
        if (lineEnd >= full.size())
            break;
        if (!flush())
            return false;
        lineStart = lineEnd + 1;
    }
    return flush();
}

int paintLegacySlides(const LegacyOfficeDocument& document, int width, int firstPage, int lastPage,
                      const RenderToken& cancel, const LegacySlideSink& sink)
{
    const SlideText text = groupBlocks(document.blocks);
    if (text.keys.empty())
        return 0;
    const SlideGeometry g = geometryFor(width);
    // firstPage and lastPage count positions in the ascending slide list, not page indices: with
    // pages 0 and 3, position 1 is page 3 and is labelled slide 2.
    const auto inRange = [&](int position) { return position >= firstPage && (lastPage < 0 || position <= lastPage); };

    SlidePictureCache pictures;
    const double sx = double(g.width) / std::max(document.slideWidth, 1);
    const double sy = double(g.height) / std::max(document.slideHeight, 1);
    std::map<int, int> positionOfKey;
    for (int i = 0; i < int(text.keys.size()); ++i)
        positionOfKey[text.keys[std::size_t(i)]] = i;
    // Plans only pictures on slides in range, so neither size nor last use depends on a slide that
    // will not be painted.
    for (const LegacySlideImage& picture : document.slideImages) {
        const auto position = positionOfKey.find(picture.pageIndex);
        if (position != positionOfKey.end() && inRange(position->second) && !picture.image.isEmpty())
            pictures.plan(picture, position->second, pictureTarget(picture, sx, sy).size());
    }

    int painted = 0;
    for (int i = 0; i < int(text.keys.size()); ++i) {
        if (isCancelled(cancel))
            break;
        if (lastPage >= 0 && i > lastPage)
            break;
        if (i < firstPage)
            continue;
        LegacyRenderedSlide slide = paintSlide(document, text, text.keys[std::size_t(i)], i + 1, i, g, pictures);
        // Slide 1 says first what the reader left out.
        if (i == 0)
            paintNoticeBand(&slide.image, reader_warnings::shown(document.warnings), &slide.textChars);
        // Counted before the sink is asked, so a slide the sink refuses is part of the result.
        ++painted;
        if (sink && !sink(std::move(slide)))
            break;
    }
    return painted;
}

// Collects the slides in memory instead of passing them on one by one. After a cancel it returns
// those finished so far.
std::vector<LegacyRenderedSlide> paintLegacySlides(const LegacyOfficeDocument& document, int width, int firstPage,
                                                   int lastPage, const RenderToken& cancel)
{
    std::vector<LegacyRenderedSlide> slides;
    paintLegacySlides(document, width, firstPage, lastPage, cancel, [&slides](LegacyRenderedSlide&& slide) {
        slides.push_back(std::move(slide));
        return true;
    });
    return slides;
}
