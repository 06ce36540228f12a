# Set All beside bare registry writes, the page with 200 custom extensions,
# and the 4 MiB journal.
glimra_add_bench(bench_associations SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/associations/associations_bench.cpp
  LIBS glimra_association_page glimra_associations glimra_custom_formats glimra_settings GlimraViewer)
