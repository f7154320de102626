# The Windows installer: cpack -G NSIS in the build folder, with makensis (Debian's nsis
# package builds Windows installers on Linux too). It installs what `cmake --install` does:
# bin\ with the programs (and, for the wizard, the Qt files put beside it) and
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
# The command is used from a terminal: the installer offers to put bin\ on the PATH (the
# same page offers the desktop shortcut).
set(CPACK_NSIS_MODIFY_PATH ON)
if(TORNAVELA_BUILD_GUI)
    # The Start menu entry and the desktop shortcut start the wizard; the latter is ticked.
    set(CPACK_PACKAGE_EXECUTABLES tornavela Tornavela)
    set(CPACK_CREATE_DESKTOP_LINKS tornavela)
    set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\tornavela.exe)
endif()

# The installer speaks Spanish, like the programs: CPack's own template and options page,
# with Spanish as their only language and their few English texts in Spanish. They are made
# from the CMake in use's files, so whatever else its template does stays as it is.
function(tornavela_in_spanish text)
    set(texts "${${text}}")
    set(pairs ${ARGN})
    while(pairs)
        list(POP_FRONT pairs english spanish)
        string(FIND "${texts}" "${english}" at)
        if(at EQUAL -1)
            message(WARNING "El instalador queda en parte en inglés: falta «${english}» en la plantilla de CPack")
        endif()
        string(REPLACE "${english}" "${spanish}" texts "${texts}")
    endwhile()
    set(${text} "${texts}" PARENT_SCOPE)
endfunction()

set(nsisTemplates ${CMAKE_ROOT}/Modules/Internal/CPack)
set(nsisSpanish ${CMAKE_BINARY_DIR}/nsis-es)
file(READ ${nsisTemplates}/NSIS.template.in nsisScript)
string(REGEX REPLACE "[ \t]*!insertmacro MUI_LANGUAGE \"[A-Za-z]+\"[^\n]*\n" "" nsisScript
       "${nsisScript}")
tornavela_in_spanish(nsisScript
    # the one language, after the pages
    "!insertmacro MUI_PAGE_FINISH\n"
    "!insertmacro MUI_PAGE_FINISH\n\n  !insertmacro MUI_LANGUAGE \"Spanish\"\n"
    "\"Install Options\" \"Choose options for installing @CPACK_NSIS_PACKAGE_NAME@\""
    "\"Opciones de instalación\" \"Elige cómo instalar @CPACK_NSIS_PACKAGE_NAME@\""
    "@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\\n$\\nDo you want to uninstall the old version before installing the new one?"
    "@CPACK_NSIS_PACKAGE_NAME@ ya está instalado.$\\n$\\n¿Quieres desinstalar la versión anterior antes de instalar esta?"
    "\"Uninstall failed.\""
    "\"No se pudo desinstalar.\""
    "\\Uninstall.lnk\""
    "\\Desinstalar @CPACK_NSIS_PACKAGE_NAME@.lnk\"")
# CPack writes the script as UTF-8 with a byte order mark, which makensis reads as such.
file(WRITE ${nsisSpanish}/NSIS.template.in "${nsisScript}")

# Windows reads the options page in the system's code page: these texts keep to ASCII. The
# desktop shortcut is ticked.
file(READ ${nsisTemplates}/NSIS.InstallOptions.ini.in nsisOptions)
tornavela_in_spanish(nsisOptions
    "By default @CPACK_PACKAGE_INSTALL_DIRECTORY@ does not add its directory to the system PATH."
    "Para usar tornavela-build en la consola, su carpeta puede ir en el PATH del sistema."
    "Do not add @CPACK_PACKAGE_NAME@ to the system PATH"
    "No incluir @CPACK_PACKAGE_NAME@ en el PATH del sistema"
    "Add @CPACK_PACKAGE_NAME@ to the system PATH for all users"
    "Incluir @CPACK_PACKAGE_NAME@ en el PATH del sistema para todos los usuarios"
    "Add @CPACK_PACKAGE_NAME@ to the system PATH for current user"
    "Incluir @CPACK_PACKAGE_NAME@ en el PATH del sistema para este usuario"
    "Create @CPACK_PACKAGE_NAME@ Desktop Icon\nLeft=0\nRight=-1\nTop=80\nBottom=90\nState=0"
    "Crear un acceso directo a @CPACK_PACKAGE_NAME@ en el escritorio\nLeft=0\nRight=-1\nTop=80\nBottom=90\nState=1")
file(WRITE ${nsisSpanish}/NSIS.InstallOptions.ini.in "${nsisOptions}")
list(PREPEND CPACK_MODULE_PATH ${nsisSpanish})

set(CPACK_GENERATOR NSIS)
include(CPack)
