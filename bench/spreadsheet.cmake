# Hot paths of the calculation core: number formatting and formula evaluation.
glimra_add_bench(bench_spreadsheet SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/spreadsheet/bench_spreadsheet.cpp
  LIBS glimra_spreadsheet)
