# The Wayland backend: libwayland-client and xkbcommon, and the protocol code that
# wayland-scanner writes at build time from the protocol descriptions.
pkg_check_modules(WAYLAND_CLIENT REQUIRED IMPORTED_TARGET GLOBAL wayland-client)
pkg_check_modules(XKBCOMMON REQUIRED IMPORTED_TARGET GLOBAL xkbcommon)
pkg_check_modules(WAYLAND_PROTOCOLS REQUIRED wayland-protocols)
pkg_get_variable(WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
pkg_check_modules(WAYLAND_SCANNER REQUIRED wayland-scanner)
pkg_get_variable(WAYLAND_SCANNER wayland-scanner wayland_scanner)

set(VARNO_WAYLAND_GENERATED ${CMAKE_CURRENT_BINARY_DIR}/wayland-protocols)
file(MAKE_DIRECTORY ${VARNO_WAYLAND_GENERATED})

# Each protocol gives a client header and the interface tables, compiled into the platform.
function(varno_wayland_protocol name xml)
    set(header ${VARNO_WAYLAND_GENERATED}/${name}-client-protocol.h)
    set(code ${VARNO_WAYLAND_GENERATED}/${name}-protocol.c)
    add_custom_command(OUTPUT ${header}
                       COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${header}
                       DEPENDS ${xml} VERBATIM)
    add_custom_command(OUTPUT ${code}
                       COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${code}
                       DEPENDS ${xml} VERBATIM)
    target_sources(varno_platform PRIVATE ${header} ${code})
endfunction()

varno_wayland_protocol(xdg-shell ${WAYLAND_PROTOCOLS_DIR}/stable/xdg-shell/xdg-shell.xml)
varno_wayland_protocol(viewporter ${WAYLAND_PROTOCOLS_DIR}/stable/viewporter/viewporter.xml)
varno_wayland_protocol(xdg-decoration-unstable-v1
                       ${WAYLAND_PROTOCOLS_DIR}/unstable/xdg-decoration/xdg-decoration-unstable-v1.xml)
varno_wayland_protocol(xdg-output-unstable-v1
                       ${WAYLAND_PROTOCOLS_DIR}/unstable/xdg-output/xdg-output-unstable-v1.xml)
varno_wayland_protocol(wlr-layer-shell-unstable-v1
                       ${CMAKE_CURRENT_SOURCE_DIR}/backends/wayland/protocols/wlr-layer-shell-unstable-v1.xml)

target_include_directories(varno_platform PRIVATE ${VARNO_WAYLAND_GENERATED})
target_link_libraries(varno_platform PRIVATE PkgConfig::WAYLAND_CLIENT PkgConfig::XKBCOMMON)

target_sources(varno_platform PRIVATE
    backends/wayland/BufferSlots.cpp
    backends/wayland/FrameWatch.cpp
    backends/wayland/KeyboardWatch.cpp
    backends/wayland/OutputLayout.cpp
    backends/wayland/ShellSurface.cpp
    backends/wayland/ShmBuffer.cpp
    backends/wayland/SurfacePresenter.cpp
    backends/wayland/WaylandBackend.cpp
    backends/wayland/WaylandGlobals.cpp
    backends/wayland/WaylandInput.cpp
    backends/wayland/WaylandOutputs.cpp
    backends/wayland/XkbKeyMap.cpp
)
