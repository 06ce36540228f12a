// The EPUB import on a package: the input as is when it starts with "PK",
// else a book whose one spine document OEBPS/Text/c.xhtml is the input
// (further parts after "--- <name>" lines, such as OEBPS/Images/a.png);
// then the model's page and dump.
#include "core/zip_archive.h"
#include "fuzz/importers/import_fuzz_common.h"
#include "importers/epub_import.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    import_fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QVector<zip_fixture::Entry> book = {
        {"META-INF/container.xml", "<container><rootfiles><rootfile full-path=\"OEBPS/content.opf\"/></rootfiles>"
                                   "</container>", false},
        {"OEBPS/content.opf", "<package><manifest><item id=\"c\" href=\"Text/c.xhtml\"/></manifest><spine>"
                              "<itemref idref=\"c\"/></spine></package>", false},
    };
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    ZipArchive package;
    if (!package.openBuffer(import_fuzz::packageFrom(input, "OEBPS/Text/c.xhtml", book)))
        return 0;
    docmodel::Document document;
    if (docmodel::buildEpubPreviewModelFromArchive(package, &document, nullptr))
        import_fuzz::checkModel(document);
    return 0;
}
