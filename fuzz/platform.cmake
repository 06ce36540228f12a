glimra_add_fuzzer(fuzz_registry_hive SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_registry_hive.cpp LIBS glimra_platform)
target_include_directories(fuzz_registry_hive PRIVATE ${CMAKE_SOURCE_DIR})
