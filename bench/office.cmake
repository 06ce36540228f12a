# Time to the first page image through the Office renderer for generated DOCX
# documents and a workbook (compare with bench/office_peer.sh).
glimra_add_bench(bench_office SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/office_bench.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/office_compare.cpp ${CMAKE_CURRENT_SOURCE_DIR}/office_compare.h
  LIBS glimra_office glimra_renderers glimra_test_support Qt5::Widgets Qt5::Test)
