# Outside input of the calculation core: number-format codes and formulas from workbooks.
glimra_add_fuzzer(fuzz_number_format SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/spreadsheet/fuzz_number_format.cpp
  LIBS glimra_spreadsheet)
glimra_add_fuzzer(fuzz_formula SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/spreadsheet/fuzz_formula.cpp
  LIBS glimra_spreadsheet)
foreach(target fuzz_number_format fuzz_formula)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
endforeach()
