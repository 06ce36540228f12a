# The host's readers of peer input: message-window frames and command payloads.
glimra_add_fuzzer(host_command_fuzz SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/host/host_command_fuzz.cpp
  ${CMAKE_SOURCE_DIR}/host/host_command.cpp LIBS glimra_platform)
target_include_directories(host_command_fuzz PRIVATE ${CMAKE_SOURCE_DIR})
