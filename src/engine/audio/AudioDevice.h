#pragma once

#include <cstdint>
#include <string>

namespace engine::audio {

// Effects are short sounds held decoded and mixed on channels of their own;
// music is streamed, one track at a time.
enum class SoundKind : uint8_t { Effect, Music };

// The sound output beneath the sound manager: SDL2_mixer (MixerAudioDevice)
// or a recording spy (RecordingAudioDevice). Sounds and playing instances
// are numbers of the device's (0: none). Main thread only.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Decodes a sound file; an IO error "cannot load the sound <path>: <reason>" when it cannot.
    virtual uint32_t load(const std::string& path, SoundKind kind) = 0;
    virtual void unload(uint32_t sound) noexcept = 0;
    // Starts a sound from its start at a volume (0 … 1), once or looping
    // without end; the playing instance, or 0 when it could not start.
    // Music replaces the track that played.
    virtual uint32_t play(uint32_t sound, double volume, bool loop) = 0;
    virtual void setVolume(uint32_t instance, double volume) noexcept = 0;
    virtual void pause(uint32_t instance) noexcept = 0;
    virtual void resume(uint32_t instance) noexcept = 0;
    virtual void stop(uint32_t instance) noexcept = 0;
    // Still sounding (paused counts as sounding).
    virtual bool isPlaying(uint32_t instance) const noexcept = 0;
};

}  // namespace engine::audio
