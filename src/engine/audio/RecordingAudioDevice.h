#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine::audio {

// A device that plays nothing and notes every call, for tests (and as the
// silent device where there is no sound output): "load click.wav effect 1",
// "play 1 volume=0.5 once 1", "volume 1 0.25", "pause 1", "resume 1",
// "stop 1". Instances sound until stopped or `finish`ed; a new music
// instance stops the one before, as a real device does.
class RecordingAudioDevice : public AudioDevice {
public:
    uint32_t load(const std::string& path, SoundKind kind) override;
    void unload(uint32_t sound) noexcept override;
    uint32_t play(uint32_t sound, double volume, bool loop) override;
    void setVolume(uint32_t instance, double volume) noexcept override;
    void pause(uint32_t instance) noexcept override;
    void resume(uint32_t instance) noexcept override;
    void stop(uint32_t instance) noexcept override;
    bool isPlaying(uint32_t instance) const noexcept override;

    // As if the instance had played to its end.
    void finish(uint32_t instance) noexcept;
    // A path to refuse on load, as a missing file would be.
    void refuse(const std::string& path) { _refused.push_back(path); }
    const std::vector<std::string>& log() const noexcept { return _log; }
    void clearLog() noexcept { _log.clear(); }
    double volume(uint32_t instance) const noexcept;
    bool isPaused(uint32_t instance) const noexcept;

private:
    struct Instance {
        uint32_t sound;
        double volume;
        bool paused;
        bool music;
    };
    void note(std::string line) noexcept;
    std::vector<std::string> _log;
    std::vector<std::string> _refused;
    std::map<uint32_t, SoundKind> _sounds;
    std::map<uint32_t, Instance> _playing;
    uint32_t _nextSound = 1;
    uint32_t _nextInstance = 1;
};

}  // namespace engine::audio
