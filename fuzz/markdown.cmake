glimra_add_fuzzer(fuzz_markdown SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_markdown.cpp LIBS glimra_markdown Qt5::Gui)
target_include_directories(fuzz_markdown PRIVATE ${CMAKE_SOURCE_DIR})
