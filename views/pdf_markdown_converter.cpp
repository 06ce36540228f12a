/*
 * Turns a PDF into one Markdown text with its images saved as PNG files beside it, and keeps the
 * outcome in a folder of its own for reuse. A conversion first asks the cache, then takes the
 * engine lock, asks again, and walks the pages in order, collecting text, image links and
 * warnings. The image counter is shared by the whole document, so it both enforces the limit and
 * numbers the files. The Markdown file is written after the images and the warnings, because its
 * presence alone marks a folder as complete.
 */
#include "views/pdf_markdown_converter.h"

#include "core/log.h"
#include "core/shared_file_reader.h"
#include "platform/file.h"
#include "platform/known_folders.h"
#include "views/pdfium_runtime.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include <mutex>

namespace {

// Trims each line and folds a run of blank lines into one, so paragraph breaks survive but gaps do
// not grow. For example "a \r\n\r\n\r\nb" becomes "a\n\nb".
QString normalizePageText(QString text)
{
    // CR LF has to go first: replacing lone CRs before it would turn each pair into two line
    // breaks, and so add blank lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList kept;
    bool lastEmpty = false;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (!line.isEmpty()) {
            kept << line;
            lastEmpty = false;
        } else if (!lastEmpty) {
            kept << line;
            lastEmpty = true;
        }
    }
    return kept.join(QLatin1Char('\n')).trimmed();
}

// Gives back a null image for anything that cannot be shown, which the caller reports as empty or
// too large. A raster over the pixel limit arrives here with its size but no pixels and takes that
// same way out.
QImage bitmapToImage(const pdf_engine::Bitmap& bitmap)
{
    // The products are computed in 64 bits so that large sizes cannot overflow int. 6000 x 4000 is
    // exactly the 24000000 allowed; 6001 x 4000 is refused. The stride check keeps QImage from
    // reading past the end of the buffer.
    if (bitmap.pixels.isEmpty() || bitmap.width < 1 || bitmap.height < 1 || bitmap.stride < 1
        || static_cast<long long>(bitmap.width) * bitmap.height > PdfiumMarkdownConverter::kMaxImagePixels
        || static_cast<long long>(bitmap.stride) * bitmap.height > bitmap.pixels.size())
        return QImage();
    const auto* data = reinterpret_cast<const uchar*>(bitmap.pixels.constData());
    switch (bitmap.format) {
    case pdf_engine::BitmapBGRA:
        // This QImage constructor only borrows the buffer, which dies with the caller's bitmap, so
        // a deep copy is returned.
        return QImage(data, bitmap.width, bitmap.height, bitmap.stride, QImage::Format_ARGB32).copy();
    case pdf_engine::BitmapBGRx:
        return QImage(data, bitmap.width, bitmap.height, bitmap.stride, QImage::Format_RGB32).copy();
    case pdf_engine::BitmapBGR:
        // RGB888 expects red first while these pixels have blue first. The swap also produces
        // pixels of its own, so no separate copy is needed.
        return QImage(data, bitmap.width, bitmap.height, bitmap.stride, QImage::Format_RGB888).rgbSwapped();
    case pdf_engine::BitmapGray:
        return QImage(data, bitmap.width, bitmap.height, bitmap.stride, QImage::Format_Grayscale8).copy();
    default:
        return QImage();
    }
}

// Written under a temporary name and renamed into place, so a crash or a
// second process never sees a half-written file. write(file) fills it.
template <typename Write>
bool saveAtomically(const QString& path, Write write)
{
    QSaveFile file(path);
    if (!platform::openOwnerOnly(&file))
        return false;
    // A failed write drops the temporary file and leaves whatever already stood at the path
    // untouched; only commit() replaces it.
    if (!write(file)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool saveBytesAtomically(const QString& path, const QByteArray& bytes)
{
    // A short write counts as a failure, so a truncated file is not committed.
    return saveAtomically(path, [&bytes](QSaveFile& file) { return file.write(bytes) == bytes.size(); });
}

bool saveImageAtomically(const QString& path, const QImage& image)
{
    return saveAtomically(path, [&image](QSaveFile& file) { return image.save(&file, "PNG"); });
}

// Returns the Markdown link for one image, or an empty string after adding a warning. imageObject
// is the image's place on the page, while imageIndex counts through the document and serves only
// for naming.
QString exportImage(pdf_engine::Page* page, int imageObject, const QString& cacheDir, int pageIndex, int imageIndex,
                    QStringList* warnings)
{
    int w = 0;
    int h = 0;
    if (!pdf_engine::imageSize(page, imageObject, &w, &h)) {
        *warnings << PdfiumMarkdownConverter::tr("Unable to export image on page %1.").arg(pageIndex + 1);
        return QString();
    }
    // Checked before decoding: a hostile image must not be inflated at all.
    if (w < 1 || h < 1 || static_cast<long long>(w) * h > PdfiumMarkdownConverter::kMaxImagePixels) {
        *warnings << PdfiumMarkdownConverter::tr("Image on page %1 is empty or too large and was skipped.").arg(pageIndex + 1);
        return QString();
    }
    // As the page draws it, else the image's own pixels.
    pdf_engine::Bitmap bitmap;
    // The second call runs only when the first fails. An oversized rendering still counts as
    // success, without pixels, so it ends in the warning below instead of falling back to the raw
    // image.
    if (!pdf_engine::renderedImageBitmap(page, imageObject, PdfiumMarkdownConverter::kMaxImagePixels, &bitmap)
        && !pdf_engine::imageBitmap(page, imageObject, &bitmap)) {
        *warnings << PdfiumMarkdownConverter::tr("Unable to export image on page %1.").arg(pageIndex + 1);
        return QString();
    }
    const QImage image = bitmapToImage(bitmap);
    if (image.isNull()) {
        *warnings << PdfiumMarkdownConverter::tr("Image on page %1 is empty or too large and was skipped.").arg(pageIndex + 1);
        return QString();
    }
    // With pageIndex 2 and imageIndex 4 this gives images/page-3-image-5.png. The link keeps this
    // relative form, so it resolves against the result's asset directory.
    const QString relative = QStringLiteral("images/page-%1-image-%2.png").arg(pageIndex + 1).arg(imageIndex + 1);
    const QString absolute = QDir(cacheDir).filePath(relative);
    platform::makePrivateFolder(QFileInfo(absolute).absolutePath());
    if (!saveImageAtomically(absolute, image)) {
        *warnings << PdfiumMarkdownConverter::tr("Unable to write PDF image cache: %1").arg(QFileInfo(absolute).fileName());
        return QString();
    }
    return QStringLiteral("![%1](%2)")
        .arg(PdfiumMarkdownConverter::tr("Page %1 image %2").arg(pageIndex + 1).arg(imageIndex + 1), relative);
}

// Adds to the document-wide *imageCount only for images that were really saved; a skipped one uses
// up neither the limit nor a number.
QStringList pageImagesMarkdown(pdf_engine::Page* page, const QString& cacheDir, int pageIndex, int* imageCount,
                               QStringList* warnings)
{
    QStringList lines;
    const QString limitReached =
        PdfiumMarkdownConverter::tr("The PDF image limit has been reached; remaining images were skipped.");
    // Past the limit, every page that draws anything says so again.
    if (*imageCount >= PdfiumMarkdownConverter::kMaxImagesPerDocument) {
        if (pdf_engine::hasContent(page))
            *warnings << limitReached;
        return lines;
    }
    const int objects = pdf_engine::imageCount(page);
    // A cancelled page ends the loop early with a partial list, which the caller then throws away.
    for (int i = 0; i < objects && !pdf_engine::wasCancelled(page); ++i) {
        if (*imageCount >= PdfiumMarkdownConverter::kMaxImagesPerDocument) {
            *warnings << limitReached;
            break;
        }
        const QString line = exportImage(page, i, cacheDir, pageIndex, *imageCount, warnings);
        if (!line.isEmpty()) {
            lines << line;
            ++*imageCount;
        }
    }
    return lines;
}

QString readUtf8(const QString& path, bool* ok)
{
    QFile file(path);
    *ok = file.open(QIODevice::ReadOnly | QIODevice::Text);
    return *ok ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

QString PdfiumMarkdownConverter::cacheDirectory(const QString& path)
{
    const QFileInfo info(path);
    // Path, size and modification time together form the key, so an edited or moved file gets a
    // different folder and an old result is not found for it. Changing the "v2" prefix makes all
    // existing entries miss.
    const QByteArray keyBytes = QByteArrayLiteral("v2|") + info.absoluteFilePath().toUtf8() + '|'
        + QByteArray::number(info.size()) + '|' + QByteArray::number(info.lastModified().toMSecsSinceEpoch());
    const QString key = QString::fromLatin1(QCryptographicHash::hash(keyBytes, QCryptographicHash::Sha1).toHex());
    QString base = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // Never the shared temporary folder: other users could read or plant files there.
    if (base.isEmpty())
        base = platform::userTempFolder();
    return QDir(base).absoluteFilePath(QStringLiteral("pdf-markdown-cache/%1").arg(key));
}

// A hit needs only a readable markdown.md. With a null result this is a pure test, and on a miss
// the result stays unchanged; a missing warnings.txt just yields an empty list.
bool PdfiumMarkdownConverter::readCache(const QString& cacheDir, office_markdown::ConversionResult* result)
{
    bool ok = false;
    const QString markdown = readUtf8(QDir(cacheDir).filePath(QStringLiteral("markdown.md")), &ok);
    if (!ok)
        return false;
    if (result) {
        result->markdown = markdown;
        result->assetDirectory = cacheDir;
        bool warningsOk = false;
        const QString warnings = readUtf8(QDir(cacheDir).filePath(QStringLiteral("warnings.txt")), &warningsOk);
        result->warnings = warningsOk ? warnings.split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();
    }
    return true;
}

// Write failures are not reported. If markdown.md could not be saved, the folder is no hit and the
// next call converts again.
void PdfiumMarkdownConverter::writeCache(const QString& cacheDir, const office_markdown::ConversionResult& result)
{
    platform::makePrivateFolder(cacheDir);
    const QDir dir(cacheDir);
    // Markdown last: its presence is what makes the folder a cache hit.
    saveBytesAtomically(dir.filePath(QStringLiteral("warnings.txt")), result.warnings.join(QLatin1Char('\n')).toUtf8());
    saveBytesAtomically(dir.filePath(QStringLiteral("markdown.md")), result.markdown.toUtf8());
}

bool PdfiumMarkdownConverter::convertFileToMarkdown(const QString& path, office_markdown::ConversionResult* result,
                                                    QString* error, const RenderToken& cancel)
{
    TraceSpan span(L"GlimraHost", L"PdfiumMarkdownConverter.convertFileToMarkdown", QStringLiteral("path=") + path);
    // Cleared up front so that the failing returns below do not leave an earlier conversion's data
    // in the result.
    if (result) {
        result->markdown.clear();
        result->assetDirectory.clear();
        result->warnings.clear();
    }
    QByteArray bytes;
    QString readError;
    // Reading comes before the cache lookup, so a file that cannot be read fails even when a
    // cached conversion of it exists.
    if (!SharedFileReader::readAll(path, &bytes, &readError)) {
        if (error)
            *error = readError;
        return false;
    }
    if (bytes.isEmpty()) {
        if (error)
            *error = tr("PDF file is empty.");
        return false;
    }
    const QString cacheDir = cacheDirectory(path);
    if (readCache(cacheDir, result)) {
        writeLog(L"GlimraHost", QStringLiteral("PdfiumMarkdownConverter.cacheHit"));
        return true;
    }

    // Held until the function returns, because the engine calls are not thread-safe. Other users
    // of the engine wait for the whole conversion, which is why cache hits are answered before
    // this point.
    std::lock_guard<std::mutex> lock(pdfium_runtime::globalMutex());
    pdfium_runtime::ensureLibrary();
    // Another thread may have converted the same file while this one waited for the lock.
    if (readCache(cacheDir, result)) {
        writeLog(L"GlimraHost", QStringLiteral("PdfiumMarkdownConverter.cacheHitAfterLock"));
        return true;
    }
    // Clears images left by a conversion that did not reach markdown.md, so they do not mix with
    // the new ones.
    QDir(cacheDir).removeRecursively();
    platform::makePrivateFolder(cacheDir);

    pdf_engine::Document* document = pdf_engine::loadMemDocument(bytes, nullptr);
    if (!document) {
        if (error)
            *error = tr("This PDF cannot be read. It may be corrupted or encrypted.");
        return false;
    }
    const int count = pdf_engine::pageCount(document);
    QStringList sections;
    QStringList warnings;
    int imageCount = 0;
    for (int i = 0; i < count && !isCancelled(cancel); ++i) {
        pdf_engine::Page* page = pdf_engine::loadPage(document, i, cancel);
        // A page that fails to load is left out and the rest still convert. If it failed through
        // cancellation, the loop condition ends the walk.
        if (!page)
            continue;
        const QString text = pdf_engine::pageText(page);
        const QStringList images = pageImagesMarkdown(page, cacheDir, i, &imageCount, &warnings);
        pdf_engine::closePage(page);
        // The text and images may be cut short by the cancellation, so they are dropped; the page
        // has already been closed.
        if (isCancelled(cancel))
            break;
        QStringList parts;
        const QString normalized = normalizePageText(text);
        if (!normalized.isEmpty())
            parts << normalized;
        parts << images;
        const QString body = parts.join(QStringLiteral("\n\n")).trimmed();
        if (body.isEmpty())
            continue;
        // A single-page document gets no page heading. Otherwise the number is the page's real
        // position: if page 2 of 3 is empty, the headings read 1 and 3.
        sections << (count == 1 ? body : tr("## Page %1\n\n%2").arg(i + 1).arg(body));
    }
    pdf_engine::closeDocument(document);
    if (isCancelled(cancel)) {
        // What was written so far is no cache: without markdown.md it is never read.
        QDir(cacheDir).removeRecursively();
        // Nobody waits for this message any more: it stays in English, as in the log.
        if (error)
            *error = QStringLiteral("The conversion was stopped.");
        return false;
    }
    // Images alone are enough to make a section, so this is reached only when no page gave text or
    // an image. Nothing is cached, and a later call tries again.
    if (sections.isEmpty()) {
        if (error)
            *error = tr("No text that can be converted to Markdown was extracted from this PDF.");
        return false;
    }
    if (result) {
        QString title = QFileInfo(path).completeBaseName().trimmed();
        if (title.isEmpty())
            title = tr("PDF Document");
        // The multi-argument arg() fills both places in one pass, so a "%2" inside the file name
        // is not taken for a placeholder.
        result->markdown = QStringLiteral("# %1\n\n%2").arg(title, sections.join(QStringLiteral("\n\n---\n\n")));
        result->assetDirectory = cacheDir;
        result->warnings << warnings;
        writeCache(cacheDir, *result);
    }
    return true;
}
