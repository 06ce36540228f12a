# Hot paths of the core: opening Office packages and sniffing file formats.
# Packages are written by the tests' ZIP writer; reading goes through ZipArchive.
glimra_add_bench(bench_core SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/core/bench_core.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/zip_fixture.cpp LIBS glimra_core ZLIB::ZLIB)
