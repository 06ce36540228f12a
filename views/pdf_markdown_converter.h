#pragma once

#include "core/background_work.h"
#include "core/conversion_result.h"

#include <QCoreApplication>
#include <QString>

// PDF to Markdown: each page's text and images, cached on disk per file version.
class PdfiumMarkdownConverter {
    Q_DECLARE_TR_FUNCTIONS(PdfiumMarkdownConverter)

public:
    // Limits of one conversion.
    static constexpr int kMaxImagesPerDocument = 80;
    static constexpr long long kMaxImagePixels = 24000000;

    // Once `cancel` is set the conversion stops, within the page it is at, and
    // fails with nothing cached.
    static bool convertFileToMarkdown(const QString& path, office_markdown::ConversionResult* result, QString* error,
                                      const RenderToken& cancel = nullptr);
    static QString cacheDirectory(const QString& path);
    static bool readCache(const QString& cacheDir, office_markdown::ConversionResult* result);
    static void writeCache(const QString& cacheDir, const office_markdown::ConversionResult& result);
};
