# The manifest parser is a pure function; the settings library's other code
# needs widgets and the viewer library, so the fuzz target compiles the one
# source it needs.
glimra_add_fuzzer(update_manifest_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/update_manifest_fuzz.cpp
  ${CMAKE_SOURCE_DIR}/settings/update_manifest.cpp LIBS Qt5::Core)
target_include_directories(update_manifest_fuzz PRIVATE ${CMAKE_SOURCE_DIR})
