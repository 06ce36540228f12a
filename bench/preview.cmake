# The preview widget's request road: setFile to previewRequestFinished.
glimra_add_bench(bench_preview SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/preview/preview_bench.cpp
  LIBS glimra_preview glimra_light_renderers)
