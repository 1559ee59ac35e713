# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64-posix, the
# variant with std::thread and std::mutex). The results run on Windows and under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORVELIN_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORVELIN_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORVELIN_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ORVELIN_MINGW_TRIPLE}-windres)

# Libraries and headers for the target come from MinGW's own folder (zlib) and the folder that
# scripts/windows-sysroot.sh builds (Qt, pugixml, libpng, libzip, CLI11, nlohmann-json), named
# by ORVELIN_WINDOWS_SYSROOT (a cache variable or the environment); programs the build runs come
# from the host.
if(NOT ORVELIN_WINDOWS_SYSROOT AND DEFINED ENV{ORVELIN_WINDOWS_SYSROOT})
  set(ORVELIN_WINDOWS_SYSROOT $ENV{ORVELIN_WINDOWS_SYSROOT})
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORVELIN_WINDOWS_SYSROOT)
set(CMAKE_FIND_ROOT_PATH ${ORVELIN_WINDOWS_SYSROOT} /usr/${ORVELIN_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained .exe each: no libstdc++, libgcc or winpthread DLL to ship or to find.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Programs the build or its tests run are started through Wine.
find_program(ORVELIN_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(ORVELIN_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVELIN_WINE})
endif()
