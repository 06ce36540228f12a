# Opening a PDF and extracting everything the page view and the Markdown converter read.
glimra_add_fuzzer(fuzz_pdf_extract SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/pdf_fuzz.cpp LIBS glimra_views)
