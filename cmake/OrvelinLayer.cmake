# Windows headers without the min and max macros and the rarely used parts.
if(WIN32)
  add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN)
endif()

# One static library per layer folder. Sources are picked up by glob so that adding a
# file to a layer needs no edit here; CONFIGURE_DEPENDS re-runs the glob on every build.
function(orvelin_layer name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    # A layer that has no code yet still takes part in the dependency graph.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_DEPS})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
endfunction()

# Folders of the build tree as the tests see them: a Windows test under Wine sees the host's "/"
# as drive Z:.
if(WIN32 AND CMAKE_CROSSCOMPILING)
  set(ORVELIN_HOST_DRIVE "Z:")
endif()

# Tests of one layer: every *_test.cpp of the calling folder becomes part of one executable.
function(orvelin_test name)
  cmake_parse_arguments(T "" "" "DEPS;ENV" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    ORVELIN_TEST_DATA="${ORVELIN_HOST_DRIVE}${CMAKE_CURRENT_SOURCE_DIR}/data"
    ORVELIN_SOURCE_DIR="${ORVELIN_HOST_DRIVE}${PROJECT_SOURCE_DIR}"
    ORVELIN_BINARY_DIR="${ORVELIN_HOST_DRIVE}${PROJECT_BINARY_DIR}"
    ORVELIN_RUNTIME_DIR="${ORVELIN_HOST_DRIVE}${ORVELIN_RUNTIME_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(CMAKE_CROSSCOMPILING)
    # Each start of a Windows program under Wine costs a second or more: one ctest test per
    # executable, run through the emulator, instead of one per test case.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${T_ENV}")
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
