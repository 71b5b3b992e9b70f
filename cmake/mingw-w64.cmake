# Cross-compiles for 64-bit Windows with MinGW-w64's posix-thread compilers (std::thread needs
# them). The libraries come from GLORVANE_MINGW_PREFIX, built by scripts/windows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

if(NOT DEFINED GLORVANE_MINGW_PREFIX)
  if(DEFINED ENV{GLORVANE_MINGW_PREFIX})
    set(GLORVANE_MINGW_PREFIX $ENV{GLORVANE_MINGW_PREFIX})
  else()
    set(GLORVANE_MINGW_PREFIX $ENV{HOME}/.cache/glorvane-mingw)
  endif()
endif()
# Try-compiles run in fresh projects: hand them the prefix too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GLORVANE_MINGW_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${GLORVANE_MINGW_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${GLORVANE_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config sees only the cross prefix, never the build machine's libraries.
set(ENV{PKG_CONFIG_LIBDIR} ${GLORVANE_MINGW_PREFIX}/lib/pkgconfig:${GLORVANE_MINGW_PREFIX}/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
