# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (posix threads
# variant, which std::thread needs): cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PL46_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PL46_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PL46_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${PL46_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${PL46_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs carry the compiler's runtime, so they run from any folder.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# ctest runs the Windows programs through wine where it is installed.
find_program(PL46_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(PL46_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PL46_WINE})
endif()

# CLI11 (headers only) from the build machine, without its /usr/include.
set(CLI11_DIR ${CMAKE_CURRENT_LIST_DIR}/cross CACHE PATH "CLI11 for the cross build")
