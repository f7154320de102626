# Data files the programs read from beside themselves at run time (cues, stock files, samples,
# the web page, typefaces): the build copies them into the programs' folder, or FOLDER inside
# it, so that the programs find them in the build tree as when installed; installed into the
# data folder (FOLDER inside it). TARGET names the copy, which builds by default.
function(tornavela_runtime_files)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;FOLDER" "FILES")
    set(to ${TORNAVELA_RUNTIME_DIR})
    set(installTo ${TORNAVELA_INSTALL_DATADIR})
    if(arg_FOLDER)
        string(APPEND to /${arg_FOLDER})
        string(APPEND installTo /${arg_FOLDER})
    endif()
    set(copied)
    foreach(file IN LISTS arg_FILES)
        get_filename_component(name ${file} NAME)
        add_custom_command(
            OUTPUT ${to}/${name}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${to}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${to}/${name}
            DEPENDS ${file}
            VERBATIM)
        list(APPEND copied ${to}/${name})
    endforeach()
    add_custom_target(${arg_TARGET} ALL DEPENDS ${copied})
    install(FILES ${arg_FILES} DESTINATION ${installTo})
endfunction()
