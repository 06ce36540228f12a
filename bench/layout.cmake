# Pagination of generated documents of 30, 300 and 1,000 pages.
glimra_add_bench(bench_layout SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/layout_bench.cpp
                 LIBS glimra_layout glimra_test_support Qt5::Gui)
