# The Windows installer: cpack -G NSIS in the build folder, with makensis (Debian's nsis
# package builds Windows installers on Linux too). It installs what `cmake --install` does:
# bin\ with the programs (and, for the wizard, the Qt files windeployqt put beside it) and
# share\tornavela\ with the stock files and cues.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Tornavela)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Tornavela)
set(CPACK_PACKAGE_FILE_NAME tornavela-${PROJECT_VERSION}-win64)
set(CPACK_NSIS_PACKAGE_NAME Tornavela)
set(CPACK_NSIS_DISPLAY_NAME Tornavela)
# CPack's template makes a 32-bit ANSI installer: it would put a 64-bit program under
# "Program Files (x86)", and 64-bit Wine runs it without installing anything. This line, which
# the template places before its sections, makes it 64-bit and Unicode (paths with any letter).
set(CPACK_NSIS_DEFINES "  Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The command is used from a terminal: the installer offers to put bin\ on the PATH.
set(CPACK_NSIS_MODIFY_PATH ON)
if(TORNAVELA_BUILD_GUI)
    set(CPACK_PACKAGE_EXECUTABLES tornavela Tornavela)
    set(CPACK_CREATE_DESKTOP_LINKS tornavela)
    set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\tornavela.exe)
endif()
set(CPACK_GENERATOR NSIS)
include(CPack)
