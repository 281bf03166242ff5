target_sources(varno_platform PRIVATE
    mm/PlaySound.cpp
)
