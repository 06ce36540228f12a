# Hot paths of the calculation core: number formatting and formula evaluation.
glimra_add_bench(bench_spreadsheet SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/spreadsheet/bench_spreadsheet.cpp
  LIBS glimra_spreadsheet)
# The XLSX path of the sheet view: first snapshot and whole-sheet parse; also
# writes and checks the files of bench/spreadsheet/compare_libreoffice.sh.
glimra_add_bench(bench_xlsx SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/spreadsheet/bench_xlsx.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/zip_fixture.cpp LIBS glimra_spreadsheet glimra_views Qt5::Test ZLIB::ZLIB)
