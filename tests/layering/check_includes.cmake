# Fails when a source folder includes a folder above it, when a format
# reader includes a widget, or when a file outside its adapter includes
# MuPDF or libzip.
#   cmake -DROOT=<source tree> [-DSTAMP=<file to touch on success>] -P check_includes.cmake
#
# The order, lowest first, as the build adds the folders (GLIMRA_FOLDERS in
# the top CMakeLists.txt). Each folder sits above what it calls: spreadsheet/
# above layout/ (charts on worksheets are painted by its chart painter),
# views/ above spreadsheet/ (the sheet view reads workbooks with its session),
# office/ above docx_html/, legacy_office/ and importers/ (the Office renderer
# lays out and shows their documents). The preview widget drives the views
# and renderer folders (it creates the views and reaches the renderers
# through the core's registry and interfaces), so it sits above them all.
# resources/ (icons, translations and the build-time tools that make them)
# sits at the bottom: the core's UI wing embeds what it makes. A folder may
# include its own and lower folders only.
set(order
  resources platform core
  markdown docmodel layout spreadsheet views light_renderers docx_html legacy_office importers office
  preview host handler viewer settings associations quicklook_launcher renderers)

# The only upward includes: the front ends install the renderers at start
# (renderers/ is the composition root above everything).
set(allowed_upward
  "viewer>renderers"
  "host>renderers")

# The folders that read formats into models, pages and warnings. Their
# files include no widget (no header of views/, none of Qt Widgets), so what
# they read is shown by whichever view takes it; only the renderer entries
# and the Office text documents, which fill the view they are handed, may.
set(reader_folders markdown docmodel layout spreadsheet docx_html legacy_office importers office)
set(view_side_files "_renderers?\\.(h|cpp)$|_text_document\\.(h|cpp)$")
set(widget_headers "^(views/|QtWidgets/|Q(Widget|Application|AbstractScrollArea|ScrollArea|ScrollBar|TextEdit|TextBrowser|PlainTextEdit|Label|PushButton|ToolButton|AbstractButton|CheckBox|ComboBox|LineEdit|Frame|Dialog|MessageBox|FileDialog|Menu|MenuBar|Action|MainWindow|StatusBar|ToolBar|ToolTip|Style|StyleOption|StackedWidget|StackedLayout|BoxLayout|VBoxLayout|HBoxLayout|GridLayout|Splitter|TreeView|ListView|TableView|HeaderView|GraphicsView|GraphicsScene|ProgressBar|Slider)$)")

# Third-party headers that exactly one adapter may include (tests, benchmarks
# and fuzz targets too).
set(adapters
  "mupdf/|views/pdf_engine/pdf_engine.cpp"
  "zip.h|core/zip_archive.cpp"
  "zipconf.h|core/zip_archive.cpp")

cmake_minimum_required(VERSION 3.21)
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

set(problems "")
list(LENGTH order folder_count)

file(GLOB_RECURSE all_sources RELATIVE ${ROOT}
  ${ROOT}/*.h ${ROOT}/*.hpp ${ROOT}/*.cpp ${ROOT}/*.c)
list(FILTER all_sources EXCLUDE REGEX "^(build[^/]*|\\.git|tests/data)/")

foreach(source IN LISTS all_sources)
  file(STRINGS ${ROOT}/${source} include_lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  string(REGEX MATCH "^[^/]+" top "${source}")
  list(FIND order "${top}" own_rank)
  foreach(line IN LISTS include_lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" included "${line}")

    foreach(adapter IN LISTS adapters)
      string(REPLACE "|" ";" parts "${adapter}")
      list(GET parts 0 prefix)
      list(GET parts 1 owner)
      string(FIND "${included}" "${prefix}" at)
      if(at EQUAL 0 AND NOT source STREQUAL owner)
        list(APPEND problems "${source} includes <${included}>, which only ${owner} may include")
      endif()
    endforeach()

    if(own_rank LESS 0)
      continue()
    endif()
    if(top IN_LIST reader_folders AND NOT source MATCHES "${view_side_files}" AND included MATCHES "${widget_headers}")
      list(APPEND problems "${source} reads a format and includes ${included}, a widget")
    endif()
    # A relative path ("../office/x.h", "./x.h", "core/../office/x.h") names
    # the folder it lands in: resolved beside the including file where it
    # exists there or starts with a dot, else from the top of the tree.
    set(written "${included}")
    if(included MATCHES "(^|/)\\.\\.?/")
      get_filename_component(source_dir "${source}" DIRECTORY)
      cmake_path(SET beside NORMALIZE "${source_dir}/${included}")
      cmake_path(SET from_top NORMALIZE "${included}")
      if(EXISTS "${ROOT}/${beside}" OR included MATCHES "^\\.")
        set(included "${beside}")
      else()
        set(included "${from_top}")
      endif()
    endif()
    string(REGEX MATCH "^[^/]+/" included_top "${included}")
    string(REGEX REPLACE "/$" "" included_top "${included_top}")
    list(FIND order "${included_top}" included_rank)
    if(included_rank GREATER own_rank AND NOT "${top}>${included_top}" IN_LIST allowed_upward)
      list(APPEND problems "${source} includes ${written}: ${top}/ sits below ${included_top}/")
    endif()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Includes that point the wrong way:\n  ${text}\n"
    "Move what two folders share below both, or the caller above what it calls.")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
