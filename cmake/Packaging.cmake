# Where `cmake --install` puts things on Linux, and the Debian package `cpack -G DEB` makes
# of them. The programs' own install() rules sit beside their targets; the documents are
# installed here. Included before the subdirectories, so that they all see the
# GNUInstallDirs paths.
if(WIN32)
    return()
endif()

include(GNUInstallDirs)

# Man pages and the changelog go in compressed, as Debian ships them; without a name or a
# time stamp in the archive, so that the same text always gives the same bytes.
find_program(GZIP gzip REQUIRED)
function(varno_compress source output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/docs
        COMMAND ${GZIP} -9 -n -c ${source} > ${output}
        DEPENDS ${source}
        COMMENT "Compressing ${source}")
endfunction()

set(VARNO_MAN_PAGES varno.6 varno-record.6)
set(compressed_man_pages)
foreach(page ${VARNO_MAN_PAGES})
    set(output ${PROJECT_BINARY_DIR}/docs/${page}.gz)
    varno_compress(${PROJECT_SOURCE_DIR}/docs/${page} ${output})
    list(APPEND compressed_man_pages ${output})
endforeach()
add_custom_target(varno_man_pages ALL DEPENDS ${compressed_man_pages})
install(FILES ${compressed_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# Under the package's name, where Debian keeps a package's documents.
set(VARNO_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/varno)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${VARNO_DOC_DIR})

# When the install is asked to strip (cmake --install --strip, and the package), the
# programs at these install paths are stripped as Debian strips them: symbols, and the
# compiler's notes that the start-up files bring in. A program that is not there fails the
# install. Called after the programs' own install rules, which run in the order made.
function(varno_strip_installed_programs)
    foreach(program ${ARGN})
        if(NOT IS_ABSOLUTE ${program})
            set(program "\${CMAKE_INSTALL_PREFIX}/${program}")
        endif()
        install(CODE "
            if(CMAKE_INSTALL_DO_STRIP)
                execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                        \"\$ENV{DESTDIR}${program}\"
                                COMMAND_ERROR_IS_FATAL ANY)
            endif()")
    endforeach()
endfunction()

set(CPACK_PACKAGE_NAME varno)
set(CPACK_PACKAGE_VENDOR "Talbek Reredivid")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sound-timed screen saver show about a sports team")
set(CPACK_PACKAGE_DESCRIPTION [[
An endlessly repeating show on a black screen: spotlights over a picture
with a rotating line emblem, a splash, a roster of twelve names on red
bars, two parades of pictures and a closing banner, each act timed to a
sound clip. Contains the saver (varno), an XScreenSaver display mode, which
MATE's screen saver offers as a theme too, and varno-record, which records
the show to PNG frames without a display.]])
set(CPACK_PACKAGE_CONTACT "Talbek Reredivid <varno@talbek-reredivid.invalid>")
# The first Debian revision of this version: the package's changelog says what it holds.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# What the programs load, package by package (the package test checks this list against
# the libraries the installed programs resolve), and the fonts "Arial" resolves to.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libgcc-s1, libstdc++6, libsdl2-2.0-0, libpixman-1-0, libfreetype6, libfontconfig1, libpng16-16, \
libx11-6, libxext6, libxrandr2, libxinerama1, libxss1, libwayland-client0, libxkbcommon0, \
fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xscreensaver | mate-screensaver")
set(CPACK_GENERATOR DEB)
include(CPack)

# The licence in the machine-readable form Debian reads, made from LICENSE itself so that
# the two cannot drift apart: its copyright line, then its text as one indented paragraph.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]+)\n+(Permission .*[^\n])\n*$")
    message(FATAL_ERROR "LICENSE has no copyright line followed by the licence text")
endif()
set(VARNO_COPYRIGHT "${CMAKE_MATCH_1}")
string(REPLACE "\n\n" "\n.\n" VARNO_LICENSE_TEXT "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " VARNO_LICENSE_TEXT " ${VARNO_LICENSE_TEXT}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/copyright.in ${PROJECT_BINARY_DIR}/docs/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/docs/copyright DESTINATION ${VARNO_DOC_DIR})

# The package's changelog, compressed as Debian keeps it. Its newest entry must be this
# package's version, or the package would say it is something it is not.
set(changelog ${PROJECT_SOURCE_DIR}/packaging/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} newest LIMIT_COUNT 1)
set(package_version ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
if(NOT newest MATCHES "^${CPACK_PACKAGE_NAME} \\(${package_version}\\) ")
    message(FATAL_ERROR "packaging/debian/changelog starts with \"${newest}\", not version ${package_version}")
endif()
set(compressed_changelog ${PROJECT_BINARY_DIR}/docs/changelog.Debian.gz)
varno_compress(${changelog} ${compressed_changelog})
add_custom_target(varno_changelog ALL DEPENDS ${compressed_changelog})
install(FILES ${compressed_changelog} DESTINATION ${VARNO_DOC_DIR})
# Where the package checker reads a package's own answers to its findings.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME varno)
