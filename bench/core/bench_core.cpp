/*
 * Times three jobs on generated input: opening a DOCX-shaped zip and reading its main part,
 * reading and parsing that part from an open archive, and detecting the format of 1,000 files. The
 * input is created under benchDir() before each timed loop starts. Packages are reused when their
 * file already exists, and the mixed folder is remembered in a static list. That folder also takes
 * in the 100-paragraph package, so it shares a file with the open benchmark.
 */
#include "core/document_format.h"
#include "core/ooxml.h"
#include "core/zip_archive.h"

#include "bench/bench_files.h"
#include "tests/support/zip_fixture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using bench_files::benchDir;

QByteArray documentXml(int paragraphs)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                     "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>";
    for (int i = 0; i < paragraphs; ++i) {
        xml += "<w:p><w:pPr><w:pStyle w:val=\"Normal\"/></w:pPr><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">"
               "Paragraph ";
        xml += QByteArray::number(i);
        xml += " of a generated document, long enough to look like ordinary prose.</w:t></w:r></w:p>";
    }
    xml += "</w:body></w:document>";
    return xml;
}

// A DOCX-shaped package of about `paragraphs` paragraphs, written once per size.
QString docxPackage(int paragraphs)
{
    // The paragraph count is part of the name, so each size has its own file. An existing file is
    // returned as it is, so a changed generator has no effect until that file is gone.
    const QString path = benchDir().path() + QStringLiteral("/doc-%1.docx").arg(paragraphs);
    if (QFile::exists(path))
        return path;
    const QByteArray types = "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                             "content-types\"><Override PartName=\"/word/document.xml\" ContentType=\"application/"
                             "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>";
    const QByteArray rels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                            "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                            "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>";
    const QByteArray document = documentXml(paragraphs);
    const QByteArray styles = "<w:styles/>";
    // 256 KiB of one repeated byte gives the package a bulky media entry that the benchmarks here
    // never ask for.
    const QByteArray image(256 * 1024, '\x5a');
    const QByteArray package = zip_fixture::build({
        {"[Content_Types].xml", types},
        {"_rels/.rels", rels},
        {"word/document.xml", document},
        {"word/styles.xml", styles},
        {"word/media/image1.png", image},
    });
    QFile file(path);
    // A failed or short write removes the file, because the existence check above would otherwise
    // hand a truncated package to the next call.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(package) != package.size()) {
        file.remove();
        return QString();
    }
    return path;
}

void BM_OpenDocxAndReadDocument(benchmark::State& state)
{
    const QString path = docxPackage(int(state.range(0)));
    std::int64_t bytes = 0;
    for (auto _ : state) {
        // A new archive per iteration keeps the cost of opening inside the measurement.
        ZipArchive zip;
        if (!zip.openPackage(path)) {
            // SkipWithError does not leave a range-based loop, so the break has to.
            state.SkipWithError("package did not open");
            break;
        }
        const QByteArray part = zip.readPart(QStringLiteral("word/document.xml"));
        bytes += part.size();
        benchmark::DoNotOptimize(part.constData());
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_OpenDocxAndReadDocument)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ReadAndParseDocumentPart(benchmark::State& state)
{
    // Opened once before the loop, so only reading the part and parsing it are timed.
    ZipArchive zip;
    if (!zip.openPackage(docxPackage(int(state.range(0))))) {
        state.SkipWithError("package did not open");
        return;
    }
    for (auto _ : state) {
        pugi::xml_document document;
        const bool ok = ooxml::parseXml(zip.readPart(QStringLiteral("word/document.xml")), document);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(ooxml::descendant(document, "body"));
    }
}
BENCHMARK(BM_ReadAndParseDocumentPart)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A folder of 1,000 files of mixed kinds, as a file manager would list them.
QStringList mixedFolder()
{
    static QStringList paths;
    if (!paths.isEmpty())
        return paths;
    const QString dir = benchDir().path() + QStringLiteral("/mixed");
    QDir().mkpath(dir);
    QByteArray docx;
    {
        QFile file(docxPackage(100));
        if (file.open(QIODevice::ReadOnly))
            docx = file.readAll();
    }
    // The explicit length fixes the prefix at 8 bytes. With 65536 zero bytes after it, the name
    // below starts at offset 65544, each letter followed by a zero byte as in UTF-16LE.
    QByteArray ole("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    ole.append(QByteArray(64 * 1024, '\0'));
    for (char c : QByteArray("Workbook"))
        ole.append(c).append('\0');
    const QByteArray kinds[] = {
        "%PDF-1.7\n" + QByteArray(4096, 'p'), docx, ole, QByteArray(8192, 't'), "a,b,c\n1,2,3\n",
        "{\\rtf1\\ansi text}",
    };
    // Must stay in the order of kinds, since one index picks both content and suffix: i = 7 gives
    // 7 % 6 = 1, so file7.docx holds the package.
    const char* suffixes[] = {"pdf", "docx", "xls", "txt", "csv", "rtf"};
    for (int i = 0; i < 1000; ++i) {
        const int kind = i % 6;
        const QString path = dir + QStringLiteral("/file%1.%2").arg(i).arg(QLatin1String(suffixes[kind]));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(kinds[kind]);
        paths.append(path);
    }
    return paths;
}

void BM_Detect1000Files(benchmark::State& state)
{
    const QStringList paths = mixedFolder();
    for (auto _ : state) {
        int known = 0;
        for (const QString& path : paths)
            known += detectDocumentFormat(path).format != DocumentFormat::Unknown;
        benchmark::DoNotOptimize(known);
    }
    // Items are files, so the reported rate is files detected per second.
    state.SetItemsProcessed(state.iterations() * paths.size());
}
BENCHMARK(BM_Detect1000Files)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
