# Quick look beside the fake file manager of its tests: Space to the loading
# overlay going and to content on screen, and a selection change. Needs an X
# display: bench/quicklook_bench.sh gives one.
if(TARGET glimra_fake_file_manager AND TARGET GlimraQuickLook)
  glimra_add_bench(bench_quicklook SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/quicklook_bench.cpp LIBS glimra_platform Qt5::Gui)
  target_compile_definitions(bench_quicklook PRIVATE
    GLIMRA_QUICKLOOK_PROGRAM="$<TARGET_FILE:GlimraQuickLook>"
    GLIMRA_FAKE_FILE_MANAGER="$<TARGET_FILE:glimra_fake_file_manager>")
  add_dependencies(bench_quicklook GlimraQuickLook glimra_fake_file_manager)
endif()
