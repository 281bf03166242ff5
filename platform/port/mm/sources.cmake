target_sources(varno_platform PRIVATE
    mm/AudioOutput.cpp
    mm/ClipMixer.cpp
    mm/PlaySound.cpp
    mm/PullAudioSink.cpp
    mm/SdlAudioSink.cpp
    mm/WaveClip.cpp
)
