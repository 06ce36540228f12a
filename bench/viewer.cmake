# Start-to-first-page times of the real viewer program.
glimra_add_bench(bench_viewer SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/viewer_bench.cpp LIBS Qt5::Gui Qt5::Core)
target_compile_definitions(bench_viewer PRIVATE GLIMRA_BIN_DIR="$<TARGET_FILE_DIR:GlimraSettings>")
add_dependencies(bench_viewer GlimraSettings)
