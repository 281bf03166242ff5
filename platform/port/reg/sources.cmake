target_sources(varno_platform PRIVATE
    reg/RegularFile.cpp
    reg/SettingsFile.cpp
    reg/SettingsText.cpp
    reg/Registry.cpp
    reg/SettingsHome.cpp
    reg/SettingOverrides.cpp
)
