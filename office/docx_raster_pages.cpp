/*
 * Paints the HTML blocks built from a DOCX package onto page images and hands each finished image
 * to the job's callback. pageMetrics fixes the geometry once, then RasterFlow measures each block
 * in a text document of its own and paints it at the current height of the open page. When a block
 * does not fit, the open page is emitted and a blank one takes its place. A page gets its
 * watermark, header and footer just before its first block, so they lie beneath the text. A
 * refused page or a failed image allocation sets a stop flag that ends the flow.
 */
#include "office/docx_raster_pages.h"

#include "core/html_nesting.h"
#include "core/log.h"
#include "core/page_raster_limits.h"
#include "core/page_scheduler.h"
#include "docx_html/docx_html.h"
#include "layout/line_layout.h"
#include "office/office_dump.h"
#include "office/office_texts.h"
#include "office/text_document_resources.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr wchar_t kCategory[] = L"GlimraHost";

// Image pixels per text-document unit at 96 dpi: points per pixel there.
constexpr double kDocumentUnitsPerPoint = 1.3333333333333333;
// Keeps the scale above zero, because text widths and clip heights are divided by it.
constexpr double kMinDocumentScale = 0.1;
constexpr double kWatermarkOpacity = 0.32;
// Share of the spare height left above the watermark; 0.5 would centre it, so 0.44 sits slightly
// higher.
constexpr double kWatermarkLift = 0.44;
const QString kBodyFamily = QStringLiteral("Times New Roman");
constexpr int kBodyPoints = 11;
constexpr int kHeaderPoints = 9;
const QColor kTextBoxColor(45, 49, 54);

// Fields ending in Px, and the four margins, are image pixels. textWidth and pageTextWidth are
// text-document units, which are pixels divided by scale.
struct Metrics {
    int widthPx = 1;
    double pxPerTwip = 1;
    int pageHeightPx = 1;
    double left = 0, right = 0, top = 0, bottom = 0;
    double contentWidthPx = 1;
    double contentHeightPx = 1;
    double pageWidthPt = 0;
    double scale = 1;
    double textWidth = 1;
    double pageTextWidth = 1;
};

// The page raster within the page pixel limit: a page whose file size asks
// for more is painted at a lower resolution (narrower), as laid pages are.
Metrics pageMetrics(const DocxHtmlResult& result, int requestedWidth)
{
    // Example within the pixel limit: a page of 12240 x 15840 twips at width 1224 gives 0.1 pixels
    // per twip and a height of 1584. The page is 612 points wide, so scale is (1224 / 612) /
    // 1.3333 = 1.5. Margins of 1440 twips become 144 pixels, which leaves 936 pixels of text
    // width, or 624 document units.
    Metrics m;
    const double pageWidthTwips = std::max(result.pageWidthTwips, 1);
    const double pageHeightTwips = std::max(result.pageHeightTwips, 1);
    double width = std::max(requestedWidth, 1);
    double pxPerTwip = width / pageWidthTwips;
    double height = std::max(1.0, std::floor(pageHeightTwips * pxPerTwip + 0.5));
    if (width * height > page_raster::kMaxPagePixels) {
        // Area grows with the square of the resolution, hence the square root: a page with four
        // times the allowed pixels gets half the pixels per twip.
        pxPerTwip *= std::sqrt(page_raster::kMaxPagePixels / (width * height));
        width = std::max(1.0, std::floor(pageWidthTwips * pxPerTwip));
        // Width and height are rounded down here so that rounding does not push the area over the
        // limit again; the outer min covers a width that was raised to 1.
        height = std::min(std::max(1.0, std::floor(pageHeightTwips * pxPerTwip)),
                          std::floor(page_raster::kMaxPagePixels / width));
    }
    m.widthPx = int(width);
    m.pxPerTwip = pxPerTwip;
    m.pageHeightPx = int(height);
    m.left = result.marginLeftTwips * pxPerTwip;
    m.right = result.marginRightTwips * pxPerTwip;
    m.top = result.marginTopTwips * pxPerTwip;
    m.bottom = result.marginBottomTwips * pxPerTwip;
    // Margins that use up the whole page still leave one pixel each way. The slicing loop in
    // placeOversized advances by contentHeightPx, so a zero there would never end.
    m.contentWidthPx = std::max(1.0, m.widthPx - m.left - m.right);
    m.contentHeightPx = std::max(1.0, m.pageHeightPx - m.top - m.bottom);
    m.pageWidthPt = pageWidthTwips / 20.0;
    m.scale = std::max(kMinDocumentScale, (m.pageWidthPt > 0 ? m.widthPx / m.pageWidthPt : 1.0) / kDocumentUnitsPerPoint);
    m.textWidth = m.contentWidthPx / m.scale;
    m.pageTextWidth = m.widthPx / m.scale;
    return m;
}

int maxRasterPages(const OfficePageOptions& options)
{
    // At least 1, because run() emits nothing at all when the maximum is 0.
    return std::max(1, options.pageCap(docx_raster_limits::kMaxPages));
}

// While hasContent_ is false, page_ is blank and undecorated; whoever paints first must call
// decorate() and then set the flag. finishPage() restores that state.
class RasterFlow {
public:
    RasterFlow(const DocxHtmlResult& result, const Metrics& metrics, const PageImageCallback& onPage,
               const OfficePageOptions& options, int maxPages)
        : result_(result), m_(metrics), onPage_(onPage), options_(options), maxPages_(maxPages)
    {
        template_ = docx_html::docxHtmlDocumentTemplate();
        page_ = blankImage(m_.pageHeightPx);
        y_ = m_.top;
    }

    // Returns the number of pages emitted, counting one that the receiver refused.
    int run(const QStringList& blocks, bool verbose)
    {
        int number = 0;
        for (const QString& block : blocks) {
            ++number;
            if (stop_ || pages_ >= maxPages_)
                break;
            // A break on a page that is still empty does nothing, so leading or repeated markers
            // add no blank pages.
            if (block == docxPageBreakMarker()) {
                if (hasContent_)
                    finishPage();
                continue;
            }
            RegisteredResourceDocument document;
            prepare(document, QFont(kBodyFamily, kBodyPoints), docx_html::docxPageHtml(block), m_.textWidth);
            const double h = std::ceil(document.size().height());
            const double blockPx = h * m_.scale;
            const bool blank = docx_html::isBlankHtml(block);
            // Written as a negated comparison so that a height that is not a number is skipped as
            // well as zero.
            if (!(blockPx > 0))
                continue;
            if (verbose && (number <= 5 || number % 20 == 0)) {
                writeLog(kCategory, QStringLiteral("renderDocx block %1 h=%2 pages=%3")
                                        .arg(number)
                                        .arg(qint64(blockPx))
                                        .arg(pages_));
            }
            // With a top margin of 144 and 1296 pixels of text height the limit is 1440. A block
            // of 200 pixels at y_ = 1300 would end at 1500, so it opens the next page.
            if (hasContent_ && y_ + blockPx > m_.top + m_.contentHeightPx) {
                finishPage();
                if (stop_ || pages_ >= maxPages_)
                    break;
            }
            // Blank blocks are dropped at the top of a page and kept as spacing further down. The
            // test comes after the overflow check, so a blank block that just caused a page change
            // is dropped too.
            if (!hasContent_ && blank)
                continue;
            if (blockPx <= m_.contentHeightPx) {
                if (!hasContent_)
                    decorate(page_);
                paintBlock(page_, document, QPointF(m_.left, y_), QRectF(0, 0, m_.textWidth, h));
                y_ += blockPx;
                hasContent_ = true;
                continue;
            }
            if (hasContent_) {
                finishPage();
                if (stop_ || pages_ >= maxPages_)
                    break;
            }
            placeOversized(document, h, blockPx);
        }
        // Emits the page still open. The pages_ == 0 case gives a document without any visible
        // block one page. The receiver's answer no longer matters, as nothing follows.
        if ((hasContent_ || pages_ == 0) && pages_ < maxPages_ && !stop_) {
            ++pages_;
            options_.writeDumpPage(pages_, page_);
            emitPage(page_);
        }
        return pages_;
    }

private:
    // The result is null when Qt cannot allocate the pixels.
    QImage blankImage(int height) const
    {
        QImage image(m_.widthPx, height, QImage::Format_ARGB32_Premultiplied);
        if (!image.isNull())
            image.fill(result_.pageBackground);
        return image;
    }

    // The font and pictures go in before the HTML. The width is set last, so the size() that
    // callers read afterwards is the height wrapped to that width.
    void prepare(QTextDocument& document, const QFont& font, const QString& html, double textWidth) const
    {
        document.setDefaultFont(font);
        addDocxImageResources(&document, result_.images);
        html::setBoundedHtml(&document, html);
        document.setTextWidth(textWidth);
    }

    // Takes the image by value, so the page width is attached to the copy handed over and not to
    // the caller's image. False means the receiver wants no more pages.
    bool emitPage(QImage image)
    {
        setPageWidthText(&image, m_.pageWidthPt);
        return onPage_(image);
    }

    void finishPage()
    {
        if (stop_)
            return;
        // Counted before it is written, because the count is also the page's number in the dump,
        // starting at 1.
        ++pages_;
        options_.writeDumpPage(pages_, page_);
        if (!emitPage(page_))
            stop_ = true;
        page_ = blankImage(m_.pageHeightPx);
        if (page_.isNull())
            stop_ = true;
        y_ = m_.top;
        hasContent_ = false;
    }

    // A block taller than the text area: a page of its own up to a few page
    // heights (and the raster limit), otherwise sliced across pages.
    void placeOversized(QTextDocument& document, double h, double blockPx)
    {
        // With 144-pixel margins a block of 3000 pixels needs 3288. On a page 1584 high the limit
        // is 4 x 1584 = 6336, so it gets one tall page, provided the pixel limit allows it.
        const double tallPx = std::ceil(blockPx + m_.top + m_.bottom);
        const bool tallFits = tallPx <= double(docx_raster_limits::kMaxTallPageFactor) * m_.pageHeightPx
            && double(m_.widthPx) * tallPx <= page_raster::kMaxPagePixels;
        if (tallPx > m_.pageHeightPx && tallFits) {
            QImage tall = blankImage(int(tallPx));
            if (tall.isNull()) {
                stop_ = true;
                return;
            }
            decorate(tall);
            paintBlock(tall, document, QPointF(m_.left, m_.top), QRectF(0, 0, m_.textWidth, h));
            ++pages_;
            options_.writeDumpPage(pages_, tall);
            if (!emitPage(tall))
                stop_ = true;
            page_ = blankImage(m_.pageHeightPx);
            y_ = m_.top;
            hasContent_ = false;
            return;
        }
        // A block of 7000 pixels needs 7288, more than 6336, and is sliced. With 1296 pixels of
        // text height that gives five full slices and a last one of 520.
        double offset = 0;
        while (offset < blockPx && pages_ < maxPages_ && !stop_) {
            if (!hasContent_)
                decorate(page_);
            const double slice = std::min(blockPx - offset, m_.contentHeightPx);
            // The whole document is moved up by offset, which brings the current slice to the top
            // margin. The clip is in document units, hence the divisions by scale.
            paintBlock(page_, document, QPointF(m_.left, m_.top - offset),
                       QRectF(0, offset / m_.scale, m_.textWidth, slice / m_.scale));
            offset += slice;
            hasContent_ = true;
            // Only a page with more of the block to come is finished. The last slice leaves its
            // page open, so the next block continues below it, at 144 + 520 = 664 in the example.
            if (offset < blockPx)
                finishPage();
            else
                y_ = m_.top + slice;
        }
    }

    void paintBlock(QImage& image, QTextDocument& document, const QPointF& at, const QRectF& clip,
                    double opacity = 1.0) const
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.setOpacity(opacity);
        // Translating before scaling keeps the position in image pixels, while the clip passed to
        // drawContents is in document units. Callers must keep the two apart.
        painter.translate(at);
        painter.scale(m_.scale, m_.scale);
        document.drawContents(&painter, clip);
    }

    void decorate(QImage& image)
    {
        if (image.isNull())
            return;
        // Anchored objects belong to the first decorated page only, whether that is a normal or a
        // tall one.
        if (!floatsDrawn_) {
            paintFloats(image);
            floatsDrawn_ = true;
        }
        if (!result_.watermarkHtml.isEmpty())
            paintWatermark(image);
        if (!result_.headerHtml.isEmpty())
            paintHeaderOrFooter(image, result_.headerHtml, true);
        if (!result_.footerHtml.isEmpty())
            paintHeaderOrFooter(image, result_.footerHtml, false);
    }

    void paintFloats(QImage& image) const
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // Anchor positions are measured from the page's corner, not from the text area.
        const double k = m_.pxPerTwip;
        for (const DocxAnchoredImage& picture : result_.anchoredImages) {
            painter.drawImage(QRectF(picture.xTwips * k, picture.yTwips * k, picture.widthTwips * k,
                                     picture.heightTwips * k),
                              picture.image);
        }
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        for (const DocxAnchoredText& box : result_.anchoredTexts) {
            QRectF rect(box.xTwips * k, box.yTwips * k, box.widthTwips * k, box.heightTwips * k);
            // A box starting inside the left margin is moved to the text edge with its width
            // unchanged, then inset by a few pixels.
            if (rect.left() < m_.left)
                rect.moveLeft(m_.left);
            rect.adjust(4, 2, -4, -2);
            QFont font(QStringLiteral("Arial"), 11);
            // A box containing either word is drawn as a title, in bold at 32 or 16 points instead
            // of the regular 11.
            if (box.text.contains(QStringLiteral("简历"))) {
                font.setPointSize(32);
                font.setWeight(QFont::Bold);
            } else if (box.text.contains(QLatin1String("RESUME"))) {
                font.setPointSize(16);
                font.setWeight(QFont::Bold);
            }
            painter.setFont(font);
            painter.setPen(kTextBoxColor);
            // Word wrap breaks only between words, so text with an overlong run may break at any
            // character instead of running out of the box.
            const int wrap = docmodel::hasOverlongRun(box.text) ? Qt::TextWrapAnywhere : Qt::TextWordWrap;
            painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | wrap, box.text);
        }
    }

    void paintWatermark(QImage& image) const
    {
        RegisteredResourceDocument document;
        const QString paragraph = QStringLiteral("<p style=\"text-align:center;\">%1</p>").arg(result_.watermarkHtml);
        // Laid out across the full page width and painted from x = 0, which centres it on the page
        // rather than between unequal margins.
        prepare(document, QFont(kBodyFamily, kBodyPoints), template_.arg(paragraph), m_.pageTextWidth);
        const double height = document.size().height();
        // With 1296 pixels of text height and a watermark 296 high, 1000 are spare, so it starts
        // at 144 + 440 = 584.
        paintBlock(image, document, QPointF(0, m_.top + (m_.contentHeightPx - height * m_.scale) * kWatermarkLift),
                   QRectF(0, 0, m_.pageTextWidth, height), kWatermarkOpacity);
    }

    void paintHeaderOrFooter(QImage& image, const QString& html, bool header) const
    {
        RegisteredResourceDocument document;
        prepare(document, QFont(kBodyFamily, kHeaderPoints), template_.arg(html), m_.textWidth);
        const double height = document.size().height();
        if (header) {
            // A header never spills below the top margin.
            paintBlock(image, document, QPointF(m_.left, std::max(m_.top * 0.1, 4.0)),
                       QRectF(0, 0, m_.textWidth, m_.top / m_.scale));
        } else {
            // Measured up from the bottom of the given image, so on a tall page the footer moves
            // down with the edge. On a 1584-pixel page with a 144-pixel bottom margin, a footer 40
            // high starts at 1584 - 40 - 14.4 = 1529.6.
            paintBlock(image, document,
                       QPointF(m_.left, image.height() - height * m_.scale - std::max(m_.bottom * 0.1, 4.0)),
                       QRectF(0, 0, m_.textWidth, height));
        }
    }

    // The result, callback and options are held by reference and must outlive the flow; the
    // metrics are copied.
    const DocxHtmlResult& result_;
    const Metrics m_;
    const PageImageCallback& onPage_;
    const OfficePageOptions& options_;
    const int maxPages_;
    QString template_;
    QImage page_;
    // Top of the next block in image pixels, measured from the page's upper edge.
    double y_ = 0;
    int pages_ = 0;
    bool hasContent_ = false;
    bool stop_ = false;
    bool floatsDrawn_ = false;
};

} // namespace

bool renderDocxRasterPages(const OfficePageJob& job, QString* error)
{
    ZipArchive package;
    if (!package.openPackage(job.path, error)) {
        // The general message is used only when the reader left none of its own.
        if (error && error->isEmpty())
            *error = OfficeTexts::tr("File is not a valid OpenXML ZIP package");
        writeLog(kCategory, QStringLiteral("renderDocx zip open failed"));
        return false;
    }
    writeLog(kCategory, QStringLiteral("renderDocx zip opened"));
    DocxHtmlResult result;
    if (!docx_html::buildDocxHtml(package, &result, error)) {
        writeLog(kCategory, QStringLiteral("renderDocx build html failed"));
        return false;
    }
    renderDocxHtmlPages(result, job);
    return true;
}

int renderDocxHtmlPages(const DocxHtmlResult& result, const OfficePageJob& job)
{
    const OfficePageOptions& options = job.options;
    writeLog(kCategory, QStringLiteral("renderDocx html built blocks=%1 images=%2")
                            .arg(result.blocks.size())
                            .arg(result.images.size()));
    const Metrics metrics = pageMetrics(result, job.widthPx);
    const int maxPages = maxRasterPages(options);
    writeLog(kCategory, QStringLiteral("renderDocx metrics page=%1x%2 content=%3x%4 maxPages=%5")
                            .arg(metrics.widthPx)
                            .arg(metrics.pageHeightPx)
                            .arg(qint64(metrics.contentWidthPx))
                            .arg(qint64(metrics.contentHeightPx))
                            .arg(maxPages));
    // Without separate blocks the whole HTML runs as a single one, which placeOversized spreads
    // out if it is taller than a page.
    const QStringList blocks = result.blocks.isEmpty() ? QStringList {result.html} : result.blocks;
    RasterFlow flow(result, metrics, job.onPage, options, maxPages);
    const int pages = flow.run(blocks, options.docxVerboseLayout);
    writeLog(kCategory, QStringLiteral("renderDocx pages ready count=%1").arg(pages));
    return pages;
}
