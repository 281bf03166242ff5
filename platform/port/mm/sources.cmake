target_sources(varno_platform PRIVATE
    mm/AudioOutput.cpp
    mm/ClipMixer.cpp
    mm/PlaySound.cpp
    mm/PullAudioSink.cpp
    mm/SampleStream.cpp
    mm/SdlAudioSink.cpp
    mm/SdlSampleFormat.cpp
    mm/SilentAudioSink.cpp
    mm/WaveClip.cpp
)
