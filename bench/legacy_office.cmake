# The Word 97-2003 reader on generated documents; bench/legacy_word_vs_soffice.sh
# compares it with a document converter.
glimra_add_bench(bench_legacy_word SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/legacy_office/bench_word_reader.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/word_fixture.cpp ${CMAKE_SOURCE_DIR}/tests/support/compound_file_writer.cpp
  LIBS glimra_legacy_office)

# The Excel and PowerPoint readers, the first screen of a workbook and the
# slide pages of a deck; bench/legacy_xp_vs_soffice.sh compares them with a
# document converter.
glimra_add_bench(bench_legacy_xp SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/legacy_office/bench_legacy_xp.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/legacy_fixture.cpp ${CMAKE_SOURCE_DIR}/tests/support/word_fixture.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/compound_file_writer.cpp
  LIBS glimra_legacy_office_renderers)
