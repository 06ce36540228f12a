# Office packages to Markdown: conversion, and conversion plus the shown page.
glimra_add_bench(bench_office_markdown SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/markdown/office_markdown_bench.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/zip_fixture.cpp LIBS glimra_markdown Qt5::Widgets ZLIB::ZLIB)
