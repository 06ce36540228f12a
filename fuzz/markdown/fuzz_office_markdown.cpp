// Word, PowerPoint and Excel packages come from outside. Every input must end
// in Markdown or an error, and the Markdown must never hold raw HTML or a
// picture that lies outside the conversion's cache folder.
#include "markdown/markdown_dialect.h"
#include "markdown/office_markdown.h"
#include "core/document_format.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <md4c.h>

#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir& workFolder()
{
    static QTemporaryDir folder;
    return folder;
}

struct Check {
    QString assetDirectory;
};

QString attributeText(const MD_ATTRIBUTE& attribute)
{
    return QString::fromUtf8(attribute.text, int(attribute.size));
}

// A picture's destination names a file inside the cache folder.
bool insideCache(const QString& destination, const QString& cache)
{
    const QString path = QUrl::fromPercentEncoding(destination.toUtf8());
    if (cache.isEmpty() || path.isEmpty() || QDir::isAbsolutePath(path) || path.contains(QLatin1Char(':')))
        return false;
    return QDir::cleanPath(cache + QLatin1Char('/') + path).startsWith(cache + QLatin1Char('/'));
}

int enterBlock(MD_BLOCKTYPE type, void*, void*)
{
    if (type == MD_BLOCK_HTML)
        std::abort();
    return 0;
}

int enterSpan(MD_SPANTYPE type, void* detail, void* userdata)
{
    auto* check = static_cast<Check*>(userdata);
    if (type == MD_SPAN_IMG) {
        const auto* image = static_cast<const MD_SPAN_IMG_DETAIL*>(detail);
        if (!insideCache(attributeText(image->src), check->assetDirectory))
            std::abort();
    }
    return 0;
}

int text(MD_TEXTTYPE type, const MD_CHAR*, MD_SIZE, void*)
{
    if (type == MD_TEXT_HTML)
        std::abort();
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The cache lands below the temporary folder, never in the user's data.
    qputenv("XDG_DATA_HOME", QFile::encodeName(workFolder().filePath(QStringLiteral("data"))));
    QCoreApplication::setApplicationName(QStringLiteral("fuzz_office_markdown"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const char* const kSuffixes[] = {"docx", "pptx", "xlsx"};
    const QString path = workFolder().filePath(QStringLiteral("input.") + QLatin1String(kSuffixes[data[0] % 3]));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    }

    // Detected once, as the dispatch does before the converter runs.
    const FormatDetection detection = detectDocumentFormat(path);
    office_markdown::ConversionResult result;
    QString error;
    if (office_markdown::convert(path, resolveDocumentFormat(detection, path), &result, &error)) {
        if (result.markdown.isEmpty() || !result.markdown.endsWith(QLatin1Char('\n')))
            std::abort();
        Check check {QDir::cleanPath(result.assetDirectory)};
        MD_PARSER parser {};
        parser.flags = markdown::kParserFlags;
        parser.enter_block = &enterBlock;
        parser.leave_block = [](MD_BLOCKTYPE, void*, void*) { return 0; };
        parser.enter_span = &enterSpan;
        parser.leave_span = [](MD_SPANTYPE, void*, void*) { return 0; };
        parser.text = &text;
        const QByteArray utf8 = result.markdown.toUtf8();
        md_parse(utf8.constData(), MD_SIZE(utf8.size()), &parser, &check);
    } else if (error.isEmpty()) {
        std::abort();
    }
    // Every input is a new file version with a cache folder of its own.
    if (!result.assetDirectory.isEmpty())
        QDir(result.assetDirectory).removeRecursively();
    return 0;
}
