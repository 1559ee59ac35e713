# Paths become text, and text paths, only through base/path_text.h: on Windows path::string()
# and its kin go through the ANSI code page and lose every letter outside it. Fails, naming each
# line, when the program's code converts a path anywhere else.
# tests/ is not read: the tests convert the paths of their own scratch folders, whose names are
# ASCII, and compare with what the programs print.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/source_lines.cmake)

set(conversion "(\\.|->)[ \t]*((generic_)?(u8)?string|native)[ \t]*\\([ \t]*\\)")
program_sources(files EXCEPT base/path_text.h base/path_text.cpp)
set(found "")
foreach(file ${files})
  matching_lines(${file} "${conversion}" found)
endforeach()
report_lines(report "A path becomes text outside base/path_text.h (PathToUtf8 makes it UTF-8):" ${found})
if(report)
  string(STRIP "${report}" report)
  message(FATAL_ERROR "${report}")
endif()
