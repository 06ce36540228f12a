# Office packages converted to Markdown: any bytes, each as a DOCX, PPTX or XLSX.
glimra_add_fuzzer(fuzz_office_markdown SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/markdown/fuzz_office_markdown.cpp
  LIBS glimra_markdown md4c::md4c)
target_include_directories(fuzz_office_markdown PRIVATE ${CMAKE_SOURCE_DIR})
