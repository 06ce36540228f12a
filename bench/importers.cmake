# The RTF, ODT and EPUB imports and the model's HTML page on generated 30-,
# 300- and 1000-page books (compare with bench/importers_vs_soffice.sh).
glimra_add_bench(bench_importers SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/importers/bench_importers.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/zip_fixture.cpp LIBS glimra_importers ZLIB::ZLIB)
