# The Windows build's tests run here under Wine. Its prefix lives in the build tree, so the
# tests never touch the user's ~/.wine and a fresh build folder starts from a fresh prefix.
# Wine turns the command line into UTF-16 through the locale, hence the UTF-8 one; the Mono
# and Gecko installers it would offer on the prefix's first start are turned off.
find_program(TORNAVELA_WINE NAMES wine wine64 REQUIRED)
find_program(TORNAVELA_WINESERVER NAMES wineserver wineserver64 REQUIRED)
find_program(TORNAVELA_ENV env REQUIRED)

set(TORNAVELA_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(TORNAVELA_WINE_ENVIRONMENT
    WINEPREFIX=${TORNAVELA_WINE_PREFIX}
    WINEDEBUG=-all
    LC_ALL=C.UTF-8
    "WINEDLLOVERRIDES=mscoree,mshtml=")
# The wizard's tests load Qt's DLLs from the Qt for Windows they were built against; its
# platform plugins are found beside them (offscreen for the page tests).
if(TORNAVELA_QT_WINDOWS)
    list(APPEND TORNAVELA_WINE_ENVIRONMENT "WINEPATH=${TORNAVELA_QT_WINDOWS}/win/bin"
         "QT_PLUGIN_PATH=${TORNAVELA_QT_WINDOWS}/win/plugins")
endif()
# Every test command and the tests' discovery run the Windows executables through this.
set(CMAKE_CROSSCOMPILING_EMULATOR ${TORNAVELA_ENV} ${TORNAVELA_WINE_ENVIRONMENT} ${TORNAVELA_WINE})
