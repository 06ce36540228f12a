// The ODT import on a package: the input as is when it starts with "PK",
// else the input as content.xml (further parts after "--- <name>" lines,
// such as styles.xml or Pictures/a.png); then the model's page and dump.
#include "core/zip_archive.h"
#include "fuzz/importers/import_fuzz_common.h"
#include "importers/odt_import.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    import_fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    ZipArchive package;
    if (!package.openBuffer(import_fuzz::packageFrom(input, "content.xml")))
        return 0;
    docmodel::Document document;
    if (docmodel::buildOdtPreviewModelFromArchive(package, &document, nullptr))
        import_fuzz::checkModel(document);
    return 0;
}
