# The update download and its checks beside curl and sha256sum, and the
# settings program's start to a saved screenshot.
glimra_add_bench(bench_settings SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/settings/settings_bench.cpp
  LIBS glimra_settings glimra_test_support Qt5::Test)
target_compile_definitions(bench_settings PRIVATE GLIMRA_BIN_DIR="$<TARGET_FILE_DIR:GlimraSettings>")
add_dependencies(bench_settings GlimraSettings)
