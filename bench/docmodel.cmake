# The DOCX import on generated 30-, 300- and 1000-page documents (compare with
# bench/docmodel_vs_soffice.sh).
glimra_add_bench(bench_docmodel SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/docmodel/bench_docmodel.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/zip_fixture.cpp LIBS glimra_docmodel ZLIB::ZLIB)
