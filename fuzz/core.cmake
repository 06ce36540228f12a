# Parsers of outside input in the core: content sniffing, ZIP packages, XML parts,
# the table bound of HTML handed to the rich-text engine.
glimra_add_fuzzer(fuzz_format_detection SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/core/fuzz_format_detection.cpp
  LIBS glimra_core)
glimra_add_fuzzer(fuzz_zip_archive SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/core/fuzz_zip_archive.cpp
  LIBS glimra_core)
glimra_add_fuzzer(fuzz_ooxml SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/core/fuzz_ooxml.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/zip_fixture.cpp LIBS glimra_core ZLIB::ZLIB)
glimra_add_fuzzer(fuzz_html_nesting SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/core/fuzz_html_nesting.cpp
  LIBS glimra_core)
foreach(target fuzz_format_detection fuzz_zip_archive fuzz_ooxml fuzz_html_nesting)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
endforeach()
