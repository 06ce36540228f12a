# Hot paths of the core: opening Office packages and sniffing file formats.
glimra_add_bench(bench_core SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/core/bench_core.cpp
  LIBS glimra_core PkgConfig::LIBZIP)
