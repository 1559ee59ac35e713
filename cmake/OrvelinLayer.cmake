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
# stops the configuration (Qt's generated object libraries are not ours to judge).
function(orvelin_check_warnings dir)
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
  orvelin_warnings(${name})
endfunction()

# Tests of one layer: every *_test.cpp of the calling folder becomes part of one executable.
function(orvelin_test name)
  cmake_parse_arguments(T "" "" "DEPS;ENV" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main)
  orvelin_warnings(${name})
  target_compile_definitions(${name} PRIVATE
    ORVELIN_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data"
    ORVELIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ORVELIN_BINARY_DIR="${PROJECT_BINARY_DIR}"
    ORVELIN_RUNTIME_DIR="${ORVELIN_RUNTIME_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${T_ENV}")
endfunction()
