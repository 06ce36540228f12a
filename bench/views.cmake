glimra_add_bench(bench_views SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/views_bench.cpp LIBS glimra_light_renderers)
