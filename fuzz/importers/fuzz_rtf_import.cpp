// The RTF import on the input bytes, then the model's page and dump.
#include "fuzz/importers/import_fuzz_common.h"
#include "importers/rtf_import.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    import_fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray input(reinterpret_cast<const char*>(data), int(size));
    // Most inputs should reach the scanner, not stop at the signature.
    if (!input.startsWith("{\\rtf"))
        input.prepend("{\\rtf1 ");
    docmodel::Document document;
    if (docmodel::buildRtfPreviewModelFromBytes(input, &document, nullptr))
        import_fuzz::checkModel(document);
    return 0;
}
