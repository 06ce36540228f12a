# The host as its handler meets it: start to listening, Create to pixels and
# the SetRect round trip. Needs an X display: bench/host_bench.sh gives one.
glimra_add_bench(bench_host SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/host_bench.cpp LIBS glimra_host)
target_compile_definitions(bench_host PRIVATE GLIMRA_HOST_PROGRAM="$<TARGET_FILE:GlimraHost>")
add_dependencies(bench_host GlimraHost)
