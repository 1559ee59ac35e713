# Windows headers without the min and max macros and the rarely used parts.
if(WIN32)
  add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN)
endif()

# What a folder shows to the rest of the program. Its headers in the folder itself are its
# surface; the ones in its detail/ folder are for its own sources. Each header gets a forwarding
# header in the build tree, the surface in include/<folder>/<folder>/ (for everyone who links the
# target) and detail/ in include-detail/<folder>/<folder>/detail/ (for the target alone). No
# layer has the source tree itself on its include path, so an include that reaches up, sideways,
# or into another folder's detail/ does not build.
function(orvelin_surface target folder scope)
  get_filename_component(name ${folder} NAME)
  set(surface ${PROJECT_BINARY_DIR}/include/${name})
  set(detail ${PROJECT_BINARY_DIR}/include-detail/${name})
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.h ${folder}/detail/*.h)
  set(wanted "")
  foreach(header ${headers})
    if(header MATCHES "^detail/")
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

# One static library per layer folder. Sources are picked up by glob so that adding a
# file to a layer needs no edit here; CONFIGURE_DEPENDS re-runs the glob on every build.
function(orvelin_layer name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/detail/*.h)
  if(NOT sources)
    # A layer that has no code yet still takes part in the dependency graph.
    add_library(${name} INTERFACE)
    orvelin_surface(${name} ${CMAKE_CURRENT_SOURCE_DIR} INTERFACE)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources} ${headers})
  orvelin_surface(${name} ${CMAKE_CURRENT_SOURCE_DIR} PRIVATE)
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
