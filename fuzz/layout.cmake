# Documents as any importer may hand them to the paginator.
glimra_add_fuzzer(fuzz_paginate SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_paginate.cpp LIBS glimra_layout Qt5::Gui)
target_include_directories(fuzz_paginate PRIVATE ${CMAKE_SOURCE_DIR})

# Chart parts read and painted into 200 x 150 pixels.
glimra_add_fuzzer(fuzz_chart_part SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/layout/fuzz_chart_part.cpp
  LIBS glimra_layout Qt5::Gui)
target_include_directories(fuzz_chart_part PRIVATE ${CMAKE_SOURCE_DIR})
# Document pictures decoded for a fuzz-chosen drawn size.
glimra_add_fuzzer(fuzz_decode_image SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/layout/fuzz_decode_image.cpp
  LIBS glimra_layout Qt5::Gui)
target_include_directories(fuzz_decode_image PRIVATE ${CMAKE_SOURCE_DIR})
