# Where `cmake --install` puts things on Linux, and the Debian package `cpack -G DEB` makes
# of them. The programs' own install() rules sit beside their targets; the documents are
# installed here. Included before the subdirectories, so that they all see the
# GNUInstallDirs paths.
if(WIN32)
    return()
endif()

include(GNUInstallDirs)

# Man pages go in compressed, as Debian ships them.
find_program(GZIP gzip REQUIRED)
set(VARNO_MAN_PAGES varno.6 varno-record.6)
set(compressed_man_pages)
foreach(page ${VARNO_MAN_PAGES})
    set(source ${PROJECT_SOURCE_DIR}/docs/${page})
    set(output ${PROJECT_BINARY_DIR}/docs/${page}.gz)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/docs
        COMMAND ${GZIP} -9 -n -c ${source} > ${output}
        DEPENDS ${source}
        COMMENT "Compressing the man page ${page}")
    list(APPEND compressed_man_pages ${output})
endforeach()
add_custom_target(varno_man_pages ALL DEPENDS ${compressed_man_pages})
install(FILES ${compressed_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# Under the package's name, where Debian keeps a package's documents.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/varno)

set(CPACK_PACKAGE_NAME varno)
set(CPACK_PACKAGE_VENDOR "Talbek Reredivid")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sound-timed screen saver show about a sports team")
set(CPACK_PACKAGE_DESCRIPTION [[
An endlessly repeating show on a black screen: spotlights over a picture
with a rotating line emblem, a splash, a roster of twelve names on red
bars, two parades of pictures and a closing banner, each act timed to a
sound clip. Contains the saver (varno), an XScreenSaver display mode and
varno-record, which records the show to PNG frames without a display.]])
set(CPACK_PACKAGE_CONTACT "Talbek Reredivid <varno@talbek-reredivid.invalid>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# What the programs load, package by package (the package test checks this list against
# the libraries the installed programs resolve), and the fonts "Arial" resolves to.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libgcc-s1, libstdc++6, libsdl2-2.0-0, libpixman-1-0, libfreetype6, libfontconfig1, libpng16-16, \
libx11-6, libxext6, libxrandr2, libxinerama1, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS xscreensaver)
set(CPACK_GENERATOR DEB)
include(CPack)
