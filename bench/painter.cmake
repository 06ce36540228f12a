# Page and chart painting and layout-cache hits against misses (compare with
# bench/painter_vs_mutool.sh).
glimra_add_bench(bench_painter SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/painter_bench.cpp LIBS glimra_layout Qt5::Gui)
