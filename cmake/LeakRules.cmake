# In a build with the leak checker, every program carries the checker's rules for the
# libraries the port uses (platform/port/main/LeakRules.cpp). The checker asks the program
# itself for them, so the rules are compiled into each executable, not into a library.
function(varno_add_leak_rules directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/port/main/LeakRules.cpp)
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory ${subdirectories})
        varno_add_leak_rules(${subdirectory})
    endforeach()
endfunction()
