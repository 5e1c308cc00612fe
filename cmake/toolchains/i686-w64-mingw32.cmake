# Cross build of the Windows program: 32-bit (i686) MinGW-w64 from Debian's
# archive, the "-posix" thread model, whose C++ library has std::mutex (which
# GoogleTest needs); its thread library is linked statically like the rest of
# the runtime. Test programs run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(mingw_prefix i686-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(WISPLET_WINE wine)
if(WISPLET_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${WISPLET_WINE})
endif()
