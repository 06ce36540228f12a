#include "views/pdf_page_extraction.h"

#include "core/page_scheduler.h"
#include "platform/memory.h"
#include "views/pdf_engine/overstrike_filter.h"
#include "views/pdf_text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <system_error>

#include <sys/mman.h>
#include <unistd.h>

namespace pdf_page {

namespace {

// The large page size of the x86-64 and arm64 kernels the viewer runs on.
constexpr size_t kHugePageBytes = size_t(2) << 20;

// Opaque 32-bit pixels in BGRA byte order: the engine draws straight into
// them, and the view can take them without a conversion pass.
QImage blankRaster(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    if (!image.isNull())
        image.fill(0xFFFFFFFFu);
    return image;
}

// A raster's own mapping: unmapped when the image lets go of it, so a
// dropped page's memory goes back to the system at once instead of staying
// in the allocator's heap (which keeps large blocks once it has seen a few).
struct RasterMapping {
    void* pixels = nullptr;
    size_t bytes = 0;
};

void unmapRaster(void* info)
{
    auto* mapping = static_cast<RasterMapping*>(info);
    munmap(mapping->pixels, mapping->bytes);
    delete mapping;
}

// `bytes` (a multiple of the huge page size or not) at a huge-page boundary:
// mapped with one huge page to spare, the ends outside the aligned range
// given back.
void* mapAligned(size_t bytes)
{
    const size_t spare = bytes + kHugePageBytes;
    void* mapped = mmap(nullptr, spare, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const uintptr_t start = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t aligned = (start + kHugePageBytes - 1) & ~uintptr_t(kHugePageBytes - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    const uintptr_t end = aligned + bytes;
    const uintptr_t mappedEnd = start + spare;
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t pageEnd = (end + page - 1) & ~(page - 1);
    if (mappedEnd > pageEnd)
        munmap(reinterpret_cast<void*>(pageEnd), mappedEnd - pageEnd);
    return reinterpret_cast<void*>(aligned);
}

// Made ahead: a raster on 2 MiB pages where the system offers them, which
// the kernel maps with a few faults instead of thousands and the drawing
// reaches with far fewer TLB misses. Only ahead, where a wait for the kernel
// to find such pages holds up no page being drawn.
QImage blankRasterAhead(const QSize& size)
{
    const size_t bytes = size_t(size.width()) * size_t(size.height()) * 4;
    if (bytes < kHugePageBytes)
        return blankRaster(size);
    void* pixels = mapAligned(bytes);
    if (!pixels)
        return QImage();
    platform::adviseHugePages(pixels, bytes);
    auto* mapping = new RasterMapping {pixels, bytes};
    QImage image(static_cast<uchar*>(pixels), size.width(), size.height(), size.width() * 4, QImage::Format_RGB32,
                 unmapRaster, mapping);
    if (image.isNull()) {
        unmapRaster(mapping);
        return QImage();
    }
    image.fill(0xFFFFFFFFu);
    return image;
}

} // namespace

BlankRasters::BlankRasters(int pages) : left_(std::max(pages, 0)) {}

BlankRasters::~BlankRasters()
{
    for (std::future<QImage>& blank : ahead_)
        blank.wait();
}

QImage BlankRasters::take(const QSize& size)
{
    left_ = std::max(left_ - 1, 0);
    QImage image;
    if (!ahead_.empty() && size == aheadSize_) {
        image = ahead_.front().get();
        ahead_.pop_front();
    } else {
        ahead_.clear(); // a page of another size: the blanks made for the last one are of no use
    }
    aheadSize_ = size;
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (bytes > 0 && bytes <= kMaxRasterAheadBytes) {
        while (static_cast<int>(ahead_.size()) < std::min(kRastersAhead, left_)) {
            try {
                ahead_.push_back(std::async(std::launch::async, blankRasterAhead, size));
            } catch (const std::system_error&) {
                break; // no thread to spare: the next ones are made when taken
            }
        }
    }
    return image.isNull() ? blankRaster(size) : image;
}

QImage renderPageImage(pdf_engine::Page* page, int width, BlankRasters* blanks)
{
    const double w = pdf_engine::pageWidth(page);
    const double h = pdf_engine::pageHeight(page);
    if (!(w > 0) || !(h > 0) || width < 1)
        return QImage();
    // A page far taller than wide would otherwise ask for gigabytes at the
    // requested width: such a page is drawn narrower so it fits the cap.
    double scaledWidth = width;
    if (static_cast<double>(width) * width * h / w > kMaxPagePixels)
        scaledWidth = std::floor(std::sqrt(kMaxPagePixels * w / h));
    if (!(scaledWidth >= 1))
        return QImage();
    const int W = static_cast<int>(scaledWidth);
    const double exactHeight = std::ceil(W * h / w);
    if (!(exactHeight < 1e9) || exactHeight * W > kMaxPagePixels * 1.01)
        return QImage();
    const int H = std::max(static_cast<int>(exactHeight), 1);
    QImage image = blanks ? blanks->take(QSize(W, H)) : blankRaster(QSize(W, H));
    if (image.isNull())
        return QImage();
    if (!pdf_engine::renderPage(page, image.bits(), W, H, image.bytesPerLine(), true))
        return QImage();
    setPageWidthText(&image, w);
    return image;
}

namespace {

// The engine's text layer holds the space glyphs a page draws, not the word
// breaks it makes by placing words apart or by starting a new line; find
// reads a blank only before a character that starts a run. A new line, or
// the word gap the copied text uses, is a word break.
constexpr double kNewLineShare = 0.5;
constexpr double kHorizontalAngle = 0.15;

// Scripts written without spaces between words: their lines break anywhere.
bool writtenWithoutSpaces(QChar c)
{
    switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
        return true;
    default:
        return false;
    }
}

// A character on its way into the text layer.
struct ExtractedChar {
    QRectF box;
    QChar units[2];
    int length = 0;
    double angle = 0;
    QStringView text() const { return QStringView(units, length); }
};

bool startsWord(const ExtractedChar& previous, const ExtractedChar& c)
{
    const QStringView before = previous.text();
    const QStringView text = c.text();
    if (before.isEmpty() || text.isEmpty() || before.back().isSpace() || text.front().isSpace())
        return false;
    if (std::fabs(previous.angle) >= kHorizontalAngle || std::fabs(c.angle) >= kHorizontalAngle)
        return false;
    const double high = std::max(previous.box.height(), c.box.height());
    if (std::fabs(c.box.center().y() - previous.box.center().y()) > kNewLineShare * high)
        return !writtenWithoutSpaces(before.back()) || !writtenWithoutSpaces(text.front());
    return page_text::separatedByWordGap(previous.box, before, c.box, text);
}

// The engine's characters as the page reads them: a glyph drawn again over
// itself (faked bold) once, and a ligature glyph's letters sharing its width,
// so that no letter is lost.
std::vector<pdf_engine::TextChar> cleanedChars(const std::vector<pdf_engine::TextChar>& raw)
{
    std::vector<pdf_engine::TextChar> out;
    out.reserve(raw.size());
    pdf_engine::OverstrikeFilter overstrikes;
    overstrikes.reserve(raw.size());
    std::size_t ligatureStart = 0;
    std::size_t ligatureParts = 0;
    for (const pdf_engine::TextChar& c : raw) {
        if (c.lineStart)
            ligatureParts = 0;
        if (overstrikes.repeats(int(c.unicode), c.left, c.bottom, c.right, c.top)) {
            ligatureParts = 0;
            continue;
        }
        const bool noWidth = !(c.right > c.left);
        if (c.leftToRight && noWidth && ligatureParts > 0 && std::fabs(c.left - out.back().right) < 0.01) {
            const double left = out[ligatureStart].left;
            const double share = (c.left - left) / double(++ligatureParts);
            out.push_back(c);
            for (std::size_t k = 0; k < ligatureParts; ++k) {
                out[ligatureStart + k].left = left + double(k) * share;
                out[ligatureStart + k].right = left + double(k + 1) * share;
            }
            continue;
        }
        ligatureStart = out.size();
        ligatureParts = noWidth ? 0 : 1;
        out.push_back(c);
    }
    return out;
}

// The characters of the page's text layer in content order, in raster
// pixels, each handed to `take` with whether it starts a word.
template <typename Take>
void forEachTextChar(const RawPageText& raw, Take take)
{
    const double w = raw.width;
    const double h = raw.height;
    if (!(w > 0) || !(h > 0) || raw.raster.width() < 1 || raw.raster.height() < 1)
        return;
    const std::vector<pdf_engine::TextChar> chars = cleanedChars(raw.chars);
    const double sx = raw.raster.width() / w;
    const double sy = raw.raster.height() / h;
    ExtractedChar previous;
    bool any = false;
    for (const pdf_engine::TextChar& c : chars) {
        if (c.unicode == 0 || c.left >= c.right || c.bottom >= c.top)
            continue;
        ExtractedChar item;
        item.box = QRectF(c.left * sx, (h - c.top) * sy, (c.right - c.left) * sx, (c.top - c.bottom) * sy);
        if (!item.box.isValid() || !(item.box.width() > 0) || !(item.box.height() > 0))
            continue;
        const char32_t code = c.unicode;
        if (QChar::requiresSurrogates(code)) {
            item.units[0] = QChar(QChar::highSurrogate(code));
            item.units[1] = QChar(QChar::lowSurrogate(code));
            item.length = 2;
        } else {
            item.units[0] = QChar(static_cast<ushort>(code));
            item.length = 1;
        }
        item.angle = c.angle < 0 ? 0 : c.angle;
        take(item, any && startsWord(previous, item), chars.size());
        previous = item;
        any = true;
    }
}

} // namespace

RawPageText readPageText(pdf_engine::Page* page, const QSize& raster)
{
    RawPageText raw;
    raw.width = pdf_engine::pageWidth(page);
    raw.height = pdf_engine::pageHeight(page);
    raw.raster = raster;
    if (raw.width > 0 && raw.height > 0 && raster.width() >= 1 && raster.height() >= 1)
        raw.chars = pdf_engine::textChars(page);
    return raw;
}

std::vector<PdfPreviewWidget::TextChar> extractTextChars(pdf_engine::Page* page, const QSize& raster)
{
    std::vector<PdfPreviewWidget::TextChar> out;
    forEachTextChar(readPageText(page, raster), [&out](const ExtractedChar& c, bool startsRun, std::size_t count) {
        if (out.empty())
            out.reserve(count);
        out.push_back(PdfPreviewWidget::TextChar {c.box, c.text().toString(), c.angle, startsRun});
    });
    return out;
}

PageTextLayer packTextLayer(const RawPageText& raw)
{
    PageTextLayer out;
    forEachTextChar(raw, [&out](const ExtractedChar& c, bool startsRun, std::size_t count) {
        if (out.isEmpty())
            out.reserve(count);
        out.append(c.box, c.text(), c.angle, startsRun);
    });
    return out;
}

PageTextLayer extractTextLayer(pdf_engine::Page* page, const QSize& raster)
{
    return packTextLayer(readPageText(page, raster));
}

std::vector<PdfPreviewWidget::PageLink> extractLinks(pdf_engine::Document* document, pdf_engine::Page* page,
                                                     const QSize& raster)
{
    std::vector<PdfPreviewWidget::PageLink> out;
    const double w = pdf_engine::pageWidth(page);
    const double h = pdf_engine::pageHeight(page);
    if (!(w > 0) || !(h > 0) || raster.width() < 1 || raster.height() < 1)
        return out;
    const double sx = raster.width() / w;
    const double sy = raster.height() / h;
    for (const pdf_engine::Link& link : pdf_engine::links(document, page)) {
        const double x0 = std::min(link.left, link.right);
        const double x1 = std::max(link.left, link.right);
        const double yTop = std::max(link.top, link.bottom);
        const double yBottom = std::min(link.top, link.bottom);
        const QRectF rect(x0 * sx, (h - yTop) * sy, (x1 - x0) * sx, (yTop - yBottom) * sy);
        if (!rect.isValid() || rect.isEmpty())
            continue;
        PdfPreviewWidget::PageLink item;
        item.rect = rect;
        if (link.actionType == pdf_engine::ActionUri) {
            const int nul = link.uri.indexOf('\0');
            item.url = QString::fromUtf8(nul >= 0 ? link.uri.left(nul) : link.uri);
        } else if (link.actionType == pdf_engine::ActionGoTo) {
            item.page = link.actionDestPage;
        }
        if (item.url.isEmpty() && item.page < 0)
            item.page = link.linkDestPage;
        if (!item.url.isEmpty() || item.page >= 0)
            out.push_back(std::move(item));
    }
    return out;
}

QString bookmarkTitle(const pdf_engine::Bookmark* bookmark)
{
    const unsigned long n = pdf_engine::bookmarkTitle(bookmark, nullptr, 0);
    if (n == 0)
        return QString();
    std::vector<ushort> buffer(n / 2 + 1, 0);
    pdf_engine::bookmarkTitle(bookmark, buffer.data(), static_cast<unsigned long>(buffer.size() * 2));
    QString title = QString::fromUtf16(buffer.data(), static_cast<int>(n / 2));
    while (!title.isEmpty() && title.back() == QChar(0))
        title.chop(1);
    return title;
}

namespace {

PdfPreviewWidget::OutlineEntry makeEntry(pdf_engine::Document* document, const pdf_engine::Bookmark* bookmark)
{
    PdfPreviewWidget::OutlineEntry entry;
    entry.title = bookmarkTitle(bookmark);
    entry.page = pdf_engine::bookmarkDestPage(document, bookmark);
    return entry;
}

} // namespace

void readOutlineChildren(pdf_engine::Document* document, const pdf_engine::Bookmark* first, int depth,
                         std::vector<PdfPreviewWidget::OutlineEntry>* out, int& budget)
{
    for (const pdf_engine::Bookmark* b = first; b && budget > 0; b = pdf_engine::nextSiblingBookmark(document, b)) {
        --budget;
        PdfPreviewWidget::OutlineEntry entry = makeEntry(document, b);
        if (depth < kMaxOutlineDepth)
            readOutlineChildren(document, pdf_engine::firstChildBookmark(document, b), depth + 1, &entry.children,
                                budget);
        out->push_back(std::move(entry));
    }
}

std::vector<PdfPreviewWidget::OutlineEntry> readOutline(pdf_engine::Document* document)
{
    std::vector<PdfPreviewWidget::OutlineEntry> out;
    int budget = kMaxOutlineEntries;
    readOutlineChildren(document, pdf_engine::firstChildBookmark(document, nullptr), 0, &out, budget);
    return out;
}

double pageWidthPixels(const QImage& image)
{
    bool ok = false;
    const double v = image.text(QStringLiteral("GlimraPageWidthPt")).toDouble(&ok);
    if (ok && v > 0)
        return v * 96.0 / 72.0;
    return image.width();
}

} // namespace pdf_page
