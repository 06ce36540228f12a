# Legacy Office: the compound-file reader, the Word reader, the OfficeArt
# picture extraction, the parser entry with its pages, model JSON and
# adaptation, the Excel and PowerPoint streams, and the slide painter.
set(legacy_fuzz_support ${CMAKE_SOURCE_DIR}/tests/support/compound_file_writer.cpp)
set(legacy_fuzz_checks ${CMAKE_SOURCE_DIR}/tests/support/html_safety.cpp ${CMAKE_SOURCE_DIR}/tests/support/docmodel_checker.cpp)
glimra_add_fuzzer(fuzz_legacy_compound_file SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/legacy_office/fuzz_compound_file.cpp
  LIBS glimra_legacy_office)
glimra_add_fuzzer(fuzz_legacy_word SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/legacy_office/fuzz_word.cpp ${legacy_fuzz_support}
  LIBS glimra_legacy_office)
glimra_add_fuzzer(fuzz_legacy_office_art SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/legacy_office/fuzz_office_art.cpp
  LIBS glimra_legacy_office)
glimra_add_fuzzer(fuzz_legacy_parser SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/legacy_office/fuzz_legacy_parser.cpp
  ${legacy_fuzz_checks} LIBS glimra_legacy_office)
glimra_add_fuzzer(fuzz_legacy_streams SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/legacy_office/fuzz_legacy_streams.cpp
  ${legacy_fuzz_support} ${legacy_fuzz_checks} LIBS glimra_legacy_office)
glimra_add_fuzzer(fuzz_legacy_slide_painter SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/legacy_office/fuzz_legacy_slide_painter.cpp
  ${legacy_fuzz_support} LIBS glimra_legacy_office_renderers)
foreach(target fuzz_legacy_compound_file fuzz_legacy_word fuzz_legacy_office_art fuzz_legacy_parser fuzz_legacy_streams
               fuzz_legacy_slide_painter)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
endforeach()
