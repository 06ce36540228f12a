#include "office/office_dump.h"

#include "views/pdf_preview_widget.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

QString dumpFolder()
{
    return QString::fromLocal8Bit(qgetenv("GLIMRA_OFFICE_DUMP_DIR"));
}

QString dumpFileName(const QString& pattern, const QString& label, int pageNumber)
{
    return pattern.arg(label).arg(pageNumber, 3, 10, QLatin1Char('0'));
}

} // namespace

void writeDumpPage(const QString& label, int pageNumber, const QImage& image)
{
    static const QString kPngName = QStringLiteral("%1-page-%2.png");
    static const QString kJpegName = QStringLiteral("%1-page-%2.jpg");
    const QString folder = dumpFolder();
    if (folder.isEmpty() || image.isNull())
        return;
    QDir dir(folder);
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        return;
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    // A writer that gives up (a page past the format's size limit) leaves an
    // empty file behind, which would read as a page painted blank.
    const QString png = dir.filePath(dumpFileName(kPngName, label, pageNumber));
    if (opaque.save(png))
        return;
    QFile::remove(png);
    const QString jpeg = dir.filePath(dumpFileName(kJpegName, label, pageNumber));
    if (!opaque.save(jpeg, "JPEG", 92))
        QFile::remove(jpeg);
}

int envPositiveInt(const char* name, int fallback)
{
    bool ok = false;
    const int value = QString::fromLocal8Bit(qgetenv(name)).toInt(&ok, 10);
    return ok && value > 0 ? value : fallback;
}

bool officeDumpEnabled()
{
    return !dumpFolder().isEmpty();
}

bool officeDumpOnly()
{
    return !qEnvironmentVariableIsEmpty("GLIMRA_OFFICE_DUMP_ONLY");
}

bool showDumpedPages(PdfPreviewWidget& target, QString* error,
                     const std::function<bool(const PageImageCallback& collect)>& produce)
{
    const bool dumpOnly = officeDumpOnly();
    std::vector<QImage> pages;
    const PageImageCallback collect = [&](QImage image) {
        if (!dumpOnly)
            pages.push_back(std::move(image));
        return true;
    };
    if (!produce(collect))
        return false;
    return dumpOnly || target.setPages(pages, error);
}
