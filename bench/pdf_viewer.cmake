# The standalone viewer's peak memory and time on long PDF books, beside mutool draw.
glimra_add_bench(bench_pdf_viewer SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/pdf_viewer_bench.cpp LIBS Qt5::Gui Qt5::Core)
target_compile_definitions(bench_pdf_viewer PRIVATE GLIMRA_BIN_DIR="$<TARGET_FILE_DIR:GlimraSettings>")
add_dependencies(bench_pdf_viewer GlimraSettings)
