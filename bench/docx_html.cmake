# buildDocxHtml on generated 30-, 300- and 1000-page documents (compare with
# bench/docx_html_vs_soffice.sh).
glimra_add_bench(bench_docx_html SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/docx_html/bench_docx_html.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/zip_fixture.cpp LIBS glimra_docx_html ZLIB::ZLIB)
