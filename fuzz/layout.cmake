# Documents as any importer may hand them to the paginator.
glimra_add_fuzzer(fuzz_paginate SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_paginate.cpp LIBS glimra_layout Qt5::Gui)
target_include_directories(fuzz_paginate PRIVATE ${CMAKE_SOURCE_DIR})
