# Cross build for 64-bit Windows with MinGW-w64 from a Linux host, e.g.
#   cmake --workflow --preset mingw
# The posix thread-model compilers are the ones GoogleTest builds with.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TAYLOR_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TAYLOR_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TAYLOR_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TAYLOR_MINGW_TRIPLE}-windres)

# Libraries and packages for the target only; programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${TAYLOR_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs then run on any Windows without MinGW's DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
