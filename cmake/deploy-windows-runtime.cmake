# Install step of the wizard on Windows (app/CMakeLists.txt sets the TORNAVELA_ variables).
# windeployqt puts Qt's DLLs, the plugins they load and Qt's Spanish translations beside
# tornavela.exe; the cue player module is named too, since nothing links it and only it needs
# Qt Multimedia. windeployqt leaves out what those DLLs need in turn outside Qt (the compiler's
# runtime, ICU, FreeType, HarfBuzz and the like with MSYS2's Qt; libsndfile and the other media
# libraries): they are looked up in the folders the build took Qt and the compiler from, and
# copied beside the program, where Windows looks first.
set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(bin "${prefix}/${TORNAVELA_INSTALL_BINDIR}")
set(modules "${prefix}/${TORNAVELA_INSTALL_MODULEDIR}")

execute_process(
    COMMAND "${TORNAVELA_WINDEPLOYQT}" --dir "${bin}" --translations es --compiler-runtime
            "${bin}/tornavela.exe" "${modules}/tornavela-sound.dll"
    COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE libraries "${bin}/*.dll" "${modules}/*.dll")
file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES "${bin}/tornavela.exe"
    LIBRARIES ${libraries}
    DIRECTORIES ${TORNAVELA_DLL_FOLDERS} "$ENV{SystemRoot}/System32"
    RESOLVED_DEPENDENCIES_VAR resolved
    UNRESOLVED_DEPENDENCIES_VAR unresolved
    # Windows' own DLLs and API sets come with every Windows.
    PRE_EXCLUDE_REGEXES "^api-ms-" "^ext-ms-"
    POST_EXCLUDE_REGEXES "[/\\\\][Ww][Ii][Nn][Dd][Oo][Ww][Ss][/\\\\]")
foreach(library IN LISTS resolved)
    get_filename_component(name "${library}" NAME)
    if(NOT EXISTS "${bin}/${name}")
        file(INSTALL "${library}" DESTINATION "${bin}")
    endif()
endforeach()
if(unresolved)
    message(WARNING "No se encuentran estas bibliotecas para instalarlas: ${unresolved}")
endif()
