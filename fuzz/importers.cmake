# The RTF, ODT and EPUB imports, each followed by the model's HTML page and
# JSON dump: the model checker and the HTML safety check on every output.
foreach(target fuzz_rtf_import fuzz_odt_import fuzz_epub_import)
  glimra_add_fuzzer(${target} SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/importers/${target}.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/importers/import_fuzz_common.h
    ${CMAKE_SOURCE_DIR}/tests/support/docmodel_checker.cpp ${CMAKE_SOURCE_DIR}/tests/support/html_safety.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/zip_fixture.cpp
    LIBS glimra_importers ZLIB::ZLIB)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
endforeach()
