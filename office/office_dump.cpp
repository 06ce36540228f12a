#include "office/office_dump.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>

namespace {

// Dump pages are read by scripts and tests, not kept: zlib's fastest level
// (Qt maps PNG quality 80 to it) writes them in well under half the time of
// the default level for about a tenth more bytes, still lossless.
constexpr int kDumpPngQuality = 80;

QString dumpFileName(const QString& pattern, const QString& label, int pageNumber)
{
    return pattern.arg(label).arg(pageNumber, 3, 10, QLatin1Char('0'));
}

} // namespace

bool writeDumpPage(const QString& folder, const QString& label, int pageNumber, const QImage& image)
{
    static const QString kPngName = QStringLiteral("%1-page-%2.png");
    static const QString kJpegName = QStringLiteral("%1-page-%2.jpg");
    if (folder.isEmpty() || image.isNull())
        return false;
    QDir dir(folder);
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        return false;
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    // A writer that gives up (a page past the format's size limit) leaves an
    // empty file behind, which would read as a page painted blank.
    const QString png = dir.filePath(dumpFileName(kPngName, label, pageNumber));
    QImageWriter writer(png, "png");
    writer.setQuality(kDumpPngQuality);
    if (writer.write(opaque))
        return true;
    QFile::remove(png);
    const QString jpeg = dir.filePath(dumpFileName(kJpegName, label, pageNumber));
    if (opaque.save(jpeg, "JPEG", 92))
        return true;
    QFile::remove(jpeg);
    return false;
}

bool showDumpedPages(const RenderRequest& request, PageReceiver& target, const QString& label, QString* error,
                     const std::function<bool(const OfficePageJob& job)>& produce)
{
    OfficePageJob job =
        officePageJob(request, target.preferredRenderWidth(), officePageOptions(request.switches, label));
    const bool dumpOnly = job.options.dump.only;
    std::vector<QImage> pages;
    job.onPage = [&](QImage image) {
        if (!dumpOnly)
            pages.push_back(std::move(image));
        return true;
    };
    job.onSlide = [&job](PptxRenderedPage page) { return job.onPage(std::move(page.image)); };
    if (!produce(job))
        return false;
    return dumpOnly || target.setPages(pages, error);
}
