# The Office renderer's readers of outside input: the grid pages' own workbook
# reader and painter, the compound-file probe behind Office suffixes, and the
# DOCX page path (import, pagination, first page).
glimra_add_fuzzer(fuzz_xlsx_pages SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/office/fuzz_xlsx_pages.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/zip_fixture.cpp LIBS glimra_office ZLIB::ZLIB)
glimra_add_fuzzer(fuzz_compound_probe SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/office/fuzz_compound_probe.cpp
  LIBS glimra_core)
glimra_add_fuzzer(fuzz_docx_pages SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/office/fuzz_docx_pages.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/zip_fixture.cpp LIBS glimra_office ZLIB::ZLIB)
foreach(target fuzz_xlsx_pages fuzz_compound_probe fuzz_docx_pages)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
endforeach()
