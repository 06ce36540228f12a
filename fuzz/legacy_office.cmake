# Legacy Office: the compound-file reader, the Word reader and the OfficeArt picture extraction.
set(legacy_fuzz_support ${CMAKE_SOURCE_DIR}/tests/support/compound_file_writer.cpp)
glimra_add_fuzzer(fuzz_legacy_compound_file SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/legacy_office/fuzz_compound_file.cpp
  LIBS glimra_legacy_office)
glimra_add_fuzzer(fuzz_legacy_word SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/legacy_office/fuzz_word.cpp ${legacy_fuzz_support}
  LIBS glimra_legacy_office)
glimra_add_fuzzer(fuzz_legacy_office_art SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/legacy_office/fuzz_office_art.cpp
  LIBS glimra_legacy_office)
foreach(target fuzz_legacy_compound_file fuzz_legacy_word fuzz_legacy_office_art)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
endforeach()
