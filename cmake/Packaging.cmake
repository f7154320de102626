# The packages: on Linux the Debian package (cpack -G DEB in the build folder; lintian should
# find nothing to report on it, tests/packaging checks), on Windows an installer
# (cpack -G NSIS).
include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)

set(TORNAVELA_MAINTAINER "Equipo Tornavela <equipo@tornavela.invalid>")

set(CPACK_PACKAGE_NAME tornavela)
set(CPACK_PACKAGE_VENDOR "Equipo Tornavela")
set(CPACK_PACKAGE_CONTACT ${TORNAVELA_MAINTAINER})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

# The package's changelog comes from CHANGELOG.md; its newest release must be this version.
tornavela_read_release(${PROJECT_SOURCE_DIR}/CHANGELOG.md changelogVersion changelogEpoch)
if(NOT changelogVersion STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "CHANGELOG.md's newest release is ${changelogVersion}, "
                        "the project's version ${PROJECT_VERSION}: add a CHANGELOG.md entry")
endif()

if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/PackagingWindows.cmake)
    return()
endif()

# Debian wants both in /usr/share/doc/<package>, whatever the project is called.
set(TORNAVELA_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tornavela)
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(changelogGz ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(
    OUTPUT ${changelogGz}
    COMMAND ${CMAKE_COMMAND}
            -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DPACKAGE=tornavela
            -DMAINTAINER=${TORNAVELA_MAINTAINER} -DGZIP=${GZIP_EXECUTABLE}
            -DOUTPUT=${changelogGz}
            -P ${CMAKE_CURRENT_LIST_DIR}/debian-changelog.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md
            ${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake
            ${CMAKE_CURRENT_LIST_DIR}/debian-changelog.cmake
    VERBATIM)
add_custom_target(tornavela_changelog ALL DEPENDS ${changelogGz})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${changelogGz}
        DESTINATION ${TORNAVELA_INSTALL_DOCDIR})

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "wizard for teachers that makes name-learning activity packages")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${PROJECT_SOURCE_DIR}/packaging/description.txt)
# No Homepage field: the project has no web site of its own yet.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so shlibdeps cannot see them: the window-system plugins, the SVG and
# photo image plugins, the Spanish texts of Qt's dialogs, the pages' stand-in typeface, the
# Spanish voice of the spoken names and the sound font MIDI sounds are rendered with for the
# web version.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libqt6svg6, qt6-image-formats-plugins, qt6-translations-l10n, \
fonts-cantarell, espeak-ng-data, timgm6mb-soundfont")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# CPack adds ldconfig calls to the maintainer scripts for any shared object in or just below
# /usr/lib, and has no setting against it; the cue player is a private module that the
# dynamic linker never looks up, so the package goes without them.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/deb-without-ldconfig.cmake)
set(CPACK_GENERATOR DEB)
include(CPack)
