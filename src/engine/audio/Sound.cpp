/*
 * Ties a device's numeric ids to object lifetimes: a sound owns one loaded id, and each successful
 * play yields an instance object that forwards its controls to the device. Both hold the device,
 * and the instance also holds its sound, so the sound is not unloaded while an instance object is
 * kept.
 */
#include "engine/audio/Sound.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"

namespace engine::audio {

ORVIK_DEFINE_CLASS(Sound, "engine.audio::Sound", runtime::Object)
ORVIK_DEFINE_CLASS(SoundInstance, "engine.audio::SoundInstance", runtime::Object)

namespace {

const std::shared_ptr<AudioDevice>& checked(const std::shared_ptr<AudioDevice>& device) {
    if (!device) {
        throw runtime::error::ArgumentError("audio device must not be null");
    }
    return device;
}

double clamp01(double v) {
    // NaN fails both comparisons and becomes 0; 1.7 becomes 1 and -0.2 becomes 0.
    return v >= 1 ? 1 : (v > 0 ? v : 0);
}

}  // namespace

// Members are set in the order of their declaration, so the device is checked before `load` uses
// it. If `load` throws, the destructor does not run and nothing is unloaded.
Sound::Sound(std::shared_ptr<AudioDevice> device, const std::string& path, SoundKind kind)
    : _device(checked(device)), _path(path), _kind(kind), _sound(_device->load(path, kind)) {}

Sound::~Sound() {
    _device->unload(_sound);
}

std::shared_ptr<SoundInstance> Sound::play(double volume, bool loop) {
    volume = clamp01(volume);
    uint32_t instance = _device->play(_sound, volume, loop);
    if (instance == 0) {
        return nullptr;
    }
    // Pruning at each play keeps the list from growing with every play of a short effect.
    std::erase_if(_plays, [this](uint32_t i) { return !_device->isPlaying(i); });
    _plays.push_back(instance);
    return std::make_shared<SoundInstance>(_device, std::static_pointer_cast<Sound>(self()), instance, volume);
}

bool Sound::isSounding() const noexcept {
    std::erase_if(_plays, [this](uint32_t i) { return !_device->isPlaying(i); });
    return !_plays.empty();
}

SoundInstance::SoundInstance(std::shared_ptr<AudioDevice> device, SoundPtr sound, uint32_t instance, double volume)
    : _device(checked(device)), _sound(std::move(sound)), _instance(instance), _volume(volume) {}

void SoundInstance::setVolume(double volume) noexcept {
    _volume = clamp01(volume);
    _device->setVolume(_instance, _volume);
}

void SoundInstance::pause() noexcept {
    if (isPlaying()) {
        _paused = true;
        _device->pause(_instance);
    }
}

void SoundInstance::resume() noexcept {
    // Without a pause before it, a resume does not reach the device.
    if (_paused && isPlaying()) {
        _paused = false;
        _device->resume(_instance);
    }
}

void SoundInstance::stop() noexcept {
    _paused = false;
    _device->stop(_instance);
}

bool SoundInstance::isPlaying() const noexcept {
    return _device->isPlaying(_instance);
}

}  // namespace engine::audio
