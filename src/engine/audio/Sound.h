#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace engine::audio {

class SoundInstance;

// A sound loaded into a device: an effect or a music track. Unloaded when the
// last holder lets it go (the device must outlive its sounds).
class Sound : public runtime::Object {
    ORVIK_CLASS(Sound)
public:
    // Loads the file (an IO error when the device cannot).
    Sound(std::shared_ptr<AudioDevice> device, const std::string& path, SoundKind kind);
    ~Sound() override;

    SoundKind kind() const noexcept { return _kind; }
    const std::string& path() const noexcept { return _path; }
    uint32_t deviceSound() const noexcept { return _sound; }

    // Starts the sound at a volume (0 … 1), once or looping; null when the device could not start it.
    std::shared_ptr<SoundInstance> play(double volume = 1, bool loop = false);
    // Whether a play of it still sounds, however it was started (paused counts).
    bool isSounding() const noexcept;

private:
    std::shared_ptr<AudioDevice> _device;
    std::string _path;
    SoundKind _kind;
    uint32_t _sound;
    // The device's instances of its plays that may still sound; those that
    // ended are dropped at the next play or question, so it holds no more
    // than the plays sounding at once.
    mutable std::vector<uint32_t> _plays;
};

using SoundPtr = std::shared_ptr<Sound>;

// One play of a sound: its volume, pause, resume and stop.
class SoundInstance : public runtime::Object {
    ORVIK_CLASS(SoundInstance)
public:
    SoundInstance(std::shared_ptr<AudioDevice> device, SoundPtr sound, uint32_t instance, double volume);

    const SoundPtr& sound() const noexcept { return _sound; }
    double volume() const noexcept { return _volume; }
    void setVolume(double volume) noexcept;
    void pause() noexcept;
    void resume() noexcept;
    void stop() noexcept;
    bool isPaused() const noexcept { return _paused; }
    // Still sounding (paused counts as sounding).
    bool isPlaying() const noexcept;

private:
    std::shared_ptr<AudioDevice> _device;
    SoundPtr _sound;
    uint32_t _instance;
    double _volume;
    bool _paused = false;
};

using SoundInstancePtr = std::shared_ptr<SoundInstance>;

}  // namespace engine::audio
