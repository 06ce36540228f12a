# PowerPoint slides and the presentation text document.
foreach(target fuzz_pptx_slides fuzz_pptx_text_document)
  glimra_add_fuzzer(${target} SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/office/${target}.cpp
    ${CMAKE_SOURCE_DIR}/tests/support/zip_fixture.cpp ${CMAKE_SOURCE_DIR}/tests/support/pptx_package.cpp
    LIBS glimra_office ZLIB::ZLIB)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
endforeach()
