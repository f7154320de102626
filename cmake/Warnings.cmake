# Strict warnings for the project's own targets only; third-party headers come in as SYSTEM.
# The development presets make them errors; a packager's plain configure keeps them warnings,
# since another compiler version may warn where ours does not.
option(TORNAVELA_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

function(tornavela_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 /utf-8)
        if(TORNAVELA_WARNINGS_AS_ERRORS)
            target_compile_options(${target} PRIVATE /WX)
        endif()
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
        if(TORNAVELA_WARNINGS_AS_ERRORS)
            target_compile_options(${target} PRIVATE -Werror)
        endif()
    endif()
endfunction()
