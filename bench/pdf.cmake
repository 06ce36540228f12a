# The page view's PDF path against mutool draw, and per-page extraction.
glimra_add_bench(bench_pdf SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/pdf_bench.cpp LIBS glimra_views glimra_core)
