# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 compilers
# (g++-mingw-w64-x86-64-posix: the posix thread model, which std::thread
# and Qt need). Used for the Qt kit and for the program itself:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake ...
# Libraries and headers come only from the MinGW sysroot and from the
# folders in CMAKE_PREFIX_PATH / CMAKE_FIND_ROOT_PATH (the Qt kit,
# libjpeg-turbo); programs (moc, uic, rcc, lrelease, nasm) from the host.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(HS_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${HS_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HS_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${HS_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${HS_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${HS_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

list(APPEND CMAKE_FIND_ROOT_PATH /usr/${HS_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# Packages are found through CMAKE_PREFIX_PATH (the kit) as well as
# inside the sysroot; the host's own Qt is reached only through
# QT_HOST_PATH, for its tools.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
