glimra_add_bench(bench_markdown SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/markdown_bench.cpp
                 LIBS glimra_markdown md4c::md4c-html Qt5::Widgets)
