# VARNO_DEBIAN_BUILDFLAGS: compile and link with the flags Debian builds its own packages
# with, every hardening feature on (fortified functions, stack protector, full RELRO with
# BIND_NOW, PIE), as the package should ship. Off for everyday and test builds, so that
# those keep their own flags; the "deb" preset turns it on.
option(VARNO_DEBIAN_BUILDFLAGS "Compile and link with dpkg-buildflags' flags, hardening=+all" OFF)
if(NOT VARNO_DEBIAN_BUILDFLAGS)
    return()
endif()
if(WIN32)
    message(FATAL_ERROR "VARNO_DEBIAN_BUILDFLAGS is for the native build, which the package holds")
endif()

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(FATAL_ERROR "VARNO_DEBIAN_BUILDFLAGS needs dpkg-buildflags (package dpkg-dev)")
endif()

# Run from the source folder: its path is what the flags map away from the debug
# information, so that the same sources give the same package wherever they are built.
function(varno_debian_buildflag name out)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${name}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

varno_debian_buildflag(CPPFLAGS cppflags)
varno_debian_buildflag(CFLAGS cflags)
varno_debian_buildflag(CXXFLAGS cxxflags)
varno_debian_buildflag(LDFLAGS ldflags)
foreach(needed -D_FORTIFY_SOURCE -fstack-protector -z,relro -z,now)
    if(NOT "${cppflags} ${cxxflags} ${ldflags}" MATCHES "${needed}")
        message(FATAL_ERROR "dpkg-buildflags gave no ${needed}: ${cppflags} ${cxxflags} ${ldflags}")
    endif()
endforeach()

string(APPEND CMAKE_C_FLAGS " ${cppflags} ${cflags}")
string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags}")
foreach(kind EXE SHARED MODULE)
    string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${ldflags}")
endforeach()
# PIE is not among the flags: Debian's compiler makes position-independent executables by
# default (dpkg-buildflags counts it as built in). Asking CMake for it would compile the
# static libraries as shared-library code, with slower thread-local storage.
message(STATUS "Debian build flags: ${cppflags} ${cxxflags} ${ldflags}")
