target_sources(varno_platform PRIVATE
    kernel/Kernel.cpp
    kernel/ModuleResources.cpp
    kernel/Resources.cpp
    kernel/Files.cpp
    kernel/CommandLineFault.cpp
    kernel/TerminationSignals.cpp
)
