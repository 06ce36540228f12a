# Quick look's reader of a file manager's bridge replies (outside input).
glimra_add_fuzzer(file_manager_bridge_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/file_manager_bridge/file_manager_bridge_fuzz.cpp
  LIBS glimra_platform)
target_include_directories(file_manager_bridge_fuzz PRIVATE ${CMAKE_SOURCE_DIR})
