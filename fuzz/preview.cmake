# Parsers of outside input in the preview widget: Markdown prepared for upload.
glimra_add_fuzzer(fuzz_upload_sanitize SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/preview/fuzz_upload_sanitize.cpp
  LIBS glimra_preview)
target_include_directories(fuzz_upload_sanitize PRIVATE ${CMAKE_SOURCE_DIR})
glimra_add_fuzzer(fuzz_markdown_highlighter SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/preview/fuzz_markdown_highlighter.cpp
  LIBS glimra_preview)
target_include_directories(fuzz_markdown_highlighter PRIVATE ${CMAKE_SOURCE_DIR})
