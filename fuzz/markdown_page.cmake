glimra_add_fuzzer(fuzz_markdown_page SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_markdown_page.cpp
                  LIBS glimra_markdown md4c::md4c-html)
target_include_directories(fuzz_markdown_page PRIVATE ${CMAKE_SOURCE_DIR})
