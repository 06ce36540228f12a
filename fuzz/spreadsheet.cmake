# Outside input of the spreadsheet engine: number-format codes and formulas
# from workbooks, whole workbook packages, and worksheet XML.
glimra_add_fuzzer(fuzz_number_format SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/spreadsheet/fuzz_number_format.cpp
  LIBS glimra_spreadsheet)
glimra_add_fuzzer(fuzz_formula SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/spreadsheet/fuzz_formula.cpp
  LIBS glimra_spreadsheet)
glimra_add_fuzzer(fuzz_xlsx_session SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/spreadsheet/fuzz_xlsx_session.cpp
  LIBS glimra_spreadsheet)
glimra_add_fuzzer(fuzz_xlsx_sheet SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/spreadsheet/fuzz_xlsx_sheet.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/zip_fixture.cpp LIBS glimra_spreadsheet ZLIB::ZLIB)
foreach(target fuzz_number_format fuzz_formula fuzz_xlsx_session fuzz_xlsx_sheet)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
endforeach()
