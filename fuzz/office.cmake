# The Office renderer's readers of outside input: the grid pages' own workbook
# reader and painter, the compound-file probe behind Office suffixes, the
# DOCX page path (import, pagination, first page), PowerPoint slides at 320 px
# (at most three) and the presentation text document.
glimra_add_fuzzer(fuzz_xlsx_pages SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/office/fuzz_xlsx_pages.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/zip_fixture.cpp LIBS glimra_office ZLIB::ZLIB)
glimra_add_fuzzer(fuzz_compound_probe SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/office/fuzz_compound_probe.cpp
  LIBS glimra_core)
glimra_add_fuzzer(fuzz_docx_pages SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/office/fuzz_docx_pages.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/zip_fixture.cpp LIBS glimra_office ZLIB::ZLIB)
foreach(target fuzz_pptx_slides fuzz_pptx_text_document)
  glimra_add_fuzzer(${target} SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/office/${target}.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/zip_fixture.cpp ${CMAKE_SOURCE_DIR}/tests/support/pptx_package.cpp
    LIBS glimra_office ZLIB::ZLIB)
endforeach()
foreach(target fuzz_xlsx_pages fuzz_compound_probe fuzz_docx_pages fuzz_pptx_slides fuzz_pptx_text_document)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
endforeach()
