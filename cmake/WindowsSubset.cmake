# The MinGW-w64 cross build (cmake/mingw-w64.cmake, preset "windows-mingw"): everything that
# needs neither Qt nor pugixml, libzip or libpng, which Debian has for Linux only. That is the
# base and rda layers, the Windows half of the platform layer, the extractor and their tests.
# The tests run under Wine (scripts/test-windows.sh).
set(ZLIB_USE_STATIC_LIBS ON)  # the programs are linked statically: no zlib1.dll to ship
find_package(ZLIB REQUIRED)

add_subdirectory(base)
add_subdirectory(rda)
# Of the dataset layer only the sets and their origin, which the data set lock repairs; the rest
# of the layer reads XML.
add_library(dataset STATIC ${PROJECT_SOURCE_DIR}/dataset/sets.cpp ${PROJECT_SOURCE_DIR}/dataset/origin.cpp)
orvelin_surface(dataset ${PROJECT_SOURCE_DIR}/dataset PRIVATE)
target_link_libraries(dataset PUBLIC base)
orvelin_warnings(dataset)
add_subdirectory(platform)
# The extractor and the tests reach their own helpers by their paths from the source root. Set
# on the folder for the targets that follow only: include_directories() would also give it to
# the dataset library above, a layer.
set_property(DIRECTORY APPEND PROPERTY INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR})
add_subdirectory(tools/extract)

if(ORVELIN_BUILD_TESTS)
  orvelin_find_gtest()
  # The sample game that the extractor's test reads is built by the Linux build.
  set(ORVELIN_SAMPLEGAME_DIR ${PROJECT_SOURCE_DIR}/build/samplegame CACHE PATH
      "The sample game folder that the Linux build made")
  enable_testing()
  add_subdirectory(tests/base)
  add_subdirectory(tests/rda)
  add_subdirectory(tests/windows)
endif()
