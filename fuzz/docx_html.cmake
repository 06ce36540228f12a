# DOCX packages to HTML, with the HTML safety check on every output.
glimra_add_fuzzer(fuzz_docx_html SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/docx_html/fuzz_docx_html.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/zip_fixture.cpp ${CMAKE_SOURCE_DIR}/tests/support/html_safety.cpp
  LIBS glimra_docx_html ZLIB::ZLIB)
target_include_directories(fuzz_docx_html PRIVATE ${CMAKE_SOURCE_DIR})
