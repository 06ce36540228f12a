#pragma once

// Stand-ins for the Office renderer spine's delivery types and dump helpers,
// which land with the spine; removed then in favour of its headers
// (office_render_request.h, office_dump.h, drawn_text_chars.h).

#include "views/pdf_preview_widget.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <functional>
#include <vector>

using PageImageCallback = std::function<bool(QImage image)>;
using PageTextCallback = std::function<void(int page, std::vector<PdfPreviewWidget::TextChar> chars,
                                            std::vector<PdfPreviewWidget::PageLink> links)>;

struct PptxRenderedPage {
    QImage image;
    std::vector<PdfPreviewWidget::TextChar> chars;
    int pageIndex = -1;
};
using PptxPageCallback = std::function<bool(PptxRenderedPage page)>;

void writeDumpPage(const QString& label, int pageNumber, const QImage& image);
int envPositiveInt(const char* name, int fallback);

void appendDrawnTextChars(std::vector<PdfPreviewWidget::TextChar>* out, const QString& text, const QFont& font,
                          const QRectF& rect, int flags, const QTransform& transform);
