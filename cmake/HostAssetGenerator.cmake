# The asset generator for a cross build: tools/assetgen built for the build machine (with
# the host's compiler and none of the toolchain file) and run there, writing the assets
# the resource script includes.
include(ExternalProject)

# Defines the target varno_assets, which fills ASSET_DIR and touches ASSET_DIR/assets.stamp.
function(add_host_asset_generator asset_dir)
    set(host_build ${CMAKE_BINARY_DIR}/host-assetgen)
    set(generator ${host_build}/varno-assetgen)
    ExternalProject_Add(varno_host_assetgen
        SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/assetgen
        BINARY_DIR ${host_build}
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
                   -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
                   -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
        # The sub-build decides itself whether a source changed.
        BUILD_ALWAYS ON
        BUILD_BYPRODUCTS ${generator}
        INSTALL_COMMAND "")
    add_custom_command(
        OUTPUT ${asset_dir}/assets.stamp
        COMMAND ${CMAKE_COMMAND} -E make_directory ${asset_dir}
        COMMAND ${generator} ${asset_dir}
        COMMAND ${CMAKE_COMMAND} -E touch ${asset_dir}/assets.stamp
        DEPENDS ${generator} varno_host_assetgen
        COMMENT "Generating pictures, clips, cursor and icon with the host's generator")
    add_custom_target(varno_assets DEPENDS ${asset_dir}/assets.stamp)
endfunction()
