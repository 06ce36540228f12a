# The DOCX import: whole packages, and document parts inside a fixed package.
# Each built model is checked against the model's invariants and dumped.
foreach(target fuzz_docx_package fuzz_docx_document_xml)
  glimra_add_fuzzer(${target} SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/docmodel/${target}.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/docmodel/docx_fuzz_common.h
    ${CMAKE_SOURCE_DIR}/tests/support/docmodel_checker.cpp ${CMAKE_SOURCE_DIR}/tests/support/zip_fixture.cpp
    LIBS glimra_docmodel ZLIB::ZLIB)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
endforeach()
