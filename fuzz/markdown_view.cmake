# A Markdown file through the text view's layout, with a time limit.
glimra_add_fuzzer(fuzz_markdown_view SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_markdown_view.cpp
                  LIBS glimra_markdown Qt5::Widgets)
target_include_directories(fuzz_markdown_view PRIVATE ${CMAKE_SOURCE_DIR})
