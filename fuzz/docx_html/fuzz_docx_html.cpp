// The DOCX HTML builder on packages made from the input, with the HTML
// safety check on everything it writes. An input starting with "PK" is a
// ZIP package as is; any other is word/document.xml, optionally followed by
// further parts, each after a line "--- <part name>".
#include "core/zip_archive.h"
#include "docx_html/docx_html.h"
#include "tests/support/html_safety.h"
#include "tests/support/zip_fixture.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>

namespace {

// For example, "a", a line "--- b" and then "c" give word/document.xml with "a" and a part b with
// "c".
QByteArray packageFrom(const QByteArray& input)
{
    if (input.startsWith("PK"))
        return input;
    QVector<zip_fixture::Entry> entries;
    QByteArray name = "word/document.xml";
    int start = 0;
    for (;;) {
        // The search needs a line break at or after start, so a marker line directly after another
        // one is data of the part before it.
        const int marker = input.indexOf("\n--- ", start);
        const QByteArray data = input.mid(start, marker < 0 ? -1 : marker - start);
        entries.append(zip_fixture::Entry {name, data, false});
        if (marker < 0)
            break;
        const int lineEnd = input.indexOf('\n', marker + 5);
        name = input.mid(marker + 5, lineEnd < 0 ? -1 : lineEnd - marker - 5).trimmed();
        // A marker line without an end has no data after it, and its part is dropped.
        if (lineEnd < 0)
            break;
        start = lineEnd + 1;
    }
    return zip_fixture::build(entries);
}

// The checker returns a description of the first problem it reports, and an empty string means the
// HTML passed.
void expectSafe(const QString& html, const html_safety::Rules& rules)
{
    const QString problem = html_safety::check(html, rules);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "unsafe HTML: %s\n", problem.toUtf8().constData());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Must be set before the application is constructed, since Qt picks its platform plugin then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    Q_UNUSED(app);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    ZipArchive package;
    if (!package.openBuffer(packageFrom(input)))
        return 0;
    DocxHtmlResult result;
    // The parity of the length picks the mode, so no input byte is spent on it.
    result.inlineFloatingObjects = size % 2 == 0;
    QString error;
    if (!docx_html::buildDocxHtml(package, &result, &error))
        return 0;
    // The rules depend on the images of this result, so they can only be made after the build.
    const html_safety::Rules rules = html_safety::docxHtmlRules(result.images);
    expectSafe(result.html, rules);
    expectSafe(result.headerHtml, rules);
    expectSafe(result.footerHtml, rules);
    expectSafe(result.watermarkHtml, rules);
    for (const QString& block : result.blocks)
        expectSafe(block, rules);
    // The palette step returns new HTML, which has to pass the same rules again.
    expectSafe(docx_html::adaptDocxHtmlToPalette(result.html), rules);
    return 0;
}
