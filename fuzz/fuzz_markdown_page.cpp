// md4c passes a file's bytes through to its output as they are, malformed
// UTF-8 included; the page writer decodes that output a block at a time. Its
// page must equal Qt's decoding of the whole output at once, and its notes
// on markup must equal a plain search, wherever chunks and blocks split.
#include "markdown/markdown_dialect.h"
#include "markdown/page_writer.h"

#include <QByteArray>
#include <QString>

#include <md4c-html.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void appendBytes(const MD_CHAR* text, MD_SIZE size, void* userdata)
{
    static_cast<std::string*>(userdata)->append(text, size);
}

bool containsAnyCase(const std::string& text, const char* tag)
{
    const std::size_t length = std::char_traits<char>::length(tag);
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        std::size_t i = 0;
        while (i < length && at + i < text.size()
               && (text[at + i] >= 'A' && text[at + i] <= 'Z' ? text[at + i] + 32 : text[at + i]) == tag[i])
            ++i;
        if (i == length)
            return true;
    }
    return false;
}

// Qt drops a byte-order mark that starts the text; the writer keeps it.
QString decodedWhole(const std::string& bytes)
{
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        return QChar(0xFEFF) + QString::fromUtf8(bytes.data() + 3, int(bytes.size() - 3));
    return QString::fromUtf8(bytes.data(), int(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const auto* text = reinterpret_cast<const char*>(data + 2);
    const std::size_t length = size - 2;
    std::string expected;
    QString page;
    // A small first size, so the page grows.
    markdown::PageWriter writer(page, data[1]);
    if (data[0] & 1) {
        // md4c's own chunks, from a QByteArray as the renderer hands it over
        // (its bytes end in a NUL).
        const QByteArray markdown(text, int(length));
        std::string html;
        md_html(markdown.constData(), MD_SIZE(length), &appendBytes, &html, markdown::kParserFlags,
                MD_HTML_FLAG_SKIP_UTF8_BOM);
        md_html(markdown.constData(), MD_SIZE(length), &markdown::PageWriter::append, &writer, markdown::kParserFlags,
                MD_HTML_FLAG_SKIP_UTF8_BOM);
        expected = html;
    } else {
        // The raw bytes in chunks of 1 to 32 bytes, after a padding that
        // moves them across the end of the first 64 KiB block.
        expected.assign(65536 - 64 + std::size_t(data[1]) % 128, 'a');
        writer.write(expected.data(), qsizetype(expected.size()));
        const std::size_t chunk = 1 + (data[0] >> 3) % 32;
        for (int copy = 0; copy < 2; ++copy) {
            for (std::size_t at = 0; at < length; at += chunk)
                writer.write(text + at, qsizetype(std::min(chunk, length - at)));
            expected.append(text, length);
        }
    }
    if (!writer.finish(QLatin1String("")))
        std::abort();
    if (page != decodedWhole(expected))
        std::abort();
    const bool mathOrDiagrams = expected.find("<x-equation") != std::string::npos
        || expected.find("<code class=\"language-mermaid\">") != std::string::npos;
    if (writer.hasMathOrDiagrams() != mathOrDiagrams || writer.hasImages() != containsAnyCase(expected, "<img"))
        std::abort();
    return 0;
}
