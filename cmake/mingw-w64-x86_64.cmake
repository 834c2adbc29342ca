# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64) and runs the
# programs it builds, such as the tests, under wine (wine64).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

# The compilers with POSIX threads: GoogleTest needs std::mutex, which the win32-threads variant
# of this GCC lacks.
set(DUELCALC_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${DUELCALC_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DUELCALC_MINGW}-g++-posix)

set(CMAKE_FIND_ROOT_PATH /usr/${DUELCALC_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime goes into the program itself: the .exe runs without any DLL beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run)
