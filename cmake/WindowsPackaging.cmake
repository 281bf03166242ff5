# The Windows release: `cpack` in the cross build makes a zip of the saver, how to install
# it and the licence, and `cpack -G NSIS` (the windows-installer preset) a 64-bit installer
# from our own script, cmake/NSIS.template.in. Text files get Windows line ends, for Notepad.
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

# CPack looks for the installer script in the module path; ours replaces its own, whose
# installer is a 32-bit program. What the script needs beyond CPack's own variables.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake)
set(CPACK_VARNO_SAVER_FILE "Varno Screen Saver.scr")
set(CPACK_VARNO_FILE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0.0)
if(VARNO_ASSET_DIR)
    set(CPACK_VARNO_INSTALLER_ICON ${VARNO_ASSET_DIR}/varno.ico)
else()
    set(CPACK_VARNO_INSTALLER_ICON ${PROJECT_BINARY_DIR}/assets/varno.ico)
endif()
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/WindowsPackageNames.cmake)
include(CPack)
