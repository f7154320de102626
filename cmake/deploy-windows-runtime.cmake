# Install step of the wizard on Windows (app/CMakeLists.txt sets the TORNAVELA_ variables).
# Beside tornavela.exe go the Qt plugins the wizard loads (the Windows platform, its style, the
# image formats it reads, SVG icons), Qt's Spanish texts for the standard dialogs, and a qt.conf
# that makes Qt look for both there; then every DLL those, the program and its modules need,
# looked up in the folders of Qt and of the compiler (Windows looks beside the program first).
# This is what windeployqt does, which a Qt for Windows built on Linux does not have.
cmake_policy(VERSION 3.25) # an install script starts with none set

# file(INSTALL) puts DESTDIR in front of its destination itself; what is read or written
# directly is in the staged folder.
set(bin "${CMAKE_INSTALL_PREFIX}/${TORNAVELA_INSTALL_BINDIR}")
set(staged "$ENV{DESTDIR}${bin}")
set(modules "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${TORNAVELA_INSTALL_MODULEDIR}")

# The style was a plugin of its own name before Qt 6.7.
foreach(plugin IN ITEMS platforms/qwindows styles/qmodernwindowsstyle styles/qwindowsvistastyle
                        imageformats/qgif imageformats/qjpeg imageformats/qico imageformats/qsvg
                        iconengines/qsvgicon)
    set(file "${TORNAVELA_QT_PLUGINS}/${plugin}.dll")
    if(EXISTS "${file}")
        get_filename_component(folder "${plugin}" DIRECTORY)
        file(INSTALL "${file}" DESTINATION "${bin}/plugins/${folder}")
    elseif(plugin MATCHES "qwindows$|qgif$|qjpeg$")
        message(FATAL_ERROR "Falta el complemento de Qt ${file}")
    endif()
endforeach()
file(INSTALL "${TORNAVELA_QT_SPANISH}" DESTINATION "${bin}/translations")
file(WRITE "${staged}/qt.conf" "[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n")

# The DLLs of Qt's and the compiler's folders, by their names in lower case: on Linux, CMake
# looks the names a DLL imports up in lower case, which the files' own names are not.
foreach(folder IN LISTS TORNAVELA_DLL_FOLDERS)
    file(GLOB dlls "${folder}/*.dll")
    foreach(dll IN LISTS dlls)
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" key)
        if(NOT DEFINED dll_${key})
            set(dll_${key} "${dll}")
        endif()
    endforeach()
endforeach()

# Round after round, what the program, its modules and the DLLs beside it import, until
# nothing more is missing. Windows' own DLLs are in none of the folders.
set(missing)
while(TRUE)
    file(GLOB_RECURSE libraries "${staged}/*.dll" "${modules}/*.dll")
    file(GET_RUNTIME_DEPENDENCIES
        EXECUTABLES "${staged}/tornavela.exe"
        LIBRARIES ${libraries}
        UNRESOLVED_DEPENDENCIES_VAR imported
        # Windows' own API sets come with every Windows.
        PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-")
    set(added FALSE)
    foreach(name IN LISTS imported)
        string(TOLOWER "${name}" key)
        if(DEFINED dll_${key})
            get_filename_component(file "${dll_${key}}" NAME)
            if(NOT EXISTS "${staged}/${file}")
                file(INSTALL "${dll_${key}}" DESTINATION "${bin}")
                set(added TRUE)
            endif()
        elseif(key MATCHES "^(qt6|lib)")
            list(APPEND missing "${name}")
        endif()
    endforeach()
    if(NOT added)
        break()
    endif()
endwhile()
if(missing)
    list(REMOVE_DUPLICATES missing)
    message(FATAL_ERROR "No se encuentran estas bibliotecas para instalarlas: ${missing}")
endif()
