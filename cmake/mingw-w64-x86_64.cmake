# Cross-compiling for 64-bit Windows with Debian's MinGW-w64. The posix-threads flavour of the
# compiler is the one whose standard library has std::thread and std::mutex. The compiler's
# runtime (libstdc++, libgcc, winpthread) is linked in, so the executables need no DLL beside
# them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingwTriplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingwTriplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingwTriplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingwTriplet}-windres)

# Libraries and headers come from the MinGW tree only, never from the host's /usr; programs
# (the build tools) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${mingwTriplet})
# The wizard's Qt for Windows (scripts/build-qt-windows.sh): its Windows half is searched like
# MinGW's own tree, its host tools (moc, rcc, uic) run here.
if(TORNAVELA_QT_WINDOWS)
    list(APPEND CMAKE_FIND_ROOT_PATH ${TORNAVELA_QT_WINDOWS}/win)
    set(QT_HOST_PATH ${TORNAVELA_QT_WINDOWS}/host CACHE PATH "Qt's host tools for the cross build")
endif()
# The libraries Debian has only for Linux (libzip, libde265, libheif), cross-built by
# scripts/build-windows-libs.sh; scripts/build-qt-windows.sh also puts them in Qt's prefix.
if(TORNAVELA_WINDOWS_LIBS)
    list(APPEND CMAKE_FIND_ROOT_PATH ${TORNAVELA_WINDOWS_LIBS})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Windows' own DLLs are still linked through their import libraries.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
if(TORNAVELA_QT_WINDOWS)
    # Qt's entry point, a static library linked into the programs, was built with the stack
    # protector: the compiler then links its library (libssp) in too.
    string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -fstack-protector-strong")
endif()
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)
