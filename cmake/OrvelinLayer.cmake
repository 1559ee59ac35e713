# Windows headers without the min and max macros and the rarely used parts.
if(WIN32)
  add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN)
endif()

# What a folder shows to the rest of the program. Its headers in the folder itself are its
# surface; the ones in its detail/ folder, and in the further subfolders named after `scope`
# (the platform layer's half for the system built for), are for its own sources. Each header
# gets a forwarding header in the build tree, the surface in include/<folder>/<folder>/ (for
# everyone who links the target) and the others in include-detail/<folder>/<folder>/ (for the
# target alone). No layer has the source tree itself on its include path, so an include that
# reaches up, sideways, or into another folder's own headers does not build.
function(orvelin_surface target folder scope)
  get_filename_component(name ${folder} NAME)
  set(surface ${PROJECT_BINARY_DIR}/include/${name})
  set(detail ${PROJECT_BINARY_DIR}/include-detail/${name})
  set(patterns ${folder}/*.h ${folder}/detail/*.h)
  foreach(own ${ARGN})
    list(APPEND patterns ${folder}/${own}/*.h)
  endforeach()
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${folder} ${patterns})
  set(wanted "")
  foreach(header ${headers})
    if(header MATCHES "/")
      set(forwarder ${detail}/${name}/${header})
    else()
      set(forwarder ${surface}/${name}/${header})
    endif()
    list(APPEND wanted ${forwarder})
    # Written only when its text changes, so that a new configure builds nothing again.
    file(CONFIGURE OUTPUT ${forwarder} CONTENT "#include \"${folder}/${header}\"\n")
  endforeach()
  # A header that moved or went leaves no forwarder behind.
  file(GLOB_RECURSE present ${surface}/*.h ${detail}/*.h)
  foreach(forwarder ${present})
    if(NOT forwarder IN_LIST wanted)
      file(REMOVE ${forwarder})
    endif()
  endforeach()
  if(scope STREQUAL "INTERFACE")
    target_include_directories(${target} INTERFACE ${surface})
  else()
    target_include_directories(${target} PUBLIC ${surface} PRIVATE ${detail})
  endif()
endfunction()

# The warnings every target of ours is compiled with: each layer, tool, test, benchmark and the
# window. Libraries from outside come in through imported targets, whose headers are SYSTEM
# headers, so that only our own code is judged.
set(ORVELIN_WARNINGS
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wold-style-cast -Wcast-qual
  -Wformat=2 -Wmissing-declarations
  "$<$<CXX_COMPILER_ID:GNU>:-Wduplicated-cond;-Wduplicated-branches;-Wlogical-op>"
  # GCC 12 reports an overlap inside libstdc++'s own copy for `"text" + std::string` once it
  # inlines at -O3, a false alarm known of that compiler.
  "$<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>")

function(orvelin_warnings target)
  target_compile_options(${target} PRIVATE ${ORVELIN_WARNINGS} $<$<BOOL:${ORVELIN_WERROR}>:-Werror>)
  set_property(TARGET ${target} PROPERTY ORVELIN_WARNINGS ON)
endfunction()

# Called once every target exists: a program or library of ours built without the warnings
# stops the configuration (Qt's generated object libraries, and libraries built from other
# projects' sources, are not ours to judge).
function(orvelin_check_warnings dir)
  get_property(source DIRECTORY ${dir} PROPERTY SOURCE_DIR)
  cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${source}" ours)
  if(NOT ours)
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(warned ${target} ORVELIN_WARNINGS)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY)$" AND NOT warned)
      message(FATAL_ERROR "${target} is built without the project's warnings: call orvelin_warnings(${target})")
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    orvelin_check_warnings(${subdir})
  endforeach()
endfunction()

# One static library per layer folder. Sources are picked up by glob so that adding a
# file to a layer needs no edit here; CONFIGURE_DEPENDS re-runs the glob on every build.
# HALF names a subfolder whose sources and headers join the layer's own (the platform layer's
# half for the system built for: linux or windows); LEAVE_OUT names sources (without ".cpp")
# that a build without one of the layer's libraries goes without.
function(orvelin_layer name)
  cmake_parse_arguments(L "" "HALF" "DEPS;LEAVE_OUT" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(source_patterns ${dir}/*.cpp)
  set(header_patterns ${dir}/*.h ${dir}/detail/*.h)
  if(L_HALF)
    list(APPEND source_patterns ${dir}/${L_HALF}/*.cpp)
    list(APPEND header_patterns ${dir}/${L_HALF}/*.h)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${source_patterns})
  foreach(left ${L_LEAVE_OUT})
    list(REMOVE_ITEM sources ${dir}/${left}.cpp)
  endforeach()
  file(GLOB headers CONFIGURE_DEPENDS ${header_patterns})
  if(NOT sources)
    # A layer that has no code yet still takes part in the dependency graph.
    add_library(${name} INTERFACE)
    orvelin_surface(${name} ${dir} INTERFACE ${L_HALF})
    target_link_libraries(${name} INTERFACE ${L_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources} ${headers})
  orvelin_surface(${name} ${dir} PRIVATE ${L_HALF})
  target_link_libraries(${name} PUBLIC ${L_DEPS})
  orvelin_warnings(${name})
endfunction()

# Folders of the build tree as the tests see them: a Windows test under Wine sees the host's "/"
# as drive Z:.
if(WIN32 AND CMAKE_CROSSCOMPILING)
  set(ORVELIN_HOST_DRIVE "Z:")
endif()

# GoogleTest: Debian's library on Linux; for a cross build Debian's sources, built for the
# target like the rest.
macro(orvelin_find_gtest)
  if(CMAKE_CROSSCOMPILING)
    set(ORVELIN_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian: googletest)")
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(${ORVELIN_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  else()
    find_package(GTest REQUIRED)
  endif()
endmacro()

# Tests of one layer: every *_test.cpp of the calling folder becomes part of one executable.
# LINUX_ONLY names the files that test the Linux half of something (its Windows half has its
# tests in tests/windows); the Windows build leaves them out.
function(orvelin_test name)
  cmake_parse_arguments(T "" "" "DEPS;ENV;LINUX_ONLY;APART_ON_WINDOWS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(WIN32)
    foreach(file ${T_LINUX_ONLY})
      list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    endforeach()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main)
  orvelin_warnings(${name})
  target_compile_definitions(${name} PRIVATE
    ORVELIN_TEST_DATA="${ORVELIN_HOST_DRIVE}${CMAKE_CURRENT_SOURCE_DIR}/data"
    ORVELIN_SOURCE_DIR="${ORVELIN_HOST_DRIVE}${PROJECT_SOURCE_DIR}"
    ORVELIN_BINARY_DIR="${ORVELIN_HOST_DRIVE}${PROJECT_BINARY_DIR}"
    ORVELIN_RUNTIME_DIR="${ORVELIN_HOST_DRIVE}${ORVELIN_RUNTIME_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(CMAKE_CROSSCOMPILING)
    # Each start of a Windows program under Wine costs a second or more: one ctest test per
    # executable, run through the emulator, instead of one per test case.
    # The suites named APART_ON_WINDOWS run in a process of their own, apart from what the
    # other cases take for the life of their process.
    set(tests ${name})
    set(apart "")
    foreach(suite ${T_APART_ON_WINDOWS})
      add_test(NAME ${name}.${suite} COMMAND ${name} --gtest_filter=${suite}.*)
      list(APPEND tests ${name}.${suite})
      string(APPEND apart ":${suite}.*")
    endforeach()
    if(apart)
      string(SUBSTRING "${apart}" 1 -1 apart)
      add_test(NAME ${name} COMMAND ${name} --gtest_filter=-${apart})
    else()
      add_test(NAME ${name} COMMAND ${name})
    endif()
    # Wine keeps the host's QT_* variables from Windows programs and hands WINEQT_* on as QT_*.
    list(TRANSFORM T_ENV REPLACE "^QT_" "WINEQT_")
    # Wine's crash handler ends a crashed program with exit code 0: a test program passes only
    # when GoogleTest printed its summary, and fails on any failed case.
    set_tests_properties(${tests} PROPERTIES ENVIRONMENT "${T_ENV}" PASS_REGULAR_EXPRESSION "\\[  PASSED  \\]"
                                             FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]")
  else()
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${T_ENV}")
  endif()
endfunction()

# A Windows program carries the build's version in its version block (cmake/version.rc.in).
function(orvelin_version_resource target description)
  if(NOT WIN32)
    return()
  endif()
  set(ORVELIN_RC_DESCRIPTION ${description})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
endfunction()

# A program on a static Qt (the Windows build) carries the platform plugins it may start with:
# the system's own (linked by default) and the offscreen one, which the tests and screenshots
# without a display use.
function(orvelin_qt_plugins target)
  if(WIN32 AND TARGET Qt6::QOffscreenIntegrationPlugin)
    qt_import_plugins(${target} INCLUDE Qt6::QOffscreenIntegrationPlugin)
  endif()
endfunction()
