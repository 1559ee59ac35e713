# Helpers of the source rules (cmake -P scripts that ctest runs): which files are the program's
# sources, which of their lines match a pattern, and the report that fails the test.
# SOURCE_DIR is the source tree.

# While a line sits in a CMake list, the characters a list treats specially stand in for
# themselves as control characters.
string(ASCII 1 coded_backslash)
string(ASCII 2 coded_semicolon)
string(ASCII 3 coded_open)
string(ASCII 4 coded_close)

function(decode_line line out)
  string(REPLACE "${coded_backslash}" "\\" line "${line}")
  string(REPLACE "${coded_semicolon}" ";" line "${line}")
  string(REPLACE "${coded_open}" "[" line "${line}")
  string(REPLACE "${coded_close}" "]" line "${line}")
  set(${out} "${line}" PARENT_SCOPE)
endfunction()

# The C++ files below the folders the build adds (those with a CMakeLists.txt), as paths from
# the source tree; tests/ only with WITH_TESTS, and the files named by EXCEPT left out.
function(program_sources out)
  cmake_parse_arguments(S "WITH_TESTS" "" "EXCEPT" ${ARGN})
  file(GLOB lists ${SOURCE_DIR}/*/CMakeLists.txt)
  set(files "")
  foreach(list ${lists})
    get_filename_component(folder ${list} DIRECTORY)
    get_filename_component(name ${folder} NAME)
    if(name STREQUAL "tests" AND NOT S_WITH_TESTS)
      continue()
    endif()
    file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${folder}/*.h ${folder}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  if(S_EXCEPT)
    list(REMOVE_ITEM files ${S_EXCEPT})
  endif()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Appends "FILE:LINE: text" to the list `out_var` for each line of `file` (a path from the source
# tree) that matches `pattern`. Lines that are only a comment are not read.
function(matching_lines file pattern out_var)
  set(found ${${out_var}})
  file(READ ${SOURCE_DIR}/${file} text)
  if(NOT text MATCHES "${pattern}")
    return()
  endif()
  string(REPLACE "\\" "${coded_backslash}" text "${text}")
  string(REPLACE ";" "${coded_semicolon}" text "${text}")
  string(REPLACE "[" "${coded_open}" text "${text}")
  string(REPLACE "]" "${coded_close}" text "${text}")
  string(REPLACE "\n" ";" text_lines "${text}")
  set(number 0)
  foreach(coded IN LISTS text_lines)
    math(EXPR number "${number} + 1")
    decode_line("${coded}" line)
    if(NOT line MATCHES "^[ \t]*//" AND line MATCHES "${pattern}")
      string(STRIP "${coded}" coded)
      list(APPEND found "${file}:${number}: ${coded}")
    endif()
  endforeach()
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# Appends to `report_var` the title `why` and the lines found, when there are any.
function(report_lines report_var why)
  if(NOT ARGN)
    return()
  endif()
  set(text "${${report_var}}${why}\n")
  foreach(coded IN LISTS ARGN)
    decode_line("${coded}" line)
    string(APPEND text "  ${line}\n")
  endforeach()
  set(${report_var} "${text}" PARENT_SCOPE)
endfunction()
