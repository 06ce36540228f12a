/*
 * Runs one input as an in-memory PDF through loading, the outline and, for the first few pages,
 * rendering, text, links and images. The size of the rendered image becomes the raster on which
 * characters, text layer and links are placed, and the selectable characters then go through the
 * reading order step.
 */
#include "views/pdf_engine/pdf_engine.h"
#include "views/pdf_page_extraction.h"
#include "views/pdf_text_layout.h"
#include "views/pdfium_runtime.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <mutex>

namespace {

// Keep one input cheap: a few pages, small rasters, small images.
constexpr int kMaxPages = 3;
constexpr int kRasterWidth = 160;
constexpr long long kMaxDecodedImagePixels = 1000000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Held until return, so loading, the page calls and closeDocument all run under one lock.
    std::lock_guard<std::mutex> lock(pdfium_runtime::globalMutex());
    pdf_engine::initLibrary(); // no log handler: the fuzzer keeps the log quiet
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    pdf_engine::Document* document = pdf_engine::loadMemDocument(bytes, nullptr);
    if (!document)
        return 0;
    (void)pdf_page::readOutline(document);
    const int count = pdf_engine::pageCount(document);
    for (int i = 0; i < count && i < kMaxPages; ++i) {
        double w = 0;
        double h = 0;
        pdf_engine::pageSizeByIndex(document, i, &w, &h);
        pdf_engine::Page* page = pdf_engine::loadPage(document, i);
        if (!page)
            continue;
        const QImage image = pdf_page::renderPageImage(page, kRasterWidth);
        // A page that gives no image still has its text and links extracted, on a 160 by 160
        // raster.
        const QSize raster = image.isNull() ? QSize(kRasterWidth, kRasterWidth) : image.size();
        const auto chars = pdf_page::extractTextChars(page, raster);
        (void)pdf_page::extractTextLayer(page, raster);
        (void)pdf_engine::hasContent(page);
        (void)pdf_page::extractLinks(document, page, raster);
        (void)pdf_engine::pageText(page);
        // c counts in the unfiltered chars, so skipped characters leave gaps and each entry keeps
        // its original index.
        std::vector<page_text::PlacedChar> placed;
        for (int c = 0; c < static_cast<int>(chars.size()); ++c) {
            if (page_text::isSelectableChar(chars[c]))
                placed.push_back({i, c, chars[c].box, chars[c].text});
        }
        (void)page_text::readingOrder(std::move(placed));
        const int images = pdf_engine::imageCount(page);
        for (int k = 0; k < images && k < 4; ++k) {
            int iw = 0;
            int ih = 0;
            // The bound comes before imageBitmap, which is given no limit. Widening iw first keeps
            // the product from overflowing int: 50000 by 50000 is 2500000000 and is skipped, while
            // 1000 by 1000 just passes.
            if (pdf_engine::imageSize(page, k, &iw, &ih) && iw > 0 && ih > 0
                && static_cast<long long>(iw) * ih <= kMaxDecodedImagePixels) {
                pdf_engine::Bitmap bitmap;
                pdf_engine::imageBitmap(page, k, &bitmap);
                pdf_engine::Bitmap drawn;
                pdf_engine::renderedImageBitmap(page, k, kMaxDecodedImagePixels, &drawn);
            }
        }
        pdf_engine::closePage(page);
    }
    pdf_engine::closeDocument(document);
    return 0;
}
