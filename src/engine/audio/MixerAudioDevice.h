#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine::audio {

// Sound output through SDL2_mixer: effects are decoded chunks on 16 mixing
// channels, music one streamed track. Only one exists at a time (SDL's
// audio is one per process); main thread only.
class MixerAudioDevice : public AudioDevice {
public:
    // `driver`: SDL's audio driver by name ("dummy" for tests), or empty for
    // SDL's own choice. A plain error when no audio output can be opened; an
    // illegal-operation error when another mixer device exists.
    explicit MixerAudioDevice(const std::string& driver = {});
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    // The audio driver in use.
    const std::string& driver() const noexcept { return _driver; }

    uint32_t load(const std::string& path, SoundKind kind) override;
    void unload(uint32_t sound) noexcept override;
    uint32_t play(uint32_t sound, double volume, bool loop) override;
    void setVolume(uint32_t instance, double volume) noexcept override;
    void pause(uint32_t instance) noexcept override;
    void resume(uint32_t instance) noexcept override;
    void stop(uint32_t instance) noexcept override;
    bool isPlaying(uint32_t instance) const noexcept override;

private:
    struct Loaded {
        void* data;
        SoundKind kind;
    };
    // An instance is its channel (music: kMusicChannel) and a serial, so
    // that a channel used again does not answer for an older instance.
    static constexpr int kMusicChannel = 255;
    bool current(uint32_t instance, int& channel) const noexcept;

    std::string _driver;
    std::map<uint32_t, Loaded> _sounds;
    uint32_t _nextSound = 1;
    uint32_t _serial = 0;
    std::vector<uint32_t> _channelInstance;
    uint32_t _musicInstance = 0;
};

}  // namespace engine::audio
