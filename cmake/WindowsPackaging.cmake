# The Windows release: `cpack` in the cross build makes a zip of the saver, how to install
# it and the licence. Text files get Windows line ends, for Notepad.
install(TARGETS varno RUNTIME DESTINATION .)

set(install_text ${PROJECT_BINARY_DIR}/docs/INSTALL.txt)
configure_file(${PROJECT_SOURCE_DIR}/docs/windows-install.txt ${install_text} @ONLY NEWLINE_STYLE CRLF)
# The licence text has no @ signs, so nothing in it is replaced.
set(licence_text ${PROJECT_BINARY_DIR}/docs/LICENSE.txt)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${licence_text} @ONLY NEWLINE_STYLE CRLF)
install(FILES ${install_text} ${licence_text} DESTINATION .)

set(CPACK_PACKAGE_NAME varno)
set(CPACK_PACKAGE_VENDOR "Talbek Reredivid")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sound-timed screen saver show about a sports team")
set(CPACK_PACKAGE_FILE_NAME varno-${PROJECT_VERSION}-windows-x64)
set(CPACK_GENERATOR ZIP)
set(CPACK_STRIP_FILES ON)
include(CPack)
