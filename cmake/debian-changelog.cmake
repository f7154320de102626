# Writes CHANGELOG.md as a Debian changelog, compressed as Debian wants it (gzip -9n: no name
# or time stamp inside, so that rebuilding gives the same bytes).
# cmake -DCHANGELOG=... -DPACKAGE=... -DMAINTAINER=... -DGZIP=... -DOUTPUT=....gz -P this file
include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)
tornavela_debian_changelog(${CHANGELOG} ${PACKAGE} "${MAINTAINER}" text)
string(REGEX REPLACE "\\.gz$" "" plain ${OUTPUT})
file(WRITE ${plain} "${text}")
execute_process(COMMAND ${GZIP} -9nkf ${plain} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "gzip ${plain}: ${failed}")
endif()
